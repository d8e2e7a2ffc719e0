#include "app/catalogueView.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

namespace tavix {

CatalogueView::CatalogueView(std::optional<QString> filePath, QWidget* parent)
    : QWidget(parent)
    , filePath_(std::move(filePath))
{
    setObjectName(QStringLiteral("catalogueView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QPdfView(this);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(view_);
    if (filePath_) {
        document_ = new QPdfDocument(this);
        // A file that is no PDF leaves the document empty (status Error): the view shows nothing,
        // which is all the page promises.
        document_->load(*filePath_);
        if (document_->status() == QPdfDocument::Status::Ready)
            view_->setDocument(document_);
    }
}

} // namespace tavix
