// The rules of the LPS class reference page without a widget: what a new page shows, what a
// change of class, rod height or resistivity changes, and the data of the two charts. Run under a
// Russian C locale: every number on the page is written with a point whatever the locale.
#include "lps_classes/lpsClassTableModel.h"

#include "platform/localization.h"
#include "platform/numberFieldFormatter.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

// This is the ring character that every angle text ends with; the chart title also uses it as the
// degree sign.
const QString kRing = QString(QChar(0x02DA));

class LpsClassTableModelTest : public test::RussianLocaleTest {
protected:
    void SetUp() override
    {
        test::RussianLocaleTest::SetUp();
        settings::setString("language", "ru");
        // Both languages are set because the page takes its texts from two sources: the interface
        // setting and the system language. The last test relies on the two being able to differ.
        setSystemLanguageForTesting(QStringLiteral("ru"));
    }
    // Only the system language override is undone here, so later tests see the real system
    // language again.
    void TearDown() override { setSystemLanguageForTesting(std::nullopt); }

    // A number as the fields write it, with the system's decimal separator.
    static QString field(const char* text)
    {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), NumberFieldFormatter::systemDecimalSeparator());
    }

    // gtest builds a new fixture for each TEST_F, so every test starts from a freshly constructed
    // model.
    LpsClassTableModel model;
};

} // namespace

// A new model holds LPS IV with sphere 60, rod 5 and resistivity 1100, and its texts are already
// filled, but neither chart has data until the title is shown.
TEST_F(LpsClassTableModelTest, NewPageShowsClassFourWithEmptyCharts)
{
    EXPECT_EQ(model.lpsClass(), LpsLevel::LPS4);
    EXPECT_EQ(model.sphereSize(), 60);
    EXPECT_EQ(model.rodHeight(), 5);
    EXPECT_EQ(model.ro(), 1100);
    EXPECT_TRUE(model.dataset().empty());
    EXPECT_TRUE(model.earthset().empty());

    EXPECT_EQ(model.pageTitle(), "Класс СМЗ");
    EXPECT_EQ(model.classBoxTitle(), "Параметры класса СМЗ");
    EXPECT_EQ(model.calcBoxTitle(), "Расчёт");
    EXPECT_EQ(model.classChoices(), QStringList({"LPS I", "LPS II", "LPS III", "LPS IV"}));
    EXPECT_EQ(model.classIndex(), 3);
    EXPECT_EQ(model.classNameText(), "LPS IV");
    EXPECT_EQ(model.sphereText(), "60 м");
    EXPECT_EQ(model.maxRodText(), "<60 м");
    EXPECT_EQ(model.meshText(), "20х20 м");
    EXPECT_EQ(model.distanceText(), "20 м");
    EXPECT_EQ(model.currentText(), "16 кА");
    EXPECT_EQ(model.rodHeightFieldText(), "5");
    EXPECT_EQ(model.roFieldText(), "1100");
    EXPECT_EQ(model.angleText(), "Защитный угол - 72.35" + kRing);
    EXPECT_EQ(model.deepHText(), "5.00м");
    EXPECT_EQ(model.deepVText(), "2.50м");

    // Both charts are empty, show the "no data" text and give no probe at any position.
    for (const ChartData& chart : {model.angleChart(), model.earthChart()}) {
        EXPECT_TRUE(chart.points.empty());
        EXPECT_EQ(chart.emptyText(), "Нет данных");
        EXPECT_FALSE(chart.probe(0).has_value());
    }
}

