#pragma once
// The buildings whose collection areas the area benchmark times and the area tests pin: the same
// blocks in both, so that a faster count is known to count what the slower one did.
#include "building_model/buildingObject.h"

#include <cstdint>
#include <memory>

namespace tavix::bench {

// A fixed pseudo-random sequence, the same on every machine.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed = 0x5eed)
        : state_(seed)
    {
    }
    double next(double low, double high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    std::uint64_t state_;
};

// 100 blocks over 300 m x 300 m: flat and gabled roofs, some round blocks, heights 3..40 m.
inline std::unique_ptr<BuildingObject> hundredBlocks()
{
    auto building = BuildingObject::empty();
    Sequence seq;
    for (int i = 0; i < 100; ++i) {
        const double height = seq.next(3, 40);
        std::shared_ptr<BuildingBlock> block;
        if (i % 7 == 0) {
            auto roof = std::make_shared<BuildingRoof>(i % 2 ? seq.next(1, 4) : 0);
            block = BuildingBlock::round(QStringLiteral("Block"), seq.next(2, 8), height, roof);
            block->setPosition(seq.next(10, 290), seq.next(10, 290));
        } else {
            const double length = seq.next(5, 40), width = seq.next(5, 25);
            auto roof = std::make_shared<BuildingRoof>(i % 2 ? seq.next(1, 6) : 0);
            block = BuildingBlock::rectangular(QStringLiteral("Block"), length, width, height, roof);
            block->setRoofRotate90(i % 3 == 0);
            block->setPosition(seq.next(0, 300 - length), seq.next(0, 300 - width));
        }
        building->addBlock(block);
    }
    return building;
}

// count blocks spread over side x side metres, about a thousand per square kilometre at the sides
// used: a third each gabled (ridge along the length or the width, pyramids among them), flat and
// round (some with a cone), heights 3..60 m.
inline std::unique_ptr<BuildingObject> spreadBlocks(int count, double side, std::uint64_t seed)
{
    auto building = BuildingObject::empty();
    Sequence seq(seed);
    for (int i = 0; i < count; ++i) {
        const double height = seq.next(3, 60);
        std::shared_ptr<BuildingBlock> block;
        switch (i % 3) {
        case 0: {
            auto roof = std::make_shared<BuildingRoof>(seq.next(0.5, 8));
            if (i % 11 == 0)
                roof->setType(BuildingRoofType::pyramid);
            const double length = seq.next(4, 60), width = seq.next(4, 30);
            block = BuildingBlock::rectangular(QStringLiteral("Block"), length, width, height, roof);
            block->setRoofRotate90(i % 2 == 0);
            block->setPosition(seq.next(0, side - length), seq.next(0, side - width));
            break;
        }
        case 1: {
            const double length = seq.next(4, 80), width = seq.next(4, 40);
            block = BuildingBlock::rectangular(QStringLiteral("Block"), length, width, height);
            block->setPosition(seq.next(0, side - length), seq.next(0, side - width));
            break;
        }
        default: {
            const double radius = seq.next(1.5, 15);
            auto roof = std::make_shared<BuildingRoof>(i % 2 ? seq.next(1, 10) : 0);
            block = BuildingBlock::round(QStringLiteral("Block"), radius, height, roof);
            block->setPosition(seq.next(radius, side - radius), seq.next(radius, side - radius));
            break;
        }
        }
        building->addBlock(block);
    }
    return building;
}

inline std::unique_ptr<BuildingObject> thousandBlocks()
{
    return spreadBlocks(1000, 1000, 0x1000b10c);
}

inline std::unique_ptr<BuildingObject> tenThousandBlocks()
{
    return spreadBlocks(10000, 3000, 0x10000b1c);
}

} // namespace tavix::bench
