<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="app.untitled">
            <source>app.untitled</source>
            <translation>Без имени</translation>
        </message>
        <message id="risk.sidebarItem0">
            <source>risk.sidebarItem0</source>
            <translation>Общие данные объекта</translation>
        </message>
        <message id="risk.sidebarItem1">
            <source>risk.sidebarItem1</source>
            <translation>Линии</translation>
        </message>
        <message id="risk.sidebarItem2">
            <source>risk.sidebarItem2</source>
            <translation>Зоны</translation>
        </message>
        <message id="risk.sidebarItem3">
            <source>risk.sidebarItem3</source>
            <translation>Варианты и допустимый риск</translation>
        </message>
        <message id="risk.sidebarItem4">
            <source>risk.sidebarItem4</source>
            <translation>Результаты расчёта</translation>
        </message>
        <message id="tools.sidebarItem0">
            <source>tools.sidebarItem0</source>
            <translation>Модель здания</translation>
        </message>
        <message id="calcmodel.sidebarItem0">
            <source>calcmodel.sidebarItem0</source>
            <translation>Защитный угол: один молниеприёмник</translation>
        </message>
        <message id="calcmodel.sidebarItem1">
            <source>calcmodel.sidebarItem1</source>
            <translation>Защитный угол: два молниеприёмника</translation>
        </message>
        <message id="calcmodel.sidebarItem2">
            <source>calcmodel.sidebarItem2</source>
            <translation>Молниеприёмник на плоской кровле</translation>
        </message>
        <message id="calcmodel.sidebarItem3">
            <source>calcmodel.sidebarItem3</source>
            <translation>Метод защитной сетки</translation>
        </message>
        <message id="info.sidebarItem0">
            <source>info.sidebarItem0</source>
            <translation>Классы СМЗ</translation>
        </message>
        <message id="Product catalogue">
            <source>Product catalogue</source>
            <translation>Каталог продукции</translation>
        </message>
        <message id="Designer catalogue">
            <source>Designer catalogue</source>
            <translation>Каталог проектировщика</translation>
        </message>
        <message id="LPS Project">
            <source>LPS Project</source>
            <translation>Проект СМЗ</translation>
        </message>
        <message id="Models">
            <source>Models</source>
            <translation>Расчётные модели</translation>
        </message>
        <message id="Additional information">
            <source>Additional information</source>
            <translation>Справочная информация</translation>
        </message>
        <message id="Catalogues">
            <source>Catalogues</source>
            <translation>Каталоги</translation>
        </message>
        <message id="preference.General">
            <source>preference.General</source>
            <translation>Общие</translation>
        </message>
        <message id="preference.Language">
            <source>preference.Language</source>
            <translation>Язык</translation>
        </message>
        <message id="preference.e-mail">
            <source>preference.e-mail</source>
            <translation>E-mail</translation>
        </message>
        <message id="preference.password">
            <source>preference.password</source>
            <translation>Пароль</translation>
        </message>
        <message id="preference.language">
            <source>preference.language</source>
            <translation>Язык интерфейса:</translation>
        </message>
        <message id="preference.languageComment">
            <source>preference.languageComment</source>
            <translation>Новый язык сразу получают страницы, открытые после изменения (их заголовки, названия групп и подписи), окна открытия и сохранения файлов и вопрос о сохранении изменений. Названия и варианты параметров, пункты боковой панели и имена новых линий и зон сменят язык после перезапуска программы. Языку системы всегда следуют меню, сообщения об ошибках, заголовок боковой панели, подсказки кнопок списков зон и линий, вся страница «Модель здания» с панелью блока, а также часть подписей страниц «Классы СМЗ», «Метод защитной сетки» и защитного угла.</translation>
        </message>
        <message id="preference.passwordUnavailable">
            <source>preference.passwordUnavailable</source>
            <translation>Пароль не может быть сохранён: в этом сеансе нет доступного хранилища ключей (Secret Service).</translation>
        </message>
        <message id="menu.file">
            <source>menu.file</source>
            <translation>Файл</translation>
        </message>
        <message id="menu.new">
            <source>menu.new</source>
            <translation>Новый</translation>
        </message>
        <message id="menu.open">
            <source>menu.open</source>
            <translation>Открыть…</translation>
        </message>
        <message id="menu.save">
            <source>menu.save</source>
            <translation>Сохранить</translation>
        </message>
        <message id="menu.saveAs">
            <source>menu.saveAs</source>
            <translation>Сохранить как…</translation>
        </message>
        <message id="menu.close">
            <source>menu.close</source>
            <translation>Закрыть</translation>
        </message>
        <message id="menu.quit">
            <source>menu.quit</source>
            <translation>Выход</translation>
        </message>
        <message id="menu.edit">
            <source>menu.edit</source>
            <translation>Правка</translation>
        </message>
        <message id="menu.view">
            <source>menu.view</source>
            <translation>Вид</translation>
        </message>
        <message id="menuButton.openSidebar">
            <source>menuButton.openSidebar</source>
            <translation>Показать или скрыть боковую панель</translation>
        </message>
        <message id="Preferences...">
            <source>Preferences...</source>
            <translation>Настройки…</translation>
        </message>
        <message id="document.fileFilter">
            <source>document.fileFilter</source>
            <translation>Проекты СМЗ</translation>
        </message>
        <message id="document.saveChangesQuestion">
            <source>document.saveChangesQuestion</source>
            <translation>Сохранить изменения в документе «%1»?</translation>
        </message>
        <message id="document.saveChangesInfo">
            <source>document.saveChangesInfo</source>
            <translation>Если не сохранить, изменения будут потеряны.</translation>
        </message>
        <message id="document.discard">
            <source>document.discard</source>
            <translation>Не сохранять</translation>
        </message>
        <message id="document.cancel">
            <source>document.cancel</source>
            <translation>Отмена</translation>
        </message>
        <message id="document.openFailed.cannotRead">
            <source>document.openFailed.cannotRead</source>
            <translation>Не удалось открыть файл «%1»: файл не удаётся прочитать (%2).</translation>
        </message>
        <message id="document.openFailed.unreadable">
            <source>document.openFailed.unreadable</source>
            <translation>Не удалось открыть файл «%1»: файл повреждён или не является файлом проекта.</translation>
        </message>
        <message id="document.openFailed.notAProject">
            <source>document.openFailed.notAProject</source>
            <translation>Не удалось открыть файл «%1»: файл не содержит проекта СМЗ.</translation>
        </message>
        <message id="document.saveFailed.cannotWrite">
            <source>document.saveFailed.cannotWrite</source>
            <translation>Не удалось сохранить файл «%1»: %2. Прежний файл не изменён.</translation>
        </message>
        <message id="document.saveFailed.noFile">
            <source>document.saveFailed.noFile</source>
            <translation>Не удалось сохранить документ: он ещё не сохранён в файл.</translation>
        </message>
        <message id="Veltrano Tools">
            <source>Veltrano Tools</source>
            <translation>Инструменты Veltrano</translation>
        </message>
        <message id="preference.passwordAsking">
            <source>preference.passwordAsking</source>
            <translation>Хранилище ключей запрашивается…</translation>
        </message>
        <message id="document.saveFailed.openElsewhere">
            <source>document.saveFailed.openElsewhere</source>
            <translation>Не удалось сохранить файл «%1»: он открыт в другом окне. Сохраните документ под другим именем или закройте то окно.</translation>
        </message>
        <message id="document.openFailed.notRegular">
            <source>document.openFailed.notRegular</source>
            <translation>Не удалось открыть «%1»: это не обычный файл, а %2.</translation>
        </message>
        <message id="document.replaceQuestion">
            <source>document.replaceQuestion</source>
            <translation>Файл «%1» уже существует. Заменить его?</translation>
        </message>
        <message id="document.replace">
            <source>document.replace</source>
            <translation>Заменить</translation>
        </message>
        <message id="notice.more">
            <source>notice.more</source>
            <translation>Ещё сообщений об ошибках: %1. Все они перечислены в подробностях.</translation>
        </message>
        <message id="notice.notListed">
            <source>notice.notListed</source>
            <translation>…и ещё %1, не вошедших в список.</translation>
        </message>
        <message id="start.handedOver.newWindow">
            <source>start.handedOver.newWindow</source>
            <translation>В запущенной программе %1 (процесс %2) открывается новое окно.</translation>
        </message>
        <message id="start.handedOver.opened">
            <source>start.handedOver.opened</source>
            <translation>%1: открывается в запущенной программе %2 (процесс %3).</translation>
        </message>
        <message id="start.handedOver.raised">
            <source>start.handedOver.raised</source>
            <translation>%1: уже открыт в запущенной программе %2 (процесс %3); его окно выходит на передний план.</translation>
        </message>
        <message id="start.noRuntimeFolder">
            <source>start.noRuntimeFolder</source>
            <translation>Нет папки, доступной только вам, для сокета запущенной программы; этот запуск работает отдельно.</translation>
        </message>
        <message id="start.requestTooLarge">
            <source>start.requestTooLarge</source>
            <translation>Запущенной программе можно передать не более %1 файлов с путями не длиннее %2 байт; этот запуск открывает файлы сам.</translation>
        </message>
        <message id="start.locked">
            <source>start.locked</source>
            <translation>Другой запуск удерживает блокировку %1; этот запуск работает отдельно.</translation>
        </message>
        <message id="start.noAnswer">
            <source>start.noAnswer</source>
            <translation>Запущенная программа (сокет %1) не ответила вовремя; этот запуск открывает файлы сам.</translation>
        </message>
        <message id="start.unreachable">
            <source>start.unreachable</source>
            <translation>Запущенная программа (сокет %1) недоступна (%2); этот запуск работает отдельно.</translation>
        </message>
        <message id="start.socketFailed">
            <source>start.socketFailed</source>
            <translation>Не удаётся создать сокет %1 (%2); следующие запуски откроют свои окна сами.</translation>
        </message>
        <message id="start.unknownOption">
            <source>start.unknownOption</source>
            <translation>неизвестный параметр «%1»</translation>
        </message>
        <message id="start.usage">
            <source>start.usage</source>
            <translation>Использование: %1 [параметры] [--] [файл.lps ...]</translation>
        </message>
        <message id="start.help">
            <source>start.help</source>
            <translation>Открывает проекты молниезащиты (файлы .lps), каждый в своём окне; без файлов — новый проект.
