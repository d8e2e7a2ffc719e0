#include "platform/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>

#include <cstdint>
#include <optional>
#include <sys/stat.h>
#include <tuple>

namespace tavix::settings {

namespace {
// The one reader of the process. A QSettings made for every read checks each of its files on disk
// each time, and the language is read for every text shown. This one shares Qt's in-memory copy of
// the file with every writer in the process, and reads the file again when its time or size
// changed, as QSettings itself decides: a setting written by another process still counts at the
// next read.
QSettings& reader()
{
    static QPointer<QSettings> settings;
    static QByteArray fileName;
    static std::optional<std::tuple<std::int64_t, std::int64_t, std::int64_t>> seen;
    if (!settings) {
        settings = new QSettings(QCoreApplication::instance());
        fileName = QFile::encodeName(settings->fileName());
        seen.reset();
    }
    // The file's own stamp, as the system gives it: a QDateTime of it would be made in local time,
    // which reads the time zone again at every text looked up.
    struct stat file {};
    const auto stamp = ::stat(fileName.constData(), &file) == 0
                           ? std::make_tuple(std::int64_t(file.st_mtim.tv_sec), std::int64_t(file.st_mtim.tv_nsec),
                                             std::int64_t(file.st_size))
                           : std::make_tuple(std::int64_t(-1), std::int64_t(-1), std::int64_t(-1));
    if (stamp != seen) {
        settings->sync();
        seen = stamp;
    }
    return *settings;
}
} // namespace

std::optional<QString> string(const QString& key)
{
    const QVariant v = reader().value(key);
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

void setString(const QString& key, const QString& value)
{
    QSettings s;
    s.setValue(key, value);
    s.sync();
}

void remove(const QString& key)
{
    QSettings s;
    s.remove(key);
    s.sync();
}

void sync()
{
    QSettings s;
    s.sync();
}

} // namespace tavix::settings
