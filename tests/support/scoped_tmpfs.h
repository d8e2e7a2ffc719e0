#pragma once
// A small disk of its own for the tests of what a full or read-only disk does to a save: a tmpfs of
// a given size mounted over a fresh folder for as long as the object lives. Mounting needs root (or
// the right to mount in a container); where it is refused, mounted() is false and whyNot() says
// why, for the test to skip.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace tavix::test {

class ScopedTmpfs {
public:
    explicit ScopedTmpfs(qint64 bytes)
        : options_("size=" + QByteArray::number(bytes) + ",mode=0777")
    {
        if (!folder_.isValid()) {
            whyNot_ = QStringLiteral("no temporary folder");
            return;
        }
        if (::mount("tmpfs", name().constData(), "tmpfs", 0, options_.constData()) != 0) {
            whyNot_ = QStringLiteral("mounting a tmpfs is not allowed here: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~ScopedTmpfs()
    {
        if (mounted_)
            ::umount2(name().constData(), MNT_DETACH);
    }
    ScopedTmpfs(const ScopedTmpfs&) = delete;
    ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    std::string whyNot() const { return whyNot_.toStdString(); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Makes the disk read-only: every later write to it fails as on a disk mounted read-only.
    bool makeReadOnly()
    {
        return ::mount(nullptr, name().constData(), nullptr, MS_REMOUNT | MS_RDONLY, options_.constData()) == 0;
    }

    // Fills what room is left with a file of its own, so that the next block written fails.
    bool fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {}
        // Then byte by byte into the last block.
        while (filler.write("x", 1) > 0) {}
        return true;
    }

private:
    QByteArray name() const { return QFile::encodeName(folder_.path()); }

    QTemporaryDir folder_;
    QByteArray options_;
    bool mounted_ = false;
    QString whyNot_;
};

} // namespace tavix::test
