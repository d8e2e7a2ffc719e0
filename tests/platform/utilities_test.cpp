#include "platform/angles.h"
#include "platform/imageutil.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <numbers>

using namespace tavix;

TEST(Angles, Conversions)
{
    EXPECT_DOUBLE_EQ(asRadians(180), std::numbers::pi);
    EXPECT_DOUBLE_EQ(asDegrees(std::numbers::pi), 180);
    EXPECT_EQ(asRadians(0), 0);
    EXPECT_DOUBLE_EQ(asRadians(90), std::numbers::pi / 2);
}

TEST(JpegData, EncodesAndRejectsEmpty)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    const QByteArray jpeg = jpegDataFrom(img);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "JPEG start-of-image marker";
    QImage back = QImage::fromData(jpeg, "JPEG");
    ASSERT_EQ(back.size(), img.size());
    EXPECT_NEAR(QColor(back.pixel(20, 15)).red(), 200, 8);

    EXPECT_TRUE(jpegDataFrom(QImage()).isEmpty());
}
