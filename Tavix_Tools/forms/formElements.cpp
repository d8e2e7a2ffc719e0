// The widgets of the form controls in one file: the symbol, the help mark, the label line and the
// text controls share one way of making a plain label (plainLabel() below).
#include "forms/casePanelView.h"
#include "forms/formDoubleParam.h"
#include "forms/formPickerView.h"
#include "forms/formTextField.h"
#include "forms/formTextParam.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "forms/paramLabelLine.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "forms/cutTextTips.h"
#include "forms/symbolParts.h"
#include "forms/wheelGuard.h"
#include "forms/wrappingComboBox.h"
#include "forms/wrappingLabel.h"
#include "platform/localization.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavix {

namespace {

// Shared by the widgets below for their fixed texts, symbol parts, captions and values.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // every text is shown as received
    return label;
}

// The question-mark symbol: a circle with "?" in the text colour.
QPixmap questionMark(const QWidget* w)
{
    // Drawn at the widget's device pixel ratio, so the 14-pixel mark stays sharp: at ratio 2 the
    // pixmap is 28 by 28 device pixels.
    const qreal dpr = w->devicePixelRatioF();
    const int side = 14;
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    // The transparent ground lets only the ring and the mark show over any background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = w->palette().color(QPalette::WindowText);
    p.setPen(QPen(c, 1.2));
    // Inset by 0.8 on each side, so the 1.2-wide antialiased pen stays inside the pixmap.
    p.drawEllipse(QRectF(0.8, 0.8, side - 1.6, side - 1.6));
    QFont f = w->font();
    // A fixed 10-pixel bold face fits the 14-pixel circle whatever the widget's font size.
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
    // With no parts the view stays hidden, and hasContent_ lets ParamLabelLine keep it hidden when
    // it shows the rest of the line.
    const std::optional<SymbolParts> parts = splitSymbol(symbol, symbolStyle);
    hasContent_ = parts.has_value();
    if (!parts) {
        setVisible(false);
        // The Ignored policy keeps the empty view from claiming any room in the row.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return;
    }
    if (!prefix.isEmpty())
        row->addWidget(plainLabel(prefix, this), 0, Qt::AlignVCenter);
    // head_ and tail_ exist only when the symbol has parts; headText() and subscriptText() answer
    // empty otherwise.
    head_ = plainLabel(parts->head, this);
    row->addWidget(head_, 0, Qt::AlignVCenter);
    // The subscript: 8 points, lowered, in a frame at least 20 points high; present even when
    // empty, so the row always has that height.
    tail_ = plainLabel(parts->tail, this);
    QFont small = tail_->font();
    small.setPointSizeF(8);
    tail_->setFont(small);
    tail_->setMinimumHeight(20);
    // The 10-pixel top contents margin is what lowers the subscript below the vertically centred
    // head.
    tail_->setContentsMargins(0, 10, 0, 0);
    tail_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(tail_, 0, Qt::AlignVCenter);
    if (!suffix.isEmpty())
        row->addWidget(plainLabel(suffix, this), 0, Qt::AlignVCenter);
}

QString FormattedSymbolView::headText() const
{
    // Empty for a view built with no symbol parts.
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
    // The caption is hidden, not removed, when its text is empty, leaving the mark alone at the
    // left.
    caption_ = plainLabel(text, this);
    mark_ = new QLabel(this);
    mark_->setPixmap(questionMark(this));
    row->addWidget(caption_, 0, Qt::AlignVCenter);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    // The stretch keeps caption and mark together at the left of the row.
    row->addStretch();
    // The constructor goes through setTexts, so the first texts follow the same rules as later
    // updates.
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
    // A long title wraps where the form is narrow, rather than pushing the form past its page.
    title_ = new WrappingLabel(QString(), this);
    // Two spaces between title and symbol, shown only with the symbol, so a line without one ends
    // at its title.
    blanks_ = plainLabel(QStringLiteral("  "), this);
    symbol_ = new FormattedSymbolView(symbol, symbolStyle, {}, {}, this);
    row->addWidget(title_, 0, Qt::AlignVCenter);
    row->addWidget(blanks_, 0, Qt::AlignVCenter);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    // Only a line built withValue has equals_ and value_; fill() and shownText() check equals_
    // before touching either.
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
    // The blanks, the equals sign and the value follow showsSymbol alone. The symbol also needs
    // parts, so an empty symbol still leaves the blanks shown.
    blanks_->setVisible(showsSymbol);
    symbol_->setVisible(showsSymbol && symbol_->hasContent());
    if (equals_) {
        equals_->setVisible(showsSymbol);
        value_->setVisible(showsSymbol);
        // The value text is written even while hidden, so it is current once shown.
        value_->setText(value);
    }
}

