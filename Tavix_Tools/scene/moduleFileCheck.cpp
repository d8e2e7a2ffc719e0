#include "scene/moduleFileCheck.h"

#include "platform/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <elf.h>
#include <type_traits>

namespace tavix {

namespace {

// The ELF records of this program's own class: a module of the other class cannot be loaded anyway.
constexpr bool wide = sizeof(void*) == 8;
using Header = std::conditional_t<wide, Elf64_Ehdr, Elf32_Ehdr>;
using ProgramHeader = std::conditional_t<wide, Elf64_Phdr, Elf32_Phdr>;
using SectionHeader = std::conditional_t<wide, Elf64_Shdr, Elf32_Shdr>;
constexpr unsigned char ownClass = wide ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char ownByteOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

QString bytes(quint64 n)
{
    return formatFixed(double(n), 0);
}

// Whether `count` entries of `size` bytes from `offset` lie inside a file of `fileSize` bytes, with
// no sum or product that could wrap around.
bool fits(quint64 offset, quint64 count, quint64 size, quint64 fileSize)
{
    if (offset > fileSize)
        return false;
    return size == 0 || count <= (fileSize - offset) / size;
}

// Reads one record of type T at `offset`; false when the file ends before it does.
template <typename T>
bool readAt(QFile& file, quint64 offset, T& out)
{
    return file.seek(qint64(offset)) && file.read(reinterpret_cast<char*>(&out), sizeof out) == qint64(sizeof out);
}

} // namespace

std::optional<QString> moduleFileDamage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const quint64 size = quint64(file.size());

    Header header;
    if (!readAt(file, 0, header))
        return QStringLiteral("the file of %1 bytes is too short for an ELF header").arg(bytes(size));
    if (header.e_ident[EI_MAG0] != ELFMAG0 || header.e_ident[EI_MAG1] != ELFMAG1 || header.e_ident[EI_MAG2] != ELFMAG2
        || header.e_ident[EI_MAG3] != ELFMAG3)
        return QStringLiteral("it is no ELF file");
    if (header.e_ident[EI_CLASS] != ownClass || header.e_ident[EI_DATA] != ownByteOrder)
        return QStringLiteral("it is an ELF file of another class or byte order than this program's");
    if (header.e_phentsize != sizeof(ProgramHeader))
        return QStringLiteral("its program headers are not of this machine's size");
    const bool hasSections = header.e_shoff != 0;
    if (hasSections && header.e_shentsize != sizeof(SectionHeader))
        return QStringLiteral("its section headers are not of this machine's size");

    // A count too large for its field in the ELF header stands in the first section header.
    SectionHeader first{};
    const bool extended = header.e_phnum == PN_XNUM || (hasSections && header.e_shnum == 0);
    if (extended && !(hasSections && readAt(file, header.e_shoff, first)))
        return QStringLiteral("its count of headers stands in a first section header that the file does not hold");
    const quint64 segments = header.e_phnum == PN_XNUM ? quint64(first.sh_info) : quint64(header.e_phnum);
    const quint64 sections = hasSections && header.e_shnum == 0 ? quint64(first.sh_size) : quint64(header.e_shnum);

    // What the loader maps first: the program headers and the parts they name.
    if (!fits(header.e_phoff, segments, sizeof(ProgramHeader), size))
        return QStringLiteral("its program header table (%1 entries from byte %2) reaches past the end of the file "
                              "of %3 bytes")
            .arg(bytes(segments), bytes(header.e_phoff), bytes(size));
    for (quint64 i = 0; i < segments; ++i) {
        ProgramHeader segment;
        if (!readAt(file, header.e_phoff + i * sizeof(ProgramHeader), segment))
            return QStringLiteral("its program header %1 cannot be read").arg(bytes(i));
        // A part that takes no bytes from the file (memory only) maps nothing of it.
        if (segment.p_type == PT_LOAD && segment.p_filesz > 0 && !fits(segment.p_offset, 1, segment.p_filesz, size))
            return QStringLiteral("the part it loads, %1 bytes from byte %2, reaches past the end of the file of %3 "
                                  "bytes")
                .arg(bytes(segment.p_filesz), bytes(segment.p_offset), bytes(size));
    }
    if (hasSections && !fits(header.e_shoff, sections, sizeof(SectionHeader), size))
        return QStringLiteral("its section header table (%1 entries from byte %2) reaches past the end of the file "
                              "of %3 bytes")
            .arg(bytes(sections), bytes(header.e_shoff), bytes(size));
    return std::nullopt;
}

} // namespace tavix
