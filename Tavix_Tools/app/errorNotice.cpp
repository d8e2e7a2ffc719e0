#include "app/errorNotice.h"

#include "platform/console.h"
#include "platform/localization.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoopLocker>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <algorithm>

namespace tavix {

namespace {

// Keeps the program running while the box it belongs to lives.
class KeepRunning : public QObject {
public:
    using QObject::QObject;

private:
    QEventLoopLocker locker_;
};

// A line cut to `length` characters and an ellipsis. A name from the file that the cut opens is
// closed again, so that it cannot take the lines below it into its own direction.
QString cutLine(const QString& line, qsizetype length)
{
    const QString cut = leftWhole(line, length - 1);
    const qsizetype open = cut.count(QChar(0x2068)) - cut.count(QChar(0x2069));
    return cut + QChar(0x2026) + QString(std::max<qsizetype>(open, 0), QChar(0x2069));
}

// `text` as a box's label shows it: a run with no place to break longer than a line of the box
// holds (a refusal that names a long file, a name without spaces) may break after any of its
// characters, so that it wraps within the box instead of running out of it at the right. A zero
// width space after each character of such a run gives the label those places; the rest of the text
// breaks where it did.
QString breakableAnywhere(const QString& text)
{
    // Characters; a line of the narrowest box holds more of them.
    constexpr int longestRun = 60;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    QString shown;
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > from; at = breaks.toNextBoundary()) {
        QList<qsizetype> ends;
        characters.setPosition(from);
        for (qsizetype end = characters.toNextBoundary(); end > 0 && end <= at; end = characters.toNextBoundary())
            ends << end;
        if (ends.size() <= longestRun) {
            shown += QStringView(text).sliced(from, at - from);
        } else {
            qsizetype start = from;
            for (const qsizetype end : ends) {
                shown += QStringView(text).sliced(start, end - start);
                if (end < at)
                    shown += QChar(0x200b);
                start = end;
            }
        }
        from = at;
    }
    return shown + text.sliced(from);
}

// The source text of a standard button of the boxes below, as Qt's own translations know it.
const char* buttonSource(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return "OK";
    case QMessageBox::Cancel: return "Cancel";
    case QMessageBox::Close: return "Close";
    default: return nullptr;
    }
}

// Keeps the buttons of a box that speaks the system's language in that language. Qt names them in
// the interface language it was given, and names them so again when the details open or close and
// when the interface language changes: each time, they are named again after it. The box measures
// itself anew after a change, so that a longer name is not cut.
class SystemLanguageButtons : public QObject {
public:
    explicit SystemLanguageButtons(QMessageBox* box)
        : QObject(box)
        , box_(box)
    {
        setObjectName(name());
        // A box with a window of its own takes a change of language from that window, past any
        // filter of its own; its button box takes it from the box like every child.
        box->installEventFilter(this);
        if (auto* row = box->findChild<QDialogButtonBox*>())
            row->installEventFilter(this);
    }

    static QString name() { return QStringLiteral("systemLanguageButtons"); }

    void apply()
    {
        bool renamed = false;
        const auto rename = [&renamed](QAbstractButton* button, const QString& text) {
            if (button->text() != text) {
                button->setText(text);
                renamed = true;
            }
        };
        // Every button of the box, the one of the details too, which Qt puts among the box's buttons
        // only as the box shows. The boxes that speak the system's language have no buttons of
        // their own: a button that is none of Qt's standard ones is that of the details.
        for (QAbstractButton* button : box_->findChildren<QAbstractButton*>()) {
            if (const char* source = buttonSource(box_->standardButton(button))) {
                rename(button, systemQtText("QPlatformTheme", source));
            } else if (qobject_cast<QPushButton*>(button)) {
                // Labelled by whether the details show.
                const auto* details = box_->findChild<QTextEdit*>();
                const bool shown = details && details->isVisibleTo(box_);
                const QString show = systemQtText("QMessageBox", "Show Details...");
                const QString hide = systemQtText("QMessageBox", "Hide Details...");
                rename(button, shown ? hide : show);
                if (!watched_.contains(button)) {
                    watched_ << button;
                    connect(button, &QAbstractButton::clicked, this, &SystemLanguageButtons::apply);
                    // Qt sizes this button for its own two labels; it takes the width of ours.
                    auto* push = static_cast<QPushButton*>(button);
                    QStyleOptionButton option;
                    option.initFrom(push);
                    int width = 0;
                    for (const QString& label : {show, hide}) {
                        option.text = label;
                        const QSize text = push->fontMetrics().size(Qt::TextShowMnemonic, label);
                        width = std::max(width, push->style()
                                                    ->sizeFromContents(QStyle::CT_PushButton, &option, text, push)
                                                    .width());
                    }
                    push->setMinimumWidth(width);
                }
            }
        }
        // The box measures itself anew with its text.
        if (renamed && box_->isVisible())
            box_->setText(box_->text());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            apply();
        else if (event->type() == QEvent::LanguageChange)
            QMetaObject::invokeMethod(this, &SystemLanguageButtons::apply, Qt::QueuedConnection);
        return false;
    }

private:
    QMessageBox* box_;
    QList<QAbstractButton*> watched_;
};

} // namespace

