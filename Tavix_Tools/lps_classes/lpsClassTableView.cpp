/*
 * Builds the LPS class reference page as one scrolling widget. A left column holds a class box and
 * a calculation box; a right column holds the angle and earth charts, which take the remaining
 * width. An LpsClassTableModel owned by the view holds all state, and every changed() signal runs
 * refresh(), which rewrites each label, both number fields and both charts from the model. Input
 * goes the other way: the class picker calls chooseClass(), and each number field hands its text
 * to the model and shows the refusal it returns. Showing the page asks the model to recalculate.
 */
#include "lps_classes/lpsClassTableView.h"

#include "forms/separator.h"
#include "forms/wheelGuard.h"
#include "lps_classes/lpsChartView.h"
#include "platform/imageutil.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavix {

namespace {

// Fixed width of the class value column; the left column is at least this wide, and the charts get
// what remains of the row.
constexpr int kClassColumnWidth = 250;

QLabel* caption(QWidget* parent, Qt::Alignment align = Qt::AlignLeft)
{
    // Word wrap lets a long caption break within its column instead of widening it.
    auto* label = new QLabel(parent);
    label->setAlignment(align);
    label->setWordWrap(true);
    return label;
}

// The values of the class column: bold, in the title font, with room below.
QLabel* boldValue(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont f = label->font();
    // The point size is scaled by 1.6 from the label's own font. The 15 pixel bottom margin sets
    // each value apart from the next caption.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    label->setFont(f);
    label->setContentsMargins(0, 0, 0, 15);
    return label;
}

// The computed lengths and the angle stand out in the accent's hue, dark enough to read in their
// box (the style fills a box a shade darker than the window; the accent itself read at 3.1:1).
QLabel* accentValue(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    QPalette pal = label->palette();
    // readableShade receives the highlight colour and the window colour darkened by a factor of
    // 105, matching the darker box fill. Only WindowText changes in this label's palette.
    pal.setColor(QPalette::WindowText,
                 readableShade(pal.color(QPalette::Highlight), pal.color(QPalette::Window).darker(105)));
    label->setPalette(pal);
    return label;
}

NumberLineEdit* numberField(QWidget* parent)
{
    auto* field = new NumberLineEdit(parent);
    field->setAlignment(Qt::AlignRight);
    // The 160 pixel cap keeps the field from stretching across the box; the layout then centres
    // it.
    field->setMaximumWidth(160);
    return field;
}

} // namespace

