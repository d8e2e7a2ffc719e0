#pragma once
// User settings (the original platform's user defaults), kept with QSettings under the
// application's organisation and name. Tests point QSettings at a temporary folder.

#include <QString>
#include <optional>

namespace tavix::settings {

// The text stored under a key, or none when the key is absent or holds no text.
std::optional<QString> string(const QString& key);
void setString(const QString& key, const QString& value);
void remove(const QString& key);
// Writes the settings through at once.
void sync();

} // namespace tavix::settings
