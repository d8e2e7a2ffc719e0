<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="app.untitled">
            <source>app.untitled</source>
            <translation>Без назви</translation>
        </message>
        <message id="risk.sidebarItem0">
            <source>risk.sidebarItem0</source>
            <translation>Загальні дані об’єкта</translation>
        </message>
        <message id="risk.sidebarItem1">
            <source>risk.sidebarItem1</source>
            <translation>Лінії</translation>
        </message>
        <message id="risk.sidebarItem2">
            <source>risk.sidebarItem2</source>
            <translation>Зони</translation>
        </message>
        <message id="risk.sidebarItem3">
            <source>risk.sidebarItem3</source>
            <translation>Варіанти та допустимий ризик</translation>
        </message>
        <message id="risk.sidebarItem4">
            <source>risk.sidebarItem4</source>
            <translation>Результати розрахунку</translation>
        </message>
        <message id="tools.sidebarItem0">
            <source>tools.sidebarItem0</source>
            <translation>Модель будівлі</translation>
        </message>
        <message id="calcmodel.sidebarItem0">
            <source>calcmodel.sidebarItem0</source>
            <translation>Захисний кут: один блискавкоприймач</translation>
        </message>
        <message id="calcmodel.sidebarItem1">
            <source>calcmodel.sidebarItem1</source>
            <translation>Захисний кут: два блискавкоприймачі</translation>
        </message>
        <message id="calcmodel.sidebarItem2">
            <source>calcmodel.sidebarItem2</source>
            <translation>Блискавкоприймач на пласкій покрівлі</translation>
        </message>
        <message id="calcmodel.sidebarItem3">
            <source>calcmodel.sidebarItem3</source>
            <translation>Метод захисної сітки</translation>
        </message>
        <message id="info.sidebarItem0">
            <source>info.sidebarItem0</source>
            <translation>Класи СБЗ</translation>
        </message>
        <message id="Product catalogue">
            <source>Product catalogue</source>
            <translation>Каталог продукції</translation>
        </message>
        <message id="Designer catalogue">
            <source>Designer catalogue</source>
            <translation>Каталог проєктувальника</translation>
        </message>
        <message id="LPS Project">
            <source>LPS Project</source>
            <translation>Проєкт СБЗ</translation>
        </message>
        <message id="Models">
            <source>Models</source>
            <translation>Розрахункові моделі</translation>
        </message>
        <message id="Additional information">
            <source>Additional information</source>
            <translation>Довідкова інформація</translation>
        </message>
        <message id="Catalogues">
            <source>Catalogues</source>
            <translation>Каталоги</translation>
        </message>
        <message id="preference.General">
            <source>preference.General</source>
            <translation>Загальні</translation>
        </message>
        <message id="preference.Language">
            <source>preference.Language</source>
            <translation>Мова</translation>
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
            <translation>Мова інтерфейсу:</translation>
        </message>
        <message id="preference.languageComment">
            <source>preference.languageComment</source>
            <translation>Нову мову одразу отримують сторінки, відкриті після зміни (їхні заголовки, назви груп і підписи), вікна відкриття й збереження файлів і запитання про збереження змін. Назви й варіанти параметрів, пункти бічної панелі та імена нових ліній і зон змінять мову після перезапуску програми. Мові системи завжди відповідають меню, повідомлення про помилки, заголовок бічної панелі, підказки кнопок списків зон і ліній, уся сторінка «Модель будівлі» з панеллю блока, а також частина підписів сторінок «Класи СБЗ», «Метод захисної сітки» і захисного кута.</translation>
        </message>
        <message id="preference.passwordUnavailable">
            <source>preference.passwordUnavailable</source>
            <translation>Пароль не може бути збережено: у цьому сеансі немає доступного сховища ключів (Secret Service).</translation>
        </message>
        <message id="menu.file">
            <source>menu.file</source>
            <translation>Файл</translation>
        </message>
        <message id="menu.new">
            <source>menu.new</source>
            <translation>Новий</translation>
        </message>
        <message id="menu.open">
            <source>menu.open</source>
            <translation>Відкрити…</translation>
        </message>
        <message id="menu.save">
            <source>menu.save</source>
            <translation>Зберегти</translation>
        </message>
        <message id="menu.saveAs">
            <source>menu.saveAs</source>
            <translation>Зберегти як…</translation>
        </message>
        <message id="menu.close">
            <source>menu.close</source>
            <translation>Закрити</translation>
        </message>
        <message id="menu.quit">
            <source>menu.quit</source>
            <translation>Вихід</translation>
        </message>
        <message id="menu.edit">
            <source>menu.edit</source>
            <translation>Редагування</translation>
        </message>
        <message id="menu.view">
            <source>menu.view</source>
            <translation>Вигляд</translation>
        </message>
        <message id="menuButton.openSidebar">
            <source>menuButton.openSidebar</source>
            <translation>Показати або сховати бічну панель</translation>
        </message>
        <message id="Preferences...">
            <source>Preferences...</source>
            <translation>Налаштування…</translation>
        </message>
        <message id="document.fileFilter">
            <source>document.fileFilter</source>
            <translation>Проєкти СБЗ</translation>
        </message>
        <message id="document.saveChangesQuestion">
            <source>document.saveChangesQuestion</source>
            <translation>Зберегти зміни в документі «%1»?</translation>
        </message>
        <message id="document.saveChangesInfo">
            <source>document.saveChangesInfo</source>
            <translation>Якщо не зберегти, зміни буде втрачено.</translation>
        </message>
        <message id="document.discard">
            <source>document.discard</source>
            <translation>Не зберігати</translation>
        </message>
        <message id="document.cancel">
            <source>document.cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message id="document.openFailed.cannotRead">
            <source>document.openFailed.cannotRead</source>
            <translation>Не вдалося відкрити файл «%1»: файл не вдається прочитати (%2).</translation>
        </message>
        <message id="document.openFailed.unreadable">
            <source>document.openFailed.unreadable</source>
            <translation>Не вдалося відкрити файл «%1»: файл пошкоджено або він не є файлом проєкту.</translation>
        </message>
        <message id="document.openFailed.notAProject">
            <source>document.openFailed.notAProject</source>
            <translation>Не вдалося відкрити файл «%1»: файл не містить проєкту СБЗ.</translation>
        </message>
        <message id="document.saveFailed.cannotWrite">
            <source>document.saveFailed.cannotWrite</source>
            <translation>Не вдалося зберегти файл «%1»: %2. Попередній файл не змінено.</translation>
        </message>
        <message id="document.saveFailed.noFile">
            <source>document.saveFailed.noFile</source>
            <translation>Не вдалося зберегти документ: його ще не збережено у файл.</translation>
        </message>
        <message id="Veltrano Tools">
            <source>Veltrano Tools</source>
            <translation>Інструменти Veltrano</translation>
        </message>
        <message id="preference.passwordAsking">
            <source>preference.passwordAsking</source>
            <translation>Запит до сховища ключів…</translation>
        </message>
        <message id="document.saveFailed.openElsewhere">
            <source>document.saveFailed.openElsewhere</source>
            <translation>Не вдалося зберегти файл «%1»: його відкрито в іншому вікні. Збережіть документ під іншою назвою або закрийте те вікно.</translation>
        </message>
        <message id="document.openFailed.notRegular">
            <source>document.openFailed.notRegular</source>
            <translation>Не вдалося відкрити «%1»: це не звичайний файл, а %2.</translation>
        </message>
        <message id="document.replaceQuestion">
            <source>document.replaceQuestion</source>
            <translation>Файл «%1» вже існує. Замінити його?</translation>
        </message>
        <message id="document.replace">
            <source>document.replace</source>
            <translation>Замінити</translation>
        </message>
        <message id="notice.more">
            <source>notice.more</source>
            <translation>Ще повідомлень про помилки: %1. Усі їх перелічено в подробицях.</translation>
        </message>
        <message id="notice.notListed">
            <source>notice.notListed</source>
            <translation>…і ще %1, що не ввійшли до списку.</translation>
        </message>
        <message id="start.handedOver.newWindow">
            <source>start.handedOver.newWindow</source>
            <translation>У запущеній програмі %1 (процес %2) відкривається нове вікно.</translation>
        </message>
        <message id="start.handedOver.opened">
            <source>start.handedOver.opened</source>
            <translation>%1: відкривається в запущеній програмі %2 (процес %3).</translation>
        </message>
        <message id="start.handedOver.raised">
            <source>start.handedOver.raised</source>
            <translation>%1: уже відкрито в запущеній програмі %2 (процес %3); його вікно виходить на передній план.</translation>
        </message>
        <message id="start.noRuntimeFolder">
            <source>start.noRuntimeFolder</source>
            <translation>Немає теки, доступної лише вам, для сокета запущеної програми; цей запуск працює окремо.</translation>
        </message>
        <message id="start.requestTooLarge">
            <source>start.requestTooLarge</source>
            <translation>Запущеній програмі можна передати не більше %1 файлів зі шляхами не довшими за %2 байт; цей запуск відкриває файли сам.</translation>
        </message>
        <message id="start.locked">
            <source>start.locked</source>
            <translation>Інший запуск утримує блокування %1; цей запуск працює окремо.</translation>
        </message>
        <message id="start.noAnswer">
            <source>start.noAnswer</source>
            <translation>Запущена програма (сокет %1) не відповіла вчасно; цей запуск відкриває файли сам.</translation>
        </message>
        <message id="start.unreachable">
            <source>start.unreachable</source>
            <translation>Запущена програма (сокет %1) недоступна (%2); цей запуск працює окремо.</translation>
        </message>
        <message id="start.socketFailed">
            <source>start.socketFailed</source>
            <translation>Не вдається створити сокет %1 (%2); наступні запуски відкриють свої вікна самі.</translation>
        </message>
        <message id="start.unknownOption">
            <source>start.unknownOption</source>
            <translation>невідомий параметр «%1»</translation>
        </message>
        <message id="start.usage">
            <source>start.usage</source>
            <translation>Використання: %1 [параметри] [--] [файл.lps ...]</translation>
        </message>
        <message id="start.help">
            <source>start.help</source>
            <translation>Відкриває проєкти блискавкозахисту (файли .lps), кожен у своєму вікні; без файлів — новий проєкт.
