<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="reader.archive.unreadable">
            <source>reader.archive.unreadable</source>
            <translation>Данные не читаются как архив с ключами: %1.</translation>
        </message>
        <message id="reader.archive.empty">
            <source>reader.archive.empty</source>
            <translation>данных нет</translation>
        </message>
        <message id="reader.archive.tooLarge">
            <source>reader.archive.tooLarge</source>
            <translation>их объём больше %1 МиБ</translation>
        </message>
        <message id="reader.archive.notPropertyList">
            <source>reader.archive.notPropertyList</source>
            <translation>это не двоичный список свойств</translation>
        </message>
        <message id="reader.archive.tooManyObjects">
            <source>reader.archive.tooManyObjects</source>
            <translation>в нём больше %1 объектов</translation>
        </message>
        <message id="reader.archive.damaged">
            <source>reader.archive.damaged</source>
            <translation>список свойств повреждён</translation>
        </message>
        <message id="reader.archive.nestedTooDeeply">
            <source>reader.archive.nestedTooDeeply</source>
            <translation>его значения вложены слишком глубоко</translation>
        </message>
        <message id="reader.archive.containsItself">
            <source>reader.archive.containsItself</source>
            <translation>его значения содержат сами себя</translation>
        </message>
        <message id="reader.archive.textWithNul">
            <source>reader.archive.textWithNul</source>
            <translation>текст в нём содержит символ NUL</translation>
        </message>
        <message id="reader.archive.notKeyed">
            <source>reader.archive.notKeyed</source>
            <translation>это не архив с ключами</translation>
        </message>
        <message id="reader.archive.tooMuchWork">
            <source>reader.archive.tooMuchWork</source>
            <translation>при чтении было бы сделано больше %1 единиц работы (объектов, элементов списков, значений и текста)</translation>
        </message>
        <message id="reader.archive.referencePastEnd">
            <source>reader.archive.referencePastEnd</source>
            <translation>ссылка указывает за конец списка его объектов</translation>
        </message>
        <message id="reader.archive.listTooLong">
            <source>reader.archive.listTooLong</source>
            <translation>список в нём содержит больше %1 элементов</translation>
        </message>
        <message id="reader.archive.cycle">
            <source>reader.archive.cycle</source>
            <translation>его объекты ссылаются друг на друга по кругу</translation>
        </message>
        <message id="reader.archive.nestedDeeperThan">
            <source>reader.archive.nestedDeeperThan</source>
            <translation>его объекты вложены глубже %1 уровней</translation>
        </message>
        <message id="reader.risk.case">
            <source>reader.risk.case</source>
            <translation>вариант</translation>
        </message>
        <message id="reader.risk.zone">
            <source>reader.risk.zone</source>
            <translation>зона</translation>
        </message>
        <message id="reader.risk.line">
            <source>reader.risk.line</source>
            <translation>линия</translation>
        </message>
        <message id="reader.risk.value">
            <source>reader.risk.value</source>
            <translation>значение</translation>
        </message>
        <message id="reader.risk.choiceOutside">
            <source>reader.risk.choiceOutside</source>
            <translation>в файле выбор %1, вне 0..%2</translation>
        </message>
        <message id="reader.risk.configurationOutside">
            <source>reader.risk.configurationOutside</source>
            <translation>в файле %1 — это не вариант расчёта площадей сбора (0..4); взят %2</translation>
        </message>
        <message id="reader.risk.noChoices">
            <source>reader.risk.noChoices</source>
            <translation>в файле нет списка выборов, а без него вариант не рассчитать</translation>
        </message>
        <message id="reader.risk.fewerEntries">
            <source>reader.risk.fewerEntries</source>
            <translation>в файле %1, в варианте %2; недостающие записи получают выбор по умолчанию</translation>
        </message>
        <message id="reader.risk.moreEntries">
            <source>reader.risk.moreEntries</source>
            <translation>в файле %1, в варианте %2; лишние записи отброшены непрочитанными</translation>
        </message>
        <message id="reader.risk.noIndex">
            <source>reader.risk.noIndex</source>
            <translation>содержит %1, а это не индекс; вместо него взято 0</translation>
        </message>
        <message id="reader.risk.fewerKs3">
            <source>reader.risk.fewerKs3</source>
            <translation>в файле %1, в «pspd» %2; недостающие получают выбор по умолчанию</translation>
        </message>
        <message id="reader.risk.namedAgain">
            <source>reader.risk.namedAgain</source>
            <translation>называет сохранённые объекты повторно чаще, чем допустимо в файле; %1</translation>
        </message>
        <message id="reader.risk.noList">
            <source>reader.risk.noList</source>
            <translation>в файле нет списка; вариант пропущен</translation>
        </message>
        <message id="reader.risk.unnamedCase">
            <source>reader.risk.unnamedCase</source>
            <translation>в файле нет имени варианта; вариант пропущен</translation>
        </message>
        <message id="reader.project.line">
            <source>reader.project.line</source>
            <translation>проект: "%1" %2</translation>
        </message>
        <message id="reader.project.casesMissing">
            <source>reader.project.casesMissing</source>
            <translation>отсутствует, а значит, числа вариантов нет; содержимое файла не учитывается, проект начинается как новый</translation>
        </message>
        <message id="reader.project.casesNotCount">
            <source>reader.project.casesNotCount</source>
            <translation>содержит %1, а это не число вариантов; содержимое файла не учитывается, проект начинается как новый</translation>
        </message>
        <message id="reader.project.casesNoNumber">
            <source>reader.project.casesNoNumber</source>
            <translation>не содержит числа, а значит, и числа вариантов; содержимое файла не учитывается, проект начинается как новый</translation>
        </message>
        <message id="reader.project.noName">
            <source>reader.project.noName</source>
            <translation>не содержит текста; название остаётся пустым</translation>
        </message>
        <message id="reader.project.noIdentifier">
            <source>reader.project.noIdentifier</source>
            <translation>не содержит идентификатора; взят новый</translation>
        </message>
        <message id="reader.project.noDate">
            <source>reader.project.noDate</source>
            <translation>не содержит даты; взят момент открытия</translation>
        </message>
        <message id="reader.project.noBuilding">
            <source>reader.project.noBuilding</source>
            <translation>не содержит здания; взято здание-образец</translation>
        </message>
        <message id="reader.project.caseBeyond">
            <source>reader.project.caseBeyond</source>
            <translation>лежит за пределами %1 из "cases"; он не учитывается</translation>
        </message>
        <message id="reader.project.casesBeyond">
            <source>reader.project.casesBeyond</source>
            <translation>и ещё %1 лежат за пределами %2 из "cases"; они не учитываются</translation>
        </message>
        <message id="reader.project.keysMissing">
            <source>reader.project.keysMissing</source>
            <translation>содержит %1, но из ключей от case_0 до case_%3 есть только %2; недостающие варианты пропущены</translation>
        </message>
        <message id="reader.project.tooManyCases">
            <source>reader.project.tooManyCases</source>
            <translation>называет %1; проект содержит не больше %2, поэтому варианты начиная с %3 пропущены</translation>
        </message>
        <message id="reader.project.noCase">
            <source>reader.project.noCase</source>
            <translation>не содержит варианта; он пропущен</translation>
        </message>
        <message id="reader.project.caseAgain">
            <source>reader.project.caseAgain</source>
            <translation>называет сохранённый вариант повторно чаще, чем допустимо в файле; он пропущен</translation>
        </message>
        <message id="reader.project.noReadableCase">
            <source>reader.project.noReadableCase</source>
            <translation>проект: ни один вариант из файла не открыт; в проекте остаётся один новый вариант</translation>
        </message>
        <message id="reader.project.rootNotProject">
            <source>reader.project.rootNotProject</source>
            <translation>корневой объект архива не является проектом</translation>
        </message>
        <message id="reader.building.roofType">
            <source>reader.building.roofType</source>
            <translation>%1: тип крыши %2 — это не тип 0..3; блок пропущен</translation>
        </message>
        <message id="reader.building.noRoof">
            <source>reader.building.noRoof</source>
            <translation>%1, крыша: в файле на её месте не крыша, а без неё блок не построить</translation>
        </message>
        <message id="reader.building.blocksAgain">
            <source>reader.building.blocksAgain</source>
            <translation>%1: список блоков называет сохранённые блоки повторно чаще, чем допустимо в файле; %2</translation>
        </message>
        <message id="reader.building.cannotArchive">
            <source>reader.building.cannotArchive</source>
            <translation>здание не удалось записать в архив</translation>
        </message>
        <message id="reader.building.cannotWrite">
            <source>reader.building.cannotWrite</source>
            <translation>не удаётся записать файл здания %1: %2</translation>
        </message>
        <message id="reader.building.cannotRead">
            <source>reader.building.cannotRead</source>
            <translation>не удаётся прочитать файл здания %1: %2</translation>
        </message>
        <message id="reader.building.unreadable">
            <source>reader.building.unreadable</source>
            <translation>файл здания %1 не читается: %2</translation>
        </message>
        <message id="console.areasNotComputed">
            <source>console.areasNotComputed</source>
            <translation>площади сбора не удаётся рассчитать по модели здания; Ad и Am сохраняют свои значения</translation>
        </message>
        <message id="console.meshSceneWithoutBuilding">
            <source>console.meshSceneWithoutBuilding</source>
            <translation>в сцене инструмента сетки нет узла здания; добавлен пустой</translation>
        </message>
        <message id="console.noImageToExport">
            <source>console.noImageToExport</source>
            <translation>3D-вид не выдал изображения для экспорта</translation>
        </message>
        <message id="console.imageNotMade">
            <source>console.imageNotMade</source>
            <translation>изображение вида не удалось создать в формате %1</translation>
        </message>
        <message id="console.imageNotWritten">
            <source>console.imageNotWritten</source>
            <translation>не удалось записать изображение в %1: %2</translation>
        </message>
        <message id="console.sceneModuleUnusable">
            <source>console.sceneModuleUnusable</source>
            <translation>вид сцены: 3D-модуль %1 не удалось использовать, 3D-виды показать нельзя: %2</translation>
        </message>
        <message id="console.sceneNoOpenGL">
            <source>console.sceneNoOpenGL</source>
            <translation>вид сцены: OpenGL не удалось запустить, 3D-виды показать нельзя: %1</translation>
        </message>
        <message id="console.oldContentsKept">
            <source>console.oldContentsKept</source>
            <translation>%1: %2; прежнее содержимое файла сохранено в %3</translation>
        </message>
        <message id="console.catalogueNotWritten">
            <source>console.catalogueNotWritten</source>
            <translation>каталог не удалось записать в %1: %2</translation>
        </message>
        <message id="console.catalogueSourceUnreadable">
            <source>console.catalogueSourceUnreadable</source>
            <translation>каталог не удалось записать в %1: не читается %2</translation>
        </message>
        <message id="reader.number.noNumber">
            <source>reader.number.noNumber</source>
            <translation>в файле %1 — это не число; взято 0</translation>
        </message>
        <message id="reader.number.notANumber">
            <source>reader.number.notANumber</source>
            <translation>в файле NaN — это не число; взято %1, значение, которое не занижает риск</translation>
        </message>
        <message id="reader.number.beyondBound">
            <source>reader.number.beyondBound</source>
            <translation>в файле %1, больше %2, наибольшего значения этой величины; взято %2</translation>
        </message>
        <message id="reader.number.belowLowest">
            <source>reader.number.belowLowest</source>
            <translation>в файле %1, меньше %2, наименьшего значения этой величины; взято %2</translation>
        </message>
        <message id="reader.building.number">
            <source>reader.building.number</source>
            <translation>%1, %2: %3</translation>
        </message>
        <message id="reader.name.cut">
            <source>reader.name.cut</source>
            <translation>%1: длина имени в файле — %2, длиннее, чем бывает имя; оставлено начало длиной в %3: %4</translation>
        </message>
        <message id="reader.list.elementLeftOut">
            <source>reader.list.elementLeftOut</source>
            <translation>в списке «%1» на месте %2 нет объекта %3; этот элемент пропущен</translation>
        </message>
        <message id="reader.risk.copied">
            <source>reader.risk.copied</source>
            <translation>называет уже прочитанные объекты повторно; %1</translation>
        </message>
        <message id="reader.building.blocksCopied">
            <source>reader.building.blocksCopied</source>
            <translation>%1: список блоков называет блоки повторно; %2</translation>
        </message>
        <message id="reader.project.caseCopied">
            <source>reader.project.caseCopied</source>
            <translation>называет тот же сохранённый вариант, что и %1; он получил собственную копию</translation>
        </message>
        <message id="reader.archive.envelopeKeyBad">
            <source>reader.archive.envelopeKeyBad</source>
            <translation>ключ %1 оболочки архива записан дважды или содержит символ NUL</translation>
        </message>
        <message id="reader.archive.cancelled">
            <source>reader.archive.cancelled</source>
            <translation>чтение прервано</translation>
        </message>
        <message id="settings.notWritten">
            <source>settings.notWritten</source>
            <translation>Настройки не записаны: %1: %2</translation>
        </message>
    </context>
</TS>
