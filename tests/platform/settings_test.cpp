// The settings file: the INI text the program has always kept, read and written by the program
// itself, through the one door for the disk. At umask 002 the first start once made the folder 0775
// and the file 0664 in the user's shared group, and a link another user put at the file's name made
// the next start write the settings text into the file the link led to.
#include "platform/settings.h"
#include "support/captured_stderr.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tavix;

namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::clearSettings();
        // The folder as a first start finds it: not there.
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    void TearDown() override
    {
        ::umask(oldMask);
        QDir(folder).removeRecursively();
        test::clearSettings();
    }

    static mode_t modeOf(const QString& path)
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    const QString file = QSettings().fileName();
    const QString folder = QFileInfo(file).absolutePath();
    const mode_t oldMask = ::umask(022);
};

} // namespace

// What the program writes, QSettings reads as it wrote it, and what QSettings wrote (the files of
// the versions before) the program reads: texts with what the INI text must escape or quote.
TEST_F(Settings, TheTextReadsBothWays)
{
    struct Row {
        const char* what;
        QString key;
        QString value;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"a plain word",                 "language", "uk"},
        {"a comma, that makes a list",   "account",  "Doe, John"},
        {"quotes and backslashes",       "account",  "a \"b\" c\\d"},
        {"spaces at either end",         "account",  "  padded  "},
        {"a line break and a tab",       "account",  "one\ntwo\tthree"},
        {"a control before a hex digit", "account",  QString::fromUtf8("\x01" "a\x02" "F")},
        {"Cyrillic",                     "account",  QString::fromUtf8("Іван Петренко")},
        {"a leading @",                  "account",  "@Variant(not one)"},
        {"= and ;",                      "account",  "a=b;c"},
        {"nothing",                      "account",  ""},
        {"a key of a space and a group", "a key/b",  "x"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        settings::setString(row.key, row.value);
        EXPECT_EQ(settings::string(row.key), row.value);
        {
            const QSettings written(file, QSettings::IniFormat);
            EXPECT_EQ(written.value(row.key).toString(), row.value);
            EXPECT_EQ(written.value(row.key).typeId(), QMetaType::QString);
        }
        test::clearSettings();
        {
            QSettings before(file, QSettings::IniFormat);
            before.setValue(row.key, row.value);
        }
        // Written as another copy of the program writes it: read from the loop's next turn on.
        QCoreApplication::processEvents();
        EXPECT_EQ(settings::string(row.key), row.value);
    }
    // A key set twice and one taken away; what else the file holds stays.
    settings::setString("language", "ru");
    settings::setString("account", "x");
    settings::setString("language", "uk");
    settings::remove("account");
    const QSettings written(file, QSettings::IniFormat);
    EXPECT_EQ(written.allKeys(), QStringList({"a key/b", "language"}));
    EXPECT_EQ(settings::string("language"), "uk");
    EXPECT_EQ(settings::string("account"), std::nullopt);
}

// At umask 002 the folder is the user's alone (0700) and the file too (0600); a folder a version
// before made readable to others (0755) is closed as the file is written in it.
TEST_F(Settings, TheFolderAndTheFileAreTheUsersAloneWhateverTheUmask)
{
    ::umask(002);
    settings::setString("language", "uk");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);

    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    settings::setString("language", "ru");
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(settings::string("language"), "ru");
}

// A link at the file's name to a private file: the settings go to a file of their own at the name,
// the link's file stays as it was, and nothing of it is read as settings.
TEST_F(Settings, ALinkAtTheFilesNameIsNeverWrittenThrough)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString thesis = elsewhere.filePath("thesis.lps");
    const QByteArray text = "[General]\nlanguage=ru\nchapter=one\n";
    {
        QFile privateFile(thesis);
        ASSERT_TRUE(privateFile.open(QIODevice::WriteOnly));
        privateFile.write(text);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(thesis).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(thesis, file));

    EXPECT_EQ(settings::string("chapter"), std::nullopt);
    settings::setString("language", "uk");
    QFile privateFile(thesis);
    ASSERT_TRUE(privateFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(privateFile.readAll(), text);
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).allKeys(), QStringList{"language"});
    EXPECT_EQ(settings::string("language"), "uk");
}

// A folder above the settings that others may write, without the sticky bit, lets them swap the
// settings folder: nothing is written there, the change counts in this process, and one line names
// the folder, however many changes meet it (the first lookup of a language writes one).
TEST_F(Settings, AFolderOthersMaySwapTakesNothing)
{
    const QString above = QFileInfo(folder).absolutePath();
    ASSERT_EQ(::chmod(QFile::encodeName(above).constData(), 0777), 0);
    test::CapturedStderr capturedStderr;
    settings::setString("language", "uk");
    settings::setString("account", "x");
    const QString said = QString::fromStdString(capturedStderr.take());
    ASSERT_EQ(::chmod(QFile::encodeName(above).constData(), 0700), 0);
    EXPECT_EQ(said.count("ERROR: "), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(above)) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(settings::string("language"), "uk");
}
