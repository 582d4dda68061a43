// The database buttons on a small region file of their own: update, add and delete, each written
// whole and checked; every refusal leaves the file exactly as it was.
#include "weather/city_editing.h"

#include "gui/support/full_disk.h"
#include "model/text/text_layer.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace haldrix {
namespace {

CityRecord city(const std::string& name, const std::string& place, double base)
{
    CityRecord r;
    r.leadText = "Source of " + name;
    r.placeItem = place;
    r.degreeDayText = degreeDayText(5000 + base, 700, "5B");
    r.location = cityLocation(name, place);
    r.station = "1000" + std::to_string(static_cast<int>(base));
    r.latitude = 39.5;
    r.longitude = 105;
    r.timeZone = 105;
    r.elevation = 5000;
    for (int s = 0; s < cityStatisticCount; ++s)
        for (int m = 0; m < 12; ++m)
            r.value(static_cast<CityStatistic>(s), m) = s == static_cast<int>(CityStatistic::Solar) ? 1200 : base + m;
    return r;
}

// The boxes of a city as an inch-pound form shows them.
WeatherChoiceBoxes boxesOf(const std::string& name, const std::string& place)
{
    WeatherChoiceBoxes b;
    b.city = name;
    b.place = place;
    b.station = "99001";
    b.latitude = " 40.1";
    b.longitude = " 104.9";
    b.timeZone = "  105";
    b.elevation = "5280";
    b.heatingDegreeDays = "6000";
    b.coolingDegreeDays = "650";
    b.climateZone = " 5B";
    for (auto& row : b.monthly)
        row.fill(" 50.5");
    return b;
}

class CityEditing : public ::testing::Test {
protected:
    CityEditing()
    {
        writeRegionCities(path(), {city("Denver", "Colorado", 1), city("Boulder", "Colorado", 2), city("Provo", "Utah", 3)});
        original = testsupport::readFile(path());
    }
    std::string path() const { return (folder / "Weth1-USA.asc").string(); }
    std::vector<CityRecord> records() const { return readRegionCities(path()).records; }
    std::string file() const { return testsupport::readFile(path()); }

    testsupport::ScratchFolder folder{"city-editing"};
    std::string original;
};

TEST_F(CityEditing, UpdateReplacesTheShownCityAndKeepsItsLineOne)
{
    const CityChangeResult result =
        changeCityDatabase(path(), CityChange::Update, {1, "Boulder"}, boxesOf("Boulder", "Colorado"), UnitSystem::IP);
    ASSERT_FALSE(result.refusal) << result.refusal->text;
    EXPECT_EQ(result.cityCount, 3);
    const std::vector<CityRecord> now = records();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[1].leadText, "Source of Boulder");
    EXPECT_EQ(now[1].degreeDayText, degreeDayText(5002, 700, "5B"));
    EXPECT_EQ(now[1].station, "99001");
    EXPECT_EQ(now[1].elevation, 5280);
    EXPECT_EQ(now[1].value(CityStatistic::Wind, 11), 50.5);
    // The other records are written back byte for byte.
    const std::vector<std::string> before = splitLines(original), after = splitLines(file());
    for (std::size_t line = 0; line < 30; ++line) {
        if (line < 10 || line >= 20) {
            EXPECT_EQ(after[line], before[line]) << line;
        }
    }
}

TEST_F(CityEditing, AnSiFormIsWrittenBackInInchPound)
{
    WeatherChoiceBoxes b = boxesOf("Denver", "Colorado");
    b.elevation = "189";
    b.monthly[0].fill(" 22.5");
    b.monthly[6].fill("17035");
    b.monthly[7].fill("  4.5");
    ASSERT_FALSE(changeCityDatabase(path(), CityChange::Update, {0, "Denver"}, b, UnitSystem::SI).refusal);
    const std::vector<std::string> lines = splitLines(file());
    EXPECT_EQ(lines[2].substr(0, 12), "  72.5  72.5");
    EXPECT_EQ(lines[8].substr(0, 12), "  1500  1500");
    EXPECT_EQ(lines[9].substr(0, 12), "  10.1  10.1");
    EXPECT_EQ(records()[0].elevation, 620);
}

