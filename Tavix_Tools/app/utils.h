#pragma once
// Resources of the application that the pages ask for by name.

#include <QString>
#include <optional>

namespace tavix {

// The location of the catalogue file "<name>.pdf" that the application carries, or none when it
// carries no such file.
std::optional<QString> catalogueLocation(const QString& name);

// Tests point the catalogue lookup at a folder of their own; none restores the built-in files.
void setCatalogueFolderForTesting(std::optional<QString> folder);

} // namespace tavix
