/*
 * Maps a picture name to an SVG in the Qt resources and renders it with QSvgRenderer, either as a
 * pixmap fitted into a bound or as an icon.
 */
#include "forms/images.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace tavix {

namespace {
QString pathOf(const QString& name)
{
    return QStringLiteral(":/images/%1.svg").arg(name);
}
} // namespace

QPixmap imagePixmap(const QString& name, const QSize& bound)
{
    QSvgRenderer renderer(pathOf(name));
    // An unknown name leaves the renderer invalid, and an empty bound has nothing to fit into.
    if (!renderer.isValid() || bound.isEmpty())
        return {};
    // Fits inside the bound: a 200×100 drawing in a 50×50 bound becomes 50×25.
    const QSize size = renderer.defaultSize().scaled(bound, Qt::KeepAspectRatio);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon imageIcon(const QString& name)
{
    return QIcon(pathOf(name));
}

} // namespace tavix
