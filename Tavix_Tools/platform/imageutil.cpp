/*
 * Encodes images as JPEG and measures colour contrast the WCAG way, on which readableShade bases
 * its search for the nearest lightness that reaches a wanted ratio.
 */
#include "platform/imageutil.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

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

namespace tavix {

namespace {

double linear(double channel)
{
    // Undoes the sRGB transfer curve so the luminance weights apply to linear light.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both keeps the ratio finite for pure black: black on white gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor composited(const QColor& colour, const QColor& background)
{
    const QColor c = colour.toRgb();
    const QColor under = background.toRgb();
    // Plain alpha blending; the result is opaque whatever the background's alpha.
    const double a = c.alphaF();
    return QColor::fromRgbF(float(c.redF() * a + under.redF() * (1 - a)),
                            float(c.greenF() * a + under.greenF() * (1 - a)),
                            float(c.blueF() * a + under.blueF() * (1 - a)));
}

QColor readableTextColour(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor readableShade(const QColor& colour, const QColor& against, double ratio)
{
    const QColor start = colour.toRgb();
    if (contrastRatio(start, against) >= ratio)
        return start;
    // Towards black or white, whichever lies further from the background.
    const bool darker = readableTextColour(against) == QColor(Qt::black);
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    QColor shade = darker ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 1000; ++step) {
        // Lightness moves in steps of 0.001 away from the background until the ratio is met. If
        // lightness leaves 0 to 1 first, pure black or white is returned.
        const float lightness = hsl.lightnessF() + (darker ? -1.0f : 1.0f) * float(step) / 1000.0f;
        if (lightness < 0 || lightness > 1)
            break;
        // Qt gives an achromatic colour a hue of -1, hence the clamp to 0.
        const QColor candidate = QColor::fromHslF(std::max(hue, 0.0f), saturation, lightness).toRgb();
        // Rebuilt from 8-bit channels without alpha, so the ratio is tested on the colour as
        // drawn.
        const QColor drawn(candidate.red(), candidate.green(), candidate.blue());
        if (contrastRatio(drawn, against) >= ratio) {
            shade = drawn;
            break;
        }
    }
    return shade;
}

} // namespace tavix
