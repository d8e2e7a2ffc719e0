// Feeds arbitrary bytes to the keyed-archive reader and to the readers of the case, its lines and
// zones and a parameter value: whatever the bytes, reading ends in a value or an error, never in a
// crash, undefined behaviour, a hang or memory without bound; and a case that was read can be
// computed.
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "risk_model/riskArchive.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

using namespace tavix;

// Reads every kind of value the codec offers, and objects of its own class below it.
struct Node {
    static constexpr const char* archiveClassName = "Sample";
    static std::shared_ptr<Node> decode(KeyedUnarchiver& coder)
    {
        auto node = std::make_shared<Node>();
        (void)coder.decodeString("name");
        (void)coder.decodeInteger("count");
        (void)coder.decodeDouble("ratio");
        (void)coder.decodeBool("flag");
        (void)coder.decodeNumber("number");
        (void)coder.decodeUuid("uuid");
        (void)coder.decodeDate("date");
        (void)coder.decodeIntegerList("indexes");
        (void)coder.decodeObjectList<Node>("children");
        (void)coder.decodeObject<Node>("partner");
        return node;
    }
    void encode(KeyedArchiver&) const {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)KeyedUnarchiver::unarchive<Node>(bytes);
    // The readers of the model, which check what they read before the model sees it.
    if (const auto riskCase = KeyedUnarchiver::unarchive<RiskObject>(bytes).root) {
        // What the pages do with a case read from a file: compute it in full.
        riskCase->update(true);
    }
    (void)KeyedUnarchiver::unarchive<RiskLine>(bytes);
    (void)KeyedUnarchiver::unarchive<RiskZone>(bytes);
    (void)KeyedUnarchiver::unarchive<RiskParam>(bytes);
    return 0;
}
