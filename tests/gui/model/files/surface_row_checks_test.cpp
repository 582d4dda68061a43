// OK's checks of the surface rows: ids against the project's type tables on every row, the
// shading devices, glass against wall area, and every door against a wall of its own orientation.
#include "model/files/surface_row_checks.h"

#include "gui/zones/zone_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace haldrix::zones {
namespace {

// A row: wall id, area, orientation, exposure, then a window id, glass area and shading that pass.
GridRow row(const char* wallId, const char* area, const char* orientation, const char* exposure = " 2 Conc.",
            const char* glass = " 0")
{
    // The cells after the exposure are passing defaults. A test breaks one cell through its column
    // constant so that only the check it aims at can fire.
    return {wallId, area, orientation, exposure, "N0. N0. N0.", " 1", glass, " 90", "B", " 0", " 0", " 0", " 0",
            " .2"};
}

// Rows are numbered from 1 in the order given and slot 0 is left untouched. A fault's row counts
// from the same base, so the second row given is reported as row 2.
SurfaceGrid grid(std::initializer_list<GridRow> rows)
{
    SurfaceGrid g;
    int r = 0;
    for (const GridRow& each : rows)
        g[static_cast<std::size_t>(++r)] = each;
    return g;
}

// Each test gets a fresh project from the zone fixture, so edits to its tables never carry into
// another test. envelope() hands the checks that project's wall and window type tables.
class SurfaceRowChecks : public ::testing::Test {
protected:
    std::unique_ptr<ProjectModel> model = test::zoneProject();
    const EnvelopeTypes& envelope() const { return model->envelope; }
};

TEST_F(SurfaceRowChecks, WallIdsAreCheckedOnEveryRowAgainstTypesThatExist)
{
    // A slot without a type (an empty id) lets nothing through, neither the grid's own text nor 0.
    EXPECT_TRUE(wallIdInCatalog("Wall  6", envelope()));
    // The labelled text "Wall  6" and the bare number "6" name the same wall type, and the
    // fixture's tables have no wall type 25.
    EXPECT_TRUE(wallIdInCatalog("6", envelope()));
    EXPECT_FALSE(wallIdInCatalog("Wall  25", envelope()));
    EXPECT_FALSE(wallIdInCatalog("  0", envelope()));
    EXPECT_FALSE(wallIdInCatalog("", envelope()));
    // For windows, id 0 passes as "no window", but a fractional id such as " 1.5" does not name a
    // slot.
    EXPECT_TRUE(windowIdInCatalog(" 1", envelope()));
    EXPECT_TRUE(windowIdInCatalog(" 0", envelope()));
    EXPECT_FALSE(windowIdInCatalog(" 21", envelope()));
    EXPECT_TRUE(windowIdInCatalog("", envelope())) << "no window, as the simulation reads an empty field";
    EXPECT_FALSE(windowIdInCatalog(" 1.5", envelope()));

    SurfaceGrid rows;
    // Fourteen identical good rows pass. Only the last one is then broken, so a fault found there
    // shows that the scan reaches row 14.
    for (int r = 1; r <= 14; ++r)
        rows[static_cast<std::size_t>(r)] = row("Wall  6", " 100", " 180");
    EXPECT_FALSE(findRowFault(rows, envelope()));
    rows[14][WallIdColumn] = "Wall  27";
    const auto fault = findRowFault(rows, envelope());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->check, RowCheck::WallId);
    EXPECT_EQ(fault->row, 14);
    // A row with values but no wall id is no surface: it is refused rather than dropped.
    rows[14] = row("", " 100", " 180");
    EXPECT_EQ(findRowFault(rows, envelope())->check, RowCheck::WallId);
    // A row with no cells at all is skipped, so the grid passes again.
    rows[14] = GridRow{};
    EXPECT_FALSE(findRowFault(rows, envelope()));
}

