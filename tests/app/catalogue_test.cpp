// The catalogue pages show the application's two PDF files; a file that is no PDF shows nothing.
#include "app/catalogueView.h"
#include "app/utils.h"
#include "wait.h"

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavix;

namespace {
// Pixels of the maker's red on the shown part of the view: the cover of both catalogues has a red band.
int redPixels(QWidget* w)
{
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            n += (c.red() > 170 && c.green() < 70 && c.blue() < 70);
        }
    return n;
}
} // namespace

TEST(Catalogue, BothCataloguesOpenAndShowTheirFirstPage)
{
    for (const QString name : {"veltrano2020-ru-ua", "veltrano2021-ru-tech"}) {
        SCOPED_TRACE(name.toStdString());
        const auto location = catalogueLocation(name);
        ASSERT_TRUE(location.has_value());
        CatalogueView page(location);
        page.resize(700, 900);
        page.show();
        ASSERT_NE(page.document(), nullptr);
        EXPECT_EQ(page.document()->status(), QPdfDocument::Status::Ready);
        EXPECT_GE(page.document()->pageCount(), 3);
        EXPECT_EQ(page.pdfView()->document(), page.document());
        EXPECT_EQ(page.pdfView()->pageNavigator()->currentPage(), 0);
        EXPECT_TRUE(test::waitUntil([&] { return redPixels(page.pdfView()->viewport()) > 500; }));
        page.pdfView()->viewport()->grab().save(QStringLiteral(TAVIX_BUILD_DIR "/catalogue-%1.png").arg(name));
    }
}

TEST(Catalogue, AFileThatIsNoPdfShowsAnEmptyView)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("veltrano2021-ru-tech.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is no PDF");
    f.close();
    setCatalogueFolderForTesting(dir.path());
    const auto location = catalogueLocation("veltrano2021-ru-tech");
    EXPECT_FALSE(catalogueLocation("veltrano2020-ru-ua").has_value());
    setCatalogueFolderForTesting(std::nullopt);
    ASSERT_TRUE(location.has_value());
    CatalogueView page(location);
    EXPECT_EQ(page.pdfView()->document(), nullptr);
}

TEST(Catalogue, UnknownNamesHaveNoLocation)
{
    EXPECT_FALSE(catalogueLocation("veltrano2022").has_value());
    EXPECT_FALSE(catalogueLocation("").has_value());
}
