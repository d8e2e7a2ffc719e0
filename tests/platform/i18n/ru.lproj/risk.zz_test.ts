<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
<name></name>
<message id="test.onlyRisk"><source>test.onlyRisk</source><translation>только-риск</translation></message>
<message id="test.both"><source>test.both</source><translation>общий-риск</translation></message>
<message id="test.selfInDefault"><source>test.selfInDefault</source><translation>из-риска</translation></message>
</context>
</TS>
