<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="text.meterSymbol">
            <source>text.meterSymbol</source>
            <translation>м</translation>
        </message>
        <message id="text.Height">
            <source>text.Height</source>
            <translation>Висота</translation>
        </message>
        <message id="lpsinfo.class">
            <source>lpsinfo.class</source>
            <translation>Клас СБЗ</translation>
        </message>
        <message id="lpsinfо.title">
            <source>lpsinfо.title</source>
            <translation>Параметри класу СБЗ</translation>
        </message>
        <message id="lpsinfo.sphere">
            <source>lpsinfo.sphere</source>
            <translation>Радіус сфери, що котиться</translation>
        </message>
        <message id="lpsinfo.maxRod">
            <source>lpsinfo.maxRod</source>
            <translation>Найбільша висота стрижневого блискавкоприймача</translation>
        </message>
        <message id="lpsinfo.mesh">
            <source>lpsinfo.mesh</source>
            <translation>Розмір комірки блискавкоприймальної сітки</translation>
        </message>
        <message id="lpsinfo.distanceDC">
            <source>lpsinfo.distanceDC</source>
            <translation>Відстань між струмовідводами</translation>
        </message>
        <message id="lpsinfo.current">
            <source>lpsinfo.current</source>
            <translation>Мінімальний піковий струм блискавки:</translation>
        </message>
        <message id="lpsinfo.currentUnit">
            <source>lpsinfo.currentUnit</source>
            <translation>кА</translation>
        </message>
        <message id="lpsinfо.calc">
            <source>lpsinfо.calc</source>
            <translation>Розрахунок</translation>
        </message>
        <message id="lpsinfo.rodHeight">
            <source>lpsinfo.rodHeight</source>
            <translation>Висота стрижневого блискавкоприймача, м</translation>
        </message>
        <message id="lpsinfo.angleProtect">
            <source>lpsinfo.angleProtect</source>
            <translation>Захисний кут</translation>
        </message>
        <message id="lpsinfo.angleNotApplicable">
            <source>lpsinfo.angleNotApplicable</source>
            <translation>метод незастосовний: блискавкоприймач вищий за радіус сфери</translation>
        </message>
        <message id="lpsinfo.ro">
            <source>lpsinfo.ro</source>
            <translation>Питомий опір ґрунту</translation>
        </message>
        <message id="lpsinfo.roUnit">
            <source>lpsinfo.roUnit</source>
            <translation>Ом·м</translation>
        </message>
        <message id="lpsinfo.deepH">
            <source>lpsinfo.deepH</source>
            <translation>Мінімальна довжина горизонтального заземлювача</translation>
        </message>
        <message id="lpsinfo.deepV">
            <source>lpsinfo.deepV</source>
            <translation>Мінімальна довжина вертикального заземлювача</translation>
        </message>
        <message id="lpsinfo.deepGRod">
            <source>lpsinfo.deepGRod</source>
            <translation>Мінімальна довжина заземлювача</translation>
        </message>
        <message id="lpsinfo.onHeight">
            <source>lpsinfo.onHeight</source>
            <translation>залежно від висоти блискавкоприймача</translation>
        </message>
        <message id="lpsinfo.onRo">
            <source>lpsinfo.onRo</source>
            <translation>залежно від питомого опору ґрунту</translation>
        </message>
        <message id="lpsinfo.height">
            <source>lpsinfo.height</source>
            <translation>Висота блискавкоприймача, м</translation>
        </message>
        <message id="lpsinfo.angle">
            <source>lpsinfo.angle</source>
            <translation>Захисний кут, ˚</translation>
        </message>
        <message id="lpsinfo.deep">
            <source>lpsinfo.deep</source>
            <translation>Довжина заземлювача</translation>
        </message>
        <message id="No text">
            <source>No text</source>
            <translation>Немає даних</translation>
        </message>
    </context>
</TS>
