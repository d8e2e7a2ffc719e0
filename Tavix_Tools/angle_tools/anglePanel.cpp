#include "angle_tools/anglePanel.h"

#include "tool_parts/toolAssets.h"

#include <QLabel>

namespace tavix {

namespace {
QString rgb(const QColor& c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }
} // namespace

QString cone1TextColour() { return rgb(toolColors::cyan()); }
QString cone2TextColour() { return rgb(toolColors::purple()); }

AnglePanel::AnglePanel(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    const QColor g = toolColors::grey();
    setObjectName(QStringLiteral("anglePanel"));
    // The panels lie over the scene's black sky, where their grey shows as a dark grey: black text
    // read at 2.8:1 there, white reads at 7.4:1. (The values of the cones keep their own colours.)
    setStyleSheet(QStringLiteral("#anglePanel { background-color: rgba(%1, %2, %3, 153); } QLabel { color: white; }")
                      .arg(g.red())
                      .arg(g.green())
                      .arg(g.blue()));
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
