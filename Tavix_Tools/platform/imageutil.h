#pragma once
#include <QByteArray>
#include <QImage>

namespace tavix {
// The JPEG encoding of an image at the encoder's default quality; empty for an image that has
// no pixels or cannot be encoded.
QByteArray jpegDataFrom(const QImage& image);
} // namespace tavix
