<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="reader.count.entries" numerus="yes">
            <source>reader.count.entries</source>
            <translation>
                <numerusform>%n запис</numerusform>
                <numerusform>%n записи</numerusform>
                <numerusform>%n записів</numerusform>
            </translation>
        </message>
        <message id="reader.count.lines" numerus="yes">
            <source>reader.count.lines</source>
            <translation>
                <numerusform>%n лінія</numerusform>
                <numerusform>%n лінії</numerusform>
                <numerusform>%n ліній</numerusform>
            </translation>
        </message>
        <message id="reader.count.entriesLeftOut" numerus="yes">
            <source>reader.count.entriesLeftOut</source>
            <translation>
                <numerusform>пропущено %n запис</numerusform>
                <numerusform>пропущено %n записи</numerusform>
                <numerusform>пропущено %n записів</numerusform>
            </translation>
        </message>
        <message id="reader.count.entriesCopied" numerus="yes">
            <source>reader.count.entriesCopied</source>
            <translation>
                <numerusform>%n запис отримав власну копію</numerusform>
                <numerusform>%n записи отримали власну копію</numerusform>
                <numerusform>%n записів отримали власну копію</numerusform>
            </translation>
        </message>
        <message id="reader.count.cases" numerus="yes">
            <source>reader.count.cases</source>
            <translation>
                <numerusform>%n варіант</numerusform>
                <numerusform>%n варіанти</numerusform>
                <numerusform>%n варіантів</numerusform>
            </translation>
        </message>
        <message id="reader.count.ofCases" numerus="yes">
            <source>reader.count.ofCases</source>
            <translation>
                <numerusform>%n варіанта</numerusform>
                <numerusform>%n варіантів</numerusform>
                <numerusform>%n варіантів</numerusform>
            </translation>
        </message>
        <message id="reader.count.caseKeys" numerus="yes">
            <source>reader.count.caseKeys</source>
            <translation>
                <numerusform>%n ключ варіанта</numerusform>
                <numerusform>%n ключі варіантів</numerusform>
                <numerusform>%n ключів варіантів</numerusform>
            </translation>
        </message>
        <message id="reader.count.characters" numerus="yes">
            <source>reader.count.characters</source>
            <translation>
                <numerusform>%n знак</numerusform>
                <numerusform>%n знаки</numerusform>
                <numerusform>%n знаків</numerusform>
            </translation>
        </message>
        <message id="reader.risk.moreKs3">
            <source>reader.risk.moreKs3</source>
            <translation>у файлі %1, у «pspd» %2; зайві записи відкинуто</translation>
        </message>
        <message id="reader.repairs.notPrinted" numerus="yes">
            <source>reader.repairs.notPrinted</source>
            <translation>
                <numerusform>ще %n виправлення не виведено: файл виводить не більше 1000 рядків</numerusform>
                <numerusform>ще %n виправлення не виведено: файл виводить не більше 1000 рядків</numerusform>
                <numerusform>ще %n виправлень не виведено: файл виводить не більше 1000 рядків</numerusform>
            </translation>
        </message>
        <message id="reader.count.times" numerus="yes">
            <source>reader.count.times</source>
            <translation>
                <numerusform>%n раз</numerusform>
                <numerusform>%n рази</numerusform>
                <numerusform>%n разів</numerusform>
            </translation>
        </message>
        <message id="reader.count.values" numerus="yes">
            <source>reader.count.values</source>
            <translation>
                <numerusform>%n значення</numerusform>
                <numerusform>%n значення</numerusform>
                <numerusform>%n значень</numerusform>
            </translation>
        </message>
    </context>
</TS>
