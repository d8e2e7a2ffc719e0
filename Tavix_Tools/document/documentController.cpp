#include "document/documentController.h"

#include "document/documentEvents.h"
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
    // The document's events are the one listener to its objects; the controller adds the modified
    // flag. What a file being read publishes is no change of the user's.
    const DocumentEvents& events = DocumentEvents::of(doc_->project(), doc_->docState());
    connect(&events, &DocumentEvents::projectChanged, this, [this] {
        if (contentChanged())
            emit projectChanged();
    });
    connect(&events, &DocumentEvents::caseEdited, this, [this](RiskObject* rsk) {
        if (contentChanged())
            emit caseEdited(rsk);
    });
    connect(&events, &DocumentEvents::buildingChanged, this, [this] {
        if (contentChanged())
            emit buildingChanged();
    });
    connect(&events, &DocumentEvents::docStateChanged, this, &DocumentController::docStateChanged);
    connect(&events, &DocumentEvents::shownCaseChanged, this, &DocumentController::shownCaseChanged);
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

bool DocumentController::contentChanged()
{
    if (loading_)
        return false;
    setModified(true);
    return true;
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
    emit projectChanged();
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
