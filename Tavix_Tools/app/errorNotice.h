#pragma once
// Failures the user must hear of (a file that could not be opened or saved), told in one message
// box at a time that never runs an event loop of its own. A box shown with exec() would take every
// later request and failure into its loop, one box inside another, until the stack runs out; and a
// start-up that waited in such a box could end the program under a window that opened meanwhile.
// Failures that come while the box shows are added to it; the box takes them in once per turn of
// the event loop, so that a hundred failures told at once cost one layout of its texts, not a
// hundred. While it shows, the program does not quit for want of a document window; once it is
// closed with no window left, the program ends.

#include "platform/fileRepairs.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>

class QWidget;

namespace tavix {

class ErrorNotice {
public:
    static ErrorNotice& instance();

    // Tells `message`; `detail` holds in whole what the message may shorten (a long file name). A
    // message longer than longestHeadline is cut there, and given whole in the details.
    void tell(QWidget* parent, const QString& message, const QString& detail = {});

    // The box on screen with every failure told so far, or none.
    QMessageBox* box();

    // At most this many failures are listed in the box's details; the rest are counted.
    static constexpr int maxListed = 100;
    // The most characters of a message the box's text shows; a longer one is cut there and given
    // whole in the details.
    static constexpr qsizetype longestHeadline = 400;

private:
    void update();

    QPointer<QMessageBox> box_;
    // Failures told that the box's texts do not show yet.
    bool updatePending_ = false;
    int told_ = 0;
    QStringList listed_;
};

// A box of the program with `text` and, unless empty, `informative` below it, both shown as they
// are, never as markup: what a box says names files, folders and the holders of locks, and those
// come from the disk, where another user of a shared folder may have written anything. A run of
// `text` without a place to break longer than a line of the box (a name without spaces) breaks
// anywhere, so that it wraps within the box. It has no buttons yet. The caller owns it.
QMessageBox* plainMessageBox(QMessageBox::Icon icon, const QString& text, const QString& informative, QWidget* parent);
// Sets the line below a box's text, as plain text: Qt gives it a label of its own that would take
// any text that looks like markup for markup.
void setPlainInformativeText(QMessageBox& box, const QString& informative);

// The buttons of a box that speaks the system's language (an error message, the repair notice) in
// that language, as the Language pane promises for such messages: Qt's own texts for them follow
// the interface language; they keep it when the details open or close and when the interface
// language changes. Called once the box shows (Qt puts the button of the details among the box's
// buttons then), and again when it gets details after.
void speakSystemLanguage(QMessageBox& box);

// Tells over `window` that the reading of its file (`path`) repaired what the file held, naming the
// repairs as the console does: the first few in the box, all that were kept in its details. The
// box waits for no answer and keeps nothing from the window, which shows the repaired values
// meanwhile. None when the reading repaired nothing.
QMessageBox* tellRepairs(QWidget* window, const QString& path, const FileRepairs& repairs);

// A file name short enough for one line of a message: the start of its folder, an ellipsis and the
// end of the path, the file's own name whole where it fits. The cuts fall between characters as the
// user sees them, never inside one (a pair of code units, an emoji of several, a letter and its
// combining marks), so that neither side of the ellipsis shows half a character.
QString elidedPath(const QString& path, int maxChars = 90);

// A path as a box names it, the one shortening of every box: `line` shortened by elidedPath() and
// set apart by isolatedText(); `whole`, for the box's details, the whole path where `line` shortened
// it, else empty. The details give it on a line of its own, to be selected and pasted as a path: no
// sentence around it to turn, so no isolates that would paste with it; only what would act on the
// text (a control, a direction override) is written out, as escapeControls() writes it.
struct BoxPath {
    QString line;
    QString whole;
};
BoxPath boxPath(const QString& path);

} // namespace tavix
