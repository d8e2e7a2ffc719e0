// The widget-free rules of the form controls: symbol splits, value labels, the number field's
// formatter and the dimension panel's precisions and result texts.
#include "forms/symbolParts.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsProject.h"
#include "forms/areaPrecisions.h"
#include "forms/dimensionPanelModel.h"
#include "forms/fieldEntry.h"
#include "forms/formRules.h"
#include "document/lpsDoc.h"
#include "forms/numberFieldModel.h"
#include "risk_model/riskObject.h"
#include "platform/numbers.h"
#include "platform/quantity.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tavix;

TEST(SymbolSplit, HeadAndSubscript)
{
    const struct {
        const char* symbol;
        int style;
        std::optional<SymbolParts> parts;
    } cases[] = {
        {"KS1", 1, SymbolParts{"K", "S1"}},
        {"PSPD", 1, SymbolParts{"P", "SPD"}},
        {"rt", 1, SymbolParts{"r", "t"}},
        {"L", 1, SymbolParts{"L", ""}},
        {"KS1", 0, SymbolParts{"", "KS1"}},
        {"KS1", 3, SymbolParts{"KS1", ""}},
        {"R1a", 2, SymbolParts{"R1", "a"}},
        {"Cldx", -1, std::nullopt},
        {"", 1, std::nullopt},
        {"", -1, std::nullopt},
        {"", 0, std::nullopt},
        // Never passed by a page; the view must still do something sensible.
        {"KS1", 7, SymbolParts{"KS1", ""}},
        {"KS1", -4, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitSymbol(QString::fromUtf8(c.symbol), c.style), c.parts) << c.symbol << " " << c.style;
}

TEST(SymbolSplit, CountsUserPerceivedCharacters)
{
    // "é" as e + combining acute, a flag of two regional indicators, a letter outside the BMP: each
    // is one character of several code units and must never be cut.
    const QString eAcute = QStringLiteral("e\u0301");
    const QString flag = QString::fromUtf8("\U0001F1FA\U0001F1E6");
    const QString fraktur = QString::fromUtf8("\U0001D504");
    const struct {
        QString symbol;
        int style;
        QString head;
        QString tail;
    } cases[] = {
        {eAcute + "x", 1, eAcute, "x"},   {"K" + eAcute + "1", 2, "K" + eAcute, "1"}, {flag + "S", 1, flag, "S"},
        {fraktur + "t", 1, fraktur, "t"}, {"r" + fraktur, 1, "r", fraktur},
    };
    for (const auto& c : cases) {
        const auto parts = splitSymbol(c.symbol, c.style);
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(parts->head, c.head);
        EXPECT_EQ(parts->tail, c.tail);
    }
}

TEST(ValueLabel, PrintfGWithAPoint)
{
    test::ScopedCLocale ru("ru_RU.UTF-8");
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"},         {0.5, "0.5"},   {0.012, "0.012"},   {0.0001, "0.0001"},       {1e-05, "1e-05"},
        {2.5, "2.5"},     {1e6, "1e+06"}, {123456, "123456"}, {1234567, "1.23457e+06"}, {0, "0"},
        {-0.25, "-0.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueLabelText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberField, ShowsTheNumberThroughTheFormatter)
{
    const struct {
        int digits;
        char sep;
        std::optional<double> number;
        const char* text;
    } cases[] = {
        {3, '.', 4.56789, "4.568"},   {3, '.', 40, "40"},
        {3, '.', 2.5, "2.5"},         {3, '.', 0.0001, "0"},
        {3, '.', 0.0625, "0.062"},                                      // half to even
        {3, '.', -5, "-5"},           {3, '.', 1234567.5, "1234567.5"}, // no grouping
        {7, '.', 0.00001, "0.00001"}, {0, '.', 12.4, "12"},
        {0, '.', 12.7, "13"},         {3, ',', 4.56789, "4,568"},
        {3, '.', std::nullopt, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldText(c.number, fieldFormatter(c.digits, QChar(c.sep))), QString::fromLatin1(c.text))
            << c.digits << " " << c.text;
}

// An empty field shows, in place of the number, the one the computation takes while the parameter
// holds none: also while the user is clearing a stored number, so that it shows what emptying
// leaves.
TEST(NumberField, AnEmptyFieldShowsTheFallbackTheComputationTakes)
{
    DocumentController document;
    RiskObject& rsk = *document.project().rsk().front();
    const CaseAccessor acc = [&rsk] { return &rsk; };
    const auto tolerable = [](int index, std::optional<double> number) {
        return std::make_shared<RiskParam>(paramRt(), QString(), true, index, number);
    };
    // A definition without choices makes a typed value: it reads the number its text begins with.
    const PcVar typedEntry({}, QStringLiteral("Высота"), {}, QStringLiteral("H"));
    const auto typed = std::make_shared<RiskParam>(typedEntry, QStringLiteral("2.5 m"), false, 0, std::nullopt);
    const struct {
        const char* what;
        RiskParamPtr param;
        int digits;
        char sep;
        const char* placeholder;
    } cases[] = {
        // clang-format off
        {"a free number emptied", std::make_shared<RiskParam>(paramNg(), std::nullopt), 3, '.', "0"},
        {"a free number being cleared", std::make_shared<RiskParam>(paramNg(), 4.0), 3, '.', "0"},
        {"R1: the catalogue's value", tolerable(0, std::nullopt), 7, '.', "0.00001"},
        {"R3 being cleared: the catalogue's value", tolerable(2, 3e-5), 7, '.', "0.0001"},
        {"with the field's separator", tolerable(1, std::nullopt), 7, ',', "0,001"},
        {"with the field's digits", tolerable(0, std::nullopt), 3, '.', "0"},
        {"an index outside the choices", tolerable(9, std::nullopt), 7, '.', "0"},
        {"a typed value", typed, 3, '.', "2.5"},
        {"a line length emptied: the 1000 m the line counts", std::make_shared<RiskParam>(paramLineLength(), std::nullopt), 0, '.', "1000"},
        {"a line length being cleared", std::make_shared<RiskParam>(paramLineLength(), 250.0), 0, '.', "1000"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rsk.setRt1(c.param);
        const NumberFieldModel model(document, QString(),
                                     ParamBinding::to<RiskObject>(acc, &RiskObject::Rt1, &RiskObject::setRt1), acc,
                                     c.digits, QChar(c.sep));
        EXPECT_EQ(model.placeholder(), QString::fromLatin1(c.placeholder));
    }
}

TEST(NumberField, ReadsWhatTheUserLeft)
{
    const struct {
        char sep;
        const char* text;
        FieldEntry::Kind kind;
        double number;
    } cases[] = {
        {'.', "12.7", FieldEntry::Number, 12.7},
        {'.', "-5", FieldEntry::Negative, -5}, // most quantities cannot be negative
        {'.', " 40 ", FieldEntry::Number, 40},
        {'.', "0.123456789", FieldEntry::Number, 0.123456789}, // stored as read; digits limit only the display
        {',', "0,5", FieldEntry::Number, 0.5},
        {'.', "", FieldEntry::Empty, 0},
        {'.', "   ", FieldEntry::Empty, 0},
        {'.', "abc", FieldEntry::Unreadable, 0},
        {'.', "12 m", FieldEntry::Unreadable, 0},
        {',', "0.5", FieldEntry::Number, 0.5}, // the point the application prints reads everywhere
        {'.', "0,5", FieldEntry::Number, 0.5}, // and the comma, whatever the locale: fields group no digits
        {'.', "1,234.5", FieldEntry::Unreadable, 0},
        {',', "1 234,5", FieldEntry::Unreadable, 0},
        {'.', "-0", FieldEntry::Number, 0},
        {'.', "-2.5", FieldEntry::Negative, -2.5},
    };
    for (const auto& c : cases) {
        const FieldEntry e = readFieldEntry(QString::fromLatin1(c.text), fieldFormatter(3, QChar(c.sep)),
                                            Quantity::length);
        EXPECT_EQ(e.kind, c.kind) << c.text;
        if (c.kind == FieldEntry::Number) {
            EXPECT_DOUBLE_EQ(e.number, c.number) << c.text;
        }
    }
    // A quantity that may be negative takes a negative number; none takes infinity.
    EXPECT_EQ(readFieldEntry("-2.5", fieldFormatter(3, '.'), Quantity::length, NumberSign::any).kind,
              FieldEntry::Number);
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    for (const NumberSign sign : {NumberSign::any, NumberSign::nonNegative}) {
        for (const QString& text : {huge, "-" + huge})
            EXPECT_EQ(readFieldEntry(text, fieldFormatter(3, '.'), Quantity::length, sign).kind, FieldEntry::TooLarge);
    }
}

// Each kind of quantity has a largest value, on either side of zero where it may be negative: a field
// refuses a finite number beyond it as it refuses infinity, and reads a vanishingly small number as
// the zero it is.
TEST(NumberField, KeepsEachKindOfQuantityWithinItsBound)
{
    const QString zeros(400, QLatin1Char('0'));
    const QString e300 = "1" + QString(300, QLatin1Char('0'));
    const struct {
        Quantity quantity;
        NumberSign sign;
        QString text;
        FieldEntry::Kind kind;
    } cases[] = {
        {Quantity::length, NumberSign::nonNegative, "10000", FieldEntry::Number},
        {Quantity::length, NumberSign::nonNegative, "10000.001", FieldEntry::TooLarge},
        {Quantity::length, NumberSign::nonNegative, "1" + QString(301, QLatin1Char('0')), FieldEntry::TooLarge},
        {Quantity::length, NumberSign::any, "-10000", FieldEntry::Number},
        {Quantity::length, NumberSign::any, "-" + e300, FieldEntry::TooLarge},
        {Quantity::length, NumberSign::nonNegative, "0." + zeros + "1", FieldEntry::Number},
        {Quantity::length, NumberSign::any, "-0." + zeros + "1", FieldEntry::Number},
        {Quantity::area, NumberSign::nonNegative, "100000000000", FieldEntry::Number},
        {Quantity::area, NumberSign::nonNegative, "100000000001", FieldEntry::TooLarge},
        {Quantity::density, NumberSign::nonNegative, e300, FieldEntry::TooLarge},
        {Quantity::density, NumberSign::nonNegative, "250", FieldEntry::Number},
        {Quantity::hoursPerYear, NumberSign::nonNegative, "8760", FieldEntry::Number},
        {Quantity::hoursPerYear, NumberSign::nonNegative, "8761", FieldEntry::TooLarge},
        {Quantity::daysPerYear, NumberSign::nonNegative, "366", FieldEntry::TooLarge},
        {Quantity::risk, NumberSign::nonNegative, "0.00001", FieldEntry::Number},
        {Quantity::risk, NumberSign::nonNegative, "1.5", FieldEntry::TooLarge},
        {Quantity::count, NumberSign::nonNegative, "8000000000", FieldEntry::Number},
        {Quantity::value, NumberSign::nonNegative, e300, FieldEntry::TooLarge},
        {Quantity::resistivity, NumberSign::nonNegative, "3000", FieldEntry::Number},
    };
    for (const auto& c : cases) {
        const FieldEntry e = readFieldEntry(c.text, fieldFormatter(3, '.'), c.quantity, c.sign);
        EXPECT_EQ(e.kind, c.kind) << c.text.left(16).toStdString();
        if (c.kind == FieldEntry::Number) {
            EXPECT_LE(std::abs(e.number), largestValue(c.quantity));
        }
    }
    // The number a field shows is taken back as it is, whatever brought it there.
    EXPECT_EQ(readFieldEntry("400", fieldFormatter(0, '.'), Quantity::daysPerYear, NumberSign::nonNegative, 400.0).kind,
              FieldEntry::Number);
}

// Why a field refused an entry, in the interface language; a long entry is named by its start.
TEST(NumberField, SaysWhyItRefusedAnEntry)
{
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const struct {
        const char* language;
        QString text;
        std::optional<Quantity> quantity;
        const char* reason;
    } cases[] = {
        {"ru", "-3", Quantity::length, "«-3» не принято: значение не может быть отрицательным."},
        {"ru", "abc", Quantity::length, "«abc» не принято: это не число."},
        {"ru", "", Quantity::length, "Пустое поле не принято: нужно число."},
        {"ru", huge, std::nullopt, "«10000000000000000000000…» не принято: число слишком велико."},
        // A number beyond the bound of its kind names the bound, in the interface language.
        {"ru", huge, Quantity::length,
         "«10000000000000000000000…» не принято: длина, высота или расстояние не может быть больше 10\u202f000 м."},
        {"uk", "20000", Quantity::length,
         "«20000» не прийнято: довжина, висота чи відстань не може бути більшою за 10\u202f000 м."},
        {"ru", "1e300", Quantity::density, "«1e300» не принято: это не число."},
        {"ru", "2000", Quantity::density,
         "«2000» не принято: плотность ударов не может быть больше 1000 на км² в год."},
        {"uk", "9000", Quantity::hoursPerYear, "«9000» не прийнято: у році не більше ніж 8760 год."},
    };
    for (const auto& c : cases) {
        settings::setString("language", c.language);
        const FieldEntry e = readFieldEntry(c.text, fieldFormatter(3, '.'), c.quantity);
        EXPECT_EQ(refusalText(e, c.text), QString::fromUtf8(c.reason));
    }
    // Every kind names its bound in both languages.
    for (const char* language : {"ru", "uk"}) {
        settings::setString("language", language);
        for (Quantity q : {Quantity::length, Quantity::area, Quantity::count, Quantity::value, Quantity::density,
                           Quantity::hoursPerYear, Quantity::daysPerYear, Quantity::risk, Quantity::resistivity}) {
            QString reason = refusalText(readFieldEntry(huge, fieldFormatter(3, '.'), q), huge);
            const QString bound = formatFixed(largestValue(q), 0);
            EXPECT_TRUE(reason.remove(QChar(0x202F)).contains(bound)) << reason.toStdString();
        }
    }
    EXPECT_EQ(refusalText(readFieldEntry("3", fieldFormatter(3, '.'), Quantity::length), "3"), QString());
}

TEST(ModelPrecision, SliderGivesAdTwiceTheSettingAndAmTheSetting)
{
    const struct {
        double setting;
        double ad;
        double am;
    } cases[] = {
        {1, 2, 1},
        {4, 8, 4},
        {10, 20, 10},
        // The slider moves in whole steps within 1..10.
        {3.4, 6, 3},
        {0, 2, 1},
        {-3, 2, 1},
        {12, 20, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaPrecisions(c.setting), (AreaPrecisions{c.ad, c.am})) << c.setting;
}

TEST(ModelResult, RoundedToHundredthsAndWrittenShortest)
{
    const struct {
        double computed;
        double stored;
        const char* shown;
    } cases[] = {
        {1234.5678, 1234.57, "1234.57"},    {1500, 1500, "1500.0"}, {0.125, 0.13, "0.13"},
        {-0.125, -0.13, "-0.13"},           {0, 0, "0.0"},          {2.004999, 2, "2.0"},
        {98765.4321, 98765.43, "98765.43"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(roundToHundredths(c.computed), c.stored) << c.computed;
        EXPECT_EQ(areaResultText(roundToHundredths(c.computed)), QString::fromLatin1(c.shown)) << c.computed;
    }
}

namespace {

// A block of the given sizes at (x, y) whose roof reaches `gable` above its walls, its ridge from
// offsetL1 to offsetL2 short of the far end and offsetW across.
std::shared_ptr<BuildingBlock> gabledBlock(double length, double width, double height, double gable, double x = 0,
                                           double y = 0, double offsetL1 = 0, double offsetL2 = 0, double offsetW = 0)
{
    auto roof = std::make_shared<BuildingRoof>(gable);
    auto block = BuildingBlock::rectangular(QStringLiteral("Block"), length, width, height, roof);
    roof->offsetL1 = offsetL1;
    roof->offsetL2 = offsetL2;
    roof->offsetW = offsetW;
    block->setPosition(x, y);
    return block;
}

} // namespace

// The areas the panel computes from the building model are stored in the case, and the case must
// open as stored: every area the model makes of blocks within their fields' bounds lies within the
// bound of the area fields. The models here are those blocks at the bounds: a tower, the largest
// block, the largest cone, and ridges as far apart as positions and offsets take them.
TEST(ModelAreas, TheAreasOfBlocksAtTheirBoundsOpenAsComputed)
{
    const double most = largestValue(Quantity::length);
    const struct {
        const char* what;
        std::function<BuildingObject::BlockList()> blocks;
    } models[] = {
        {"a tower of 6 km", [] { return BuildingObject::BlockList{gabledBlock(10, 10, 6000, 0)}; }},
        {"the largest block",
         [&] { return BuildingObject::BlockList{gabledBlock(most, most, most, most, 0, 0, 0, 0, most / 2)}; }},
        {"the largest cone",
         [&] {
             return BuildingObject::BlockList{
                 BuildingBlock::round(QStringLiteral("Cone"), most, most, std::make_shared<BuildingRoof>(most))};
         }},
        {"ridges as far apart as the fields take them",
         [&] {
             return BuildingObject::BlockList{gabledBlock(0, 0, most, most, -most, -most, -most, most, -most),
                                              gabledBlock(most, most, most, most, most, most, most, -most, most)};
         }},
    };
    for (const auto& model : models) {
        SCOPED_TRACE(model.what);
        DocumentController document;
        RiskObject* shown = document.project().rsk().front().get();
        BuildingObject& building = document.project().building();
        building.setBlocks(model.blocks());
        shown->setBuilding(BuildingConfig::model);
        DimensionPanelModel panel(
            document, QStringLiteral("riskForm.building"), false, [shown] { return shown; },
            [&building] { return &building; }, caseDimensionBindings([shown] { return shown; }));
        ASSERT_TRUE(panel.beginComputation());
        ASSERT_EQ(panel.finishComputation(), DimensionPanelModel::Outcome::Computed);
        const std::optional<double> ad = shown->customAd()->rawDouble();
        const std::optional<double> am = shown->customAm()->rawDouble();
        ASSERT_TRUE(ad && am);
        EXPECT_EQ(*ad, roundToHundredths(*building.calcArea(AreaType::Ad, 2)));
        EXPECT_LE(*ad, largestValue(Quantity::area));
        EXPECT_LE(*am, largestValue(Quantity::area));

        testing::internal::CaptureStderr();
        const ProjectReading read = readProject(document.project().archivedData());
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(read.project);
        EXPECT_EQ(told, "");
        EXPECT_EQ(read.project->casesLeftOut(), 0u);
        ASSERT_EQ(read.project->rsk().size(), 1u);
        const RiskObject& back = *read.project->rsk().front();
        EXPECT_EQ(back.name(), shown->name());
        EXPECT_EQ(back.customAd()->rawDouble(), ad);
        EXPECT_EQ(back.customAm()->rawDouble(), am);
        EXPECT_EQ(back.Ad(), shown->Ad());
    }
}
