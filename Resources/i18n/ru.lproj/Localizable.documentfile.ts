<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="document.interruptedSave.lyingBeside">
            <source>document.interruptedSave.lyingBeside</source>
            <translation>Рядом с ним лежит копия файла до прерванного сохранения: «%1» (её сделал пользователь %2, %3). Восстановить из неё файл может тот, кто может его записывать (его владелец %4), открыв файл в этой программе.</translation>
        </message>
        <message id="document.interruptedSave.copyStays">
            <source>document.interruptedSave.copyStays</source>
            <translation>Копию «%1», оставшуюся от прерванного сохранения, удалить не удалось: удалить её может только пользователь %2 или владелец папки. Файл снова цел, и эта копия больше не предлагается для восстановления.</translation>
        </message>
        <message id="document.saveFailed.unconfirmed">
            <source>document.saveFailed.unconfirmed</source>
            <translation>Проект записан в файл «%1», но система не подтвердила, что запись сохранена на диске: %2. При сбое питания файл может вернуться к прежнему виду.</translation>
        </message>
        <message id="file.error.noCopyPlace">
            <source>file.error.noCopyPlace</source>
            <translation>нет папки для копии прежнего файла: рядом с файлом её сделать нельзя, а из собственных папок пользователя ни одна не годится: %1</translation>
        </message>
        <message id="document.repairedSave.question">
            <source>document.repairedSave.question</source>
            <translation>Файл «%1» был исправлен при чтении: то, что показано, не во всём совпадает с тем, что в нём записано.</translation>
        </message>
        <message id="document.repairedSave.info">
            <source>document.repairedSave.info</source>
            <translation>Если записать исправленный проект поверх файла, исправления станут постоянными. Можно сохранить его под другим именем.</translation>
        </message>
        <message id="document.repairedSave.overwrite">
            <source>document.repairedSave.overwrite</source>
            <translation>Записать исправленный</translation>
        </message>
    </context>
</TS>
