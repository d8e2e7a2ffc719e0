#include "platform/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>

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
    static QDateTime seenTime;
    static qint64 seenSize = -1;
    if (!settings) {
        settings = new QSettings(QCoreApplication::instance());
        seenSize = -1;
    }
    const QFileInfo file(settings->fileName());
    const QDateTime time = file.lastModified();
    const qint64 size = file.size();
    if (time != seenTime || size != seenSize) {
        settings->sync();
        seenTime = time;
        seenSize = size;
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
