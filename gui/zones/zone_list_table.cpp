#include "zones/zone_list_table.h"

#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix::zones {

ZoneListTable::ZoneListTable(ProjectDocument& document, QObject* parent)
    : ProjectTableModel(document, ProjectGroup::Zoning, parent)
{
}

int ZoneListTable::rows(const ProjectModel&) const
{
    return maxZones;
}

std::vector<std::string> ZoneListTable::columnTitles() const
{
    return {"Zone Number", "Zone Name", "Zone Sequence"};
}

std::string ZoneListTable::cellText(const ProjectModel& model, int row, int column) const
{
    const int zone = row + 1;
    if (zone > std::clamp(model.zoning.zoneCount, 0, maxZones))
        return {};
    const ZoneRecord& record = model.zoning.zones[static_cast<std::size_t>(zone)];
    switch (column) {
    case 0:
        return record.number;
    case 1:
        return record.name;
    default:
        return signedText(zone);
    }
}

bool ZoneListTable::writeCell(ProjectModel&, int, int, const std::string&)
{
    return false;
}

bool ZoneListTable::isEditable(int, int) const
{
    return false;
}

}  // namespace haldrix::zones
