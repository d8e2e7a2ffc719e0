<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="zoneView.zoneText">
            <source>zoneView.zoneText</source>
            <translation>Зоны сооружения</translation>
        </message>
        <message id="zoneView.newZone">
            <source>zoneView.newZone</source>
            <translation>Новая зона</translation>
        </message>
        <message id="riskZone.addHelp">
            <source>riskZone.addHelp</source>
            <translation>Добавить зону</translation>
        </message>
        <message id="riskZone.deleteHelp">
            <source>riskZone.deleteHelp</source>
            <translation>Удалить выбранную зону</translation>
        </message>
        <message id="comView.listCom">
            <source>comView.listCom</source>
            <translation>Линии</translation>
        </message>
        <message id="comView.newLine">
            <source>comView.newLine</source>
            <translation>Новая линия</translation>
        </message>
        <message id="comView.deleteLine">
            <source>comView.deleteLine</source>
            <translation>Удалить выбранную линию</translation>
        </message>
        <message id="text.name">
            <source>text.name</source>
            <translation>Наименование</translation>
        </message>
        <message id="riskForm.buildingZone">
            <source>riskForm.buildingZone</source>
            <translation>Зона сооружения</translation>
        </message>
        <message id="riskForm.zoneLPZ0">
            <source>riskForm.zoneLPZ0</source>
            <translation>Зона LPZ 0</translation>
        </message>
        <message id="riskForm.resistivity">
            <source>riskForm.resistivity</source>
            <translation>Тип поверхности пола и грунта</translation>
        </message>
        <message id="riskForm.fireDangerous">
            <source>riskForm.fireDangerous</source>
            <translation>Пожарная опасность</translation>
        </message>
        <message id="riskForm.fireRisk">
            <source>riskForm.fireRisk</source>
            <translation>Риск пожара</translation>
        </message>
        <message id="riskForm.fireProtection">
            <source>riskForm.fireProtection</source>
            <translation>Меры противопожарной защиты</translation>
        </message>
        <message id="riskForm.shockRisk">
            <source>riskForm.shockRisk</source>
            <translation>Защита от поражения электрическим током</translation>
        </message>
        <message id="riskForm.shockRisk1">
            <source>riskForm.shockRisk1</source>
            <translation>Защита от напряжений прикосновения и шага</translation>
        </message>
        <message id="riskForm.shockRisk2">
            <source>riskForm.shockRisk2</source>
            <translation>Защита от напряжений прикосновения при ударе в линию</translation>
        </message>
        <message id="riskForm.specialRisk">
            <source>riskForm.specialRisk</source>
            <translation>Особая опасность</translation>
        </message>
        <message id="riskForm.hz">
            <source>riskForm.hz</source>
            <translation>Особая опасность для людей</translation>
        </message>
        <message id="riskForm.zoneShielding">
            <source>riskForm.zoneShielding</source>
            <translation>Экранирование зоны</translation>
        </message>
        <message id="riskForm.internalLines">
            <source>riskForm.internalLines</source>
            <translation>Внутренние линии и УЗИП</translation>
        </message>
        <message id="riskForm.L1">
            <source>riskForm.L1</source>
            <translation>L1: гибель людей</translation>
        </message>
        <message id="riskForm.L2">
            <source>riskForm.L2</source>
            <translation>L2: общественные услуги</translation>
        </message>
        <message id="riskForm.L3">
            <source>riskForm.L3</source>
            <translation>L3: культурное наследие</translation>
        </message>
        <message id="riskForm.L4">
            <source>riskForm.L4</source>
            <translation>L4: экономические потери</translation>
        </message>
        <message id="currency.shortBillion">
            <source>currency.shortBillion</source>
            <translation>млрд</translation>
        </message>
        <message id="riskForm.lineDetail">
            <source>riskForm.lineDetail</source>
            <translation>Параметры линии</translation>
        </message>
        <message id="zoneLine.lockedBasicCase">
            <source>zoneLine.lockedBasicCase</source>
            <translation>Пока в проекте есть варианты, закрытые поля базового варианта не меняются: одни задаются в вариантах, другие — после удаления вариантов на странице «%1».</translation>
        </message>
        <message id="zoneLine.lockedSharedInputs">
            <source>zoneLine.lockedSharedInputs</source>
            <translation>Закрытые поля общие для всех вариантов: их можно изменить после удаления вариантов на странице «%1».</translation>
        </message>
    </context>
</TS>
