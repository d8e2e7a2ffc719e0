<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="text.meterSymbol">
            <source>text.meterSymbol</source>
            <translation>м</translation>
        </message>
        <message id="text.Height">
            <source>text.Height</source>
            <translation>Высота</translation>
        </message>
        <message id="lpsinfo.class">
            <source>lpsinfo.class</source>
            <translation>Класс СМЗ</translation>
        </message>
        <message id="lpsinfо.title">
            <source>lpsinfо.title</source>
            <translation>Параметры класса СМЗ</translation>
        </message>
        <message id="lpsinfo.sphere">
            <source>lpsinfo.sphere</source>
            <translation>Радиус катящейся сферы</translation>
        </message>
        <message id="lpsinfo.maxRod">
            <source>lpsinfo.maxRod</source>
            <translation>Наибольшая высота стержневого молниеприёмника</translation>
        </message>
        <message id="lpsinfo.mesh">
            <source>lpsinfo.mesh</source>
            <translation>Размер ячейки молниеприёмной сетки</translation>
        </message>
        <message id="lpsinfo.distanceDC">
            <source>lpsinfo.distanceDC</source>
            <translation>Расстояние между токоотводами</translation>
        </message>
        <message id="lpsinfo.current">
            <source>lpsinfo.current</source>
            <translation>Минимальный пиковый ток молнии:</translation>
        </message>
        <message id="lpsinfo.currentUnit">
            <source>lpsinfo.currentUnit</source>
            <translation>кА</translation>
        </message>
        <message id="lpsinfо.calc">
            <source>lpsinfо.calc</source>
            <translation>Расчёт</translation>
        </message>
        <message id="lpsinfo.rodHeight">
            <source>lpsinfo.rodHeight</source>
            <translation>Высота стержневого молниеприёмника, м</translation>
        </message>
        <message id="lpsinfo.angleProtect">
            <source>lpsinfo.angleProtect</source>
            <translation>Защитный угол</translation>
        </message>
        <message id="lpsinfo.angleNotApplicable">
            <source>lpsinfo.angleNotApplicable</source>
            <translation>метод неприменим: молниеприёмник выше радиуса сферы</translation>
        </message>
        <message id="lpsinfo.ro">
            <source>lpsinfo.ro</source>
            <translation>Удельное сопротивление грунта</translation>
        </message>
        <message id="lpsinfo.roUnit">
            <source>lpsinfo.roUnit</source>
            <translation>Ом·м</translation>
        </message>
        <message id="lpsinfo.deepH">
            <source>lpsinfo.deepH</source>
            <translation>Минимальная длина горизонтального заземлителя</translation>
        </message>
        <message id="lpsinfo.deepV">
            <source>lpsinfo.deepV</source>
            <translation>Минимальная длина вертикального заземлителя</translation>
        </message>
        <message id="lpsinfo.deepGRod">
            <source>lpsinfo.deepGRod</source>
            <translation>Минимальная длина заземлителя</translation>
        </message>
        <message id="lpsinfo.onHeight">
            <source>lpsinfo.onHeight</source>
            <translation>в зависимости от высоты молниеприёмника</translation>
        </message>
        <message id="lpsinfo.onRo">
            <source>lpsinfo.onRo</source>
            <translation>в зависимости от удельного сопротивления грунта</translation>
        </message>
        <message id="lpsinfo.height">
            <source>lpsinfo.height</source>
            <translation>Высота молниеприёмника, м</translation>
        </message>
        <message id="lpsinfo.angle">
            <source>lpsinfo.angle</source>
            <translation>Защитный угол, ˚</translation>
        </message>
        <message id="lpsinfo.deep">
            <source>lpsinfo.deep</source>
            <translation>Длина заземлителя</translation>
        </message>
        <message id="No text">
            <source>No text</source>
            <translation>Нет данных</translation>
        </message>
    </context>
</TS>
