// The risk vocabulary: raw values of the four enumerations (sparse for the components), labels and
// descriptions, the default tolerable risks, and the initial rows of the four result tables.
#include "risk_model/riskComponentData.h"
#include "risk_model/riskTypes.h"

#include "platform/localization.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <unordered_set>

using namespace tavix;

// Checks the risk enumerations: building configuration, loss type, damage type and component. Each
// is converted from its raw value and back, and raw values outside the accepted set must be
// refused. It also checks the tolerable risk for each loss, the component symbols and their
// translated descriptions, and the rows and ids that initialRiskRows creates. Descriptions depend
// on the language setting, so the Components fixture clears settings before and after its test.
TEST(RiskTypes, BuildingConfigRawValues)
{
    // Accepted raw values are 0 to 4; -1, 5 and 1000 give nullopt.
    const struct {
        int raw;
        std::optional<BuildingConfig> config;
    } cases[] = {
        {-1, std::nullopt},
        {0, BuildingConfig::none},
        {1, BuildingConfig::gabled},
        {2, BuildingConfig::simpleFlat},
        {3, BuildingConfig::complex},
        {4, BuildingConfig::model},
        {5, std::nullopt},
        {1000, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buildingConfigFromRawValue(c.raw), c.config) << c.raw;
        // The round trip is only checked for values that parse.
        if (c.config) {
            EXPECT_EQ(rawValue(*c.config), c.raw);
        }
    }
}

TEST(RiskTypes, LossTypes)
{
    const struct {
        RiskLoses loss;
        const char* raw;
        const char* risk;
        double rt;
    } cases[] = {
        {RiskLoses::L1, "L1", "R1", 1e-5},
        {RiskLoses::L2, "L2", "R2", 1e-3},
        {RiskLoses::L3, "L3", "R3", 1e-4},
        {RiskLoses::L4, "L4", "R4", 1e-3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rawValue(c.loss), QString(c.raw));
        EXPECT_EQ(riskLosesFromRawValue(c.raw), c.loss);
        EXPECT_EQ(riskName(c.loss), QString(c.risk));
        // Tolerable risks: L1 1e-5, L2 1e-3, L3 1e-4, L4 1e-3, compared exactly.
        EXPECT_EQ(Rt(c.loss), c.rt) << c.raw;
    }
    // Parsing is exact: lower case, a leading space, the R name and the empty string are all
    // refused.
    for (const char* raw : {"L0", "L5", "l1", "R1", " L1", ""})
        EXPECT_EQ(riskLosesFromRawValue(raw), std::nullopt) << raw;
    // A risk of exactly the tolerable L1 value is held as 1 unit.
    EXPECT_EQ(rtDivider, 1e-5);
}

TEST(RiskTypes, DamageTypes)
{
    const struct {
        RiskDamages damage;
        const char* label;
    } cases[] = {
        {RiskDamages::D1, "D1"},
        {RiskDamages::D2, "D2"},
        {RiskDamages::D3, "D3"},
        {RiskDamages::All, "Total"},
    };
    for (const auto& c : cases) {
        // The All member's label and its raw value are both "Total".
        EXPECT_EQ(get(c.damage), QString(c.label));
        EXPECT_EQ(rawValue(c.damage), QString(c.label));
        EXPECT_EQ(riskDamagesFromRawValue(c.label), c.damage);
    }
    // The member name "All" and lower-case "total" are refused, because only the label is a raw
    // value.
    for (const char* raw : {"All", "D4", "total", ""})
        EXPECT_EQ(riskDamagesFromRawValue(raw), std::nullopt) << raw;
}

namespace {

class Components : public ::testing::Test {
protected:
    // Clearing on both sides keeps a language set here from leaking into other tests.
    void SetUp() override { test::clearSettings(); }
    void TearDown() override { test::clearSettings(); }
};

} // namespace

