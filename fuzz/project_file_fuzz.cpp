// Feeds arbitrary bytes to the reader of project files, as opening a file does: whatever the
// bytes, reading ends in a project or a message, never in a crash, undefined behaviour, a hang or
// memory without bound. A project that was read holds at least one case (the pages index its
// cases), and can be written again.
#include "document/lpsDoc.h"
#include "risk_model/riskObject.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    tavix::LpsDoc doc;
    if (!doc.read(bytes).read())
        return 0;
    const auto& cases = doc.project().rsk();
    if (cases.empty())
        std::abort();
    cases.front()->makeUpdate();
    (void)doc.project().archivedData();
    return 0;
}
