<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
<name></name>
<message id="test.both"><source>test.both</source><translation>общий-основная</translation></message>
<message id="test.selfInDefault"><source>test.selfInDefault</source><translation>test.selfInDefault</translation></message>
<message id="test.lang"><source>test.lang</source><translation>русский</translation></message>
</context>
</TS>
