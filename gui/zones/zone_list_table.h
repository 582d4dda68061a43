#pragma once
// The zone list's grid: one row per zone slot 1 to 100 with the zone's number, its name and its
// place in the list; the slots after the last zone are empty. Nothing is typed into it.
#include "common/project_table_model.h"

namespace haldrix::zones {

class ZoneListTable : public ProjectTableModel {
    Q_OBJECT
public:
    explicit ZoneListTable(ProjectDocument& document, QObject* parent = nullptr);

protected:
    int rows(const ProjectModel& model) const override;
    std::vector<std::string> columnTitles() const override;
    std::string cellText(const ProjectModel& model, int row, int column) const override;
    bool writeCell(ProjectModel& model, int row, int column, const std::string& text) override;
    bool isEditable(int row, int column) const override;
};

}  // namespace haldrix::zones