TEST_F(Components, SparseRawValuesSymbolsAndDescriptions)
{
    const struct {
        RiskComponent c;
        int raw;
        const char* symbol;
        const char* key;
    } cases[] = {
        {RiskComponent::Ra, 0, "Ra", "risk.ComponentRa"}, {RiskComponent::Rb, 1, "Rb", "risk.ComponentRb"},
        {RiskComponent::Ru, 2, "Ru", "risk.ComponentRu"}, {RiskComponent::Rv, 3, "Rv", "risk.ComponentRv"},
        {RiskComponent::Rc, 4, "Rc", "risk.ComponentRc"}, {RiskComponent::Rm, 5, "Rm", "risk.ComponentRm"},
        {RiskComponent::Rw, 6, "Rw", "risk.ComponentRw"}, {RiskComponent::Rz, 7, "Rz", "risk.ComponentRz"},
        {RiskComponent::R1, 100, "R1", "risk.R1"},        {RiskComponent::R2, 200, "R2", "risk.R2"},
        {RiskComponent::R3, 300, "R3", "risk.R3"},        {RiskComponent::R4, 400, "R4", "risk.R4"},
        {RiskComponent::Cl, 10000, "CL", "risk.Cl"},
    };
    std::set<QString> descriptions;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(rawValue(c.c), c.raw);
        EXPECT_EQ(riskComponentFromRawValue(c.raw), c.c);
        EXPECT_EQ(getString(c.c), QString(c.symbol));
        // Looked up at every call: a language change shows at once.
        settings::setString("language", "ru");
        EXPECT_EQ(getDescription(c.c), lookupText("ru", c.key));
        settings::setString("language", "uk");
        EXPECT_EQ(getDescription(c.c), lookupText("uk", c.key));
        // The key itself coming back would mean the text was not found.
        EXPECT_NE(getDescription(c.c), QString(c.key));
        descriptions.insert(getDescription(c.c));
    }
    // All thirteen descriptions differ, checked in the last language set, uk.
    EXPECT_EQ(descriptions.size(), std::size(cases));
    // Gaps between the ranges, and values just past each range, are refused.
    for (int raw : {-1, 8, 9, 99, 101, 500, 1000, 9999, 10001})
        EXPECT_EQ(riskComponentFromRawValue(raw), std::nullopt) << raw;
    // Hashable, as the tables keyed by component need.
    const std::unordered_set<RiskComponent> keys = {RiskComponent::Ra, RiskComponent::Cl, RiskComponent::Ra};
    // Duplicate Ra collapses to one entry, so there are 2 keys.
    EXPECT_EQ(keys.size(), 2u);
}

TEST(RiskTypes, InitialRowsOfTheFourTables)
{
    using D = RiskDamages;
    using C = RiskComponent;
    using Rows = std::vector<std::pair<D, C>>;
    const struct {
        RiskLoses loss;
        Rows rows;
    } cases[] = {
        {RiskLoses::L1,
         {{D::D1, C::Ra},
          {D::D1, C::Ru},
          {D::D2, C::Rb},
          {D::D2, C::Rv},
          {D::D3, C::Rc},
          {D::D3, C::Rm},
          {D::D3, C::Rw},
          {D::D3, C::Rz},
          {D::All, C::R1}}},
        {RiskLoses::L2,
         {{D::D2, C::Rb},
          {D::D2, C::Rv},
          {D::D3, C::Rc},
          {D::D3, C::Rm},
          {D::D3, C::Rw},
          {D::D3, C::Rz},
          {D::All, C::R2}}},
        {RiskLoses::L3, {{D::D2, C::Rb}, {D::D2, C::Rv}, {D::All, C::R3}}},
        {RiskLoses::L4,
         {{D::D1, C::Ra},
          {D::D1, C::Ru},
          {D::D2, C::Rb},
          {D::D2, C::Rv},
          {D::D3, C::Rc},
          {D::D3, C::Rm},
          {D::D3, C::Rw},
          {D::D3, C::Rz},
          {D::All, C::R4},
          {D::All, C::Cl}}},
    };
    // Collects ids across all four tables and both builds; any repeat fails the test.
    std::set<QUuid> ids;
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.loss).toStdString());
        // Fresh rows carry a damage type and a symbol but no cells.
        const auto table = initialRiskRows(c.loss);
        Rows got;
        for (const RiskComponentData& row : table) {
            got.emplace_back(row.damage, row.symbol);
            EXPECT_TRUE(row.values.empty());
            EXPECT_TRUE(ids.insert(row.id).second) << "row id shared";
        }
        // Sizes: 9 rows for L1, 7 for L2, 3 for L3 and 10 for L4, whose last row is Cl.
        EXPECT_EQ(got, c.rows);
        // A second case gets rows of its own.
        for (const RiskComponentData& row : initialRiskRows(c.loss))
            EXPECT_TRUE(ids.insert(row.id).second) << "row id shared between two builds";
    }
}

TEST(RiskTypes, RowsAndCellsHaveIdentitiesOfTheirOwn)
{
    // Each value built without an id gets a new one, so two zeros still differ in identity.
    const RiskComponentValue a(0.0), b(0.0), absent(std::nullopt);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.value, 0.0);
    EXPECT_FALSE(absent.value.has_value()) << "an absent cell is not a computed 0";

    const QUuid given = QUuid::createUuid();
    // A given id is kept as it is.
    EXPECT_EQ(RiskComponentValue(1.5, given).id, given);

    const RiskComponentData r1(RiskDamages::D1, RiskComponent::Ra), r2(RiskDamages::D1, RiskComponent::Ra);
    EXPECT_NE(r1.id, r2.id);
    EXPECT_TRUE(r1.values.empty());

    // Cells are stored in the order given with their own ids, and an absent cell stays absent.
    const RiskComponentData withValues(RiskDamages::All, RiskComponent::R1, {a, absent}, given);
    EXPECT_EQ(withValues.id, given);
    ASSERT_EQ(withValues.values.size(), 2u);
    EXPECT_EQ(withValues.values[0].id, a.id);
    EXPECT_FALSE(withValues.values[1].value.has_value());
}
