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

    // The texts of the command line, in the interface language.
    static QString usageLine(const QString& program);
    static QString helpText(const QString& program);
    static QString versionText();
};

// What the command line asks before any window exists: the help, the version, or a usage error,
// printed as a Linux program does; the exit status, or none when the program is to run.
std::optional<int> answerCommandLine(const CommandLine& line, const QString& program);

// The files of a start, checked by the start before anything is handed on.
struct StartFiles {
    // Canonical paths of regular files the start could open.
    QStringList accepted;
    // One line for each file refused, naming it and saying why, for the console (interface
    // language); beyond StartRequest::maxFiles files, one line saying that only the first are opened.
    QStringList refusals;
    // The same lines for the box that shows them, in the running copy or in a box of this start's
    // own: in the system language, as every box of the program speaks, and the box's own lines
    // (how many more there are) with them; each file's name set apart from its sentence.
    QStringList shownRefusals;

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
