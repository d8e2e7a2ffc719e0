<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="angle.rodHeight">
            <source>angle.rodHeight</source>
            <translation>Класс СМЗ и высота молниеприёмника:</translation>
        </message>
        <message id="angle.minHeight">
            <source>angle.minHeight</source>
            <translation>1 м</translation>
        </message>
        <message id="angle.maxHeight">
            <source>angle.maxHeight</source>
            <translation>10 м</translation>
        </message>
        <message id="angle.protectedRadius">
            <source>angle.protectedRadius</source>
            <translation>Радиус зоны защиты</translation>
        </message>
        <message id="angle.0">
            <source>angle.0</source>
            <translation>на уровне основания:</translation>
        </message>
        <message id="angle.H">
            <source>angle.H</source>
            <translation>на высоте объекта:</translation>
        </message>
        <message id="angle.needed">
            <source>angle.needed</source>
            <translation>требуемый:</translation>
        </message>
        <message id="angle.objectL">
            <source>angle.objectL</source>
            <translation>Длина, м</translation>
        </message>
        <message id="angle.objectW">
            <source>angle.objectW</source>
            <translation>Ширина, м</translation>
        </message>
        <message id="angle.objectH">
            <source>angle.objectH</source>
            <translation>Высота, м</translation>
        </message>
        <message id="angle.objectS">
            <source>angle.objectS</source>
            <translation>Расстояние, м</translation>
        </message>
        <message id="angle.distance">
            <source>angle.distance</source>
            <translation>От молниеприёмника до объекта</translation>
        </message>
        <message id="text.object">
            <source>text.object</source>
            <translation>Защищаемый объект</translation>
        </message>
        <message id="text.building">
            <source>text.building</source>
            <translation>Здание</translation>
        </message>
    </context>
</TS>
