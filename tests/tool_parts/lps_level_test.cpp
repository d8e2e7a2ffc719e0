// The LPS class data and its two formulas: the design values of every class, the protection angle
// of a rod by its height and the minimum earth-electrode length by soil resistivity.
#include "tool_parts/lpsLevel.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <unordered_set>

using namespace tavix;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One class's expected design values, with raw being its rawValue().
struct ClassRow {
    LpsLevel level;
    int raw;
    const char* name;
    int sphere;
    int mesh;
    int down;
    double current;
};

// In class order, since AllCasesInClassOrderAndDistinctWhenHashed compares allCases() with this
// array index by index.
const ClassRow kClasses[] = {
    {LpsLevel::LPS1, 1, "LPS I", 20, 5, 10, 3},
    {LpsLevel::LPS2, 2, "LPS II", 30, 10, 10, 5},
    {LpsLevel::LPS3, 3, "LPS III", 45, 15, 15, 10},
    {LpsLevel::LPS4, 4, "LPS IV", 60, 20, 20, 16},
};

} // namespace

// Every row of kClasses against the accessors of its class; SCOPED_TRACE names the class in any
// failure.
TEST(LpsLevel, DesignValuesOfEveryClass)
{
    for (const ClassRow& row : kClasses) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.level.rawValue(), row.raw);
        EXPECT_EQ(row.level.id(), row.level.rawValue());
        EXPECT_EQ(row.level.className(), QString::fromLatin1(row.name));
        EXPECT_EQ(row.level.sphereSize(), row.sphere);
        EXPECT_EQ(row.level.meshSize(), row.mesh);
        EXPECT_EQ(row.level.downDistance(), row.down);
        EXPECT_EQ(row.level.minPeakCurrent(), row.current);
    }
}

// 0, 5, negatives and the smallest int give no class; each raw value 1..4 comes back as its class,
// and rawValue() returns it again.
TEST(LpsLevel, RawValuesOutsideOneToFourGiveNoClass)
{
    for (int raw : {0, 5, -1, 100, std::numeric_limits<int>::min()})
        EXPECT_FALSE(LpsLevel::fromRawValue(raw).has_value()) << raw;
    for (const ClassRow& row : kClasses) {
        const auto level = LpsLevel::fromRawValue(row.raw);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(*level, row.level);
        EXPECT_EQ(level->rawValue(), row.raw);
    }
}

TEST(LpsLevel, AllCasesInClassOrderAndDistinctWhenHashed)
{
    const auto& all = LpsLevel::allCases();
    ASSERT_EQ(all.size(), 4u);
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], kClasses[i].level);
    EXPECT_NE(LpsLevel(LpsLevel::LPS1), LpsLevel(LpsLevel::LPS2));
    // Four elements only if std::hash and equality tell all four classes apart.
    const std::unordered_set<LpsLevel> set(all.begin(), all.end());
    EXPECT_EQ(set.size(), 4u);
}

TEST(LpsLevel, ProtectionAngleByHeight)
{
    struct Row {
        LpsLevel level;
        double height;
        double angle;
    };
    // The expected angles depend on height over sphere radius: LPS2 at 20 and LPS3 at 30 both
    // stand at 2/3 of it and give 37.44761; every class at its radius gives 23.22919.
    const Row rows[] = {
        // Heights below 2 m count as 2 m.
        {LpsLevel::LPS1, -3, 70.63504},
        {LpsLevel::LPS1, 0, 70.63504},
        {LpsLevel::LPS1, 1, 70.63504},
        {LpsLevel::LPS1, 1.999, 70.63504},
        {LpsLevel::LPS1, 2, 70.63504},
        {LpsLevel::LPS1, 5, 59.01108},
        {LpsLevel::LPS1, 10, 45.21014},
        {LpsLevel::LPS1, 20, 23.22919},
        {LpsLevel::LPS2, 0, 74.22929},
        {LpsLevel::LPS2, 2, 74.22929},
        {LpsLevel::LPS2, 5, 64.86823},
        {LpsLevel::LPS2, 10, 53.96576},
        {LpsLevel::LPS2, 20, 37.44761},
        {LpsLevel::LPS2, 30, 23.22919},
        {LpsLevel::LPS3, 1, 77.14515},
        {LpsLevel::LPS3, 5, 69.56985},
        {LpsLevel::LPS3, 10, 60.8499},
        {LpsLevel::LPS3, 20, 47.98444},
        {LpsLevel::LPS3, 30, 37.44761},
        {LpsLevel::LPS3, 45, 23.22919},
        {LpsLevel::LPS4, 0, 78.87678},
        {LpsLevel::LPS4, 5, 72.34514},
        {LpsLevel::LPS4, 10, 64.86823},
        {LpsLevel::LPS4, 20, 53.96576},
        {LpsLevel::LPS4, 30, 45.21014},
        {LpsLevel::LPS4, 45, 33.78264},
        {LpsLevel::LPS4, 60, 23.22919},
        // Above the sphere radius the geometry goes on formally up to twice the radius.
        {LpsLevel::LPS4, 80, 9.24137},
        {LpsLevel::LPS4, 90, 1.79896},
        {LpsLevel::LPS4, 95, 177.82174},
        {LpsLevel::LPS4, 120, 141.85397},
        {LpsLevel::LPS1, 40, 141.85397},
        // A height of minus infinity counts as 2 m.
        {LpsLevel::LPS4, -kInf, 78.87678},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level.className().toStdString() + " h=" + plainNumberText(row.height).toStdString());
        // The tolerance lies far below the fifth decimal, so each expected value must match the
        // rounded result digit for digit.
        EXPECT_NEAR(row.level.angle(row.height), row.angle, 1e-9);
    }
}

