<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name />
        <message id="risk.TextDefaultLine1">
            <source>risk.TextDefaultLine1</source>
            <translation>Лінія 1</translation>
        </message>
        <message id="risk.TextDefaultLine2">
            <source>risk.TextDefaultLine2</source>
            <translation>Лінія 2</translation>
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
            <translation>Ураження людей і тварин напругою дотику та кроку при ударі в споруду</translation>
        </message>
        <message id="risk.ComponentRb">
            <source>risk.ComponentRb</source>
            <translation>Фізичне пошкодження споруди при ударі в споруду</translation>
        </message>
        <message id="risk.ComponentRu">
            <source>risk.ComponentRu</source>
            <translation>Ураження людей і тварин напругою дотику при ударі в лінію</translation>
        </message>
        <message id="risk.ComponentRv">
            <source>risk.ComponentRv</source>
            <translation>Фізичне пошкодження споруди при ударі в лінію</translation>
        </message>
        <message id="risk.ComponentRc">
            <source>risk.ComponentRc</source>
            <translation>Відмова внутрішніх систем при ударі в споруду</translation>
        </message>
        <message id="risk.ComponentRm">
            <source>risk.ComponentRm</source>
            <translation>Відмова внутрішніх систем при ударі поблизу споруди</translation>
        </message>
        <message id="risk.ComponentRw">
            <source>risk.ComponentRw</source>
            <translation>Відмова внутрішніх систем при ударі в лінію</translation>
        </message>
        <message id="risk.ComponentRz">
            <source>risk.ComponentRz</source>
            <translation>Відмова внутрішніх систем при ударі поблизу лінії</translation>
        </message>
        <message id="risk.R1">
            <source>risk.R1</source>
            <translation>Ризик загибелі або каліцтва людей (L1)</translation>
        </message>
        <message id="risk.R2">
            <source>risk.R2</source>
            <translation>Ризик втрати громадських послуг (L2)</translation>
        </message>
        <message id="risk.R3">
            <source>risk.R3</source>
            <translation>Ризик втрати культурної спадщини (L3)</translation>
        </message>
        <message id="risk.R4">
            <source>risk.R4</source>
            <translation>Ризик економічних втрат (L4)</translation>
        </message>
        <message id="risk.Cl">
            <source>risk.Cl</source>
            <translation>Річна вартість втрат CL за відсутності заходів захисту</translation>
        </message>
        <message id="paramLineLength.title">
            <source>paramLineLength.title</source>
            <translation>Довжина ділянки лінії, м</translation>
        </message>
        <message id="paramLineLength.shortTitle">
            <source>paramLineLength.shortTitle</source>
            <translation>Довжина лінії</translation>
        </message>
        <message id="paramL.title">
            <source>paramL.title</source>
            <translation>Довжина, м</translation>
        </message>
        <message id="paramW.title">
            <source>paramW.title</source>
            <translation>Ширина, м</translation>
        </message>
        <message id="paramH.title">
            <source>paramH.title</source>
            <translation>Висота, м</translation>
        </message>
        <message id="paramCustomAd.title">
            <source>paramCustomAd.title</source>
            <translation>Площа збирання для ударів у споруду, м²</translation>
        </message>
        <message id="paramCustomAm.title">
            <source>paramCustomAm.title</source>
            <translation>Площа збирання для ударів поблизу споруди, м²</translation>
        </message>
        <message id="paramCustomAdj.title">
            <source>paramCustomAdj.title</source>
            <translation>Площа збирання суміжної споруди, м²</translation>
        </message>
        <message id="paramNg.title">
            <source>paramNg.title</source>
            <translation>Щільність ударів блискавки в землю, 1/(км²·рік)</translation>
        </message>
        <message id="paramNg.shortTitle">
            <source>paramNg.shortTitle</source>
            <translation>Щільність ударів блискавки</translation>
        </message>
        <message id="paramTd.title">
            <source>paramTd.title</source>
            <translation>Кількість грозових днів на рік</translation>
        </message>
        <message id="paramTd.shortTitle">
            <source>paramTd.shortTitle</source>
            <translation>Грозові дні</translation>
        </message>
        <message id="paramUseNsg.title">
            <source>paramUseNsg.title</source>
            <translation>Враховувати щільність точок удару в землю NSG = 2·NG</translation>
        </message>
        <message id="paramUseNsg.shortTitle">
            <source>paramUseNsg.shortTitle</source>
            <translation>NSG = 2·NG</translation>
        </message>
        <message id="paramRt.title">
            <source>paramRt.title</source>
            <translation>Допустимий ризик</translation>
        </message>
        <message id="paramRt.0">
            <source>paramRt.0</source>
            <translation>Загибель або каліцтво людей (L1): 1·10⁻⁵</translation>
        </message>
        <message id="paramRt.1">
            <source>paramRt.1</source>
            <translation>Втрата громадських послуг (L2): 1·10⁻³</translation>
        </message>
        <message id="paramRt.2">
            <source>paramRt.2</source>
            <translation>Втрата культурної спадщини (L3): 1·10⁻⁴</translation>
        </message>
        <message id="paramRt.3">
            <source>paramRt.3</source>
            <translation>Економічні втрати (L4): 1·10⁻³</translation>
        </message>
        <message id="paramKs1.title">
            <source>paramKs1.title</source>
            <translation>Екранувальна здатність споруди (зовнішній екран)</translation>
        </message>
        <message id="paramKs1.0">
            <source>paramKs1.0</source>
            <translation>Екранування відсутнє</translation>
        </message>
        <message id="paramKs1.1">
            <source>paramKs1.1</source>
            <translation>Суцільний металевий екран товщиною 0,1–0,5 мм</translation>
        </message>
        <message id="paramKs1.2">
            <source>paramKs1.2</source>
            <translation>Сітчастий екран, ширина комірки 0,1 м</translation>
        </message>
        <message id="paramKs1.3">
            <source>paramKs1.3</source>
            <translation>Сітчастий екран, ширина комірки 0,2 м</translation>
        </message>
        <message id="paramKs1.4">
            <source>paramKs1.4</source>
            <translation>Сітчастий екран, ширина комірки 0,3 м</translation>
        </message>
        <message id="paramKs1.5">
            <source>paramKs1.5</source>
            <translation>Сітчастий екран, ширина комірки 0,4 м</translation>
        </message>
        <message id="paramKs1.6">
            <source>paramKs1.6</source>
            <translation>Сітчастий екран, ширина комірки 0,5 м</translation>
        </message>
        <message id="paramKs1.7">
            <source>paramKs1.7</source>
            <translation>Сітчастий екран, ширина комірки 1 м</translation>
        </message>
        <message id="paramKs1.8">
            <source>paramKs1.8</source>
            <translation>Сітчастий екран, ширина комірки 2 м</translation>
        </message>
        <message id="paramKs1.9">
            <source>paramKs1.9</source>
            <translation>Сітчастий екран, ширина комірки 3 м</translation>
        </message>
        <message id="paramKs1.10">
            <source>paramKs1.10</source>
            <translation>Сітчастий екран, ширина комірки 5 м</translation>
        </message>
        <message id="paramKs1.11">
            <source>paramKs1.11</source>
            <translation>Сітчастий екран, ширина комірки 8,3 м і більше</translation>
        </message>
        <message id="paramCd.title">
            <source>paramCd.title</source>
            <translation>Розташування споруди</translation>
        </message>
        <message id="paramCd.0">
            <source>paramCd.0</source>
            <translation>Оточена вищими об’єктами</translation>
        </message>
        <message id="paramCd.1">
            <source>paramCd.1</source>
            <translation>Оточена об’єктами тієї ж висоти або нижчими</translation>
        </message>
        <message id="paramCd.2">
            <source>paramCd.2</source>
            <translation>Окремо розташована: поблизу немає інших об’єктів</translation>
        </message>
        <message id="paramCd.3">
            <source>paramCd.3</source>
            <translation>Окремо розташована на вершині пагорба або підвищенні</translation>
        </message>
        <message id="paramCe.title">
            <source>paramCe.title</source>
            <translation>Коефіцієнт навколишнього середовища</translation>
        </message>
        <message id="paramCe.shortTitle">
            <source>paramCe.shortTitle</source>
            <translation>Навколишнє середовище</translation>
        </message>
        <message id="paramCe.0">
            <source>paramCe.0</source>
            <translation>Сільська місцевість</translation>
        </message>
        <message id="paramCe.1">
            <source>paramCe.1</source>
            <translation>Передмістя</translation>
        </message>
        <message id="paramCe.2">
            <source>paramCe.2</source>
            <translation>Місто</translation>
        </message>
        <message id="paramCe.3">
            <source>paramCe.3</source>
            <translation>Місто з високими будівлями (вище 20 м)</translation>
        </message>
        <message id="paramPb.title">
            <source>paramPb.title</source>
            <translation>Захист споруди системою блискавкозахисту (СБЗ)</translation>
        </message>
        <message id="paramPb.shortTitle">
            <source>paramPb.shortTitle</source>
            <translation>Система блискавкозахисту</translation>
        </message>
        <message id="paramPb.0">
            <source>paramPb.0</source>
            <translation>Споруда не захищена СБЗ</translation>
        </message>
        <message id="paramPb.1">
            <source>paramPb.1</source>
            <translation>СБЗ класу I</translation>
        </message>
        <message id="paramPb.2">
            <source>paramPb.2</source>
            <translation>СБЗ класу II</translation>
        </message>
        <message id="paramPb.3">
            <source>paramPb.3</source>
            <translation>СБЗ класу III</translation>
        </message>
        <message id="paramPb.4">
            <source>paramPb.4</source>
            <translation>СБЗ класу IV</translation>
        </message>
        <message id="paramPb.5">
            <source>paramPb.5</source>
            <translation>Блискавкоприймач класу I та металевий або залізобетонний каркас як природний струмовідвід</translation>
        </message>
        <message id="paramPb.6">
            <source>paramPb.6</source>
            <translation>Металева покрівля та блискавкоприймач з повним захистом установок на покрівлі, металевий або залізобетонний каркас як природний струмовідвід</translation>
        </message>
        <message id="paramPeb.title">
            <source>paramPeb.title</source>
            <translation>Вирівнювання потенціалів на вводі ліній (ПЗІП)</translation>
        </message>
        <message id="paramPeb.shortTitle">
            <source>paramPeb.shortTitle</source>
            <translation>Вирівнювання потенціалів</translation>
        </message>
        <message id="paramPeb.0">
            <source>paramPeb.0</source>
            <translation>Немає ПЗІП</translation>
        </message>
        <message id="paramPeb.1">
            <source>paramPeb.1</source>
            <translation>ПЗІП для рівня захисту I</translation>
        </message>
        <message id="paramPeb.2">
            <source>paramPeb.2</source>
            <translation>ПЗІП для рівня захисту II</translation>
        </message>
        <message id="paramPeb.3">
            <source>paramPeb.3</source>
            <translation>ПЗІП для рівня захисту III</translation>
        </message>
        <message id="paramPeb.4">
            <source>paramPeb.4</source>
            <translation>ПЗІП для рівня захисту IV</translation>
        </message>
        <message id="paramCdj.title">
            <source>paramCdj.title</source>
            <translation>Розташування суміжної споруди</translation>
        </message>
        <message id="paramCdj.0">
            <source>paramCdj.0</source>
            <translation>Оточена вищими об’єктами</translation>
        </message>
        <message id="paramCdj.1">
            <source>paramCdj.1</source>
            <translation>Оточена об’єктами тієї ж висоти або нижчими</translation>
        </message>
        <message id="paramCdj.2">
            <source>paramCdj.2</source>
            <translation>Окремо розташована: поблизу немає інших об’єктів</translation>
        </message>
        <message id="paramCdj.3">
            <source>paramCdj.3</source>
            <translation>Окремо розташована на вершині пагорба або підвищенні</translation>
        </message>
        <message id="paramCt.title">
            <source>paramCt.title</source>
            <translation>Тип лінії</translation>
        </message>
        <message id="paramCt.0">
            <source>paramCt.0</source>
            <translation>Низьковольтна силова лінія</translation>
        </message>
        <message id="paramCt.1">
            <source>paramCt.1</source>
            <translation>Лінія зв’язку або передавання даних</translation>
        </message>
        <message id="paramCt.2">
            <source>paramCt.2</source>
            <translation>Високовольтна силова лінія (з трансформатором ВН/НН)</translation>
        </message>
        <message id="paramCi.title">
            <source>paramCi.title</source>
            <translation>Спосіб прокладання лінії</translation>
        </message>
        <message id="paramCi.0">
            <source>paramCi.0</source>
            <translation>Повітряна лінія</translation>
        </message>
        <message id="paramCi.1">
            <source>paramCi.1</source>
            <translation>Підземна лінія</translation>
        </message>
        <message id="paramCi.2">
            <source>paramCi.2</source>
            <translation>Підземна лінія, прокладена повністю всередині сітчастого заземлювача</translation>
        </message>
        <message id="paramCld.title">
            <source>paramCld.title</source>
            <translation>Тип зовнішньої лінії та з’єднання на вводі (CLD)</translation>
        </message>
        <message id="paramCld.0">
            <source>paramCld.0</source>
            <translation>Неекранована лінія, з’єднання на вводі не визначене</translation>
        </message>
        <message id="paramCld.1">
            <source>paramCld.1</source>
            <translation>Силова лінія з багаторазово заземленою нейтраллю</translation>
        </message>
        <message id="paramCld.2">
            <source>paramCld.2</source>
            <translation>Екранована підземна лінія, екран не приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCld.3">
            <source>paramCld.3</source>
            <translation>Екранована повітряна лінія, екран не приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCld.4">
            <source>paramCld.4</source>
            <translation>Екранована підземна лінія, екран приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCld.5">
            <source>paramCld.5</source>
            <translation>Екранована повітряна лінія, екран приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCld.6">
            <source>paramCld.6</source>
            <translation>Блискавкозахисний кабель або проводка в металевих трубах і каналах, приєднаних до шини вирівнювання</translation>
        </message>
        <message id="paramCld.7">
            <source>paramCld.7</source>
            <translation>Немає підключення до зовнішніх ліній (автономні системи)</translation>
        </message>
        <message id="paramCld.8">
            <source>paramCld.8</source>
            <translation>Будь-який тип лінії з ізолювальними інтерфейсами</translation>
        </message>
        <message id="paramCli.title">
            <source>paramCli.title</source>
            <translation>Тип зовнішньої лінії та з’єднання на вводі (CLI)</translation>
        </message>
        <message id="paramCli.0">
            <source>paramCli.0</source>
            <translation>Неекранована лінія, з’єднання на вводі не визначене</translation>
        </message>
        <message id="paramCli.1">
            <source>paramCli.1</source>
            <translation>Силова лінія з багаторазово заземленою нейтраллю</translation>
        </message>
        <message id="paramCli.2">
            <source>paramCli.2</source>
            <translation>Екранована підземна лінія, екран не приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCli.3">
            <source>paramCli.3</source>
            <translation>Екранована повітряна лінія, екран не приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCli.4">
            <source>paramCli.4</source>
            <translation>Екранована підземна лінія, екран приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCli.5">
            <source>paramCli.5</source>
            <translation>Екранована повітряна лінія, екран приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramCli.6">
            <source>paramCli.6</source>
            <translation>Блискавкозахисний кабель або проводка в металевих трубах і каналах, приєднаних до шини вирівнювання</translation>
        </message>
        <message id="paramCli.7">
            <source>paramCli.7</source>
            <translation>Немає підключення до зовнішніх ліній (автономні системи)</translation>
        </message>
        <message id="paramCli.8">
            <source>paramCli.8</source>
            <translation>Будь-який тип лінії з ізолювальними інтерфейсами</translation>
        </message>
        <message id="paramCldx.title">
            <source>paramCldx.title</source>
            <translation>Тип зовнішньої лінії</translation>
        </message>
        <message id="paramCldx.0">
            <source>paramCldx.0</source>
            <translation>Неекранована лінія</translation>
        </message>
        <message id="paramCldx.1">
            <source>paramCldx.1</source>
            <translation>Силова лінія з багаторазово заземленою нейтраллю</translation>
        </message>
        <message id="paramCldx.2">
            <source>paramCldx.2</source>
            <translation>Екранована лінія (силова або зв’язку)</translation>
        </message>
        <message id="paramCldx.3">
            <source>paramCldx.3</source>
            <translation>Блискавкозахисний кабель або проводка в металевих трубах і каналах</translation>
        </message>
        <message id="paramCldx.4">
            <source>paramCldx.4</source>
            <translation>Немає підключення до зовнішніх ліній (автономні системи)</translation>
        </message>
        <message id="paramCldx.5">
            <source>paramCldx.5</source>
            <translation>Ізолювальні інтерфейси</translation>
        </message>
        <message id="paramClix.title">
            <source>paramClix.title</source>
            <translation>З’єднання екрана на вводі</translation>
        </message>
        <message id="paramClix.0">
            <source>paramClix.0</source>
            <translation>Екран не приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramClix.1">
            <source>paramClix.1</source>
            <translation>Екран приєднаний до тієї ж шини вирівнювання, що й обладнання</translation>
        </message>
        <message id="paramUw.title">
            <source>paramUw.title</source>
            <translation>Номінальна імпульсна витримувана напруга</translation>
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
            <translation>Екран лінії та його опір</translation>
        </message>
        <message id="paramRs.0">
            <source>paramRs.0</source>
            <translation>Лінія без екрана або екран не приєднаний до шини вирівнювання обладнання</translation>
        </message>
        <message id="paramRs.1">
            <source>paramRs.1</source>
            <translation>Екран приєднаний до шини вирівнювання, 5 &lt; RS ≤ 20 Ом/км</translation>
        </message>
        <message id="paramRs.2">
            <source>paramRs.2</source>
            <translation>Екран приєднаний до шини вирівнювання, 1 &lt; RS ≤ 5 Ом/км</translation>
        </message>
        <message id="paramRs.3">
            <source>paramRs.3</source>
            <translation>Екран приєднаний до шини вирівнювання, RS ≤ 1 Ом/км</translation>
        </message>
        <message id="paramnz.title">
            <source>paramnz.title</source>
            <translation>Кількість людей у зоні</translation>
        </message>
        <message id="paramtz.title">
            <source>paramtz.title</source>
            <translation>Час перебування людей у зоні, год/рік</translation>
        </message>
        <message id="paramtz.shortTitle">
            <source>paramtz.shortTitle</source>
            <translation>Час перебування</translation>
        </message>
        <message id="paramnz2.title">
            <source>paramnz2.title</source>
            <translation>Кількість користувачів, яких обслуговує зона</translation>
        </message>
        <message id="paramczL3.title">
            <source>paramczL3.title</source>
            <translation>Вартість культурної спадщини в зоні</translation>
        </message>
        <message id="paramcaL4.title">
            <source>paramcaL4.title</source>
            <translation>Вартість тварин у зоні</translation>
        </message>
        <message id="paramcbL4.title">
            <source>paramcbL4.title</source>
            <translation>Вартість споруди в зоні</translation>
        </message>
        <message id="paramccL4.title">
            <source>paramccL4.title</source>
            <translation>Вартість вмісту зони</translation>
        </message>
        <message id="paramcsL4.title">
            <source>paramcsL4.title</source>
            <translation>Вартість внутрішніх систем зони</translation>
        </message>
        <message id="paramKs2.title">
            <source>paramKs2.title</source>
            <translation>Екранування зони (внутрішній екран)</translation>
        </message>
        <message id="paramKs2.0">
            <source>paramKs2.0</source>
            <translation>Екранування відсутнє</translation>
        </message>
        <message id="paramKs2.1">
            <source>paramKs2.1</source>
            <translation>Суцільний металевий екран товщиною 0,1–0,5 мм</translation>
        </message>
        <message id="paramKs2.2">
            <source>paramKs2.2</source>
            <translation>Сітчастий екран, ширина комірки 0,1 м</translation>
        </message>
        <message id="paramKs2.3">
            <source>paramKs2.3</source>
            <translation>Сітчастий екран, ширина комірки 0,2 м</translation>
        </message>
        <message id="paramKs2.4">
            <source>paramKs2.4</source>
            <translation>Сітчастий екран, ширина комірки 0,3 м</translation>
        </message>
        <message id="paramKs2.5">
            <source>paramKs2.5</source>
            <translation>Сітчастий екран, ширина комірки 0,4 м</translation>
        </message>
        <message id="paramKs2.6">
            <source>paramKs2.6</source>
            <translation>Сітчастий екран, ширина комірки 0,5 м</translation>
        </message>
        <message id="paramKs2.7">
            <source>paramKs2.7</source>
            <translation>Сітчастий екран, ширина комірки 1 м</translation>
        </message>
        <message id="paramKs2.8">
            <source>paramKs2.8</source>
            <translation>Сітчастий екран, ширина комірки 2 м</translation>
        </message>
        <message id="paramKs2.9">
            <source>paramKs2.9</source>
            <translation>Сітчастий екран, ширина комірки 3 м</translation>
        </message>
        <message id="paramKs2.10">
            <source>paramKs2.10</source>
            <translation>Сітчастий екран, ширина комірки 5 м</translation>
        </message>
        <message id="paramKs2.11">
            <source>paramKs2.11</source>
            <translation>Сітчастий екран, ширина комірки 8,3 м і більше</translation>
        </message>
        <message id="paramPta.title">
            <source>paramPta.title</source>
            <translation>Захист від напруги дотику та кроку при ударі в споруду</translation>
        </message>
        <message id="paramPta.shortTitle">
            <source>paramPta.shortTitle</source>
            <translation>Захист від напруги дотику та кроку</translation>
        </message>
        <message id="paramPta.0">
            <source>paramPta.0</source>
            <translation>Заходи захисту відсутні</translation>
        </message>
        <message id="paramPta.1">
            <source>paramPta.1</source>
            <translation>Попереджувальні написи</translation>
        </message>
        <message id="paramPta.2">
            <source>paramPta.2</source>
            <translation>Електрична ізоляція доступних частин струмовідводу (наприклад, зшитий поліетилен 3 мм)</translation>
        </message>
        <message id="paramPta.3">
            <source>paramPta.3</source>
            <translation>Ефективне вирівнювання потенціалів у ґрунті</translation>
        </message>
        <message id="paramPta.4">
            <source>paramPta.4</source>
            <translation>Фізичні огородження</translation>
        </message>
        <message id="paramPta.5">
            <source>paramPta.5</source>
            <translation>Каркас споруди використовується як струмовідвід</translation>
        </message>
        <message id="paramPtu.title">
            <source>paramPtu.title</source>
            <translation>Захист від напруги дотику при ударі в лінію</translation>
        </message>
        <message id="paramPtu.shortTitle">
            <source>paramPtu.shortTitle</source>
            <translation>Захист від напруги дотику</translation>
        </message>
        <message id="paramPtu.0">
            <source>paramPtu.0</source>
            <translation>Заходи захисту відсутні</translation>
        </message>
        <message id="paramPtu.1">
            <source>paramPtu.1</source>
            <translation>Попереджувальні написи</translation>
        </message>
        <message id="paramPtu.2">
            <source>paramPtu.2</source>
            <translation>Електрична ізоляція доступних частин</translation>
        </message>
        <message id="paramPtu.3">
            <source>paramPtu.3</source>
            <translation>Ефективне вирівнювання потенціалів</translation>
        </message>
        <message id="paramPtu.4">
            <source>paramPtu.4</source>
            <translation>Фізичні огородження</translation>
        </message>
        <message id="paramPtu.5">
            <source>paramPtu.5</source>
            <translation>Ізолювальні інтерфейси на вводі лінії</translation>
        </message>
        <message id="paramPspd.title">
            <source>paramPspd.title</source>
            <translation>Узгоджена система ПЗІП</translation>
        </message>
        <message id="paramPspd.shortTitle">
            <source>paramPspd.shortTitle</source>
            <translation>ПЗІП</translation>
        </message>
        <message id="paramPspd.0">
            <source>paramPspd.0</source>
            <translation>Немає узгодженої системи ПЗІП</translation>
        </message>
        <message id="paramPspd.1">
            <source>paramPspd.1</source>
            <translation>ПЗІП для рівня захисту I</translation>
        </message>
        <message id="paramPspd.2">
            <source>paramPspd.2</source>
            <translation>ПЗІП для рівня захисту II</translation>
        </message>
        <message id="paramPspd.3">
            <source>paramPspd.3</source>
            <translation>ПЗІП для рівня захисту III</translation>
        </message>
        <message id="paramPspd.4">
            <source>paramPspd.4</source>
            <translation>ПЗІП для рівня захисту IV</translation>
        </message>
        <message id="paramKs3.title">
            <source>paramKs3.title</source>
            <translation>Тип внутрішньої проводки</translation>
        </message>
        <message id="paramKs3.0">
            <source>paramKs3.0</source>
            <translation>Неекранований кабель без заходів проти утворення петель (петля близько 50 м²)</translation>
        </message>
        <message id="paramKs3.1">
            <source>paramKs3.1</source>
            <translation>Неекранований кабель, прокладання без великих петель (петля близько 10 м²)</translation>
        </message>
        <message id="paramKs3.2">
            <source>paramKs3.2</source>
            <translation>Неекранований кабель, прокладання без петель (петля близько 0,5 м²)</translation>
        </message>
        <message id="paramKs3.3">
            <source>paramKs3.3</source>
            <translation>Екранований кабель або кабель у металевій трубі, екран приєднаний з обох кінців</translation>
        </message>
        <message id="paramLrt.title">
            <source>paramLrt.title</source>
            <translation>Тип поверхні підлоги або ґрунту</translation>
        </message>
        <message id="paramLrt.0">
            <source>paramLrt.0</source>
            <translation>Сільськогосподарський ґрунт, бетон (≤ 1 кОм)</translation>
        </message>
        <message id="paramLrt.1">
            <source>paramLrt.1</source>
            <translation>Мармур, кераміка (1–10 кОм)</translation>
        </message>
        <message id="paramLrt.2">
            <source>paramLrt.2</source>
            <translation>Гравій, килимове покриття (10–100 кОм)</translation>
        </message>
        <message id="paramLrt.3">
            <source>paramLrt.3</source>
            <translation>Асфальт, лінолеум, дерево (≥ 100 кОм)</translation>
        </message>
        <message id="paramLrp.title">
            <source>paramLrp.title</source>
            <translation>Заходи зі зменшення наслідків пожежі</translation>
        </message>
        <message id="paramLrp.0">
            <source>paramLrp.0</source>
            <translation>Заходи не вжито</translation>
        </message>
        <message id="paramLrp.1">
            <source>paramLrp.1</source>
            <translation>Вогнегасники, ручні установки пожежогасіння, ручна пожежна сигналізація, гідранти, протипожежні відсіки, евакуаційні шляхи</translation>
        </message>
        <message id="paramLrp.2">
            <source>paramLrp.2</source>
            <translation>Автоматичні установки пожежогасіння або автоматична пожежна сигналізація</translation>
        </message>
        <message id="paramLrf.title">
            <source>paramLrf.title</source>
            <translation>Небезпека пожежі або вибуху</translation>
        </message>
        <message id="paramLrf.0">
            <source>paramLrf.0</source>
            <translation>Вибухонебезпечні зони 0, 20 і тверді вибухові речовини</translation>
        </message>
        <message id="paramLrf.1">
            <source>paramLrf.1</source>
            <translation>Вибухонебезпечні зони 1, 21</translation>
        </message>
        <message id="paramLrf.2">
            <source>paramLrf.2</source>
            <translation>Вибухонебезпечні зони 2, 22</translation>
        </message>
        <message id="paramLrf.3">
            <source>paramLrf.3</source>
            <translation>Висока пожежна небезпека</translation>
        </message>
        <message id="paramLrf.4">
            <source>paramLrf.4</source>
            <translation>Звичайна пожежна небезпека</translation>
        </message>
        <message id="paramLrf.5">
            <source>paramLrf.5</source>
            <translation>Низька пожежна небезпека</translation>
        </message>
        <message id="paramLrf.6">
            <source>paramLrf.6</source>
            <translation>Немає небезпеки пожежі або вибуху</translation>
        </message>
        <message id="paramLhz.title">
            <source>paramLhz.title</source>
            <translation>Особлива небезпека для людей</translation>
        </message>
        <message id="paramLhz.0">
            <source>paramLhz.0</source>
            <translation>Особлива небезпека відсутня</translation>
        </message>
        <message id="paramLhz.1">
            <source>paramLhz.1</source>
            <translation>Низький рівень паніки (не більше двох поверхів, до 100 осіб)</translation>
        </message>
        <message id="paramLhz.2">
            <source>paramLhz.2</source>
            <translation>Середній рівень паніки (культурні та спортивні заходи, 100–1000 осіб)</translation>
        </message>
        <message id="paramLhz.3">
            <source>paramLhz.3</source>
            <translation>Високий рівень паніки (понад 1000 осіб)</translation>
        </message>
        <message id="paramLhz.4">
            <source>paramLhz.4</source>
            <translation>Утруднена евакуація (маломобільні люди, лікарні)</translation>
        </message>
        <message id="paramLfL1.title">
            <source>paramLfL1.title</source>
            <translation>Тип споруди</translation>
        </message>
        <message id="paramLoL1.title">
            <source>paramLoL1.title</source>
            <translation>Небезпека відмови внутрішніх систем для життя людей</translation>
        </message>
        <message id="paramLoL1.0">
            <source>paramLoL1.0</source>
            <translation>Небезпека вибуху</translation>
        </message>
        <message id="paramLoL1.1">
            <source>paramLoL1.1</source>
            <translation>Відділення інтенсивної терапії та операційний блок лікарні</translation>
        </message>
        <message id="paramLoL1.2">
            <source>paramLoL1.2</source>
            <translation>Інші частини лікарні</translation>
        </message>
        <message id="paramLfL2.title">
            <source>paramLfL2.title</source>
            <translation>Вид громадської послуги (фізичне пошкодження)</translation>
        </message>
        <message id="paramLfL2.0">
            <source>paramLfL2.0</source>
            <translation>Газо-, водо- та електропостачання</translation>
        </message>
        <message id="paramLfL2.1">
            <source>paramLfL2.1</source>
            <translation>Телебачення, лінії зв’язку</translation>
        </message>
        <message id="paramLoL2.title">
            <source>paramLoL2.title</source>
            <translation>Вид громадської послуги (відмова внутрішніх систем)</translation>
        </message>
        <message id="paramLoL2.0">
            <source>paramLoL2.0</source>
            <translation>Газо-, водо- та електропостачання</translation>
        </message>
        <message id="paramLoL2.1">
            <source>paramLoL2.1</source>
            <translation>Телебачення, лінії зв’язку</translation>
        </message>
        <message id="paramLfL4.title">
            <source>paramLfL4.title</source>
            <translation>Тип споруди (економічні втрати)</translation>
        </message>
        <message id="paramLfL4.0">
            <source>paramLfL4.0</source>
            <translation>Споруда з небезпекою вибуху</translation>
        </message>
        <message id="paramLfL4.1">
            <source>paramLfL4.1</source>
            <translation>Лікарня</translation>
        </message>
        <message id="paramLfL4.2">
            <source>paramLfL4.2</source>
            <translation>Промислова споруда</translation>
        </message>
        <message id="paramLfL4.3">
            <source>paramLfL4.3</source>
            <translation>Музей</translation>
        </message>
        <message id="paramLfL4.4">
            <source>paramLfL4.4</source>
            <translation>Сільськогосподарська споруда</translation>
        </message>
        <message id="paramLfL4.5">
            <source>paramLfL4.5</source>
            <translation>Готель</translation>
        </message>
        <message id="paramLfL4.6">
            <source>paramLfL4.6</source>
            <translation>Школа</translation>
        </message>
        <message id="paramLfL4.7">
            <source>paramLfL4.7</source>
            <translation>Офіс</translation>
        </message>
        <message id="paramLfL4.8">
            <source>paramLfL4.8</source>
            <translation>Церква</translation>
        </message>
        <message id="paramLfL4.9">
            <source>paramLfL4.9</source>
            <translation>Адміністративна будівля</translation>
        </message>
        <message id="paramLfL4.10">
            <source>paramLfL4.10</source>
            <translation>Інші споруди</translation>
        </message>
    </context>
</TS>
