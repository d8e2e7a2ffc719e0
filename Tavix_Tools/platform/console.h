#pragma once
// The program's one voice on the console, and the only code of the program that writes to stdout or
// stderr (scripts/check_console.py keeps it so). Every line a user may read goes out here, flushed
// at once so that it stands before whatever comes next: a fault as a line "ERROR: " + message on
// stderr, and what the user asked for (the help, the version, a usage error, what became of a
// start) as it is. Every line speaks the system's language, as the Language pane promises for error
// messages: the terminal is the system's, and one console speaks one language whatever the
// interface language is.

#include <QString>

namespace tavix {

enum class Console { out, err };

// `text` as it is (line ends included) on stdout or stderr. What it quotes from outside (a file's
// name, a path of the command line) goes through escapeControls() first.
void printText(Console stream, const QString& text);

// "ERROR: " + message, one line on stderr, whatever the message quotes: its controls are escaped.
void printError(const QString& message);

// `text` with every character that would act on a terminal written out visibly, so that a file's
// name, a lock's field or a path from the command line can neither move the cursor, retitle the
// window nor begin a line of its own: the C0 controls as \n, \r, \t or \xHH, DEL as \x7f, the C1
// controls, the line and paragraph separators and the bidirectional marks, overrides and isolates
// (which reorder what the terminal shows) as \uHHHH.
QString escapeControls(const QString& text);

// `text` from outside (a file's or a folder's name, a lock's field) as a box or a window title
// quotes it: its controls and bidirectional characters written out as escapeControls() does, and
// the whole set apart by a first-strong isolate (U+2068 ... U+2069), so that the name reads in its
// own direction and can turn none of the words of the sentence round it. Only for what a widget
// shows: the console writes the isolates out as it does every bidirectional character.
QString isolatedText(const QString& text);

// The first `units` code units of `text`, one fewer where the last would be half of a character
// that takes two: a cut text never ends in half a character.
QString leftWhole(const QString& text, qsizetype units);

// A name from the project (of a case, a zone, a line, a block) as the program's own words quote it
// on a page, in a table, a note, a tooltip or a 3D view's label: set apart by a first-strong isolate
// (U+2068 ... U+2069) as isolatedText() sets a file's name apart, but readable as its field shows it.
// Its own direction marks stay and act inside it; those that would reach past it are made whole: a
// closer that opens nothing in the name is dropped, and every embedding, override or isolate it
// leaves open is closed before the name ends, so that the words after it read as they read before
// it. Controls that would break the line are written out as escapeControls() writes them; an empty
// name stays empty. A name
// that stands alone (a list's row, its own field) needs none of this: nothing follows it.
QString isolatedName(const QString& name);

// A sentence worded for a box, its names set apart by isolatedText(), as a console line quotes it:
// the isolates dropped and each name left as escapeControls() wrote it, so that printError() gives
// the line it gives of the sentence worded with the names as they are; a name that begins with a
// combining mark keeps the dotted circle that carries it, so that the mark does not sit on the
// sentence's quote («́) on the console either.
QString consoleText(const QString& shown);

// Faults that an outside peer can repeat at will (a malformed message on the socket), told a
// bounded number of times: the first few in full, then only a count, each time the count of those
// left untold reaches the next power of ten, and once more when the teller goes.
class RepeatedErrors {
public:
    explicit RepeatedErrors(int toldInFull = 5);
    ~RepeatedErrors();
    RepeatedErrors(const RepeatedErrors&) = delete;
    RepeatedErrors& operator=(const RepeatedErrors&) = delete;

    void print(const QString& message);

private:
    void printCount();

    int toldInFull_;
    long long seen_ = 0;
    long long untold_ = 0;
    long long countTold_ = 0;
    long long nextCount_ = 10;
};

} // namespace tavix
