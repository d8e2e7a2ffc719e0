#pragma once
// A titled group of a form: the title in a bold headline, the content in the application's font.

#include <QGroupBox>

class QVBoxLayout;

namespace tavix {

class FormGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FormGroupBox(const QString& title, QWidget* parent = nullptr);
    // The column that holds the content, leading-aligned.
    QVBoxLayout* column() const { return column_; }
    QWidget* content() const { return content_; }

private:
    QWidget* content_;
    QVBoxLayout* column_;
};

} // namespace tavix
