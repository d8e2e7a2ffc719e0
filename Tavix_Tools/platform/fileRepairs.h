#pragma once
// What a reader repaired in a file it took: every value it could not use as stored and replaced,
// every element it left out, every name it cut. The lines are kept for the window that opens the
// file, so that a user who never sees the console still learns that what is shown is not in every
// point what the file held, and printed on the console once the file is taken (print()): a file
// the reader refuses prints its reason alone.

#include <QString>
#include <QStringList>

namespace tavix {

// Whether a reading tells the console what it repaired: a file being opened does; bytes only judged
// (the copy of a save cut short, before anyone chose it) do not, so that no line of theirs is taken
// for the file's.
enum class RepairTelling { console, quiet };

class FileRepairs {
public:
    // The lines kept for the window; a file can hold a repair in each of thousands of elements,
    // and a box of all of them would be no notice.
    static constexpr qsizetype maxKept = 100;
    // The most lines one file prints on the console, the last of them counting the rest.
    static constexpr qsizetype maxPrinted = 1000;

    // Keeps `line`, worded for the notice, each name from the file set apart by isolatedText();
    // the console gets consoleText().
    void add(const QString& line);
    // Counts lines told to no one: a reader that met more than it may keep says how many.
    void addUntold(qsizetype count) { told_ += count; }
    // Prints the lines as "ERROR: " lines: all of them up to maxPrinted, else the first
    // maxPrinted - 1 and one that counts the rest. Each begins with the name of the file they are
    // of (`file`, unless empty), as a refusal of the file does: two files opened at once print
    // their lines in turns.
    void print(const QString& file = {}) const;

    bool isEmpty() const { return told_ == 0; }
    // The first maxKept lines, in the order told.
    const QStringList& lines() const { return lines_; }
    // How many were told beyond them.
    qsizetype notKept() const { return told_ - lines_.size(); }

private:
    QStringList lines_;
    QStringList printed_; // the console's text of the first maxPrinted lines
    qsizetype told_ = 0;
};

} // namespace tavix
