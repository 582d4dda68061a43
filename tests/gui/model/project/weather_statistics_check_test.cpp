// The simulation's checks of a site's weather, made before the forms write it: every real typical
// year passes them; each rule refuses just past its bound and takes its bound itself, naming the
// month and the values in the form's units.
#include "model/project/weather_statistics_check.h"

#include "model/project/project_model.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using Monthly = std::array<std::array<float, 12>, weatherStatisticCount>;

// A mild site: every month alike (mean 50 F, maximum 60 F, dew point 40 F).
Monthly mildMonths()
{
    // Zero-initialised, then each of the eight rows is filled for all twelve months.
    Monthly m{};
    // The rows follow block order: mean 50, deviation 5, maximum 60, deviation 6, dew point 40,
    // deviation 5, solar 1200, wind 8. Each value sits inside every bound the cases below test.
    const float rows[weatherStatisticCount] = {50, 5, 60, 6, 40, 5, 1200, 8};
    for (int row = 0; row < weatherStatisticCount; ++row)
        m[static_cast<std::size_t>(row)].fill(rows[row]);
    return m;
}

// Splits on commas with no quoting. std::getline drops a trailing empty field, so a row ending in
// a comma comes out one field short and fails the count check below.
std::vector<std::string> csvFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

TEST(WeatherStatisticsCheck, EveryRealTypicalYearPasses)
{
    // Column prefixes. Each monthly column is named as prefix, underscore and month, as in
    // "dbave_Jan".
    const char* const rows[weatherStatisticCount] = {"dbave", "avestd", "dbmax", "mxstd", "dpave", "dpstd", "solar", "wind"};
    const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int stations = 0;
    for (const char* table : {"city-statistics.csv", "city-statistics-world.csv"}) {
        const std::vector<std::string> lines =
            testsupport::linesOf(testsupport::readFile(testsupport::realDataFile(table)));
        // The table needs at least the header and one station.
        ASSERT_GT(lines.size(), 1u) << table;
        const std::vector<std::string> names = csvFields(lines[0]);
        for (std::size_t line = 1; line < lines.size(); ++line) {
            const std::vector<std::string> values = csvFields(lines[line]);
            ASSERT_EQ(values.size(), names.size()) << lines[line];
            // Finds a column by its header name. A missing column is recorded as a failure and
            // read as 0, so the remaining columns are still checked. std::stof throws on a value
            // that is not a number, which ends the test.
            auto number = [&](const std::string& name) {
                for (std::size_t k = 0; k < names.size(); ++k)
                    if (names[k] == name)
                        return std::stof(values[k]);
                ADD_FAILURE() << "no column " << name;
                return 0.0f;
            };
            Monthly monthly{};
            for (int row = 0; row < weatherStatisticCount; ++row)
                for (int month = 0; month < 12; ++month)
                    monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)] =
                        number(std::string(rows[row]) + "_" + months[month]);
            // Converts the table's conventions into the engine's. The east-positive longitude is
            // negated to west-positive. Hours of offset become the time-zone meridian in degrees
            // through -15, so -6 gives 90 as in Houston's form. Metres become feet.
            const EngineWeather weather = engineWeatherOf(number("lat"), -number("lon_east"), -15.0f * number("tz"),
                                                          number("elev_m") * 3.28084f, monthly);
            // A real year must pass whichever unit system the faults would be worded in.
            for (int units : {UnitSystem::IP, UnitSystem::SI})
                EXPECT_EQ(weatherStatisticsFault(weather, units), std::nullopt) << values[0];
            ++stations;
        }
    }
    // Counts stations across both tables, so a table read short or a skipped row fails the test.
    EXPECT_EQ(stations, 594);
}

