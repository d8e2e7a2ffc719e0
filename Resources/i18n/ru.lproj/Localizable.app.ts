<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="app.untitled">
            <source>app.untitled</source>
            <translation>Без имени</translation>
        </message>
    </context>
</TS>
