<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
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
