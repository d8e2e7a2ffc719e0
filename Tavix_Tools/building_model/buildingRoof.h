#pragma once
// The roof of a building block (buildingBlock.h): its kind and where its ridge lies.

#include <QUuid>
#include <memory>
#include <optional>

namespace tavix {

class KeyedArchiver;
class KeyedUnarchiver;

enum class BuildingRoofType : int {
    gabled = 0,  // two-sided roof with a horizontal ridge at gableHeight above the walls
    flat = 1,    // no roof body
    cone = 2,    // cone on a round block
    pyramid = 3, // ridge whose start and end coincide
};

// The roof type of a stored raw value; none outside 0..3.
std::optional<BuildingRoofType> buildingRoofTypeFromRaw(int raw);

// The roof of one block. Its fields are plain: changing one publishes nothing (the editors write
// them in place), so it is a plain class shared by reference.
class BuildingRoof {
public:
    BuildingRoof() = default;
    // The stored type stays flat: the block that takes the roof decides its type.
    explicit BuildingRoof(double gableHeight);

    const QUuid& id() const { return id_; }

    double gableHeight = 0; // height of the ridge or cone tip above the walls; 0: no roof body
    double offsetL1 = 0;    // ridge start from the start of the block along the ridge direction
    double offsetL2 = 0;    // ridge end from the far end of the block along the ridge direction
    double offsetW = 0;     // where the ridge lies across the ridge direction

    // A roof without height is flat whatever type is stored; the stored type shows again once
    // the height is not 0.
    BuildingRoofType type() const { return gableHeight == 0 ? BuildingRoofType::flat : storedType_; }
    void setType(BuildingRoofType type) { storedType_ = type; }

    // Keyed coding: "gableHeight", "offsetL1", "offsetL2", "offsetW" and "type" (the raw value of
    // type(), so 1 while the height is 0). A missing key reads 0; a stored type outside 0..3 reads
    // as flat with a line on stderr.
    static constexpr const char* archiveClassName = "BuildingRoof";
    void encode(KeyedArchiver& coder) const;
    static std::shared_ptr<BuildingRoof> decode(KeyedUnarchiver& coder);

private:
    QUuid id_ = QUuid::createUuid();
    BuildingRoofType storedType_ = BuildingRoofType::flat;
};

} // namespace tavix
