#pragma once
// A text that keeps to one line while its row has the room and wraps onto further lines where the
// row is narrower than the text, growing to show every line. (A word-wrapping QLabel asks for a
// narrow, squarish size and so wraps even where there is room.)

#include <QLabel>

namespace tavix {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text = {}, QWidget* parent = nullptr);

    // One line as wide as the text; down to the width of a few letters, with more lines.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Makes a widget's height for its present width (or for `width`, the width it is about to get) its
// minimum height, so that layouts that lay out by size hints alone still give every line of a
// wrapping widget its room. For resize events.
void keepHeightForWidth(QWidget* widget, int width = -1);

} // namespace tavix
