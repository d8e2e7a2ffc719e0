#include "platform/settings.h"

#include <QSettings>

namespace tavix::settings {

std::optional<QString> string(const QString& key)
{
    QSettings s;
    const QVariant v = s.value(key);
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
