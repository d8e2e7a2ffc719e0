<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="riskForm.basicCase">
            <source>riskForm.basicCase</source>
            <translation>Базовый вариант</translation>
        </message>
        <message id="riskForm.caseABC">
            <source>riskForm.caseABC</source>
            <translation>Вариант</translation>
        </message>
        <message id="riskForm.settingCases">
            <source>riskForm.settingCases</source>
            <translation>Варианты расчёта</translation>
        </message>
        <message id="riskForm.building">
            <source>riskForm.building</source>
            <translation>Размеры сооружения</translation>
        </message>
        <message id="riskForm.djBuilding">
            <source>riskForm.djBuilding</source>
            <translation>Смежное сооружение</translation>
        </message>
        <message id="riskForm.noBuilding">
            <source>riskForm.noBuilding</source>
            <translation>Смежного сооружения нет</translation>
        </message>
        <message id="riskForm.gabledBuilding">
            <source>riskForm.gabledBuilding</source>
            <translation>Здание с двускатной крышей</translation>
        </message>
        <message id="riskForm.flatBuilding">
            <source>riskForm.flatBuilding</source>
            <translation>Прямоугольное сооружение с плоской крышей</translation>
        </message>
        <message id="riskForm.complexBuilding">
            <source>riskForm.complexBuilding</source>
            <translation>Сооружение сложной формы: площади сбора задаются вручную</translation>
        </message>
        <message id="riskForm.modelBuilding">
            <source>riskForm.modelBuilding</source>
            <translation>Площади сбора по модели здания</translation>
        </message>
        <message id="riskForm.modelHelp">
            <source>riskForm.modelHelp</source>
            <translation>Эквивалентные площади сбора Ad и Am рассчитываются по модели здания из редактора здания. Результат записывается в поля сооружения сложной формы.</translation>
        </message>
        <message id="riskForm.modelPrecision">
            <source>riskForm.modelPrecision</source>
            <translation>Точность расчёта</translation>
        </message>
        <message id="riskForm.modelPrecisionBad">
            <source>riskForm.modelPrecisionBad</source>
            <translation>грубо, быстро</translation>
        </message>
        <message id="riskForm.modelPrecisionGood">
            <source>riskForm.modelPrecisionGood</source>
            <translation>точно, медленно</translation>
        </message>
        <message id="riskForm.modelButton">
            <source>riskForm.modelButton</source>
            <translation>Рассчитать</translation>
        </message>
        <message id="riskForm.modelResultAd">
            <source>riskForm.modelResultAd</source>
            <translation>Площадь сбора Ad, м²</translation>
        </message>
        <message id="riskForm.modelResultAm">
            <source>riskForm.modelResultAm</source>
            <translation>Площадь сбора Am, м²</translation>
        </message>
        <message id="riskForm.modalAdCalcTitle">
            <source>riskForm.modalAdCalcTitle</source>
            <translation>Расчёт площадей сбора по модели здания</translation>
        </message>
        <message id="riskForm.modalAdCalcText">
            <source>riskForm.modalAdCalcText</source>
            <translation>Расчёт может занять некоторое время; при высокой точности программа не отвечает до его окончания. Результаты Ad и Am заменят значения, заданные для сооружения сложной формы.</translation>
        </message>
        <message id="riskForm.modelCalcFailed">
            <source>riskForm.modelCalcFailed</source>
            <translation>Площади сбора не удалось рассчитать по модели здания: в модели нет блоков, их размеры недопустимы или модель слишком велика для выбранной точности. Значения Ad и Am не изменены.</translation>
        </message>
        <message id="numberField.refused.empty">
            <source>numberField.refused.empty</source>
            <translation>Пустое поле не принято: нужно число.</translation>
        </message>
        <message id="numberField.refused.notNumber">
            <source>numberField.refused.notNumber</source>
            <translation>«%1» не принято: это не число.</translation>
        </message>
        <message id="numberField.refused.tooLarge">
            <source>numberField.refused.tooLarge</source>
            <translation>«%1» не принято: число слишком велико.</translation>
        </message>
        <message id="numberField.refused.negative">
            <source>numberField.refused.negative</source>
            <translation>«%1» не принято: значение не может быть отрицательным.</translation>
        </message>
        <message id="numberField.refused.tooLarge.length">
            <source>numberField.refused.tooLarge.length</source>
            <translation>«%1» не принято: длина, высота или расстояние не может быть больше %2 м.</translation>
        </message>
        <message id="numberField.refused.tooLarge.area">
            <source>numberField.refused.tooLarge.area</source>
            <translation>«%1» не принято: площадь не может быть больше %2 м².</translation>
        </message>
        <message id="numberField.refused.tooLarge.count">
            <source>numberField.refused.tooLarge.count</source>
            <translation>«%1» не принято: число людей не может быть больше %2.</translation>
        </message>
        <message id="numberField.refused.tooLarge.value">
            <source>numberField.refused.tooLarge.value</source>
            <translation>«%1» не принято: стоимость не может быть больше %2.</translation>
        </message>
        <message id="numberField.refused.tooLarge.density">
            <source>numberField.refused.tooLarge.density</source>
            <translation>«%1» не принято: плотность ударов не может быть больше %2 на км² в год.</translation>
        </message>
        <message id="numberField.refused.tooLarge.hoursPerYear">
            <source>numberField.refused.tooLarge.hoursPerYear</source>
            <translation>«%1» не принято: в году не больше %2 ч.</translation>
        </message>
        <message id="numberField.refused.tooLarge.daysPerYear">
            <source>numberField.refused.tooLarge.daysPerYear</source>
            <translation>«%1» не принято: в году не больше %2 дней.</translation>
        </message>
        <message id="numberField.refused.tooLarge.risk">
            <source>numberField.refused.tooLarge.risk</source>
            <translation>«%1» не принято: риск не может быть больше %2.</translation>
        </message>
        <message id="numberField.refused.tooLarge.resistivity">
            <source>numberField.refused.tooLarge.resistivity</source>
            <translation>«%1» не принято: удельное сопротивление грунта не может быть больше %2 Ом·м.</translation>
        </message>
    </context>
</TS>
