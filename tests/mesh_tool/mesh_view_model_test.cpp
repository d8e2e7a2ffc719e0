// What the mesh tool's page shows and does, on its view model.
#include "mesh_tool/meshToolViewModel.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavix;
using Dimension = MeshToolViewModel::Dimension;

namespace {

// Each test starts from cleared settings, with the interface language "ru" and the system language
// "uk", so units and captions come from different tables and a mix-up shows; TearDown drops the
// system-language override for later tests.
class MeshToolViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::clearSettings();
        settings::setString("language", "ru");
        setSystemLanguageForTesting(QStringLiteral("uk"));
    }
    void TearDown() override { setSystemLanguageForTesting(std::nullopt); }
};

} // namespace

TEST_F(MeshToolViewModelTest, InitialPanels)
{
    MeshToolViewModel vm;
    EXPECT_EQ(vm.classNames(), (QStringList{"LPS I", "LPS II", "LPS III", "LPS IV"}));
    // Index 3 is "LPS IV", the model's default class.
    EXPECT_EQ(vm.classIndex(), 3);
    // The unit follows the interface language; the captions the system language.
    EXPECT_EQ(vm.maxSizeText(), QString::fromUtf8("20x20 м"));
    EXPECT_EQ(vm.betweenDownConductorsText(), QString::fromUtf8("20 м"));
    // 50 / 3 = 16.667 m per cell for LPS IV, shown with three decimals.
    EXPECT_EQ(vm.cellSizeText(), QString::fromUtf8("16.667x16.667м"));
    EXPECT_EQ(vm.downConductorSpacingText(), QString::fromUtf8("16.667м /  16.667м"));
    // The counts are those of the default 50 x 50 x 15 building, in this fixed order.
    EXPECT_EQ(vm.productLines(),
              (QStringList{"HXR35 - 216", "HXR37 - 216", "HXR31 - 204", "YTEK - 30", "WELMO - 600"}));
    EXPECT_EQ(vm.maxSizeCaption(), lookupText("uk", "meshModel.maxsize"));
    EXPECT_EQ(vm.cellSizeCaption(), lookupText("uk", "meshModel.size"));
    EXPECT_EQ(vm.buildingCaption(), lookupText("uk", "text.building"));
    // Stepper captions come from the interface-language table, unlike the panel captions above.
    EXPECT_EQ(vm.stepperCaption(Dimension::height), lookupText("ru", "angle.objectH"));
    EXPECT_EQ(vm.stepperValueText(Dimension::length), "50");
    EXPECT_EQ(vm.stepperValueText(Dimension::width), "50");
    EXPECT_EQ(vm.stepperValueText(Dimension::height), "15");
}

TEST_F(MeshToolViewModelTest, ChoosingAClassRebuildsOnlyWhenItChanges)
{
    MeshToolViewModel vm;
    MeshFlatSceneObjects& m = vm.model();
    const auto before = m.conductors();
    // Choosing the class already set leaves the conductor list as it was, so nothing was rebuilt.
    vm.chooseClass(3);
    EXPECT_EQ(m.conductors(), before) << "the class already chosen";
    vm.chooseClass(7);
    // An index past the four classes leaves the class unchanged.
    EXPECT_EQ(m.lpsClass(), LpsLevel::LPS4) << "no such class";

    vm.chooseClass(0);
    EXPECT_EQ(m.lpsClass(), LpsLevel::LPS1);
    EXPECT_EQ(vm.maxSizeText(), QString::fromUtf8("5x5 м"));
    EXPECT_EQ(vm.betweenDownConductorsText(), QString::fromUtf8("10 м"));
    // The old nodes were detached from the root by the rebuild.
    EXPECT_EQ(m.conductors().size(), 42u) << "rebuilt: 20 down-conductors, 11 + 11 roof lines";
    EXPECT_EQ(before.front()->parent(), nullptr);

    // Whole spacings keep a fraction digit.
    vm.model().setBuildingLength(100);
    vm.model().setBuildingWidth(20);
    EXPECT_EQ(vm.cellSizeText(), QString::fromUtf8("5.0x5.0м"));
    EXPECT_EQ(vm.downConductorSpacingText(), QString::fromUtf8("10.0м /  10.0м"));
}