TEST_F(CityEditing, ANewCityHasItsOwnLineOneAndJoinsTheRunOfItsPlace)
{
    const CityChangeResult result =
        changeCityDatabase(path(), CityChange::AddNew, {0, "Denver"}, boxesOf("Aurora", "Colorado"), UnitSystem::IP);
    ASSERT_FALSE(result.refusal) << result.refusal->text;
    EXPECT_EQ(result.cityCount, 4);
    std::vector<CityRecord> now = records();
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[2].city(), "Aurora");  // after Boulder, the last Colorado city, not after Denver
    EXPECT_EQ(now[2].placeItem, "Colorado");
    EXPECT_EQ(now[2].leadText, "Entered in the weather form");
    EXPECT_EQ(now[2].degreeDayText, "  6000 650  5B");  // its own, not Boulder's or Denver's
    EXPECT_EQ(placeCities(readRegionCities(path()), 1, "Colorado").size(), 3u);

    // A place the file does not hold yet comes at the end; an SI form's degree-days go back to F.
    WeatherChoiceBoxes reno = boxesOf("Reno", "Nevada");
    reno.heatingDegreeDays = "1500";
    ASSERT_FALSE(changeCityDatabase(path(), CityChange::AddNew, {}, reno, UnitSystem::SI).refusal);
    now = records();
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now[4].placeText(), "Nevada");
    EXPECT_EQ(now[4].placeItem, "Nevada");
    EXPECT_EQ(now[4].degreeDayText, "  2700 1170  5B");
}

TEST_F(CityEditing, DeleteRemovesTheShownCity)
{
    const CityChangeResult result =
        changeCityDatabase(path(), CityChange::Delete, {2, "Provo"}, WeatherChoiceBoxes{}, UnitSystem::IP);
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.cityCount, 2);
    EXPECT_EQ(regionPlaces(readRegionCities(path())), std::vector<std::string>{"Colorado"});
}

TEST_F(CityEditing, RefusedChangesLeaveTheFileAsItWas)
{
    const struct {
        const char* fault;
        CityChange change;
        ShownCity shown;
        std::function<void(WeatherChoiceBoxes&)> make;
        const char* said;
    } cases[] = {
        {"update with no city shown", CityChange::Update, {}, [](WeatherChoiceBoxes&) {}, "no record to update"},
        {"delete with no city shown", CityChange::Delete, {}, [](WeatherChoiceBoxes&) {}, "no record to delete"},
        {"a quote in the city", CityChange::AddNew, {}, [](WeatherChoiceBoxes& b) { b.city = "Fort \"Co\""; },
         "double quote or a comma"},
        {"a comma in the station", CityChange::Update, {0, "Denver"}, [](WeatherChoiceBoxes& b) { b.station = "1,2"; },
         "double quote or a comma"},
        {"an empty month", CityChange::Update, {0, "Denver"}, [](WeatherChoiceBoxes& b) { b.monthly[2][2] = ""; },
         "is not a number"},
        {"a new city without a climate zone", CityChange::AddNew, {}, [](WeatherChoiceBoxes& b) { b.climateZone = ""; },
         "not a climate zone"},
        {"the place changed on update", CityChange::Update, {0, "Denver"},
         [](WeatherChoiceBoxes& b) { b.place = "Utah"; }, "keeps a city in its place"},
        {"the file changed since", CityChange::Update, {1, "Aurora"}, [](WeatherChoiceBoxes& b) { b.city = "Aurora"; },
         "no longer holds Aurora"},
    };
    for (const auto& c : cases) {
        WeatherChoiceBoxes b = boxesOf("Denver", "Colorado");
        c.make(b);
        const CityChangeResult result = changeCityDatabase(path(), c.change, c.shown, b, UnitSystem::IP);
        ASSERT_TRUE(result.refusal) << c.fault;
        EXPECT_NE(result.refusal->text.find(c.said), std::string::npos) << c.fault << ": " << result.refusal->text;
        EXPECT_EQ(file(), original) << c.fault;
    }
}

TEST_F(CityEditing, ADamagedFileIsNeverRewrittenNorAMissingOneCreated)
{
    std::vector<std::string> lines = splitLines(original);
    lines[25] = "damaged";
    const std::string damaged = crLfJoined(lines);
    folder.write("Weth1-USA.asc", damaged);
    const CityChangeResult result =
        changeCityDatabase(path(), CityChange::Delete, {0, "Denver"}, WeatherChoiceBoxes{}, UnitSystem::IP);
    ASSERT_TRUE(result.refusal);
    EXPECT_NE(result.refusal->text.find("would lose the cities after the damage"), std::string::npos);
    EXPECT_EQ(file(), damaged);

    const std::string missing = (folder / "Weth2-Canada.asc").string();
    EXPECT_TRUE(changeCityDatabase(missing, CityChange::AddNew, {}, boxesOf("Banff", "Alberta"), UnitSystem::IP).refusal);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(CityEditing, AFailedWriteLeavesTheFileAndNoScratchFileBehind)
{
    CityChangeResult result;
    {
        const test::FullDisk full(200);
        result = changeCityDatabase(path(), CityChange::AddNew, {}, boxesOf("Aurora", "Colorado"), UnitSystem::IP);
    }
    ASSERT_TRUE(result.refusal);
    EXPECT_NE(result.refusal->text.find("could not be written"), std::string::npos) << result.refusal->text;
    EXPECT_EQ(file(), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace haldrix
