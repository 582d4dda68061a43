// Whatever the zone editor lets through its coded cells runs in the engine: the office sample's
// zone 1-1, row 3 (an east wall with its window), takes each value typed key by key into its
// exposure, shading, season and venetian blind cells, and OK either stores it, and the engine checks
// the project's input without an error, or refuses it naming the row, as the engine would refuse it.
#include "zones/zone_editor_state.h"

#include "gui/support/app_copy.h"
#include "gui/zones/zone_fixture.h"
#include "model/files/engine_input.h"
#include "model/files/project_open.h"
#include "model/files/run_parameter_file.h"
#include "model/files/zone_checks.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/engine_process.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace haldrix::zones {
namespace {

constexpr int kRow = 3;

struct CodedCell {
    const char* typed;  // the keys typed over the cell's text
    bool passes;        // whether OK stores the zone
};

class ZoneEditorEngineRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        applyStartupDefaults(*model);
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::Sample, app.file("sample/Office-Miami.inp"));
        ASSERT_EQ(model->zoning.zones[1].number, "1-1");
        ASSERT_GE(model->zoning.zones[1].surfaceCount, kRow);
        RunParameters parameters;
        parameters.runType = 1;  // the input check, the load set-up's checks included
        parameters.energyCode = model->identity.energyCode;
        parameters.comfortLower = 68;
        parameters.comfortUpper = 79;
        app.write("temp/Kcalc$.tmp", crLfJoined(runParameterLines(parameters)));
    }

    // Opens zone 1-1, types `typed` over the cell of row 3 and presses OK: whether the zone was
    // stored.
    bool typeAndConfirm(int column, const std::string& typed)
    {
        state.open(*model, 1);
        state.editCell(kRow, column, "");
        test::typeKeys("", typed, [&](char c) { return state.gridKey(kRow, column, c); },
                       [&](const std::string& shown) { state.editCell(kRow, column, shown); });
        if (!state.checkForCommit(*model))
            return false;
        state.commit(*model);
        return true;
    }

    // The engine's input check of the project as it stands: its exit status, and its error lines.
    std::string engineCheck(int& status)
    {
        EXPECT_FALSE(WriteEngineInput(*model, fixedWeatherSeed).empty());
        const testsupport::EngineProcessResult run = testsupport::runEngineProcess(app.file("tarv-10d"), app.file("temp"));
        status = run.exited ? run.status : -1;
        const std::string monitor = app.read("temp/Monitor.txt");
        return monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n") != std::string::npos
                   ? std::string()
                   : monitor;
    }

    const SurfaceRecord& rowThree() const { return model->zoning.surfaces[1][kRow]; }
    std::string lastText() const { return services.lastShown(); }

    test::ScopedServices services;
    test::AppCopy app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
    ZoneEditorState state;
};

// Each coded column's values as typed: OK refuses what the engine cannot take, naming the row, and
// every value it lets through runs.
TEST_F(ZoneEditorEngineRuns, EveryValueOkLetsThroughACodedCellRuns)
{
    const struct {
        int column;
        const char* name;
        std::vector<CodedCell> values;
        std::string refusal;  // the message that names the row, or the shading's own
    } columns[] = {
        {ExposureColumn,
         "exposure",
         {{"1", true},  {"2", true},   {"3", true},    {"4", true},   {"5", true},  {"6", true},  {"7", true},
          {"71", true}, {"72", true},  {"73", true},   {"74", true},  {"75", true}, {"76", true}, {"071", true},
          {"7.0", true}, {"2.", true}, {"9", false},   {"8", false},  {"70", false}, {"77", false}, {"0", false},
          {"", false},  {"2.5", false}, {"76.4", false}, {".", false}, {"100", false}, {"x", false}},
         "surface row 3"},
        {ShadingColumn,
         "shading",
         {{"N0. N0. N0.", true}, {"R1. L1. T.5", true}, {"F.35 N0. N0.", true}, {"T1. T1. T1.", true},
          {"N0. N0. N0. 5", false}, {"N0. N0. T.5 2", false}, {"N0. N0. N0. 0", true}, {"N0. N0. T.5 F", true},
          {"N0. N0. N0. T", true}, {"N2.5 N0. N0.", true}, {"N N N ", true}, {"N N N", true},
          {"F0 L0 R0", true}, {"n0. r.5 t1.", true}, {"R.3 L.3 T.25", true},
          {"T1.5 N0. N0.", true}, {"R.3 N0. T3", true}, {"T101 N0. N0.", false}, {"F2 N0. N0.", false},
          {"N0. N0. N0. .", false},
          // A device the text does not give is none, and so is one of number 0 whatever its letters.
          {"N0. N0.", true}, {"", true}, {"0", true}, {"T.5", true}, {"0 0 0", true}, {"X0. N0. N0.", true},
          {"N0. N0. N0. N0.", true}, {"n0. n0. t.5", true},
          {"X.5 N0. N0.", false}, {"TR.5", false}, {"N0. N0. T.5 F.2", false}, {"T.", false}},
         "The shading has wrong values.  Please check your input."},
        {SeasonColumn,
         "season",
         {{"B", true}, {"S", true}, {"W", true}, {"", true}, {" ", true}, {"SW", true}, {"S W", true},
          {"b", true}, {"BBB", true}, {"X", true}, {"1", true}},
         "surface row 3"},
        {BlindColumn,
         "venetian blind",
         {{"0", true}, {"1", true}, {"5", true}, {"", true}, {" 1 ", true}, {"5.", true}, {"10", false},
          {"15", false}, {"11", false}, {"55", false}, {"1.5", false}, {"0.5", false}, {"50", false},
          {"1 5", false}},
         "surface row 3"},
    };
    for (const auto& column : columns) {
        for (const CodedCell& value : column.values) {
            SCOPED_TRACE(std::string(column.name) + " typed \"" + value.typed + "\"");
            const SurfaceRecord before = rowThree();
            const bool stored = typeAndConfirm(column.column, value.typed);
            EXPECT_EQ(stored, value.passes) << lastText();
            if (!stored) {
                EXPECT_NE(lastText().find(column.refusal), std::string::npos) << lastText();
                EXPECT_EQ(state.cellColour(kRow, column.column), TextColour::Red);
                EXPECT_EQ(surfaceValuesOf(rowThree()), surfaceValuesOf(before)) << "nothing stored";
                continue;
            }
            int status = -1;
            const std::string errors = engineCheck(status);
            EXPECT_EQ(status, 0) << errors;
            EXPECT_EQ(errors, "");
        }
    }
}

