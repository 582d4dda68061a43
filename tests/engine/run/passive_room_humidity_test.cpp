// The room humidity of a passive run. A floating zone's air holds the water the outdoor air brings
// and what its people give off: its dew point follows the outdoor dew point, raised by the latent
// gain, and its relative humidity falls as the room warms. No room of the shipped samples'
// passive years is hot and nearly saturated.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"
#include "zone_air/zone_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadRun;
using loadtest::runParameters;
using testsupport::linesOf;
using testsupport::readFile;

constexpr float kOutdoorDewPoint = 50.0f;
constexpr float kFloor = 1.0f;  // a zone's dew point that falls to the outdoor one is lifted this far above it

// Each zone's state through the last day of a month of constant weather.
struct LastDay {
    float lowestDew[kMaxZones + 1] = {}, highestDew[kMaxZones + 1] = {};
    float zone[kMaxZones + 1] = {}, humidity[kMaxZones + 1] = {}, latent[kMaxZones + 1] = {};
    float pressure = 0.0f;
    int hours = 0;
};

void keepLastDay(const RunState& run, void* context)
{
    auto& last = *static_cast<LastDay*>(context);
    const LOADSV& s = run.loads;
    if (s.IDM != 31)
        return;
    ++last.hours;
    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        last.lowestDew[z] = last.hours == 1 ? s.DPZONE[z] : std::min(last.lowestDew[z], s.DPZONE[z]);
        last.highestDew[z] = last.hours == 1 ? s.DPZONE[z] : std::max(last.highestDew[z], s.DPZONE[z]);
        last.zone[z] = s.TZONE[z];
        last.humidity[z] = s.RHZONE[z];
        last.latent[z] = s.ZHOUR[z].QLAT;
    }
    last.pressure = run.wxhour.PB;
}

// Closed boxes without sun or glass, one per entry of (people, receptacle W/ft2), present every
// hour, floating through January at a constant outdoor dry bulb and dew point in calm air.
LastDay floatThroughJanuary(const std::vector<std::pair<float, float>>& peopleAndEquipment, float outdoor,
                            const char* name)
{
    Project p;
    p.tavg.fill(outdoor);
    p.tmax.fill(outdoor);
    p.tmxsd.fill(0.0f);
    p.dpavg.fill(kOutdoorDewPoint);
    p.solar.fill(0.0f);
    p.wind.fill(0.0f);
    p.profiles[1] = p.profiles[4] = constantHours(1.0f);
    p.profiles[2] = p.profiles[3] = p.profiles[5] = constantHours(0.0f);
    p.walls = {WallAssembly{6, 0.1f, 0.7f, 5.0f, 0.4f}};
    for (const auto& [people, equipment] : peopleAndEquipment) {
        Zone z = box(400.0f, 200.0f, 0.5f);
        z.people = people;
        z.receptaclesPerArea = equipment;
        p.zones.push_back(z);
    }
    LoadRun t(name);
    t.write("Kcalc$.tmy",
            customWeather(31, [outdoor](int, int) { return CustomHour{outdoor, kOutdoorDewPoint, 0.0f, 0.0f}; }));
    LastDay last;
    t.simulate(engineInput(p), runParameters(4, 3, 1, 31), HourObserver{keepLastDay, &last});
    EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    EXPECT_EQ(last.hours, 24);
    return last;
}

// Without a latent gain the zone's air holds the outdoor air's water: its dew point settles at the
// outdoor dew point, held within the 1 degF above it to which the rule lifts a dew point that
// reaches the outdoor one. With people it sits higher, by a rise of the latent gain / 1000 degF
// that grows with the gain.
TEST(PassiveRoomHumidity, DewPointSettlesAtTheOutdoorAirsPlusTheLatentRise)
{
    const std::vector<std::pair<float, float>> zones = {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}};
    const LastDay last = floatThroughJanuary(zones, 70.0f, "passive-dew");
    EXPECT_EQ(last.latent[1], 0.0f);
    EXPECT_GT(last.lowestDew[1], kOutdoorDewPoint);
    EXPECT_LE(last.highestDew[1], kOutdoorDewPoint + kFloor);
    for (int z : {2, 3}) {
        const float rise = last.latent[z] / 1000.0f;
        ASSERT_GT(rise, kFloor) << z;
        EXPECT_NEAR(last.lowestDew[z], kOutdoorDewPoint + rise, 0.01f) << z;
        EXPECT_NEAR(last.highestDew[z], kOutdoorDewPoint + rise, 0.01f) << z;
        EXPECT_LT(last.highestDew[z], last.zone[z] - 10.0f) << z;  // far from saturation
    }
    // Twice the people, twice the rise.
    EXPECT_FLOAT_EQ(last.latent[3], 2.0f * last.latent[2]);
    EXPECT_NEAR(last.lowestDew[3] - kOutdoorDewPoint, 2.0f * (last.lowestDew[2] - kOutdoorDewPoint), 0.02f);
}

