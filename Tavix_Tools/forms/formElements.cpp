#include "forms/formElements.h"

#include "app/images.h"
#include "app/uaDocState.h"
#include "platform/localization.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavix {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // every text is shown as received
    return label;
}

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The question-mark symbol: a circle with "?" in the text colour.
QPixmap questionMark(const QWidget* w)
{
    const qreal dpr = w->devicePixelRatioF();
    const int side = 14;
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = w->palette().color(QPalette::WindowText);
    p.setPen(QPen(c, 1.2));
    p.drawEllipse(QRectF(0.8, 0.8, side - 1.6, side - 1.6));
    QFont f = w->font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace

// ---- FormattedSymbolView ----

FormattedSymbolView::FormattedSymbolView(const QString& symbol, int symbolStyle, const QString& prefix,
                                         const QString& suffix, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const std::optional<SymbolParts> parts = splitSymbol(symbol, symbolStyle);
    hasContent_ = parts.has_value();
    if (!parts) {
        setVisible(false);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return;
    }
    if (!prefix.isEmpty())
        row->addWidget(plainLabel(prefix, this), 0, Qt::AlignVCenter);
    head_ = plainLabel(parts->head, this);
    row->addWidget(head_, 0, Qt::AlignVCenter);
    // The subscript: 8 points, lowered, in a frame at least 20 points high; present even when
    // empty, so the row always has that height.
    tail_ = plainLabel(parts->tail, this);
    QFont small = tail_->font();
    small.setPointSizeF(8);
    tail_->setFont(small);
    tail_->setMinimumHeight(20);
    tail_->setContentsMargins(0, 10, 0, 0);
    tail_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(tail_, 0, Qt::AlignVCenter);
    if (!suffix.isEmpty())
        row->addWidget(plainLabel(suffix, this), 0, Qt::AlignVCenter);
}

QString FormattedSymbolView::headText() const
{
    return head_ ? head_->text() : QString();
}

QString FormattedSymbolView::subscriptText() const
{
    return tail_ ? tail_->text() : QString();
}

// ---- HelpText ----

HelpText::HelpText(const QString& text, const QString& helpText, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    caption_ = plainLabel(text, this);
    mark_ = new QLabel(this);
    mark_->setPixmap(questionMark(this));
    row->addWidget(caption_, 0, Qt::AlignVCenter);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    row->addStretch();
    setTexts(text, helpText);
}

void HelpText::setTexts(const QString& text, const QString& helpText)
{
    caption_->setText(text);
    caption_->setVisible(!text.isEmpty());
    mark_->setToolTip(helpText); // only the mark explains; the caption carries no tooltip
}

// ---- ParamLabelLine ----

ParamLabelLine::ParamLabelLine(const QString& symbol, int symbolStyle, bool withValue, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    title_ = plainLabel(QString(), this);
    blanks_ = plainLabel(QStringLiteral("  "), this);
    symbol_ = new FormattedSymbolView(symbol, symbolStyle, {}, {}, this);
    row->addWidget(title_, 0, Qt::AlignVCenter);
    row->addWidget(blanks_, 0, Qt::AlignVCenter);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    if (withValue) {
        equals_ = plainLabel(QStringLiteral("="), this);
        value_ = plainLabel(QString(), this);
        row->addWidget(equals_, 0, Qt::AlignVCenter);
        row->addWidget(value_, 0, Qt::AlignVCenter);
    }
    row->addStretch();
}

void ParamLabelLine::fill(const QString& title, bool showsSymbol, const QString& value)
{
    title_->setText(title);
    blanks_->setVisible(showsSymbol);
    symbol_->setVisible(showsSymbol && symbol_->hasContent());
    if (equals_) {
        equals_->setVisible(showsSymbol);
        value_->setVisible(showsSymbol);
        value_->setText(value);
    }
}

QString ParamLabelLine::shownText() const
{
    QString out = title_->text();
    if (!blanks_->isHidden()) {
        out += blanks_->text();
        if (!symbol_->isHidden())
            out += symbol_->headText() + symbol_->subscriptText();
        if (equals_ && !equals_->isHidden())
            out += equals_->text() + value_->text();
    }
    return out;
}

// ---- FormPickerView ----

FormPickerView::FormPickerView(ParamBinding param, CaseAccessor rsk, bool disabled, const QString& customLabel,
                               QWidget* parent)
    : QWidget(parent)
{
    model_ = new PickerModel(std::move(param), std::move(rsk), customLabel, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), true, this);
    picker_ = new QComboBox(this);
    picker_->setEnabled(!disabled);
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(12);
    column->addWidget(line_);
    column->addWidget(picker_);
    connect(picker_, &QComboBox::activated, model_, &PickerModel::choose);
    connect(model_, &FormControlModel::changed, this, &FormPickerView::refresh);
    refresh();
}

