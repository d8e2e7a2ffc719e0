/*
 * A combo box that draws its current text itself, wrapped over up to maxLines lines, and reports a
 * height that grows by one line spacing per extra line. linesOf is the single layout that
 * painting, sizing, shownLines and cutsText all use, so what is drawn, what is measured and the
 * cut check agree. Each resize pushes the height for the new width into the minimum height through
 * keepHeightForWidth.
 */
#include "forms/wrappingComboBox.h"

#include "forms/wrappingLabel.h"

#include <QResizeEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextLayout>
#include <algorithm>

namespace tavix {

WrappingComboBox::WrappingComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Layouts ask heightForWidth only when the size policy says it has one.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // A new choice may need a different number of lines, so the layout is told to ask for the size
    // again.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { updateGeometry(); });
}

int WrappingComboBox::textWidth(int width) const
{
    // Asks the style where the edit field of a box this wide and one line high would sit. The text
    // width is then what remains after the frame and the arrow.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, QComboBox::sizeHint().height());
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
}

QStringList WrappingComboBox::linesOf(const QString& text, int width, bool* cut) const
{
    if (cut)
        *cut = false;
    // An empty text or a field with no width gives one line that holds the text as it is.
    if (text.isEmpty() || width <= 0)
        return {text};
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    int lastStart = 0;
    layout.beginLayout();
    // Lines are laid at the field width one at a time. The layout stops at maxLines and keeps
    // where the last kept line starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lastStart = line.textStart();
        // Trimming drops the spaces left at a line break.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        if (lines.size() == maxLines)
            break;
    }
    layout.endLayout();
    const QString rest = text.mid(lastStart);
    // If the text from the start of the last kept line to the end is wider than the field, that
    // line becomes the rest elided. A text needing six lines thus shows three whole lines and a
    // fourth ending in an ellipsis, and `cut` is set.
    if (lines.size() == maxLines && fontMetrics().horizontalAdvance(rest.trimmed()) > width) {
        lines.back() = fontMetrics().elidedText(rest.trimmed(), Qt::ElideRight, width);
        if (cut)
            *cut = true;
    }
    return lines;
}

QStringList WrappingComboBox::shownLines() const
{
    return linesOf(currentText(), textWidth(width()));
}

bool WrappingComboBox::cutsText() const
{
    bool cut = false;
    linesOf(currentText(), textWidth(width()), &cut);
    return cut;
}

int WrappingComboBox::heightForWidth(int width) const
{
    const int lines = int(linesOf(currentText(), textWidth(width)).size());
    // The one-line box height plus a line spacing for each further line: three lines at a 16 px
    // spacing add 32 px.
    return QComboBox::sizeHint().height() + (std::max(lines, 1) - 1) * fontMetrics().lineSpacing();
}

QSize WrappingComboBox::sizeHint() const
{
    const QSize base = QComboBox::sizeHint();
    // Before the first layout the width is 0, so the lines are counted at the base width.
    return {base.width(), heightForWidth(width() > 0 ? width() : base.width())};
}

QSize WrappingComboBox::minimumSizeHint() const
{
    // The minimum height is the wrapped height, so a layout never squeezes the lines together.
    return {QComboBox::minimumSizeHint().width(), sizeHint().height()};
}

void WrappingComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    keepHeightForWidth(this);
}

void WrappingComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    // The text is cleared so the style draws frame and arrow alone; the text is drawn below, line
    // by line.
    option.currentText.clear();
    // A locked picker (a form the variants lock) keeps its value at full contrast, so it would look
    // like one that opens: without its arrow it reads as a value that cannot be chosen here.
    if (!isEnabled())
        option.subControls &= ~QStyle::SC_ComboBoxArrow;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QStringList lines = linesOf(text, field.width());
    const int lineHeight = fontMetrics().lineSpacing();
    // The block of lines is centred on the field's middle: three lines of 16 px start 24 px above
    // the centre.
    int top = field.center().y() - int(lines.size()) * lineHeight / 2;
    for (const QString& line : lines) {
        style()->drawItemText(&painter, QRect(field.left(), top, field.width(), lineHeight),
                              Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), line, QPalette::ButtonText);
        top += lineHeight;
    }
}

} // namespace tavix