LpsClassTableView::LpsClassTableView(QWidget* parent)
    : QWidget(parent)
    , model_(new LpsClassTableModel(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // Resizable content follows the viewport's width, which gives the right column's stretch room
    // to use.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);

    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(content);
    QFont headline = title_->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.1);
    title_->setFont(headline);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setContentsMargins(0, 8, 0, 0);
    page->addWidget(title_);

    auto* mainRow = new QHBoxLayout;
    mainRow->setContentsMargins(10, 10, 10, 10);
    page->addLayout(mainRow);
    // The trailing stretch keeps the title and columns at the top when the viewport is taller than
    // the content.
    page->addStretch();

    // ---- left column ----
    auto* left = new QVBoxLayout;
    mainRow->addLayout(left, 0);
    mainRow->setAlignment(left, Qt::AlignTop);

    classBox_ = new QGroupBox(content);
    auto* classStack = new QVBoxLayout(classBox_);
    auto* pickerRow = new QHBoxLayout;
    classCaption_ = new QLabel(classBox_);
    classPicker_ = new QComboBox(classBox_);
    takeWheelOnlyWithFocus(classPicker_);
    pickerRow->addWidget(classCaption_);
    pickerRow->addWidget(classPicker_, 1);
    classStack->addLayout(pickerRow);
    classStack->addWidget(sunkenLine(QFrame::HLine, classBox_));

    auto* classColumnWidget = new QWidget(classBox_);
    classColumnWidget->setFixedWidth(kClassColumnWidth);
    auto* classColumn = new QVBoxLayout(classColumnWidget);
    classColumn->setContentsMargins(0, 0, 0, 0);
    className_ = boldValue(classColumnWidget);
    sphereCaption_ = caption(classColumnWidget);
    sphere_ = boldValue(classColumnWidget);
    maxRodCaption_ = caption(classColumnWidget);
    maxRod_ = boldValue(classColumnWidget);
    meshCaption_ = caption(classColumnWidget);
    mesh_ = boldValue(classColumnWidget);
    distanceCaption_ = caption(classColumnWidget);
    distance_ = boldValue(classColumnWidget);
    // The casts give the initializer list a single element type, QWidget*, so the loop can add the
    // labels in reading order.
    for (QWidget* w :
         {static_cast<QWidget*>(className_), static_cast<QWidget*>(sphereCaption_), static_cast<QWidget*>(sphere_),
          static_cast<QWidget*>(maxRodCaption_), static_cast<QWidget*>(maxRod_), static_cast<QWidget*>(meshCaption_),
          static_cast<QWidget*>(mesh_), static_cast<QWidget*>(distanceCaption_), static_cast<QWidget*>(distance_)})
        classColumn->addWidget(w);
    classColumn->addWidget(sunkenLine(QFrame::HLine, classColumnWidget));
    classStack->addWidget(classColumnWidget);

    auto* currentRow = new QHBoxLayout;
    currentCaption_ = new QLabel(classBox_);
    current_ = new QLabel(classBox_);
    QFont bold = current_->font();
    bold.setBold(true);
    current_->setFont(bold);
    currentRow->addWidget(currentCaption_);
    currentRow->addWidget(current_);
    currentRow->addStretch();
    classStack->addLayout(currentRow);
    left->addWidget(classBox_);

    calcBox_ = new QGroupBox(content);
    auto* calcStack = new QVBoxLayout(calcBox_);
    rodHeightCaption_ = caption(calcBox_, Qt::AlignHCenter);
    rodHeight_ = numberField(calcBox_);
    angle_ = accentValue(calcBox_);
    calcStack->addWidget(rodHeightCaption_);
    calcStack->addWidget(rodHeight_, 0, Qt::AlignHCenter);
    calcStack->addWidget(angle_);
    calcStack->addWidget(sunkenLine(QFrame::HLine, calcBox_));
    roCaption_ = caption(calcBox_, Qt::AlignHCenter);
    ro_ = numberField(calcBox_);
    deepHCaption_ = caption(calcBox_, Qt::AlignHCenter);
    deepH_ = accentValue(calcBox_);
    deepVCaption_ = caption(calcBox_, Qt::AlignHCenter);
    deepV_ = accentValue(calcBox_);
    calcStack->addWidget(roCaption_);
    calcStack->addWidget(ro_, 0, Qt::AlignHCenter);
    calcStack->addWidget(deepHCaption_);
    calcStack->addWidget(deepH_);
    calcStack->addWidget(deepVCaption_);
    calcStack->addWidget(deepV_);
    left->addWidget(calcBox_);
    left->addStretch();

    // ---- right column: takes the width that the left one leaves ----
    auto* right = new QVBoxLayout;
    angleChart_ = new LpsChartView(content);
    earthChart_ = new LpsChartView(content);
    right->addWidget(angleChart_);
    right->addWidget(earthChart_);
    // Stretch 1 against the left column's 0 gives all spare width to the charts.
    mainRow->addLayout(right, 1);
    mainRow->setAlignment(right, Qt::AlignTop);

    connect(model_, &LpsClassTableModel::changed, this, &LpsClassTableView::refresh);
    // activated fires only for user choices, not for setCurrentIndex() in refresh(), so a refresh
    // cannot loop back into the model.
    connect(classPicker_, &QComboBox::activated, model_, &LpsClassTableModel::chooseClass);
    connect(rodHeight_, &NumberLineEdit::entered, this,
            [this](const QString& text) { rodHeight_->showRefusal(model_->enterRodHeight(text).value_or(QString())); });
    connect(ro_, &NumberLineEdit::entered, this,
            [this](const QString& text) { ro_->showRefusal(model_->enterRo(text).value_or(QString())); });

    // This first refresh runs before any calculate(), while the model's point lists are still
    // empty. Both charts start with no points until showEvent triggers the calculation.
    refresh();
}

void LpsClassTableView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each time the page is shown, the model recalculates, and its changed() signal runs refresh()
    // with filled chart data.
    model_->titleShown();
}

void LpsClassTableView::refresh()
{
    // Blocks the picker's signals while its items and index are rewritten, so clear(), addItems()
    // and setCurrentIndex() raise none of them.
    const QSignalBlocker block(classPicker_);
    title_->setText(model_->pageTitle());
    classBox_->setTitle(model_->classBoxTitle());
    classCaption_->setText(model_->classPickerCaption());
    const QStringList choices = model_->classChoices();
    // The items are replaced only when their count changes; a refresh that finds the same count
    // keeps the existing item texts.
    if (classPicker_->count() != choices.size()) {
        classPicker_->clear();
        classPicker_->addItems(choices);
    }
    classPicker_->setCurrentIndex(model_->classIndex());

    className_->setText(model_->classNameText());
    sphereCaption_->setText(model_->sphereCaption());
    sphere_->setText(model_->sphereText());
    maxRodCaption_->setText(model_->maxRodCaption());
    maxRod_->setText(model_->maxRodText());
    meshCaption_->setText(model_->meshCaption());
    mesh_->setText(model_->meshText());
    distanceCaption_->setText(model_->distanceCaption());
    distance_->setText(model_->distanceText());
    currentCaption_->setText(model_->currentCaption());
    current_->setText(model_->currentText());

    calcBox_->setTitle(model_->calcBoxTitle());
    rodHeightCaption_->setText(model_->rodHeightCaption());
    rodHeight_->showText(model_->rodHeightFieldText());
    angle_->setText(model_->angleText());
    roCaption_->setText(model_->roCaption());
    ro_->showText(model_->roFieldText());
    deepHCaption_->setText(model_->deepHCaption());
    deepH_->setText(model_->deepHText());
    deepVCaption_->setText(model_->deepVCaption());
    deepV_->setText(model_->deepVText());

    // Both charts get new data on every refresh, even when only a number field changed, so each
    // change rebuilds their series.
    angleChart_->setData(model_->angleChart());
    earthChart_->setData(model_->earthChart());
}

QWidget* makeLpsClassTablePage(QWidget* parent)
{
    // The parent owns the page, and the page owns its model through Qt parenting.
    return new LpsClassTableView(parent);
}

} // namespace tavix