TEST_F(LpsClassTableModelTest, ShowingTheTitleFillsBothCharts)
{
    QSignalSpy spy(&model, &LpsClassTableModel::changed);
    // titleShown is what fills the charts, and it emits changed exactly once.
    model.titleShown();
    EXPECT_EQ(spy.count(), 1);

    const auto& angles = model.dataset();
    ASSERT_EQ(angles.size(), 61u);
    // The angle chart has one point per whole metre from 0 to the sphere radius, so LPS IV with
    // radius 60 has 61 points. Each point is labelled with its height and valued by
    // LpsLevel::angle.
    for (int h = 0; h <= 60; ++h) {
        const ChartPoint& p = angles[static_cast<std::size_t>(h)];
        EXPECT_EQ(p.axisLabel, QString::number(h));
        EXPECT_EQ(p.value, LpsLevel(LpsLevel::LPS4).angle(h));
    }
    EXPECT_EQ(angles[0].value, angles[2].value); // heights below 2 m count as 2 m
    EXPECT_EQ(angles[5].description, "Высота 5м");
    EXPECT_EQ(angles[60].value, 23.22919);

    const auto& earth = model.earthset();
    ASSERT_EQ(earth.size(), 30u);
    // The earth chart has 30 points at resistivities 100, 200, up to 3000, each labelled with its
    // resistivity; for LPS IV every value is 5 m.
    for (int i = 0; i < 30; ++i) {
        const ChartPoint& p = earth[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.axisLabel, QString::number(100 * (i + 1)));
        EXPECT_EQ(p.value, 5);
    }
    EXPECT_EQ(earth[0].description, "Удельное сопротивление грунта 100 Ом·м");
    EXPECT_EQ(earth[29].description, "Удельное сопротивление грунта 3000 Ом·м");
}

TEST_F(LpsClassTableModelTest, EveryClassShowsItsOwnDataAndCharts)
{
    struct Row {
        int index;
        const char* name;
        const char* sphere;
        const char* maxRod;
        const char* mesh;
        const char* distance;
        const char* current;
        std::size_t anglePoints;
        const char* angleAt5;
        // The electrode lengths are taken at the model's default resistivity of 1100, and in every
        // row deepV is half of deepH.
        const char* deepH; // at 1100 ohm m
        const char* deepV;
    };
    const Row rows[] = {
        {0, "LPS I", "20 м", "<20 м", "5х5 м", "10 м", "3 кА", 21, "59.01", "23.00м", "11.50м"},
        {1, "LPS II", "30 м", "<30 м", "10х10 м", "10 м", "5 кА", 31, "64.87", "11.14м", "5.57м"},
        {2, "LPS III", "45 м", "<45 м", "15х15 м", "15 м", "10 кА", 46, "69.57", "5.00м", "2.50м"},
        {3, "LPS IV", "60 м", "<60 м", "20х20 м", "20 м", "16 кА", 61, "72.35", "5.00м", "2.50м"},
    };
    // The charts are filled once here; after that, each chooseClass recalculates them, as the
    // changing point counts in the rows show.
    model.titleShown();
    // From the last class back to the first, so that every row is a change of class.
    for (int i = 3; i >= 0; --i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        model.chooseClass(row.index);
        EXPECT_EQ(model.classIndex(), row.index);
        EXPECT_EQ(model.lpsClass(), LpsLevel::allCases()[static_cast<std::size_t>(row.index)]);
        EXPECT_EQ(model.classNameText(), row.name);
        EXPECT_EQ(model.sphereText(), row.sphere);
        EXPECT_EQ(model.maxRodText(), row.maxRod);
        EXPECT_EQ(model.meshText(), row.mesh);
        EXPECT_EQ(model.distanceText(), row.distance);
        EXPECT_EQ(model.currentText(), row.current);
        EXPECT_EQ(model.sphereSize(), model.lpsClass().sphereSize());
        // The number of angle points is the sphere radius plus one: 20 + 1 = 21 for LPS I, up to
        // 60 + 1 = 61 for LPS IV.
        ASSERT_EQ(model.dataset().size(), row.anglePoints);
        EXPECT_EQ(model.dataset().back().axisLabel, QString::number(row.anglePoints - 1));
        EXPECT_EQ(model.angleText(), "Защитный угол - " + QString::fromLatin1(row.angleAt5) + kRing);
        EXPECT_EQ(model.deepHText(), row.deepH);
        EXPECT_EQ(model.deepVText(), row.deepV);
        EXPECT_EQ(model.earthset().size(), 30u);
        // earthset()[10] is the point at resistivity 100 × (10 + 1) = 1100, so it must equal the
        // class's own minimum length at the model's resistivity.
        EXPECT_EQ(model.earthset()[10].value, model.lpsClass().earthMinLength(1100));
    }
}

// Re-choosing LPS IV through either setLpsClass or index 3, or choosing index -1 or 4, which lie
// outside the four classes, emits nothing and leaves the charts unfilled.
TEST_F(LpsClassTableModelTest, ChoosingTheClassAlreadyChosenOrNoClassRunsNothing)
{
    QSignalSpy spy(&model, &LpsClassTableModel::changed);
    model.setLpsClass(LpsLevel::LPS4);
    model.chooseClass(3);
    model.chooseClass(-1);
    model.chooseClass(4);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(model.dataset().empty()); // no recalculation either
    EXPECT_EQ(model.lpsClass(), LpsLevel::LPS4);
}

