#pragma once
// A scene graph written out line by line, so that two scenes can be compared as a user would see
// them: every node in drawing order (depth first, children in order), with what it draws, where
// and how. Two views that show the same thing give the same lines, whichever objects they hold.

#include "platform/numbers.h"
#include "scene/scene.h"

#include <QString>
#include <cmath>
#include <string>
#include <vector>

namespace tavix::test {

namespace scene_lines {

inline QString number(double v)
{
    // A rounding on the way to the last digit must not make two equal places differ in sign.
    return formatFixed(std::abs(v) < 5e-5 ? 0.0 : v, 4);
}

inline QString vector(QVector3D v)
{
    return QStringLiteral("(%1 %2 %3)").arg(number(v.x()), number(v.y()), number(v.z()));
}

inline void write(const SceneNode& node, int depth, std::vector<std::string>& out)
{
    QString line = QString(depth * 2, ' ') + QStringLiteral("\"%1\"").arg(node.name());
    if (node.isHidden())
        line += QStringLiteral(" hidden");
    const QMatrix4x4 world = node.worldTransform();
    line += QStringLiteral(" at");
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            line += ' ' + number(world(row, col));
    if (const auto& g = node.geometry()) {
        static const char* const kinds[] = {"box", "cylinder", "cone", "mesh"};
        line += QStringLiteral(" %1 %2..%3")
                    .arg(QLatin1String(kinds[g->shape().index()]), vector(g->boundsMin()), vector(g->boundsMax()));
        if (const auto& m = g->firstMaterial())
            line += QStringLiteral(" colour %1 transparency %2")
                        .arg(m->effectiveColor().name(QColor::HexArgb), number(m->transparency()));
    }
    if (node.light())
        line += QStringLiteral(" light %1").arg(node.light()->color.name());
    if (const auto& c = node.camera())
        line += QStringLiteral(" camera %1 %2 %3").arg(number(c->zNear), number(c->zFar), number(c->fieldOfView));
    out.push_back(line.toStdString());
    for (const auto& child : node.childNodes())
        write(*child, depth + 1, out);
}

} // namespace scene_lines

// One line per node of the scene below its root.
inline std::vector<std::string> sceneLines(const Scene& scene)
{
    std::vector<std::string> out;
    for (const auto& child : scene.rootNode()->childNodes())
        scene_lines::write(*child, 0, out);
    return out;
}

} // namespace tavix::test
