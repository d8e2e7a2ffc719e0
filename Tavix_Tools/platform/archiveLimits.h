#pragma once
// What a project or building file may ask of the program: one table that the keyed archive's
// reader and the save's check both hold a file to, counting the same things, so that what the
// program opens whole it can write, and what the save refuses the reader would refuse.

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace tavix {

struct ArchiveLimits {
    // Which limit stopped a reading (or would stop it: the save asks the reader).
    enum class Limit { none, fileSize, objects, listLength, depth, work };

    // The bytes of a file.
    static constexpr qsizetype maxFileSize = 16 * 1024 * 1024;
    // The objects of the file: the entries of the archive's own table ("$objects"), and the
    // objects of the property list that holds it. The table is no list of the project.
    static constexpr std::uint64_t maxObjects = 1'000'000;
    // The elements of one list of the project (NS.objects): the zones or lines of a case, a
    // zone's per-line choices, the blocks of a building.
    static constexpr std::size_t maxListLength = 100'000;
    // Objects of our classes nested in each other.
    static constexpr int maxDepth = 64;
    // The units of work of one reading, whatever the size of the file (padding that no object
    // refers to buys nothing): an object entered, an element of a list taken, a value a reader
    // makes (the entries of a zone or a line, a copy of a shared object), 64 bytes of text taken
    // from the file, a repair line worded. Fitted to what the readers do for a unit: the
    // worst file the fixed budget lets through is read or refused within a few seconds and a few
    // hundred megabytes, while a project of the program's own making of 10 cases x 300 zones x 300
    // lines (the largest the editors let a user make in a day's work, 19 MB of memory built a
    // megabyte of file) opens whole.
    static constexpr std::uint64_t maxWork = 3'000'000;
    // Of those, the copies of objects a file names more than once (our writer never repeats an
    // object): a file of a few kilobytes that names one zone thousands of times must still open
    // within a second.
    static constexpr std::uint64_t maxCopyWork = 20'000;
    // The units a repair line costs: the words made for it are a reader's dearest work.
    static constexpr std::uint64_t repairWork = 8;
    // The bytes of text one unit takes from the file.
    static constexpr std::uint64_t textBytesPerUnit = 64;
};

} // namespace tavix
