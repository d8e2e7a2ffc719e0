#pragma once
// The growth of the C library's heap for the whole process, set by the program's main before
// anything else runs, after keepFrameMemory (whose trim threshold keeps the pad in the heap).
//
// The first open of a project takes its memory fresh from the system, a page fault for every page
// it touches first, each costing tens of microseconds on a virtual machine: in 4 KiB pages that
// made the first open of a 5-case project three times a repeated one, in 2 MiB pages it costs
// about what a repeated one does. The pad is address space only; the system gives a huge page
// when it is first touched and where it can (transparent huge pages "madvise" or "always"),
// and small pages otherwise, as before.

namespace tavix {

// Where the environment leaves the heap's growth to the program (see thresholdLeftToProgram:
// glibc.malloc.top_pad, glibc.malloc.hugetlb), the heap grows in steps of 64 MiB and asks the
// system for huge pages (2 MiB) over what it holds.
void growHeapInHugePages();

} // namespace tavix
