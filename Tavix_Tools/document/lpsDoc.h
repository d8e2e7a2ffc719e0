#pragma once
// The document of a window: the project it shows (lpsProject.h), which a file stores, and the
// window's own interface state (UADocState), which is never stored.

#include "document/documentFile.h"
#include "document/lpsProject.h"
#include "document/uaDocState.h"
#include "platform/observable.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

namespace tavix {

// Of the cases of the file last read, how many the document lacks (left out by the reader, or
// beyond the most a project holds); `all` when none could be read and the project holds one new
// case in their place. A save over the file removes them from it.
struct CasesLeftOut {
    std::size_t count = 0;
    bool all = false;
};

class LpsDoc : public Observable {
    Q_OBJECT
public:
    explicit LpsDoc(QObject* parent = nullptr);
    // A document around this very project object.
    explicit LpsDoc(std::shared_ptr<LpsProject> project, QObject* parent = nullptr);

    const QUuid& id() const { return id_; }
    LpsProject& project() const { return *project_; }
    const std::shared_ptr<LpsProject>& projectPtr() const { return project_; }
    void setProject(std::shared_ptr<LpsProject> project);
    // The window's state: one object for the life of the document.
    UADocState& docState() const { return *docState_; }

    // Fills this document's project from a file's bytes: the stored name, identifier, creation
    // date, cases and building. The window state starts anew (tag 10, basic case). When the bytes
    // hold no readable project nothing changes and the key of the message comes back (see
    // ProjectReading); so it does when the user cancels the reading (`progress` answered false).
    DocumentFile::ReadAnswer read(const QByteArray& bytes, const QString& file = {}, const WorkProgress& progress = {});
    // What the last reading repaired in the file, for the window that shows it: what is shown is
    // then not in every point what the file holds.
    const FileRepairs& repairs() const { return repairs_; }
    const CasesLeftOut& casesLeftOut() const { return casesLeftOut_; }

signals:
    // The project object was replaced.
    void replaced();

private:
    QUuid id_ = QUuid::createUuid();
    std::shared_ptr<LpsProject> project_;
    std::unique_ptr<UADocState> docState_;
    FileRepairs repairs_;
    CasesLeftOut casesLeftOut_;
};

} // namespace tavix
