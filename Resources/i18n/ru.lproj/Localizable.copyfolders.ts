<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="file.copyFolder.cannotMake">
            <source>file.copyFolder.cannotMake</source>
            <translation>папку %1 не удалось создать или открыть (%2)</translation>
        </message>
        <message id="file.copyFolder.notFolder">
            <source>file.copyFolder.notFolder</source>
            <translation>на месте папки %1 стоит ссылка или не папка</translation>
        </message>
        <message id="file.copyFolder.notOwn">
            <source>file.copyFolder.notOwn</source>
            <translation>папка %1 принадлежит другому пользователю</translation>
        </message>
        <message id="file.copyFolder.openToOthers">
            <source>file.copyFolder.openToOthers</source>
            <translation>в папку %1 могут входить или писать другие пользователи</translation>
        </message>
        <message id="file.copyFolder.holderOpen">
            <source>file.copyFolder.holderOpen</source>
            <translation>в папке %1 другие пользователи могут переименовать или подменить папку для копий: она чужая или открыта для записи всем</translation>
        </message>
        <message id="file.error.fileChanged">
            <source>file.error.fileChanged</source>
            <translation>после того как его открыли, на месте файла оказался другой файл или ссылка, или файл изменился; его можно открыть снова</translation>
        </message>
        <message id="file.error.copyReplaced">
            <source>file.error.copyReplaced</source>
            <translation>копии %1, которую проверила программа, больше нет на её месте: её убрали или подменили</translation>
        </message>
    </context>
</TS>
