#pragma once
// The keyed coding of the building and of a case, which their own subsystems define. Until they
// do, this header supplies a stand-in that writes the class record without keys and reads a new
// object, so that the project's own keys, the file envelope and the windows can be built and
// tested. It goes away as soon as the real coders exist.

#include "building_model/buildingModel.h"
#include "platform/keyedArchive.h"
#include "risk_model/riskObject.h"

#if __has_include("building_model/buildingArchive.h")
#include "building_model/buildingArchive.h"
#else
namespace tavix {
template <>
struct KeyedCoding<BuildingObject> {
    static constexpr const char* className = "BuildingObject";
    static void encode(const BuildingObject&, KeyedArchiver&) {}
    static std::shared_ptr<BuildingObject> decode(KeyedUnarchiver&) { return std::make_shared<BuildingObject>(); }
};
} // namespace tavix
#endif

#if __has_include("risk_model/riskArchive.h")
#include "risk_model/riskArchive.h"
#else
namespace tavix {
template <>
struct KeyedCoding<RiskObject> {
    static constexpr const char* className = "RiskObject";
    static void encode(const RiskObject& c, KeyedArchiver& coder) { coder.encodeString(QStringLiteral("name"), c.name()); }
    static std::shared_ptr<RiskObject> decode(KeyedUnarchiver& coder)
    {
        const auto name = coder.decodeString(QStringLiteral("name"));
        if (!name)
            return nullptr;
        auto c = std::make_shared<RiskObject>();
        c->setName(*name);
        return c;
    }
};
} // namespace tavix
#endif
