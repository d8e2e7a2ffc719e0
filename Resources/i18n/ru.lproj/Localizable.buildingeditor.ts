<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="buildingEditor.addRectBlock">
            <source>buildingEditor.addRectBlock</source>
            <translation>Добавить прямоугольный блок</translation>
        </message>
        <message id="buildingEditor.addRoundBlock">
            <source>buildingEditor.addRoundBlock</source>
            <translation>Добавить круглый блок</translation>
        </message>
        <message id="buildingEditor.removeBlock">
            <source>buildingEditor.removeBlock</source>
            <translation>Удалить выбранный блок</translation>
        </message>
        <message id="buildingEditor.showAd">
            <source>buildingEditor.showAd</source>
            <translation>Показать зоны сбора Ad</translation>
        </message>
        <message id="buildingEditor.blockProperties">
            <source>buildingEditor.blockProperties</source>
            <translation>Свойства блока</translation>
        </message>
        <message id="buildingEditor.blockName">
            <source>buildingEditor.blockName</source>
            <translation>Название блока</translation>
        </message>
        <message id="buildingEditor.blockPosition">
            <source>buildingEditor.blockPosition</source>
            <translation>Положение блока X, Y, в м</translation>
        </message>
        <message id="buildingEditor.blockPositionHelp">
            <source>buildingEditor.blockPositionHelp</source>
            <translation>Координаты центра круглого блока на плане, в метрах</translation>
        </message>
        <message id="buildingEditor.blockPosRect">
            <source>buildingEditor.blockPosRect</source>
            <translation>Координаты угла прямоугольного блока на плане (начало длины и ширины), в метрах</translation>
        </message>
        <message id="Радиус блока, в м">
            <source>Радиус блока, в м</source>
            <translation>Радиус блока, м</translation>
        </message>
        <message id="buildingEditor.blockRadius">
            <source>buildingEditor.blockRadius</source>
            <translation>Радиус круглого блока в плане, в метрах. Значение 0 делает блок прямоугольным</translation>
        </message>
        <message id="buildingEditor.blockHeight">
            <source>buildingEditor.blockHeight</source>
            <translation>Высота стен блока, в м</translation>
        </message>
        <message id="buildingEditor.blockHeightHelp">
            <source>buildingEditor.blockHeightHelp</source>
            <translation>Высота стен блока от земли до карниза, в метрах</translation>
        </message>
        <message id="buildingEditor.blockLWH">
            <source>buildingEditor.blockLWH</source>
            <translation>Длина, ширина, высота стен, в м</translation>
        </message>
        <message id="buildingEditor.blockLWHHelp">
            <source>buildingEditor.blockLWHHelp</source>
            <translation>Длина блока вдоль оси X, ширина вдоль оси Y и высота стен до карниза, в метрах</translation>
        </message>
        <message id="buildingEditor.blockRoofProperties">
            <source>buildingEditor.blockRoofProperties</source>
            <translation>Параметры крыши</translation>
        </message>
        <message id="buildingEditor.blockRoofOLL">
            <source>buildingEditor.blockRoofOLL</source>
            <translation>Положение конька W, отступы конька L1 и L2, в м</translation>
        </message>
        <message id="buildingEditor.blockRoofHeight">
            <source>buildingEditor.blockRoofHeight</source>
            <translation>Высота крыши, в м</translation>
        </message>
        <message id="buildingEditor.blockRoofHeightHelp">
            <source>buildingEditor.blockRoofHeightHelp</source>
            <translation>Высота конька (вершины) крыши над стенами, в метрах; 0 — плоская крыша</translation>
        </message>
        <message id="buildingEditor.blockRoofOrient">
            <source>buildingEditor.blockRoofOrient</source>
            <translation>Направление конька</translation>
        </message>
        <message id="buildingEditor.blockRoofOrientHelp">
            <source>buildingEditor.blockRoofOrientHelp</source>
            <translation>Конёк идёт вдоль длины блока; отметьте, чтобы он шёл вдоль ширины</translation>
        </message>
        <message id="buildingEditor.blockRoofByWidth">
            <source>buildingEditor.blockRoofByWidth</source>
            <translation>Конёк по ширине</translation>
        </message>
    </context>
</TS>
