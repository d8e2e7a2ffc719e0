#include "platform/imageutil.h"

#include <QBuffer>

namespace tavix {

QByteArray jpegDataFrom(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG"))
        return {};
    return data;
}

} // namespace tavix
