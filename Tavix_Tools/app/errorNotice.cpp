#include "app/errorNotice.h"

#include "platform/localization.h"

#include <QCoreApplication>
#include <QEventLoopLocker>
#include <QMessageBox>

namespace tavix {

namespace {

// Keeps the program running while the box it belongs to lives.
class KeepRunning : public QObject {
public:
    using QObject::QObject;

private:
    QEventLoopLocker locker_;
};

} // namespace

ErrorNotice& ErrorNotice::instance()
{
    static ErrorNotice notice;
    return notice;
}

QMessageBox* ErrorNotice::box()
{
    if (updatePending_)
        update();
    return box_;
}

void ErrorNotice::tell(QWidget* parent, const QString& message, const QString& detail)
{
    const QString entry = detail.isEmpty() ? message : detail;
    if (!box_) {
        told_ = 0;
        listed_.clear();
        updatePending_ = false;
        auto* box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                                    QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A file's name, or a refusal a later start sent, is shown as it is, never as markup.
        box->setTextFormat(Qt::PlainText);
        // Over its window, that window waits; a box of its own blocks nothing, so that the windows
        // that open meanwhile can be used.
        box->setWindowModality(parent ? Qt::WindowModal : Qt::NonModal);
        new KeepRunning(box);
        box_ = box;
    }
    ++told_;
    if (listed_.size() < maxListed)
        listed_ << entry;
    if (told_ == 1) {
        if (!detail.isEmpty() && detail != message)
            box_->setDetailedText(detail);
        box_->show();
        box_->raise();
        return;
    }
    if (!updatePending_) {
        updatePending_ = true;
        QMetaObject::invokeMethod(
            box_, [this] { update(); }, Qt::QueuedConnection);
    }
}

void ErrorNotice::update()
{
    if (!updatePending_ || !box_)
        return;
    updatePending_ = false;
    box_->raise();
    // In the language of the messages it counts (see DocumentController::message).
    box_->setInformativeText(systemLocalizedString(QStringLiteral("notice.more")).arg(told_ - 1));
    QString details = listed_.join(QLatin1Char('\n'));
    if (told_ > listed_.size())
        details += QLatin1Char('\n')
                   + systemLocalizedString(QStringLiteral("notice.notListed")).arg(told_ - listed_.size());
    box_->setDetailedText(details);
}

QString elidedPath(const QString& path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    const QChar ellipsis(0x2026);
    const int keepEnd = std::max(maxChars * 2 / 3, 1);
    const int keepStart = std::max(maxChars - keepEnd - 1, 1);
    return path.left(keepStart) + ellipsis + path.right(keepEnd);
}

} // namespace tavix