// Rooms warmed above the outdoor air by their equipment, without a latent gain, hold the outdoor
// air's water: the warmer the room, the lower its relative humidity, which lies between that of
// air at the room's temperature with the outdoor dew point and with the dew point 1 degF above it.
TEST(PassiveRoomHumidity, RoomWarmedAboveTheOutdoorAirIsDrierTheWarmerItIs)
{
    const std::vector<std::pair<float, float>> zones = {{0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 1.0f}, {0.0f, 2.0f}};
    const LastDay last = floatThroughJanuary(zones, 60.0f, "passive-warm");
    for (int z = 1; z <= 4; ++z) {
        const float t = last.zone[z];
        EXPECT_GE(last.humidity[z], moistAir(t, kOutdoorDewPoint, last.pressure).rh) << z;
        EXPECT_LE(last.humidity[z], moistAir(t, kOutdoorDewPoint + kFloor, last.pressure).rh) << z;
        if (z > 1) {
            EXPECT_GT(t, last.zone[z - 1] + 2.0f) << z;
            EXPECT_LT(last.humidity[z], last.humidity[z - 1]) << z;
        }
    }
}

// A year's count of room-hours at 100 degF or more, and of those with 80 % relative humidity or
// more: air that warm and that humid needs a dew point above 93 degF.
struct HotRooms {
    int hot = 0;
    int humid = 0;
    void count(float fahrenheit, float humidity)
    {
        if (fahrenheit < 100.0f)
            return;
        ++hot;
        humid += humidity >= 80.0f ? 1 : 0;
    }
};

void countHotRooms(const RunState& run, void* context)
{
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        static_cast<HotRooms*>(context)->count(run.loads.TZONE[z], run.loads.RHZONE[z]);
}

std::vector<float> hourRow(const std::string& line, std::size_t label)
{
    std::istringstream in(line.substr(label));
    std::vector<float> values;
    for (float v; in >> v;)
        values.push_back(v);
    EXPECT_EQ(values.size(), 24u) << line;
    return values;
}

// The room-hours of the comfort report's hottest and coldest days, each "Indoor =" row with the
// "Room RH=" row of its day.
HotRooms hotRoomsOfTheReport(const std::string& report, bool si)
{
    HotRooms rooms;
    std::vector<float> indoor;
    for (const std::string& line : linesOf(report)) {
        if (line.rfind("  Indoor =", 0) == 0)
            indoor = hourRow(line, 10);
        if (line.rfind("  Room RH=", 0) != 0)
            continue;
        const std::vector<float> humidity = hourRow(line, 10);
        for (std::size_t h = 0; h < std::min(indoor.size(), humidity.size()); ++h)
            rooms.count(si ? indoor[h] * 1.8f + 32.0f : indoor[h], humidity[h]);
        indoor.clear();
    }
    return rooms;
}

class PassiveSampleYear : public ::testing::TestWithParam<const char*> {};

TEST_P(PassiveSampleYear, NoRoomIsHotAndNearlySaturated)
{
    const std::string input = readFile(testsupport::fixtureFile(std::string("engine-loads/") + GetParam()));
    const bool si = input.compare(24, 2, "SI") == 0;
    LoadRun t(std::string("passive-") + GetParam());
    HotRooms engine;
    t.simulate(input, runParameters(4, 0, 1, 365, 0, si ? "20        26" : "68        79"),
               HourObserver{countHotRooms, &engine});
    ASSERT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    ASSERT_GT(engine.hot, 0) << "no room of the year is at 100 F";
    EXPECT_EQ(engine.humid, 0) << "of " << engine.hot << " zone-hours at 100 F or more";
    const HotRooms report = hotRoomsOfTheReport(t.read("Kcalc$.flt"), si);
    EXPECT_EQ(report.humid, 0) << "of " << report.hot << " room-hours at 100 F or more in the comfort report";
}

INSTANTIATE_TEST_SUITE_P(Samples, PassiveSampleYear, ::testing::Values("Office-Miami.inp", "School-Minneapolis.inp"),
                         [](const auto& sample) {
                             const std::string name = sample.param;
                             return name.substr(0, name.find('-'));
                         });

}  // namespace
}  // namespace tarv
