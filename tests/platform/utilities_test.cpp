/*
 * Checks small platform helpers against fixed numbers: degree and radian conversion, JPEG encoding
 * of an image, the contrast ratio between two colours and the text colours chosen from it, and
 * whether the program may set a malloc threshold in a given environment. No helper keeps state
 * between calls, so each test stands alone. The threshold check gets its environment through a
 * lookup function, so no case reads or changes the process's own variables.
 */
#include "platform/angles.h"
#include "platform/imageutil.h"
#include "platform/keepFrameMemory.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <string>

using namespace tavix;

TEST(Angles, Conversions)
{
    EXPECT_DOUBLE_EQ(asRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(asDegrees(std::numbers::pi), 180);
    // Zero is compared exactly: a conversion must turn 0 degrees into exactly 0, with no rounding
    // left over.
    EXPECT_EQ(asRadians(0), 0);
    EXPECT_DOUBLE_EQ(asRadians(90), std::numbers::pi / 2);
}

// An image goes in and JPEG bytes come out; a null image gives an empty array instead of an error.
TEST(JpegData, EncodesAndRejectsEmpty)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    const QByteArray jpeg = jpegDataFrom(img);
    ASSERT_FALSE(jpeg.isEmpty());
    // The bytes FF D8 open every JPEG stream, so this checks for real JPEG data and not some other
    // encoding.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "JPEG start-of-image marker";
    QImage back = QImage::fromData(jpeg, "JPEG");
    ASSERT_EQ(back.size(), img.size());
    // JPEG is lossy, so the red channel at the image's centre (20, 15) is allowed to drift by 8
    // from the 200 it was filled with.
    EXPECT_NEAR(QColor(back.pixel(20, 15)).red(), 200, 8);

    // A null QImage yields no bytes at all, so callers can test the result with isEmpty.
    EXPECT_TRUE(jpegDataFrom(QImage()).isEmpty());
}

// The contrast of the texts the pages drew before, as measured on their pictures, and the colour a
// text takes on a background.
TEST(Contrast, RatiosAndReadableTextColours)
{
    // Each expected ratio is rounded to two decimals, hence the 0.01 tolerance below. The ratio
    // runs from 1 for two equal colours to 21 for black on white.
    const struct {
        const char* text;
        const char* background;
        double ratio;
    } cases[] = {
        {"#000000", "#ffffff", 21},   {"#777777", "#777777", 1},    {"#ffffff", "#d7e4d7", 1.32},
        {"#308cc6", "#999999", 1.29}, {"#000000", "#555558", 2.83}, {"#ffffff", "#008000", 5.14},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(contrastRatio(QColor(c.text), QColor(c.background)), c.ratio, 0.01)
            << c.text << " on " << c.background;
        // Swapping text and background must give the same ratio, so callers need not know which
        // colour is the lighter one.
        EXPECT_DOUBLE_EQ(contrastRatio(QColor(c.text), QColor(c.background)),
                         contrastRatio(QColor(c.background), QColor(c.text)));
    }
    // Green 0,128,0 has a ratio of 5.14 with white (see the cases above), so white is chosen for
    // its text. Red and the light grey-green get black.
    EXPECT_EQ(readableTextColour(QColor(0, 128, 0)), QColor(Qt::white));
    EXPECT_EQ(readableTextColour(QColor(255, 0, 0)), QColor(Qt::black));
    EXPECT_EQ(readableTextColour(QColor("#d7e4d7")), QColor(Qt::black));
    // Green at alpha 0.1 over #efefef blends per channel as 0.1·c + 0.9·239. Red gives 215.1,
    // which is d7; green gives 12.8 + 215.1 = 227.9, which is e4; blue gives d7.
    QColor green(0, 128, 0);
    green.setAlphaF(0.1f);
    EXPECT_EQ(composited(green, QColor("#efefef")).name(), "#d7e4d7");
}

// A colour made readable on a background keeps its hue and moves its lightness away from the
// background only as far as the ratio asks; a colour that reads already stays as it is.
TEST(Contrast, ReadableShadeKeepsTheHue)
{
    const struct {
        const char* colour;
        const char* against;
        bool darker;
    } cases[] = {
        {"#ff3b30", "#ffffff", true},  // the red behind a white text
        {"#af52de", "#555558", false}, // a purple text on a dark grey
        {"#308cc6", "#ececec", true},  // an accent blue text on a light grey
        {"#0000ff", "#000000", false}, // a blue text on black
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour + std::string(" on ") + c.against);
        const QColor from(c.colour);
        const QColor shade = readableShade(from, QColor(c.against));
        const double ratio = contrastRatio(shade, QColor(c.against));
        // 4.5 is the lowest ratio taken as readable. The upper bound of 4.7 checks that the shade
        // stopped near that point and did not overshoot to black or white.
        EXPECT_GE(ratio, 4.5);
        EXPECT_LT(ratio, 4.7) << "no further from the colour than needed";
        EXPECT_NEAR(shade.hslHueF(), from.hslHueF(), 0.01);
        // The shade moves away from its background: darker against white and light grey, lighter
        // against dark grey and black.
        EXPECT_EQ(shade.lightnessF() < from.lightnessF(), c.darker);
    }
    // Colours that already reach 4.5 come back unchanged. For example, #008000 on white is 5.14.
    for (const auto& [readable, against] : {std::pair{"#008000", "#ffffff"}, std::pair{"#00ffff", "#555558"}})
        EXPECT_EQ(readableShade(QColor(readable), QColor(against)), QColor(readable));
    // Grey on the same grey starts at a ratio of 1 and has no hue to keep, yet a readable shade
    // must still be found.
    EXPECT_GE(contrastRatio(readableShade(QColor("#777777"), QColor("#777777")), QColor("#777777")), 4.5);
}

TEST(FrameMemory, TheProgramSetsOnlyTheThresholdsTheUserLeftToIt)
{
    using Env = std::map<std::string, std::string>;
    // Each case is an environment and, for each threshold, whether the program is left free to set
    // it.
    struct Case {
        const char* what;
        Env environment;
        bool mmap, trim; // left to the program
    };
    const Case cases[] = {
        {"nothing chosen", {}, true, true},
        {"other tunables", {{"GLIBC_TUNABLES", "glibc.malloc.mmap_max=0:glibc.malloc.top_pad=0"}}, true, true},
        {"the mapping threshold among other tunables",
         {{"GLIBC_TUNABLES", "glibc.malloc.arena_max=2:glibc.malloc.mmap_threshold=1048576"}},
         false,
         true},
        {"the trim threshold", {{"GLIBC_TUNABLES", "glibc.malloc.trim_threshold=0"}}, true, false},
        {"both tunables",
         {{"GLIBC_TUNABLES", "glibc.malloc.trim_threshold=0:glibc.malloc.mmap_threshold=4096"}},
         false,
         false},
        {"the mapping threshold's variable", {{"MALLOC_MMAP_THRESHOLD_", "1048576"}}, false, true},
        {"the trim threshold's variable", {{"MALLOC_TRIM_THRESHOLD_", "0"}}, true, false},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: it returns the case's value, or nullptr for a name the case does
        // not set.
        const auto environment = [&c](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        // A threshold counts as the user's choice when GLIBC_TUNABLES names glibc.malloc.<name>,
        // among other tunables or alone, or when its own MALLOC_..._ variable is set. The tunables
        // mmap_max and top_pad leave both thresholds to the program.
        EXPECT_EQ(thresholdLeftToProgram("mmap_threshold", environment), c.mmap) << c.what;
        EXPECT_EQ(thresholdLeftToProgram("trim_threshold", environment), c.trim) << c.what;
    }
}
