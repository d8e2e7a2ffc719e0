#pragma once
// The application's own pictures (SVG drawings built into the binary), by name:
// "logo.veltrano-red", "building.nobuilding", "building.flat_roof_building",
// "building.complex_building", "building.gabled_building", "roof", and the window's icons.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tavix {

// The picture scaled to fit the size with its aspect ratio kept; a null pixmap for an unknown name.
QPixmap imagePixmap(const QString& name, const QSize& bound);

// The picture as an icon.
QIcon imageIcon(const QString& name);

} // namespace tavix
