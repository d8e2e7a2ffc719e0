<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="meshModel.maxsize">
            <source>meshModel.maxsize</source>
            <translation>Макс. размер ячейки сетки:</translation>
        </message>
        <message id="meshModel.betweenDC">
            <source>meshModel.betweenDC</source>
            <translation>Расстояние между токоотводами:</translation>
        </message>
        <message id="meshModel.size">
            <source>meshModel.size</source>
            <translation>Размер ячейки сетки</translation>
        </message>
        <message id="meshModel.DCsize">
            <source>meshModel.DCsize</source>
            <translation>Шаг токоотводов (по длине / по ширине)</translation>
        </message>
    </context>
</TS>
