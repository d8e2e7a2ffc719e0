#pragma once
// The command line of a start: the options every Linux program answers (--help, --version), the
// files to open, and the check the start makes of those files itself before it hands any of them
// to the running copy. A path means something only in the process that was given it (a name
// relative to its folder, a descriptor of its own such as /dev/fd/63), so the running copy gets
// canonical paths of regular files that the start could open, and nothing else: a file the start
// cannot name by such a path (its folder has no absolute name the system can give, or the file
// has no name left, as a deleted file held open) is refused by the start.

#include "app/process_edge/startRequest.h"

#include <QStringList>
#include <optional>

namespace tavix {

struct CommandLine {
    enum class Action {
        run,        // open `files` (none: a new document)
        help,       // print helpText() on stdout and end with 0
        version,    // print versionText() on stdout and end with 0
        usageError, // print `error` and the usage line on stderr and end with 2
    };
    Action action = Action::run;
    QStringList files;
    QString error;

    // `arguments` as the program got them, the program's own name first. Qt's own options of a
    // graphical program (-platform, -style, -display and the like) pass through to Qt; "--" ends
    // the options, so that a file whose name begins with "-" can be named after it.
    static CommandLine parse(const QStringList& arguments);
    // How many of the arguments Qt is given: those before "--" (all when there is none), so that
    // Qt never reads a file named after it as one of its own options.
    static int qtArgumentCount(int argc, const char* const* argv);

    // The texts of the command line, in the system's language, as every line of the console.
    static QString usageLine(const QString& program);
    static QString helpText(const QString& program);
    static QString versionText();
};

// An argument as the system gave it: its bytes read as UTF-8, each byte that is no part of a whole
// UTF-8 character kept as a lone surrogate (U+DC80..U+DCFF), so that a name that is not UTF-8 stays
// another name than any that is, and is told for what it is (Qt's own reading makes such bytes
// U+FFFD, and the file a start named was then said not to exist).
QString argumentText(const char* bytes);

// What the command line asks before any window exists: the help, the version, or a usage error,
// printed as a Linux program does; the exit status, or none when the program is to run.
std::optional<int> answerCommandLine(const CommandLine& line, const QString& program);

// The files of a start, checked by the start before anything is handed on.
struct StartFiles {
    // Canonical paths of regular files the start could open.
    QStringList accepted;
    // One line for each file refused, naming it and saying why, for the console; beyond
    // StartRequest::maxFiles files, one line saying that only the first are opened. In the system's
    // language, as the Language pane promises for error messages.
    QStringList refusals;
    // The same lines for the box that shows them, in the running copy or in a box of this start's
    // own, each file's name set apart from its sentence: worded in each language the program speaks,
    // for the box speaks the system language of the copy that shows it, and the box's own lines
    // (how many more there are) and its buttons with it.
    QList<StartRequest::Refusal> shownRefusals;

    static StartFiles check(const QStringList& files);

    // The request this start hands on: these files and the refusals to show, the desktop's
    // activation token (XDG_ACTIVATION_TOKEN, else DESKTOP_STARTUP_ID) and the folder the start
    // runs in.
    StartRequest request() const;
};

// The exit status of a start that refused something.
constexpr int startRefusedStatus = 1;
constexpr int usageErrorStatus = 2;

} // namespace tavix