// Each rule is tried twice from the mild site: once at its bound, which must pass, and once just
// past it, which must give exactly the quoted fault. In the SI case, the mean of 95 Deg. F and the
// maximum of 60 Deg. F are quoted as 35 and 15.6 Deg. C. In the last case, 130 + 2.11 x 4.8 =
// 140.1 lies past the 140 Deg. F limit.
TEST(WeatherStatisticsCheck, EachRuleRefusesPastItsBoundAndTakesTheBound)
{
    const struct {
        const char* rule;
        std::function<void(Monthly&)> atBound;   // still taken
        std::function<void(Monthly&)> pastBound;  // refused
        int units;
        const char* said;
    } cases[] = {
        {"maximum below the mean", [](Monthly& m) { m[2][1] = 50; }, [](Monthly& m) { m[2][1] = 49.9f; },
         UnitSystem::IP, "February: the mean daily maximum dry bulb 49.9 Deg. F is below the mean dry bulb 50 Deg. F."},
        {"the same in SI", [](Monthly& m) { m[2][1] = 50; }, [](Monthly& m) { m[0][1] = 95; }, UnitSystem::SI,
         "February: the mean daily maximum dry bulb 15.6 Deg. C is below the mean dry bulb 35 Deg. C."},
        {"a daily minimum too cold",
         [](Monthly& m) {
             m[0][0] = -60, m[2][0] = -20, m[4][0] = -70;  // a minimum of twice -60 less -20: -100
             m[1][0] = 0, m[3][0] = 0;                      // and so the winter design dry bulb
         },
         [](Monthly& m) { m[0][0] = -60, m[2][0] = -19.9f, m[4][0] = -70; }, UnitSystem::IP,
         "January: the mean dry bulb -60 Deg. F and the mean daily maximum dry bulb -19.9 Deg. F give a mean daily "
         "minimum dry bulb of -100.1 Deg. F, outside -100 to 130 Deg. F."},
        {"a dew point above the mean", [](Monthly& m) { m[4][6] = 50; }, [](Monthly& m) { m[4][6] = 50.1f; },
         UnitSystem::IP, "July: the mean dew point 50.1 Deg. F is above the mean dry bulb 50 Deg. F."},
        {"a deviation below 0", [](Monthly& m) { m[3][11] = 0; }, [](Monthly& m) { m[3][11] = -0.1f; }, UnitSystem::SI,
         "December: the standard deviation of the daily maximum -0.1 Deg. C is outside 0 to 27.8 Deg. C."},
        {"solar radiation out of range", [](Monthly& m) { m[6][5] = 4000; }, [](Monthly& m) { m[6][5] = 4001; },
         UnitSystem::IP, "June: the daily solar radiation 4001 Btu/sq.ft. is outside 0 to 4000 Btu/sq.ft."},
        {"a summer design dry bulb too hot",
         [](Monthly& m) { m[2][6] = 130, m[3][6] = 4.7f, m[0][6] = 100; },  // 130 + 2.11 x 4.7 = 139.9
         [](Monthly& m) { m[2][6] = 130, m[3][6] = 4.8f, m[0][6] = 100; }, UnitSystem::IP,
         "The statistics give a summer design dry bulb of 140.1 Deg. F, outside -60 to 140 Deg. F."},
    };
    // Each case gets fresh mild months for each side, so nothing one side sets reaches the other.
    for (const auto& c : cases) {
        Monthly taken = mildMonths();
        c.atBound(taken);
        // Latitude 40, 105 as both longitude and time-zone meridian, and 5000 ft of elevation: a
        // site whose fixed values pass, so only the months can fault.
        EXPECT_EQ(weatherStatisticsFault(engineWeatherOf(40, 105, 105, 5000, taken), c.units), std::nullopt) << c.rule;
        Monthly refused = mildMonths();
        c.pastBound(refused);
        // value_or turns an accepted case into the text "(taken)", so it fails as a readable
        // mismatch instead of reading an empty optional.
        EXPECT_EQ(weatherStatisticsFault(engineWeatherOf(40, 105, 105, 5000, refused), c.units).value_or("(taken)"),
                  c.said)
            << c.rule;
    }
    // 18001 ft is 5486.7 m, just above the 5486.4 m limit, which is 18000 ft.
    EXPECT_EQ(weatherStatisticsFault(engineWeatherOf(40, 105, 105, 18001, mildMonths()), UnitSystem::SI),
              "The elevation 5486.7 m is outside -457.2 to 5486.4 m.");
}

// A project's weather summary lines reach the checks as the run writes them for the engine: an SI
// project's values turned back into inch-pound ones.
TEST(WeatherStatisticsCheck, AProjectsLinesAreCheckedInInchPound)
{
    // The weather is built from text lines alone, the way an SI project stores them.
    ProjectWeather weather;
    // The 15-character name plus 35 blanks fills 50 columns. Station, latitude, longitude -13.4,
    // time zone -15 and elevation 49 m follow in six-column fields.
    weather.weatherBlock[2] = "Berlin, Germany" + std::string(35, ' ') + "10385   52.5 -13.4   -15    49";
    // SI values, one per row. The dew point "-.9" has no digit before its point.
    const char* si[weatherStatisticCount] = {"    35", "   4.8", "   8.1", "   5.6", "   -.9", "   4.8", "  2200", "   4.1"};
    for (int row = 0; row < weatherStatisticCount; ++row) {
        std::string line;
        // Every month but February gets a mean dry bulb of .5. February alone gets 35, which lies
        // above its maximum of 8.1 and is the only fault.
        for (int month = 0; month < 12; ++month)
            line += month == 1 || row != 0 ? si[row] : "    .5";
        weather.weatherBlock[static_cast<std::size_t>(4 + row)] = line;
    }
    // Turned back into inch-pound: 35 Deg. C is 95 Deg. F, and 8.1 Deg. C is 46.58, kept to a
    // tenth as 46.6.
    const EngineWeather engine = engineWeatherOf(weather, UnitSystem::SI);
    EXPECT_FLOAT_EQ(engine.monthly[0][1], 95);
    EXPECT_FLOAT_EQ(engine.monthly[2][1], 46.6f);
    // The longitude stays as the line holds it, sign included.
    EXPECT_FLOAT_EQ(engine.longitude, -13.4f);
    EXPECT_FLOAT_EQ(engine.elevation, 160);  // floor(49 x 3.28084)
    // The fault quotes the project's Deg. C values, not the converted ones.
    EXPECT_EQ(weatherStatisticsFault(engine, UnitSystem::SI).value_or("(taken)"),
              "February: the mean daily maximum dry bulb 8.1 Deg. C is below the mean dry bulb 35 Deg. C.");
}

}  // namespace
}  // namespace haldrix
