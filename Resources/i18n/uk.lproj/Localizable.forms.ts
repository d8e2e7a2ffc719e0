<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="riskForm.basicCase">
            <source>riskForm.basicCase</source>
            <translation>Базовий варіант</translation>
        </message>
        <message id="riskForm.caseABC">
            <source>riskForm.caseABC</source>
            <translation>Варіант</translation>
        </message>
        <message id="riskForm.settingCases">
            <source>riskForm.settingCases</source>
            <translation>Варіанти розрахунку</translation>
        </message>
        <message id="riskForm.building">
            <source>riskForm.building</source>
            <translation>Розміри споруди</translation>
        </message>
        <message id="riskForm.djBuilding">
            <source>riskForm.djBuilding</source>
            <translation>Суміжна споруда</translation>
        </message>
        <message id="riskForm.noBuilding">
            <source>riskForm.noBuilding</source>
            <translation>Суміжної споруди немає</translation>
        </message>
        <message id="riskForm.gabledBuilding">
            <source>riskForm.gabledBuilding</source>
            <translation>Будівля з двосхилим дахом</translation>
        </message>
        <message id="riskForm.flatBuilding">
            <source>riskForm.flatBuilding</source>
            <translation>Прямокутна споруда з плоским дахом</translation>
        </message>
        <message id="riskForm.complexBuilding">
            <source>riskForm.complexBuilding</source>
            <translation>Споруда складної форми: площі збирання задаються вручну</translation>
        </message>
        <message id="riskForm.modelBuilding">
            <source>riskForm.modelBuilding</source>
            <translation>Площі збирання за моделлю будівлі</translation>
        </message>
        <message id="riskForm.modelHelp">
            <source>riskForm.modelHelp</source>
            <translation>Еквівалентні площі збирання Ad та Am розраховуються за моделлю будівлі з редактора будівлі. Результат записується в поля споруди складної форми.</translation>
        </message>
        <message id="riskForm.modelPrecision">
            <source>riskForm.modelPrecision</source>
            <translation>Точність розрахунку</translation>
        </message>
        <message id="riskForm.modelPrecisionBad">
            <source>riskForm.modelPrecisionBad</source>
            <translation>грубо, швидко</translation>
        </message>
        <message id="riskForm.modelPrecisionGood">
            <source>riskForm.modelPrecisionGood</source>
            <translation>точно, повільно</translation>
        </message>
        <message id="riskForm.modelButton">
            <source>riskForm.modelButton</source>
            <translation>Розрахувати</translation>
        </message>
        <message id="riskForm.modelResultAd">
            <source>riskForm.modelResultAd</source>
            <translation>Площа збирання Ad, м²</translation>
        </message>
        <message id="riskForm.modelResultAm">
            <source>riskForm.modelResultAm</source>
            <translation>Площа збирання Am, м²</translation>
        </message>
        <message id="riskForm.modalAdCalcTitle">
            <source>riskForm.modalAdCalcTitle</source>
            <translation>Розрахунок площ збирання за моделлю будівлі</translation>
        </message>
        <message id="riskForm.modalAdCalcText">
            <source>riskForm.modalAdCalcText</source>
            <translation>Розрахунок може тривати деякий час; за високої точності програма не відповідає до його завершення. Результати Ad та Am замінять значення, задані для споруди складної форми.</translation>
        </message>
        <message id="riskForm.modelCalcFailed">
            <source>riskForm.modelCalcFailed</source>
            <translation>Площі збирання не вдалося розрахувати за моделлю будівлі: у моделі немає блоків, їхні розміри неприпустимі або модель завелика для обраної точності. Значення Ad та Am не змінено.</translation>
        </message>
        <message id="numberField.refused.empty">
            <source>numberField.refused.empty</source>
            <translation>Порожнє поле не прийнято: потрібне число.</translation>
        </message>
        <message id="numberField.refused.notNumber">
            <source>numberField.refused.notNumber</source>
            <translation>«%1» не прийнято: це не число.</translation>
        </message>
        <message id="numberField.refused.tooLarge">
            <source>numberField.refused.tooLarge</source>
            <translation>«%1» не прийнято: число завелике.</translation>
        </message>
        <message id="numberField.refused.negative">
            <source>numberField.refused.negative</source>
            <translation>«%1» не прийнято: значення не може бути від’ємним.</translation>
        </message>
        <message id="numberField.refused.tooLarge.length">
            <source>numberField.refused.tooLarge.length</source>
            <translation>«%1» не прийнято: довжина, висота чи відстань не може бути більшою за %2 м.</translation>
        </message>
        <message id="numberField.refused.tooLarge.area">
            <source>numberField.refused.tooLarge.area</source>
            <translation>«%1» не прийнято: площа не може бути більшою за %2 м².</translation>
        </message>
        <message id="numberField.refused.tooLarge.count">
            <source>numberField.refused.tooLarge.count</source>
            <translation>«%1» не прийнято: кількість людей не може бути більшою за %2.</translation>
        </message>
        <message id="numberField.refused.tooLarge.value">
            <source>numberField.refused.tooLarge.value</source>
            <translation>«%1» не прийнято: вартість не може бути більшою за %2.</translation>
        </message>
        <message id="numberField.refused.tooLarge.density">
            <source>numberField.refused.tooLarge.density</source>
            <translation>«%1» не прийнято: щільність ударів не може бути більшою за %2 на км² на рік.</translation>
        </message>
        <message id="numberField.refused.tooLarge.hoursPerYear">
            <source>numberField.refused.tooLarge.hoursPerYear</source>
            <translation>«%1» не прийнято: у році не більше ніж %2 год.</translation>
        </message>
        <message id="numberField.refused.tooLarge.daysPerYear">
            <source>numberField.refused.tooLarge.daysPerYear</source>
            <translation>«%1» не прийнято: у році не більше ніж %2 днів.</translation>
        </message>
        <message id="numberField.refused.tooLarge.risk">
            <source>numberField.refused.tooLarge.risk</source>
            <translation>«%1» не прийнято: ризик не може бути більшим за %2.</translation>
        </message>
        <message id="numberField.refused.tooLarge.resistivity">
            <source>numberField.refused.tooLarge.resistivity</source>
            <translation>«%1» не прийнято: питомий опір ґрунту не може бути більшим за %2 Ом·м.</translation>
        </message>
    </context>
</TS>
