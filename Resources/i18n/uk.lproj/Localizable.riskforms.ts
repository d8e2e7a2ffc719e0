<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="riskForm.enviropment">
            <source>riskForm.enviropment</source>
            <translation>Оточення об’єкта</translation>
        </message>
        <message id="riskForm.lps">
            <source>riskForm.lps</source>
            <translation>Система блискавкозахисту</translation>
        </message>
        <message id="riskForm.riskCalc">
            <source>riskForm.riskCalc</source>
            <translation>Розраховувати ризик</translation>
        </message>
        <message id="riskForm.settingCasesDescription">
            <source>riskForm.settingCasesDescription</source>
            <translation>Варіанти створюються як копії базового варіанта. Поки в проєкті є варіанти, розміри об’єкта, його оточення, зони та лінії не змінюються в жодному варіанті, крім названого нижче, а заходи захисту змінюються лише у варіантах. Допустимі ризики задаються для базового варіанта, поки він єдиний.</translation>
        </message>
        <message id="riskForm.openInEveryCase">
            <source>riskForm.openInEveryCase</source>
            <translation>Не заблоковано в жодному варіанті: %1 — тут варіанти можуть відрізнятися між собою.</translation>
        </message>
        <message id="risk.Rt1Help">
            <source>risk.Rt1Help</source>
            <translation>R1 — ризик загибелі або каліцтва людей. Оцінюється завжди; типове допустиме значення 1·10⁻⁵ на рік.</translation>
        </message>
        <message id="risk.Rt2Help">
            <source>risk.Rt2Help</source>
            <translation>R2 — ризик втрати громадських послуг. Типове допустиме значення 1·10⁻³ на рік.</translation>
        </message>
        <message id="risk.Rt3Help">
            <source>risk.Rt3Help</source>
            <translation>R3 — ризик втрати культурної спадщини. Типове допустиме значення 1·10⁻⁴ на рік.</translation>
        </message>
        <message id="risk.Rt4Help">
            <source>risk.Rt4Help</source>
            <translation>R4 — ризик економічних втрат. Оцінюється, коли заходи захисту обґрунтовуються економічно; типове значення 1·10⁻³ на рік.</translation>
        </message>
        <message id="Rt ">
            <source>Rt </source>
            <translation>RT</translation>
        </message>
        <message id="riskSidePanel.emptiedInputs">
            <source>riskSidePanel.emptiedInputs</source>
            <translation>Порожні поля прийнято в розрахунку рівними: %1</translation>
        </message>
        <message id="riskForm.lockedBasicCase">
            <source>riskForm.lockedBasicCase</source>
            <translation>Поки в проєкті є варіанти, базовий варіант не змінюється: заходи захисту задаються у варіантах, а розміри й оточення об’єкта — після видалення варіантів на сторінці «%1».</translation>
        </message>
        <message id="riskForm.lockedSharedInputs">
            <source>riskForm.lockedSharedInputs</source>
            <translation>Розміри й оточення об’єкта спільні для всіх варіантів: їх можна змінити після видалення варіантів на сторінці «%1».</translation>
        </message>
    </context>
</TS>
