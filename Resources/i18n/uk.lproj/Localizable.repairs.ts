<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="reader.number.missing">
            <source>reader.number.missing</source>
            <translation>ключа немає у файлі</translation>
        </message>
        <message id="reader.number.fromText">
            <source>reader.number.fromText</source>
            <translation>у файлі текст %1; взято число %2</translation>
        </message>
        <message id="reader.held.true">
            <source>reader.held.true</source>
            <translation>логічне значення «істина»</translation>
        </message>
        <message id="reader.held.false">
            <source>reader.held.false</source>
            <translation>логічне значення «хибність»</translation>
        </message>
        <message id="reader.held.object">
            <source>reader.held.object</source>
            <translation>об’єкт іншого типу</translation>
        </message>
        <message id="reader.risk.unusable.missing">
            <source>reader.risk.unusable.missing</source>
            <translation>ключа немає у файлі, а без цього значення варіант не розрахувати</translation>
        </message>
        <message id="reader.risk.unusable.notNumber">
            <source>reader.risk.unusable.notNumber</source>
            <translation>у файлі %1 — це не число</translation>
        </message>
        <message id="reader.risk.unusable.nan">
            <source>reader.risk.unusable.nan</source>
            <translation>у файлі NaN — це не число</translation>
        </message>
        <message id="reader.risk.unusable.below">
            <source>reader.risk.unusable.below</source>
            <translation>у файлі %1, менше за найменше значення %2</translation>
        </message>
        <message id="reader.risk.unusable.noSwitch">
            <source>reader.risk.unusable.noSwitch</source>
            <translation>у файлі %1 — це не перемикач</translation>
        </message>
        <message id="reader.risk.taken.beyond">
            <source>reader.risk.taken.beyond</source>
            <translation>у файлі %1, більше за найбільше значення; взято %2</translation>
        </message>
        <message id="reader.risk.taken.fromText">
            <source>reader.risk.taken.fromText</source>
            <translation>у файлі текст %1; взято число %2</translation>
        </message>
        <message id="reader.risk.taken.nanRisk">
            <source>reader.risk.taken.nanRisk</source>
            <translation>у файлі NaN — це не число; взято %1, за нього варіант не виглядає безпечнішим</translation>
        </message>
        <message id="reader.risk.taken.below">
            <source>reader.risk.taken.below</source>
            <translation>у файлі %1, менше за найменше значення; взято %2</translation>
        </message>
        <message id="reader.risk.choice">
            <source>reader.risk.choice</source>
            <translation>вибір %1 (значення %2)</translation>
        </message>
        <message id="reader.risk.choice.missing">
            <source>reader.risk.choice.missing</source>
            <translation>ключа немає у файлі; взято типовий вибір, %1</translation>
        </message>
        <message id="reader.risk.choice.noIndex">
            <source>reader.risk.choice.noIndex</source>
            <translation>у файлі %1 — це не номер вибору</translation>
        </message>
        <message id="reader.risk.choice.fromText">
            <source>reader.risk.choice.fromText</source>
            <translation>у файлі текст %1; взято %2</translation>
        </message>
        <message id="reader.risk.switch.fromNumber">
            <source>reader.risk.switch.fromNumber</source>
            <translation>у файлі число %1; перемикач %2</translation>
        </message>
        <message id="reader.risk.switch.on">
            <source>reader.risk.switch.on</source>
            <translation>увімкнено</translation>
        </message>
        <message id="reader.risk.switch.off">
            <source>reader.risk.switch.off</source>
            <translation>вимкнено</translation>
        </message>
        <message id="reader.risk.keyMissing">
            <source>reader.risk.keyMissing</source>
            <translation>нічого (ключа немає)</translation>
        </message>
        <message id="reader.risk.noZone">
            <source>reader.risk.noZone</source>
            <translation>у списку немає жодної зони, а без зони варіант не розрахувати</translation>
        </message>
        <message id="reader.risk.caseLeftOut">
            <source>reader.risk.caseLeftOut</source>
            <translation>%1: варіант не розраховується за здогадкою, і його пропущено</translation>
        </message>
        <message id="reader.whose.case">
            <source>reader.whose.case</source>
            <translation>варіант «%1»</translation>
        </message>
        <message id="reader.whose.zone">
            <source>reader.whose.zone</source>
            <translation>зона %1</translation>
        </message>
        <message id="reader.whose.line">
            <source>reader.whose.line</source>
            <translation>лінія %1</translation>
        </message>
        <message id="reader.whose.block">
            <source>reader.whose.block</source>
            <translation>блок %1</translation>
        </message>
        <message id="reader.whose.building">
            <source>reader.whose.building</source>
            <translation>будівля</translation>
        </message>
        <message id="reader.whose.perLine">
            <source>reader.whose.perLine</source>
            <translation>%1 лінії %2</translation>
        </message>
        <message id="reader.building.noBlockList">
            <source>reader.building.noBlockList</source>
            <translation>%1: на місці списку блоків у файлі %2; будівлю відкрито без блоків</translation>
        </message>
        <message id="buildingEditor.blocksLeftOut">
            <source>buildingEditor.blocksLeftOut</source>
            <translation>Блоки файлу на цих місцях списку не прочитано й пропущено: %1</translation>
        </message>
        <message id="reader.whose.blockAlone">
            <source>reader.whose.blockAlone</source>
            <translation>блок</translation>
        </message>
        <message id="reader.whose.zoneAlone">
            <source>reader.whose.zoneAlone</source>
            <translation>зона</translation>
        </message>
        <message id="reader.whose.lineAlone">
            <source>reader.whose.lineAlone</source>
            <translation>лінія</translation>
        </message>
        <message id="reader.whose.caseInFile">
            <source>reader.whose.caseInFile</source>
            <translation>варіант %1 з файлу, %2</translation>
        </message>
        <message id="reader.whose.caseInFileUnnamed">
            <source>reader.whose.caseInFileUnnamed</source>
            <translation>варіант %1 з файлу</translation>
        </message>
        <message id="reader.risk.choice.fromReal">
            <source>reader.risk.choice.fromReal</source>
            <translation>у файлі число %1; взято %2</translation>
        </message>
        <message id="reader.risk.unusable.inDoubt">
            <source>reader.risk.unusable.inDoubt</source>
            <translation>у файлі текст %1: його єдиний роздільник може відокремлювати і тисячі, і дріб</translation>
        </message>
        <message id="reader.risk.unusable.beyond">
            <source>reader.risk.unusable.beyond</source>
            <translation>у файлі %1, більше за найбільше значення %2; менше значення занизило б ризик</translation>
        </message>
        <message id="reader.number.inDoubt">
            <source>reader.number.inDoubt</source>
            <translation>у файлі текст %1: його єдиний роздільник може відокремлювати і тисячі, і дріб; взято 0</translation>
        </message>
        <message id="reader.risk.namedTwice">
            <source>reader.risk.namedTwice</source>
            <translation>той самий об’єкт файлу, що й на місці %1 списку; він урахував би свою частку двічі</translation>
        </message>
        <message id="reader.archive.keyTwice">
            <source>reader.archive.keyTwice</source>
            <translation>ключ %1 записано в об’єкті %2, і яке зі значень правильне, невідомо</translation>
        </message>
        <message id="reader.archive.laterVersion">
            <source>reader.archive.laterVersion</source>
            <translation>файл записано пізнішою версією формату (%1); те, що вона додає, не прочитано, і збереження це відкине</translation>
        </message>
        <message id="reader.building.blockLeftOut">
            <source>reader.building.blockLeftOut</source>
            <translation>блок %1 не прочитано й пропущено, решту блоків відкрито</translation>
        </message>
        <message id="reader.building.exact">
            <source>reader.building.exact</source>
            <translation>у файлі %1; взято %2</translation>
        </message>
        <message id="reader.name.nul">
            <source>reader.name.nul</source>
            <translation>%1: ім’я у файлі містить символ NUL; його записано в імені як \x00</translation>
        </message>
        <message id="reader.archive.keyWithNul">
            <source>reader.archive.keyWithNul</source>
            <translation>ключ %1 містить символ NUL, і яке значення він називає, невідомо</translation>
        </message>
        <message id="reader.number.fromObject">
            <source>reader.number.fromObject</source>
            <translation>у файлі число %1, записане окремим об’єктом; взято %2</translation>
        </message>
        <message id="reader.risk.switch.fromText">
            <source>reader.risk.switch.fromText</source>
            <translation>у файлі текст %1; перемикач %2</translation>
        </message>
        <message id="reader.name.notText">
            <source>reader.name.notText</source>
            <translation>на місці імені у файлі %1; ім’я залишено порожнім</translation>
        </message>
        <message id="reader.name.missing">
            <source>reader.name.missing</source>
            <translation>імені немає у файлі; ім’я залишено порожнім</translation>
        </message>
        <message id="reader.building.unusable.missing">
            <source>reader.building.unusable.missing</source>
            <translation>ключа немає у файлі, а без цього значення блок не побудувати</translation>
        </message>
        <message id="reader.building.unusable.beyond">
            <source>reader.building.unusable.beyond</source>
            <translation>у файлі %1, більше за найбільше значення %2</translation>
        </message>
        <message id="reader.whose.project">
            <source>reader.whose.project</source>
            <translation>проєкт</translation>
        </message>
        <message id="reader.project.keyTwice">
            <source>reader.project.keyTwice</source>
            <translation>у файлі %1, і яке з них правильне, невідомо</translation>
        </message>
        <message id="reader.project.field.name">
            <source>reader.project.field.name</source>
            <translation>назва</translation>
        </message>
        <message id="reader.project.field.projectId">
            <source>reader.project.field.projectId</source>
            <translation>ідентифікатор</translation>
        </message>
        <message id="reader.project.field.projectCreated">
            <source>reader.project.field.projectCreated</source>
            <translation>дата створення</translation>
        </message>
        <message id="reader.project.field.building">
            <source>reader.project.field.building</source>
            <translation>будівля</translation>
        </message>
        <message id="reader.project.taken.name">
            <source>reader.project.taken.name</source>
            <translation>назва залишається порожньою</translation>
        </message>
        <message id="reader.project.taken.projectId">
            <source>reader.project.taken.projectId</source>
            <translation>взято новий ідентифікатор</translation>
        </message>
        <message id="reader.project.taken.projectCreated">
            <source>reader.project.taken.projectCreated</source>
            <translation>взято момент відкриття</translation>
        </message>
        <message id="reader.project.taken.building">
            <source>reader.project.taken.building</source>
            <translation>замість будівлі з файлу взято будівлю-зразок</translation>
        </message>
        <message id="reader.building.blocksInDoubt">
            <source>reader.building.blocksInDoubt</source>
            <translation>блоки не прочитано, будівлю відкрито без блоків</translation>
        </message>
        <message id="reader.building.nameInDoubt">
            <source>reader.building.nameInDoubt</source>
            <translation>назва будівлі залишається порожньою</translation>
        </message>
        <message id="reader.block.field.length">
            <source>reader.block.field.length</source>
            <translation>довжина</translation>
        </message>
        <message id="reader.block.field.width">
            <source>reader.block.field.width</source>
            <translation>ширина</translation>
        </message>
        <message id="reader.block.field.height">
            <source>reader.block.field.height</source>
            <translation>висота стін</translation>
        </message>
        <message id="reader.block.field.radius">
            <source>reader.block.field.radius</source>
            <translation>радіус</translation>
        </message>
        <message id="reader.block.field.rotation">
            <source>reader.block.field.rotation</source>
            <translation>поворот</translation>
        </message>
        <message id="reader.block.field.positionX">
            <source>reader.block.field.positionX</source>
            <translation>положення X</translation>
        </message>
        <message id="reader.block.field.positionY">
            <source>reader.block.field.positionY</source>
            <translation>положення Y</translation>
        </message>
        <message id="reader.block.field.isBuildingPart">
            <source>reader.block.field.isBuildingPart</source>
            <translation>частина будівлі</translation>
        </message>
        <message id="reader.block.field.roof">
            <source>reader.block.field.roof</source>
            <translation>дах</translation>
        </message>
        <message id="reader.block.field.roofRotate90">
            <source>reader.block.field.roofRotate90</source>
            <translation>гребінь по ширині</translation>
        </message>
        <message id="reader.block.field.gableHeight">
            <source>reader.block.field.gableHeight</source>
            <translation>висота даху</translation>
        </message>
        <message id="reader.block.field.offsetL1">
            <source>reader.block.field.offsetL1</source>
            <translation>відступ гребеня L1</translation>
        </message>
        <message id="reader.block.field.offsetL2">
            <source>reader.block.field.offsetL2</source>
            <translation>відступ гребеня L2</translation>
        </message>
        <message id="reader.block.field.offsetW">
            <source>reader.block.field.offsetW</source>
            <translation>положення гребеня W</translation>
        </message>
        <message id="reader.block.field.type">
            <source>reader.block.field.type</source>
            <translation>тип даху</translation>
        </message>
    </context>
</TS>
