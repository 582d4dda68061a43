// The table-model pattern of the grids, on a small grid of the demand steps.
#include "common/project_table_model.h"

#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <vector>

namespace haldrix {
namespace {

// The demand-charge grid: one row per step, kW increment and charge; numbers only.
class DemandStepTable : public ProjectTableModel {
public:
    // Binds the grid to the Economy group: the third test shows document edits to that group reset
    // it, while edits to the Weather group do not.
    explicit DemandStepTable(ProjectDocument& document)
        : ProjectTableModel(document, ProjectGroup::Economy)
    {
    }

protected:
    // The row count does not depend on the model; the first test expects it to be 3.
    int rows(const ProjectModel&) const override { return maxDemandSteps; }
    std::vector<std::string> columnTitles() const override { return {"kW Increment", "Charge $/kW"}; }
    std::string cellText(const ProjectModel& model, int row, int column) const override
    {
        // The demand steps are indexed from 1, so grid row 0 shows step 1 and row 2 shows step 3.
        const DemandStep& step = model.economy.demandSteps[static_cast<std::size_t>(row + 1)];
        return column == 0 ? step.kwIncrement : step.charge;
    }
    bool writeCell(ProjectModel& model, int row, int column, const std::string& text) override
    {
        // A refused text returns false before the model is touched; the second test sees setData
        // fail and the stored value stay.
        if (!strictNumberOf(text))
            return false;
        DemandStep& step = model.economy.demandSteps[static_cast<std::size_t>(row + 1)];
        (column == 0 ? step.kwIncrement : step.charge) = text;
        return true;
    }
    // Every row below maxDemandSteps takes edits, which is every row the grid shows.
    bool isEditable(int row, int) const override { return row < maxDemandSteps; }
};

struct Signals {
    explicit Signals(ProjectDocument& document, QAbstractItemModel& table)
    {
        // The group set the signal carries is ignored; only the count matters.
        QObject::connect(&document, &ProjectDocument::changed, [this](ProjectGroups) { ++documentChanges; });
        QObject::connect(&table, &QAbstractItemModel::dataChanged, [this] { ++cellChanges; });
        QObject::connect(&table, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    int documentChanges = 0;
    int cellChanges = 0;
    int resets = 0;
};

TEST(ProjectTableModel, ShowsCellsAndTitlesAsTheModelHoldsThem)
{
    ProjectDocument document;
    document.edit(ProjectGroup::Economy, [](ProjectModel& m) {
        // The literal is split so the hex escape stops at B7 instead of taking the following 5 as
        // another hex digit.
        m.economy.demandSteps[1] = {.kwIncrement = "100", .charge = "5\xB7" "5"};  // a Latin-1 middle dot
    });
    DemandStepTable table(document);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), "Charge $/kW");
    // Vertical headers number the rows from 1.
    EXPECT_EQ(table.headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(table.data(table.index(0, 0)).toString(), "100");
    EXPECT_EQ(table.data(table.index(0, 1)).toString(), QString::fromUtf8("5\u00B75"));
    EXPECT_TRUE(table.flags(table.index(2, 1)).testFlag(Qt::ItemIsEditable));
    // Row 5 is past the three rows, so the index is invalid and its data an empty variant.
    EXPECT_FALSE(table.data(table.index(5, 0)).isValid());
}

TEST(ProjectTableModel, WritesGoThroughTheDocumentAndRefusedTextsChangeNothing)
{
    ProjectDocument document;
    DemandStepTable table(document);
    Signals seen(document, table);
    EXPECT_TRUE(table.setData(table.index(1, 0), "250"));
    EXPECT_EQ(document.model().economy.demandSteps[2].kwIncrement, "250");
    // Though the write changes the Economy group the grid watches, it arrives as one cell change
    // and causes no reset.
    EXPECT_EQ(seen.documentChanges, 1);
    EXPECT_EQ(seen.cellChanges, 1);
    EXPECT_EQ(seen.resets, 0);

    EXPECT_FALSE(table.setData(table.index(1, 0), "lots"));
    EXPECT_EQ(document.model().economy.demandSteps[2].kwIncrement, "250");
    EXPECT_EQ(seen.cellChanges, 1);
}

TEST(ProjectTableModel, ChangesMadeElsewhereRefreshOnlyTheGridsThatShowThem)
{
    ProjectDocument document;
    DemandStepTable table(document);
    Signals seen(document, table);
    document.edit(ProjectGroup::Weather, [](ProjectModel& m) { m.weather.climateZone = "5"; });
    EXPECT_EQ(seen.resets, 0);
    document.edit(ProjectGroup::Economy, [](ProjectModel& m) { m.economy.demandSteps[3].charge = "7"; });
    EXPECT_EQ(seen.resets, 1);
    EXPECT_EQ(table.data(table.index(2, 1)).toString(), "7");
    document.newProject();
    EXPECT_EQ(seen.resets, 2);
}

}  // namespace
}  // namespace haldrix
