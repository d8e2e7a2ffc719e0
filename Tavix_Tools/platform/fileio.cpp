#include "platform/fileio.h"

#include <QSaveFile>

namespace tavix {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        if (errorText)
            *errorText = reason;
        return false;
    };
    // Unbuffered, so that a short write shows here and not in a flush whose shortfall goes
    // unreported; a file that broke off must never replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return fail(file.errorString());
        written += n;
    }
    if (file.size() != bytes.size())
        return fail(QStringLiteral("the file holds %1 of %2 bytes").arg(file.size()).arg(bytes.size()));
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace tavix
