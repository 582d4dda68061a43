// The shipped HVAC efficiency and heating fuel tables as the zone editor's choices read them, and
// the tables it must refuse: missing, short, or with something else than a number where one belongs.
#include "model/data/hvac_choice_tables.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace haldrix {
namespace {

std::unique_ptr<ProjectModel> shippedProject(int energyCode)
{
    auto model = std::make_unique<ProjectModel>();
    model->appPath = std::string(SOURCE_DIR) + "/data";
    model->identity.energyCode = energyCode;
    return model;
}

TEST(HvacChoiceTables, EveryMenuSystemAndHeatingTypeIsReadFromTheShippedTables)
{
    for (int code : {EnergyCode::None, EnergyCode::Ashrae901_2016, EnergyCode::Ashrae189_2017}) {
        const auto model = shippedProject(code);
        const std::string path = hvacChoiceTablePath(*model);
        EXPECT_NE(path.find(code == EnergyCode::Ashrae189_2017 ? "HVAC-Eff-gb.txt" : "HVAC-Eff-90.txt"),
                  std::string::npos);
        for (int system = 1; system <= hvacChoiceSystems; ++system) {
            const HvacSystemLine line = readHvacSystemLine(path, system);
            EXPECT_GT(line.seer, 0) << path << " " << system;
            EXPECT_GT(line.cop, 0) << path << " " << system;
            EXPECT_GT(line.firstCost, 0) << path << " " << system;
            EXPECT_GT(line.heatingCop, 0) << path << " " << system;
            // The pascals are the inches of water converted.
            EXPECT_NEAR(line.staticPressurePa, line.staticPressureIn * 248.8, 1.5) << path << " " << system;
        }
    }
    const auto model = shippedProject(EnergyCode::Ashrae901_2010);
    const HvacSystemLine second = readHvacSystemLine(hvacChoiceTablePath(*model), 2);
    EXPECT_EQ(second.staticPressureIn, 4.0);
    EXPECT_EQ(second.seer, 21.9);
    EXPECT_EQ(second.firstCost, 2300);
    EXPECT_EQ(second.maintenanceCost, 85.1);
    EXPECT_EQ(second.heatingCop, 0.8);
    EXPECT_EQ(readHeatingEfficiency(heatingFuelTablePath(*model), 1), "0.80");
    EXPECT_EQ(readHeatingEfficiency(heatingFuelTablePath(*model), 2), "1.00");
    EXPECT_EQ(readHeatingEfficiency(heatingFuelTablePath(*model), 3), "2.40");
}

struct BrokenTable {
    const char* name;
    const char* content;   // nullptr: no file at all
    int item;              // the system or heating type asked for
    const char* told;      // in the error's text besides the file's name
};

void PrintTo(const BrokenTable& table, std::ostream* out)
{
    *out << table.name;
}

class BrokenHvacTable : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenHvacTable, IsRefusedWithAnErrorNamingTheFile)
{
    const BrokenTable table = GetParam();
    testsupport::ScratchFolder folder("hvac-choice-tables");
    const std::string path = (folder / "HVAC-Eff-90.txt").string();
    if (table.content)
        folder.write("HVAC-Eff-90.txt", table.content);
    try {
        readHvacSystemLine(path, table.item);
        FAIL() << "read";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("HVAC-Eff-90.txt"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(table.told), std::string::npos) << e.what();
    }
}


INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenHvacTable,
    ::testing::Values(
        BrokenTable{"missing", nullptr, 1, "cannot open"},
        BrokenTable{"headings only", "heading 1\r\nheading 2\r\nheading 3\r\n", 1, "no line for HVAC system 1"},
        BrokenTable{"short", " 1, \"A\", \"B\", \"C\", 4.0, 995, 21.9, 6.42, 55, 12.8, 2400, 88.8, \"Gas\", 1, 1.0\r\n", 2,
                    "no line for HVAC system 2"},
        BrokenTable{"fewer values", "h\r\nh\r\nh\r\n 1, \"A\", \"B\", \"C\", 4.0, 995, 21.9\r\n", 1, "7 of its 15 values"},
        BrokenTable{"a text for a number", "h\r\nh\r\nh\r\n 1, \"A\", \"B\", \"C\", 4.0, 995, high, 6.42, 55, 12.8, 2400, 88.8, \"Gas\", 1, 1.0\r\n",
                    1, "value 7 \"high\" is not a number"},
        BrokenTable{"another system's line", "h\r\nh\r\nh\r\n 2, \"A\", \"B\", \"C\", 4.0, 995, 21.9, 6.42, 55, 12.8, 2400, 88.8, \"Gas\", 1, 1.0\r\n",
                    1, "not the line of HVAC system 1"}),
    [](const ::testing::TestParamInfo<BrokenTable>& table) {
        std::string name = table.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(HeatingFuelTable, AMissingShortOrBlankEfficiencyIsRefusedNamingTheFile)
{
    testsupport::ScratchFolder folder("heating-fuel-table");
    const std::string path = (folder / "HTfuel.txt").string();
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "cannot open"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\n", "no line for heating type 2"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric\r\n", "no heating efficiency"},
        {"Heating types\r\nName\r\nNatural gas    0.80\r\nElectric       0.00\r\n", "no heating efficiency"},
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
