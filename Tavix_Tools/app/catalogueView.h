#pragma once
// A catalogue page: one PDF file of the application, shown page below page in a vertical scroll,
// each page scaled to the width offered. A file that cannot be read as PDF leaves the view empty.

#include <QWidget>
#include <optional>

class QPdfDocument;
class QPdfView;

namespace tavix {

class CatalogueView : public QWidget {
    Q_OBJECT
public:
    // The file's location is the page's for its life; the document is opened here, once.
    explicit CatalogueView(std::optional<QString> filePath, QWidget* parent = nullptr);

    std::optional<QString> filePath() const { return filePath_; }
    QPdfView* pdfView() const { return view_; }
    QPdfDocument* document() const { return document_; }

    // Writes the shown PDF document to a file the user chooses in a panel that offers PDF files
    // only. A page without a readable document, a cancelled panel or a failed write leave
    // everything as it was (nothing is written) and show nothing. No control of the application
    // calls it.
    void saveCatalogue();

private:
    std::optional<QString> filePath_;
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
};

} // namespace tavix
