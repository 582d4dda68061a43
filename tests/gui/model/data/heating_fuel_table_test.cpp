// The shipped heating fuel table as the zone editor's heating choice reads it, and the tables it
// must refuse: missing, short, or without an efficiency above 0 where one belongs.
#include "model/data/heating_fuel_table.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace haldrix {
namespace {

TEST(HeatingFuelTable, EveryHeatingTypeIsReadFromTheShippedTable)
{
    ProjectModel model;
    model.appPath = std::string(SOURCE_DIR) + "/data";
    const std::string path = heatingFuelTablePath(model);
    EXPECT_NE(path.find("HTfuel.txt"), std::string::npos);
    EXPECT_EQ(readHeatingEfficiency(path, 1), "0.80");
    EXPECT_EQ(readHeatingEfficiency(path, 2), "1.00");
    EXPECT_EQ(readHeatingEfficiency(path, 3), "2.40");
}

TEST(HeatingFuelTable, AMissingShortOrBlankEfficiencyIsRefusedNamingTheFile)
{
    testsupport::ScratchFolder folder("heating-fuel-table");
    const std::string path = (folder / "HTfuel.txt").string();
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "cannot open"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\n", "no line for heating type 2"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric\r\n", "line 4: columns 16 to 19 (\"\") hold no heating efficiency"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric       0.00\r\n", "no heating efficiency"},
        // A damaged number is no efficiency: read as it stood, it went to the zones as written.
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric       46 2\r\n", "line 4: columns 16 to 19 (\"46 2\")"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric       1e39\r\n", "line 4: columns 16 to 19 (\"1e39\")"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric       - 5\r\n", "line 4: columns 16 to 19 (\"- 5\")"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric       NaN\r\n", "line 4: columns 16 to 19 (\"NaN\")"},
    };
    for (const auto& [content, told] : cases) {
        std::filesystem::remove(path);
        if (content)
            folder.write("HTfuel.txt", content);
        try {
            readHeatingEfficiency(path, 2);
            ADD_FAILURE() << "read " << (content ? content : "no file");
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("HTfuel.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(told), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace haldrix
