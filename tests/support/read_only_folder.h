#pragma once
// A folder in which nothing can be made for as long as the object lives, for every user: its
// write permission taken away, and for root, who writes regardless of permissions, the folder
// made immutable. An empty path makes nothing read-only.
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : path_(QFile::encodeName(path))
    {
        if (path_.isEmpty())
            return;
        struct stat status {};
        if (::stat(path_.constData(), &status) != 0)
            return;
        mode_ = status.st_mode & 07777;
        ::chmod(path_.constData(), mode_ & ~0222);
        if (::geteuid() == 0)
            immutable_ = setImmutable(true);
    }
    ~ReadOnlyFolder() { restore(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether nothing can be made in the folder now (always true for an empty path).
    bool ok() const
    {
        if (path_.isEmpty())
            return true;
        const QByteArray probe = path_ + "/.probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }

    void restore()
    {
        if (path_.isEmpty())
            return;
        if (immutable_)
            setImmutable(false);
        ::chmod(path_.constData(), mode_);
        path_.clear();
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QByteArray path_;
    mode_t mode_ = 0;
    bool immutable_ = false;
};

} // namespace tavix::test
