// Feeds arbitrary bytes to the reader of building files (.lpsb), as loading one does, and then uses
// what was read as the editor does: the plan's bounds and collection areas, a 3D node per block,
// and the building written again and read back. Whatever the bytes, nothing crashes, shows undefined
// behaviour, hangs or takes memory without bound, and the second reading gives as many blocks as
// the first.
#include "building_model/buildingBlock.h"
#include "building_model/buildingObject.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"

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
    using namespace tavix;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto read = KeyedUnarchiver::unarchive<BuildingObject>(bytes);
    if (!read.ok() || !read.root)
        return 0;
    const BuildingObject& building = *read.root;
    for (const AreaType type : {AreaType::none, AreaType::Ad, AreaType::Am})
        (void)building.get2DBounds(type);
    (void)building.Ad();
    (void)building.Am();
    (void)building.getHeight();
    for (const auto& block : building.blocks())
        (void)block->create3dNode();
    const QByteArray again = KeyedArchiver::archivedData(building);
    const auto reread = KeyedUnarchiver::unarchive<BuildingObject>(again);
    if (!reread.ok() || !reread.root || reread.root->blocks().size() != building.blocks().size())
        std::abort();
    return 0;
}
