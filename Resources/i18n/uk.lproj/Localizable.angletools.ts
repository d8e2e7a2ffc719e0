<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="angle.rodHeight">
            <source>angle.rodHeight</source>
            <translation>Клас СБЗ і висота блискавкоприймача:</translation>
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
            <translation>Радіус зони захисту</translation>
        </message>
        <message id="angle.0">
            <source>angle.0</source>
            <translation>на рівні основи:</translation>
        </message>
        <message id="angle.H">
            <source>angle.H</source>
            <translation>на висоті об’єкта:</translation>
        </message>
        <message id="angle.needed">
            <source>angle.needed</source>
            <translation>необхідний:</translation>
        </message>
        <message id="angle.objectL">
            <source>angle.objectL</source>
            <translation>Довжина, м</translation>
        </message>
        <message id="angle.objectW">
            <source>angle.objectW</source>
            <translation>Ширина, м</translation>
        </message>
        <message id="angle.objectH">
            <source>angle.objectH</source>
            <translation>Висота, м</translation>
        </message>
        <message id="angle.objectS">
            <source>angle.objectS</source>
            <translation>Відстань, м</translation>
        </message>
        <message id="angle.distance">
            <source>angle.distance</source>
            <translation>Від блискавкоприймача до об’єкта</translation>
        </message>
        <message id="text.object">
            <source>text.object</source>
            <translation>Об’єкт, що захищається</translation>
        </message>
        <message id="text.building">
            <source>text.building</source>
            <translation>Будівля</translation>
        </message>
    </context>
</TS>
