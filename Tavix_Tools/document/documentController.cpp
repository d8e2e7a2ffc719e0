#include "document/documentController.h"

#include "document/editProtocol.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "building_model/buildingModel.h"
#include "platform/keyedArchive.h"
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
    connect(doc_.get(), &LpsDoc::replaced, this, [this] {
        watchModel();
        setModified(true);
        emit projectChanged();
        followShownCase();
    });
    connect(&doc_->docState(), &Observable::changed, this, [this] {
        emit docStateChanged();
        followShownCase();
    });
    watchModel();
    shownCase_ = shownCase();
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
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

RiskObject* DocumentController::shownCase() const
{
    return shownCaseOf(doc_->project(), doc_->docState());
}

void DocumentController::followShownCase()
{
    const RiskObject* now = shownCase();
    if (now == shownCase_)
        return;
    shownCase_ = now;
    emit shownCaseChanged();
}

void DocumentController::contentChanged(bool listsMayChange)
{
    if (loading_)
        return;
    setModified(true);
    if (listsMayChange)
        watchModel();
}

void DocumentController::watchModel()
{
    // Listens to every object whose change is a change of the file's content. The set of objects
    // changes with the edits (cases, zones, lines and blocks come and go), so every change of a
    // list holder renews the set. Disconnecting while a signal is being sent is safe: the running
    // slot stays alive until it returns.
    for (const QMetaObject::Connection& c : connections_)
        QObject::disconnect(c);
    connections_.clear();
    LpsProject& project = doc_->project();
    connections_.push_back(connect(&project, &Observable::changed, this, [this] {
        contentChanged(true);
        if (!loading_)
            emit projectChanged();
        followShownCase();
    }));
    BuildingObject& building = project.building();
    const auto onBuilding = [this](bool listsMayChange) {
        return [this, listsMayChange] {
            contentChanged(listsMayChange);
            if (!loading_)
                emit this->buildingChanged();
        };
    };
    connections_.push_back(connect(&building, &Observable::changed, this, onBuilding(true)));
    // A roof publishes nothing itself: an edit of it is assigned back to its block, which does.
    for (const auto& block : building.blocks())
        if (block)
            connections_.push_back(connect(block.get(), &Observable::changed, this, onBuilding(false)));
    for (const RiskObjectPtr& c : project.rsk()) {
        RiskObject* rsk = c.get();
        const auto caseChanged = [this, rsk](bool listsMayChange) {
            return [this, rsk, listsMayChange] {
                // A renewal made while an edit is announced belongs to that edit.
                if (edit::quiet())
                    return;
                contentChanged(listsMayChange);
                if (!loading_)
                    emit caseEdited(rsk);
            };
        };
        connections_.push_back(connect(rsk, &Observable::changed, this, caseChanged(true)));
        for (const auto& zone : c->zones())
            connections_.push_back(connect(zone.get(), &Observable::changed, this, caseChanged(false)));
        for (const auto& line : c->lines())
            connections_.push_back(connect(line.get(), &Observable::changed, this, caseChanged(false)));
    }
}

namespace {
void printError(const QString& message)
{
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
        printError(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return {false, QString::fromUtf8(textKey("document.openFailed.cannotRead"))};
    }
    // Never more than the reader takes: a huge file is no project, and must not fill the memory.
    const QByteArray bytes = file.read(KeyedUnarchiver::maxFileSize + 1);
    loading_ = true;
    const std::optional<QString> error = doc_->read(bytes);
    loading_ = false;
    watchModel();
    emit projectChanged();
    followShownCase();
    if (error)
        return {false, *error};
    filePath_ = path;
    emit filePathChanged();
    setModified(false);
    return {true, {}};
}

DocumentController::Outcome DocumentController::save()
{
    if (!filePath_)
        return {false, QString::fromUtf8(textKey("document.saveFailed.noFile"))};
    return saveAs(*filePath_);
}

DocumentController::Outcome DocumentController::saveAs(const QString& path)
{
    QString error;
    if (!writeProjectFile(doc_->project(), path, &error)) {
        printError(QStringLiteral("%1: %2").arg(path, error));
        return {false, QString::fromUtf8(textKey("document.saveFailed.cannotWrite"))};
    }
    if (filePath_ != path) {
        filePath_ = path;
        emit filePathChanged();
    }
    setModified(false);
    return {true, {}};
}

} // namespace tavix
