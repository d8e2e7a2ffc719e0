// The application's own pictures exist under the names the windows and panels ask for.
#include "forms/images.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tavix;

TEST(Images, EveryNamedPictureDraws)
{
    for (const QString name :
         {"logo.veltrano-red", "building.nobuilding", "building.flat_roof_building", "building.complex_building",
          "building.gabled_building", "roof", "pane.general", "pane.language", "sidebar.toggle"}) {
        SCOPED_TRACE(name.toStdString());
        const QPixmap pixmap = imagePixmap(name, QSize(120, 60));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_LE(pixmap.width(), 120);
        EXPECT_LE(pixmap.height(), 60);
        // Something is drawn: not every pixel is transparent.
        const QImage image = pixmap.toImage();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn);
    }
    EXPECT_TRUE(imagePixmap("no.such.picture", QSize(10, 10)).isNull());
}
