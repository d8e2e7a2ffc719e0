#include "angle_tools/angleTopBar.h"

#include "angle_tools/angleTexts.h"
#include "forms/wheelGuard.h"
#include "platform/localization.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include <cmath>
#include <utility>

namespace tavix {

AngleTopBar::AngleTopBar(int angleCount, QWidget* parent)
    : AnglePanel(parent)
{
    lines_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    lines_->setContentsMargins(5, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(localizedString("angle.rodHeight") + ' ', this));
    classChoice_ = new QComboBox(this);
    for (const LpsLevel& level : LpsLevel::allCases())
        classChoice_->addItem(level.className(), level.rawValue());
    classChoice_->setFixedWidth(120);
    takeWheelOnlyWithFocus(classChoice_);
    row->addWidget(classChoice_);
    height_ = boldValueLabel({}, this);
    row->addWidget(height_);
    row->addStretch();
    lines_->addLayout(row);
    auto* heights = new QHBoxLayout;
    heights->addWidget(new QLabel(localizedString("angle.minHeight"), this));
    slider_ = new QSlider(Qt::Horizontal, this);
    constexpr int metre = rodHeightSliderUnitsPerMetre;
    slider_->setRange(rodHeightSliderMin * metre, rodHeightSliderMax * metre);
    slider_->setSingleStep(metre);
    slider_->setPageStep(metre);
    // The height decides the verdict: a wheel passing over the bar must not change it.
    takeWheelOnlyWithFocus(slider_);
    heights->addWidget(slider_, 1);
    heights->addWidget(new QLabel(localizedString("angle.maxHeight"), this));
    auto* angles = new QHBoxLayout;
    angles->setContentsMargins(5, 5, 5, 5);
    for (int i = 0; i < angleCount; ++i) {
        angles_.push_back(boldValueLabel(i == 0 ? cone1TextColour() : cone2TextColour(), this));
        angles->addWidget(angles_.back());
    }
    heights->addLayout(angles);
    lines_->addLayout(heights, 1);

    connect(classChoice_, &QComboBox::activated, this, [this](int index) {
        if (auto level = LpsLevel::fromRawValue(classChoice_->itemData(index).toInt()))
            emit classChosen(*level);
    });
    // Every move (a key, the wheel, a click in the groove, a drag) starts from the height shown and
    // ends on a whole metre: from 3.5 m a step goes to 4.0 m or 3.0 m, never over a mark.
    connect(slider_, &QSlider::actionTriggered, this, [this] {
        const int position = slider_->sliderPosition();
        if (position % metre == 0)
            return;
        const int from = slider_->value();
        slider_->setSliderPosition(position > from ? position - position % metre : position + metre - position % metre);
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { emit rodHeightMoved(double(v) / metre); });
    // A click on the handle that never moved it leaves the height as it is; letting go of it after
    // dragging it within the half metre it showed sets the whole height nearest to the handle.
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::sliderPressed, this, [this] { dragged_ = false; });
    connect(slider_, &QSlider::sliderMoved, this, [this] { dragged_ = true; });
    connect(slider_, &QSlider::sliderReleased, this, [this] {
        if (std::exchange(dragged_, false))
            emit rodHeightMoved(std::round(double(slider_->value()) / metre));
    });
}

void AngleTopBar::fitTo(int width)
{
    lines_->setDirection(QBoxLayout::LeftToRight);
    if (sizeHint().width() > width)
        lines_->setDirection(QBoxLayout::TopToBottom);
    lines_->activate();
}

bool AngleTopBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == slider_ && event->type() == QEvent::MouseMove && slider_->isSliderDown())
        dragged_ = true;
    return AnglePanel::eventFilter(watched, event);
}

void AngleTopBar::showValues(LpsLevel level, double rodHeight, const std::vector<double>& angles)
{
    const QSignalBlocker blockChoice(classChoice_);
    const QSignalBlocker blockSlider(slider_);
    classChoice_->setCurrentIndex(classChoice_->findData(level.rawValue()));
    height_->setText(lengthText(rodHeight, 1));
    if (std::isfinite(rodHeight))
        slider_->setValue(int(std::lround(rodHeight * rodHeightSliderUnitsPerMetre)));
    for (std::size_t i = 0; i < angles_.size() && i < angles.size(); ++i)
        angles_[i]->setText((i > 0 ? QStringLiteral(" ") : QString()) + angleText(angles[i]));
}

} // namespace tavix
