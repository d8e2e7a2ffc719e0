#pragma once
// Careful writing: a file written whole or not at all, keeping what makes it the user's (its
// owner, group, mode, attributes, other names and the link that leads to it), as fileAccess.h
// says. Above the places of a save; below the copy of a save cut short, which writes through it.

#include "platform/fileAccess.h"

#include <QByteArray>
#include <QString>

namespace tavix {

// The file a write goes to: a symbolic link leads to its file, link after link, whether that file
// exists yet or not, so that the link itself stays.
QString writtenPath(const QString& path);

// Writes the whole file `judged.path` as writeFileSafely says, leaving the copies of earlier saves
// cut short be; `copyAtHand`, the copy of the old bytes that a save in place needs, when one is on
// disk already (a restore). Only the file judged is written (or, where none was, only a new file
// is made): another file at its name, a link among them, is refused as fileChanged and nothing is
// written.
FileWriting writeFile(const SaveTarget& judged, const QByteArray& bytes, const QString* copyAtHand);

} // namespace tavix
