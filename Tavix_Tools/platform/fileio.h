#pragma once
#include <QByteArray>
#include <QString>

namespace tavix {

// Writes a whole file through a temporary that replaces the old file only when every byte is
// on disk: a failed or cut-off write (disk full, size limit) leaves the old file whole. On
// failure returns false with the reason in errorText.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

} // namespace tavix
