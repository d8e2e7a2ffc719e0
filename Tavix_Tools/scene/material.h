#pragma once
// The look of a surface of the scene graph (scene.h). Shared by pointer between geometries and
// clones: recolouring one material recolours every surface that holds it.

#include <QColor>

#include <cstdint>
#include <optional>

namespace tavix {

enum class LightingModel { blinn, lambert, constant };
enum class TransparencyMode { aOne, singleLayer };

// What a surface looks like. Colours are sRGB; transparency 1 is opaque, 0 invisible.
// The Quick 3D view draws every translucent surface sorted and without depth writes, whatever
// transparencyMode and writesToDepthBuffer say, and lights every lit surface per pixel; the three
// values are kept for the models that set them.
class Material {
public:
    QColor diffuse() const { return diffuse_; }
    void setDiffuse(const QColor& c);
    // Applied on top of the lit colour; none leaves it as it is.
    std::optional<QColor> multiply() const { return multiply_; }
    void setMultiply(std::optional<QColor> c);
    LightingModel lightingModel() const { return lighting_; }
    void setLightingModel(LightingModel m);
    bool isDoubleSided() const { return doubleSided_; }
    void setDoubleSided(bool on);
    double transparency() const { return transparency_; }
    void setTransparency(double t);
    TransparencyMode transparencyMode() const { return transparencyMode_; }
    void setTransparencyMode(TransparencyMode m);
    bool writesToDepthBuffer() const { return writesDepth_; }
    void setWritesToDepthBuffer(bool on);

    // The colour a lit surface is drawn with: diffuse times multiply.
    QColor effectiveColor() const;
    bool isTranslucent() const { return transparency_ < 1.0; }
    std::uint64_t revision() const { return revision_; }

private:
    void touch();
    QColor diffuse_ = QColor(255, 255, 255);
    std::optional<QColor> multiply_;
    LightingModel lighting_ = LightingModel::blinn;
    bool doubleSided_ = false;
    double transparency_ = 1.0;
    TransparencyMode transparencyMode_ = TransparencyMode::aOne;
    bool writesDepth_ = true;
    std::uint64_t revision_ = 0;
};

} // namespace tavix