TEST_F(LpsClassTableModelTest, RodHeightChangesTheAngleTextButNotTheCharts)
{
    struct Row {
        LpsLevel level;
        double height;
        const char* angle; // nullptr: the angle method does not apply
    };
    // For LPS IV, any height at or below 2 m gets the 2 m angle of 78.88. The method stops
    // applying just above the sphere radius (60.01 for LPS IV, 21 for LPS I), and at the radius
    // itself both classes give 23.23.
    const Row rows[] = {
        {LpsLevel::LPS4, 0, "78.88"},   {LpsLevel::LPS4, 2, "78.88"},   {LpsLevel::LPS4, -3, "78.88"},
        {LpsLevel::LPS4, 5, "72.35"},   {LpsLevel::LPS4, 60, "23.23"},  {LpsLevel::LPS4, 60.01, nullptr},
        {LpsLevel::LPS4, 120, nullptr}, {LpsLevel::LPS4, 121, nullptr}, {LpsLevel::LPS1, 5, "59.01"},
        {LpsLevel::LPS1, 20, "23.23"},  {LpsLevel::LPS1, 21, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level.className().toStdString() + " h=" + plainNumberText(row.height).toStdString());
        model.setLpsClass(row.level);
        model.titleShown();
        const auto angles = model.dataset();
        const auto earth = model.earthset();
        // The spy is created after titleShown, so it counts only the signal caused by
        // setRodHeight.
        QSignalSpy spy(&model, &LpsClassTableModel::changed);
        model.setRodHeight(row.height);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(model.angleApplies(), row.angle != nullptr);
        if (row.angle)
            EXPECT_EQ(model.angleText(), "Защитный угол - " + QString::fromLatin1(row.angle) + kRing);
        else
            EXPECT_EQ(model.angleText(), "Защитный угол - метод неприменим: молниеприёмник выше радиуса сферы");
        // A rod height change alters only the angle text; the charts are compared by value with
        // the copies taken before the change.
        EXPECT_EQ(model.dataset(), angles);
        EXPECT_EQ(model.earthset(), earth);
    }
}

TEST_F(LpsClassTableModelTest, ResistivityGivesBothElectrodeLengths)
{
    struct Row {
        LpsLevel level;
        double ro;
        const char* deepH;
        const char* deepV;
    };
    const Row rows[] = {
        {LpsLevel::LPS4, 1100, "5.00м", "2.50м"},   {LpsLevel::LPS4, -50, "5.00м", "2.50м"},
        {LpsLevel::LPS1, 1100, "23.00м", "11.50м"}, {LpsLevel::LPS1, 500, "5.00м", "2.50м"},
        {LpsLevel::LPS1, 0, "5.00м", "2.50м"},      {LpsLevel::LPS1, 3000, "80.00м", "40.00м"},
        {LpsLevel::LPS2, 800, "5.00м", "2.50м"},    {LpsLevel::LPS2, 3000, "50.00м", "25.00м"},
        {LpsLevel::LPS3, 3000, "5.00м", "2.50м"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level.className().toStdString() + " ro=" + plainNumberText(row.ro).toStdString());
        model.setLpsClass(row.level);
        model.setRo(row.ro);
        EXPECT_EQ(model.deepHText(), row.deepH);
        EXPECT_EQ(model.deepVText(), row.deepV);
    }
}

