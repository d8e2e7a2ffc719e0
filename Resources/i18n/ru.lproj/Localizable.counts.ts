<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="reader.count.entries" numerus="yes">
            <source>reader.count.entries</source>
            <translation>
                <numerusform>%n запись</numerusform>
                <numerusform>%n записи</numerusform>
                <numerusform>%n записей</numerusform>
            </translation>
        </message>
        <message id="reader.count.lines" numerus="yes">
            <source>reader.count.lines</source>
            <translation>
                <numerusform>%n линия</numerusform>
                <numerusform>%n линии</numerusform>
                <numerusform>%n линий</numerusform>
            </translation>
        </message>
        <message id="reader.count.entriesLeftOut" numerus="yes">
            <source>reader.count.entriesLeftOut</source>
            <translation>
                <numerusform>пропущена %n запись</numerusform>
                <numerusform>пропущены %n записи</numerusform>
                <numerusform>пропущено %n записей</numerusform>
            </translation>
        </message>
        <message id="reader.count.entriesCopied" numerus="yes">
            <source>reader.count.entriesCopied</source>
            <translation>
                <numerusform>%n запись получила собственную копию</numerusform>
                <numerusform>%n записи получили собственную копию</numerusform>
                <numerusform>%n записей получили собственную копию</numerusform>
            </translation>
        </message>
        <message id="reader.count.cases" numerus="yes">
            <source>reader.count.cases</source>
            <translation>
                <numerusform>%n вариант</numerusform>
                <numerusform>%n варианта</numerusform>
                <numerusform>%n вариантов</numerusform>
            </translation>
        </message>
        <message id="reader.count.ofCases" numerus="yes">
            <source>reader.count.ofCases</source>
            <translation>
                <numerusform>%n варианта</numerusform>
                <numerusform>%n вариантов</numerusform>
                <numerusform>%n вариантов</numerusform>
            </translation>
        </message>
        <message id="reader.count.caseKeys" numerus="yes">
            <source>reader.count.caseKeys</source>
            <translation>
                <numerusform>%n ключ варианта</numerusform>
                <numerusform>%n ключа вариантов</numerusform>
                <numerusform>%n ключей вариантов</numerusform>
            </translation>
        </message>
        <message id="reader.count.characters" numerus="yes">
            <source>reader.count.characters</source>
            <translation>
                <numerusform>%n знак</numerusform>
                <numerusform>%n знака</numerusform>
                <numerusform>%n знаков</numerusform>
            </translation>
        </message>
        <message id="reader.risk.moreKs3">
            <source>reader.risk.moreKs3</source>
            <translation>в файле %1, в «pspd» %2; лишние записи отброшены</translation>
        </message>
        <message id="reader.repairs.notPrinted" numerus="yes">
            <source>reader.repairs.notPrinted</source>
            <translation>
                <numerusform>ещё %n исправление не выведено: файл выводит не больше 1000 строк</numerusform>
                <numerusform>ещё %n исправления не выведено: файл выводит не больше 1000 строк</numerusform>
                <numerusform>ещё %n исправлений не выведено: файл выводит не больше 1000 строк</numerusform>
            </translation>
        </message>
        <message id="reader.count.times" numerus="yes">
            <source>reader.count.times</source>
            <translation>
                <numerusform>%n раз</numerusform>
                <numerusform>%n раза</numerusform>
                <numerusform>%n раз</numerusform>
            </translation>
        </message>
        <message id="reader.count.values" numerus="yes">
            <source>reader.count.values</source>
            <translation>
                <numerusform>%n значение</numerusform>
                <numerusform>%n значения</numerusform>
                <numerusform>%n значений</numerusform>
            </translation>
        </message>
    </context>
</TS>
