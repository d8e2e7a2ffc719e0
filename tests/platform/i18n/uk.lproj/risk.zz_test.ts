<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
<name></name>
<message id="test.onlyRisk"><source>test.onlyRisk</source><translation>тільки-ризик</translation></message>
<message id="test.both"><source>test.both</source><translation>спільний-ризик</translation></message>
<message id="test.selfInDefault"><source>test.selfInDefault</source><translation>з-ризику</translation></message>
</context>
</TS>
