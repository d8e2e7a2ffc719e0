#pragma once
// What a document window does with its document, without any widget: a new document, opening a
// file into it, saving, saving under another name, and the modified flag.
//
// The controller re-emits the document's events (DocumentEvents, the one listener to every object
// of its document: the project, its cases with their zones and lines, the building with its blocks,
// the window's state) as typed signals, so that a view connects once and never rewires itself when
// the shown case or the case list changes. A user's edit reaches it through the edit funnel as one
// publishing of the case. Any change of the file's content sets the modified flag; a save clears
// it.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class LpsDoc;
class RiskObject;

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

    // The case the pages show: currentCase clamped into the project's cases; none only when the
    // project holds no case.
    RiskObject* shownCase() const;

signals:
    void modifiedChanged(bool modified);
    void filePathChanged();
    // The project's own fields or its list of cases changed (a case added or removed), or the
    // project object was replaced.
    void projectChanged();
    // A case, one of its zones or one of its lines changed; once per user edit.
    void caseEdited(RiskObject* rsk);
    // The building, one of its blocks or a block's roof changed.
    void buildingChanged();
    // The window's state changed (page, current case, selections).
    void docStateChanged();
    // The case the pages show is another object now (another index, or the case list changed).
    void shownCaseChanged();

private:
    // Sets the modified flag for a change of the file's content; false (and nothing set) while a
    // file is being read.
    bool contentChanged();

    std::unique_ptr<LpsDoc> doc_;
    std::optional<QString> filePath_;
    bool modified_ = false;
    bool loading_ = false;
};

} // namespace tavix