Если программа уже запущена, файлы открываются в ней.

Параметры:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
  --             всё, что дальше, — имена файлов</translation>
        </message>
        <message id="start.tooManyFiles">
            <source>start.tooManyFiles</source>
            <translation>Один запуск открывает не более %1 файлов; указано %2, открываются первые %1.</translation>
        </message>
        <message id="start.notRegular">
            <source>start.notRegular</source>
            <translation>%1: не открывается: это не обычный файл, а %2</translation>
        </message>
        <message id="start.cannotOpen">
            <source>start.cannotOpen</source>
            <translation>%1: не открывается (%2)</translation>
        </message>
        <message id="start.pathTooLong">
            <source>start.pathTooLong</source>
            <translation>%1: путь длиннее %2 байт</translation>
        </message>
        <message id="request.dropped">
            <source>request.dropped</source>
            <translation>Запрос на сокете %1 отброшен: %2</translation>
        </message>
        <message id="request.malformed">
            <source>request.malformed</source>
            <translation>это не запрос этой программы</translation>
        </message>
        <message id="request.tooLong">
            <source>request.tooLong</source>
            <translation>в нём заявлено %1 байт, больше допустимых %2</translation>
        </message>
        <message id="request.tooManyFiles">
            <source>request.tooManyFiles</source>
            <translation>в нём больше %1 файлов</translation>
        </message>
        <message id="request.pathTooLong">
            <source>request.pathTooLong</source>
            <translation>в нём путь длиннее %1 байт</translation>
        </message>
        <message id="request.notAbsolute">
            <source>request.notAbsolute</source>
            <translation>в нём путь, не начинающийся с «/»</translation>
        </message>
        <message id="request.notUtf8">
            <source>request.notUtf8</source>
            <translation>в нём путь не в кодировке UTF-8</translation>
        </message>
        <message id="file.kind.folder">
            <source>file.kind.folder</source>
            <translation>папка</translation>
        </message>
        <message id="file.kind.pipe">
            <source>file.kind.pipe</source>
            <translation>канал</translation>
        </message>
        <message id="file.kind.device">
            <source>file.kind.device</source>
            <translation>устройство</translation>
        </message>
        <message id="file.kind.socket">
            <source>file.kind.socket</source>
            <translation>сокет</translation>
        </message>
        <message id="file.kind.other">
            <source>file.kind.other</source>
            <translation>особый файл</translation>
        </message>
        <message id="document.saveFailed.notRegular">
            <source>document.saveFailed.notRegular</source>
            <translation>Не удалось сохранить «%1»: это не обычный файл, а %2.</translation>
        </message>
        <message id="document.saveFailed.readOnly">
            <source>document.saveFailed.readOnly</source>
            <translation>Не удалось сохранить файл «%1»: он открыт только для чтения (%2). Сохраните документ под другим именем.</translation>
        </message>
        <message id="document.readOnlyMark">
            <source>document.readOnlyMark</source>
            <translation>[только чтение]</translation>
        </message>
        <message id="document.changedOnDisk.changed">
            <source>document.changedOnDisk.changed</source>
            <translation>Файл «%1» изменён на диске после того, как это окно его открыло или сохранило.</translation>
        </message>
        <message id="document.changedOnDisk.changedInfo">
            <source>document.changedOnDisk.changedInfo</source>
            <translation>Если записать документ поверх, то, что сейчас в файле, будет потеряно.</translation>
        </message>
        <message id="document.changedOnDisk.gone">
            <source>document.changedOnDisk.gone</source>
            <translation>Файл «%1» удалён или переименован после того, как это окно его открыло или сохранило.</translation>
        </message>
        <message id="document.changedOnDisk.goneInfo">
            <source>document.changedOnDisk.goneInfo</source>
            <translation>Записать документ заново под прежним именем или сохранить его под другим?</translation>
        </message>
        <message id="document.overwrite">
            <source>document.overwrite</source>
            <translation>Записать поверх</translation>
        </message>
        <message id="file.error.noSpace">
            <source>file.error.noSpace</source>
            <translation>на диске нет свободного места</translation>
        </message>
        <message id="file.error.quota">
            <source>file.error.quota</source>
            <translation>превышена дисковая квота</translation>
        </message>
        <message id="file.error.denied">
            <source>file.error.denied</source>
            <translation>нет прав доступа</translation>
        </message>
        <message id="file.error.readOnlyDisk">
            <source>file.error.readOnlyDisk</source>
            <translation>диск доступен только для чтения</translation>
        </message>
        <message id="file.error.missing">
            <source>file.error.missing</source>
            <translation>файла или папки нет</translation>
        </message>
        <message id="file.error.notFolder">
            <source>file.error.notFolder</source>
            <translation>часть пути не является папкой</translation>
        </message>
        <message id="file.error.isFolder">
            <source>file.error.isFolder</source>
            <translation>это папка</translation>
        </message>
        <message id="file.error.inputOutput">
            <source>file.error.inputOutput</source>
            <translation>ошибка ввода-вывода</translation>
        </message>
        <message id="file.error.tooLarge">
            <source>file.error.tooLarge</source>
            <translation>файл слишком велик</translation>
        </message>
        <message id="file.error.loop">
            <source>file.error.loop</source>
            <translation>слишком много символических ссылок подряд</translation>
        </message>
        <message id="file.error.nameTooLong">
            <source>file.error.nameTooLong</source>
            <translation>слишком длинное имя</translation>
        </message>
        <message id="file.error.busy">
            <source>file.error.busy</source>
            <translation>файл занят</translation>
        </message>
        <message id="document.lock.held">
            <source>document.lock.held</source>
            <translation>Файл «%1» уже открыт для изменения в другой копии программы: пользователь %2, компьютер %3, процесс %4, с %5.</translation>
        </message>
        <message id="document.lock.heldUnknown">
            <source>document.lock.heldUnknown</source>
            <translation>Файл «%1» уже открыт для изменения в другой копии программы.</translation>
        </message>
        <message id="document.lock.readOnlyInfo">
            <source>document.lock.readOnlyInfo</source>
            <translation>Его можно открыть только для чтения: изменения тогда сохраняются под другим именем.</translation>
        </message>
        <message id="document.lock.staleInfo">
            <source>document.lock.staleInfo</source>
            <translation>Та копия не обновляла блокировку с %1: возможно, тот компьютер выключен или отключён от сети. Снимайте блокировку, только если файл там точно не открыт.</translation>
        </message>
        <message id="document.lock.openReadOnly">
            <source>document.lock.openReadOnly</source>
            <translation>Открыть только для чтения</translation>
        </message>
        <message id="document.lock.takeOver">
            <source>document.lock.takeOver</source>
            <translation>Снять блокировку и открыть</translation>
        </message>
        <message id="document.lock.unavailable">
            <source>document.lock.unavailable</source>
            <translation>«%1» открыт без блокировки (%2): другая копия программы может одновременно открыть этот файл для изменения.</translation>
        </message>
        <message id="document.lock.heldReason">
            <source>document.lock.heldReason</source>
            <translation>его держит другая копия программы: %1 на %2, процесс %3</translation>
        </message>
        <message id="document.lock.heldUnknownReason">
            <source>document.lock.heldUnknownReason</source>
            <translation>его держит другая копия программы</translation>
        </message>
        <message id="start.missingValue">
            <source>start.missingValue</source>
            <translation>после параметра «%1» нужно значение</translation>
        </message>
        <message id="start.unexpectedValue">
            <source>start.unexpectedValue</source>
            <translation>параметр «%1» не принимает значения</translation>
        </message>
        <message id="start.badArguments">
            <source>start.badArguments</source>
            <translation>неверная командная строка</translation>
        </message>
        <message id="start.noName">
            <source>start.noName</source>
            <translation>%1: не открывается: у файла нет пути, по которому его нашла бы запущенная программа (папка без полного имени или удалённый файл)</translation>
        </message>
        <message id="start.busy">
            <source>start.busy</source>
            <translation>Запущенная программа (процесс %1) занята и сейчас не принимает файлы; повторите, когда она освободится.</translation>
        </message>
        <message id="request.notThisUser">
            <source>request.notThisUser</source>
            <translation>его прислал процесс другого пользователя</translation>
        </message>
        <message id="console.untold">
            <source>console.untold</source>
            <translation>Ещё таких сообщений, не выведенных по одному: %1</translation>
        </message>
        <message id="notice.repaired">
            <source>notice.repaired</source>
            <translation>Файл «%1» прочитан с исправлениями: некоторые значения в нём программа не могла взять как есть. Проверьте их, прежде чем полагаться на результаты.</translation>
        </message>
        <message id="notice.repairedMore" numerus="yes">
            <source>notice.repairedMore</source>
            <translation>
                <numerusform>…и ещё %n исправление (в консоль выводится до 1000 строк)</numerusform>
                <numerusform>…и ещё %n исправления (в консоль выводится до 1000 строк)</numerusform>
                <numerusform>…и ещё %n исправлений (в консоль выводится до 1000 строк)</numerusform>
            </translation>
        </message>
        <message id="document.lock.left">
            <source>document.lock.left</source>
            <translation>Файл «%1» заблокирован копией программы, которая уже завершилась: пользователь %2, компьютер %3, процесс %4, с %5. Её блокировку «%6» удалить нельзя (%7): это может сделать %2 или владелец папки. До тех пор файл можно открыть только для чтения.</translation>
        </message>
        <message id="document.lock.leftUnknown">
            <source>document.lock.leftUnknown</source>
            <translation>Файл «%1» заблокирован копией программы, которая уже завершилась. Её блокировку «%2» удалить нельзя (%3). До тех пор файл можно открыть только для чтения.</translation>
        </message>
        <message id="document.lock.leftReason">
            <source>document.lock.leftReason</source>
            <translation>его блокировку оставила завершившаяся копия программы (%1 на %2), и удалить её нельзя: %3</translation>
        </message>
        <message id="document.lock.blocked">
            <source>document.lock.blocked</source>
            <translation>Файл «%1» нельзя заблокировать: %2. Пока это не уберут, файл можно открыть только для чтения.</translation>
        </message>
        <message id="document.lock.blockedReason">
            <source>document.lock.blockedReason</source>
            <translation>на месте его блокировки «%1» стоит %2</translation>
        </message>
        <message id="document.lock.stray.link">
            <source>document.lock.stray.link</source>
            <translation>символическая ссылка</translation>
        </message>
        <message id="document.lock.stray.unreadable">
            <source>document.lock.stray.unreadable</source>
            <translation>файл, который нельзя прочитать</translation>
        </message>
        <message id="document.saveFailed.held">
            <source>document.saveFailed.held</source>
            <translation>Не удалось сохранить «%1»: %2.</translation>
        </message>
        <message id="start.refusalsUntold">
            <source>start.refusalsUntold</source>
            <translation>Ещё отказов при запуске, не перечисленных по одному: %1</translation>
        </message>
        <message id="document.interruptedSave.found">
            <source>document.interruptedSave.found</source>
            <translation>Сохранение файла «%1» было прервано. Копия файла, каким он был до этого сохранения, лежит в «%2»; её сделал пользователь %3, %4.</translation>
        </message>
        <message id="document.interruptedSave.info">
            <source>document.interruptedSave.info</source>
            <translation>Файл не читается как проект: сохранение, вероятно, оборвалось посреди записи. Восстановить его из копии? Копия удаляется, как только файл восстановлен или сохранён. «Отмена» ничего не меняет: файл и копия остаются на своих местах, и копию можно сначала посмотреть, открыв её как файл.</translation>
        </message>
        <message id="document.interruptedSave.restore">
            <source>document.interruptedSave.restore</source>
            <translation>Восстановить из копии</translation>
        </message>
        <message id="document.interruptedSave.restoreFailed">
            <source>document.interruptedSave.restoreFailed</source>
            <translation>Не удалось восстановить файл «%1» из копии: %2. Ничего не записано: в файле то же, что было, копия осталась на месте.</translation>
        </message>
        <message id="fileDialog.folder">
            <source>fileDialog.folder</source>
            <translation>Папка</translation>
        </message>
        <message id="fileDialog.drive">
            <source>fileDialog.drive</source>
            <translation>Диск</translation>
        </message>
        <message id="document.saveFailed.beyondReader">
            <source>document.saveFailed.beyondReader</source>
            <translation>Файл «%1» не сохранён: программа не смогла бы открыть проект снова, потому что %2. Файл не изменён.</translation>
        </message>
        <message id="fileDialog.projectType">
            <source>fileDialog.projectType</source>
            <translation>Проект СМЗ</translation>
        </message>
        <message id="preference.passwordDeclined">
            <source>preference.passwordDeclined</source>
            <translation>Хранилище ключей не открыто: его запрос отменён или доступ не разрешён. Пароль не прочитан и не сохраняется; чтобы повторить, откройте настройки снова.</translation>
        </message>
        <message id="start.nameNotUtf8">
            <source>start.nameNotUtf8</source>
            <translation>%1: не открывается: имя файла не в кодировке UTF-8, а программа называет файлы только такими именами (переименуйте файл)</translation>
        </message>
        <message id="preference.passwordNotKept">
            <source>preference.passwordNotKept</source>
            <translation>Хранилище ключей не открыто: его запрос отменён или доступ не разрешён. Пароль не сохранён; чтобы повторить, откройте настройки снова.</translation>
        </message>
        <message id="request.lengthMismatch">
            <source>request.lengthMismatch</source>
            <translation>его длина не совпадает с заявленной в начале</translation>
        </message>
        <message id="request.cutShort">
            <source>request.cutShort</source>
            <translation>он обрывается посреди поля</translation>
        </message>
        <message id="request.emptyField">
            <source>request.emptyField</source>
            <translation>в нём пустое поле</translation>
        </message>
        <message id="request.unknownField">
            <source>request.unknownField</source>
            <translation>в нём поле неизвестного вида</translation>
        </message>
        <message id="request.fieldOrder">
            <source>request.fieldOrder</source>
            <translation>поля в нём идут не в своём порядке</translation>
        </message>
        <message id="request.badToken">
            <source>request.badToken</source>
            <translation>в нём маркер активации не из печатных знаков ASCII или длиннее %1 байт</translation>
        </message>
        <message id="request.refusalUnpaired">
            <source>request.refusalUnpaired</source>
            <translation>в нём строка отказа без пары на другом языке</translation>
        </message>
        <message id="request.tooManyRefusals">
            <source>request.tooManyRefusals</source>
            <translation>в нём больше %1 отказов</translation>
        </message>
        <message id="request.refusalTooLong">
            <source>request.refusalTooLong</source>
            <translation>в нём строка отказа длиннее %1 байт</translation>
        </message>
        <message id="request.refusalNotCut">
            <source>request.refusalNotCut</source>
            <translation>в нём строка отказа длиннее %1 байт, не обрезанная многоточием</translation>
        </message>
        <message id="request.refusalControl">
            <source>request.refusalControl</source>
            <translation>в нём строка отказа с управляющим символом</translation>
        </message>
        <message id="request.refusalNotUtf8">
            <source>request.refusalNotUtf8</source>
            <translation>в нём строка отказа не в кодировке UTF-8</translation>
        </message>
        <message id="request.trailingBytes">
            <source>request.trailingBytes</source>
            <translation>после запроса пришли ещё байты</translation>
        </message>
        <message id="start.busyFile">
            <source>start.busyFile</source>
            <translation>Файл «%1» не открыт: запущенная программа (процесс %2) занята и сейчас не принимает файлы; повторите, когда она освободится.</translation>
        </message>
        <message id="start.busyFiles" numerus="yes">
            <source>start.busyFiles</source>
            <translation>
                <numerusform>Файл «%1» и ещё %n файл не открыты: запущенная программа (процесс %2) занята и сейчас не принимает файлы; повторите, когда она освободится.</numerusform>
                <numerusform>Файл «%1» и ещё %n файла не открыты: запущенная программа (процесс %2) занята и сейчас не принимает файлы; повторите, когда она освободится.</numerusform>
                <numerusform>Файл «%1» и ещё %n файлов не открыты: запущенная программа (процесс %2) занята и сейчас не принимает файлы; повторите, когда она освободится.</numerusform>
            </translation>
        </message>
        <message id="document.work.opening">
            <source>document.work.opening</source>
            <translation>Открывается файл «%1»…</translation>
        </message>
        <message id="document.work.saving">
            <source>document.work.saving</source>
            <translation>Сохраняется файл «%1»…</translation>
        </message>
        <message id="document.work.cancel">
            <source>document.work.cancel</source>
            <translation>Отмена</translation>
        </message>
        <message id="document.saveFailed.beyondReaderNew">
            <source>document.saveFailed.beyondReaderNew</source>
            <translation>Файл «%1» не сохранён: программа не смогла бы открыть проект снова, потому что %2.</translation>
        </message>
        <message id="document.beyondReader.fileSize">
            <source>document.beyondReader.fileSize</source>
            <translation>его файл был бы больше %1 МиБ</translation>
        </message>
        <message id="document.beyondReader.objects">
            <source>document.beyondReader.objects</source>
            <translation>в его файле было бы больше %1 объектов</translation>
        </message>
        <message id="document.beyondReader.listLength">
            <source>document.beyondReader.listLength</source>
            <translation>один из его списков (зон, линий, значений на каждую линию, блоков) был бы длиннее %1 элементов</translation>
        </message>
        <message id="document.beyondReader.depth">
            <source>document.beyondReader.depth</source>
            <translation>его объекты были бы вложены глубже %1 уровней</translation>
        </message>
        <message id="document.beyondReader.work">
            <source>document.beyondReader.work</source>
            <translation>его чтение потребовало бы больше %1 единиц работы (объектов, элементов списков, значений и текста)</translation>
        </message>
        <message id="document.beyondReader.unreadable">
            <source>document.beyondReader.unreadable</source>
            <translation>его файл был бы неверен</translation>
        </message>
        <message id="document.lock.stray.othersFile">
            <source>document.lock.stray.othersFile</source>
            <translation>файл пользователя %1, а не блокировка (программа его не убирает)</translation>
        </message>
    </context>
</TS>
