#pragma once
// The label line above or beside every parameter control, so that a picker, a number field and a
// text field name their parameter alike.

#include "forms/formattedSymbolView.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace tavix {

// The label line of a parameter control: title, and unless the catalogue hides the symbol, two
// blanks and the symbol (and for a picker "=" and the value).
class ParamLabelLine : public QWidget {
    Q_OBJECT
public:
    ParamLabelLine(const QString& symbol, int symbolStyle, bool withValue, QWidget* parent = nullptr);
    void fill(const QString& title, bool showsSymbol, const QString& value = {});

    QLabel* titleLabel() const { return title_; }
    QLabel* valueLabel() const { return value_; }
    FormattedSymbolView* symbolView() const { return symbol_; }
    // The line as read: title, then "  ", symbol, "=" and value where shown.
    QString shownText() const;

private:
    QLabel* title_;
    QLabel* blanks_;
    FormattedSymbolView* symbol_;
    QLabel* equals_ = nullptr;
    QLabel* value_ = nullptr;
};

} // namespace tavix
