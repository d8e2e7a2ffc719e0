<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="zoneView.zoneText">
            <source>zoneView.zoneText</source>
            <translation>Зони споруди</translation>
        </message>
        <message id="zoneView.newZone">
            <source>zoneView.newZone</source>
            <translation>Нова зона</translation>
        </message>
        <message id="riskZone.addHelp">
            <source>riskZone.addHelp</source>
            <translation>Додати зону</translation>
        </message>
        <message id="riskZone.deleteHelp">
            <source>riskZone.deleteHelp</source>
            <translation>Видалити вибрану зону</translation>
        </message>
        <message id="comView.listCom">
            <source>comView.listCom</source>
            <translation>Лінії</translation>
        </message>
        <message id="comView.newLine">
            <source>comView.newLine</source>
            <translation>Нова лінія</translation>
        </message>
        <message id="comView.deleteLine">
            <source>comView.deleteLine</source>
            <translation>Видалити вибрану лінію</translation>
        </message>
        <message id="text.name">
            <source>text.name</source>
            <translation>Найменування</translation>
        </message>
        <message id="riskForm.buildingZone">
            <source>riskForm.buildingZone</source>
            <translation>Зона споруди</translation>
        </message>
        <message id="riskForm.zoneLPZ0">
            <source>riskForm.zoneLPZ0</source>
            <translation>Зона LPZ 0</translation>
        </message>
        <message id="riskForm.resistivity">
            <source>riskForm.resistivity</source>
            <translation>Тип поверхні підлоги та ґрунту</translation>
        </message>
        <message id="riskForm.fireDangerous">
            <source>riskForm.fireDangerous</source>
            <translation>Пожежна небезпека</translation>
        </message>
        <message id="riskForm.fireRisk">
            <source>riskForm.fireRisk</source>
            <translation>Ризик пожежі</translation>
        </message>
        <message id="riskForm.fireProtection">
            <source>riskForm.fireProtection</source>
            <translation>Заходи протипожежного захисту</translation>
        </message>
        <message id="riskForm.shockRisk">
            <source>riskForm.shockRisk</source>
            <translation>Захист від ураження електричним струмом</translation>
        </message>
        <message id="riskForm.shockRisk1">
            <source>riskForm.shockRisk1</source>
            <translation>Захист від напруг дотику та кроку</translation>
        </message>
        <message id="riskForm.shockRisk2">
            <source>riskForm.shockRisk2</source>
            <translation>Захист від напруг дотику при ударі в лінію</translation>
        </message>
        <message id="riskForm.specialRisk">
            <source>riskForm.specialRisk</source>
            <translation>Особлива небезпека</translation>
        </message>
        <message id="riskForm.hz">
            <source>riskForm.hz</source>
            <translation>Особлива небезпека для людей</translation>
        </message>
        <message id="riskForm.zoneShielding">
            <source>riskForm.zoneShielding</source>
            <translation>Екранування зони</translation>
        </message>
        <message id="riskForm.internalLines">
            <source>riskForm.internalLines</source>
            <translation>Внутрішні лінії та ПЗІП</translation>
        </message>
        <message id="riskForm.L1">
            <source>riskForm.L1</source>
            <translation>L1: загибель людей</translation>
        </message>
        <message id="riskForm.L2">
            <source>riskForm.L2</source>
            <translation>L2: громадські послуги</translation>
        </message>
        <message id="riskForm.L3">
            <source>riskForm.L3</source>
            <translation>L3: культурна спадщина</translation>
        </message>
        <message id="riskForm.L4">
            <source>riskForm.L4</source>
            <translation>L4: економічні втрати</translation>
        </message>
        <message id="currency.shortBillion">
            <source>currency.shortBillion</source>
            <translation>млрд</translation>
        </message>
        <message id="riskForm.lineDetail">
            <source>riskForm.lineDetail</source>
            <translation>Параметри лінії</translation>
        </message>
        <message id="zoneLine.lockedBasicCase">
            <source>zoneLine.lockedBasicCase</source>
            <translation>Поки в проєкті є варіанти, закриті поля базового варіанта не змінюються: одні задаються у варіантах, інші — після видалення варіантів на сторінці «%1».</translation>
        </message>
        <message id="zoneLine.lockedSharedInputs">
            <source>zoneLine.lockedSharedInputs</source>
            <translation>Закриті поля спільні для всіх варіантів: їх можна змінити після видалення варіантів на сторінці «%1».</translation>
        </message>
    </context>
</TS>
