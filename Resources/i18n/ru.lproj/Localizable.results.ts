<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="result.sourceData">
            <source>result.sourceData</source>
            <translation>Исходные данные</translation>
        </message>
        <message id="result.line">
            <source>result.line</source>
            <translation>Линии</translation>
        </message>
        <message id="result.zones">
            <source>result.zones</source>
            <translation>Зоны</translation>
        </message>
        <message id="result.calculated">
            <source>result.calculated</source>
            <translation>Расчётные величины</translation>
        </message>
        <message id="result.tableR1">
            <source>result.tableR1</source>
            <translation>Риск R1 (гибель людей)</translation>
        </message>
        <message id="result.tableR2">
            <source>result.tableR2</source>
            <translation>Риск R2 (потеря общественных услуг)</translation>
        </message>
        <message id="result.tableR3">
            <source>result.tableR3</source>
            <translation>Риск R3 (потеря культурного наследия)</translation>
        </message>
        <message id="result.tableR4">
            <source>result.tableR4</source>
            <translation>Риск R4 (экономические потери)</translation>
        </message>
        <message id="case.basicCase">
            <source>case.basicCase</source>
            <translation>Базовый вариант</translation>
        </message>
        <message id="case.caseTitle">
            <source>case.caseTitle</source>
            <translation>Вариант</translation>
        </message>
        <message id="result.objectInfo">
            <source>result.objectInfo</source>
            <translation>Сооружение</translation>
        </message>
        <message id="risk.Ng">
            <source>risk.Ng</source>
            <translation>Плотность ударов молнии в землю, 1/(км²·год)</translation>
        </message>
        <message id="risk.Ng.symbol">
            <source>risk.Ng.symbol</source>
            <translation>NG</translation>
        </message>
        <message id="result.text.dimension">
            <source>result.text.dimension</source>
            <translation>Размеры сооружения, м</translation>
        </message>
        <message id="result.comment.customAd">
            <source>result.comment.customAd</source>
            <translation>Задана пользователем, м²</translation>
        </message>
        <message id="risk.Ks4">
            <source>risk.Ks4</source>
            <translation>Коэффициент импульсной прочности изоляции</translation>
        </message>
        <message id="risk.Pld">
            <source>risk.Pld</source>
            <translation>Вероятность отказа внутренних систем при ударе в линию</translation>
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
            <translation>Эквивалентные площади сбора</translation>
        </message>
        <message id="risk.Ad">
            <source>risk.Ad</source>
            <translation>Площадь сбора сооружения, м²</translation>
        </message>
        <message id="risk.Ad.symbol">
            <source>risk.Ad.symbol</source>
            <translation>AD</translation>
        </message>
        <message id="risk.Am">
            <source>risk.Am</source>
            <translation>Площадь сбора вблизи сооружения, м²</translation>
        </message>
        <message id="risk.Am.symbol">
            <source>risk.Am.symbol</source>
            <translation>AM</translation>
        </message>
        <message id="risk.Al">
            <source>risk.Al</source>
            <translation>Площадь сбора линии</translation>
        </message>
        <message id="risk.Ai">
            <source>risk.Ai</source>
            <translation>Площадь сбора вблизи линии</translation>
        </message>
        <message id="risk.Adj">
            <source>risk.Adj</source>
            <translation>Площадь сбора смежного сооружения линии</translation>
        </message>
        <message id="result.annual">
            <source>result.annual</source>
            <translation>событий в год</translation>
        </message>
        <message id="resulf.forLine">
            <source>resulf.forLine</source>
            <translation>для линии</translation>
        </message>
        <message id="risk.Nd">
            <source>risk.Nd</source>
            <translation>Опасные события при ударе в сооружение</translation>
        </message>
        <message id="risk.Nd.symbol">
            <source>risk.Nd.symbol</source>
            <translation>ND</translation>
        </message>
        <message id="risk.Nm">
            <source>risk.Nm</source>
            <translation>Опасные события при ударе вблизи сооружения</translation>
        </message>
        <message id="risk.Nm.symbol">
            <source>risk.Nm.symbol</source>
            <translation>NM</translation>
        </message>
        <message id="risk.Nl">
            <source>risk.Nl</source>
            <translation>Опасные события при ударе в линию</translation>
        </message>
        <message id="risk.Nl.symbol">
            <source>risk.Nl.symbol</source>
            <translation>NL</translation>
        </message>
        <message id="risk.Ndj">
            <source>risk.Ndj</source>
            <translation>Опасные события при ударе в смежное сооружение</translation>
        </message>
        <message id="risk.Ndj.symbol">
            <source>risk.Ndj.symbol</source>
            <translation>NDJ</translation>
        </message>
        <message id="risk.D">
            <source>risk.D</source>
            <translation>Повреж­дение</translation>
        </message>
        <message id="text.assi">
            <source>text.assi</source>
            <translation>Компо­нента</translation>
        </message>
        <message id="text.total">
            <source>text.total</source>
            <translation>Итого</translation>
        </message>
        <message id="case.competedValue">
            <source>case.competedValue</source>
            <translation>Наибольший вклад вносит компонента</translation>
        </message>
        <message id="case.competedOf">
            <source>case.competedOf</source>
            <translation>от</translation>
        </message>
        <message id="case.improveParam">
            <source>case.improveParam</source>
            <translation>Снизить её можно параметрами:</translation>
        </message>
        <message id="case.dialogLines">
            <source>case.dialogLines</source>
            <translation>Линия</translation>
        </message>
        <message id="case.dialogGeneral">
            <source>case.dialogGeneral</source>
            <translation>Общие данные</translation>
        </message>
        <message id="case.dialogZones">
            <source>case.dialogZones</source>
            <translation>Зона</translation>
        </message>
        <message id="case.caseIntLine">
            <source>case.caseIntLine</source>
            <translation>для линии</translation>
        </message>
        <message id="result.riskUnit">
            <source>result.riskUnit</source>
            <translation>×10⁻⁵</translation>
        </message>
        <message id="result.costUnit">
            <source>result.costUnit</source>
            <translation>%1/год</translation>
        </message>
    </context>
</TS>
