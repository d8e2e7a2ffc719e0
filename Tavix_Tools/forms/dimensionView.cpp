#include "forms/dimensionView.h"

#include "forms/formDoubleParam.h"
#include "forms/images.h"
#include "forms/plainLabel.h"
#include "forms/separator.h"
#include "forms/wheelGuard.h"
#include "platform/localization.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavix {

namespace {

// The pages of the configurations, as tall as the page shown: a stacked layout asks every page for
// its size and its height for a width, and the model page's wrapped help would leave the flat
// page's row in a tall box.
class ShownPageLayout : public QStackedLayout {
public:
    using QStackedLayout::QStackedLayout;

    QSize sizeHint() const override { return shown() ? shown()->sizeHint() : QSize(); }
    QSize minimumSize() const override { return shown() ? shown()->minimumSizeHint() : QSize(); }
    bool hasHeightForWidth() const override { return shown() && shown()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return shown() ? shown()->heightForWidth(width) : -1; }

private:
    QWidget* shown() const { return currentWidget(); }
};

// The focus ring around a building-type button's frame.
constexpr int focusRing = 2;

} // namespace

// ---- DimensionView ----

DimensionView::DimensionView(DocumentController& document, const QString& labelKey, bool noBuildingChoice,
                             CaseAccessor rsk, BuildingAccessor building, DimensionBindings bindings, QWidget* parent)
    : QGroupBox(parent)
{
    model_ = new DimensionPanelModel(document, labelKey, noBuildingChoice, rsk, std::move(building),
                                     std::move(bindings), this);
    alert_ = [this](const QString& title, const QString& text) {
        // Titled with the program's name, as its other boxes are: the window manager cuts a title
        // longer than the box is wide, and the headline in the box says what the box is about.
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), title, QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
    };
    // The title is a bold headline; the content keeps the application's font, set explicitly so
    // that it does not inherit the title's.
    QFont headline = QApplication::font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.15);
    setFont(headline);
    QFont body = QApplication::font();
    body.setBold(false);
    body.setPointSizeF(QApplication::font().pointSizeF());

    auto* inner = new QWidget(this);
    inner->setFont(body);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(inner);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);

    auto* buttonRow = new QHBoxLayout();
    for (const auto& b : model_->buttons()) {
        auto* button = new QToolButton(inner);
        // The no-structure picture has a fixed frame; the others are 60 high and as wide as their
        // aspect ratio asks.
        const bool fixedFrame = b.config == BuildingConfig::none;
        const QPixmap picture = imagePixmap(b.image, QSize(fixedFrame ? 80 : 400, 60));
        const int width = fixedFrame || picture.isNull() ? 80 : qRound(picture.width() / picture.devicePixelRatio());
        const QSize frame(width, 60);
        button->setIcon(QIcon(picture));
        // The background shows as a frame around the picture: the accent colour marks the choice.
        // Outside it the focus ring keeps its room.
        button->setIconSize(frame - QSize(6 + 2 * focusRing, 6 + 2 * focusRing));
        button->setFixedSize(frame);
        button->setAutoRaise(true);
        button->setCheckable(true); // checked = marked with the accent colour
        button->setProperty("config", rawValue(b.config));
        // A click on the button in force unchecks it and changes nothing the model tells of: the
        // mark is put back from the choice.
        connect(button, &QToolButton::clicked, this, [this, c = b.config] {
            model_->choose(c);
            showChoice();
        });
        buttonRow->addWidget(button);
        buttons_ << button;
    }
    buttonRow->addStretch();
    column->addLayout(buttonRow);

    column->addStretch();
    pageTitle_ = plainLabel(QString(), inner);
    pageTitle_->setWordWrap(true); // on a narrow page
    QFont titleFont = pageTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    pageTitle_->setFont(titleFont);
    column->addWidget(pageTitle_);
    column->addWidget(sunkenLine(QFrame::HLine, inner));

    pages_ = new QWidget(inner);
    stack_ = new ShownPageLayout(pages_);
    emptyPage_ = new QWidget(pages_);
    const DimensionBindings& bound = model_->bindings();
    for (const ParamBinding* p : {&bound.L, &bound.W, &bound.H})
        flatFields_ << new FormDoubleParam(document, QString(), *p, rsk, 3, false, Qt::Horizontal);
    complexFields_ << new FormDoubleParam(document, QString(), bound.Ad, rsk);
    if (bound.Am)
        complexFields_ << new FormDoubleParam(document, QString(), *bound.Am, rsk);
    flatPage_ = fieldsPage(flatFields_, Qt::Horizontal);
    flatRow_ = static_cast<QBoxLayout*>(flatPage_->layout());
    pages_->installEventFilter(this);
    complexPage_ = fieldsPage(complexFields_, Qt::Vertical);
    modelPage_ = modelPage();
    for (QWidget* page : {emptyPage_, flatPage_, complexPage_, modelPage_})
        stack_->addWidget(page);
    column->addWidget(pages_);

    connect(model_, &DimensionPanelModel::changed, this, &DimensionView::refresh);
    refresh();
}

QWidget* DimensionView::fieldsPage(const QList<FormDoubleParam*>& fields, Qt::Orientation rowOrColumn)
{
    auto* page = new QWidget(pages_);
    QBoxLayout* box = rowOrColumn == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(page))
                                                    : static_cast<QBoxLayout*>(new QVBoxLayout(page));
    box->setContentsMargins(0, 0, 0, 0);
    for (FormDoubleParam* f : fields) {
        f->setParent(page);
        box->addWidget(f);
    }
    return page;
}

