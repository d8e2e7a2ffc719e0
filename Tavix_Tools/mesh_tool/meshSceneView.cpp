#include "mesh_tool/meshSceneView.h"

#include "platform/console.h"
#include "platform/numbers.h"

#include <QMouseEvent>
#include <QStringList>
#include <QWindow>

namespace tavix {

namespace {

void printLine(const QString& line)
{
    printText(Console::out, line + QLatin1Char('\n'));
}

QString pointText(QVector3D p)
{
    return QStringLiteral("(%1, %2, %3)").arg(formatG(p.x()), formatG(p.y()), formatG(p.z()));
}

} // namespace

MeshSceneView::MeshSceneView(QWidget* parent)
    : SceneView(parent)
{
    // The clicks reach the Quick scene through its window, whether they come from the widget or
    // are given to the window directly; watching there sees them all without taking them.
    quickWindow()->installEventFilter(this);
}

void MeshSceneView::setObject(MeshFlatSceneObjects* object)
{
    object_ = object;
    emit objectChanged();
}

bool MeshSceneView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == quickWindow() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            reportLeftClick(mouse->position());
        else if (mouse->button() == Qt::RightButton)
            reportRightClick(mouse->position());
    }
    return SceneView::eventFilter(watched, event);
}

void MeshSceneView::reportLeftClick(QPointF point) const
{
    printLine(QStringLiteral("buildingLength: ")
              + (object_ ? formatG(object_->buildingLength()) : QStringLiteral("-")));
    const std::vector<SceneHit> hits = hitTest(point);
    QStringList items;
    for (const SceneHit& h : hits)
        items << (h.node ? h.node->name() : QString()) + QLatin1Char(' ') + pointText(h.worldCoordinates);
    printLine(QStringLiteral("hits at (%1, %2): [%3]")
                  .arg(formatG(point.x()), formatG(point.y()), items.join(QStringLiteral(", "))));
    printLine(hits.empty() ? QStringLiteral("first hit: none")
                           : QStringLiteral("first hit: ") + pointText(hits.front().worldCoordinates));
}

void MeshSceneView::reportRightClick(QPointF point) const
{
    printLine(QStringLiteral("buildingHeight: ")
              + (object_ ? formatG(object_->buildingHeight()) : QStringLiteral("-")));
    // The point with y upwards from the bottom edge, and the view's size.
    printLine(QStringLiteral("point: (%1, %2) in %3 x %4")
                  .arg(formatG(point.x()), formatG(height() - point.y()), QString::number(width()),
                       QString::number(height())));
}

} // namespace tavix
