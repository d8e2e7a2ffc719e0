<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="file.copyFolder.cannotMake">
            <source>file.copyFolder.cannotMake</source>
            <translation>теку %1 не вдалося створити або відкрити (%2)</translation>
        </message>
        <message id="file.copyFolder.notFolder">
            <source>file.copyFolder.notFolder</source>
            <translation>на місці теки %1 стоїть посилання або не тека</translation>
        </message>
        <message id="file.copyFolder.notOwn">
            <source>file.copyFolder.notOwn</source>
            <translation>тека %1 належить іншому користувачеві</translation>
        </message>
        <message id="file.copyFolder.openToOthers">
            <source>file.copyFolder.openToOthers</source>
            <translation>до теки %1 можуть входити або писати інші користувачі</translation>
        </message>
        <message id="file.error.fileChanged">
            <source>file.error.fileChanged</source>
            <translation>після того як його відкрили, на місці файлу опинився інший файл або посилання, або файл змінився; його можна відкрити знову</translation>
        </message>
        <message id="file.error.copyReplaced">
            <source>file.error.copyReplaced</source>
            <translation>копії %1, яку перевірила програма, більше немає на її місці: її прибрали або підмінили</translation>
        </message>
        <message id="file.copyFolder.othersFolder">
            <source>file.copyFolder.othersFolder</source>
            <translation>тека %1 належить користувачеві %2: він може перейменувати або підмінити те, що в ній лежить</translation>
        </message>
        <message id="file.copyFolder.writableByAll">
            <source>file.copyFolder.writableByAll</source>
            <translation>до теки %1 можуть писати всі користувачі, а біта sticky в неї немає: будь-хто може перейменувати або підмінити те, що в ній лежить</translation>
        </message>
        <message id="file.copyFolder.sharedGroup">
            <source>file.copyFolder.sharedGroup</source>
            <translation>до теки %1 може писати група %2, у якій є й інші користувачі: вони можуть перейменувати або підмінити те, що в ній лежить</translation>
        </message>
        <message id="file.copyFolder.accessList">
            <source>file.copyFolder.accessList</source>
            <translation>список доступу теки %1 дозволяє писати до неї ще й %2: той може перейменувати або підмінити те, що в ній лежить</translation>
        </message>
        <message id="file.error.nameChanged">
            <source>file.error.nameChanged</source>
            <translation>відтоді як програма перевірила ім’я файлу, на його місці опинився інший файл або посилання; нічого не записано, зокрема за посиланням; збережіть знову</translation>
        </message>
    </context>
</TS>
