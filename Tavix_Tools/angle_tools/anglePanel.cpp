#include "angle_tools/anglePanel.h"

#include "platform/imageutil.h"
#include "tool_parts/toolAssets.h"

#include <QLabel>

namespace tavix {

namespace {
QString rgb(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The panels' grey, at the opacity they are drawn with.
QColor panelColour()
{
    QColor g = toolColors::grey();
    g.setAlpha(153);
    return g;
}

// The values of a cone in the cone's hue, light enough to read on the panel where it lies over the
// scene's black sky (the purple of the cone itself read at 1.8:1 there).
QString coneTextColour(const QColor& cone)
{
    return rgb(readableShade(cone, composited(panelColour(), Qt::black)));
}
} // namespace

QString cone1TextColour()
{
    return coneTextColour(toolColors::cyan());
}
QString cone2TextColour()
{
    return coneTextColour(toolColors::purple());
}

AnglePanel::AnglePanel(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    const QColor g = panelColour();
    setObjectName(QStringLiteral("anglePanel"));
    // The panels lie over the scene's black sky, where their grey shows as a dark grey: black text
    // read at 2.8:1 there, white reads at 7.4:1.
    setStyleSheet(QStringLiteral("#anglePanel { background-color: rgba(%1, %2, %3, %4); } QLabel { color: white; }")
                      .arg(g.red())
                      .arg(g.green())
                      .arg(g.blue())
                      .arg(g.alpha()));
}

QLabel* boldValueLabel(const QString& colour, QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    if (!colour.isEmpty())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

} // namespace tavix
