<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="reader.number.missing">
            <source>reader.number.missing</source>
            <translation>ключа нет в файле</translation>
        </message>
        <message id="reader.number.fromText">
            <source>reader.number.fromText</source>
            <translation>в файле текст %1; взято число %2</translation>
        </message>
        <message id="reader.held.true">
            <source>reader.held.true</source>
            <translation>логическое значение «истина»</translation>
        </message>
        <message id="reader.held.false">
            <source>reader.held.false</source>
            <translation>логическое значение «ложь»</translation>
        </message>
        <message id="reader.held.object">
            <source>reader.held.object</source>
            <translation>объект другого типа</translation>
        </message>
        <message id="reader.risk.unusable.missing">
            <source>reader.risk.unusable.missing</source>
            <translation>ключа нет в файле, а без этого значения вариант не рассчитать</translation>
        </message>
        <message id="reader.risk.unusable.notNumber">
            <source>reader.risk.unusable.notNumber</source>
            <translation>в файле %1 — это не число</translation>
        </message>
        <message id="reader.risk.unusable.nan">
            <source>reader.risk.unusable.nan</source>
            <translation>в файле NaN — это не число</translation>
        </message>
        <message id="reader.risk.unusable.below">
            <source>reader.risk.unusable.below</source>
            <translation>в файле %1, меньше наименьшего значения %2</translation>
        </message>
        <message id="reader.risk.unusable.noSwitch">
            <source>reader.risk.unusable.noSwitch</source>
            <translation>в файле %1 — это не переключатель</translation>
        </message>
        <message id="reader.risk.taken.beyond">
            <source>reader.risk.taken.beyond</source>
            <translation>в файле %1, больше наибольшего значения; взято %2</translation>
        </message>
        <message id="reader.risk.taken.fromText">
            <source>reader.risk.taken.fromText</source>
            <translation>в файле текст %1; взято число %2</translation>
        </message>
        <message id="reader.risk.taken.nanRisk">
            <source>reader.risk.taken.nanRisk</source>
            <translation>в файле NaN — это не число; взято %1, при нём вариант не выглядит безопаснее</translation>
        </message>
        <message id="reader.risk.taken.below">
            <source>reader.risk.taken.below</source>
            <translation>в файле %1, меньше наименьшего значения; взято %2</translation>
        </message>
        <message id="reader.risk.choice">
            <source>reader.risk.choice</source>
            <translation>выбор %1 (значение %2)</translation>
        </message>
        <message id="reader.risk.choice.missing">
            <source>reader.risk.choice.missing</source>
            <translation>ключа нет в файле; взят выбор по умолчанию, %1</translation>
        </message>
        <message id="reader.risk.choice.noIndex">
            <source>reader.risk.choice.noIndex</source>
            <translation>в файле %1 — это не номер выбора</translation>
        </message>
        <message id="reader.risk.choice.fromText">
            <source>reader.risk.choice.fromText</source>
            <translation>в файле текст %1; взят %2</translation>
        </message>
        <message id="reader.risk.switch.fromNumber">
            <source>reader.risk.switch.fromNumber</source>
            <translation>в файле число %1; переключатель %2</translation>
        </message>
        <message id="reader.risk.switch.on">
            <source>reader.risk.switch.on</source>
            <translation>включён</translation>
        </message>
        <message id="reader.risk.switch.off">
            <source>reader.risk.switch.off</source>
            <translation>выключен</translation>
        </message>
        <message id="reader.risk.keyMissing">
            <source>reader.risk.keyMissing</source>
            <translation>ничего (ключа нет)</translation>
        </message>
        <message id="reader.risk.noZone">
            <source>reader.risk.noZone</source>
            <translation>в списке нет ни одной зоны, а без зоны вариант не рассчитать</translation>
        </message>
        <message id="reader.risk.caseLeftOut">
            <source>reader.risk.caseLeftOut</source>
            <translation>%1: вариант не рассчитывается по догадке и пропущен</translation>
        </message>
        <message id="reader.whose.case">
            <source>reader.whose.case</source>
            <translation>вариант «%1»</translation>
        </message>
        <message id="reader.whose.zone">
            <source>reader.whose.zone</source>
            <translation>зона %1</translation>
        </message>
        <message id="reader.whose.line">
            <source>reader.whose.line</source>
            <translation>линия %1</translation>
        </message>
        <message id="reader.whose.block">
            <source>reader.whose.block</source>
            <translation>блок %1</translation>
        </message>
        <message id="reader.whose.building">
            <source>reader.whose.building</source>
            <translation>здание</translation>
        </message>
        <message id="reader.whose.perLine">
            <source>reader.whose.perLine</source>
            <translation>%1 линии %2</translation>
        </message>
        <message id="reader.building.noBlockList">
            <source>reader.building.noBlockList</source>
            <translation>%1: на месте списка блоков в файле %2; здание открыто без блоков</translation>
        </message>
        <message id="buildingEditor.blocksLeftOut">
            <source>buildingEditor.blocksLeftOut</source>
            <translation>Блоки файла на этих местах списка не прочитаны и пропущены: %1</translation>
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
            <translation>линия</translation>
        </message>
        <message id="reader.whose.caseInFile">
            <source>reader.whose.caseInFile</source>
            <translation>вариант %1 из файла, %2</translation>
        </message>
        <message id="reader.whose.caseInFileUnnamed">
            <source>reader.whose.caseInFileUnnamed</source>
            <translation>вариант %1 из файла</translation>
        </message>
        <message id="reader.risk.choice.fromReal">
            <source>reader.risk.choice.fromReal</source>
            <translation>в файле число %1; взят %2</translation>
        </message>
        <message id="reader.risk.unusable.inDoubt">
            <source>reader.risk.unusable.inDoubt</source>
            <translation>в файле текст %1: его единственный разделитель может отделять и тысячи, и дробь</translation>
        </message>
        <message id="reader.risk.unusable.beyond">
            <source>reader.risk.unusable.beyond</source>
            <translation>в файле %1, больше наибольшего значения %2; меньшее значение занизило бы риск</translation>
        </message>
        <message id="reader.number.inDoubt">
            <source>reader.number.inDoubt</source>
            <translation>в файле текст %1: его единственный разделитель может отделять и тысячи, и дробь; взято 0</translation>
        </message>
        <message id="reader.risk.namedTwice">
            <source>reader.risk.namedTwice</source>
            <translation>тот же объект файла, что и на месте %1 списка; он учёл бы свою долю дважды</translation>
        </message>
        <message id="reader.archive.keyTwice">
            <source>reader.archive.keyTwice</source>
            <translation>ключ %1 записан в объекте %2, и какое из значений верно, не известно</translation>
        </message>
        <message id="reader.archive.laterVersion">
            <source>reader.archive.laterVersion</source>
            <translation>файл записан более поздней версией формата (%1); то, что она добавляет, не прочитано, и сохранение это отбросит</translation>
        </message>
        <message id="reader.building.blockLeftOut">
            <source>reader.building.blockLeftOut</source>
            <translation>блок %1 не прочитан и пропущен, остальные блоки открыты</translation>
        </message>
        <message id="reader.building.exact">
            <source>reader.building.exact</source>
            <translation>в файле %1; взято %2</translation>
        </message>
        <message id="reader.name.nul">
            <source>reader.name.nul</source>
            <translation>%1: имя в файле содержит символ NUL; он записан в имени как \x00</translation>
        </message>
        <message id="reader.archive.keyWithNul">
            <source>reader.archive.keyWithNul</source>
            <translation>ключ %1 содержит символ NUL, и какое значение он называет, не известно</translation>
        </message>
        <message id="reader.number.fromObject">
            <source>reader.number.fromObject</source>
            <translation>в файле число %1, записанное отдельным объектом; взято %2</translation>
        </message>
        <message id="reader.risk.switch.fromText">
            <source>reader.risk.switch.fromText</source>
            <translation>в файле текст %1; переключатель %2</translation>
        </message>
        <message id="reader.name.notText">
            <source>reader.name.notText</source>
            <translation>на месте имени в файле %1; имя оставлено пустым</translation>
        </message>
        <message id="reader.name.missing">
            <source>reader.name.missing</source>
            <translation>имени нет в файле; имя оставлено пустым</translation>
        </message>
        <message id="reader.building.unusable.missing">
            <source>reader.building.unusable.missing</source>
            <translation>ключа нет в файле, а без этого значения блок не построить</translation>
        </message>
        <message id="reader.building.unusable.beyond">
            <source>reader.building.unusable.beyond</source>
            <translation>в файле %1, больше наибольшего значения %2</translation>
        </message>
        <message id="reader.whose.project">
            <source>reader.whose.project</source>
            <translation>проект</translation>
        </message>
        <message id="reader.project.keyTwice">
            <source>reader.project.keyTwice</source>
            <translation>в файле %1, и какое из них верно, не известно</translation>
        </message>
        <message id="reader.project.field.name">
            <source>reader.project.field.name</source>
            <translation>название</translation>
        </message>
        <message id="reader.project.field.projectId">
            <source>reader.project.field.projectId</source>
            <translation>идентификатор</translation>
        </message>
        <message id="reader.project.field.projectCreated">
            <source>reader.project.field.projectCreated</source>
            <translation>дата создания</translation>
        </message>
        <message id="reader.project.field.building">
            <source>reader.project.field.building</source>
            <translation>здание</translation>
        </message>
        <message id="reader.project.taken.name">
            <source>reader.project.taken.name</source>
            <translation>название остаётся пустым</translation>
        </message>
        <message id="reader.project.taken.projectId">
            <source>reader.project.taken.projectId</source>
            <translation>взят новый идентификатор</translation>
        </message>
        <message id="reader.project.taken.projectCreated">
            <source>reader.project.taken.projectCreated</source>
            <translation>взят момент открытия</translation>
        </message>
        <message id="reader.project.taken.building">
            <source>reader.project.taken.building</source>
            <translation>вместо здания из файла взято здание-образец</translation>
        </message>
        <message id="reader.building.blocksInDoubt">
            <source>reader.building.blocksInDoubt</source>
            <translation>блоки не прочитаны, здание открыто без блоков</translation>
        </message>
        <message id="reader.building.nameInDoubt">
            <source>reader.building.nameInDoubt</source>
            <translation>название здания остаётся пустым</translation>
        </message>
        <message id="reader.block.field.length">
            <source>reader.block.field.length</source>
            <translation>длина</translation>
        </message>
        <message id="reader.block.field.width">
            <source>reader.block.field.width</source>
            <translation>ширина</translation>
        </message>
        <message id="reader.block.field.height">
            <source>reader.block.field.height</source>
            <translation>высота стен</translation>
        </message>
        <message id="reader.block.field.radius">
            <source>reader.block.field.radius</source>
            <translation>радиус</translation>
        </message>
        <message id="reader.block.field.rotation">
            <source>reader.block.field.rotation</source>
            <translation>поворот</translation>
        </message>
        <message id="reader.block.field.positionX">
            <source>reader.block.field.positionX</source>
            <translation>положение X</translation>
        </message>
        <message id="reader.block.field.positionY">
            <source>reader.block.field.positionY</source>
            <translation>положение Y</translation>
        </message>
        <message id="reader.block.field.isBuildingPart">
            <source>reader.block.field.isBuildingPart</source>
            <translation>часть здания</translation>
        </message>
        <message id="reader.block.field.roof">
            <source>reader.block.field.roof</source>
            <translation>крыша</translation>
        </message>
        <message id="reader.block.field.roofRotate90">
            <source>reader.block.field.roofRotate90</source>
            <translation>конёк по ширине</translation>
        </message>
        <message id="reader.block.field.gableHeight">
            <source>reader.block.field.gableHeight</source>
            <translation>высота крыши</translation>
        </message>
        <message id="reader.block.field.offsetL1">
            <source>reader.block.field.offsetL1</source>
            <translation>отступ конька L1</translation>
        </message>
        <message id="reader.block.field.offsetL2">
            <source>reader.block.field.offsetL2</source>
            <translation>отступ конька L2</translation>
        </message>
        <message id="reader.block.field.offsetW">
            <source>reader.block.field.offsetW</source>
            <translation>положение конька W</translation>
        </message>
        <message id="reader.block.field.type">
            <source>reader.block.field.type</source>
            <translation>тип крыши</translation>
        </message>
    </context>
</TS>
