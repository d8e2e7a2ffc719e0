#include "platform/fileAccess.h"

#include "platform/descriptor.h"
#include "platform/localization.h"
#include "platform/console.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

// The reason as the C library words it in the system's language (the same before the program's
// own translations are loaded as after).
QString systemWords(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

const char* kindKey(FileAccess::Kind kind)
{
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

FileAccess::Kind kindOf(mode_t mode)
{
    using Kind = FileAccess::Kind;
    return S_ISREG(mode)                      ? Kind::regular
           : S_ISDIR(mode)                    ? Kind::folder
           : S_ISFIFO(mode)                   ? Kind::pipe
           : (S_ISCHR(mode) || S_ISBLK(mode)) ? Kind::device
           : S_ISSOCK(mode)                   ? Kind::socket
                                              : Kind::other;
}

FileStamp stampOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, qint64(status.st_size), qint64(status.st_mtim.tv_sec),
            qint64(status.st_mtim.tv_nsec)};
}

template <typename Access>
Access failed(FileAccess::Status status, int error)
{
    Access access;
    access.status = status;
    access.error = error;
    return access;
}

template <typename Access>
Access notRegular(mode_t mode)
{
    Access access;
    access.status = FileAccess::Status::notRegular;
    access.kind = kindOf(mode);
    return access;
}

