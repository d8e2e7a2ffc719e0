<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name />
        <message id="risk.TextDefaultLine1">
            <source>risk.TextDefaultLine1</source>
            <translation>Линия 1</translation>
        </message>
        <message id="risk.TextDefaultLine2">
            <source>risk.TextDefaultLine2</source>
            <translation>Линия 2</translation>
        </message>
        <message id="risk.TextDefaultZone1">
            <source>risk.TextDefaultZone1</source>
            <translation>Зона 1</translation>
        </message>
        <message id="risk.TextDefaultZone2">
            <source>risk.TextDefaultZone2</source>
            <translation>Зона 2</translation>
        </message>
        <message id="risk.ComponentRa">
            <source>risk.ComponentRa</source>
            <translation>Травмирование людей и животных напряжением прикосновения и шага при ударе в сооружение</translation>
        </message>
        <message id="risk.ComponentRb">
            <source>risk.ComponentRb</source>
            <translation>Физическое повреждение сооружения при ударе в сооружение</translation>
        </message>
        <message id="risk.ComponentRu">
            <source>risk.ComponentRu</source>
            <translation>Травмирование людей и животных напряжением прикосновения при ударе в линию</translation>
        </message>
        <message id="risk.ComponentRv">
            <source>risk.ComponentRv</source>
            <translation>Физическое повреждение сооружения при ударе в линию</translation>
        </message>
        <message id="risk.ComponentRc">
            <source>risk.ComponentRc</source>
            <translation>Отказ внутренних систем при ударе в сооружение</translation>
        </message>
        <message id="risk.ComponentRm">
            <source>risk.ComponentRm</source>
            <translation>Отказ внутренних систем при ударе вблизи сооружения</translation>
        </message>
        <message id="risk.ComponentRw">
            <source>risk.ComponentRw</source>
            <translation>Отказ внутренних систем при ударе в линию</translation>
        </message>
        <message id="risk.ComponentRz">
            <source>risk.ComponentRz</source>
            <translation>Отказ внутренних систем при ударе вблизи линии</translation>
        </message>
        <message id="risk.R1">
            <source>risk.R1</source>
            <translation>Риск гибели или увечья людей (L1)</translation>
        </message>
        <message id="risk.R2">
            <source>risk.R2</source>
            <translation>Риск потери общественных услуг (L2)</translation>
        </message>
        <message id="risk.R3">
            <source>risk.R3</source>
            <translation>Риск утраты культурного наследия (L3)</translation>
        </message>
        <message id="risk.R4">
            <source>risk.R4</source>
            <translation>Риск экономических потерь (L4)</translation>
        </message>
        <message id="risk.Cl">
            <source>risk.Cl</source>
            <translation>Годовая стоимость потерь CL при отсутствии мер защиты</translation>
        </message>
        <message id="paramLineLength.title">
            <source>paramLineLength.title</source>
            <translation>Длина участка линии, м</translation>
        </message>
        <message id="paramLineLength.shortTitle">
            <source>paramLineLength.shortTitle</source>
            <translation>Длина линии</translation>
        </message>
        <message id="paramL.title">
            <source>paramL.title</source>
            <translation>Длина, м</translation>
        </message>
        <message id="paramW.title">
            <source>paramW.title</source>
            <translation>Ширина, м</translation>
        </message>
        <message id="paramH.title">
            <source>paramH.title</source>
            <translation>Высота, м</translation>
        </message>
        <message id="paramCustomAd.title">
            <source>paramCustomAd.title</source>
            <translation>Площадь сбора при ударах в сооружение, м²</translation>
        </message>
        <message id="paramCustomAm.title">
            <source>paramCustomAm.title</source>
            <translation>Площадь сбора при ударах вблизи сооружения, м²</translation>
        </message>
        <message id="paramCustomAdj.title">
            <source>paramCustomAdj.title</source>
            <translation>Площадь сбора смежного сооружения, м²</translation>
        </message>
        <message id="paramNg.title">
            <source>paramNg.title</source>
            <translation>Плотность ударов молнии в землю, 1/(км²·год)</translation>
        </message>
        <message id="paramNg.shortTitle">
            <source>paramNg.shortTitle</source>
            <translation>Плотность ударов молнии</translation>
        </message>
        <message id="paramTd.title">
            <source>paramTd.title</source>
            <translation>Число грозовых дней в году</translation>
        </message>
        <message id="paramTd.shortTitle">
            <source>paramTd.shortTitle</source>
            <translation>Грозовые дни</translation>
        </message>
        <message id="paramUseNsg.title">
            <source>paramUseNsg.title</source>
            <translation>Учитывать плотность точек удара в землю NSG = 2·NG</translation>
        </message>
        <message id="paramUseNsg.shortTitle">
            <source>paramUseNsg.shortTitle</source>
            <translation>NSG = 2·NG</translation>
        </message>
        <message id="paramRt.title">
            <source>paramRt.title</source>
            <translation>Допустимый риск</translation>
        </message>
        <message id="paramRt.0">
            <source>paramRt.0</source>
            <translation>Гибель или увечье людей (L1): 1·10⁻⁵</translation>
        </message>
        <message id="paramRt.1">
            <source>paramRt.1</source>
            <translation>Потеря общественных услуг (L2): 1·10⁻³</translation>
        </message>
        <message id="paramRt.2">
            <source>paramRt.2</source>
            <translation>Утрата культурного наследия (L3): 1·10⁻⁴</translation>
        </message>
        <message id="paramRt.3">
            <source>paramRt.3</source>
            <translation>Экономические потери (L4): 1·10⁻³</translation>
        </message>
        <message id="paramKs1.title">
            <source>paramKs1.title</source>
            <translation>Экранирующая способность сооружения (внешний экран)</translation>
        </message>
        <message id="paramKs1.0">
            <source>paramKs1.0</source>
            <translation>Экранирование отсутствует</translation>
        </message>
        <message id="paramKs1.1">
            <source>paramKs1.1</source>
            <translation>Сплошной металлический экран толщиной 0,1–0,5 мм</translation>
        </message>
        <message id="paramKs1.2">
            <source>paramKs1.2</source>
            <translation>Сетчатый экран, ширина ячейки 0,1 м</translation>
        </message>
        <message id="paramKs1.3">
            <source>paramKs1.3</source>
            <translation>Сетчатый экран, ширина ячейки 0,2 м</translation>
        </message>
        <message id="paramKs1.4">
            <source>paramKs1.4</source>
            <translation>Сетчатый экран, ширина ячейки 0,3 м</translation>
        </message>
        <message id="paramKs1.5">
            <source>paramKs1.5</source>
            <translation>Сетчатый экран, ширина ячейки 0,4 м</translation>
        </message>
        <message id="paramKs1.6">
            <source>paramKs1.6</source>
            <translation>Сетчатый экран, ширина ячейки 0,5 м</translation>
        </message>
        <message id="paramKs1.7">
            <source>paramKs1.7</source>
            <translation>Сетчатый экран, ширина ячейки 1 м</translation>
        </message>
        <message id="paramKs1.8">
            <source>paramKs1.8</source>
            <translation>Сетчатый экран, ширина ячейки 2 м</translation>
        </message>
        <message id="paramKs1.9">
            <source>paramKs1.9</source>
            <translation>Сетчатый экран, ширина ячейки 3 м</translation>
        </message>
        <message id="paramKs1.10">
            <source>paramKs1.10</source>
            <translation>Сетчатый экран, ширина ячейки 5 м</translation>
        </message>
        <message id="paramKs1.11">
            <source>paramKs1.11</source>
            <translation>Сетчатый экран, ширина ячейки 8,3 м и более</translation>
        </message>
        <message id="paramCd.title">
            <source>paramCd.title</source>
            <translation>Расположение сооружения</translation>
        </message>
        <message id="paramCd.0">
            <source>paramCd.0</source>
            <translation>Окружено более высокими объектами</translation>
        </message>
        <message id="paramCd.1">
            <source>paramCd.1</source>
            <translation>Окружено объектами той же высоты или ниже</translation>
        </message>
        <message id="paramCd.2">
            <source>paramCd.2</source>
            <translation>Отдельно стоящее: вблизи нет других объектов</translation>
        </message>
        <message id="paramCd.3">
            <source>paramCd.3</source>
            <translation>Отдельно стоящее на вершине холма или возвышенности</translation>
        </message>
        <message id="paramCe.title">
            <source>paramCe.title</source>
            <translation>Коэффициент окружающей среды</translation>
        </message>
        <message id="paramCe.shortTitle">
            <source>paramCe.shortTitle</source>
            <translation>Окружающая среда</translation>
        </message>
        <message id="paramCe.0">
            <source>paramCe.0</source>
            <translation>Сельская местность</translation>
        </message>
        <message id="paramCe.1">
            <source>paramCe.1</source>
            <translation>Пригород</translation>
        </message>
        <message id="paramCe.2">
            <source>paramCe.2</source>
            <translation>Город</translation>
        </message>
        <message id="paramCe.3">
            <source>paramCe.3</source>
            <translation>Город с высокими зданиями (выше 20 м)</translation>
        </message>
        <message id="paramPb.title">
            <source>paramPb.title</source>
            <translation>Защита сооружения системой молниезащиты (СМЗ)</translation>
        </message>
        <message id="paramPb.shortTitle">
            <source>paramPb.shortTitle</source>
            <translation>Система молниезащиты</translation>
        </message>
        <message id="paramPb.0">
            <source>paramPb.0</source>
            <translation>Сооружение не защищено СМЗ</translation>
        </message>
        <message id="paramPb.1">
            <source>paramPb.1</source>
            <translation>СМЗ класса I</translation>
        </message>
        <message id="paramPb.2">
            <source>paramPb.2</source>
            <translation>СМЗ класса II</translation>
        </message>
        <message id="paramPb.3">
            <source>paramPb.3</source>
            <translation>СМЗ класса III</translation>
        </message>
        <message id="paramPb.4">
            <source>paramPb.4</source>
            <translation>СМЗ класса IV</translation>
        </message>
        <message id="paramPb.5">
            <source>paramPb.5</source>
            <translation>Молниеприёмник класса I и металлический или железобетонный каркас в качестве естественного токоотвода</translation>
        </message>
        <message id="paramPb.6">
            <source>paramPb.6</source>
            <translation>Металлическая кровля и молниеприёмник с полной защитой установок на кровле, металлический или железобетонный каркас в качестве естественного токоотвода</translation>
        </message>
        <message id="paramPeb.title">
            <source>paramPeb.title</source>
            <translation>Уравнивание потенциалов на вводе линий (УЗИП)</translation>
        </message>
        <message id="paramPeb.shortTitle">
            <source>paramPeb.shortTitle</source>
            <translation>Уравнивание потенциалов</translation>
        </message>
        <message id="paramPeb.0">
            <source>paramPeb.0</source>
            <translation>Нет УЗИП</translation>
        </message>
        <message id="paramPeb.1">
            <source>paramPeb.1</source>
            <translation>УЗИП для уровня защиты I</translation>
        </message>
        <message id="paramPeb.2">
            <source>paramPeb.2</source>
            <translation>УЗИП для уровня защиты II</translation>
        </message>
        <message id="paramPeb.3">
            <source>paramPeb.3</source>
            <translation>УЗИП для уровня защиты III</translation>
        </message>
        <message id="paramPeb.4">
            <source>paramPeb.4</source>
            <translation>УЗИП для уровня защиты IV</translation>
        </message>
        <message id="paramCdj.title">
            <source>paramCdj.title</source>
            <translation>Расположение смежного сооружения</translation>
        </message>
        <message id="paramCdj.0">
            <source>paramCdj.0</source>
            <translation>Окружено более высокими объектами</translation>
        </message>
        <message id="paramCdj.1">
            <source>paramCdj.1</source>
            <translation>Окружено объектами той же высоты или ниже</translation>
        </message>
        <message id="paramCdj.2">
            <source>paramCdj.2</source>
            <translation>Отдельно стоящее: вблизи нет других объектов</translation>
        </message>
        <message id="paramCdj.3">
            <source>paramCdj.3</source>
            <translation>Отдельно стоящее на вершине холма или возвышенности</translation>
        </message>
        <message id="paramCt.title">
            <source>paramCt.title</source>
            <translation>Тип линии</translation>
        </message>
        <message id="paramCt.0">
            <source>paramCt.0</source>
            <translation>Низковольтная силовая линия</translation>
        </message>
        <message id="paramCt.1">
            <source>paramCt.1</source>
            <translation>Линия связи или передачи данных</translation>
        </message>
        <message id="paramCt.2">
            <source>paramCt.2</source>
            <translation>Высоковольтная силовая линия (с трансформатором ВН/НН)</translation>
        </message>
        <message id="paramCi.title">
            <source>paramCi.title</source>
            <translation>Способ прокладки линии</translation>
        </message>
        <message id="paramCi.0">
            <source>paramCi.0</source>
            <translation>Воздушная линия</translation>
        </message>
        <message id="paramCi.1">
            <source>paramCi.1</source>
            <translation>Подземная линия</translation>
        </message>
        <message id="paramCi.2">
            <source>paramCi.2</source>
            <translation>Подземная линия, проложенная целиком внутри сетчатого заземлителя</translation>
        </message>
        <message id="paramCld.title">
            <source>paramCld.title</source>
            <translation>Тип внешней линии и соединение на вводе (CLD)</translation>
        </message>
        <message id="paramCld.0">
            <source>paramCld.0</source>
            <translation>Неэкранированная линия, соединение на вводе не определено</translation>
        </message>
        <message id="paramCld.1">
            <source>paramCld.1</source>
            <translation>Силовая линия с многократно заземлённой нейтралью</translation>
        </message>
        <message id="paramCld.2">
            <source>paramCld.2</source>
            <translation>Экранированная подземная линия, экран не присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCld.3">
            <source>paramCld.3</source>
            <translation>Экранированная воздушная линия, экран не присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCld.4">
            <source>paramCld.4</source>
            <translation>Экранированная подземная линия, экран присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCld.5">
            <source>paramCld.5</source>
            <translation>Экранированная воздушная линия, экран присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCld.6">
            <source>paramCld.6</source>
            <translation>Молниезащитный кабель или проводка в металлических трубах и каналах, присоединённых к шине уравнивания</translation>
        </message>
        <message id="paramCld.7">
            <source>paramCld.7</source>
            <translation>Нет подключения к внешним линиям (автономные системы)</translation>
        </message>
        <message id="paramCld.8">
            <source>paramCld.8</source>
            <translation>Любой тип линии с изолирующими интерфейсами</translation>
        </message>
        <message id="paramCli.title">
            <source>paramCli.title</source>
            <translation>Тип внешней линии и соединение на вводе (CLI)</translation>
        </message>
        <message id="paramCli.0">
            <source>paramCli.0</source>
            <translation>Неэкранированная линия, соединение на вводе не определено</translation>
        </message>
        <message id="paramCli.1">
            <source>paramCli.1</source>
            <translation>Силовая линия с многократно заземлённой нейтралью</translation>
        </message>
        <message id="paramCli.2">
            <source>paramCli.2</source>
            <translation>Экранированная подземная линия, экран не присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCli.3">
            <source>paramCli.3</source>
            <translation>Экранированная воздушная линия, экран не присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCli.4">
            <source>paramCli.4</source>
            <translation>Экранированная подземная линия, экран присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCli.5">
            <source>paramCli.5</source>
            <translation>Экранированная воздушная линия, экран присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramCli.6">
            <source>paramCli.6</source>
            <translation>Молниезащитный кабель или проводка в металлических трубах и каналах, присоединённых к шине уравнивания</translation>
        </message>
        <message id="paramCli.7">
            <source>paramCli.7</source>
            <translation>Нет подключения к внешним линиям (автономные системы)</translation>
        </message>
        <message id="paramCli.8">
            <source>paramCli.8</source>
            <translation>Любой тип линии с изолирующими интерфейсами</translation>
        </message>
        <message id="paramCldx.title">
            <source>paramCldx.title</source>
            <translation>Тип внешней линии</translation>
        </message>
        <message id="paramCldx.0">
            <source>paramCldx.0</source>
            <translation>Неэкранированная линия</translation>
        </message>
        <message id="paramCldx.1">
            <source>paramCldx.1</source>
            <translation>Силовая линия с многократно заземлённой нейтралью</translation>
        </message>
        <message id="paramCldx.2">
            <source>paramCldx.2</source>
            <translation>Экранированная линия (силовая или связи)</translation>
        </message>
        <message id="paramCldx.3">
            <source>paramCldx.3</source>
            <translation>Молниезащитный кабель или проводка в металлических трубах и каналах</translation>
        </message>
        <message id="paramCldx.4">
            <source>paramCldx.4</source>
            <translation>Нет подключения к внешним линиям (автономные системы)</translation>
        </message>
        <message id="paramCldx.5">
            <source>paramCldx.5</source>
            <translation>Изолирующие интерфейсы</translation>
        </message>
        <message id="paramClix.title">
            <source>paramClix.title</source>
            <translation>Соединение экрана на вводе</translation>
        </message>
        <message id="paramClix.0">
            <source>paramClix.0</source>
            <translation>Экран не присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramClix.1">
            <source>paramClix.1</source>
            <translation>Экран присоединён к той же шине уравнивания, что и оборудование</translation>
        </message>
        <message id="paramUw.title">
            <source>paramUw.title</source>
            <translation>Номинальное импульсное выдерживаемое напряжение</translation>
        </message>
        <message id="paramUw.0">
            <source>paramUw.0</source>
            <translation>1 кВ</translation>
        </message>
        <message id="paramUw.1">
            <source>paramUw.1</source>
            <translation>1,5 кВ</translation>
        </message>
        <message id="paramUw.2">
            <source>paramUw.2</source>
            <translation>2,5 кВ</translation>
        </message>
        <message id="paramUw.3">
            <source>paramUw.3</source>
            <translation>4 кВ</translation>
        </message>
        <message id="paramUw.4">
            <source>paramUw.4</source>
            <translation>6 кВ</translation>
        </message>
        <message id="paramRs.title">
            <source>paramRs.title</source>
            <translation>Экран линии и его сопротивление</translation>
        </message>
        <message id="paramRs.0">
            <source>paramRs.0</source>
            <translation>Линия без экрана или экран не присоединён к шине уравнивания оборудования</translation>
        </message>
        <message id="paramRs.1">
            <source>paramRs.1</source>
            <translation>Экран присоединён к шине уравнивания, 5 &lt; RS ≤ 20 Ом/км</translation>
        </message>
        <message id="paramRs.2">
            <source>paramRs.2</source>
            <translation>Экран присоединён к шине уравнивания, 1 &lt; RS ≤ 5 Ом/км</translation>
        </message>
        <message id="paramRs.3">
            <source>paramRs.3</source>
            <translation>Экран присоединён к шине уравнивания, RS ≤ 1 Ом/км</translation>
        </message>
        <message id="paramnz.title">
            <source>paramnz.title</source>
            <translation>Число людей в зоне</translation>
        </message>
        <message id="paramtz.title">
            <source>paramtz.title</source>
            <translation>Время пребывания людей в зоне, ч/год</translation>
        </message>
        <message id="paramtz.shortTitle">
            <source>paramtz.shortTitle</source>
            <translation>Время пребывания</translation>
        </message>
        <message id="paramnz2.title">
            <source>paramnz2.title</source>
            <translation>Число пользователей, обслуживаемых зоной</translation>
        </message>
        <message id="paramczL3.title">
            <source>paramczL3.title</source>
            <translation>Стоимость культурного наследия в зоне</translation>
        </message>
        <message id="paramcaL4.title">
            <source>paramcaL4.title</source>
            <translation>Стоимость животных в зоне</translation>
        </message>
        <message id="paramcbL4.title">
            <source>paramcbL4.title</source>
            <translation>Стоимость сооружения в зоне</translation>
        </message>
        <message id="paramccL4.title">
            <source>paramccL4.title</source>
            <translation>Стоимость содержимого зоны</translation>
        </message>
        <message id="paramcsL4.title">
            <source>paramcsL4.title</source>
            <translation>Стоимость внутренних систем зоны</translation>
        </message>
        <message id="paramKs2.title">
            <source>paramKs2.title</source>
            <translation>Экранирование зоны (внутренний экран)</translation>
        </message>
        <message id="paramKs2.0">
            <source>paramKs2.0</source>
            <translation>Экранирование отсутствует</translation>
        </message>
        <message id="paramKs2.1">
            <source>paramKs2.1</source>
            <translation>Сплошной металлический экран толщиной 0,1–0,5 мм</translation>
        </message>
        <message id="paramKs2.2">
            <source>paramKs2.2</source>
            <translation>Сетчатый экран, ширина ячейки 0,1 м</translation>
        </message>
        <message id="paramKs2.3">
            <source>paramKs2.3</source>
            <translation>Сетчатый экран, ширина ячейки 0,2 м</translation>
        </message>
        <message id="paramKs2.4">
            <source>paramKs2.4</source>
            <translation>Сетчатый экран, ширина ячейки 0,3 м</translation>
        </message>
        <message id="paramKs2.5">
            <source>paramKs2.5</source>
            <translation>Сетчатый экран, ширина ячейки 0,4 м</translation>
        </message>
        <message id="paramKs2.6">
            <source>paramKs2.6</source>
            <translation>Сетчатый экран, ширина ячейки 0,5 м</translation>
        </message>
        <message id="paramKs2.7">
            <source>paramKs2.7</source>
            <translation>Сетчатый экран, ширина ячейки 1 м</translation>
        </message>
        <message id="paramKs2.8">
            <source>paramKs2.8</source>
            <translation>Сетчатый экран, ширина ячейки 2 м</translation>
        </message>
        <message id="paramKs2.9">
            <source>paramKs2.9</source>
            <translation>Сетчатый экран, ширина ячейки 3 м</translation>
        </message>
        <message id="paramKs2.10">
            <source>paramKs2.10</source>
            <translation>Сетчатый экран, ширина ячейки 5 м</translation>
        </message>
        <message id="paramKs2.11">
            <source>paramKs2.11</source>
            <translation>Сетчатый экран, ширина ячейки 8,3 м и более</translation>
        </message>
        <message id="paramPta.title">
            <source>paramPta.title</source>
            <translation>Защита от напряжения прикосновения и шага при ударе в сооружение</translation>
        </message>
        <message id="paramPta.shortTitle">
            <source>paramPta.shortTitle</source>
            <translation>Защита от напряжения прикосновения и шага</translation>
        </message>
        <message id="paramPta.0">
            <source>paramPta.0</source>
            <translation>Меры защиты отсутствуют</translation>
        </message>
        <message id="paramPta.1">
            <source>paramPta.1</source>
            <translation>Предупреждающие надписи</translation>
        </message>
        <message id="paramPta.2">
            <source>paramPta.2</source>
            <translation>Электрическая изоляция доступных частей токоотвода (например, сшитый полиэтилен 3 мм)</translation>
        </message>
        <message id="paramPta.3">
            <source>paramPta.3</source>
            <translation>Эффективное выравнивание потенциалов в грунте</translation>
        </message>
        <message id="paramPta.4">
            <source>paramPta.4</source>
            <translation>Физические ограждения</translation>
        </message>
        <message id="paramPta.5">
            <source>paramPta.5</source>
            <translation>Каркас сооружения используется как токоотвод</translation>
        </message>
        <message id="paramPtu.title">
            <source>paramPtu.title</source>
            <translation>Защита от напряжения прикосновения при ударе в линию</translation>
        </message>
        <message id="paramPtu.shortTitle">
            <source>paramPtu.shortTitle</source>
            <translation>Защита от напряжения прикосновения</translation>
        </message>
        <message id="paramPtu.0">
            <source>paramPtu.0</source>
            <translation>Меры защиты отсутствуют</translation>
        </message>
        <message id="paramPtu.1">
            <source>paramPtu.1</source>
            <translation>Предупреждающие надписи</translation>
        </message>
        <message id="paramPtu.2">
            <source>paramPtu.2</source>
            <translation>Электрическая изоляция доступных частей</translation>
        </message>
        <message id="paramPtu.3">
            <source>paramPtu.3</source>
            <translation>Эффективное выравнивание потенциалов</translation>
        </message>
        <message id="paramPtu.4">
            <source>paramPtu.4</source>
            <translation>Физические ограждения</translation>
        </message>
        <message id="paramPtu.5">
            <source>paramPtu.5</source>
            <translation>Изолирующие интерфейсы на вводе линии</translation>
        </message>
        <message id="paramPspd.title">
            <source>paramPspd.title</source>
            <translation>Согласованная система УЗИП</translation>
        </message>
        <message id="paramPspd.shortTitle">
            <source>paramPspd.shortTitle</source>
            <translation>УЗИП</translation>
        </message>
        <message id="paramPspd.0">
            <source>paramPspd.0</source>
            <translation>Нет согласованной системы УЗИП</translation>
        </message>
        <message id="paramPspd.1">
            <source>paramPspd.1</source>
            <translation>УЗИП для уровня защиты I</translation>
        </message>
        <message id="paramPspd.2">
            <source>paramPspd.2</source>
            <translation>УЗИП для уровня защиты II</translation>
        </message>
        <message id="paramPspd.3">
            <source>paramPspd.3</source>
            <translation>УЗИП для уровня защиты III</translation>
        </message>
        <message id="paramPspd.4">
            <source>paramPspd.4</source>
            <translation>УЗИП для уровня защиты IV</translation>
        </message>
        <message id="paramKs3.title">
            <source>paramKs3.title</source>
            <translation>Тип внутренней проводки</translation>
        </message>
        <message id="paramKs3.0">
            <source>paramKs3.0</source>
            <translation>Неэкранированный кабель без мер против образования петель (петля около 50 м²)</translation>
        </message>
        <message id="paramKs3.1">
            <source>paramKs3.1</source>
            <translation>Неэкранированный кабель, прокладка без больших петель (петля около 10 м²)</translation>
        </message>
        <message id="paramKs3.2">
            <source>paramKs3.2</source>
            <translation>Неэкранированный кабель, прокладка без петель (петля около 0,5 м²)</translation>
        </message>
        <message id="paramKs3.3">
            <source>paramKs3.3</source>
            <translation>Экранированный кабель или кабель в металлической трубе, экран присоединён с обоих концов</translation>
        </message>
        <message id="paramLrt.title">
            <source>paramLrt.title</source>
            <translation>Тип поверхности пола или грунта</translation>
        </message>
        <message id="paramLrt.0">
            <source>paramLrt.0</source>
            <translation>Сельскохозяйственный грунт, бетон (≤ 1 кОм)</translation>
        </message>
        <message id="paramLrt.1">
            <source>paramLrt.1</source>
            <translation>Мрамор, керамика (1–10 кОм)</translation>
        </message>
        <message id="paramLrt.2">
            <source>paramLrt.2</source>
            <translation>Гравий, ковровое покрытие (10–100 кОм)</translation>
        </message>
        <message id="paramLrt.3">
            <source>paramLrt.3</source>
            <translation>Асфальт, линолеум, дерево (≥ 100 кОм)</translation>
        </message>
        <message id="paramLrp.title">
            <source>paramLrp.title</source>
            <translation>Меры по снижению последствий пожара</translation>
        </message>
        <message id="paramLrp.0">
            <source>paramLrp.0</source>
            <translation>Меры не приняты</translation>
        </message>
        <message id="paramLrp.1">
            <source>paramLrp.1</source>
            <translation>Огнетушители, ручные установки пожаротушения, ручная пожарная сигнализация, гидранты, противопожарные отсеки, эвакуационные пути</translation>
        </message>
        <message id="paramLrp.2">
            <source>paramLrp.2</source>
            <translation>Автоматические установки пожаротушения или автоматическая пожарная сигнализация</translation>
        </message>
        <message id="paramLrf.title">
            <source>paramLrf.title</source>
            <translation>Опасность пожара или взрыва</translation>
        </message>
        <message id="paramLrf.0">
            <source>paramLrf.0</source>
            <translation>Взрывоопасные зоны 0, 20 и твёрдые взрывчатые вещества</translation>
        </message>
        <message id="paramLrf.1">
            <source>paramLrf.1</source>
            <translation>Взрывоопасные зоны 1, 21</translation>
        </message>
        <message id="paramLrf.2">
            <source>paramLrf.2</source>
            <translation>Взрывоопасные зоны 2, 22</translation>
        </message>
        <message id="paramLrf.3">
            <source>paramLrf.3</source>
            <translation>Высокая пожарная опасность</translation>
        </message>
        <message id="paramLrf.4">
            <source>paramLrf.4</source>
            <translation>Обычная пожарная опасность</translation>
        </message>
        <message id="paramLrf.5">
            <source>paramLrf.5</source>
            <translation>Низкая пожарная опасность</translation>
        </message>
        <message id="paramLrf.6">
            <source>paramLrf.6</source>
            <translation>Нет опасности пожара или взрыва</translation>
        </message>
        <message id="paramLhz.title">
            <source>paramLhz.title</source>
            <translation>Особая опасность для людей</translation>
        </message>
        <message id="paramLhz.0">
            <source>paramLhz.0</source>
            <translation>Особая опасность отсутствует</translation>
        </message>
        <message id="paramLhz.1">
            <source>paramLhz.1</source>
            <translation>Низкий уровень паники (не более двух этажей, до 100 человек)</translation>
        </message>
        <message id="paramLhz.2">
            <source>paramLhz.2</source>
            <translation>Средний уровень паники (культурные и спортивные мероприятия, 100–1000 человек)</translation>
        </message>
        <message id="paramLhz.3">
            <source>paramLhz.3</source>
            <translation>Высокий уровень паники (более 1000 человек)</translation>
        </message>
        <message id="paramLhz.4">
            <source>paramLhz.4</source>
            <translation>Затруднённая эвакуация (маломобильные люди, больницы)</translation>
        </message>
        <message id="paramLfL1.title">
            <source>paramLfL1.title</source>
            <translation>Тип сооружения</translation>
        </message>
        <message id="paramLoL1.title">
            <source>paramLoL1.title</source>
            <translation>Опасность отказа внутренних систем для жизни людей</translation>
        </message>
        <message id="paramLoL1.0">
            <source>paramLoL1.0</source>
            <translation>Опасность взрыва</translation>
        </message>
        <message id="paramLoL1.1">
            <source>paramLoL1.1</source>
            <translation>Отделение интенсивной терапии и операционный блок больницы</translation>
        </message>
        <message id="paramLoL1.2">
            <source>paramLoL1.2</source>
            <translation>Прочие части больницы</translation>
        </message>
        <message id="paramLfL2.title">
            <source>paramLfL2.title</source>
            <translation>Вид общественной услуги (физическое повреждение)</translation>
        </message>
        <message id="paramLfL2.0">
            <source>paramLfL2.0</source>
            <translation>Газо-, водо- и электроснабжение</translation>
        </message>
        <message id="paramLfL2.1">
            <source>paramLfL2.1</source>
            <translation>Телевидение, линии связи</translation>
        </message>
        <message id="paramLoL2.title">
            <source>paramLoL2.title</source>
            <translation>Вид общественной услуги (отказ внутренних систем)</translation>
        </message>
        <message id="paramLoL2.0">
            <source>paramLoL2.0</source>
            <translation>Газо-, водо- и электроснабжение</translation>
        </message>
        <message id="paramLoL2.1">
            <source>paramLoL2.1</source>
            <translation>Телевидение, линии связи</translation>
        </message>
        <message id="paramLfL4.title">
            <source>paramLfL4.title</source>
            <translation>Тип сооружения (экономические потери)</translation>
        </message>
        <message id="paramLfL4.0">
            <source>paramLfL4.0</source>
            <translation>Сооружение с опасностью взрыва</translation>
        </message>
        <message id="paramLfL4.1">
            <source>paramLfL4.1</source>
            <translation>Больница</translation>
        </message>
        <message id="paramLfL4.2">
            <source>paramLfL4.2</source>
            <translation>Промышленное сооружение</translation>
        </message>
        <message id="paramLfL4.3">
            <source>paramLfL4.3</source>
            <translation>Музей</translation>
        </message>
        <message id="paramLfL4.4">
            <source>paramLfL4.4</source>
            <translation>Сельскохозяйственное сооружение</translation>
        </message>
        <message id="paramLfL4.5">
            <source>paramLfL4.5</source>
            <translation>Гостиница</translation>
        </message>
        <message id="paramLfL4.6">
            <source>paramLfL4.6</source>
            <translation>Школа</translation>
        </message>
        <message id="paramLfL4.7">
            <source>paramLfL4.7</source>
            <translation>Офис</translation>
        </message>
        <message id="paramLfL4.8">
            <source>paramLfL4.8</source>
            <translation>Церковь</translation>
        </message>
        <message id="paramLfL4.9">
            <source>paramLfL4.9</source>
            <translation>Административное здание</translation>
        </message>
        <message id="paramLfL4.10">
            <source>paramLfL4.10</source>
            <translation>Прочие сооружения</translation>
        </message>
    </context>
</TS>
