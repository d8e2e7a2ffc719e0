#pragma once
// Whether a module file is whole enough to be loaded. The system's loader maps the parts of a
// shared object that its program headers name; a part that lies beyond the end of a file cut short
// is mapped all the same, and the first touch of it kills the process (SIGBUS) with every window
// and its unsaved work. The file is therefore checked against its own headers before it is loaded.

#include <QString>
#include <optional>

namespace tavix {

// Why the file at `path` cannot be a whole shared object of this machine's kind: no regular file,
// no ELF header of this machine's class and byte order, a program or section header table, or a
// part the loader maps, that reaches past the end of the file. None when the headers hold. Only
// the headers are read, with plain file reads.
std::optional<QString> moduleFileDamage(const QString& path);

} // namespace tavix