// Opens the path for reading without waiting (a pipe with no writer would otherwise block the
// open itself) and without making a terminal the process's own, and checks what it opened.
FileReading openRegular(const QString& path, std::optional<Descriptor>& opened)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        return failed<FileReading>(FileAccess::Status::cannotOpen, ENOENT);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed<FileReading>(FileAccess::Status::cannotOpen, errno);
    opened.emplace(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed<FileReading>(FileAccess::Status::cannotRead, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular<FileReading>(status.st_mode);
    FileReading reading;
    reading.stamp = stampOf(status);
    return reading;
}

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

// The canonical path of a file that may not exist yet: its folder's canonical path and its name.
QString canonicalPathOf(const QString& path)
{
    const QFileInfo info(path);
    const QString whole = info.canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

// The file a write goes to: a symbolic link leads to its file, link after link, whether that file
// exists yet or not, so that the link itself stays.
QString writtenPath(const QString& path)
{
    QFileInfo info(path);
    for (int links = 0; links < 40 && info.isSymLink(); ++links)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Writes all the bytes at the offset; false with errno set when the system takes no more.
bool writeAll(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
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

// A new file of a free name in the folder, opened for writing; -1 with errno set when the folder
// takes none. The name starts with a point, so that a file manager does not show it in passing.
int createBeside(const QString& folder, const QString& fileName, mode_t mode, QByteArray& createdName)
{
    // The name's own bytes may be as long as a name may be: then a short name of our own.
    const QString base = QFile::encodeName(fileName).size() > 200 ? QStringLiteral("tavix") : fileName;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 random = QRandomGenerator::global()->generate();
        createdName = QFile::encodeName(
            QDir(folder).filePath(QStringLiteral(".%1.%2~").arg(base).arg(random, 8, 16, QLatin1Char('0'))));
        const int fd = ::open(createdName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The errors of a rename or a new name in the folder for which writing in place keeps the file:
// a folder that takes no new file, a sticky folder whose file is another user's, a file that is a
// mount point of its own.
bool inPlaceMayDo(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY || error == ENAMETOOLONG;
}

// Writes a temporary beside the file and renames it over the file. For a file that exists, the
// temporary first takes its owner and group, and after the bytes its mode. None where this way
// cannot keep the file as it is (see inPlaceMayDo, or an owner or group that cannot be given):
// nothing is written then, and the caller writes in place.
std::optional<FileWriting> replaceFile(const QString& target, const QByteArray& bytes, const struct stat* old)
{
    const QFileInfo info(target);
    QByteArray tempName;
    // A new file gets the mode every new file gets (0666 less the umask).
    const int fd = createBeside(info.absolutePath(), info.fileName(), old ? 0600 : 0666, tempName);
    if (fd < 0) {
        if (old && inPlaceMayDo(errno))
            return std::nullopt;
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    }
    Descriptor temp(fd);
    const auto drop = [&](int error) -> std::optional<FileWriting> {
        temp.close();
        ::unlink(tempName.constData());
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return drop(errno);
        // Root gives back both; a member of the file's group its group; anyone else writes in place.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid)
            && ::fchown(fd, made.st_uid == old->st_uid ? uid_t(-1) : old->st_uid,
                        made.st_gid == old->st_gid ? gid_t(-1) : old->st_gid)
                   != 0) {
            drop(errno);
            return std::nullopt;
        }
    }
    if (!writeAll(fd, bytes, 0))
        return drop(errno);
    // The mode after the bytes: a write by a user other than root clears the set-id bits.
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0)
        return drop(errno);
    struct stat written {};
    if (::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
        return drop(errno);
    if (const int error = temp.close())
        return drop(error);
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        ::unlink(tempName.constData());
        if (old && inPlaceMayDo(error))
            return std::nullopt;
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    }
    FileWriting writing;
    writing.stamp = stampOf(written);
    return writing;
}

// A whole copy of the old bytes, on disk, for as long as the file is written in place: beside the
// file where its folder takes one, else in the temporary folder. Gone when it goes, unless kept.
class Backup {
public:
    Backup(const QString& target, const QByteArray& bytes)
    {
        const QFileInfo info(target);
        for (const QString& folder : {info.absolutePath(), QDir::tempPath()}) {
            const int fd = createBeside(folder, info.fileName(), 0600, name_);
            if (fd < 0) {
                error_ = errno;
                continue;
            }
            Descriptor copy(fd);
            if (writeAll(fd, bytes, 0) && ::fsync(fd) == 0 && copy.close() == 0) {
                error_ = 0;
                return;
            }
            error_ = errno;
            ::unlink(name_.constData());
        }
        name_.clear();
    }
    ~Backup()
    {
        if (!name_.isEmpty() && !kept_)
            ::unlink(name_.constData());
    }
    Backup(const Backup&) = delete;
    Backup& operator=(const Backup&) = delete;
    // 0 when the copy is on disk, else the error of the last place tried.
    int error() const { return error_; }
    QString keep()
    {
        kept_ = true;
        return QFile::decodeName(name_);
    }

private:
    QByteArray name_;
    int error_ = 0;
    bool kept_ = false;
};

// Writes the new bytes over the old ones of the same file, which keeps its owner, group, mode and
// other names. A whole copy of the old bytes is on disk first; room for the new bytes is taken
// before any old byte is touched; a write that fails all the same puts the old bytes back.
FileWriting writeInPlace(const QString& target, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(target);
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    Descriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular<FileWriting>(status.st_mode);
    QByteArray old;
    if (!readAll(fd, status.st_size, old))
        return failed<FileWriting>(FileAccess::Status::cannotRead, errno);
    Backup backup(target, old);
    if (backup.error())
        return failed<FileWriting>(FileAccess::Status::cannotWrite, backup.error());
    if (bytes.size() > old.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0
        && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    if (!writeAll(fd, bytes, 0) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (!writeAll(fd, old, 0) || ::ftruncate(fd, off_t(old.size())) != 0 || ::fsync(fd) != 0)
            printError(localizedString("console.oldContentsKept").arg(target, errorReason(errno), backup.keep()));
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    }
    struct stat written {};
    ::fstat(fd, &written);
    if (const int error = file.close())
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    FileWriting writing;
    writing.way = FileWriting::Way::inPlace;
    writing.stamp = stampOf(written);
    return writing;
}

} // namespace

QString FileAccess::reason(TextLookup lookup) const
{
    if (status == Status::notRegular)
        return lookUp(lookup, QString::fromUtf8(kindKey(kind)));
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
    const qsizetype limit = maxBytes + 1;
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
    if (reading.ok() && canonicalPath)
        *canonicalPath = canonicalPathOf(path);
    return reading;
}

FileAccess checkWritable(const QString& path)
{
    const QByteArray name = QFile::encodeName(writtenPath(path));
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? FileAccess{} : failed<FileAccess>(FileAccess::Status::cannotWrite, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular<FileAccess>(status.st_mode);
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return failed<FileAccess>(FileAccess::Status::cannotWrite, errno);
    return {};
}

FileWriting writeFileSafely(const QString& path, const QByteArray& bytes)
{
    const QString target = writtenPath(path);
    const QByteArray name = QFile::encodeName(target);
    struct stat old {};
    if (::stat(name.constData(), &old) != 0) {
        if (errno != ENOENT)
            return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
        return *replaceFile(target, bytes, nullptr);
    }
    if (!S_ISREG(old.st_mode))
        return notRegular<FileWriting>(old.st_mode);
    // A file the process may not write is refused as it is, whatever its folder allows.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    // A file of several names is one file: replacing it under one name would part it from the others.
    if (old.st_nlink == 1)
        if (std::optional<FileWriting> replaced = replaceFile(target, bytes, &old))
            return *replaced;
    return writeInPlace(target, bytes);
}

bool isSameFile(const QString& a, const QString& b)
{
    const auto idA = fileId(a);
    const auto idB = fileId(b);
    if (idA && idB)
        return *idA == *idB;
    if (idA || idB)
        return false;
    return canonicalPathOf(a) == canonicalPathOf(b);
}

} // namespace tavix

namespace tavix {

bool writeWhole(int fd, const QByteArray& bytes, off_t offset)
{
    return writeAll(fd, bytes, offset);
}

QString canonicalFilePathOf(const QString& path)
{
    return canonicalPathOf(path);
}

} // namespace tavix
