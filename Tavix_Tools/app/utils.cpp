/*
 * Finds a catalogue PDF by name in the resource folder ":/catalogues", or in the folder a test set
 * in the one shared static override.
 */
#include "app/utils.h"

#include <QDir>
#include <QFileInfo>

namespace tavix {

namespace {
std::optional<QString>& catalogueFolderOverride()
{
    static std::optional<QString> folder;
    return folder;
}
} // namespace

std::optional<QString> catalogueLocation(const QString& name)
{
    const QDir folder(catalogueFolderOverride().value_or(QStringLiteral(":/catalogues")));
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    // A missing file, or a folder of that name, gives none.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

void setCatalogueFolderForTesting(std::optional<QString> folder)
{
    catalogueFolderOverride() = std::move(folder);
}

} // namespace tavix
