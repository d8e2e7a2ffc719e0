#pragma once
// The symbol of a parameter as the forms, the side panel and the result page draw it: the head in
// the surrounding font, the rest as a subscript (symbolParts.h says where it is split).

#include <QString>
#include <QWidget>

class QLabel;

namespace tavix {

// A parameter symbol: a head in the surrounding font and a small lowered subscript. Shows nothing
// and takes no space for an empty symbol or the style -1. The inputs are held: the view keeps
// showing what it was made with.
class FormattedSymbolView : public QWidget {
    Q_OBJECT
public:
    FormattedSymbolView(const QString& symbol, int symbolStyle, const QString& prefix = {}, const QString& suffix = {},
                        QWidget* parent = nullptr);

    bool hasContent() const { return hasContent_; }
    QString headText() const;
    QString subscriptText() const;
    QLabel* subscriptLabel() const { return tail_; }

private:
    bool hasContent_ = false;
    QLabel* head_ = nullptr;
    QLabel* tail_ = nullptr;
};

} // namespace tavix
