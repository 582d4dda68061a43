// The database buttons on a small region file of their own: update, add and delete, each written
// whole and checked; every refusal leaves the file exactly as it was. Then the shipped region files,
// copied into a scratch folder: an update moves nothing but what the user changed.
#include "weather/city_editing.h"

#include "gui/support/full_disk.h"
#include "model/text/text_layer.h"
#include "support/files.h"
#include "support/scratch_folder.h"
#include "weather/weather_display.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

namespace haldrix {
namespace {

constexpr int ip = UnitSystem::IP;
constexpr int si = UnitSystem::SI;

// A record whose numbers tell it apart from the others. Month m of each statistic holds base + m,
// and every solar month holds 1200. Its degree-day text carries 5000 + base, so Boulder (base 2)
// gets 5002, and its station is "1000" followed by base.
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
    // Every month of every row reads 50.5, except the rows the loop below sets to 5.5. Row 1 is
    // refused above 50 Deg. F (see the deviation case further down), so 50.5 would fail there.
    for (auto& row : b.monthly)
        row.fill(" 50.5");
    for (int deviation : {1, 3, 5})
        b.monthly[static_cast<std::size_t>(deviation)].fill("  5.5");
    return b;
}

class CityEditing : public ::testing::Test {
protected:
    CityEditing()
    {
        // Two Colorado cities, then one in Utah. The bytes are kept in `original` so each refusal
        // can be checked against them.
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

// A city file made read-only is told in the words of every save, and keeps its bytes.
TEST_F(CityEditing, AReadOnlyCityFileIsToldAsEverySaveTellsIt)
{
    // With mode 0444 the file is read-only. Each of the three changes is tried in turn, and the
    // bytes are checked after every one.
    ASSERT_EQ(::chmod(path().c_str(), 0444), 0);
    for (const CityChange change : {CityChange::Update, CityChange::AddNew, CityChange::Delete}) {
        const CityChangeResult result =
            changeCityDatabase(path(), change, {1, "Boulder"}, boxesOf("Boulder", "Colorado"), UnitSystem::IP);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->text, "The file " + path() + " is read-only.  Nothing was saved.");
        EXPECT_EQ(file(), original);
    }
}

TEST_F(CityEditing, AnSiFormIsWrittenBackInInchPound)
{
    WeatherChoiceBoxes b = boxesOf("Denver", "Colorado");
    b.elevation = "189";
    b.monthly[0].fill(" 22.5");
    b.monthly[2].fill(" 30.5");
    b.monthly[4].fill(" 12.5");
    b.monthly[6].fill("17035");
    b.monthly[7].fill("  4.5");
    // The SI boxes must come back in I-P. 22.5 Deg. C is 22.5 × 1.8 + 32 = 72.5 Deg. F. 17035 in
    // row 6 is expected as 1500. 4.5 m/s is about 10.07 mph, written 10.1. An elevation of 189 m
    // is about 620.1 ft, read back as 620.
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
    const char* siRows[weatherStatisticCount] = {" 10.5", "  5.5", " 18.5", "  5.5", " -2.5", "  5.5", "17035", "  3.5"};
    for (int row = 0; row < weatherStatisticCount; ++row)
        reno.monthly[static_cast<std::size_t>(row)].fill(siRows[row]);
    // An add shows no city, so the shown city is empty.
    ASSERT_FALSE(changeCityDatabase(path(), CityChange::AddNew, {}, reno, UnitSystem::SI).refusal);
    now = records();
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now[4].placeText(), "Nevada");
    EXPECT_EQ(now[4].placeItem, "Nevada");
    // The SI degree-days are scaled by 1.8 with no offset: 1500 × 1.8 = 2700 heating and 650 × 1.8
    // = 1170 cooling.
    EXPECT_EQ(now[4].degreeDayText, "  2700 1170  5B");
}

TEST_F(CityEditing, DeleteRemovesTheShownCity)
{
    const CityChangeResult result =
        changeCityDatabase(path(), CityChange::Delete, {2, "Provo"}, WeatherChoiceBoxes{}, UnitSystem::IP);
    ASSERT_FALSE(result.refusal);
    EXPECT_EQ(result.cityCount, 2);
    // Deleting Provo, the only city in Utah, leaves Colorado as the only place.
    EXPECT_EQ(regionPlaces(readRegionCities(path())), std::vector<std::string>{"Colorado"});
}

TEST_F(CityEditing, RefusedChangesLeaveTheFileAsItWas)
{
    // Each case gives the change tried, the city shown, an edit to Denver's boxes and a piece of
    // the refusal text it must produce.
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
    // Each case starts from fresh Denver boxes, and the file must still match `original` after
    // every refusal, not just the first.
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

    // No region file exists under this name, so the add must be refused without creating the file.
    const std::string missing = (folder / "Weth2-Canada.asc").string();
    EXPECT_TRUE(changeCityDatabase(missing, CityChange::AddNew, {}, boxesOf("Banff", "Alberta"), UnitSystem::IP).refusal);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(CityEditing, AFailedWriteLeavesTheFileAndNoScratchFileBehind)
{
    CityChangeResult result;
    {
        // The FullDisk lives only in this block, so it is gone before the file and folder are
        // checked.
        const test::FullDisk full(200);
        result = changeCityDatabase(path(), CityChange::AddNew, {}, boxesOf("Aurora", "Colorado"), UnitSystem::IP);
    }
    ASSERT_TRUE(result.refusal);
    EXPECT_NE(result.refusal->text.find("could not be written"), std::string::npos) << result.refusal->text;
    EXPECT_EQ(file(), original);
    // The folder must hold only the region file, with no partial or scratch file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

// ---- The shipped region files: what the user does not change keeps its digits ----------------

std::string shippedRegionFile(int region)
{
    // Reads a region file as shipped in the application's Weather folder, named by regionFileName.
    return testsupport::readFile(std::filesystem::path(APP_DIR) / "Weather" / regionFileName(region));
}

// The boxes of a record as the form of `units` shows it, the place from the place list.
WeatherChoiceBoxes shownBoxes(const CityRecord& record, int units)
{
    WeatherBoxes boxes;
    WeatherCaptions captions;
    // showCityRecord fills the boxes and captions as a form of `units` would. Only the site boxes
    // are returned.
    showCityRecord(record, units, boxes, captions);
    boxes.site.place = record.placeText();
    return boxes.site;
}

TEST(CityEditingOfTheShippedFiles, EveryCityPassesThroughTheFormOfEitherUnitsUnchanged)
{
    // Regions 1 to 8, each parsed from its shipped file, which must parse without damage.
    for (int region = 1; region <= 8; ++region) {
        const RegionCities cities = parseRegionCities(splitLines(shippedRegionFile(region)));
        ASSERT_FALSE(cities.damaged()) << region;
        for (const int units : {UnitSystem::IP, UnitSystem::SI}) {
            int moved = 0;
            for (const CityRecord& record : cities.records) {
                // The record is rebuilt from its own shown boxes, with the original passed along.
                // Its lines must then equal the record's sourceLines, in either unit system.
                const auto made = cityRecordFromBoxes(shownBoxes(record, units), units, &record);
                ASSERT_TRUE(std::holds_alternative<CityRecord>(made)) << record.location;
                // The simulation takes every city: OK commits it as shown.
                const auto chosen = checkWeatherChoice(shownBoxes(record, units), units);
                ASSERT_TRUE(std::holds_alternative<WeatherChoice>(chosen))
                    << record.location << ": " << std::get<WeatherRefusal>(chosen).text;
                // Only the first city that moves in each unit system is reported in full. The
                // count checked after the loop gives the total.
                if (cityRecordLines(std::get<CityRecord>(made)) != record.sourceLines && ++moved == 1)
                    ADD_FAILURE() << regionFileName(region) << ", " << record.location << " in units " << units
                                  << ": " << cityRecordLines(std::get<CityRecord>(made))[1];
            }
            EXPECT_EQ(moved, 0) << regionFileName(region) << " of " << cities.records.size() << " cities, units " << units;
        }
    }
}

TEST(CityEditingOfTheShippedFiles, OneValueUpdatedIsWrittenAsTypedAndNothingElseMoves)
{
    // Worked cases: "40" typed over 33.4 is written as "    40" in the same six columns. "1500.44"
    // becomes "  1500". An SI 4.44 Deg. C is 39.992 Deg. F, written 40. An SI 1700 m elevation is
    // about 5577 ft.
    const struct {
        const char* change;
        int region;
        const char* city;
        int units;
        std::function<void(WeatherChoiceBoxes&)> edit;
        std::size_t line;      // of the record, 0 to 9
        const char* before;    // part of that line
        const char* after;     // what the file holds there after the update
    } cases[] = {
        {"Denver's January mean", 1, "Denver Intl AP", ip, [](WeatherChoiceBoxes& b) { b.monthly[0][0] = "40"; }, 2,
         "  33.4  33.2", "    40  33.2"},
        {"a value typed with two decimals", 1, "Denver Intl AP", ip,
         [](WeatherChoiceBoxes& b) { b.monthly[0][1] = "33.25"; }, 2, "  33.4  33.2  42.7", "  33.4 33.25  42.7"},
        {"a typed value longer than its field", 1, "Denver Intl AP", ip,
         [](WeatherChoiceBoxes& b) { b.monthly[6][0] = "1500.44"; }, 8, "   794  1005", "  1500  1005"},
        {"the latitude", 1, "Denver Intl AP", ip, [](WeatherChoiceBoxes& b) { b.latitude = "39.835"; }, 1,
         "  39.83  104.65", "  39.835  104.65"},
        {"an SI mean", 1, "Denver Intl AP", si, [](WeatherChoiceBoxes& b) { b.monthly[0][0] = "4.44"; }, 2,
         "  33.4  33.2", "    40  33.2"},
        {"an SI wind speed", 1, "Denver Intl AP", si, [](WeatherChoiceBoxes& b) { b.monthly[7][11] = "4.5"; }, 9,
         "   9.4   7.1", "   9.4  10.1"},
        {"an SI elevation", 1, "Denver Intl AP", si, [](WeatherChoiceBoxes& b) { b.elevation = "1700"; }, 1,
         "  105  5413 ", "  105  5577 "},
        {"an eastern longitude", 5, "Berlin", ip, [](WeatherChoiceBoxes& b) { b.longitude = "13.5"; }, 1,
         "  52.47 -13.4 -15", "  52.47 -13.5 -15"},
        {"an SI eastern longitude", 5, "Berlin", si, [](WeatherChoiceBoxes& b) { b.longitude = "13.5"; }, 1,
         "  52.47 -13.4 -15", "  52.47 -13.5 -15"},
        {"a southern latitude", 8, "Sydney", ip, [](WeatherChoiceBoxes& b) { b.latitude = "34"; }, 1,
         "\" -33.85 -151.2", "\" -34 -151.2"},
        {"a latitude typed north under \"S. Latitude\"", 8, "Sydney", si,
         [](WeatherChoiceBoxes& b) { b.latitude = "-0.5"; }, 1, "\" -33.85 -151.2", "\"  0.5 -151.2"},
    };
    // Each case gets its own scratch copy of the shipped file, so no case sees another's update.
    for (const auto& c : cases) {
        testsupport::ScratchFolder folder("city-update");
        const std::string original = shippedRegionFile(c.region);
        const std::string path = folder.write(regionFileName(c.region), original).string();
        const RegionCities cities = readRegionCities(path);
        const std::optional<std::size_t> index = findCity(cities, c.city);
        ASSERT_TRUE(index) << c.change;
        WeatherChoiceBoxes boxes = shownBoxes(cities.records[*index], c.units);
        c.edit(boxes);
        const CityChangeResult result = changeCityDatabase(path, CityChange::Update, {index, c.city}, boxes, c.units);
        ASSERT_FALSE(result.refusal) << c.change << ": " << result.refusal->text;

        std::vector<std::string> expected = splitLines(original);
        // Records are cityRecordLineCount lines each, so the edited line is the record's index
        // times that count, plus the case's line within the record.
        std::string& changed = expected[*index * cityRecordLineCount + c.line];
        const std::size_t at = changed.find(c.before);
        ASSERT_NE(at, std::string::npos) << c.change << ": " << changed;
        // Only `before` in that one line is replaced by `after`. Every other line of the shipped
        // file is expected unchanged.
        changed.replace(at, std::string(c.before).size(), c.after);
        const std::string written = testsupport::readFile(path);
        const std::vector<std::string> lines = splitLines(written);
        ASSERT_EQ(lines.size(), expected.size()) << c.change;
        for (std::size_t line = 0; line < lines.size(); ++line)
            EXPECT_EQ(lines[line], expected[line]) << c.change << ", line " << line + 1;
        // The lines are compared first, then the whole bytes, because splitting hides the line
        // ends and the file must keep its CR LF endings.
        EXPECT_TRUE(written == crLfJoined(expected)) << c.change << ": the line ends differ";
    }
}

// Statistics the engine would refuse are refused before anything is written, with the month and
// the values in the form's units: a month's statistics together, each within its range, and the
// design temperatures they give. A value the user typed is quoted as typed, all its digits.
TEST(CityEditingOfTheShippedFiles, StatisticsTheSimulationRefusesAreNeverWritten)
{
    const struct {
        const char* fault;
        int units;
        std::function<void(WeatherChoiceBoxes&)> edit;
        const char* said;
    } cases[] = {
        {"a February mean above its maximum", si, [](WeatherChoiceBoxes& b) { b.monthly[0][1] = "35"; },
         "February: the mean daily maximum dry bulb 8.1 Deg. C is below the mean dry bulb 35 Deg. C."},
        {"the same in I-P", ip, [](WeatherChoiceBoxes& b) { b.monthly[0][1] = "95"; },
         "February: the mean daily maximum dry bulb 46.6 Deg. F is below the mean dry bulb 95 Deg. F."},
        {"a dew point above the mean", ip, [](WeatherChoiceBoxes& b) { b.monthly[4][6] = "80"; },
         "July: the mean dew point 80 Deg. F is above the mean dry bulb 72.6 Deg. F."},
        {"a mean minimum out of range", ip,
         [](WeatherChoiceBoxes& b) {
             // A mean daily minimum is derived as 2 × mean − maximum: 2 × (−60) − 50 = −170, below
             // −100. The dew point is set to −70 so it stays under the −60 mean and the dew-point
             // check does not refuse first.
             b.monthly[0][0] = "-60";
             b.monthly[2][0] = "50";
             b.monthly[4][0] = "-70";
         },
         "January: the mean dry bulb -60 Deg. F and the mean daily maximum dry bulb 50 Deg. F give a mean daily "
         "minimum dry bulb of -170 Deg. F, outside -100 to 130 Deg. F."},
        {"a wind out of range", si, [](WeatherChoiceBoxes& b) { b.monthly[7][11] = "50"; },
         "December: the mean wind speed 50 m/sec. is outside 0 to 44.7 m/sec."},
        {"a deviation out of range", ip, [](WeatherChoiceBoxes& b) { b.monthly[1][3] = "60"; },
         "April: the standard deviation of the mean dry bulb 60 Deg. F is outside 0 to 50 Deg. F."},
        {"a summer design out of range", ip,
         [](WeatherChoiceBoxes& b) {
             b.monthly[2][6] = "135";
             b.monthly[3][6] = "7.8";
         },
         "The statistics give a summer design dry bulb of 151.5 Deg. F"},
        {"a latitude out of range", ip, [](WeatherChoiceBoxes& b) { b.latitude = "95"; },
         "The latitude 95 degrees is outside -90 to 90 degrees."},
        {"a latitude with its decimals", ip, [](WeatherChoiceBoxes& b) { b.latitude = "95.55"; },
         "The latitude 95.55 degrees is outside -90 to 90 degrees."},
        {"an elevation of twelve digits", ip, [](WeatherChoiceBoxes& b) { b.elevation = "123456789012"; },
         "The elevation 123456789012 ft is outside -1500 to 18000 ft."},
        {"the same in SI", si, [](WeatherChoiceBoxes& b) { b.elevation = "123456789012"; },
         "The elevation 123456789012 m is outside -457.2 to 5486.4 m."},
        {"a wind with its decimals", si, [](WeatherChoiceBoxes& b) { b.monthly[7][11] = "44.75"; },
         "December: the mean wind speed 44.75 m/sec. is outside 0 to 44.7 m/sec."},
    };
    for (const auto& c : cases) {
        // Each fault is tried both as an update of Denver and as an add. The file must stay byte
        // for byte as shipped either way.
        for (const CityChange change : {CityChange::Update, CityChange::AddNew}) {
            testsupport::ScratchFolder folder("city-update");
            const std::string original = shippedRegionFile(1);
            const std::string path = folder.write(regionFileName(1), original).string();
            const RegionCities cities = readRegionCities(path);
            const std::optional<std::size_t> denver = findCity(cities, "Denver Intl AP");
            ASSERT_TRUE(denver);
            WeatherChoiceBoxes boxes = shownBoxes(cities.records[*denver], c.units);
            c.edit(boxes);
            // The add carries the same edited statistics under another city name.
            if (change == CityChange::AddNew)
                boxes.city = "Denver West";
            const CityChangeResult result = changeCityDatabase(path, change, {denver, "Denver Intl AP"}, boxes, c.units);
            ASSERT_TRUE(result.refusal) << c.fault;
            EXPECT_NE(result.refusal->text.find(c.said), std::string::npos) << c.fault << ": " << result.refusal->text;
            EXPECT_TRUE(testsupport::readFile(path) == original) << c.fault << ": the city file changed";
        }
    }
}

TEST(CityEditingOfTheShippedFiles, ATypedValueThatCannotFitItsFieldIsRefused)
{
    testsupport::ScratchFolder folder("city-update");
    const std::string original = shippedRegionFile(1);
    const std::string path = folder.write(regionFileName(1), original).string();
    const RegionCities cities = readRegionCities(path);
    const std::optional<std::size_t> denver = findCity(cities, "Denver Intl AP");
    ASSERT_TRUE(denver);
    WeatherChoiceBoxes boxes = shownBoxes(cities.records[*denver], ip);
    // Row 6 holds solar radiation, and column 2 is March. Unlike "1500.44", whose decimals can be
    // dropped to fit, six whole digits are refused, and the refusal quotes the value, the
    // statistic and the month.
    boxes.monthly[6][2] = "123456";
    const CityChangeResult result = changeCityDatabase(path, CityChange::Update, {denver, "Denver Intl AP"}, boxes, ip);
    ASSERT_TRUE(result.refusal);
    EXPECT_NE(result.refusal->text.find("\"123456\" of the solar radiation of March does not fit"), std::string::npos)
        << result.refusal->text;
    EXPECT_EQ(testsupport::readFile(path), original);
}

}  // namespace
}  // namespace haldrix
