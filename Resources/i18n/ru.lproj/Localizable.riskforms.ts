<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="riskForm.enviropment">
            <source>riskForm.enviropment</source>
            <translation>Окружение объекта</translation>
        </message>
        <message id="riskForm.lps">
            <source>riskForm.lps</source>
            <translation>Система молниезащиты</translation>
        </message>
        <message id="riskForm.riskCalc">
            <source>riskForm.riskCalc</source>
            <translation>Рассчитывать риск</translation>
        </message>
        <message id="riskForm.settingCasesDescription">
            <source>riskForm.settingCasesDescription</source>
            <translation>Варианты создаются как копии базового варианта. Пока в проекте есть варианты, размеры объекта, его окружение, зоны и линии не меняются ни в одном варианте, кроме названного ниже, а меры защиты меняются только в вариантах. Допустимые риски задаются для базового варианта, пока он единственный.</translation>
        </message>
        <message id="riskForm.openInEveryCase">
            <source>riskForm.openInEveryCase</source>
            <translation>Не заблокировано ни в одном варианте: %1 — здесь варианты могут различаться между собой.</translation>
        </message>
        <message id="risk.Rt1Help">
            <source>risk.Rt1Help</source>
            <translation>R1 — риск гибели или увечья людей. Оценивается всегда; типичное допустимое значение 1·10⁻⁵ в год.</translation>
        </message>
        <message id="risk.Rt2Help">
            <source>risk.Rt2Help</source>
            <translation>R2 — риск потери общественных услуг. Типичное допустимое значение 1·10⁻³ в год.</translation>
        </message>
        <message id="risk.Rt3Help">
            <source>risk.Rt3Help</source>
            <translation>R3 — риск утраты культурного наследия. Типичное допустимое значение 1·10⁻⁴ в год.</translation>
        </message>
        <message id="risk.Rt4Help">
            <source>risk.Rt4Help</source>
            <translation>R4 — риск экономических потерь. Оценивается, когда меры защиты обосновываются экономически; типичное значение 1·10⁻³ в год.</translation>
        </message>
        <message id="Rt ">
            <source>Rt </source>
            <translation>RT</translation>
        </message>
        <message id="riskSidePanel.emptiedInputs">
            <source>riskSidePanel.emptiedInputs</source>
            <translation>Пустые поля приняты в расчёте равными: %1</translation>
        </message>
        <message id="riskForm.lockedBasicCase">
            <source>riskForm.lockedBasicCase</source>
            <translation>Пока в проекте есть варианты, базовый вариант не меняется: меры защиты задаются в вариантах, а размеры и окружение объекта — после удаления вариантов на странице «%1».</translation>
        </message>
        <message id="riskForm.lockedSharedInputs">
            <source>riskForm.lockedSharedInputs</source>
            <translation>Размеры и окружение объекта общие для всех вариантов: их можно изменить после удаления вариантов на странице «%1».</translation>
        </message>
    </context>
</TS>
