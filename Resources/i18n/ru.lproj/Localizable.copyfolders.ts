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
        <message id="file.error.fileChanged">
            <source>file.error.fileChanged</source>
            <translation>после того как его открыли, на месте файла оказался другой файл или ссылка, или файл изменился; его можно открыть снова</translation>
        </message>
        <message id="file.error.copyReplaced">
            <source>file.error.copyReplaced</source>
            <translation>копии %1, которую проверила программа, больше нет на её месте: её убрали или подменили</translation>
        </message>
        <message id="file.copyFolder.othersFolder">
            <source>file.copyFolder.othersFolder</source>
            <translation>папка %1 принадлежит пользователю %2: он может переименовать или подменить то, что в ней лежит</translation>
        </message>
        <message id="file.copyFolder.writableByAll">
            <source>file.copyFolder.writableByAll</source>
            <translation>в папку %1 могут писать все пользователи, а бита sticky у неё нет: любой может переименовать или подменить то, что в ней лежит</translation>
        </message>
        <message id="file.copyFolder.sharedGroup">
            <source>file.copyFolder.sharedGroup</source>
            <translation>в папку %1 может писать группа %2, в которой есть и другие пользователи: они могут переименовать или подменить то, что в ней лежит</translation>
        </message>
        <message id="file.copyFolder.accessList">
            <source>file.copyFolder.accessList</source>
            <translation>список доступа папки %1 разрешает писать в неё ещё и %2: тот может переименовать или подменить то, что в ней лежит</translation>
        </message>
        <message id="file.error.nameChanged">
            <source>file.error.nameChanged</source>
            <translation>с тех пор как программа проверила имя файла, на его месте оказался другой файл или ссылка; ничего не записано, в том числе по ссылке; сохраните снова</translation>
        </message>
    </context>
</TS>
