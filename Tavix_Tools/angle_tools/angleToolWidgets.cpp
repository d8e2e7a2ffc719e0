/*
 * Builds the widgets the angle pages lay over their 3D view, and writes pictures to files. The
 * translucent panels carry a stepper for each box value and the top bar for class, rod height and
 * angles. Each widget reports user edits through its signals. setValue() and showValues() only
 * display values, without signalling, so the page can push the model's values back in after every
 * change without echoing them as edits. writeImageFile() first encodes the whole image in memory
 * and only then touches the file.
 */
#include "angle_tools/angleToolWidgets.h"

#include "angle_tools/angleAssets.h"
#include "forms/wheelGuard.h"
#include "platform/imageutil.h"
#include "platform/localization.h"

#include <QBuffer>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QSaveFile>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <utility>

namespace tavix {

namespace {
// Only red, green and blue go into the style sheet colour; alpha is dropped.
QString rgb(const QColor& c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }
} // namespace

QString cone1TextColour() { return rgb(toolColors::cyan()); }
QString cone2TextColour() { return rgb(toolColors::purple()); }

AnglePanel::AnglePanel(QWidget* parent)
    : QFrame(parent)
{
    // Lets the style sheet's background be painted for this widget.
    setAttribute(Qt::WA_StyledBackground);
    const QColor g = toolColors::grey();
    // The "#anglePanel" selector limits the background to the panel itself, not its child labels;
    // alpha 153 is 0.6 × 255.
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
    // With no sheet of its own the label takes the panel's "QLabel { color: white; }".
    if (!colour.isEmpty())
        label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

AngleStepper::AngleStepper(const QString& caption, const StepperRange& range, QWidget* parent)
    : QWidget(parent)
    , range_(range)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(caption, this));
    value_ = new QLabel(this);
    // A fixed width keeps the value boxes of stacked steppers aligned.
    value_->setFixedWidth(100);
    value_->setStyleSheet(QStringLiteral("border: 1px solid palette(window-text); padding: 1px 3px;"));
    row->addWidget(value_);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(18, 11);
        // Holding an arrow repeats clicked(), so each repeat is a step and a valueStepped().
        b->setAutoRepeat(true);
        arrows->addWidget(b);
    }
    row->addLayout(arrows);
    connect(up_, &QToolButton::clicked, this, [this] { step(true); });
    connect(down_, &QToolButton::clicked, this, [this] { step(false); });
}

// Shows a value without signalling; it is also the value the next step starts from.
void AngleStepper::setValue(double value)
{
    current_ = value;
    value_->setText(stepperText(value));
}

void AngleStepper::step(bool up)
{
    // At the end of the range the stepped value comes back equal to the current one.
    const double next = range_.stepped(current_, up);
    // An arrow at the end of the range leaves the value as it is and asks for nothing.
    if (next == current_)
        return;
    setValue(next);
    emit valueStepped(next);
}

AngleTopBar::AngleTopBar(int angleCount, QWidget* parent)
    : AnglePanel(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 0, 0, 0);
    row->addWidget(new QLabel(localizedString(QStringLiteral("angle.rodHeight")) + ' ', this));
    classChoice_ = new QComboBox(this);
    // The item data holds the raw value, so findData() in showValues() and fromRawValue() map both
    // ways.
    for (const LpsLevel& level : LpsLevel::allCases())
        classChoice_->addItem(level.className(), level.rawValue());
    classChoice_->setFixedWidth(120);
    takeWheelOnlyWithFocus(classChoice_);
    row->addWidget(classChoice_);
    height_ = boldValueLabel({}, this);
    row->addWidget(height_);
    row->addWidget(new QLabel(localizedString(QStringLiteral("angle.minHeight")), this));
    slider_ = new QSlider(Qt::Horizontal, this);
    // Here a slider unit is one whole metre, and every step moves one.
    slider_->setRange(rodHeightSliderMin, rodHeightSliderMax);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    // The height decides the verdict: a wheel passing over the bar must not change it.
    takeWheelOnlyWithFocus(slider_);
    row->addWidget(slider_, 1);
    row->addWidget(new QLabel(localizedString(QStringLiteral("angle.maxHeight")), this));
    auto* angles = new QHBoxLayout;
    angles->setContentsMargins(5, 5, 5, 5);
    for (int i = 0; i < angleCount; ++i) {
        angles_.push_back(boldValueLabel(i == 0 ? cone1TextColour() : cone2TextColour(), this));
        angles->addWidget(angles_.back());
    }
    row->addLayout(angles);

    // activated() comes only from the user, not from setCurrentIndex(); an unknown raw value emits
    // nothing.
    connect(classChoice_, &QComboBox::activated, this, [this](int index) {
        if (auto level = LpsLevel::fromRawValue(classChoice_->itemData(index).toInt()))
            emit classChosen(*level);
    });
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { emit rodHeightMoved(double(v)); });
    // A height between whole metres (the models' initial 3.5 m) shows at the nearest mark. Letting
    // go of the handle after dragging it there sets that whole height; a click that never moved it
    // leaves the height as it is.
    slider_->installEventFilter(this);
    // Example: a 3.5 m model shows the handle at 4 (lround). A click leaves 3.5; a drag that stays
    // on 4 changes no value, so only the release emits 4.0.
    connect(slider_, &QSlider::sliderPressed, this, [this] { dragged_ = false; });
    connect(slider_, &QSlider::sliderMoved, this, [this] { dragged_ = true; });
    connect(slider_, &QSlider::sliderReleased, this, [this] {
        if (std::exchange(dragged_, false))
            emit rodHeightMoved(double(slider_->value()));
    });
}

// sliderMoved() fires only when the position changes, so a move within one mark is caught here.
bool AngleTopBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == slider_ && event->type() == QEvent::MouseMove && slider_->isSliderDown())
        dragged_ = true;
    // The event is always passed on, never consumed.
    return AnglePanel::eventFilter(watched, event);
}

void AngleTopBar::showValues(LpsLevel level, double rodHeight, const std::vector<double>& angles)
{
    // Blocks the combo's and slider's signals until return, so setting them here sends nothing
    // back to the model.
    const QSignalBlocker blockChoice(classChoice_);
    const QSignalBlocker blockSlider(slider_);
    // A class missing from the list gives index -1 and leaves the combo empty.
    classChoice_->setCurrentIndex(classChoice_->findData(level.rawValue()));
    height_->setText(lengthText(rodHeight, 1));
    // A NaN or infinite height leaves the slider where it was; the label still shows the text.
    if (std::isfinite(rodHeight))
        slider_->setValue(int(std::lround(rodHeight)));
    // Only as many labels as both lists have are set; extra angles are ignored.
    for (std::size_t i = 0; i < angles_.size() && i < angles.size(); ++i)
        angles_[i]->setText((i > 0 ? QStringLiteral(" ") : QString()) + angleText(angles[i]));
}

bool writeImageFile(const QImage& image, const QString& path, const char* format)
{
    QByteArray data;
    // Only the exact string "jpg" takes this path; any other format goes to QImageWriter.
    if (qstrcmp(format, "jpg") == 0) {
        data = jpegDataFrom(image);
    } else if (!image.isNull()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // A failed write clears partial bytes, so the empty check below reports it.
        if (!writer.write(image))
            data.clear();
    }
    if (data.isEmpty()) {
        std::fprintf(stderr, "ERROR: the view's image could not be made as %s\n", format);
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it on commit(); on any failure the existing
    // file at the path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "ERROR: %s could not be written: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace tavix
