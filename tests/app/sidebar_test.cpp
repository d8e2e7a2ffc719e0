// The sidebar's sections, their entries and the tags that the page navigation turns into pages.
#include "app/sideBar.h"

#include "platform/localization.h"

#include <gtest/gtest.h>

using namespace tavix;

// Each section's tags run on from its own raw value (10, 50, 100, 150), as
// SectionKindsFromRawValues checks through offset(), so the order of entries fixes their tags.
TEST(Sidebar, SectionsListTheirEntriesWithConsecutiveTags)
{
    struct Expected {
        QString title;
        SidebarType type;
        std::vector<int> tags;
    };
    const std::vector<Expected> expected = {
        {"LPS Project", SidebarType::project, {10, 11, 12, 13, 14, 15}},
        {"Models", SidebarType::calcModels, {50, 51, 52, 53}},
        {"Additional information", SidebarType::info, {100}},
        {"Catalogues", SidebarType::catalogue, {150, 151}},
    };
    const auto& sections = appSidebar();
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t s = 0; s < expected.size(); ++s) {
        SCOPED_TRACE(expected[s].title.toStdString());
        EXPECT_EQ(sections[s].sectionTitle, expected[s].title);
        EXPECT_EQ(sections[s].sectionType, expected[s].type);
        std::vector<int> tags;
        for (const auto& entry : sections[s].links)
            tags.push_back(tagOf(sections[s], entry).value_or(-1));
        EXPECT_EQ(tags, expected[s].tags);
    }
}

TEST(Sidebar, EntriesHoldTheirLookedUpTitles)
{
    // Index 3 is the catalogues section, in the order the first test checks.
    const auto& catalogues = appSidebar().at(3);
    EXPECT_EQ(catalogues.links.at(1).title, localizedString("Designer catalogue"));
    EXPECT_EQ(tagOf(catalogues, catalogues.links.at(1)), 151);
    EXPECT_EQ(appSidebar().at(0).links.at(5).title, localizedString("tools.sidebarItem0"));
    // The title is a text of the tables, not the key itself.
    EXPECT_NE(appSidebar().at(0).links.at(0).title, QStringLiteral("risk.sidebarItem0"));
}

TEST(Sidebar, NoEntryCarriesTheHiddenOrUnusedTags)
{
    for (const auto& section : appSidebar()) {
        for (const auto& entry : section.links) {
            // value() throws if an entry has no tag in its own section, which fails the test.
            const int tag = tagOf(section, entry).value();
            // 16 is the LPS layout page, which the screenshot test reaches only through the
            // document state; 200 and 250 are the raw values of the calc and tools kinds.
            EXPECT_NE(tag, 16);
            EXPECT_NE(tag, 200);
            EXPECT_NE(tag, 250);
        }
    }
}

TEST(Sidebar, AnEntryOfAnotherSectionHasNoTag)
{
    // A tag is given only to an entry of the section passed, so the first models entry gets none
    // from the project section.
    EXPECT_FALSE(tagOf(appSidebar().at(0), appSidebar().at(1).links.at(0)).has_value());
}

TEST(Sidebar, SectionKindsFromRawValues)
{
    const std::vector<std::pair<int, std::optional<SidebarType>>> cases = {
        {10, SidebarType::project}, {50, SidebarType::calcModels},
        {100, SidebarType::info},   {150, SidebarType::catalogue},
        {200, SidebarType::calc},   {250, SidebarType::tools},
        {0, std::nullopt},          {16, std::nullopt},
        {-10, std::nullopt},        {151, std::nullopt},
    };
    // Only a section's first tag converts: 151, an entry's tag, and 16 give nullopt, and the round
    // trip through offset() is checked only for known kinds.
    for (const auto& [raw, type] : cases) {
        EXPECT_EQ(sidebarTypeFromRawValue(raw), type) << raw;
        if (type) {
            EXPECT_EQ(offset(*type), raw);
        }
    }
}
