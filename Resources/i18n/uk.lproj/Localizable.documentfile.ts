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
        <message id="document.repairedSave.noCaseRead">
            <source>document.repairedSave.noCaseRead</source>
            <translation>Жоден варіант із файлу не відкрито, і у вікні один новий варіант: якщо записати проєкт поверх файлу, цей новий варіант замінить усі варіанти файлу. Можна зберегти проєкт під іншим ім’ям.</translation>
        </message>
        <message id="document.repairedSave.casesLeftOut" numerus="yes">
            <source>document.repairedSave.casesLeftOut</source>
            <translation>
                <numerusform>З файлу не відкрито %n варіант: якщо записати виправлений проєкт поверх файлу, цей варіант буде видалено з файлу, а виправлення стануть постійними. Можна зберегти проєкт під іншим ім’ям.</numerusform>
                <numerusform>З файлу не відкрито %n варіанти: якщо записати виправлений проєкт поверх файлу, ці варіанти буде видалено з файлу, а виправлення стануть постійними. Можна зберегти проєкт під іншим ім’ям.</numerusform>
                <numerusform>З файлу не відкрито %n варіантів: якщо записати виправлений проєкт поверх файлу, ці варіанти буде видалено з файлу, а виправлення стануть постійними. Можна зберегти проєкт під іншим ім’ям.</numerusform>
            </translation>
        </message>
        <message id="document.interruptedSave.copyRepaired" numerus="yes">
            <source>document.interruptedSave.copyRepaired</source>
            <translation>
                <numerusform>Копія читається з %n виправленням: після відновлення вікно покаже його.</numerusform>
                <numerusform>Копія читається з %n виправленнями: після відновлення вікно покаже їх.</numerusform>
                <numerusform>Копія читається з %n виправленнями: після відновлення вікно покаже їх.</numerusform>
            </translation>
        </message>
        <message id="document.interruptedSave.madeLater">
            <source>document.interruptedSave.madeLater</source>
            <translation>Час копії пізніший, ніж зараз: годинник одного з комп’ютерів іде неправильно, або час копії змінено.</translation>
        </message>
        <message id="document.interruptedSave.copyNotTaken">
            <source>document.interruptedSave.copyNotTaken</source>
            <translation>Не вдалося відновити файл «%1»: копії «%2» уже немає на місці, або на її місці тепер інший файл. Нічого не записано: у файлі те саме, що було під час відкриття.</translation>
        </message>
        <message id="document.interruptedSave.unconfirmed">
            <source>document.interruptedSave.unconfirmed</source>
            <translation>Файл «%1» відновлено з копії, але система не підтвердила, що запис збережено на диску: %2. У разі збою живлення файл може повернутися до попереднього вигляду.</translation>
        </message>
        <message id="document.saveFailed.cannotWriteNew">
            <source>document.saveFailed.cannotWriteNew</source>
            <translation>Не вдалося зберегти файл «%1»: %2.</translation>
        </message>
    </context>
</TS>