TEST_F(LpsClassTableModelTest, TypedNumbersAreTakenAndRefusedEntriesKeepTheValue)
{
    struct Row {
        QString text;
        bool taken;
        double rodHeight; // after the entry
    };
    // Taken: numbers with the system separator and numbers padded with spaces. Refused: letters,
    // empty text, a negative number, trailing characters, 1 followed by 400 zeros, and 20000. A
    // refusal keeps the earlier value: 12.5 after the first row, 7 after the fourth.
    const Row rows[] = {
        {field("12.5"), true, 12.5},
        {QStringLiteral("abc"), false, 12.5},
        {QString(), false, 12.5},
        {QStringLiteral("  7 "), true, 7},
        {QStringLiteral("-3"), false, 7},
        {QStringLiteral("4x"), false, 7},
        {QStringLiteral("1") + QString(400, QLatin1Char('0')), false, 7},
        {QStringLiteral("20000"), false, 7},
        {field("0.125"), true, 0.125},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        QSignalSpy spy(&model, &LpsClassTableModel::changed);
        const std::optional<QString> refused = model.enterRodHeight(row.text);
        EXPECT_EQ(!refused, row.taken);
        // A taken entry returns nullopt, which value_or turns into "x" here, so this check passes
        // only if every refusal carries a non-empty message.
        EXPECT_EQ(refused.value_or("x").isEmpty(), false) << "a refusal says why";
        EXPECT_EQ(model.rodHeight(), row.rodHeight);
        // Exactly one changed signal is emitted per entry, whether it is taken or refused.
        EXPECT_EQ(spy.count(), 1); // the field shows the kept value again after a refused entry
    }
    // Shown with at most two fraction digits, halves to even.
    EXPECT_EQ(model.rodHeightFieldText(), field("0.12"));

    // enterRo follows the same contract: an empty optional (false) when the entry is taken, and a
    // message (true) when it is refused.
    EXPECT_FALSE(model.enterRo(QStringLiteral("2000")));
    EXPECT_EQ(model.ro(), 2000);
    EXPECT_TRUE(model.enterRo(QStringLiteral("много")));
    EXPECT_EQ(model.ro(), 2000);
    // A resistivity of 1e300 no soil has: refused, and the electrode lengths stay printable.
    EXPECT_TRUE(model.enterRo(QStringLiteral("1") + QString(300, QLatin1Char('0'))));
    EXPECT_EQ(model.ro(), 2000);
    // After two refusals, the field text still shows the kept value of 2000.
    EXPECT_EQ(model.roFieldText(), "2000");
}

TEST_F(LpsClassTableModelTest, ChartSettingsTextsAndRanges)
{
    model.titleShown();
    const ChartData angle = model.angleChart();
    EXPECT_EQ(angle.points, model.dataset());
    EXPECT_EQ(angle.title, "Защитный угол");
    EXPECT_EQ(angle.subtitle, "в зависимости от высоты молниеприёмника");
    EXPECT_EQ(angle.horizontalTitle, "Высота молниеприёмника, м");
    EXPECT_EQ(angle.verticalTitle, "Защитный угол, ˚");
    // The angle chart uses 7 grid lines each way and a 10 to 85 range, and it labels every 5th of
    // its 61 points; the earth chart labels every one of its 30 points.
    EXPECT_EQ(angle.verticalGridLines, 7);
    EXPECT_EQ(angle.horizontalGridLines, 7);
    EXPECT_EQ(angle.verticalAxisLabels, 7);
    EXPECT_EQ(angle.rangeMin(), 10);
    EXPECT_EQ(angle.rangeMax(), 85);
    EXPECT_EQ(angle.valueFormat(72.34514), "72.35" + kRing);
    EXPECT_EQ(angle.axisLabelStep(), 5);

    const ChartData earth = model.earthChart();
    EXPECT_EQ(earth.points, model.earthset());
    EXPECT_EQ(earth.title, "Минимальная длина заземлителя");
    EXPECT_EQ(earth.subtitle, "в зависимости от удельного сопротивления грунта");
    EXPECT_EQ(earth.horizontalTitle, "Удельное сопротивление грунта, Ом·м");
    EXPECT_EQ(earth.verticalTitle, "Длина заземлителя, м");
    EXPECT_EQ(earth.verticalGridLines, 12);
    EXPECT_EQ(earth.horizontalGridLines, 8);
    EXPECT_EQ(earth.verticalAxisLabels, 8);
    EXPECT_EQ(earth.rangeMin(), 0);
    EXPECT_EQ(earth.rangeMax(), 80);
    EXPECT_EQ(earth.valueFormat(5), "5.00 м");
    EXPECT_EQ(earth.axisLabelStep(), 1);

    model.setLpsClass(LpsLevel::LPS1);
    EXPECT_EQ(model.earthChart().points.back().value, 80);
    EXPECT_EQ(model.earthChart().rangeMax(), 80);
    EXPECT_EQ(model.angleChart().points.size(), 21u);
    EXPECT_EQ(model.angleChart().axisLabelStep(), 1);
}

