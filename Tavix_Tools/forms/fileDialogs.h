#pragma once
// What every file dialog of the program shares, the project's and the pages' own: its list speaks
// the interface language, and it opens wide enough to show each column whole.

class QFileDialog;

namespace tavix {

// Words the list of `dialog` in the interface language of the dialog's making (Qt words a file's
// size and time by the system's locale, which no setting of the program changes: "18 байты" in a
// Ukrainian dialog; and its binary units have no Russian or Ukrainian names, "10,25 KiB"): sizes in
// the decimal units the language names ("10,5 кБ"), times in its short form, a project file named
// as one though the system's table of file types may not know it. The size, type and time columns
// open as wide as their texts, for the texts the language gives before the folder is read and for
// those listed once it is; the dialog widens with them, within its screen.
void prepareFileDialog(QFileDialog& dialog);

} // namespace tavix
