#pragma once
// The page of a preferences pane: the fixed width every pane shares, and a height that fits its
// content at that width.

#include <QWidget>

namespace tavix {

// A pane's page: 450 wide and as high as its content at that width, word-wrapped texts included,
// so that the window made around it never clips a line.
class PreferencePage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencePage(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Words the page's texts anew in the interface language: a language chosen in the Language
    // pane reaches the preferences window it was chosen in at once.
    virtual void retranslate() {}
    void changeEvent(QEvent* event) override;
};

} // namespace tavix
