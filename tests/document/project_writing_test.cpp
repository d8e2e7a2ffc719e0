// A project as a save writes it: read back by our reader, it is the project that was written, and
// python3's plistlib reads the same file.
#include "building_model/buildingObject.h"
#include "document/lpsProject.h"
#include "support/keyed_archive_support.h"
#include "support/risk_cases.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tavix;

TEST(ProjectWriting, WhatIsWrittenIsReadBackAsWritten)
{
    auto written = test::largeProject(3, 30, 12);
    written->setName(QStringLiteral("Склад № 5 ✓"));
    test::giveEveryLossAValue(*written->rsk()[0]);
    written->rsk()[1]->setName(QStringLiteral("Вариант с молниеприёмником"));
    written->rsk()[2]->zones()[7]->setName(QStringLiteral("Zone 𝄞"));
    BuildingObject::BlockList blocks;
    for (int i = 0; i < 40; ++i) {
        auto block = i % 4 == 0 ? BuildingBlock::round(QStringLiteral("Башня %1").arg(i), 4, 6 + i % 7)
                                : BuildingBlock::rectangular(QStringLiteral("b%1").arg(i), 10, 8, 5 + i % 9);
        block->setPositionX(-12.5 * i);
        block->setPositionY(0.1 * i);
        blocks.push_back(block);
    }
    written->building().setBlocks(blocks);
    const QByteArray bytes = written->archivedData();

    // Everything written was taken back as it was: the project read writes the same bytes.
    testing::internal::CaptureStderr();
    const ProjectReading reading = readProject(bytes);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(reading.project) << reading.errorKey.toStdString();
    EXPECT_TRUE(reading.repairs.lines().isEmpty()) << reading.repairs.lines().join('\n').toStdString();
    EXPECT_EQ(reading.project->archivedData(), bytes);

    const QJsonObject root = test::readWithPlistlib(bytes)["root"].toObject();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_EQ(root["name"].toString(), written->name());
    EXPECT_EQ(root["cases"].toObject()["int"].toInt(), 3);
    const QJsonArray zones = root["case_2"].toObject()["zones"].toArray();
    ASSERT_EQ(zones.size(), 30);
    EXPECT_EQ(zones[7].toObject()["name"].toString(), QStringLiteral("Zone 𝄞"));
    EXPECT_EQ(root["building"].toObject()["blocks"].toArray().size(), 40);
}
