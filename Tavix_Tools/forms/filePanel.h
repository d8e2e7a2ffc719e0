#pragma once
// The panel of the pages' own file operations (a building file, a catalogue): titled "Choose a
// file" as it is, modal, offering files of one type only, hidden files not shown, with a size grip,
// and no file name proposed. Tests find it by its object name and answer it.

#include <QFileDialog>
#include <QString>
#include <optional>

namespace tavix {

// The file chosen for `suffix` ("lpsb", "pdf"; a name typed without it gets it), or none when the
// user cancels. `objectName` names the panel.
std::optional<QString> chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& suffix,
                                  const QString& objectName);

} // namespace tavix
