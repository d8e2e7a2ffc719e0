/*
 * Turns a failed file access into words and supplies the low-level reading, writing and identity
 * steps that the rest of the file handling builds on. Reading goes through openRegular, which
 * opens without blocking, checks the opened descriptor and records the file's stamp, link count
 * and whether its name was a symbolic link. readRegularFile then reads through that same
 * descriptor, while checkRegularFile stops after the check. reason() picks a text key by status,
 * falling back through errorReason to the program's words for common errors and to the C library's
 * words for the rest.
 */
#include "platform/fileAccess.h"

#include "platform/accessResults.h"
#include "platform/console.h"
#include "platform/descriptor.h"
#include "platform/localization.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

// The reason as the C library words it in the system's language (the same before the program's
// own translations are loaded as after).
QString systemWords(int error)
{
    // Only the GNU form of strerror_r returns a char pointer, which may be a static string rather
    // than buffer, so its return value, not buffer, is what gets converted.
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

const char* kindKey(FileAccess::Kind kind)
{
    // Regular and other share the generic key; the switch has no default, so each Kind is named
    // explicitly.
    switch (kind) {
    case FileAccess::Kind::folder: return textKey("file.kind.folder");
    case FileAccess::Kind::pipe: return textKey("file.kind.pipe");
    case FileAccess::Kind::device: return textKey("file.kind.device");
    case FileAccess::Kind::socket: return textKey("file.kind.socket");
    case FileAccess::Kind::regular:
    case FileAccess::Kind::other: break;
    }
    return textKey("file.kind.other");
}

// The errors a user meets with files, in the program's words; the others keep the system's.
const char* errorKey(int error)
{
    // A null key tells errorReason to use the system's wording; EACCES and EPERM share one text,
    // as do EBUSY and ETXTBSY.
    switch (error) {
    case ENOSPC: return textKey("file.error.noSpace");
    case EDQUOT: return textKey("file.error.quota");
    case EACCES:
    case EPERM: return textKey("file.error.denied");
    case EROFS: return textKey("file.error.readOnlyDisk");
    case ENOENT: return textKey("file.error.missing");
    case ENOTDIR: return textKey("file.error.notFolder");
    case EISDIR: return textKey("file.error.isFolder");
    case EIO: return textKey("file.error.inputOutput");
    case EFBIG: return textKey("file.error.tooLarge");
    case ELOOP: return textKey("file.error.loop");
    case ENAMETOOLONG: return textKey("file.error.nameTooLong");
    case EBUSY:
    case ETXTBSY: return textKey("file.error.busy");
    default: break;
    }
    return nullptr;
}

// Opens the path for reading without waiting (a pipe with no writer would otherwise block the
// open itself) and without making a terminal the process's own, and checks what it opened.
FileReading openRegular(const QString& path, std::optional<Descriptor>& opened)
{
    const QByteArray name = QFile::encodeName(path);
    // An embedded NUL would make open see only the part before it (a name "a\0b" would open "a"),
    // so such a name is refused as missing, like an empty one.
    if (name.isEmpty() || name.contains('\0'))
        return failed<FileReading>(FileAccess::Status::cannotOpen, ENOENT);
    // O_NONBLOCK also stays on the descriptor for the later reads; O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed<FileReading>(FileAccess::Status::cannotOpen, errno);
    // Handing the descriptor to the caller right after open means it holds the descriptor on every
    // return below, failures included.
    opened.emplace(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed<FileReading>(FileAccess::Status::cannotRead, errno);
    // The type is tested on the opened descriptor, not the name, so whatever is read is exactly
    // what was checked.
    if (!S_ISREG(status.st_mode))
        return notRegular<FileReading>(status.st_mode);
    FileReading reading;
    reading.stamp = stampOf(status);
    reading.links = qint64(status.st_nlink);
    // Whether the name was a link as it was opened: a restore later reaches the file the same way.
    struct stat named {};
    // This looks at the name, not the descriptor, because the descriptor always refers to the
    // final file and cannot show whether a link led there.
    reading.throughLink = ::lstat(name.constData(), &named) == 0 && S_ISLNK(named.st_mode);
    return reading;
}

// Device and inode together identify one file on disk, whatever name reaches it.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileId(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

} // namespace

FileAccess::Kind kindOf(mode_t mode)
{
    using Kind = FileAccess::Kind;
    // Character and block devices both map to device.
    return S_ISREG(mode)                      ? Kind::regular
           : S_ISDIR(mode)                    ? Kind::folder
           : S_ISFIFO(mode)                   ? Kind::pipe
           : (S_ISCHR(mode) || S_ISBLK(mode)) ? Kind::device
           : S_ISSOCK(mode)                   ? Kind::socket
                                              : Kind::other;
}

FileStamp stampOf(const struct stat& status)
{
    // The modification time is kept to the nanosecond, so two writes within one second differ
    // wherever the file system records nanoseconds.
    return {status.st_dev, status.st_ino, qint64(status.st_size), qint64(status.st_mtim.tv_sec),
            qint64(status.st_mtim.tv_nsec)};
}

QString canonicalFilePathOf(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty when the file does not exist.
    const QString whole = info.canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // A missing file is placed in its folder's canonical path (for "/tmp/../tmp/new.txt" with
    // new.txt absent: "/tmp/new.txt"); with no such folder either, the absolute path is only
    // cleaned.
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

bool writeWhole(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        // pwrite leaves the file position untouched, and the offset advances by what is already
        // written, so a short write resumes at the right byte.
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, std::size_t(bytes.size() - written),
                                   offset + off_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error has run out of room.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

// Reads the whole regular file from its start; false with errno set when the system cannot.
bool readAll(int fd, qint64 size, QByteArray& bytes)
{
    // The buffer starts at the expected size: a file now shorter ends the loop at n == 0 and is
    // trimmed (size 100, file now 60 gives 60 bytes), and a file grown longer is read only up to
    // size.
    bytes.resize(qsizetype(size));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + filled, std::size_t(bytes.size() - filled), off_t(filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        filled += n;
    }
    bytes.resize(filled);
    return true;
}

QString FileAccess::reason(TextLookup lookup) const
{
    // Statuses with their own sentence are handled first; every other failure is described by its
    // error number.
    if (status == Status::notRegular)
        return lookUp(lookup, QString::fromUtf8(kindKey(kind)));
    if (status == Status::noCopyPlace) {
        QStringList folders;
        // Each folder becomes one clause, and the clauses are joined by "; " into the noCopyPlace
        // sentence.
        for (const UnsoundFolder& folder : unsoundFolders) {
            const QString path = isolatedText(folder.path);
            using Fault = UnsoundFolder::Fault;
            switch (folder.fault) {
            case Fault::cannotMake:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.cannotMake"))
                               .arg(path, errorReason(folder.error, lookup));
                break;
            case Fault::notFolder:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.notFolder")).arg(path);
                break;
            case Fault::notOwn:
                // An empty whom selects the sentence about the folder itself; a named owner
                // selects the one about another user's folder.
                folders << (folder.whom.isEmpty() ? lookUp(lookup, QStringLiteral("file.copyFolder.notOwn")).arg(path)
                                                  : lookUp(lookup, QStringLiteral("file.copyFolder.othersFolder"))
                                                        .arg(path, isolatedText(folder.whom)));
                break;
            case Fault::openToOthers:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.openToOthers")).arg(path);
                break;
            case Fault::writableByAll:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.writableByAll")).arg(path);
                break;
            case Fault::sharedGroup:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.sharedGroup"))
                               .arg(path, isolatedText(folder.whom));
                break;
            case Fault::accessList:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.accessList"))
                               .arg(path, isolatedText(folder.whom));
                break;
            }
        }
        return lookUp(lookup, QStringLiteral("file.error.noCopyPlace")).arg(folders.join(QStringLiteral("; ")));
    }
    if (status == Status::fileChanged)
        return lookUp(lookup, QStringLiteral("file.error.fileChanged"));
    if (status == Status::nameChanged)
        return lookUp(lookup, QStringLiteral("file.error.nameChanged"));
    if (status == Status::copyReplaced)
        return lookUp(lookup, QStringLiteral("file.error.copyReplaced")).arg(isolatedText(copyPath));
    // cannotOpen, cannotRead and cannotWrite are described by the system error of the step that
    // failed.
    return errorReason(error, lookup);
}

QString errorReason(int error, TextLookup lookup)
{
    if (const char* key = errorKey(error))
        return lookUp(lookup, QString::fromUtf8(key));
    return systemWords(error);
}

const char* FileAccess::sentence(const char* failed, const char* notRegularFile) const
{
    return status == Status::notRegular ? notRegularFile : failed;
}

QString sentenceText(const QString& key, const QString& shownPath, const QString& reason, TextLookup lookup)
{
    const QString sentence = lookUp(lookup, key);
    // Both arguments are passed in one arg call, so a "%2" inside the path is not replaced again;
    // a sentence without %2 drops the reason.
    return sentence.contains(QLatin1String("%2")) ? sentence.arg(shownPath, reason) : sentence.arg(shownPath);
}

QString failureText(const QString& key, const QString& shownPath, const FileAccess& cause, TextLookup lookup)
{
    return sentenceText(key, shownPath, cause.reason(lookup), lookup);
}

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return stampOf(status);
}

FileReading readRegularFile(const QString& path, qsizetype maxBytes)
{
    std::optional<Descriptor> opened;
    FileReading reading = openRegular(path, opened);
    if (!reading.ok())
        return reading;
    // Reading one byte past maxBytes is how a caller sees a file that is too long: with maxBytes
    // 10, up to 11 bytes come back, and 11 means over the limit.
    const qsizetype limit = maxBytes + 1;
    // The buffer starts at no more than 64 KiB and doubles up to the limit: with maxBytes 200000
    // it grows 65536, 131072, then 200001.
    reading.bytes.resize(std::min<qsizetype>(limit, 64 * 1024));
    qsizetype filled = 0;
    while (filled < limit) {
        if (filled == reading.bytes.size())
            reading.bytes.resize(std::min<qsizetype>(limit, reading.bytes.size() * 2));
        const ssize_t n = ::read(opened->fd(), reading.bytes.data() + filled,
                                 std::size_t(reading.bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed<FileReading>(FileAccess::Status::cannotRead, errno);
        }
        if (n == 0)
            break;
        filled += n;
    }
    reading.bytes.resize(filled);
    return reading;
}

FileReading checkRegularFile(const QString& path, QString* canonicalPath)
{
    std::optional<Descriptor> opened;
    FileReading reading = openRegular(path, opened);
    // canonicalPath is written only on success, and only when a place for it was given.
    if (reading.ok() && canonicalPath)
        *canonicalPath = canonicalFilePathOf(path);
    return reading;
}

bool isSameFile(const QString& a, const QString& b)
{
    const auto idA = fileId(a);
    const auto idB = fileId(b);
    // When only one of the two names exists they cannot be one file; when neither exists, the
    // canonical paths decide.
    if (idA && idB)
        return *idA == *idB;
    if (idA || idB)
        return false;
    return canonicalFilePathOf(a) == canonicalFilePathOf(b);
}

QString userNameOf(uid_t uid)
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no bound, so 16384 bytes are used instead.
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), std::size_t(buffer.size()), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    // A missing entry or any lookup failure gives the numeric id instead of a name.
    return QString::number(uid);
}

} // namespace tavix
