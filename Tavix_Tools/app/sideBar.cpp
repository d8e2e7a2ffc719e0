/*
 * Builds the sidebar's sections once per process from lists of text keys, and numbers each entry
 * by its section's base value plus its position. Each entry list is a function-local static.
 * appSidebar copies those lists into its four sections, so an entry taken from a list function
 * carries the same id as its copy in the section, which is what tagOf matches on.
 */
#include "app/sideBar.h"

#include "platform/localization.h"

namespace tavix {

// Tries each of the six kinds in turn: 50 gives calcModels, 51 gives none.
std::optional<SidebarType> sidebarTypeFromRawValue(int raw)
{
    for (SidebarType t : {SidebarType::project, SidebarType::calcModels, SidebarType::info, SidebarType::catalogue,
                          SidebarType::calc, SidebarType::tools}) {
        if (static_cast<int>(t) == raw)
            return t;
    }
    return std::nullopt;
}

SideBar::SideBar(SidebarType type, QString title, std::vector<SideTitles> entries, QUuid uuid)
    : id(uuid)
    , sectionTitle(std::move(title))
    , sectionType(type)
    , links(std::move(entries))
{
}

namespace {
std::vector<SideTitles> entriesOf(std::initializer_list<const char*> keys)
{
    std::vector<SideTitles> list;
    for (const char* key : keys)
        list.emplace_back(QString::fromUtf8(key));
    return list;
}
} // namespace

const std::vector<SideTitles>& projectSidebar()
{
    // Built on the first call only, so the titles stay in that call's language.
    static const std::vector<SideTitles> list = entriesOf(
        {textKey("risk.sidebarItem0"), textKey("risk.sidebarItem1"), textKey("risk.sidebarItem2"),
         textKey("risk.sidebarItem3"), textKey("risk.sidebarItem4"), textKey("tools.sidebarItem0")});
    return list;
}

const std::vector<SideTitles>& calcModelSidebar()
{
    static const std::vector<SideTitles> list = entriesOf(
        {textKey("calcmodel.sidebarItem0"), textKey("calcmodel.sidebarItem1"), textKey("calcmodel.sidebarItem2"),
         textKey("calcmodel.sidebarItem3")});
    return list;
}

const std::vector<SideTitles>& infoSidebar()
{
    static const std::vector<SideTitles> list = entriesOf({textKey("info.sidebarItem0")});
    return list;
}

const std::vector<SideTitles>& catalogueSidebar()
{
    static const std::vector<SideTitles> list = entriesOf(
        {textKey("Product catalogue"), textKey("Designer catalogue")});
    return list;
}

const std::vector<SideBar>& appSidebar()
{
    // Copies of the lists above, ids included; the calc and tools kinds get no section here.
    static const std::vector<SideBar> list = {
        SideBar(SidebarType::project, QString::fromUtf8(textKey("LPS Project")), projectSidebar()),
        SideBar(SidebarType::calcModels, QString::fromUtf8(textKey("Models")), calcModelSidebar()),
        SideBar(SidebarType::info, QString::fromUtf8(textKey("Additional information")), infoSidebar()),
        SideBar(SidebarType::catalogue, QString::fromUtf8(textKey("Catalogues")), catalogueSidebar()),
    };
    return list;
}

std::optional<int> tagOf(const SideBar& section, const SideTitles& entry)
{
    for (std::size_t i = 0; i < section.links.size(); ++i) {
        if (section.links[i].id == entry.id)
            return offset(section.sectionType) + static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace tavix
