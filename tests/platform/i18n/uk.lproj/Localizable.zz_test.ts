<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
<name></name>
<message id="test.both"><source>test.both</source><translation>спільний-основна</translation></message>
<message id="test.selfInDefault"><source>test.selfInDefault</source><translation>test.selfInDefault</translation></message>
<message id="test.lang"><source>test.lang</source><translation>українська</translation></message>
</context>
</TS>
