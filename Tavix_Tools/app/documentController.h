#pragma once
// What a document window does with its document, without any widget: a new document, opening a
// file into it, saving, saving under another name, and the modified flag, which any change of the
// project, its building or its cases sets and a save clears.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class LpsDoc;

class DocumentController : public QObject {
    Q_OBJECT
public:
    // A new document: the sample building and one new case, no file, not modified.
    explicit DocumentController(QObject* parent = nullptr);
    ~DocumentController() override;

    LpsDoc& doc() const { return *doc_; }
    // The file the document is bound to: none until it is opened from or saved to one.
    const std::optional<QString>& filePath() const { return filePath_; }
    bool isModified() const { return modified_; }
    // The name a window shows: the file's name, or the text for a document without a file.
    QString displayName() const;

    struct Outcome {
        bool ok = false;
        // When not ok: the key of the whole message for the user, with the file as %1. One lookup
        // gives the sentence and its reason in one language.
        QString errorKey;
    };

    // Reads the file into this document and binds it. A file that holds no readable project
    // changes nothing and binds nothing: a later save can never overwrite it with another project.
    Outcome open(const QString& path);
    // Writes to the bound file; fails when there is none.
    Outcome save();
    // Writes to the path and binds the document to it. A failed write leaves the old file whole.
    Outcome saveAs(const QString& path);

    // Marks the document changed (or not) from outside, e.g. after an edit the model does not
    // publish.
    void setModified(bool modified);

signals:
    void modifiedChanged(bool modified);
    void filePathChanged();

private:
    void watchModel();

    std::unique_ptr<LpsDoc> doc_;
    std::optional<QString> filePath_;
    bool modified_ = false;
    bool loading_ = false;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace tavix