TEST_F(MeshToolViewModelTest, SteppersKeepTheirRangesAndRebuildOnChange)
{
    struct Case {
        Dimension d;
        double min, max, step;
    };
    // The default width of 50 is already its maximum, so its first step up changes nothing and the
    // rebuild check is skipped.
    const Case cases[] = {{Dimension::length, 5, 100, 1},
                          {Dimension::width, 5, 50, 1},
                          {Dimension::height, 5, 20, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.d));
        MeshToolViewModel vm;
        const double start = vm.value(c.d);
        auto conductors = vm.model().conductors();
        vm.stepUp(c.d);
        EXPECT_EQ(vm.value(c.d), std::min(start + c.step, c.max));
        if (vm.value(c.d) != start) {
            EXPECT_NE(vm.model().conductors(), conductors) << "rebuilt";
        }

        // 200 steps exceed every range, even height's 0.5 m steps, so the value must stop at the
        // limit.
        for (int i = 0; i < 200; ++i)
            vm.stepUp(c.d);
        EXPECT_EQ(vm.value(c.d), c.max);
        conductors = vm.model().conductors();
        vm.stepUp(c.d);
        EXPECT_EQ(vm.value(c.d), c.max);
        EXPECT_EQ(vm.model().conductors(), conductors) << "an arrow at the end of its range does nothing";

        for (int i = 0; i < 200; ++i)
            vm.stepDown(c.d);
        EXPECT_EQ(vm.value(c.d), c.min);
        conductors = vm.model().conductors();
        vm.stepDown(c.d);
        // A step down at the minimum likewise leaves the conductors untouched.
        EXPECT_EQ(vm.model().conductors(), conductors);
    }

    MeshToolViewModel vm;
    vm.stepUp(Dimension::height);
    EXPECT_EQ(vm.stepperValueText(Dimension::height), "15.5");
    vm.stepUp(Dimension::height);
    // Stepper values drop a zero fraction (16), unlike the cell and spacing texts (5.0).
    EXPECT_EQ(vm.stepperValueText(Dimension::height), "16");
}

TEST_F(MeshToolViewModelTest, ProductLinesShowTheCodeAndTheCountWithoutAUnit)
{
    // No table holds the product keys: the code and the count are shown as they are, and the
    // line carries no unit, the wire's metres included.
    MeshToolViewModel vm;
    // A key with no table entry comes back unchanged.
    EXPECT_EQ(systemLocalizedString("WELMO - %lld"), "WELMO - %lld");
    EXPECT_EQ(vm.productLines().back(), "WELMO - 600");
}

TEST_F(MeshToolViewModelTest, ModelChangesReachThePage)
{
    MeshToolViewModel vm;
    int changes = 0;
    // At least one announcement is expected, since a single step may relay more than one model
    // change.
    QObject::connect(&vm, &MeshToolViewModel::changed, [&] { ++changes; });
    vm.stepUp(Dimension::length);
    EXPECT_GE(changes, 1);
}

namespace {
class MeshToolRussianLocaleTest : public test::RussianLocaleTest {};
} // namespace

TEST_F(MeshToolRussianLocaleTest, NumbersKeepTheirPoint)
{
    // This fixture does not run the SetUp above, so settings are cleared and the language set
    // here.
    test::clearSettings();
    settings::setString("language", "uk");
    MeshToolViewModel vm;
    vm.stepUp(Dimension::height);
    EXPECT_EQ(vm.stepperValueText(Dimension::height), "15.5");
    EXPECT_EQ(vm.cellSizeText(), QString::fromUtf8("16.667x16.667м"));
    vm.model().setBuildingLength(100);
    vm.model().setBuildingWidth(20);
    vm.chooseClass(0);
    EXPECT_EQ(vm.downConductorSpacingText(), QString::fromUtf8("10.0м /  10.0м"));
}
