// The command line of a start: the options every Linux program answers, Qt's own options passed
// through, "--" before file names that begin with "-", and the files a start refuses itself.
#include "app/commandLine.h"
#include "platform/localization.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;

TEST(CommandLineOptions, HelpVersionFilesAndUnknownOptions)
{
    using Action = CommandLine::Action;
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
    };
    const std::vector<Case> cases = {
        {{}, Action::run, {}},
        {{"site.lps", "b.lps"}, Action::run, {"site.lps", "b.lps"}},
        {{"--help"}, Action::help, {}},
        {{"-h"}, Action::help, {}},
        {{"--version"}, Action::version, {}},
        {{"-v"}, Action::version, {}},
        {{"--bogus"}, Action::usageError, {}},
        {{"-x", "site.lps"}, Action::usageError, {}},
        // After "--" everything is a file, an option's name as well.
        {{"--", "--help", "-x.lps"}, Action::run, {"--help", "-x.lps"}},
        // Qt's own options are Qt's: their values are no files.
        {{"-platform", "offscreen", "-style", "fusion", "--reverse", "site.lps"}, Action::run, {"site.lps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = CommandLine::parse(QStringList{"tavix-tools"} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::run)
            EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::usageError);
    }
    EXPECT_EQ(CommandLine::parse({"tavix-tools", "--bogus"}).error,
              localizedString("start.unknownOption").arg("--bogus"));
}

// The start checks its files itself: what it passes on are canonical paths of regular files it
// could open; everything else is refused with a line naming it.
TEST(CommandLineOptions, TheStartPassesOnlyRegularFilesItCanOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString site = dir.filePath("site.lps");
    {
        QFile f(site);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(site, dir.filePath("link.lps")));
    const QString pipe = dir.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString canonical = QFileInfo(site).canonicalFilePath();
    // A name through ".." and a link reaches the file's own path.
    const QString roundabout = dir.path() + "/../" + QDir(dir.path()).dirName() + "/link.lps";

    const StartFiles start = StartFiles::check(
        {site, roundabout, pipe, dir.path(), dir.filePath("missing.lps"), "/dev/zero"});
    EXPECT_EQ(start.accepted, QStringList({canonical, canonical}));
    ASSERT_EQ(start.refusals.size(), 4);
    EXPECT_EQ(start.refusals[0], localizedString("start.notRegular").arg(pipe, localizedString("file.kind.pipe")));
    EXPECT_EQ(start.refusals[1],
              localizedString("start.notRegular").arg(dir.path(), localizedString("file.kind.folder")));
    EXPECT_TRUE(start.refusals[2].startsWith(dir.filePath("missing.lps") + ": ")) << start.refusals[2].toStdString();
    EXPECT_EQ(start.refusals[3],
              localizedString("start.notRegular").arg("/dev/zero", localizedString("file.kind.device")));

    // More files than a start hands on at once: none is taken.
    const StartFiles many = StartFiles::check(QStringList(maxStartFiles + 1, site));
    EXPECT_TRUE(many.accepted.isEmpty());
    EXPECT_EQ(many.refusals.size(), 1);
}