TEST(LpsLevel, AngleDependsOnTheFractionOfTheSphereRadiusOnly)
{
    for (const LpsLevel& level : LpsLevel::allCases()) {
        const double r = level.sphereSize();
        EXPECT_NEAR(level.angle(r), 23.22919, 1e-9) << level.rawValue();
        // Half the radius matches LPS4 at 30, which the table gives as 45.21014, the same as LPS1
        // at 10.
        EXPECT_NEAR(level.angle(r / 2), LpsLevel(LpsLevel::LPS4).angle(30), 1e-9) << level.rawValue();
    }
}

TEST(LpsLevel, AngleIsNotANumberPastTwiceTheRadiusAndForNonNumbers)
{
    for (const LpsLevel& level : LpsLevel::allCases()) {
        const double r = level.sphereSize();
        // Even 1e-9 past twice the radius gives NaN, where twice the radius itself gives 141.85397
        // for LPS4 at 120 and LPS1 at 40; +infinity gives NaN though -infinity counts as 2 m.
        EXPECT_TRUE(std::isnan(level.angle(2 * r + 1e-9))) << level.rawValue();
        EXPECT_TRUE(std::isnan(level.angle(2 * r + 1))) << level.rawValue();
        EXPECT_TRUE(std::isnan(level.angle(kNaN))) << level.rawValue();
        EXPECT_TRUE(std::isnan(level.angle(kInf))) << level.rawValue();
    }
}

TEST(LpsLevel, AngleIsRoundedToFiveDecimals)
{
    for (const LpsLevel& level : LpsLevel::allCases()) {
        // Steps of 0.37 from 0 up to twice the radius, which include heights below 2 m and the
        // range past the radius.
        for (double h = 0; h <= 2 * level.sphereSize(); h += 0.37) {
            const double scaled = level.angle(h) * 100000;
            // Five decimals means the angle times 100000 lies within 1e-6 of a whole number.
            EXPECT_NEAR(scaled, std::round(scaled), 1e-6) << level.rawValue() << " h=" << h;
        }
    }
}

TEST(LpsLevel, EarthElectrodeLengthByResistivity)
{
    struct Row {
        LpsLevel level;
        double ro;
        double length;
    };
    // LPS1 stays at 5 up to 500 and then rises by 0.03 per unit: 800 gives 5 + 0.03 × 300 = 14,
    // and 2000 gives 50. LPS2 stays at 5 up to 800 and then follows the line to 50 at 3000: 1000
    // gives 5 + 45 × 200 / 2200 = 9.0909…. LPS3 and LPS4 give 5 for any resistivity, negative or
    // 1e9.
    const Row rows[] = {
        {LpsLevel::LPS1, 0, 5},
        {LpsLevel::LPS1, -500, 5},
        {LpsLevel::LPS1, 100, 5},
        {LpsLevel::LPS1, 499, 5},
        {LpsLevel::LPS1, 500, 5},
        {LpsLevel::LPS1, 501, 5.03},
        {LpsLevel::LPS1, 800, 14},
        {LpsLevel::LPS1, 1000, 20},
        {LpsLevel::LPS1, 1100, 23},
        {LpsLevel::LPS1, 2000, 50},
        {LpsLevel::LPS1, 3000, 80},
        {LpsLevel::LPS1, 4000, 110},
        {LpsLevel::LPS2, 0, 5},
        {LpsLevel::LPS2, 500, 5},
        {LpsLevel::LPS2, 799, 5},
        {LpsLevel::LPS2, 800, 5},
        {LpsLevel::LPS2, 1000, 9.09090909090909},
        {LpsLevel::LPS2, 1100, 11.136363636363637},
        {LpsLevel::LPS2, 2000, 29.545454545454543},
        {LpsLevel::LPS2, 3000, 50},
        {LpsLevel::LPS3, -100, 5},
        {LpsLevel::LPS3, 0, 5},
        {LpsLevel::LPS3, 3000, 5},
        {LpsLevel::LPS3, 1e9, 5},
        {LpsLevel::LPS4, -100, 5},
        {LpsLevel::LPS4, 1100, 5},
        {LpsLevel::LPS4, 3000, 5},
        {LpsLevel::LPS4, 1e9, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level.className().toStdString() + " ro=" + plainNumberText(row.ro).toStdString());
        // An absolute tolerance of 1e-12, so the LPS2 values are written with all their digits.
        EXPECT_NEAR(row.level.earthMinLength(row.ro), row.length, 1e-12);
    }
}

TEST(LpsLevel, EarthElectrodeLengthOfNotANumber)
{
    // The two classes whose length rises with resistivity pass NaN on.
    EXPECT_TRUE(std::isnan(LpsLevel(LpsLevel::LPS1).earthMinLength(kNaN)));
    EXPECT_TRUE(std::isnan(LpsLevel(LpsLevel::LPS2).earthMinLength(kNaN)));
}
