<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="lpseditor.noBlock">
            <source>lpseditor.noBlock</source>
            <translation>У будівлі немає жодного блока.</translation>
        </message>
    </context>
</TS>
