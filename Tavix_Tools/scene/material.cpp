/*
 * Each setter stores its value and calls touch, which raises the revision and notes the change in
 * SceneChangeHub. A holder comparing revisions therefore sees any change to the material.
 */
#include "scene/material.h"
#include "scene/sceneChangeHub.h"

#include <algorithm>
#include <cmath>

namespace tavix {

void Material::touch()
{
    ++revision_;
    SceneChangeHub::note();
}

void Material::setDiffuse(const QColor& c)
{
    diffuse_ = c;
    touch();
}
void Material::setMultiply(std::optional<QColor> c)
{
    multiply_ = c;
    touch();
}
void Material::setLightingModel(LightingModel m)
{
    lighting_ = m;
    touch();
}
void Material::setDoubleSided(bool on)
{
    doubleSided_ = on;
    touch();
}
void Material::setTransparency(double t)
{
    // For example, 1.5 becomes 1 and -0.2 becomes 0. NaN or an infinity becomes 1, which is
    // opaque.
    transparency_ = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0;
    touch();
}
void Material::setTransparencyMode(TransparencyMode m)
{
    transparencyMode_ = m;
    touch();
}
void Material::setWritesToDepthBuffer(bool on)
{
    writesDepth_ = on;
    touch();
}

QColor Material::effectiveColor() const
{
    if (!multiply_)
        return diffuse_;
    // Each channel is multiplied, alpha included. For example, diffuse (1, 0.5, 0) times multiply
    // (0.5, 0.5, 1) gives (0.5, 0.25, 0).
    return QColor::fromRgbF(diffuse_.redF() * multiply_->redF(), diffuse_.greenF() * multiply_->greenF(),
                            diffuse_.blueF() * multiply_->blueF(), diffuse_.alphaF() * multiply_->alphaF());
}

} // namespace tavix
