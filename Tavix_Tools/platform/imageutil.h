#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace tavix {
// The JPEG encoding of an image at the encoder's default quality; empty for an image that has
// no pixels or cannot be encoded.
QByteArray jpegDataFrom(const QImage& image);

// The contrast ratio of two colours as the accessibility guidelines (WCAG 2) define it, from their
// relative luminances: (lighter + 0.05) / (darker + 0.05), from 1 (one colour) to 21 (black on
// white). A text reads well from 4.5 on.
double contrastRatio(const QColor& a, const QColor& b);
// `colour` laid over an opaque `background` with the colour's own opacity.
QColor composited(const QColor& colour, const QColor& background);
// Black or white, whichever has the higher contrast on `background`.
QColor readableTextColour(const QColor& background);
// `colour` with its hue and saturation, made darker or lighter (away from `against`) just enough to
// reach a contrast of `ratio` with it; unchanged where it reaches that already. A text in the
// colour of a thing drawn elsewhere, or a background under a white text, keeps its look.
QColor readableShade(const QColor& colour, const QColor& against, double ratio = 4.5);
} // namespace tavix
