/*
 * Opens a path for reading and judges the opened descriptor with fstat, so the file that is read
 * or reported is the one that was checked. openRegular does this for both public functions and
 * leaves the descriptor in the caller's optional. readRegularFile then reads up to a byte limit,
 * and checkRegularFile reports a canonical path. isSameFile compares device and inode, and uses
 * canonicalPathOf for paths that do not exist.
 */
#include "platform/fileReading.h"

#include "platform/descriptor.h"
#include "platform/localization.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

// The reason as the C library words it in the system's language (the same before the program's
// own translations are loaded as after).
QString systemReason(int error)
{
    char buffer[256];
    // The returned pointer is used rather than buffer, because the GNU form of strerror_r may
    // return a static string of its own and leave buffer untouched.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

QString kindName(FileReading::Kind kind)
{
    switch (kind) {
    case FileReading::Kind::folder: return localizedString(QStringLiteral("file.kind.folder"));
    case FileReading::Kind::pipe: return localizedString(QStringLiteral("file.kind.pipe"));
    case FileReading::Kind::device: return localizedString(QStringLiteral("file.kind.device"));
    case FileReading::Kind::socket: return localizedString(QStringLiteral("file.kind.socket"));
    case FileReading::Kind::regular:
    case FileReading::Kind::other: break;
    }
    return localizedString(QStringLiteral("file.kind.other"));
}

// Opens the path for reading without waiting (a pipe with no writer would otherwise block the
// open itself) and without making a terminal the process's own, and checks what it opened.
FileReading openRegular(const QString& path, std::optional<Descriptor>& opened)
{
    FileReading reading;
    const QByteArray name = QFile::encodeName(path);
    // An empty name or one holding a NUL byte cannot reach open as given, so it is reported as
    // missing, and status keeps its default cannotOpen.
    if (name.isEmpty() || name.contains('\0')) {
        reading.reason = systemReason(ENOENT);
        return reading;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reading.reason = systemReason(errno);
        return reading;
    }
    // From here the descriptor is kept in `opened`, so every later return, failed or not, leaves
    // it with the caller.
    opened.emplace(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reading.status = FileReading::Status::cannotRead;
        reading.reason = systemReason(errno);
        return reading;
    }
    if (!S_ISREG(status.st_mode)) {
        using Kind = FileReading::Kind;
        reading.status = FileReading::Status::notRegular;
        reading.kind = S_ISDIR(status.st_mode)                                ? Kind::folder
                       : S_ISFIFO(status.st_mode)                             ? Kind::pipe
                       : (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) ? Kind::device
                       : S_ISSOCK(status.st_mode)                             ? Kind::socket
                                                                              : Kind::other;
        reading.reason = kindName(reading.kind);
        return reading;
    }
    reading.kind = FileReading::Kind::regular;
    reading.status = FileReading::Status::ok;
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
    // canonicalFilePath is empty for a missing file; then the folder is resolved and the name
    // appended. With /tmp/a present and no new.txt, /tmp/a/../new.txt gives /tmp/new.txt; with no
    // folder either, the path is only cleaned.
    const QString whole = info.canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

} // namespace

FileReading readRegularFile(const QString& path, qsizetype maxBytes)
{
    std::optional<Descriptor> opened;
    FileReading reading = openRegular(path, opened);
    if (!reading.ok())
        return reading;
    // One byte past the limit is read so a caller can spot an oversized file: maxBytes 10 and a
    // 20-byte file give 11 bytes.
    const qsizetype limit = maxBytes + 1;
    reading.bytes.resize(std::min<qsizetype>(limit, 64 * 1024));
    qsizetype filled = 0;
    while (filled < limit) {
        // The buffer starts at 64 KiB or the limit, whichever is smaller, and doubles when full,
        // capped at limit: for maxBytes 100000 it goes 65536, then 100001.
        if (filled == reading.bytes.size())
            reading.bytes.resize(std::min<qsizetype>(limit, reading.bytes.size() * 2));
        const ssize_t n = ::read(opened->fd(), reading.bytes.data() + filled,
                                 std::size_t(reading.bytes.size() - filled));
        if (n < 0) {
            // A read interrupted by a signal is retried with filled unchanged.
            if (errno == EINTR)
                continue;
            reading.status = FileReading::Status::cannotRead;
            reading.reason = systemReason(errno);
            // Bytes already read are dropped, so a failed reading never carries part of a file.
            reading.bytes.clear();
            return reading;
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

bool isSameFile(const QString& a, const QString& b)
{
    const auto idA = fileId(a);
    const auto idB = fileId(b);
    if (idA && idB)
        return *idA == *idB;
    // Exactly one path names an existing file, so they cannot be the same.
    if (idA || idB)
        return false;
    return canonicalPathOf(a) == canonicalPathOf(b);
}

} // namespace tavix
