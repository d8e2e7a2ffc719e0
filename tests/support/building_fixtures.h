#pragma once
// Small buildings for the building and LPS editor tests, the document that holds one, and the
// LPS structure's probe lines caught instead of printed.
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "lps_editor/lpsStructure.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace tavix::test {

struct RectSpec {
    double L, W, H;
    double X = 0, Y = 0;
    double gable = 0;
};

inline std::shared_ptr<BuildingBlock> rectBlock(const RectSpec& s, const QString& name = QStringLiteral("Block"))
{
    auto b = BuildingBlock::rectangular(name, s.L, s.W, s.H);
    b->setPosition(s.X, s.Y);
    b->roof()->gableHeight = s.gable;
    if (s.gable != 0)
        b->roof()->setType(BuildingRoofType::gabled);
    return b;
}

// A building holding exactly the given blocks.
inline std::unique_ptr<BuildingObject> buildingOf(std::initializer_list<std::shared_ptr<BuildingBlock>> blocks)
{
    auto building = BuildingObject::empty();
    for (const auto& b : blocks)
        building->addBlock(b);
    return building;
}

// A building of n rectangular blocks named "B0", "B1", ...
inline std::unique_ptr<BuildingObject> numberedBuilding(int n)
{
    auto building = BuildingObject::empty();
    for (int i = 0; i < n; ++i)
        building->addBlock(rectBlock({10, 10, 5, double(20 * i), 0}, QStringLiteral("B%1").arg(i)));
    return building;
}

// Two rectangular blocks side by side that hold one gabled roof object of 3 m, as a file may give
// them: "A" (10 x 8 x 6 m at the origin) and "B" (6 x 8 x 6 m at plan x 20).
inline std::unique_ptr<BuildingObject> twoBlocksSharingARoof()
{
    auto roof = std::make_shared<BuildingRoof>(3);
    auto a = BuildingBlock::rectangular(QStringLiteral("A"), 10, 8, 6, roof);
    auto b = BuildingBlock::rectangular(QStringLiteral("B"), 6, 8, 6, roof);
    b->setPosition(20, 0);
    return buildingOf({a, b});
}

// A 2 x 2 x 2 m block and a round block of radius 2 m and height 2 m at one place: their flat tops
// lie in one plane.
inline std::unique_ptr<BuildingObject> twoBlocksAtOnePlace()
{
    return buildingOf(
        {rectBlock({2, 2, 2}, QStringLiteral("Box")), BuildingBlock::round(QStringLiteral("Tower"), 2, 2)});
}

// A document whose building holds the very blocks of a building made for the test; the editors are
// made with the document, and `building` is its building.
struct BuildingDocument {
    explicit BuildingDocument(std::unique_ptr<BuildingObject> made)
    {
        document.project().building().copyBuilding(*made);
    }

    DocumentController document;
    BuildingObject* const building = &document.project().building();
};

// While it lives, the lines the LPS structure prints about its probes come here.
struct ProbeCapture {
    QString text;
    QTextStream stream{&text};
    ProbeCapture() { LpsStructure::setProbeOutput(&stream); }
    ~ProbeCapture() { LpsStructure::setProbeOutput(nullptr); }
    QStringList lines()
    {
        stream.flush();
        return text.split('\n', Qt::SkipEmptyParts);
    }
};

} // namespace tavix::test
