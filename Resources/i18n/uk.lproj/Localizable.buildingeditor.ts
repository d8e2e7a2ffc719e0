<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="buildingEditor.addRectBlock">
            <source>buildingEditor.addRectBlock</source>
            <translation>Додати прямокутний блок</translation>
        </message>
        <message id="buildingEditor.addRoundBlock">
            <source>buildingEditor.addRoundBlock</source>
            <translation>Додати круглий блок</translation>
        </message>
        <message id="buildingEditor.removeBlock">
            <source>buildingEditor.removeBlock</source>
            <translation>Видалити вибраний блок</translation>
        </message>
        <message id="buildingEditor.showAd">
            <source>buildingEditor.showAd</source>
            <translation>Показати зони збирання Ad</translation>
        </message>
        <message id="buildingEditor.blockProperties">
            <source>buildingEditor.blockProperties</source>
            <translation>Властивості блока</translation>
        </message>
        <message id="buildingEditor.blockName">
            <source>buildingEditor.blockName</source>
            <translation>Назва блока</translation>
        </message>
        <message id="buildingEditor.blockPosition">
            <source>buildingEditor.blockPosition</source>
            <translation>Положення блока X, Y, м</translation>
        </message>
        <message id="buildingEditor.blockPositionHelp">
            <source>buildingEditor.blockPositionHelp</source>
            <translation>Координати центру круглого блока на плані, у метрах</translation>
        </message>
        <message id="buildingEditor.blockPosRect">
            <source>buildingEditor.blockPosRect</source>
            <translation>Координати кута прямокутного блока на плані (початок довжини й ширини), у метрах</translation>
        </message>
        <message id="Радиус блока, в м">
            <source>Радиус блока, в м</source>
            <translation>Радіус блока, м</translation>
        </message>
        <message id="buildingEditor.blockRadius">
            <source>buildingEditor.blockRadius</source>
            <translation>Радіус круглого блока в плані, у метрах. Значення 0 робить блок прямокутним</translation>
        </message>
        <message id="buildingEditor.blockHeight">
            <source>buildingEditor.blockHeight</source>
            <translation>Висота стін блока, м</translation>
        </message>
        <message id="buildingEditor.blockHeightHelp">
            <source>buildingEditor.blockHeightHelp</source>
            <translation>Висота стін блока від землі до карниза, у метрах</translation>
        </message>
        <message id="buildingEditor.blockLWH">
            <source>buildingEditor.blockLWH</source>
            <translation>Довжина, ширина, висота стін, м</translation>
        </message>
        <message id="buildingEditor.blockLWHHelp">
            <source>buildingEditor.blockLWHHelp</source>
            <translation>Довжина блока вздовж осі X, ширина вздовж осі Y і висота стін до карниза, у метрах</translation>
        </message>
        <message id="buildingEditor.blockRoofProperties">
            <source>buildingEditor.blockRoofProperties</source>
            <translation>Параметри даху</translation>
        </message>
        <message id="buildingEditor.blockRoofOLL">
            <source>buildingEditor.blockRoofOLL</source>
            <translation>Положення гребеня W, відступи гребеня L1 і L2, м</translation>
        </message>
        <message id="buildingEditor.blockRoofHeight">
            <source>buildingEditor.blockRoofHeight</source>
            <translation>Висота даху, м</translation>
        </message>
        <message id="buildingEditor.blockRoofHeightHelp">
            <source>buildingEditor.blockRoofHeightHelp</source>
            <translation>Висота гребеня (вершини) даху над стінами, у метрах; 0 — плаский дах</translation>
        </message>
        <message id="buildingEditor.blockRoofOrient">
            <source>buildingEditor.blockRoofOrient</source>
            <translation>Напрямок гребеня</translation>
        </message>
        <message id="buildingEditor.blockRoofOrientHelp">
            <source>buildingEditor.blockRoofOrientHelp</source>
            <translation>Гребінь іде вздовж довжини блока; позначте, щоб він ішов уздовж ширини</translation>
        </message>
        <message id="buildingEditor.blockRoofByWidth">
            <source>buildingEditor.blockRoofByWidth</source>
            <translation>Гребінь по ширині</translation>
        </message>
    </context>
</TS>
