// The catalogue pages show the application's two PDF files; a file that is no PDF shows nothing.
#include "app/catalogueView.h"
#include "app/utils.h"
#include "support/file_panel_answer.h"
#include "support/render_support.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

TEST(Catalogue, BothCataloguesOpenAndShowTheirFirstPage)
{
    // Each name must resolve to a file that the page loads as a ready document of at least three
    // pages. The page hands that document to its view, which starts on page 0.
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
        // Drawing follows show(), so the test polls the viewport grab until it holds more than 500
        // red pixels. Only then is the grab saved as a PNG under the build folder.
        EXPECT_TRUE(
            test::waitUntil([&] { return test::redPixels(page.pdfView()->viewport()->grab().toImage()) > 500; }));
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
    // Catalogues are looked up in a temporary folder that holds only the fake 2021 file. That name
    // resolves although its content is no PDF, while the 2020 name does not. The folder is reset
    // before the ASSERT below, so a failing check cannot leave the override in place.
    setCatalogueFolderForTesting(dir.path());
    const auto location = catalogueLocation("veltrano2021-ru-tech");
    EXPECT_FALSE(catalogueLocation("veltrano2020-ru-ua").has_value());
    setCatalogueFolderForTesting(std::nullopt);
    ASSERT_TRUE(location.has_value());
    CatalogueView page(location);
    // A file that fails to load leaves the view with no document.
    EXPECT_EQ(page.pdfView()->document(), nullptr);
}

TEST(Catalogue, UnknownNamesHaveNoLocation)
{
    // Only the known names resolve; an unknown or empty name gives nullopt.
    EXPECT_FALSE(catalogueLocation("veltrano2022").has_value());
    EXPECT_FALSE(catalogueLocation("").has_value());
}

// The page's save writes the shown PDF, byte for byte, to the file chosen in a panel that offers
// PDF files only and proposes no name; a cancelled panel writes nothing, and a page whose file is
// no PDF offers no panel at all. The page stays as it was.
TEST(Catalogue, SaveWritesTheShownPdfWhereTheUserChooses)
{
    const auto location = catalogueLocation("veltrano2021-ru-tech");
    ASSERT_TRUE(location.has_value());
    QFile original(*location);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CatalogueView page(location);
    page.resize(700, 900);
    page.show();
    const QString panel = QStringLiteral("catalogueFileDialog");
    {
        // FilePanelAnswer answers the page's panel of that object name and records how the panel
        // was opened. An empty answer cancels the panel.
        test::FilePanelAnswer answer(&page, panel, QString());
        page.saveCatalogue();
        ASSERT_TRUE(answer.answered);
        EXPECT_EQ(answer.title, "Choose a file");
        EXPECT_EQ(answer.filters, QStringList{"*.pdf"});
        EXPECT_EQ(answer.mode, QFileDialog::AcceptSave);
        EXPECT_EQ(answer.proposedName, QString());
        EXPECT_TRUE(answer.modal);
        EXPECT_FALSE(answer.showsHidden);
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "cancelled: nothing written";
    {
        // The answer is a name without a suffix, and the page is expected to append .pdf.
        test::FilePanelAnswer answer(&page, panel, dir.filePath("catalogue"));
        page.saveCatalogue();
        ASSERT_TRUE(answer.answered);
    }
    QFile saved(dir.filePath("catalogue.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the PDF suffix is added";
    EXPECT_EQ(saved.readAll(), bytes);
    EXPECT_EQ(page.document()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(page.pdfView()->document(), page.document());

    // A file with a catalogue's name but no PDF content, given to the page by its path.
    QFile noPdf(dir.filePath("veltrano2021-ru-tech.pdf"));
    ASSERT_TRUE(noPdf.open(QIODevice::WriteOnly));
    noPdf.write("this is no PDF");
    noPdf.close();
    CatalogueView empty(noPdf.fileName());
    empty.show();
    test::FilePanelAnswer answer(&empty, panel, dir.filePath("other"));
    empty.saveCatalogue();
    // Gives a panel, if one were opened, time to be answered before the check.
    QTest::qWait(100);
    EXPECT_FALSE(answer.answered) << "no document, no panel";
    EXPECT_FALSE(QFile::exists(dir.filePath("other.pdf")));
}