void speakSystemLanguage(QMessageBox& box)
{
    // Found by its name: a class without a meta-object of its own is no type for findChild().
    auto* buttons = static_cast<SystemLanguageButtons*>(
        box.findChild<QObject*>(SystemLanguageButtons::name(), Qt::FindDirectChildrenOnly));
    if (!buttons)
        buttons = new SystemLanguageButtons(&box);
    buttons->apply();
}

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
    // A message too long for a box on a small screen (a refusal naming a path of thousands of bytes)
    // is cut, and given whole in the details, as a long file name is: else the box grew past the
    // screen's lower edge with its button.
    const QString headline = message.size() > longestHeadline ? cutLine(message, longestHeadline) : message;
    const QString whole = detail.isEmpty() && headline != message ? message : detail;
    const QString entry = whole.isEmpty() ? message : whole;
    if (!box_) {
        told_ = 0;
        listed_.clear();
        updatePending_ = false;
        // A file's name, or a refusal a later start sent, is shown as it is, never as markup.
        QMessageBox* box = plainMessageBox(QMessageBox::Critical, headline, {}, parent);
        box->setStandardButtons(QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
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
        if (!whole.isEmpty() && whole != headline)
            box_->setDetailedText(whole);
        box_->show();
        speakSystemLanguage(*box_);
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
    setPlainInformativeText(*box_, systemLocalizedString("notice.more").arg(told_ - 1));
    QString details = listed_.join(QLatin1Char('\n'));
    if (told_ > listed_.size())
        details += QLatin1Char('\n') + systemLocalizedString("notice.notListed").arg(told_ - listed_.size());
    box_->setDetailedText(details);
    speakSystemLanguage(*box_);
}

QMessageBox* plainMessageBox(QMessageBox::Icon icon, const QString& text, const QString& informative, QWidget* parent)
{
    auto* box = new QMessageBox(icon, QCoreApplication::applicationName(), QString(), QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    // Wrapped within the box whatever its names hold.
    box->setText(breakableAnywhere(text));
    if (!informative.isEmpty())
        setPlainInformativeText(*box, informative);
    return box;
}

void setPlainInformativeText(QMessageBox& box, const QString& informative)
{
    box.setInformativeText(informative);
    // Every text label of the box, whatever Qt names them; the box's own text is plain already.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

QMessageBox* tellRepairs(QWidget* window, const QString& path, const FileRepairs& repairs)
{
    if (repairs.isEmpty())
        return nullptr;
    // The box stays of a size to read: the first lines, each of one line's length, and the rest
    // in the details, whole. It speaks the system's language, as its lines do and as the Language
    // pane promises for such messages.
    constexpr int shownLines = 8;
    constexpr int shownChars = 160;
    const QString more = repairs.notKept() > 0 ? systemLocalizedString("notice.repairedMore", repairs.notKept())
                                               : QString();
    QStringList shown;
    for (const QString& line : repairs.lines().mid(0, shownLines))
        shown << (line.size() > shownChars ? cutLine(line, shownChars) : line);
    const qsizetype untold = repairs.lines().size() - shown.size() + repairs.notKept();
    if (untold > 0)
        shown << systemLocalizedString("notice.repairedMore", untold);
    const QString text =
        systemLocalizedString("notice.repaired").arg(isolatedText(elidedPath(QFileInfo(path).fileName())))
        + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n'));
    // Names and keys from the file are shown as they are, never as markup.
    QMessageBox* box = plainMessageBox(QMessageBox::Warning, text, {}, window);
    box->setStandardButtons(QMessageBox::Ok);
    box->setObjectName(QStringLiteral("repairNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QStringList details = repairs.lines();
    if (!more.isEmpty())
        details << more;
    box->setDetailedText(details.join(QLatin1Char('\n')));
    box->show();
    speakSystemLanguage(*box);
    box->raise();
    return box;
}

QString elidedPath(const QString& path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    const QChar ellipsis(0x2026);
    const int keepEnd = std::max(maxChars * 2 / 3, 1);
    const int keepStart = std::max(maxChars - keepEnd - 1, 1);
    // The start ends at the last boundary of a character at or before its length, the end begins at
    // the first at or after its place: the path may come out a little shorter, never cut inside one.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, path);
    characters.setPosition(keepStart);
    const qsizetype startEnds = characters.isAtBoundary() ? keepStart
                                                          : std::max<qsizetype>(characters.toPreviousBoundary(), 0);
    characters.setPosition(path.size() - keepEnd);
    const qsizetype endBegins = characters.isAtBoundary() ? path.size() - keepEnd : characters.toNextBoundary();
    return path.left(startEnds) + ellipsis + path.mid(endBegins < 0 ? path.size() : endBegins);
}

BoxPath boxPath(const QString& path)
{
    const QString shown = elidedPath(path);
    return {isolatedText(shown), shown == path ? QString() : escapeControls(path)};
}

} // namespace tavix
