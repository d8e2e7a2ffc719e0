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
// The file's own stamp, as the system gives it: a QDateTime of it would be made in local time,
// which reads the time zone again at every look.
using Stamp = std::tuple<std::int64_t, std::int64_t, std::int64_t>;

Stamp stampOf(const QByteArray& fileName)
{
    struct stat file {};
    if (::stat(fileName.constData(), &file) != 0)
        return {-1, -1, -1};
    return {std::int64_t(file.st_mtim.tv_sec), std::int64_t(file.st_mtim.tv_nsec), std::int64_t(file.st_size)};
}

// The one reader of the process. A QSettings made for every read checks each of its files on disk
// each time, and the language is read for every text shown. This one shares Qt's in-memory copy of
// the file with every writer in the process, so what this process writes counts at once. What
// another process writes reaches only the file: the reader looks at the file's stamp once per turn
// of the event loop (a page shown looks up thousands of texts in one turn, and a stat for each was
// a sixth of its time) and reads the file again when it changed, as QSettings itself decides. A
// change of language made elsewhere counts from the next turn on; without an application object
// (no loop to turn) the file is looked at for every read.
QSettings& reader()
{
    static QPointer<QSettings> settings;
    static QByteArray fileName;
    static std::optional<Stamp> seen;
    static bool lookedThisTurn = false;
    if (!settings) {
        settings = new QSettings(QCoreApplication::instance());
        fileName = QFile::encodeName(settings->fileName());
        seen.reset();
        lookedThisTurn = false;
    }
    if (lookedThisTurn)
        return *settings;
    const Stamp stamp = stampOf(fileName);
    if (stamp != seen) {
        settings->sync();
        seen = stamp;
    }
    if (QCoreApplication::instance()) {
        lookedThisTurn = true;
        // A call posted now is delivered at the loop's next pass over its events, not in this one.
        QMetaObject::invokeMethod(
            settings, [] { lookedThisTurn = false; }, Qt::QueuedConnection);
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
