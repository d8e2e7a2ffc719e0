#include "document/fileWorkProgress.h"

#include "platform/console.h"
#include "platform/localization.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace tavix {

FileWorkProgress::FileWorkProgress(Kind kind, const QString& path, QObject* parent)
    : QObject(parent)
    , kind_(kind)
    , path_(path)
{
}

QString FileWorkProgress::text() const
{
    // The file's own name: a whole path would widen the dialog past the window.
    const QString name = isolatedText(QFileInfo(path_).fileName());
    return systemLocalizedString(kind_ == Kind::opening ? "document.work.opening" : "document.work.saving").arg(name);
}

QString FileWorkProgress::cancelText() const
{
    return cancellable() ? systemLocalizedString("document.work.cancel") : QString();
}

void FileWorkProgress::cancel()
{
    if (!cancellable() || cancelled_)
        return;
    cancelled_ = true;
    emit changed();
}

WorkProgress FileWorkProgress::hook()
{
    return [this](double done) { return tell(done); };
}

bool FileWorkProgress::tell(double done)
{
    // A share outside 0..1 (or none) is shown at the nearer end; the bar never runs back.
    const double share = std::isnan(done) ? 0 : std::clamp(done, 0.0, 1.0);
    const int step = std::max(value_, static_cast<int>(share * steps));
    if (!started_ || step != value_) {
        started_ = true;
        value_ = step;
        emit changed();
    }
    return !cancelled_;
}

} // namespace tavix
