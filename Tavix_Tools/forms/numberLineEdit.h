#pragma once
// The line edit of a number field. Ending an edit (Return, Tab, a click elsewhere) hands the text
// on only when it differs from the text the field showed: a field left without typing writes
// nothing, so a rounded display never replaces the number it stands for (Ng 2.47 shown as "2.47"
// stays 2.4712..., a block offset 4.2125 shown as "4.213" stays 4.2125).

#include <QLineEdit>

namespace tavix {

class NumberLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberLineEdit(QWidget* parent = nullptr);

    // Shows the text of the stored number, unless the user is typing in the field.
    void showText(const QString& text);
    // The text the field showed last, the baseline for an edit.
    QString shownText() const { return shown_; }

signals:
    // The user ended an edit with a text other than the one shown.
    void entered(const QString& text);

private:
    void finish();

    QString shown_;
};

} // namespace tavix
