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
        <message id="file.copyFolder.holderOpen">
            <source>file.copyFolder.holderOpen</source>
            <translation>у теці %1 інші користувачі можуть перейменувати або підмінити теку для копій: вона чужа або відкрита для запису всім</translation>
        </message>
        <message id="file.error.fileChanged">
            <source>file.error.fileChanged</source>
            <translation>після того як його відкрили, на місці файлу опинився інший файл або посилання, або файл змінився; його можна відкрити знову</translation>
        </message>
        <message id="file.error.copyReplaced">
            <source>file.error.copyReplaced</source>
            <translation>копії %1, яку перевірила програма, більше немає на її місці: її прибрали або підмінили</translation>
        </message>
    </context>
</TS>
