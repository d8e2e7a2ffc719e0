#pragma once
// The translucent grey panel laid over the 3D view of the protection-angle pages, and the bold,
// coloured value labels the panels show.

#include <QFrame>
#include <QString>

class QLabel;

namespace tavix {

// A panel on the system grey at opacity 0.6, its texts in white.
class AnglePanel : public QFrame {
    Q_OBJECT
public:
    explicit AnglePanel(QWidget* parent = nullptr);
};

// A bold label in a colour ("" keeps the text colour).
QLabel* boldValueLabel(const QString& colour, QWidget* parent);
// The style sheet colours of the values of cone 1 and cone 2.
QString cone1TextColour();
QString cone2TextColour();

} // namespace tavix