// A coded value the engine refuses is refused by OK where the user types it; one the zone holds from
// its file (written by hand, or by another program) is no reason to refuse the OK while the user
// leaves it as it is: OK stores it as it was, and the run names it. The menu's exposure passes.
TEST_F(ZoneEditorEngineRuns, ACodedValueTheEngineRefusesIsRefusedTypedAndKeptAsTheZoneHoldsIt)
{
    const struct {
        int column;
        const char* held;
        std::string message;
        const char* title;
        void (*hold)(SurfaceRecord&);
    } cases[] = {
        {ExposureColumn, " 9 ",
         "The outdoor exposure \"9\" of surface row 3 is none of the types 1 to 7 and 71 to 76.  Select its type "
         "from the Exterior Exposure pull-down Menu.",
         "Exterior Outdoor Exposure", [](SurfaceRecord& s) { s.exposure = 9; }},
        {SeasonColumn, "X",
         "The season \"X\" of surface row 3 is none of S (summer), W (winter) and B (both).  Please correct your "
         "input.",
         "Error", [](SurfaceRecord& s) { s.swb = "X"; }},
        {BlindColumn, " 2 ",
         "The venetian blind \"2\" of surface row 3 is none of 0, 1 and 5.  Please correct your input.", "Error",
         [](SurfaceRecord& s) { s.blind = 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        state.open(*model, 1);
        const std::string good = state.cell(kRow, c.column);
        state.setCell(kRow, c.column, c.held);
        EXPECT_FALSE(state.checkForCommit(*model));
        ASSERT_FALSE(services.messages.shown.empty());
        EXPECT_EQ(services.messages.shown.back().text, c.message);
        EXPECT_EQ(services.messages.shown.back().title, c.title);
        EXPECT_EQ(state.cellColour(kRow, c.column), TextColour::Red);
        state.setCell(kRow, c.column, good);
        EXPECT_TRUE(state.checkForCommit(*model)) << lastText();

        // Held by the zone: OK takes the zone unchanged and stores the value as it was.
        const SurfaceRecord before = rowThree();
        c.hold(model->zoning.surfaces[1][kRow]);
        const SurfaceRecord held = rowThree();
        state.open(*model, 1);
        EXPECT_TRUE(state.checkForCommit(*model)) << lastText();
        state.commit(*model);
        EXPECT_EQ(surfaceValuesOf(rowThree()), surfaceValuesOf(held));
        EXPECT_TRUE(storedZoneFault(*model, 1)) << "the run names it";
        model->zoning.surfaces[1][kRow] = before;
    }
    // The exposure menu's every item passes.
    for (int item = 0; item <= 7; ++item) {
        SCOPED_TRACE("exposure menu item " + std::to_string(item));
        state.open(*model, 1);
        state.setCell(kRow, ExposureColumn, " 9 ");
        state.chooseExposureRow(kRow);
        state.chooseExposure(item);
        EXPECT_TRUE(state.checkForCommit(*model)) << lastText();
    }
}

}  // namespace
}  // namespace haldrix::zones