bool DimensionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pages_ && event->type() == QEvent::Resize)
        arrangeDimensions();
    return QGroupBox::eventFilter(watched, event);
}

void DimensionView::arrangeDimensions()
{
    int wanted = flatRow_->spacing() * int(flatFields_.size() - 1);
    for (const FormDoubleParam* f : flatFields_) {
        const int value = f->field()->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 12;
        wanted += f->labelLine()->sizeHint().width() + f->layout()->spacing() + value;
    }
    const auto direction = pages_->width() >= wanted ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (flatRow_->direction() != direction)
        flatRow_->setDirection(direction);
}

QWidget* DimensionView::modelPage()
{
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The help, the precision and the compute button belong to the computation: a panel that offers
    // none (the adjacent structure of a line, read from a file with this configuration) shows only
    // the area it is given.
    computation_ = new QWidget(page);
    column->addWidget(computation_);
    auto* computing = new QVBoxLayout(computation_);
    computing->setContentsMargins(0, 0, 0, 0);
    help_ = plainLabel(QString(), computation_);
    help_->setWordWrap(true);
    computing->addWidget(help_);
    computing->addStretch();
    computing->addWidget(sunkenLine(QFrame::HLine, computation_));

    // The precision's title, its slider between its two ends and the compute button each on a line
    // of their own, so that a narrow form keeps them whole.
    precisionLabel_ = plainLabel(QString(), computation_);
    computing->addWidget(precisionLabel_);
    auto* row = new QHBoxLayout();
    precisionBad_ = plainLabel(QString(), computation_);
    row->addWidget(precisionBad_);
    slider_ = new QSlider(Qt::Horizontal, computation_);
    slider_->setRange(modelPrecisionMin, modelPrecisionMax);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(160);
    takeWheelOnlyWithFocus(slider_);
    row->addWidget(slider_, 1);
    precisionGood_ = plainLabel(QString(), computation_);
    row->addWidget(precisionGood_);
    computing->addLayout(row);
    compute_ = new QPushButton(computation_);
    computing->addWidget(compute_, 0, Qt::AlignLeft);
    computing->addWidget(sunkenLine(QFrame::HLine, computation_));
    resultAd_ = plainLabel(QString(), page);
    resultAm_ = plainLabel(QString(), page);
    column->addWidget(resultAd_);
    column->addWidget(resultAm_);
    connect(slider_, &QSlider::valueChanged, model_, &DimensionPanelModel::setModelPrecision);
    connect(compute_, &QPushButton::clicked, this, &DimensionView::computePressed);
    return page;
}

void DimensionView::computePressed()
{
    if (!model_->beginComputation())
        return;
    // The user is warned before anything changes; the answer is not asked for.
    alert_(localizedString("riskForm.modalAdCalcTitle"), localizedString("riskForm.modalAdCalcText"));
    if (model_->finishComputation() == DimensionPanelModel::Outcome::Failed)
        alert_(localizedString("riskForm.modalAdCalcTitle"), localizedString("riskForm.modelCalcFailed"));
}

QList<FormDoubleParam*> DimensionView::visibleFields() const
{
    if (stack_->currentWidget() == flatPage_)
        return flatFields_;
    if (stack_->currentWidget() == complexPage_)
        return complexFields_;
    return {};
}

void DimensionView::showChoice()
{
    const auto buttons = model_->buttons();
    for (int i = 0; i < buttons_.size(); ++i) {
        const QColor back = buttons[i].selected ? palette().color(QPalette::Highlight)
                                                : palette().color(QPalette::WindowText);
        // Around the frame a ring in the page's colour marks the focus in a colour the frame does not
        // have: the accent around a dark frame, dark around the accent.
        const QColor ring = buttons[i].selected ? palette().color(QPalette::WindowText)
                                                : palette().color(QPalette::Highlight);
        buttons_[i]->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: %2px solid %3; "
                                                  "border-radius: 5px; } QToolButton:focus { border-color: %4; }")
                                       .arg(back.name())
                                       .arg(focusRing)
                                       .arg(palette().color(QPalette::Window).name(), ring.name()));
        const QSignalBlocker block(buttons_[i]);
        buttons_[i]->setChecked(buttons[i].selected);
    }
}

void DimensionView::refresh()
{
    setTitle(model_->title());
    showChoice();
    pageTitle_->setText(model_->pageTitle());
    switch (model_->selected()) {
    case BuildingConfig::simpleFlat: stack_->setCurrentWidget(flatPage_); break;
    case BuildingConfig::complex: stack_->setCurrentWidget(complexPage_); break;
    case BuildingConfig::model: stack_->setCurrentWidget(modelPage_); break;
    default: stack_->setCurrentWidget(emptyPage_); break;
    }
    stack_->invalidate();
    help_->setText(localizedString("riskForm.modelHelp"));
    precisionLabel_->setText(localizedString("riskForm.modelPrecision"));
    precisionBad_->setText(localizedString("riskForm.modelPrecisionBad"));
    precisionGood_->setText(localizedString("riskForm.modelPrecisionGood"));
    compute_->setText(localizedString("riskForm.modelButton"));
    computation_->setVisible(model_->offersComputation());
    const QSignalBlocker block(slider_);
    slider_->setValue(model_->modelPrecision());
    resultAd_->setText(model_->resultAdText());
    resultAm_->setText(model_->resultAmText());
    resultAm_->setVisible(model_->hasAm());
}

} // namespace tavix
