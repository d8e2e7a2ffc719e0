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
        <message id="document.repairedSave.noCaseRead">
            <source>document.repairedSave.noCaseRead</source>
            <translation>Ни один вариант из файла не открыт, и в окне один новый вариант: если записать проект поверх файла, этот новый вариант заменит все варианты файла. Можно сохранить проект под другим именем.</translation>
        </message>
        <message id="document.repairedSave.casesLeftOut" numerus="yes">
            <source>document.repairedSave.casesLeftOut</source>
            <translation>
                <numerusform>Из файла не открыт %n вариант: если записать исправленный проект поверх файла, этот вариант будет удалён из файла, а исправления станут постоянными. Можно сохранить проект под другим именем.</numerusform>
                <numerusform>Из файла не открыты %n варианта: если записать исправленный проект поверх файла, эти варианты будут удалены из файла, а исправления станут постоянными. Можно сохранить проект под другим именем.</numerusform>
                <numerusform>Из файла не открыто %n вариантов: если записать исправленный проект поверх файла, эти варианты будут удалены из файла, а исправления станут постоянными. Можно сохранить проект под другим именем.</numerusform>
            </translation>
        </message>
        <message id="document.interruptedSave.copyRepaired" numerus="yes">
            <source>document.interruptedSave.copyRepaired</source>
            <translation>
                <numerusform>Копия читается с %n исправлением: после восстановления окно покажет его.</numerusform>
                <numerusform>Копия читается с %n исправлениями: после восстановления окно покажет их.</numerusform>
                <numerusform>Копия читается с %n исправлениями: после восстановления окно покажет их.</numerusform>
            </translation>
        </message>
        <message id="document.interruptedSave.madeLater">
            <source>document.interruptedSave.madeLater</source>
            <translation>Время копии позже, чем сейчас: часы одного из компьютеров идут неверно, или время копии изменено.</translation>
        </message>
        <message id="document.interruptedSave.copyNotTaken">
            <source>document.interruptedSave.copyNotTaken</source>
            <translation>Не удалось восстановить файл «%1»: копии «%2» уже нет на месте, или на её месте теперь другой файл. Ничего не записано: в файле то же, что было при открытии.</translation>
        </message>
        <message id="document.interruptedSave.unconfirmed">
            <source>document.interruptedSave.unconfirmed</source>
            <translation>Файл «%1» восстановлен из копии, но система не подтвердила, что запись сохранена на диске: %2. При сбое питания файл может вернуться к прежнему виду.</translation>
        </message>
        <message id="document.saveFailed.cannotWriteNew">
            <source>document.saveFailed.cannotWriteNew</source>
            <translation>Не удалось сохранить файл «%1»: %2.</translation>
        </message>
    </context>
</TS>