// Floor and ceiling set the narrowest range; any point below the floor or above the ceiling widens
// the range to that point, as 3 and 141.85 do here.
TEST(LpsChartData, RangeWidensToValuesOutsideFloorAndCeiling)
{
    ChartData chart;
    chart.floor = 10;
    chart.ceiling = 85;
    EXPECT_EQ(chart.rangeMin(), 10);
    EXPECT_EQ(chart.rangeMax(), 85);
    chart.points = {{3, "0", ""}, {50, "1", ""}, {141.85, "2", ""}};
    EXPECT_EQ(chart.rangeMin(), 3);
    EXPECT_EQ(chart.rangeMax(), 141.85);
}

// probe takes x in units of point index. It clamps x to the range 0 to the last index and picks
// the nearest point (0.4 gives 0, 0.6 gives 1, 1.25 gives 1). lineValue interpolates linearly
// between neighbours, so 0.4 gives 10 + 0.4 × 10 = 14 and 1.5 gives 30.
TEST(LpsChartData, ProbeFindsTheNearestPointAndTheLineBetweenPoints)
{
    ChartData chart;
    chart.points = {{10, "a", "first"}, {20, "b", "second"}, {40, "c", "third"}};
    chart.valueFormat = [](double v) { return formatFixed(v, 1); };
    struct Row {
        double x;
        int index;
        double clampedX;
        double lineValue;
    };
    const Row rows[] = {
        {0, 0, 0, 10},       {0.4, 0, 0.4, 14}, {0.6, 1, 0.6, 16}, {1.5, 2, 1.5, 30},
        {1.25, 1, 1.25, 25}, {2, 2, 2, 40},     {-3, 0, 0, 10},    {7, 2, 2, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        const auto probe = chart.probe(row.x);
        ASSERT_TRUE(probe.has_value());
        EXPECT_EQ(probe->index, row.index);
        EXPECT_DOUBLE_EQ(probe->x, row.clampedX);
        EXPECT_DOUBLE_EQ(probe->lineValue, row.lineValue);
        EXPECT_EQ(probe->description, chart.points[static_cast<std::size_t>(row.index)].description);
        EXPECT_EQ(probe->valueText, formatFixed(chart.points[static_cast<std::size_t>(row.index)].value, 1));
    }
    // With a single point, the probe is still valid and any x lands on point 0 with that point's
    // value.
    chart.points.resize(1);
    const auto single = chart.probe(0.3);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->index, 0);
    EXPECT_EQ(single->lineValue, 10);
}

TEST_F(LpsClassTableModelTest, InterfaceLanguageTextsAndSystemLanguageTextsFollowTheirOwnLanguage)
{
    // The captions handed to the text view follow the system language (Russian here); the texts
    // looked up for the page itself follow the interface language (Ukrainian).
    settings::setString("language", "uk");
    // Under the Ukrainian interface, the page title, angle text, deep-H caption and chart
    // descriptions come out Ukrainian, while the box titles, the class picker, sphere and
    // resistivity captions and the empty-chart text stay Russian.
    model.titleShown();
    EXPECT_EQ(model.pageTitle(), "Клас СБЗ");
    EXPECT_EQ(model.angleText(), "Захисний кут - 72.35" + kRing);
    EXPECT_EQ(model.deepHCaption(), "Мінімальна довжина горизонтального заземлювача");
    EXPECT_EQ(model.dataset()[5].description, "Висота 5м");
    EXPECT_EQ(model.classBoxTitle(), "Параметры класса СМЗ");
    EXPECT_EQ(model.classPickerCaption(), "Класс СМЗ");
    EXPECT_EQ(model.sphereCaption(), "Радиус катящейся сферы");
    EXPECT_EQ(model.roCaption(), "Удельное сопротивление грунта");
    EXPECT_EQ(model.angleChart().emptyText(), "Нет данных");

    // Once the system language is also Ukrainian, the box titles switch at once; "16 кА" reads the
    // same in both languages.
    setSystemLanguageForTesting(QStringLiteral("uk"));
    EXPECT_EQ(model.classBoxTitle(), "Параметри класу СБЗ");
    EXPECT_EQ(model.calcBoxTitle(), "Розрахунок");
    EXPECT_EQ(model.currentText(), "16 кА");
}
