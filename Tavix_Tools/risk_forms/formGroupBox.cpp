#include "risk_forms/formGroupBox.h"

#include <QApplication>
#include <QVBoxLayout>

namespace tavix {

FormGroupBox::FormGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    // The title takes the group box's own font; the content is set back to the application's.
    QFont headline = QApplication::font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.15);
    setFont(headline);
    content_ = new QWidget(this);
    // Every property set explicitly, so that none is inherited from the title's font.
    QFont body = QApplication::font();
    body.setBold(false);
    body.setPointSizeF(QApplication::font().pointSizeF());
    content_->setFont(body);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->addWidget(content_);
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace tavix
