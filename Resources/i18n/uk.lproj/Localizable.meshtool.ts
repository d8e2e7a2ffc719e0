<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="text.building">
            <source>text.building</source>
            <translation>Будівля</translation>
        </message>
        <message id="angle.objectL">
            <source>angle.objectL</source>
            <translation>Довжина</translation>
        </message>
        <message id="angle.objectW">
            <source>angle.objectW</source>
            <translation>Ширина</translation>
        </message>
        <message id="angle.objectH">
            <source>angle.objectH</source>
            <translation>Висота</translation>
        </message>
        <message id="meshModel.maxsize">
            <source>meshModel.maxsize</source>
            <translation>Макс. розмір комірки сітки:</translation>
        </message>
        <message id="meshModel.betweenDC">
            <source>meshModel.betweenDC</source>
            <translation>Відстань між струмовідводами:</translation>
        </message>
        <message id="meshModel.size">
            <source>meshModel.size</source>
            <translation>Розмір комірки сітки</translation>
        </message>
        <message id="meshModel.DCsize">
            <source>meshModel.DCsize</source>
            <translation>Крок струмовідводів (по довжині / по ширині)</translation>
        </message>
    </context>
</TS>
