#include "forms/numberLineEdit.h"

#include <QSignalBlocker>

namespace tavix {

NumberLineEdit::NumberLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &NumberLineEdit::finish);
}

void NumberLineEdit::showText(const QString& text)
{
    // Never overwrite what the user is typing.
    if (hasFocus() && isModified())
        return;
    shown_ = text;
    if (this->text() != text) {
        const QSignalBlocker block(this);
        setText(text);
    }
}

void NumberLineEdit::finish()
{
    setModified(false);
    const QString typed = text();
    if (typed == shown_)
        return;
    // What the user entered is the baseline from now on; the model's answer replaces it.
    shown_ = typed;
    emit entered(typed);
}

} // namespace tavix
