// The zone texts' rules as tables: the facade of a surface, the cells of a surface row, the
// shading devices, the outdoor-air value, glass areas from window fractions and people from floor
// areas.
#include "zones/zone_rules.h"

#include "gui/zones/zone_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace haldrix::zones {
namespace {

TEST(ZoneRules, FacadeOfSurface)
{
    struct Case {
        int exposure, orientation;
        std::optional<int> facade;
    };
    const Case cases[] = {
        {2, 0, Facade::North},   {2, 44, Facade::North},  {2, 45, Facade::East},   {2, 134, Facade::East},
        {2, 135, Facade::South}, {2, 224, Facade::South}, {2, 225, Facade::West},  {2, 314, Facade::West},
        {2, 315, Facade::North}, {5, 359, Facade::North}, {1, 90, Facade::East},   {6, 0, Facade::Roof},
        {6, 180, Facade::Roof},  {6, 315, Facade::Roof},  {7, 180, std::nullopt},  {71, 0, std::nullopt},
        {76, 90, std::nullopt},
        // A direction by any of its numbers.
        {2, -90, Facade::West},  {2, -180, Facade::South}, {2, -360, Facade::North}, {2, 360, Facade::North},
        {2, -45, Facade::North}, {2, -270, Facade::East},
    };
    for (const Case& c : cases)
        EXPECT_EQ(facadeOf(c.exposure, c.orientation), c.facade) << c.exposure << " at " << c.orientation;
}

TEST(ZoneRules, SurfaceCellsAndTheirTypeNumbers)
{
    EXPECT_EQ(wallIdCellText(5), "Wall  5");
    EXPECT_EQ(wallIdCellText(11), "Door  11");
    EXPECT_EQ(wallIdCellText(1), "Roof  1");
    EXPECT_EQ(wallIdCellText(10), "Slab  10");
    EXPECT_EQ(wallIdCellText(25), "Other  25");
    EXPECT_EQ(exposureCellText(2), " 2 Conc.");
    EXPECT_EQ(exposureCellText(6), " 6 Sky *");
    EXPECT_EQ(exposureCellText(73), " 73 BG3");
    EXPECT_EQ(exposureCellText(76), " 76 BG6+");

    struct Case {
        const char* cell;
        std::optional<int> number;
    };
    const Case cases[] = {{"Wall  5", 5},      {"Door  11", 11}, {"5", 5},   {" 11 ", 11}, {"106", 106},
                          {"Wall", std::nullopt}, {"", std::nullopt}, {"5x", std::nullopt}, {"  0", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(surfaceTypeNumber(c.cell), c.number) << '"' << c.cell << '"';
    EXPECT_TRUE(isDoorCell("Door  11"));
    EXPECT_TRUE(isDoorCell("11"));
    EXPECT_FALSE(isDoorCell("Wall  6"));
}

TEST(ZoneRules, ShadingWords)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"N0. N0. N0.", true},      {"N0. N0. N0. ", true},   {" N0. N0. T.5", true},
        {"F.25 L0 R1.", true},      {"F.25  L0   R1.", true},  {"N N0. N0.", true},
        {"F.25L0R1.", false},       {"N0. N0. N0-", false},
        // A device the text does not give is none, and so is one of number 0 whatever its letters; the
        // letters may be in either case.
        {"N0. N0.", true},          {"N0. N0. T", true},       {"N0. N0. T ", true},
        {"n0. n0. n0.", true},      {"", true},                {"0", true},
        {"N0. N0. N0. N0.", true},  {"N0. X0. N0.", true},     {"X0.", true},
        {"T.5", true},              {"n0. n0. t.5", true},     {"N", true},
        // A device of another number has one letter of N, F, T, L and R.
        {".5", false},              {"X.5", false},            {"TR.5", false},
        // A size the engine reads as no number: a comma, two points, a point alone.
        {"F2.5 L0 R1,5", false},     {"N0. N0. T4.2.4", false}, {"N0. N0. T.", false},
        {"N0. N0. T1.", true},
        // A fraction or a fin lies within 0 and 1, as the engine takes it; an overhang may project
        // further than its window is high, up to the deepest the engine takes; the size of N, no
        // device, is not used.
        {"F2.5 L0 R1.5", false},     {"N0. N0. T1.5", true},     {"N0. R1.01 N0.", false},
        {"N0. N0. T100.", true},     {"N0. N0. T100.5", false},  {"N2.5 N0. N0.", true},
        {"T-.5", false},             {"T+.5", true},
        // A word after the third is no device when it gives none; one that gives a device the
        // engine would drop.
        {"N0. N0. N0. 0", true},     {"N0. N0. N0. T", true},    {"N0. N0. T.5 F", true},
        {"N0. N0. N0. 5", false},    {"N0. N0. T.5 2", false},   {"N0. N0. N0. .", false},
        {"N0. N0. T.5 F.2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shadingIsValid(c.text), c.valid) << '"' << c.text << '"';
}

// The coded cells take what the engine takes: an exposure of the menu's types as a whole number,
// a season of the letters S, W and B (blank: both), a venetian blind 0, 1 or 5 (blank: 0).
TEST(ZoneRules, CodedCellsTakeWhatTheEngineTakes)
{
    const struct {
        bool (*isValid)(std::string_view);
        const char* text;
        bool valid;
    } cases[] = {
        {exposureIsValid, " 2 Conc.", true}, {exposureIsValid, "7", true},      {exposureIsValid, "71", true},
        {exposureIsValid, " 76 BG6+", true}, {exposureIsValid, "7.0", true},    {exposureIsValid, "1", true},
        {exposureIsValid, "9", false},       {exposureIsValid, "8", false},     {exposureIsValid, "70", false},
        {exposureIsValid, "77", false},      {exposureIsValid, "0", false},     {exposureIsValid, "", false},
        {exposureIsValid, "6.5", false},     {exposureIsValid, "-2", false},    {exposureIsValid, "1e308", false},
        {seasonIsValid, "B", true},          {seasonIsValid, "SW", true},       {seasonIsValid, " s w ", true},
        {seasonIsValid, "", true},           {seasonIsValid, "X", false},       {seasonIsValid, "B1", false},
        {seasonIsValid, "Summer", false},
        {blindIsValid, " 0 ", true},         {blindIsValid, "1", true},         {blindIsValid, "5", true},
        {blindIsValid, "", true},            {blindIsValid, "2", false},        {blindIsValid, "10", false},
        {blindIsValid, "0.5", false},        {blindIsValid, "-1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.isValid(c.text), c.valid) << '"' << c.text << '"';
}

TEST(ZoneRules, OutdoorAirIsTakenApartByItsLetters)
{
    const auto ip = test::zoneProject(UnitSystem::IP);
    const auto si = test::zoneProject(UnitSystem::SI);
    struct Case {
        const char* text;
        const char* ip;
        const char* si;
    };
    const Case cases[] = {
        {"", "CS 15", "CS 76.2"},          {"CP 20", "CP 20", "CP 20"},     {"CP", "CS 15", "CS 76.2"},
        {"CS 0", "CS 15", "CS 76.2"},      {"20", "CP 20", "CP 20"},        {"1500", "CP 1500", "CP 1500"},
        {"15.5", "CP 15.5", "CP 15.5"},    {"C P 1 5", "CP 15", "CP 15"},   {"CS .085", "CS .085", "CS .085"},
        {"CS0.15", "CS .15", "CS .15"},    {"cs 15", "CS 15", "CS 15"},     {"PA 30", "PA 30", "PA 30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalisedOutdoorAir(c.text, *ip), c.ip) << '"' << c.text << '"';
        EXPECT_EQ(normalisedOutdoorAir(c.text, *si), c.si) << '"' << c.text << '"';
    }
    EXPECT_EQ(parseOutdoorAir("15.5").code, "");
    EXPECT_DOUBLE_EQ(parseOutdoorAir("15.5").rate, 15.5);
}

TEST(ZoneRules, PeopleOfAFloorArea)
{
    struct Case {
        double area, perPerson;
        std::optional<float> people;
    };
    const Case cases[] = {{1000, 250, 4.0f}, {1000, 200, 5.0f}, {1000, 300, 3.0f}, {1100, 200, 6.0f},
                          {0, 200, 0.0f},    {1000, 0, std::nullopt}, {1000, -5, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(peopleOfArea(c.area, c.perPerson), c.people) << c.area << " / " << c.perPerson;
}

}  // namespace
}  // namespace haldrix::zones