// Rebuilds the line as one string from its parts in display order: title, blanks, symbol head and
// subscript, then "=" and value.
QString ParamLabelLine::shownText() const
{
    QString out = title_->text();
    // isHidden() reads each part's own flag, so the text is right even while the whole line is off
    // screen. Hidden blanks drop the symbol and the value with them.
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

FormPickerView::FormPickerView(DocumentController& document, ParamBinding param, CaseAccessor rsk, bool disabled,
                               const QString& customLabel, QWidget* parent)
    : QWidget(parent)
{
    // The label line is built withValue, so the chosen value can follow "=".
    model_ = new PickerModel(document, std::move(param), std::move(rsk), customLabel, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), true, this);
    picker_ = new WrappingComboBox(this);
    picker_->setEnabled(!disabled);
    // With a minimum of 12 characters, the combo box asks for that width rather than that of its
    // longest choice.
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(12);
    takeWheelOnlyWithFocus(picker_);
    showCutTextInToolTip(picker_);
    column->addWidget(line_);
    column->addWidget(picker_);
    // activated fires only for a user's choice, so the programmatic selection in refresh() is not
    // sent back to the model.
    connect(picker_, &QComboBox::activated, model_, &PickerModel::choose);
    connect(model_, &PickerModel::changed, this, &FormPickerView::refresh);
    refresh();
}

void FormPickerView::refresh()
{
    line_->fill(model_->label(), model_->showsSymbol(), model_->valueText());
    // Signals stay blocked while the items are rebuilt and selected, so clear() and
    // setCurrentIndex raise no choice.
    const QSignalBlocker block(picker_);
    const QStringList choices = model_->choices();
    QStringList shown;
    for (int i = 0; i < picker_->count(); ++i)
        shown << picker_->itemText(i);
    // Items are rebuilt only when their texts differ, so an ordinary refresh leaves them
    // untouched. Each item carries its position as its data.
    if (shown != choices) {
        picker_->clear();
        for (int i = 0; i < choices.size(); ++i)
            picker_->addItem(choices[i], i);
    }
    // findData gives -1 when no item holds the model's index, which leaves the picker with no
    // current item.
    picker_->setCurrentIndex(picker_->findData(model_->selectedIndex()));
    picker_->setVisible(model_->hasPicker());
}

void FormPickerView::showEvent(QShowEvent* event)
{
    // Tells the model each time the view is shown, after Qt's own handling.
    QWidget::showEvent(event);
    model_->appear();
}

// ---- FormDoubleParam ----

FormDoubleParam::FormDoubleParam(DocumentController& document, const QString& label, ParamBinding param,
                                 CaseAccessor rsk, int digits, bool disabled, Qt::Orientation orientation,
                                 QWidget* parent)
    : QWidget(parent)
{
    // The placeholder is set once here from the model.
    model_ = new NumberFieldModel(document, label, std::move(param), std::move(rsk), digits, std::nullopt, this);
    QBoxLayout* box = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                                  : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    box->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), false, this);
    field_ = new NumberLineEdit(this);
    field_->setPlaceholderText(model_->placeholder());
    field_->setEnabled(!disabled);
    box->addWidget(line_);
    box->addWidget(field_, orientation == Qt::Horizontal ? 1 : 0);
    connect(field_, &NumberLineEdit::typed, model_, &NumberFieldModel::type);
    connect(field_, &NumberLineEdit::entered, this, [this](const QString& text) {
        // The refusal comes straight from enter()'s answer, empty when the entry was taken.
        field_->showRefusal(model_->enter(text).value_or(QString()));
    });
    connect(model_, &NumberFieldModel::typingTaken, this, [this] {
        // Typing the model took is dropped before refresh() writes the model's text.
        field_->dropTyping();
        refresh();
    });
    connect(model_, &NumberFieldModel::changed, this, &FormDoubleParam::refresh);
    refresh();
}

void FormDoubleParam::refresh()
{
    line_->fill(model_->title(), model_->showsSymbol());
    // Placeholder and refusal are not rewritten here; they stay as set at construction and by the
    // last entry.
    field_->showText(model_->text());
}

