// The rounding, number texts and stepper rule shared by the two protection-angle pages.
#include "angle_tools/angleTexts.h"
#include "angle_tools/stepperRange.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tavix;

// Each case traces both floors. 75.25728 gives 75.2 as an angle and 75.25 as a radius. Negatives
// move away from zero, so -3.0302 gives -3.1 and -3.04, and -0.004 gives -0.1 and -0.01 rather
// than zero. Values already on the grid, 72.3 and 0, pass through unchanged.
TEST(AngleRounding, AnglesDropToTheTenthAndRadiiToTheCentimetreTowardsMinusInfinity)
{
    struct Case {
        double in, angle, radius;
    } const cases[] = {
        {75.25728, 75.2, 75.25}, {55.41696, 55.4, 55.41}, {72.3, 72.3, 72.3},
        {-3.0302, -3.1, -3.04},  {-0.004, -0.1, -0.01},   {0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(flooredAngle(c.in), c.angle) << c.in;
        EXPECT_DOUBLE_EQ(flooredRadius(c.in), c.radius) << c.in;
    }
}

class AngleTexts : public test::RussianLocaleTest {};

TEST_F(AngleTexts, NumbersKeepAPointAndCarryTheirSigns)
{
    // The interface language is set to Russian and then to Ukrainian, and the number texts keep a
    // point in both.
    settings::setString("language", "ru");
    EXPECT_EQ(angleText(75.2), QString::fromUtf8("75.20\u02DA")) << "the ring above, not the degree sign";
    EXPECT_EQ(lengthText(3.5, 1), QString::fromUtf8("3.5м"));
    EXPECT_EQ(lengthText(-3.04, 3), QString::fromUtf8("-3.040м"));
    // The second argument of lengthText is the count of decimals: 5.0990195… with 3 shows 5.099,
    // 3.5 with 1 shows 3.5, and -3.04 with 3 is padded to -3.040.
    EXPECT_EQ(lengthText(5.0990195135927845, 3), QString::fromUtf8("5.099м"));
    settings::setString("language", "uk");
    EXPECT_EQ(lengthText(13.24, 3), QString::fromUtf8("13.240м"));
}

TEST_F(AngleTexts, SteppersClampToTheirRangeAndShowWithoutResidue)
{
    struct Case {
        StepperRange range;
        double from;
        bool up;
        double to;
    } const cases[] = {
        {boxSizeRange, 0.6, false, 0.4},     {boxSizeRange, 0.4, false, 0.4},   {boxSizeRange, 9.9, true, 10},
        {boxDistanceRange, 1.1, false, 1},   {buildingSideRange, 50, true, 50}, {buildingHeightRange, 5.2, false, 5},
        {buildingHeightRange, 25, true, 25},
    };
    // The stepped value is clamped to the range. In boxSizeRange, 0.6 down lands on 0.4, 0.4 down
    // stays there, and 9.9 up stops at 10. In buildingSideRange, 50 up stays at 50.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.range.stepped(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");

    // Repeated steps leave a residue in the value but not in its text.
    double v = 2;
    // Four steps up from 2 give a value that differs from 2.8 in binary, yet stepperText shows
    // "2.8". One step down from 50 in buildingSideRange shows "49.8".
    for (int i = 0; i < 4; ++i)
        v = boxSizeRange.stepped(v, true);
    EXPECT_NE(v, 2.8);
    EXPECT_EQ(stepperText(v), "2.8");
    double side = 50;
    side = buildingSideRange.stepped(side, false);
    EXPECT_EQ(stepperText(side), "49.8");
    EXPECT_EQ(stepperText(3), "3");
    EXPECT_EQ(stepperText(0.4), "0.4");
}
