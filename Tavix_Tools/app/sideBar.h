#pragma once
// The sidebar's sections: four lists of entries (sideTitles.h), each entry numbered by its
// section's base tag plus its position. The page navigation turns a tag into a page; the main
// window draws the lists.

#include "app/sideTitles.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace tavix {

enum class SidebarType : int {
    project = 10,
    calcModels = 50,
    info = 100,
    catalogue = 150,
    calc = 200,
    tools = 250,
};

// The tag of a section's first entry.
constexpr int offset(SidebarType type)
{
    return static_cast<int>(type);
}

// The section kind of a raw value; none for every value that is not one of the six.
std::optional<SidebarType> sidebarTypeFromRawValue(int raw);

// One section: its header key (looked up when drawn), its kind and its entries.
struct SideBar {
    explicit SideBar(SidebarType type, QString title = {}, std::vector<SideTitles> entries = {},
                     QUuid uuid = QUuid::createUuid());

    QUuid id;
    QString sectionTitle;
    SidebarType sectionType;
    std::vector<SideTitles> links;
};

// The process-wide lists, built on first use.
const std::vector<SideTitles>& projectSidebar();
const std::vector<SideTitles>& calcModelSidebar();
const std::vector<SideTitles>& infoSidebar();
const std::vector<SideTitles>& catalogueSidebar();
const std::vector<SideBar>& appSidebar();

// The tag of an entry of a section: the section's base plus the position of the first entry of
// the section with the entry's id; none when the section holds no such entry.
std::optional<int> tagOf(const SideBar& section, const SideTitles& entry);

} // namespace tavix