// ---- FormTextField ----

FormTextField::FormTextField(DocumentController& document, const QString& label, TextBinding field,
                             CaseAccessor rsk, bool disabled, QWidget* parent)
    : QWidget(parent)
{
    // The label doubles as the placeholder of the empty field.
    model_ = new TextFieldModel(document, label, std::move(field), std::move(rsk), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    label_ = plainLabel(label, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(label);
    field_->setEnabled(!disabled);
    column->addWidget(label_);
    column->addWidget(field_);
    // textEdited fires only for the user's edits, not for setText in refresh(), so a refresh does
    // not write back to the model.
    connect(field_, &QLineEdit::textEdited, model_, &TextFieldModel::edit);
    connect(model_, &TextFieldModel::changed, this, &FormTextField::refresh);
    refresh();
}

void FormTextField::refresh()
{
    const QSignalBlocker block(field_);
    // The text is set only when it differs, because setText would reset the cursor and undo
    // history while the user types.
    if (field_->text() != model_->text())
        field_->setText(model_->text());
}

// ---- FormTextParam ----

FormTextParam::FormTextParam(DocumentController& document, const QString& label, ParamBinding param,
                             CaseAccessor rsk, bool disabled, QWidget* parent)
    : QWidget(parent)
{
    // Like FormTextField, but with the parameter's label line and the model's placeholder.
    model_ = new TextParamModel(document, label, std::move(param), std::move(rsk), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    line_ = new ParamLabelLine(model_->symbol(), model_->symbolStyle(), false, this);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(model_->placeholder());
    field_->setEnabled(!disabled);
    column->addWidget(line_);
    column->addWidget(field_);
    connect(field_, &QLineEdit::textEdited, model_, &TextParamModel::edit);
    connect(model_, &TextParamModel::changed, this, &FormTextParam::refresh);
    refresh();
}

void FormTextParam::refresh()
{
    line_->fill(model_->title(), model_->showsSymbol());
    const QSignalBlocker block(field_);
    // As in FormTextField, an equal text is left alone, so the cursor stays where the user put it.
    if (field_->text() != model_->text())
        field_->setText(model_->text());
}

// ---- CasePanelView ----

CasePanelView::CasePanelView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
{
    // A group box holds a row of checkable tool buttons, one per case label, which refresh()
    // creates and removes.
    model_ = new CasePanelModel(document, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(this);
    row->addWidget(box_);
    segmentRow_ = new QHBoxLayout(box_);
    segmentRow_->setSpacing(0);
    segmentRow_->addStretch(); // the segments lie side by side, the box's spare width after them
    group_ = new QButtonGroup(this);
    // Exclusive, so checking one segment unchecks the rest.
    group_->setExclusive(true);
    // idClicked carries the button's id, its position in the row, as the case to choose.
    connect(group_, &QButtonGroup::idClicked, model_, &CasePanelModel::choose);
    connect(model_, &CasePanelModel::changed, this, &CasePanelView::refresh);
    refresh();
}

QList<QAbstractButton*> CasePanelView::segments() const
{
    // In the order the buttons were added, which matches the labels.
    return group_->buttons();
}

void CasePanelView::refresh()
{
    box_->setTitle(model_->title());
    const QStringList labels = model_->labels();
    QList<QAbstractButton*> buttons = group_->buttons();
    // Surplus buttons come off the end and are deleted, so ids 0 to n-1 stay in step with the
    // labels.
    while (buttons.size() > labels.size()) {
        QAbstractButton* b = buttons.takeLast();
        group_->removeButton(b);
        delete b;
    }
    // Each new button gets the next id and goes in before the stretch at that position: with two
    // buttons, the third gets id 2 and layout index 2.
    while (buttons.size() < labels.size()) {
        auto* b = new QToolButton(box_);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        group_->addButton(b, int(buttons.size()));
        segmentRow_->insertWidget(int(buttons.size()), b);
        buttons << b;
    }
    // The group's signals are blocked while texts and checks are set.
    const QSignalBlocker block(group_);
    for (int i = 0; i < labels.size(); ++i) {
        buttons[i]->setText(labels[i]);
        // The check follows the model's current case by position.
        buttons[i]->setChecked(i == model_->currentCase());
    }
}

} // namespace tavix
