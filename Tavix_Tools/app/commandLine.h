#pragma once
// The command line of a start: the options every Linux program answers (--help, --version), the
// files to open, and the check the start makes of those files itself before it hands any of them
// to the running copy. A path means something only in the process that was given it (a name
// relative to its folder, a descriptor of its own such as /dev/fd/63), so the running copy gets
// canonical paths of regular files that the start could open, and nothing else.

#include <QStringList>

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

    // The texts of the command line, in the interface language.
    static QString usageLine(const QString& program);
    static QString helpText(const QString& program);
    static QString versionText();
};

// The files of a start, checked by the start before anything is handed on.
struct StartFiles {
    // Canonical paths of regular files the start could open.
    QStringList accepted;
    // One line for each file refused, naming it and saying why (interface language).
    QStringList refusals;

    static StartFiles check(const QStringList& files);
};

// What one start hands to the running copy at most: no more files than a person opens at once,
// each path no longer than the system's own limit.
constexpr qsizetype maxStartFiles = 64;
constexpr qsizetype maxPathBytes = 4096;

// The exit status of a start that refused something.
constexpr int startRefusedStatus = 1;
constexpr int usageErrorStatus = 2;

} // namespace tavix
