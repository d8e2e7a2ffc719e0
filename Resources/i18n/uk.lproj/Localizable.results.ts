<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="result.sourceData">
            <source>result.sourceData</source>
            <translation>Вихідні дані</translation>
        </message>
        <message id="result.line">
            <source>result.line</source>
            <translation>Лінії</translation>
        </message>
        <message id="result.zones">
            <source>result.zones</source>
            <translation>Зони</translation>
        </message>
        <message id="result.calculated">
            <source>result.calculated</source>
            <translation>Розрахункові величини</translation>
        </message>
        <message id="result.tableR1">
            <source>result.tableR1</source>
            <translation>Ризик R1 (загибель людей)</translation>
        </message>
        <message id="result.tableR2">
            <source>result.tableR2</source>
            <translation>Ризик R2 (втрата громадських послуг)</translation>
        </message>
        <message id="result.tableR3">
            <source>result.tableR3</source>
            <translation>Ризик R3 (втрата культурної спадщини)</translation>
        </message>
        <message id="result.tableR4">
            <source>result.tableR4</source>
            <translation>Ризик R4 (економічні втрати)</translation>
        </message>
        <message id="case.basicCase">
            <source>case.basicCase</source>
            <translation>Базовий варіант</translation>
        </message>
        <message id="case.caseTitle">
            <source>case.caseTitle</source>
            <translation>Варіант</translation>
        </message>
        <message id="result.objectInfo">
            <source>result.objectInfo</source>
            <translation>Споруда</translation>
        </message>
        <message id="risk.Ng">
            <source>risk.Ng</source>
            <translation>Щільність ударів блискавки в землю, 1/(км²·рік)</translation>
        </message>
        <message id="risk.Ng.symbol">
            <source>risk.Ng.symbol</source>
            <translation>NG</translation>
        </message>
        <message id="result.text.dimension">
            <source>result.text.dimension</source>
            <translation>Розміри споруди, м</translation>
        </message>
        <message id="result.comment.customAd">
            <source>result.comment.customAd</source>
            <translation>Задана користувачем, м²</translation>
        </message>
        <message id="risk.Ks4">
            <source>risk.Ks4</source>
            <translation>Коефіцієнт імпульсної міцності ізоляції</translation>
        </message>
        <message id="risk.Pld">
            <source>risk.Pld</source>
            <translation>Ймовірність відмови внутрішніх систем при ударі в лінію</translation>
        </message>
        <message id="risk.Pld.symbol">
            <source>risk.Pld.symbol</source>
            <translation>PLD</translation>
        </message>
        <message id="result.zone">
            <source>result.zone</source>
            <translation>Зона</translation>
        </message>
        <message id="result.calcBasic">
            <source>result.calcBasic</source>
            <translation>Еквівалентні площі збирання</translation>
        </message>
        <message id="risk.Ad">
            <source>risk.Ad</source>
            <translation>Площа збирання споруди, м²</translation>
        </message>
        <message id="risk.Ad.symbol">
            <source>risk.Ad.symbol</source>
            <translation>AD</translation>
        </message>
        <message id="risk.Am">
            <source>risk.Am</source>
            <translation>Площа збирання поблизу споруди, м²</translation>
        </message>
        <message id="risk.Am.symbol">
            <source>risk.Am.symbol</source>
            <translation>AM</translation>
        </message>
        <message id="risk.Al">
            <source>risk.Al</source>
            <translation>Площа збирання лінії</translation>
        </message>
        <message id="risk.Ai">
            <source>risk.Ai</source>
            <translation>Площа збирання поблизу лінії</translation>
        </message>
        <message id="risk.Adj">
            <source>risk.Adj</source>
            <translation>Площа збирання суміжної споруди лінії</translation>
        </message>
        <message id="result.annual">
            <source>result.annual</source>
            <translation>подій на рік</translation>
        </message>
        <message id="resulf.forLine">
            <source>resulf.forLine</source>
            <translation>для лінії</translation>
        </message>
        <message id="risk.Nd">
            <source>risk.Nd</source>
            <translation>Небезпечні події при ударі в споруду</translation>
        </message>
        <message id="risk.Nd.symbol">
            <source>risk.Nd.symbol</source>
            <translation>ND</translation>
        </message>
        <message id="risk.Nm">
            <source>risk.Nm</source>
            <translation>Небезпечні події при ударі поблизу споруди</translation>
        </message>
        <message id="risk.Nm.symbol">
            <source>risk.Nm.symbol</source>
            <translation>NM</translation>
        </message>
        <message id="risk.Nl">
            <source>risk.Nl</source>
            <translation>Небезпечні події при ударі в лінію</translation>
        </message>
        <message id="risk.Nl.symbol">
            <source>risk.Nl.symbol</source>
            <translation>NL</translation>
        </message>
        <message id="risk.Ndj">
            <source>risk.Ndj</source>
            <translation>Небезпечні події при ударі в суміжну споруду</translation>
        </message>
        <message id="risk.Ndj.symbol">
            <source>risk.Ndj.symbol</source>
            <translation>NDJ</translation>
        </message>
        <message id="risk.D">
            <source>risk.D</source>
            <translation>Пошко­дження</translation>
        </message>
        <message id="text.assi">
            <source>text.assi</source>
            <translation>Компо­нента</translation>
        </message>
        <message id="text.total">
            <source>text.total</source>
            <translation>Разом</translation>
        </message>
        <message id="case.competedValue">
            <source>case.competedValue</source>
            <translation>Найбільший внесок робить компонента</translation>
        </message>
        <message id="case.competedOf">
            <source>case.competedOf</source>
            <translation>від</translation>
        </message>
        <message id="case.improveParam">
            <source>case.improveParam</source>
            <translation>Знизити її можна параметрами:</translation>
        </message>
        <message id="case.dialogLines">
            <source>case.dialogLines</source>
            <translation>Лінія</translation>
        </message>
        <message id="case.dialogGeneral">
            <source>case.dialogGeneral</source>
            <translation>Загальні дані</translation>
        </message>
        <message id="case.dialogZones">
            <source>case.dialogZones</source>
            <translation>Зона</translation>
        </message>
        <message id="case.caseIntLine">
            <source>case.caseIntLine</source>
            <translation>для лінії</translation>
        </message>
        <message id="result.riskUnit">
            <source>result.riskUnit</source>
            <translation>×10⁻⁵</translation>
        </message>
        <message id="result.costUnit">
            <source>result.costUnit</source>
            <translation>%1/рік</translation>
        </message>
    </context>
</TS>
