<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="document.interruptedSave.lyingBeside">
            <source>document.interruptedSave.lyingBeside</source>
            <translation>Поруч із ним лежить копія файлу до перерваного збереження: «%1» (її зробив користувач %2, %3). Відновити з неї файл може той, хто може його записувати (його власник %4), відкривши файл у цій програмі.</translation>
        </message>
        <message id="document.interruptedSave.copyStays">
            <source>document.interruptedSave.copyStays</source>
            <translation>Копію «%1», що залишилася від перерваного збереження, видалити не вдалося: видалити її може лише користувач %2 або власник теки. Файл знову цілий, і ця копія більше не пропонується для відновлення.</translation>
        </message>
        <message id="document.saveFailed.unconfirmed">
            <source>document.saveFailed.unconfirmed</source>
            <translation>Проєкт записано у файл «%1», але система не підтвердила, що запис збережено на диску: %2. У разі збою живлення файл може повернутися до попереднього вигляду.</translation>
        </message>
        <message id="file.error.noCopyPlace">
            <source>file.error.noCopyPlace</source>
            <translation>немає теки для копії попереднього файлу: поруч із файлом її створити не можна, а з власних тек користувача жодна не годиться: %1</translation>
        </message>
        <message id="document.repairedSave.question">
            <source>document.repairedSave.question</source>
            <translation>Файл «%1» було виправлено під час читання: те, що показано, не в усьому збігається з тим, що в ньому записано.</translation>
        </message>
        <message id="document.repairedSave.info">
            <source>document.repairedSave.info</source>
            <translation>Якщо записати виправлений проєкт поверх файлу, виправлення стануть постійними. Можна зберегти його під іншим ім’ям.</translation>
        </message>
        <message id="document.repairedSave.overwrite">
            <source>document.repairedSave.overwrite</source>
            <translation>Записати виправлений</translation>
        </message>
    </context>
</TS>
