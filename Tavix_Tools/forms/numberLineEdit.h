#pragma once
// The line edit of a number field. What the user types is handed on keystroke by keystroke
// (typed), and the entry ends with Return, or with leaving the field after typing (entered). A
// field left without typing hands nothing on, so a rounded display never replaces the number it
// stands for (Ng 2.47 shown as "2.47" stays 2.4712..., a block offset 4.2125 shown as "4.213" stays
// 4.2125); Return always ends an entry, also with the text the field showed, for the owner's setter
// to run.
//
// An entry its model refused (text that is no number, a negative length, ...) is marked: a red frame
// and the reason as the tooltip, until the user types again or the model drops the mark (the field
// shows another object now).

#include <QLineEdit>

namespace tavix {

class NumberLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberLineEdit(QWidget* parent = nullptr);

    // Shows the text of the stored number, unless the user is typing in the field.
    void showText(const QString& text);
    // Ends the user's typing, if any, as leaving the field does (before a save, or a close).
    void finishTyping();
    // Drops the user's typing without handing it on: its model has written it already.
    void dropTyping() { setModified(false); }

    // Marks the last entry as refused for `reason`; an empty reason takes the mark away.
    void showRefusal(const QString& reason);
    // The reason shown, or empty while nothing is marked.
    QString refusal() const { return refusal_; }

signals:
    // The user changed the text by typing; `text` is the field's text now.
    void typed(const QString& text);
    // The user ended an entry with `text`.
    void entered(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(bool byReturn);
    void clearRefusal();

    QString refusal_;
    QString toolTipBefore_;
};

} // namespace tavix
