#pragma once
// The top bar of the protection-angle pages: the class choice, the rod height with its slider and
// one or two protection angles.

#include "angle_tools/anglePanel.h"
#include "tool_parts/lpsLevel.h"

#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QSlider;

namespace tavix {

// The top bar: caption, class choice, rod height, slider and one or two protection angles.
class AngleTopBar : public AnglePanel {
    Q_OBJECT
public:
    AngleTopBar(int angleCount, QWidget* parent = nullptr);

    void showValues(LpsLevel level, double rodHeight, const std::vector<double>& angles);
    // Lays the bar out for `width`: on one line where it fits whole, else the slider and the
    // angles on a second line under the caption and the class (a page of 600 px cut the caption).
    void fitTo(int width);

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
    QBoxLayout* lines_;
    QComboBox* classChoice_;
    QLabel* height_;
    QSlider* slider_;
    // The handle was moved with the mouse since it was last pressed.
    bool dragged_ = false;
    std::vector<QLabel*> angles_;
};

} // namespace tavix