TEST_F(SurfaceRowChecks, ChecksRunInOrderAndNameTheCellsToMark)
{
    // Row 1 has 200 of glass on a wall of 100, and row 2 has a bad window id and bad shading. The
    // window id of row 2 is still reported first: the id checks run over every row before the
    // glass check, and within a row the window id comes before the shading.
    SurfaceGrid rows = grid({row("Wall  6", " 100", " 180", " 2 Conc.", " 200"), row("Wall  6", " 50", " 90")});
    rows[2][ShadingColumn] = ".5";
    rows[2][WindowIdColumn] = " 30";
    auto fault = findRowFault(rows, envelope());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->check, RowCheck::WindowId);
    EXPECT_EQ(fault->row, 2);
    rows[2][WindowIdColumn] = " 1";
    EXPECT_EQ(findRowFault(rows, envelope())->check, RowCheck::Shading);
    rows[2][ShadingColumn] = "T.5 N0. N0.";
    fault = findRowFault(rows, envelope());
    // Once row 2 passes, the glass check fires on row 1. It marks both the area cell and the glass
    // cell, so the grid can highlight the pair.
    EXPECT_EQ(fault->check, RowCheck::GlassOverWall);
    EXPECT_EQ(fault->row, 1);
    EXPECT_EQ(fault->columns, (std::vector<int>{AreaColumn, GlassAreaColumn}));
    EXPECT_EQ(messageOf(*fault).title, "Wall and window area conflict");
    // The beep depends on the check: a wall id fault beeps and a shading fault does not.
    EXPECT_TRUE(messageOf(RowFault{RowCheck::WallId}).beep);
    EXPECT_FALSE(messageOf(RowFault{RowCheck::Shading}).beep);
}

// The coded cells are checked after the ids, in the order of the row, each naming its row and the
// value as written; a blank exposure is said to be blank.
TEST_F(SurfaceRowChecks, CodedCellsTheEngineRefusesAreNamedWithTheirRow)
{
    SurfaceGrid rows = grid({row("Wall  6", " 100", " 180"), row("Wall  6", " 50", " 90")});
    rows[2][ExposureColumn] = " 9 ";
    rows[2][ShadingColumn] = "F1.5 N0. N0.";
    rows[2][SeasonColumn] = "X";
    rows[2][BlindColumn] = " 10";
    rows[2][WindowIdColumn] = " 30";
    EXPECT_EQ(findRowFault(rows, envelope())->check, RowCheck::WindowId);
    rows[2][WindowIdColumn] = " 1";
    // Each pass fixes the column just reported with its corrected text, so the next pass must
    // report the next check in row order. The corrected texts show that a lowercase "s" season and
    // an exposure code followed by trailing text both pass.
    const struct {
        RowCheck check;
        int column;
        std::string text;
        const char* title;
        const char* corrected;
    } order[] = {
        {RowCheck::Exposure, ExposureColumn,
         "The outdoor exposure \"9\" of surface row 2 is none of the types 1 to 7 and 71 to 76.  Select its type "
         "from the Exterior Exposure pull-down Menu.",
         "Exterior Outdoor Exposure", " 76 BG6+"},
        {RowCheck::Shading, ShadingColumn, "The shading has wrong values.  Please check your input.", "Shading error",
         "T1. N0. N0."},
        {RowCheck::Season, SeasonColumn,
         "The season \"X\" of surface row 2 is none of S (summer), W (winter) and B (both).  Please correct your "
         "input.",
         "Error", "s"},
        {RowCheck::Blind, BlindColumn,
         "The venetian blind \"10\" of surface row 2 is none of 0, 1 and 5.  Please correct your input.", "Error",
         "5"},
    };
    for (const auto& o : order) {
        const auto fault = findRowFault(rows, envelope());
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->check, o.check);
        EXPECT_EQ(fault->row, 2);
        EXPECT_EQ(fault->columns, std::vector<int>{o.column});
        EXPECT_EQ(messageOf(*fault).text(), o.text);
        EXPECT_EQ(messageOf(*fault).title, o.title);
        rows[2][static_cast<std::size_t>(o.column)] = o.corrected;
    }
    EXPECT_FALSE(findRowFault(rows, envelope()));
    // The other rows are now clean, so blanking row 1's exposure makes row 1 the fault, and its
    // message uses the "is blank" wording instead of quoting a value.
    rows[1][ExposureColumn] = "";
    EXPECT_EQ(messageOf(*findRowFault(rows, envelope())).text(),
              "The outdoor exposure of surface row 1 is blank.  Select its type from the Exterior Exposure pull-down "
              "Menu.");
    EXPECT_TRUE(messageOf(*findRowFault(rows, envelope())).beep);
}

