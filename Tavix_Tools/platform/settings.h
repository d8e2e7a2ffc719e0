#pragma once
// User settings (the original platform's user defaults), kept in the INI text of QSettings in the
// file QSettings names after the application's organisation and name (tests point QSettings at a
// temporary folder). The program reads and writes the file itself: every write goes whole through
// the disk door, the folder and the file the user's alone whatever the umask, never through a link
// put at the file's name.

#include <QString>
#include <optional>

namespace tavix::settings {

// The text stored under a key, or none when the key is absent or holds no text.
std::optional<QString> string(const QString& key);
void setString(const QString& key, const QString& value);
void remove(const QString& key);
// Writes the settings through at once (each write is on disk whole before it returns).
void sync();
// Takes every key away, at once for the reader of this process too.
void removeAllForTesting();

} // namespace tavix::settings
