#include "forms/cutTextTips.h"

#include "forms/wrappingComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

namespace tavix {

namespace {

// Room for the list's scroll bar, should it need one.
constexpr int kListScrollBarRoom = 24;

bool labelCutsText(const QLabel* label)
{
    if (label->text().isEmpty())
        return false;
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    // The text's lines (those it holds, and for a wrapping label those it wraps into at its width).
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20),
                                                           label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
    if (needed.width() > room)
        return true;
    // A wrapping text is cut, too, where its lines need more height than the label has.
    return label->wordWrap() && needed.height() > label->contentsRect().height() - 2 * label->margin();
}

bool pickerCutsText(const QComboBox* picker)
{
    if (picker->currentText().isEmpty())
        return false;
    if (const auto* wrapping = qobject_cast<const WrappingComboBox*>(picker))
        return wrapping->cutsText();
    QStyleOptionComboBox option;
    option.initFrom(picker);
    option.editable = picker->isEditable();
    option.currentText = picker->currentText();
    const QRect field = picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                        picker);
    int room = field.width();
    if (!picker->itemIcon(picker->currentIndex()).isNull())
        room -= picker->iconSize().width() + 4;
    return picker->fontMetrics().horizontalAdvance(picker->currentText()) > room;
}

// A label whose text is its own markup (the program's) shows the same in its tooltip.
bool showsMarkup(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

class CutTextTips : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const QString tip = !labelCutsText(label) ? QString()
                                : showsMarkup(label)  ? label->text()
                                                      : plainToolTip(label->text());
            if (label->toolTip() != tip)
                label->setToolTip(tip);
        } else if (auto* picker = qobject_cast<QComboBox*>(watched)) {
            const QString tip = pickerCutsText(picker) ? plainToolTip(picker->currentText()) : QString();
            if (picker->toolTip() != tip)
                picker->setToolTip(tip);
        }
        return false;
    }
};

QObject* tips()
{
    static QPointer<CutTextTips> instance;
    if (!instance)
        instance = new CutTextTips(QCoreApplication::instance());
    return instance;
}

void watch(QObject* control)
{
    control->removeEventFilter(tips());
    control->installEventFilter(tips());
}

// The widest line of a tooltip that wraps: a label that wraps its text, and a text document,
// lay it out at most 80 characters wide.
int toolTipLineRoom()
{
    return QFontMetrics(QToolTip::font()).averageCharWidth() * 80;
}

// A tooltip wraps its lines only between words, and a word wider than the screen (a name of one
// long word) ran out of it. Each stretch of the text that offers no break and is wider than a
// tooltip's line gets one (U+200B, which draws nothing) after each of its characters.
QString breakableAnywhere(const QString& text)
{
    const QFontMetrics metrics(QToolTip::font());
    const int room = toolTipLineRoom();
    QString out;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = breaks.toNextBoundary();
        if (to < 0)
            to = text.size();
        const QString stretch = text.mid(from, to - from);
        if (metrics.horizontalAdvance(stretch) <= room) {
            out += stretch;
        } else {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stretch);
            qsizetype start = 0;
            for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
                out += stretch.mid(start, end - start);
                out += QChar(0x200B);
                start = end;
            }
        }
        from = to;
    }
    return out;
}

} // namespace

QString plainToolTip(const QString& text)
{
    const QString breakable = breakableAnywhere(text);
    if (!Qt::mightBeRichText(text))
        return breakable;
    // Markup of the tooltip's own round the text, every character of which is then shown as it is:
    // its spaces and line breaks kept, its lines still wrapped where the tooltip is too narrow.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(breakable.toHtmlEscaped());
}

void showCutTextInToolTip(QLabel* label)
{
    watch(label);
}

void showCutTextInToolTip(QComboBox* picker)
{
    watch(picker);
    // The open list shows every choice whole; long ones widen it beyond the picker.
    picker->view()->setTextElideMode(Qt::ElideNone);
    const auto fitList = [picker] {
        QAbstractItemView* list = picker->view();
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + kListScrollBarRoom);
    };
    QObject::connect(picker->model(), &QAbstractItemModel::rowsInserted, picker, fitList);
    QObject::connect(picker->model(), &QAbstractItemModel::modelReset, picker, fitList);
    fitList();
}

} // namespace tavix
