/*
 * Owns one LpsDoc and binds it to at most one file, keeping a modified flag that edits of the
 * model set and a successful open or save clears. watchModel() reconnects the flag to every model
 * object; it runs at construction, after every structural change, after each read and when the
 * document is replaced. open(), save() and saveAs() report through Outcome and also print failures
 * on stderr.
 */
#include "app/documentController.h"

#include "app/lpsDoc.h"
#include "building_model/buildingModel.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace tavix {

DocumentController::DocumentController(QObject* parent)
    : QObject(parent)
    , doc_(std::make_unique<LpsDoc>())
{
    // A replaced document brings new objects, so the watch is renewed before the flag is set; this
    // handler does not look at loading_.
    connect(doc_.get(), &LpsDoc::replaced, this, [this] {
        watchModel();
        setModified(true);
    });
    watchModel();
}

DocumentController::~DocumentController() = default;

QString DocumentController::displayName() const
{
    if (filePath_)
        return QFileInfo(*filePath_).fileName();
    return localizedString(QStringLiteral("app.untitled"));
}

void DocumentController::setModified(bool modified)
{
    // Emits only on a real change, so listeners see each transition once.
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void DocumentController::watchModel()
{
    // Listens to every object whose change is a change of the file's content. The set of objects
    // changes with the edits (cases, zones, lines and blocks come and go), so every change also
    // renews the set.
    watcher_ = std::make_unique<QObject>();
    // Every connection below uses this object as context; replacing watcher_ deletes the previous
    // one and so drops all old connections at once, with no list of them to keep.
    QObject* w = watcher_.get();
    // For objects whose change can add or remove children: renewing the watch picks up new cases,
    // blocks, zones or lines. Changes during a read are ignored; open() renews once afterwards.
    const auto changed = [this] {
        if (loading_)
            return;
        setModified(true);
        watchModel();
    };
    // Blocks, zones and lines hold no watched children, so their changes only set the flag.
    const auto changedInPlace = [this] {
        if (!loading_)
            setModified(true);
    };
    LpsProject& project = doc_->project();
    connect(&project, &Observable::changed, w, changed);
    BuildingObject& building = project.building();
    connect(&building, &Observable::changed, w, changed);
    for (const auto& block : building.blocks())
        if (block)
            connect(block.get(), &Observable::changed, w, changedInPlace);
    for (const RiskObjectPtr& c : project.rsk()) {
        connect(c.get(), &Observable::changed, w, changed);
        for (const auto& zone : c->zones())
            connect(zone.get(), &Observable::changed, w, changedInPlace);
        for (const auto& line : c->lines())
            connect(line.get(), &Observable::changed, w, changedInPlace);
    }
}

namespace {
void printError(const QString& message)
{
    // Written in the local 8-bit encoding with an "ERROR: " prefix and flushed so it appears at
    // once even when stderr is buffered.
    std::fprintf(stderr, "ERROR: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

DocumentController::Outcome DocumentController::open(const QString& givenPath)
{
    // The window's title and later saves need the file itself, wherever the process runs.
    const QString path = QFileInfo(givenPath).absoluteFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(file.errorString());
        return {false, file.errorString()};
    }
    const QByteArray bytes = file.readAll();
    // While loading_ is set, the model's change signals do not mark the document modified.
    loading_ = true;
    const std::optional<QString> error = doc_->read(bytes);
    loading_ = false;
    watchModel();
    // A failed read leaves filePath_ as it was and does not touch the flag here.
    if (error)
        return {false, *error};
    filePath_ = path;
    emit filePathChanged();
    // Clears whatever the read may have marked, for example through the replaced signal.
    setModified(false);
    return {true, {}};
}

DocumentController::Outcome DocumentController::save()
{
    if (!filePath_)
        return {false, localizedString(QStringLiteral("document.noFile"))};
    return saveAs(*filePath_);
}

DocumentController::Outcome DocumentController::saveAs(const QString& path)
{
    QString error;
    if (!writeProjectFile(doc_->project(), path, &error)) {
        printError(error);
        return {false, error};
    }
    // Comparing the optional with a QString is true when there is no file yet, so the first save
    // binds and announces the path; saving to the same path emits nothing.
    if (filePath_ != path) {
        filePath_ = path;
        emit filePathChanged();
    }
    setModified(false);
    return {true, {}};
}

} // namespace tavix
