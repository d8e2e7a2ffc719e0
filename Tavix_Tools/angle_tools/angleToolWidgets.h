#pragma once
// The pieces the two protection-angle pages are made of: translucent grey panels laid over the
// 3D view, the top bar (class, rod height, protection angles) and the box steppers.

#include "angle_tools/angleTexts.h"
#include "lps_classes/lpsLevel.h"

#include <QFrame>
#include <QImage>

#include <vector>

class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace tavix {

// A panel on the system grey at opacity 0.6, its texts in white.
class AnglePanel : public QFrame {
    Q_OBJECT
public:
    explicit AnglePanel(QWidget* parent = nullptr);
};

// Caption, the value ("%g") in a framed box 100 wide, and the up and down arrows.
class AngleStepper : public QWidget {
    Q_OBJECT
public:
    AngleStepper(const QString& caption, const StepperRange& range, QWidget* parent = nullptr);

    const StepperRange& range() const { return range_; }
    void setValue(double value);
    QLabel* valueLabel() const { return value_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // An arrow was clicked and the value changed: the new value, kept within the range.
    void valueStepped(double value);

private:
    void step(bool up);
    StepperRange range_;
    double current_ = 0;
    QLabel* value_;
    QToolButton* up_;
    QToolButton* down_;
};

// The top bar: caption, class choice, rod height, slider and one or two protection angles.
class AngleTopBar : public AnglePanel {
    Q_OBJECT
public:
    AngleTopBar(int angleCount, QWidget* parent = nullptr);

    void showValues(LpsLevel level, double rodHeight, const std::vector<double>& angles);

    QComboBox* classChoice() const { return classChoice_; }
    QSlider* slider() const { return slider_; }
    QLabel* heightLabel() const { return height_; }
    const std::vector<QLabel*>& angleLabels() const { return angles_; }

signals:
    void classChosen(LpsLevel level);
    void rodHeightMoved(double metres);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* classChoice_;
    QLabel* height_;
    QSlider* slider_;
    // The handle was moved with the mouse since it was last pressed.
    bool dragged_ = false;
    std::vector<QLabel*> angles_;
};

// A bold label in a colour ("" keeps the text colour).
QLabel* boldValueLabel(const QString& colour, QWidget* parent);
// The style sheet colours of the values of cone 1 and cone 2.
QString cone1TextColour();
QString cone2TextColour();

// Writes an image to a file in a format ("tiff", "jpg"); false, with a line on stderr, when it
// cannot be made or written.
bool writeImageFile(const QImage& image, const QString& path, const char* format);

} // namespace tavix
