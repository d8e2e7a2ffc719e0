<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="lpseditor.noBlock">
            <source>lpseditor.noBlock</source>
            <translation>В здании нет ни одного блока.</translation>
        </message>
    </context>
</TS>
