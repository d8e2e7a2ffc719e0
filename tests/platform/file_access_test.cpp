// What a failed access says: the reason of a failure in the words of one language, the sentence
// and its reason alike.
#include "support/file_access_fixture.h"

#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/interrupted_save.h"
#include "support/read_only_folder.h"
#include "support/scoped_env.h"
#include "support/scoped_tmpfs.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavix;
using namespace tavix::test;

// Every reason comes from the lookup its sentence comes from, whichever language the system and
// the interface speak; an error the program has no words of keeps the system's own.
TEST(FileAccessWords, AReasonSpeaksTheLanguageOfItsLookup)
{
    using Status = FileAccess::Status;
    using Kind = FileAccess::Kind;
    struct Row {
        Status status;
        Kind kind;
        int error;
        const char* key; // none: the system's own words
    };
    // clang-format off
    const Row rows[] = {
        {Status::cannotWrite, Kind::regular, ENOSPC, "file.error.noSpace"},
        {Status::cannotWrite, Kind::regular, EDQUOT, "file.error.quota"},
        {Status::cannotWrite, Kind::regular, EACCES, "file.error.denied"},
        {Status::cannotWrite, Kind::regular, EPERM,  "file.error.denied"},
        {Status::cannotWrite, Kind::regular, EROFS,  "file.error.readOnlyDisk"},
        {Status::cannotOpen,  Kind::regular, ENOENT, "file.error.missing"},
        {Status::cannotRead,  Kind::regular, EIO,    "file.error.inputOutput"},
        {Status::notRegular,  Kind::folder,  0,      "file.kind.folder"},
        {Status::notRegular,  Kind::device,  0,      "file.kind.device"},
        {Status::cannotWrite, Kind::regular, EXDEV,  nullptr},
    };
    // clang-format on
    for (const auto& [system, chosen] : {std::pair{"ru", "uk"}, std::pair{"uk", "ru"}}) {
        setSystemLanguageForTesting(QString::fromLatin1(system));
        settings::setString(QStringLiteral("language"), QString::fromLatin1(chosen));
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(system) + " " + (row.key ? row.key : "system words"));
            FileAccess access;
            access.status = row.status;
            access.kind = row.kind;
            access.error = row.error;
            if (!row.key) {
                EXPECT_EQ(access.reason(TextLookup::systemLanguage), QString::fromLocal8Bit(std::strerror(row.error)));
                continue;
            }
            const QString key = QString::fromLatin1(row.key);
            EXPECT_EQ(access.reason(TextLookup::interfaceLanguage), lookupText(chosen, key));
            EXPECT_EQ(access.reason(TextLookup::systemLanguage), lookupText(system, key));
            const QString sentence = QStringLiteral("document.saveFailed.cannotWrite");
            EXPECT_EQ(failureText(sentence, "/a/%2.lps", access, TextLookup::systemLanguage),
                      lookupText(system, sentence).arg("/a/%2.lps", lookupText(system, key)));
        }
    }
    setSystemLanguageForTesting(std::nullopt);
    test::clearSettings();
}
