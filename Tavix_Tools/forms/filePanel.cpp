/*
 * Runs a modal file dialog for a single suffix and returns the first selected path, or nothing.
 */
#include "forms/filePanel.h"

#include "forms/fileDialogs.h"

namespace tavix {

std::optional<QString> chooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const QString& suffix,
                                  const QString& objectName)
{
    // The title is fixed; the panel is found by the objectName set next.
    QFileDialog dialog(parent, QStringLiteral("Choose a file"));
    dialog.setObjectName(objectName);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(mode);
    // Saving accepts a name not yet on disk; opening takes only an existing file.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("*.") + suffix);
    dialog.setDefaultSuffix(suffix);
    dialog.setSizeGripEnabled(true);
    prepareFileDialog(dialog);
    // Cancel, or an accept with no selected file, yields nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace tavix
