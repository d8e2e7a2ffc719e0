<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="app.untitled">
            <source>app.untitled</source>
            <translation>Без назви</translation>
        </message>
    </context>
</TS>
