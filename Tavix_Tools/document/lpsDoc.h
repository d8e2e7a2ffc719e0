#pragma once
// The document of a window: the project it shows (lpsProject.h), which a file stores, and the
// window's own interface state (UADocState), which is never stored.

#include "document/lpsProject.h"
#include "document/uaDocState.h"
#include "platform/observable.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>

namespace tavix {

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
    // ProjectReading).
    std::optional<QString> read(const QByteArray& bytes);
    // What the last reading repaired in the file, for the window that shows it: what is shown is
    // then not in every point what the file holds.
    const FileRepairs& repairs() const { return repairs_; }
    // How many of the file's cases the last reading left out (LpsProject::casesLeftOut()): a save
    // over the file removes them from it.
    std::size_t casesLeftOut() const { return casesLeftOut_; }

signals:
    // The project object was replaced.
    void replaced();

private:
    QUuid id_ = QUuid::createUuid();
    std::shared_ptr<LpsProject> project_;
    std::unique_ptr<UADocState> docState_;
    FileRepairs repairs_;
    std::size_t casesLeftOut_ = 0;
};

} // namespace tavix
