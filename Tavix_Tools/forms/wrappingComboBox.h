#pragma once
// A picker whose chosen text wraps onto further lines (up to four, the longest choices on a small
// screen) where the picker is narrower than the text, the picker growing with its lines, so that
// long choices read whole on narrow pages. A
// text that needs more lines still is cut with an ellipsis (its tooltip holds it whole, see
// cutTextTips). The open list is the usual one.

#include <QComboBox>
#include <QStringList>

namespace tavix {

class WrappingComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int maxLines = 4;

    explicit WrappingComboBox(QWidget* parent = nullptr);

    // The chosen text in the lines it is drawn in at the picker's width.
    QStringList shownLines() const;
    // The chosen text needs more lines than the picker draws.
    bool cutsText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width of the text field of a picker `width` wide.
    int textWidth(int width) const;
    // The lines of the text at a text field width; `cut` tells whether it needed more.
    QStringList linesOf(const QString& text, int width, bool* cut = nullptr) const;
};

} // namespace tavix
