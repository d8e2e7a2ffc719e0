#include "app/catalogueView.h"

#include "forms/filePanel.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "platform/carefulWriting.h"

#include <QFile>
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

void CatalogueView::saveCatalogue()
{
    if (!filePath_ || !document_ || document_->status() != QPdfDocument::Status::Ready)
        return;
    const auto path = chooseFile(this, QFileDialog::AcceptSave, QStringLiteral("pdf"),
                                 QStringLiteral("catalogueFileDialog"));
    if (!path)
        return;
    // Qt's PDF document does not write itself out; the file it was opened from is that document.
    QFile source(*filePath_);
    if (!source.open(QIODevice::ReadOnly)) {
        printError(systemLocalizedString("console.catalogueSourceUnreadable").arg(*path, *filePath_));
        return;
    }
    if (const FileWriting written = writeFileSafely(*path, source.readAll()); !written.ok())
        printError(systemLocalizedString("console.catalogueNotWritten")
                       .arg(*path, written.reason(TextLookup::systemLanguage)));
}

} // namespace tavix