Якщо програму вже запущено, файли відкриваються в ній.

Параметри:
  -h, --help     показати цю довідку й вийти
  -v, --version  показати версію й вийти
  --             усе, що далі, — імена файлів</translation>
        </message>
        <message id="start.tooManyFiles">
            <source>start.tooManyFiles</source>
            <translation>Один запуск відкриває не більше %1 файлів; вказано %2, відкриваються перші %1.</translation>
        </message>
        <message id="start.notRegular">
            <source>start.notRegular</source>
            <translation>%1: не відкривається: це не звичайний файл, а %2</translation>
        </message>
        <message id="start.cannotOpen">
            <source>start.cannotOpen</source>
            <translation>%1: не відкривається (%2)</translation>
        </message>
        <message id="start.pathTooLong">
            <source>start.pathTooLong</source>
            <translation>%1: шлях довший за %2 байт</translation>
        </message>
        <message id="request.dropped">
            <source>request.dropped</source>
            <translation>Запит на сокеті %1 відкинуто: %2</translation>
        </message>
        <message id="request.malformed">
            <source>request.malformed</source>
            <translation>це не запит цієї програми</translation>
        </message>
        <message id="request.tooLong">
            <source>request.tooLong</source>
            <translation>у ньому заявлено %1 байт, більше за допустимі %2</translation>
        </message>
        <message id="request.tooManyFiles">
            <source>request.tooManyFiles</source>
            <translation>у ньому більше %1 файлів</translation>
        </message>
        <message id="request.pathTooLong">
            <source>request.pathTooLong</source>
            <translation>у ньому шлях довший за %1 байт</translation>
        </message>
        <message id="request.notAbsolute">
            <source>request.notAbsolute</source>
            <translation>у ньому шлях, що не починається з «/»</translation>
        </message>
        <message id="request.notUtf8">
            <source>request.notUtf8</source>
            <translation>у ньому шлях не в кодуванні UTF-8</translation>
        </message>
        <message id="file.kind.folder">
            <source>file.kind.folder</source>
            <translation>тека</translation>
        </message>
        <message id="file.kind.pipe">
            <source>file.kind.pipe</source>
            <translation>канал</translation>
        </message>
        <message id="file.kind.device">
            <source>file.kind.device</source>
            <translation>пристрій</translation>
        </message>
        <message id="file.kind.socket">
            <source>file.kind.socket</source>
            <translation>сокет</translation>
        </message>
        <message id="file.kind.other">
            <source>file.kind.other</source>
            <translation>особливий файл</translation>
        </message>
        <message id="document.saveFailed.notRegular">
            <source>document.saveFailed.notRegular</source>
            <translation>Не вдалося зберегти «%1»: це не звичайний файл, а %2.</translation>
        </message>
        <message id="document.saveFailed.readOnly">
            <source>document.saveFailed.readOnly</source>
            <translation>Не вдалося зберегти файл «%1»: його відкрито лише для читання (%2). Збережіть документ під іншим ім’ям.</translation>
        </message>
        <message id="document.readOnlyMark">
            <source>document.readOnlyMark</source>
            <translation>[лише читання]</translation>
        </message>
        <message id="document.changedOnDisk.changed">
            <source>document.changedOnDisk.changed</source>
            <translation>Файл «%1» змінено на диску після того, як це вікно його відкрило або зберегло.</translation>
        </message>
        <message id="document.changedOnDisk.changedInfo">
            <source>document.changedOnDisk.changedInfo</source>
            <translation>Якщо записати документ поверх, те, що зараз у файлі, буде втрачено.</translation>
        </message>
        <message id="document.changedOnDisk.gone">
            <source>document.changedOnDisk.gone</source>
            <translation>Файл «%1» видалено або перейменовано після того, як це вікно його відкрило або зберегло.</translation>
        </message>
        <message id="document.changedOnDisk.goneInfo">
            <source>document.changedOnDisk.goneInfo</source>
            <translation>Записати документ знову під колишнім ім’ям чи зберегти його під іншим?</translation>
        </message>
        <message id="document.overwrite">
            <source>document.overwrite</source>
            <translation>Записати поверх</translation>
        </message>
        <message id="file.error.noSpace">
            <source>file.error.noSpace</source>
            <translation>на диску немає вільного місця</translation>
        </message>
        <message id="file.error.quota">
            <source>file.error.quota</source>
            <translation>перевищено дискову квоту</translation>
        </message>
        <message id="file.error.denied">
            <source>file.error.denied</source>
            <translation>немає прав доступу</translation>
        </message>
        <message id="file.error.readOnlyDisk">
            <source>file.error.readOnlyDisk</source>
            <translation>диск доступний лише для читання</translation>
        </message>
        <message id="file.error.missing">
            <source>file.error.missing</source>
            <translation>файлу або теки немає</translation>
        </message>
        <message id="file.error.notFolder">
            <source>file.error.notFolder</source>
            <translation>частина шляху не є текою</translation>
        </message>
        <message id="file.error.isFolder">
            <source>file.error.isFolder</source>
            <translation>це тека</translation>
        </message>
        <message id="file.error.inputOutput">
            <source>file.error.inputOutput</source>
            <translation>помилка введення-виведення</translation>
        </message>
        <message id="file.error.tooLarge">
            <source>file.error.tooLarge</source>
            <translation>файл завеликий</translation>
        </message>
        <message id="file.error.loop">
            <source>file.error.loop</source>
            <translation>забагато символьних посилань поспіль</translation>
        </message>
        <message id="file.error.nameTooLong">
            <source>file.error.nameTooLong</source>
            <translation>задовге ім’я</translation>
        </message>
        <message id="file.error.busy">
            <source>file.error.busy</source>
            <translation>файл зайнятий</translation>
        </message>
        <message id="document.lock.held">
            <source>document.lock.held</source>
            <translation>Файл «%1» вже відкрито для змінення в іншій копії програми: користувач %2, комп’ютер %3, процес %4, з %5.</translation>
        </message>
        <message id="document.lock.heldUnknown">
            <source>document.lock.heldUnknown</source>
            <translation>Файл «%1» вже відкрито для змінення в іншій копії програми.</translation>
        </message>
        <message id="document.lock.readOnlyInfo">
            <source>document.lock.readOnlyInfo</source>
            <translation>Його можна відкрити лише для читання: зміни тоді зберігаються під іншою назвою.</translation>
        </message>
        <message id="document.lock.staleInfo">
            <source>document.lock.staleInfo</source>
            <translation>Та копія не оновлювала блокування з %1: можливо, той комп’ютер вимкнено або від’єднано від мережі. Знімайте блокування, лише якщо файл там напевно не відкрито.</translation>
        </message>
        <message id="document.lock.openReadOnly">
            <source>document.lock.openReadOnly</source>
            <translation>Відкрити лише для читання</translation>
        </message>
        <message id="document.lock.takeOver">
            <source>document.lock.takeOver</source>
            <translation>Зняти блокування й відкрити</translation>
        </message>
        <message id="document.lock.unavailable">
            <source>document.lock.unavailable</source>
            <translation>«%1» відкрито без блокування (%2): інша копія програми може водночас відкрити цей файл для змінення.</translation>
        </message>
        <message id="document.lock.heldReason">
            <source>document.lock.heldReason</source>
            <translation>його тримає інша копія програми: %1 на %2, процес %3</translation>
        </message>
        <message id="document.lock.heldUnknownReason">
            <source>document.lock.heldUnknownReason</source>
            <translation>його тримає інша копія програми</translation>
        </message>
        <message id="start.missingValue">
            <source>start.missingValue</source>
            <translation>після параметра «%1» потрібне значення</translation>
        </message>
        <message id="start.unexpectedValue">
            <source>start.unexpectedValue</source>
            <translation>параметр «%1» не приймає значення</translation>
        </message>
        <message id="start.badArguments">
            <source>start.badArguments</source>
            <translation>неправильний командний рядок</translation>
        </message>
        <message id="start.noName">
            <source>start.noName</source>
            <translation>%1: не відкривається: файл не має шляху, за яким його знайшла б запущена програма (тека без повного імені або вилучений файл)</translation>
        </message>
        <message id="start.busy">
            <source>start.busy</source>
            <translation>Запущена програма (процес %1) зайнята й зараз не приймає файли; повторіть, коли вона звільниться.</translation>
        </message>
        <message id="request.notThisUser">
            <source>request.notThisUser</source>
            <translation>його надіслав процес іншого користувача</translation>
        </message>
        <message id="console.untold">
            <source>console.untold</source>
            <translation>Ще таких повідомлень, не виведених поодинці: %1</translation>
        </message>
        <message id="notice.repaired">
            <source>notice.repaired</source>
            <translation>Файл «%1» прочитано з виправленнями: деякі значення в ньому програма не могла взяти як є. Перевірте їх, перш ніж покладатися на результати.</translation>
        </message>
        <message id="notice.repairedMore" numerus="yes">
            <source>notice.repairedMore</source>
            <translation>
                <numerusform>…і ще %n виправлення (у консоль виводиться до 1000 рядків)</numerusform>
                <numerusform>…і ще %n виправлення (у консоль виводиться до 1000 рядків)</numerusform>
                <numerusform>…і ще %n виправлень (у консоль виводиться до 1000 рядків)</numerusform>
            </translation>
        </message>
        <message id="document.lock.left">
            <source>document.lock.left</source>
            <translation>Файл «%1» заблоковано копією програми, яка вже завершилася: користувач %2, комп’ютер %3, процес %4, з %5. Її блокування «%6» видалити не можна (%7): це може зробити %2 або власник теки. Доти файл можна відкрити лише для читання.</translation>
        </message>
        <message id="document.lock.leftUnknown">
            <source>document.lock.leftUnknown</source>
            <translation>Файл «%1» заблоковано копією програми, яка вже завершилася. Її блокування «%2» видалити не можна (%3). Доти файл можна відкрити лише для читання.</translation>
        </message>
        <message id="document.lock.leftReason">
            <source>document.lock.leftReason</source>
            <translation>його блокування залишила копія програми, що завершилася (%1 на %2), і видалити його не можна: %3</translation>
        </message>
        <message id="document.lock.blocked">
            <source>document.lock.blocked</source>
            <translation>Файл «%1» не можна заблокувати: %2. Доки це не приберуть, файл можна відкрити лише для читання.</translation>
        </message>
        <message id="document.lock.blockedReason">
            <source>document.lock.blockedReason</source>
            <translation>на місці його блокування «%1» стоїть %2</translation>
        </message>
        <message id="document.lock.stray.link">
            <source>document.lock.stray.link</source>
            <translation>символічне посилання</translation>
        </message>
        <message id="document.lock.stray.unreadable">
            <source>document.lock.stray.unreadable</source>
            <translation>файл, який не можна прочитати</translation>
        </message>
        <message id="document.saveFailed.held">
            <source>document.saveFailed.held</source>
            <translation>Не вдалося зберегти «%1»: %2.</translation>
        </message>
        <message id="start.refusalsUntold">
            <source>start.refusalsUntold</source>
            <translation>Ще відмов під час запуску, не перелічених поодинці: %1</translation>
        </message>
        <message id="document.interruptedSave.found">
            <source>document.interruptedSave.found</source>
            <translation>Збереження файлу «%1» було перервано. Копія файлу, яким він був до цього збереження, лежить у «%2»; її зробив користувач %3, %4.</translation>
        </message>
        <message id="document.interruptedSave.info">
            <source>document.interruptedSave.info</source>
            <translation>Файл не читається як проєкт: збереження, ймовірно, обірвалося посеред запису. Відновити його з копії? Копію буде видалено, щойно файл відновлено або збережено. «Скасувати» нічого не змінює: файл і копія залишаються на своїх місцях, і копію можна спершу переглянути, відкривши її як файл.</translation>
        </message>
        <message id="document.interruptedSave.restore">
            <source>document.interruptedSave.restore</source>
            <translation>Відновити з копії</translation>
        </message>
        <message id="document.interruptedSave.restoreFailed">
            <source>document.interruptedSave.restoreFailed</source>
            <translation>Не вдалося відновити файл «%1» з копії: %2. Нічого не записано: у файлі те саме, що було, копія залишилася на місці.</translation>
        </message>
        <message id="fileDialog.folder">
            <source>fileDialog.folder</source>
            <translation>Тека</translation>
        </message>
        <message id="fileDialog.drive">
            <source>fileDialog.drive</source>
            <translation>Диск</translation>
        </message>
        <message id="document.saveFailed.beyondReader">
            <source>document.saveFailed.beyondReader</source>
            <translation>Файл «%1» не збережено: програма не змогла б відкрити проєкт знову, бо %2. Файл не змінено.</translation>
        </message>
        <message id="fileDialog.projectType">
            <source>fileDialog.projectType</source>
            <translation>Проєкт СБЗ</translation>
        </message>
        <message id="preference.passwordDeclined">
            <source>preference.passwordDeclined</source>
            <translation>Сховище ключів не відкрито: його запит скасовано або доступ не дозволено. Пароль не прочитано й не зберігається; щоб повторити, відкрийте налаштування знову.</translation>
        </message>
        <message id="start.nameNotUtf8">
            <source>start.nameNotUtf8</source>
            <translation>%1: не відкривається: ім’я файлу не в кодуванні UTF-8, а програма називає файли лише такими іменами (перейменуйте файл)</translation>
        </message>
        <message id="preference.passwordNotKept">
            <source>preference.passwordNotKept</source>
            <translation>Сховище ключів не відкрито: його запит скасовано або доступ не дозволено. Пароль не збережено; щоб повторити, відкрийте налаштування знову.</translation>
        </message>
        <message id="request.lengthMismatch">
            <source>request.lengthMismatch</source>
            <translation>його довжина не збігається із заявленою на початку</translation>
        </message>
        <message id="request.cutShort">
            <source>request.cutShort</source>
            <translation>він обривається посеред поля</translation>
        </message>
        <message id="request.emptyField">
            <source>request.emptyField</source>
            <translation>у ньому порожнє поле</translation>
        </message>
        <message id="request.unknownField">
            <source>request.unknownField</source>
            <translation>у ньому поле невідомого виду</translation>
        </message>
        <message id="request.fieldOrder">
            <source>request.fieldOrder</source>
            <translation>поля в ньому йдуть не у своєму порядку</translation>
        </message>
        <message id="request.badToken">
            <source>request.badToken</source>
            <translation>у ньому маркер активації не з друкованих знаків ASCII або довший за %1 байт</translation>
        </message>
        <message id="request.refusalUnpaired">
            <source>request.refusalUnpaired</source>
            <translation>у ньому рядок відмови без пари іншою мовою</translation>
        </message>
        <message id="request.tooManyRefusals">
            <source>request.tooManyRefusals</source>
            <translation>у ньому більше %1 відмов</translation>
        </message>
        <message id="request.refusalTooLong">
            <source>request.refusalTooLong</source>
            <translation>у ньому рядок відмови довший за %1 байт</translation>
        </message>
        <message id="request.refusalNotCut">
            <source>request.refusalNotCut</source>
            <translation>у ньому рядок відмови, довший за %1 байт, не обрізаний трикрапкою</translation>
        </message>
        <message id="request.refusalControl">
            <source>request.refusalControl</source>
            <translation>у ньому рядок відмови з керувальним символом</translation>
        </message>
        <message id="request.refusalNotUtf8">
            <source>request.refusalNotUtf8</source>
            <translation>у ньому рядок відмови не в кодуванні UTF-8</translation>
        </message>
        <message id="request.trailingBytes">
            <source>request.trailingBytes</source>
            <translation>після запиту надійшли ще байти</translation>
        </message>
        <message id="start.busyFile">
            <source>start.busyFile</source>
            <translation>Файл «%1» не відкрито: запущена програма (процес %2) зайнята й зараз не приймає файли; повторіть, коли вона звільниться.</translation>
        </message>
        <message id="start.busyFiles" numerus="yes">
            <source>start.busyFiles</source>
            <translation>
                <numerusform>Файл «%1» і ще %n файл не відкрито: запущена програма (процес %2) зайнята й зараз не приймає файли; повторіть, коли вона звільниться.</numerusform>
                <numerusform>Файл «%1» і ще %n файли не відкрито: запущена програма (процес %2) зайнята й зараз не приймає файли; повторіть, коли вона звільниться.</numerusform>
                <numerusform>Файл «%1» і ще %n файлів не відкрито: запущена програма (процес %2) зайнята й зараз не приймає файли; повторіть, коли вона звільниться.</numerusform>
            </translation>
        </message>
        <message id="document.work.opening">
            <source>document.work.opening</source>
            <translation>Відкривається файл «%1»…</translation>
        </message>
        <message id="document.work.saving">
            <source>document.work.saving</source>
            <translation>Зберігається файл «%1»…</translation>
        </message>
        <message id="document.work.cancel">
            <source>document.work.cancel</source>
            <translation>Скасувати</translation>
        </message>
        <message id="document.saveFailed.beyondReaderNew">
            <source>document.saveFailed.beyondReaderNew</source>
            <translation>Файл «%1» не збережено: програма не змогла б відкрити проєкт знову, бо %2.</translation>
        </message>
        <message id="document.beyondReader.fileSize">
            <source>document.beyondReader.fileSize</source>
            <translation>його файл був би більшим за %1 МіБ</translation>
        </message>
        <message id="document.beyondReader.objects">
            <source>document.beyondReader.objects</source>
            <translation>у його файлі було б більше %1 об’єктів</translation>
        </message>
        <message id="document.beyondReader.listLength">
            <source>document.beyondReader.listLength</source>
            <translation>один з його списків (зон, ліній, значень на кожну лінію, блоків) був би довшим за %1 елементів</translation>
        </message>
        <message id="document.beyondReader.depth">
            <source>document.beyondReader.depth</source>
            <translation>його об’єкти були б вкладені глибше за %1 рівнів</translation>
        </message>
        <message id="document.beyondReader.work">
            <source>document.beyondReader.work</source>
            <translation>його читання потребувало б більше %1 одиниць роботи (об’єктів, елементів списків, значень і тексту)</translation>
        </message>
        <message id="document.beyondReader.unreadable">
            <source>document.beyondReader.unreadable</source>
            <translation>його файл був би хибним</translation>
        </message>
        <message id="document.lock.stray.othersFile">
            <source>document.lock.stray.othersFile</source>
            <translation>файл користувача %1, а не блокування (програма його не прибирає)</translation>
        </message>
    </context>
</TS>
