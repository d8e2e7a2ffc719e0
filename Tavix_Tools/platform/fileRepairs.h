#pragma once
// What a reader repaired in a file it took: every value it could not use as stored and replaced,
// every element it left out, every name it cut. Each repair is told on the console at once, and
// the lines are kept for the window that opens the file, so that a user who never sees the console
// still learns that what is shown is not in every point what the file held.

#include <QString>
#include <QStringList>

namespace tavix {

class FileRepairs {
public:
    // The lines kept for the window; a file can hold a repair in each of thousands of elements,
    // and a box of all of them would be no notice. The console gets every one.
    static constexpr qsizetype maxKept = 100;

    // Tells `line` on the console as an "ERROR: " line and keeps it. The line is worded for the
    // notice, each name from the file set apart by isolatedText(); the console gets consoleText().
    void add(const QString& line);

    bool isEmpty() const { return told_ == 0; }
    // The first maxKept lines, in the order told.
    const QStringList& lines() const { return lines_; }
    // How many were told beyond them.
    qsizetype notKept() const { return told_ - lines_.size(); }

private:
    QStringList lines_;
    qsizetype told_ = 0;
};

} // namespace tavix
