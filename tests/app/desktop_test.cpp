// The installed desktop files: the project file type is known by its extension, and the
// application's entry opens project files.
#include <QFile>
#include <QMimeDatabase>
#include <QSettings>
#include <gtest/gtest.h>

TEST(Desktop, ProjectFilesHaveTheirOwnType)
{
    QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(QStringLiteral("Склад.lps"), QMimeDatabase::MatchExtension);
    EXPECT_EQ(type.name(), "application/x-tavix-lps");
    EXPECT_TRUE(type.suffixes().contains("lps"));
    EXPECT_NE(db.mimeTypeForFile(QStringLiteral("plan.lpsb"), QMimeDatabase::MatchExtension).name(),
              "application/x-tavix-lps");
}

TEST(Desktop, TheEntryOpensProjectFiles)
{
    QFile f(QStringLiteral(TAVIX_INSTALL_PREFIX "/share/applications/tavix-tools.desktop"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // "--" before the files: a file whose name begins with "-" is opened, not taken for an option.
    EXPECT_TRUE(text.contains("\nExec=tavix-tools -- %F\n"));
    EXPECT_TRUE(text.contains("\nMimeType=application/x-tavix-lps;\n"));
}