TEST_F(SurfaceRowChecks, EveryDoorLiesInALargerWallOfItsOwnOrientation)
{
    // A check of nullopt means the grid must pass; row is compared only when a fault is expected.
    struct Case {
        const char* what;
        SurfaceGrid rows;
        std::optional<RowCheck> check;
        int row;
    };
    const GridRow southWall = row("Wall  6", " 1380", " 180");
    const GridRow eastWall = row("Wall  6", " 192", " 90");
    const GridRow smallSouthWall = row("Wall  6", " 40", " 180");
    // The roof has orientation 0, like the north wall, but its id is not a wall, so it cannot hold
    // a door.
    const GridRow roof = row("Roof  1", " 1920", " 0", " 6 Sky *");
    const GridRow northWall = row("Wall  6", " 500", " 0");
    const Case cases[] = {
        {"door in a larger wall above it", grid({southWall, row("Door  11", " 60", " 180")}), std::nullopt, 0},
        {"door in a larger wall below it", grid({row("Door  11", " 60", " 180"), southWall}), std::nullopt, 0},
        {"a small wall first, a larger one later", grid({smallSouthWall, row("Door  11", " 60", " 180"), southWall}),
         std::nullopt, 0},
        {"door larger than its wall", grid({smallSouthWall, row("Door  11", " 60", " 180")}), RowCheck::DoorArea, 2},
        {"no wall of the door's orientation", grid({eastWall, row("Door  11", " 21", " 180")}),
         RowCheck::DoorOrientation, 2},
        {"door without an orientation yet", grid({northWall, row("Door  11", " 21", " -- ")}),
         RowCheck::DoorOrientation, 2},
        {"a roof is no wall", grid({roof, row("Door  11", " 21", " 0")}), RowCheck::DoorOrientation, 2},
        {"a second door is checked too", grid({southWall, row("Door  11", " 60", " 180"), row("11", " 21", " 90")}),
         RowCheck::DoorOrientation, 3},
        {"a door is no wall for another door",
         grid({row("Door  11", " 60", " 90"), row("Door  11", " 21", " 90")}), RowCheck::DoorOrientation, 1},
        // An orientation is a direction, whichever of its numbers is written.
        {"a wall at -180 holds a door at 180", grid({row("Wall  6", " 1380", " -180"), row("Door  11", " 60", " 180")}),
         std::nullopt, 0},
        {"a wall at 270 holds a door at -90", grid({row("Wall  6", " 192", " 270"), row("Door  11", " 21", " -90")}),
         std::nullopt, 0},
        {"a wall at 360 holds a door at 0 and one at -360",
         grid({row("Wall  6", " 500", " 360"), row("Door  11", " 21", " 0"), row("Door  11", " 21", " -360")}),
         std::nullopt, 0},
        {"a door at -180 is no door of an east wall", grid({eastWall, row("Door  11", " 21", " -180")}),
         RowCheck::DoorOrientation, 2},
        {"a door at -180 larger than its wall at 180", grid({smallSouthWall, row("Door  11", " 60", " -180")}),
         RowCheck::DoorArea, 2},
    };
    for (const Case& c : cases) {
        const auto fault = findRowFault(c.rows, envelope());
        // The outcome is compared as an optional, so an unexpected fault and a missing fault both
        // fail with the case's name.
        EXPECT_EQ(fault ? std::optional<RowCheck>(fault->check) : std::nullopt, c.check) << c.what;
        if (fault && c.check) {
            EXPECT_EQ(fault->row, c.row) << c.what;
        }
    }
}

}  // namespace
}  // namespace haldrix::zones
