#pragma once
// A column of a set width beside a page (the risk bars) whose content scrolls downwards where the
// room is lower than the content: a page then keeps the window within its screen, however many
// rows the column holds, and every row can still be brought into sight. Where it scrolls, the
// column widens by its scroll bar, so that the content keeps its width.

#include <QScrollArea>

namespace tavix {

class ColumnScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit ColumnScroll(QWidget* content, QWidget* parent = nullptr);

    // Gives the content `width`; the column takes that, and its scroll bar where it scrolls.
    void setContentWidth(int width);
    // What the column takes for a content of `width` at its present height.
    int widthFor(int width) const;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitWidth();

    int contentWidth_ = 0;
};

} // namespace tavix
