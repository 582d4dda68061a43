// The shipped light-shelf table read through the engine's reader: along the shelf entries every
// depth point moves in one direction as the shelf deepens, in every block.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "input/code_table_readers.h"
#include "blocks/run_state.h"

namespace tarv {
namespace {

namespace fs = std::filesystem;

// The daylighting table as the engine reads it in its working folder.
std::unique_ptr<RunState> shippedDaylightTable()
{
    const fs::path previous = fs::current_path();
    fs::current_path(fs::path(SOURCE_DIR) / "data" / "temp");
    auto run = std::make_unique<RunState>();
    readDaylightTable(*run);
    fs::current_path(previous);
    return run;
}

TEST(LightShelfTable, EveryDepthPointChangesOneWayWithTheShelfDepth)
{
    const auto run = shippedDaylightTable();
    const DAYLDB& d = run->dayldb;
    constexpr int firstShelf = 5, lastShelf = 19;
    for (int b = 1; b <= 3; ++b)
        for (int v = 1; v <= 5; ++v) {
            SCOPED_TRACE("block " + std::to_string(b) + " depth point " + std::to_string(v));
            int rises = 0, falls = 0;
            for (int i = firstShelf + 1; i <= lastShelf; ++i) {
                ASSERT_GT(d.DLKEY[i][2], d.DLKEY[i - 1][2]);  // shelf entries by depth
                rises += d.DLVAL[i][v][b] > d.DLVAL[i - 1][v][b];
                falls += d.DLVAL[i][v][b] < d.DLVAL[i - 1][v][b];
            }
            EXPECT_TRUE(rises == 0 || falls == 0) << rises << " rises, " << falls << " falls";
        }
}

}  // namespace
}  // namespace tarv
