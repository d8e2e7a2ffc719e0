#include "forms/numberLineEdit.h"

#include "forms/cutTextTips.h"

#include <QPainter>
#include <QSignalBlocker>

namespace tavix {

NumberLineEdit::NumberLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        clearRefusal();
        emit typed(text);
    });
    // Return comes first, then editingFinished: the entry has ended by then and is not handed on
    // twice.
    connect(this, &QLineEdit::returnPressed, this, [this] { finish(true); });
    connect(this, &QLineEdit::editingFinished, this, [this] { finish(false); });
}

void NumberLineEdit::showText(const QString& text)
{
    // Never overwrite what the user is typing.
    if (hasFocus() && isModified())
        return;
    if (this->text() != text) {
        const QSignalBlocker block(this);
        setText(text);
    }
    setModified(false);
}

void NumberLineEdit::finishTyping()
{
    finish(false);
}

void NumberLineEdit::finish(bool byReturn)
{
    if (!byReturn && !isModified())
        return;
    setModified(false);
    emit entered(text());
}

void NumberLineEdit::showRefusal(const QString& reason)
{
    if (reason.isEmpty()) {
        clearRefusal();
        return;
    }
    if (refusal_.isEmpty())
        toolTipBefore_ = toolTip();
    refusal_ = reason;
    // The refusal quotes what was typed, which may look like markup.
    setToolTip(plainToolTip(reason));
    update();
}

void NumberLineEdit::clearRefusal()
{
    if (refusal_.isEmpty())
        return;
    refusal_.clear();
    setToolTip(toolTipBefore_);
    update();
}

void NumberLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (refusal_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xC6, 0x28, 0x28), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

} // namespace tavix
