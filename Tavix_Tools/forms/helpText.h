#pragma once
// A caption whose question mark explains it in a tooltip, so that a page can say more about an
// input without taking room for it.

#include <QString>
#include <QWidget>

class QLabel;

namespace tavix {

// A caption and a question-mark symbol whose tooltip explains it.
class HelpText : public QWidget {
    Q_OBJECT
public:
    HelpText(const QString& text, const QString& helpText, QWidget* parent = nullptr);
    void setTexts(const QString& text, const QString& helpText);

    QLabel* captionLabel() const { return caption_; }
    QLabel* markLabel() const { return mark_; }

private:
    QLabel* caption_;
    QLabel* mark_;
};

} // namespace tavix