void FormPickerView::refresh()
{
    line_->fill(model_->label(), model_->showsSymbol(), model_->valueText());
    const QSignalBlocker block(picker_);
    const QStringList choices = model_->choices();
    QStringList shown;
    for (int i = 0; i < picker_->count(); ++i)
        shown << picker_->itemText(i);
    if (shown != choices) {
        picker_->clear();
        for (int i = 0; i < choices.size(); ++i)
            picker_->addItem(choices[i], i);
    }
    picker_->setCurrentIndex(picker_->findData(model_->selectedIndex()));
    picker_->setVisible(model_->hasPicker());
}

void FormPickerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    model_->appear();
}

// ---- FormDoubleParam ----

FormDoubleParam::FormDoubleParam(const QString& label, ParamBinding param, CaseAccessor rsk, int digits,
                                 bool disabled, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
{
    model_ = new NumberFieldModel(label, std::move(param), std::move(rsk), digits, std::nullopt, this);
    QBoxLayout* box = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                                  : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    box->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), false, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(model_->placeholder());
    field_->setEnabled(!disabled);
    box->addWidget(line_);
    box->addWidget(field_, 1);
    connect(field_, &QLineEdit::editingFinished, this, &FormDoubleParam::editingFinished);
    connect(model_, &FormControlModel::changed, this, &FormDoubleParam::refresh);
    refresh();
}

void FormDoubleParam::editingFinished()
{
    const QString typed = field_->text();
    field_->setModified(false);
    model_->enter(typed);
}

void FormDoubleParam::refresh()
{
    line_->fill(model_->title(), model_->showsSymbol());
    // Never overwrite what the user is typing.
    if (field_->hasFocus() && field_->isModified())
        return;
    const QSignalBlocker block(field_);
    const QString text = model_->text();
    if (field_->text() != text)
        field_->setText(text);
}

// ---- FormTextField ----

