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
            <translation>Не удалось открыть файл «%1»: файл не удаётся прочитать</translation>
        </message>
        <message id="document.openFailed.unreadable">
            <source>document.openFailed.unreadable</source>
            <translation>Не удалось открыть файл «%1»: файл повреждён или не является файлом проекта</translation>
        </message>
        <message id="document.openFailed.notAProject">
            <source>document.openFailed.notAProject</source>
            <translation>Не удалось открыть файл «%1»: файл не содержит проекта СМЗ</translation>
        </message>
        <message id="document.saveFailed.cannotWrite">
            <source>document.saveFailed.cannotWrite</source>
            <translation>Не удалось сохранить файл «%1»: запись в это место невозможна. Прежний файл не изменён.</translation>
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
    </context>
</TS>
