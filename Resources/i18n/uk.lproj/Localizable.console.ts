<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="reader.archive.unreadable">
            <source>reader.archive.unreadable</source>
            <translation>Дані не читаються як архів із ключами: %1.</translation>
        </message>
        <message id="reader.archive.empty">
            <source>reader.archive.empty</source>
            <translation>даних немає</translation>
        </message>
        <message id="reader.archive.tooLarge">
            <source>reader.archive.tooLarge</source>
            <translation>їхній обсяг більший за %1 МіБ</translation>
        </message>
        <message id="reader.archive.notPropertyList">
            <source>reader.archive.notPropertyList</source>
            <translation>це не двійковий список властивостей</translation>
        </message>
        <message id="reader.archive.tooManyObjects">
            <source>reader.archive.tooManyObjects</source>
            <translation>у ньому більше за %1 об’єктів</translation>
        </message>
        <message id="reader.archive.damaged">
            <source>reader.archive.damaged</source>
            <translation>список властивостей пошкоджено</translation>
        </message>
        <message id="reader.archive.nestedTooDeeply">
            <source>reader.archive.nestedTooDeeply</source>
            <translation>його значення вкладено надто глибоко</translation>
        </message>
        <message id="reader.archive.containsItself">
            <source>reader.archive.containsItself</source>
            <translation>його значення містять самі себе</translation>
        </message>
        <message id="reader.archive.textWithNul">
            <source>reader.archive.textWithNul</source>
            <translation>текст у ньому містить символ NUL</translation>
        </message>
        <message id="reader.archive.notKeyed">
            <source>reader.archive.notKeyed</source>
            <translation>це не архів із ключами</translation>
        </message>
        <message id="reader.archive.tooMuchWork">
            <source>reader.archive.tooMuchWork</source>
            <translation>під час читання було б виконано більше %1 одиниць роботи (об’єктів, елементів списків, значень і тексту)</translation>
        </message>
        <message id="reader.archive.referencePastEnd">
            <source>reader.archive.referencePastEnd</source>
            <translation>посилання вказує за кінець списку його об’єктів</translation>
        </message>
        <message id="reader.archive.listTooLong">
            <source>reader.archive.listTooLong</source>
            <translation>список у ньому містить більше за %1 елементів</translation>
        </message>
        <message id="reader.archive.cycle">
            <source>reader.archive.cycle</source>
            <translation>його об’єкти посилаються один на одного по колу</translation>
        </message>
        <message id="reader.archive.nestedDeeperThan">
            <source>reader.archive.nestedDeeperThan</source>
            <translation>його об’єкти вкладено глибше за %1 рівнів</translation>
        </message>
        <message id="reader.risk.case">
            <source>reader.risk.case</source>
            <translation>варіант</translation>
        </message>
        <message id="reader.risk.zone">
            <source>reader.risk.zone</source>
            <translation>зона</translation>
        </message>
        <message id="reader.risk.line">
            <source>reader.risk.line</source>
            <translation>лінія</translation>
        </message>
        <message id="reader.risk.value">
            <source>reader.risk.value</source>
            <translation>значення</translation>
        </message>
        <message id="reader.risk.choiceOutside">
            <source>reader.risk.choiceOutside</source>
            <translation>у файлі вибір %1, поза 0..%2</translation>
        </message>
        <message id="reader.risk.configurationOutside">
            <source>reader.risk.configurationOutside</source>
            <translation>у файлі %1 — це не варіант розрахунку площ збирання (0..4); взято %2</translation>
        </message>
        <message id="reader.risk.noChoices">
            <source>reader.risk.noChoices</source>
            <translation>у файлі немає списку виборів, а без нього варіант не розрахувати</translation>
        </message>
        <message id="reader.risk.fewerEntries">
            <source>reader.risk.fewerEntries</source>
            <translation>у файлі %1, у варіанті %2; відсутні записи отримують типовий вибір</translation>
        </message>
        <message id="reader.risk.moreEntries">
            <source>reader.risk.moreEntries</source>
            <translation>у файлі %1, у варіанті %2; зайві записи відкинуто непрочитаними</translation>
        </message>
        <message id="reader.risk.noIndex">
            <source>reader.risk.noIndex</source>
            <translation>містить %1, а це не індекс; замість нього взято 0</translation>
        </message>
        <message id="reader.risk.fewerKs3">
            <source>reader.risk.fewerKs3</source>
            <translation>у файлі %1, у «pspd» %2; відсутні отримують типовий вибір</translation>
        </message>
        <message id="reader.risk.namedAgain">
            <source>reader.risk.namedAgain</source>
            <translation>називає збережені об’єкти повторно частіше, ніж допустимо у файлі; %1</translation>
        </message>
        <message id="reader.risk.noList">
            <source>reader.risk.noList</source>
            <translation>у файлі немає списку; варіант пропущено</translation>
        </message>
        <message id="reader.risk.unnamedCase">
            <source>reader.risk.unnamedCase</source>
            <translation>у файлі немає імені варіанта; варіант пропущено</translation>
        </message>
        <message id="reader.project.line">
            <source>reader.project.line</source>
            <translation>проєкт: "%1" %2</translation>
        </message>
        <message id="reader.project.casesMissing">
            <source>reader.project.casesMissing</source>
            <translation>відсутній, а отже, числа варіантів немає; вміст файлу не враховується, проєкт починається як новий</translation>
        </message>
        <message id="reader.project.casesNotCount">
            <source>reader.project.casesNotCount</source>
            <translation>містить %1, а це не число варіантів; вміст файлу не враховується, проєкт починається як новий</translation>
        </message>
        <message id="reader.project.casesNoNumber">
            <source>reader.project.casesNoNumber</source>
            <translation>не містить числа, а отже, й числа варіантів; вміст файлу не враховується, проєкт починається як новий</translation>
        </message>
        <message id="reader.project.noName">
            <source>reader.project.noName</source>
            <translation>не містить тексту; назва залишається порожньою</translation>
        </message>
        <message id="reader.project.noIdentifier">
            <source>reader.project.noIdentifier</source>
            <translation>не містить ідентифікатора; взято новий</translation>
        </message>
        <message id="reader.project.noDate">
            <source>reader.project.noDate</source>
            <translation>не містить дати; взято момент відкриття</translation>
        </message>
        <message id="reader.project.noBuilding">
            <source>reader.project.noBuilding</source>
            <translation>не містить будівлі; взято будівлю-зразок</translation>
        </message>
        <message id="reader.project.caseBeyond">
            <source>reader.project.caseBeyond</source>
            <translation>лежить поза межами %1 із "cases"; його не враховано</translation>
        </message>
        <message id="reader.project.casesBeyond">
            <source>reader.project.casesBeyond</source>
            <translation>і ще %1 лежать поза межами %2 із "cases"; їх не враховано</translation>
        </message>
        <message id="reader.project.keysMissing">
            <source>reader.project.keysMissing</source>
            <translation>містить %1, але з ключів від case_0 до case_%3 є лише %2; відсутні варіанти пропущено</translation>
        </message>
        <message id="reader.project.tooManyCases">
            <source>reader.project.tooManyCases</source>
            <translation>називає %1; проєкт містить не більше ніж %2, тому варіанти починаючи з %3 пропущено</translation>
        </message>
        <message id="reader.project.noCase">
            <source>reader.project.noCase</source>
            <translation>не містить варіанта; його пропущено</translation>
        </message>
        <message id="reader.project.caseAgain">
            <source>reader.project.caseAgain</source>
            <translation>називає збережений варіант повторно частіше, ніж допустимо у файлі; його пропущено</translation>
        </message>
        <message id="reader.project.noReadableCase">
            <source>reader.project.noReadableCase</source>
            <translation>проєкт: жоден варіант із файлу не відкрито; у проєкті залишається один новий варіант</translation>
        </message>
        <message id="reader.project.rootNotProject">
            <source>reader.project.rootNotProject</source>
            <translation>кореневий об’єкт архіву не є проєктом</translation>
        </message>
        <message id="reader.building.roofType">
            <source>reader.building.roofType</source>
            <translation>%1: тип даху %2 — це не тип 0..3; блок пропущено</translation>
        </message>
        <message id="reader.building.noRoof">
            <source>reader.building.noRoof</source>
            <translation>%1, дах: у файлі на його місці не дах, а без нього блок не побудувати</translation>
        </message>
        <message id="reader.building.blocksAgain">
            <source>reader.building.blocksAgain</source>
            <translation>%1: список блоків називає збережені блоки повторно частіше, ніж допустимо у файлі; %2</translation>
        </message>
        <message id="reader.building.cannotArchive">
            <source>reader.building.cannotArchive</source>
            <translation>будівлю не вдалося записати в архів</translation>
        </message>
        <message id="reader.building.cannotWrite">
            <source>reader.building.cannotWrite</source>
            <translation>не вдається записати файл будівлі %1: %2</translation>
        </message>
        <message id="reader.building.cannotRead">
            <source>reader.building.cannotRead</source>
            <translation>не вдається прочитати файл будівлі %1: %2</translation>
        </message>
        <message id="reader.building.unreadable">
            <source>reader.building.unreadable</source>
            <translation>файл будівлі %1 не читається: %2</translation>
        </message>
        <message id="console.areasNotComputed">
            <source>console.areasNotComputed</source>
            <translation>площі збирання не вдається розрахувати за моделлю будівлі; Ad та Am зберігають свої значення</translation>
        </message>
        <message id="console.meshSceneWithoutBuilding">
            <source>console.meshSceneWithoutBuilding</source>
            <translation>у сцені інструмента сітки немає вузла будівлі; додано порожній</translation>
        </message>
        <message id="console.noImageToExport">
            <source>console.noImageToExport</source>
            <translation>3D-вигляд не видав зображення для експорту</translation>
        </message>
        <message id="console.imageNotMade">
            <source>console.imageNotMade</source>
            <translation>зображення вигляду не вдалося створити у форматі %1</translation>
        </message>
        <message id="console.imageNotWritten">
            <source>console.imageNotWritten</source>
            <translation>не вдалося записати зображення в %1: %2</translation>
        </message>
        <message id="console.sceneModuleUnusable">
            <source>console.sceneModuleUnusable</source>
            <translation>вигляд сцени: 3D-модуль %1 не вдалося використати, 3D-види показати не можна: %2</translation>
        </message>
        <message id="console.sceneNoOpenGL">
            <source>console.sceneNoOpenGL</source>
            <translation>вигляд сцени: OpenGL не вдалося запустити, 3D-види показати не можна: %1</translation>
        </message>
        <message id="console.oldContentsKept">
            <source>console.oldContentsKept</source>
            <translation>%1: %2; попередній вміст файлу збережено в %3</translation>
        </message>
        <message id="console.catalogueNotWritten">
            <source>console.catalogueNotWritten</source>
            <translation>каталог не вдалося записати в %1: %2</translation>
        </message>
        <message id="console.catalogueSourceUnreadable">
            <source>console.catalogueSourceUnreadable</source>
            <translation>каталог не вдалося записати в %1: не читається %2</translation>
        </message>
        <message id="reader.number.noNumber">
            <source>reader.number.noNumber</source>
            <translation>у файлі %1 — це не число; взято 0</translation>
        </message>
        <message id="reader.number.notANumber">
            <source>reader.number.notANumber</source>
            <translation>у файлі NaN — це не число; взято %1, значення, яке не занижує ризик</translation>
        </message>
        <message id="reader.number.beyondBound">
            <source>reader.number.beyondBound</source>
            <translation>у файлі %1, більше за %2, найбільше значення цієї величини; взято %2</translation>
        </message>
        <message id="reader.number.belowLowest">
            <source>reader.number.belowLowest</source>
            <translation>у файлі %1, менше за %2, найменше значення цієї величини; взято %2</translation>
        </message>
        <message id="reader.building.number">
            <source>reader.building.number</source>
            <translation>%1, %2: %3</translation>
        </message>
        <message id="reader.name.cut">
            <source>reader.name.cut</source>
            <translation>%1: довжина імені у файлі — %2, довше, ніж буває ім’я; залишено початок завдовжки %3: %4</translation>
        </message>
        <message id="reader.list.elementLeftOut">
            <source>reader.list.elementLeftOut</source>
            <translation>у списку «%1» на місці %2 немає об’єкта %3; цей елемент пропущено</translation>
        </message>
        <message id="reader.risk.copied">
            <source>reader.risk.copied</source>
            <translation>називає вже прочитані об’єкти повторно; %1</translation>
        </message>
        <message id="reader.building.blocksCopied">
            <source>reader.building.blocksCopied</source>
            <translation>%1: список блоків називає блоки повторно; %2</translation>
        </message>
        <message id="reader.project.caseCopied">
            <source>reader.project.caseCopied</source>
            <translation>називає той самий збережений варіант, що й %1; він отримав власну копію</translation>
        </message>
        <message id="reader.archive.envelopeKeyBad">
            <source>reader.archive.envelopeKeyBad</source>
            <translation>ключ %1 оболонки архіву записано двічі або він містить символ NUL</translation>
        </message>
        <message id="reader.archive.cancelled">
            <source>reader.archive.cancelled</source>
            <translation>читання перервано</translation>
        </message>
        <message id="settings.notWritten">
            <source>settings.notWritten</source>
            <translation>Налаштування не записано: %1: %2</translation>
        </message>
    </context>
</TS>