FormTextField::FormTextField(const QString& label, TextBinding field, CaseAccessor rsk, bool disabled,
                             QWidget* parent)
    : QWidget(parent)
{
    model_ = new TextFieldModel(label, std::move(field), std::move(rsk), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    label_ = plainLabel(label, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(label);
    field_->setEnabled(!disabled);
    column->addWidget(label_);
    column->addWidget(field_);
    connect(field_, &QLineEdit::textEdited, model_, &TextFieldModel::edit);
    connect(model_, &FormControlModel::changed, this, &FormTextField::refresh);
    refresh();
}

void FormTextField::refresh()
{
    const QSignalBlocker block(field_);
    if (field_->text() != model_->text())
        field_->setText(model_->text());
}

// ---- FormTextParam ----

FormTextParam::FormTextParam(const QString& label, ParamBinding param, CaseAccessor rsk, bool disabled,
                             QWidget* parent)
    : QWidget(parent)
{
    model_ = new TextParamModel(label, std::move(param), std::move(rsk), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), false, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(model_->placeholder());
    field_->setEnabled(!disabled);
    column->addWidget(line_);
    column->addWidget(field_);
    connect(field_, &QLineEdit::textEdited, model_, &TextParamModel::edit);
    connect(model_, &FormControlModel::changed, this, &FormTextParam::refresh);
    refresh();
}

void FormTextParam::refresh()
{
    line_->fill(model_->title(), model_->showsSymbol());
    const QSignalBlocker block(field_);
    if (field_->text() != model_->text())
        field_->setText(model_->text());
}

// ---- CasePanelView ----

CasePanelView::CasePanelView(std::function<int()> caseCount, Observable* project, UADocState& docState,
                             QWidget* parent)
    : QWidget(parent)
{
    model_ = new CasePanelModel(std::move(caseCount), project, docState, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(this);
    row->addWidget(box_);
    segmentRow_ = new QHBoxLayout(box_);
    segmentRow_->setSpacing(0);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, model_, &CasePanelModel::choose);
    connect(model_, &CasePanelModel::changed, this, &CasePanelView::refresh);
    refresh();
}

QList<QAbstractButton*> CasePanelView::segments() const
{
    return group_->buttons();
}

void CasePanelView::refresh()
{
    box_->setTitle(model_->title());
    const QStringList labels = model_->labels();
    QList<QAbstractButton*> buttons = group_->buttons();
    while (buttons.size() > labels.size()) {
        QAbstractButton* b = buttons.takeLast();
        group_->removeButton(b);
        delete b;
    }
    while (buttons.size() < labels.size()) {
        auto* b = new QToolButton(box_);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        group_->addButton(b, int(buttons.size()));
        segmentRow_->insertWidget(int(buttons.size()), b);
        buttons << b;
    }
    const QSignalBlocker block(group_);
    for (int i = 0; i < labels.size(); ++i) {
        buttons[i]->setText(labels[i]);
        buttons[i]->setChecked(i == model_->currentCase());
    }
}

// ---- DimensionView ----

DimensionView::DimensionView(const QString& labelKey, bool noBuildingChoice, CaseAccessor rsk,
                             BuildingAccessor building, DimensionBindings bindings, QWidget* parent)
    : QGroupBox(parent)
{
    model_ = new DimensionPanelModel(labelKey, noBuildingChoice, rsk, std::move(building), bindings, this);
    alert_ = [this](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
    };
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    setFont(bold);
    QFont normal = QWidget::font();
    normal.setBold(false);
    normal.setPointSizeF(QApplication::font().pointSizeF());

    auto* inner = new QWidget(this);
    inner->setFont(QApplication::font());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(inner);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);

    auto* buttonRow = new QHBoxLayout();
    for (const auto& b : model_->buttons()) {
        auto* button = new QToolButton(inner);
        const QPixmap picture = imagePixmap(b.image, QSize(b.config == BuildingConfig::none ? 80 : 400, 60));
        const QSize frame = b.config == BuildingConfig::none ? QSize(80, 60) : QSize(picture.isNull() ? 80 : qRound(picture.width() / picture.devicePixelRatio()), 60);
        button->setIcon(QIcon(picture));
        button->setIconSize(frame);
        button->setFixedSize(frame);
        button->setAutoRaise(true);
        button->setProperty("config", rawValue(b.config));
        connect(button, &QToolButton::clicked, model_, [this, c = b.config] { model_->choose(c); });
        buttonRow->addWidget(button);
        buttons_ << button;
    }
    buttonRow->addStretch();
    column->addLayout(buttonRow);

    column->addStretch();
    pageTitle_ = plainLabel(QString(), inner);
    QFont titleFont = pageTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    pageTitle_->setFont(titleFont);
    column->addWidget(pageTitle_);
    column->addWidget(divider(inner));

    pages_ = new QStackedWidget(inner);
    emptyPage_ = new QWidget(pages_);
    const DimensionBindings& bound = model_->bindings();
    for (const ParamBinding* p : {&bound.L, &bound.W, &bound.H})
        flatFields_ << new FormDoubleParam(QString(), *p, rsk, 3, false, Qt::Horizontal);
    complexFields_ << new FormDoubleParam(QString(), bound.Ad, rsk);
    if (bound.Am)
        complexFields_ << new FormDoubleParam(QString(), *bound.Am, rsk);
    flatPage_ = fieldsPage(flatFields_, Qt::Horizontal);
    complexPage_ = fieldsPage(complexFields_, Qt::Vertical);
    modelPage_ = modelPage();
    for (QWidget* page : {emptyPage_, flatPage_, complexPage_, modelPage_})
        pages_->addWidget(page);
    column->addWidget(pages_);

    connect(model_, &FormControlModel::changed, this, &DimensionView::refresh);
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
    if (rowOrColumn == Qt::Vertical)
        box->addStretch();
    return page;
}

QWidget* DimensionView::modelPage()
{
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* help = plainLabel(localizedString(QStringLiteral("riskForm.modelHelp")), page);
    help->setWordWrap(true);
    column->addWidget(help);
    column->addStretch();
    column->addWidget(divider(page));

    auto* row = new QHBoxLayout();
    row->addWidget(plainLabel(localizedString(QStringLiteral("riskForm.modelPrecision")), page));
    row->addWidget(plainLabel(localizedString(QStringLiteral("riskForm.modelPrecisionBad")), page));
    slider_ = new QSlider(Qt::Horizontal, page);
    slider_->setRange(modelPrecisionMin, modelPrecisionMax);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setMinimumWidth(160);
    row->addWidget(slider_, 1);
    row->addWidget(plainLabel(localizedString(QStringLiteral("riskForm.modelPrecisionGood")), page));
    row->addStretch();
    compute_ = new QPushButton(localizedString(QStringLiteral("riskForm.modelButton")), page);
    row->addWidget(compute_);
    column->addLayout(row);
    column->addWidget(divider(page));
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
    alert_(localizedString(QStringLiteral("riskForm.modalAdCalcTitle")),
           localizedString(QStringLiteral("riskForm.modalAdCalcText")));
    if (model_->finishComputation() == DimensionPanelModel::Outcome::Failed)
        alert_(localizedString(QStringLiteral("riskForm.modalAdCalcTitle")),
               localizedString(QStringLiteral("riskForm.modelCalcFailed")));
}

QList<FormDoubleParam*> DimensionView::visibleFields() const
{
    if (pages_->currentWidget() == flatPage_)
        return flatFields_;
    if (pages_->currentWidget() == complexPage_)
        return complexFields_;
    return {};
}

void DimensionView::refresh()
{
    setTitle(model_->title());
    const auto buttons = model_->buttons();
    for (int i = 0; i < buttons_.size(); ++i) {
        const QColor back = buttons[i].selected ? palette().color(QPalette::Highlight)
                                                : palette().color(QPalette::WindowText);
        buttons_[i]->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: none; border-radius: 5px; }")
                                       .arg(back.name()));
        buttons_[i]->setChecked(buttons[i].selected);
    }
    pageTitle_->setText(model_->pageTitle());
    switch (model_->selected()) {
    case BuildingConfig::simpleFlat:
        pages_->setCurrentWidget(flatPage_);
        break;
    case BuildingConfig::complex:
        pages_->setCurrentWidget(complexPage_);
        break;
    case BuildingConfig::model:
        pages_->setCurrentWidget(modelPage_);
        break;
    default:
        pages_->setCurrentWidget(emptyPage_);
        break;
    }
    const QSignalBlocker block(slider_);
    slider_->setValue(model_->modelPrecision());
    resultAd_->setText(model_->resultAdText());
    resultAm_->setText(model_->resultAmText());
    resultAm_->setVisible(model_->hasAm());
}

} // namespace tavix
