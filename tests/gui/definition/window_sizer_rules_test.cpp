/*
 * Tests the window sizer's rules on a bare project rather than through the form. Each test builds
 * a project with the Sizer helper, types texts into the percentage and projection factor boxes,
 * then calls CheckWindowSizer, SaveWindowSizer, CancelWindowSizer or windowPercentFault, and reads
 * back the boxes, the ratios and the saved percentages. Checking works on the box texts and the
 * ratios, not on the stored percentages. Saving then writes the whole percentages into the model
 * and into the zones' window fractions, and Cancel restores the percentages held as saved.
 */
#include "definition/window_sizer_rules.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// A project whose sizer boxes hold given texts, for an office (type 26, 40 % at most).
struct Sizer {
    // Sets the energy code, the office type with its 40 % ceiling on window area, the climate zone
    // and the latitude, and only then loads the sizer, so the load sees all of them.
    explicit Sizer(int code, const std::string& zone = "5A", float latitude = 40)
        : m(std::make_unique<ProjectModel>())
    {
        m->identity.energyCode = code;
        m->identity.buildingType = 26;
        m->catalog.buildingTypeNames[26] = "Office Building";
        m->catalog.buildingTypes[26].maxWindowWallPercent = 40;
        m->weather.climateZone = zone;
        m->weather.siteLatitude = latitude;
        loadWindowSizer(*m);
    }
    // The percents are read in facade order (north, east, south, west, skylights) and need at
    // least facadeCount entries; the factors need wallFacadeCount entries. By default north has no
    // overhang and the other walls have .25. Returns the helper, so a check can follow in the same
    // expression.
    Sizer& boxes(const std::vector<std::string>& percents, const std::vector<std::string>& factors = {"0.", ".25", ".25", ".25"})
    {
        for (int f = 0; f < facadeCount; ++f)
            setWindowPercentText(*m, f, percents[static_cast<std::size_t>(f)]);
        for (int f = 0; f < wallFacadeCount; ++f)
            setProjectionFactorText(*m, f, factors[static_cast<std::size_t>(f)]);
        return *this;
    }
    // The ratio is held as float, so tests compare it with EXPECT_FLOAT_EQ; the box is the raw
    // text, with any leading space a correction wrote into it.
    const std::string& box(int f) const { return m->zoning.windowSizer.percentTexts[static_cast<std::size_t>(f)]; }
    float ratio(int f) const { return m->zoning.windowRatioByFacade[static_cast<std::size_t>(f)]; }
    const std::string& factor(int f) const
    {
        return m->zoning.projectionFactorTexts[static_cast<std::size_t>(f)];
    }
    std::unique_ptr<ProjectModel> m;
};

// Each limit comes from north 30 and south 40. 2010 gives (30 + 40) / 2 = 35. 2016 gives (30 + 40)
// / 4 = 17.5, shown as 17. 189 gives (30 + 40) / 6 = 11.67, shown as 11.
TEST(WindowSizerRules, CodeLimitsOnEastWestAndSkylights)
{
    const struct {
        int code;
        int eastWest;
        int skylight;
    } cases[] = {{EnergyCode::Ashrae901_2010, 35, 5}, {EnergyCode::Ashrae901_2016, 17, 3}, {EnergyCode::Ashrae189_2017, 11, 3}};
    for (const auto& c : cases) {
        const auto limits = codeWindowLimits(c.code, 30, 40);
        ASSERT_TRUE(limits);
        EXPECT_EQ(limits->eastWestPercent, c.eastWest) << c.code;
        EXPECT_EQ(limits->skylightPercent, c.skylight) << c.code;
    }
    // The ratio keeps the exact limit 0.175, while eastWestPercent drops the fraction.
    EXPECT_DOUBLE_EQ(codeWindowLimits(EnergyCode::Ashrae901_2016, 30, 40)->eastWestRatio, 0.175);
    // With north 7 and south 13, 2016 gives (7 + 13) / 4 = 5 exactly, so the percent and the exact
    // limit agree.
    EXPECT_DOUBLE_EQ(codeWindowLimits(EnergyCode::Ashrae901_2016, 7, 13)->eastWestLimitPercent, 5);
    EXPECT_EQ(codeWindowLimits(EnergyCode::Ashrae901_2016, 7, 13)->eastWestPercent, 5);
    // Without an energy code there are no limits, so the optional is empty.
    EXPECT_FALSE(codeWindowLimits(EnergyCode::None, 30, 40));
}

// Checked zones run from 0 through 4 except 4A. A 4A padded with a space is still not checked, and
// an empty zone is not checked either.
TEST(WindowSizerRules, OverhangsAreCheckedFromZoneZeroToFourButNotInFourA)
{
    const struct {
        const char* zone;
        bool checked;
    } cases[] = {{"0A", true}, {"0B", true}, {"1A", true}, {"3B", true}, {"4B", true}, {"4C", true},
                 {"4A", false}, {" 4A", false}, {"4A ", false}, {"5B", false}, {"8", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(overhangsChecked(c.zone), c.checked) << '"' << c.zone << '"';
}

// North 60 is cut to the type's 40 first. The east and west limit is then worked out from the
// corrected north, so only west 25 is cut. The skylight of 3 is at the 2016 limit and raises no
// notice.
TEST(WindowSizerRules, NorthAndSouthAreCutToTheTypesLimitThenEastAndWestToTheCodes)
{
    Sizer s(EnergyCode::Ashrae901_2016);
    s.boxes({"60", "20", "40", "25", "3"});
    const SizerCheck check = CheckWindowSizer(*s.m);
    EXPECT_TRUE(check.changed);
    ASSERT_EQ(check.notices.size(), 2u);
    EXPECT_EQ(check.notices[0].text,
              "Northern and Southern facing window areas are restricted to 40 of wall area. North area is being changed");
    EXPECT_EQ(check.notices[0].title, "Window Area limit exceeded.");
    // The east limit uses the corrected north: (40 + 40) / 4 = 20 %; 20 passes, as equal values do.
    EXPECT_EQ(check.notices[1].text, "Eastern and Western facing window areas are restricted to  20% of wall area. West "
                                     "area is being changed");
    // A box the check corrects is rewritten with a leading space, while east, which it left alone,
    // keeps the typed "20".
    EXPECT_EQ(s.box(Facade::North), " 40");
    EXPECT_FLOAT_EQ(s.ratio(Facade::North), 0.4f);
    EXPECT_EQ(s.box(Facade::East), "20");
    EXPECT_EQ(s.m->zoning.windowPercentByFacade[Facade::North], 40);
}

// 2016 with north 30 and south 40 gives a limit of 17.5 %. East 20 is cut: its box shows the whole
// 17, but its ratio stays 0.175 until saving takes it down to 0.17. The saved fraction then also
// reaches zone 100.
TEST(WindowSizerRules, EastWestBoxGetsTheWholePercentRatioKeepsTheLimitUntilSaved)
{
    Sizer s(EnergyCode::Ashrae901_2016);
    s.boxes({"30", "20", "40", "15", "3"});
    const SizerCheck check = CheckWindowSizer(*s.m);
    ASSERT_EQ(check.notices.size(), 1u);
    EXPECT_EQ(s.box(Facade::East), " 17");
    EXPECT_FLOAT_EQ(s.ratio(Facade::East), 0.175f);
    EXPECT_EQ(s.m->zoning.windowPercentByFacade[Facade::East], 17);
    SaveWindowSizer(*s.m);
    EXPECT_FLOAT_EQ(s.ratio(Facade::East), 0.17f);
    EXPECT_FLOAT_EQ(s.m->zoning.zones[100].windowFraction[Facade::East], 0.17f);
}

// A skylight above the code's limit is cut to it. A skylight typed 0 is raised to 1 %, which
// counts as unchanged and carries its own title.
TEST(WindowSizerRules, SkylightsAreCutToTheCodeAndRaisedToTheTypesMinimum)
{
    const struct {
        int code;
        const char* typed;
        const char* box;
        float ratio;
        bool changed;
        const char* title;
    } cases[] = {
        {EnergyCode::Ashrae901_2010, "8", " 5", 0.05f, true, "Skylight Area limit exceeded."},
        {EnergyCode::Ashrae901_2016, "8", " 3", 0.03f, true, "Skylight Area limit exceeded."},
        {EnergyCode::Ashrae189_2017, "8", " 3", 0.03f, true, "Skylight Area limit exceeded."},
        {EnergyCode::Ashrae901_2016, "0", "1", 0.01f, false, "Skylight Area minimum not met."},
    };
    for (const auto& c : cases) {
        Sizer s(c.code);
        s.boxes({"30", "10", "30", "10", c.typed});
        const SizerCheck check = CheckWindowSizer(*s.m);
        ASSERT_EQ(check.notices.size(), 1u) << c.code << " " << c.typed;
        EXPECT_EQ(check.notices[0].title, c.title);
        EXPECT_EQ(check.changed, c.changed);
        EXPECT_EQ(s.box(Facade::Roof), c.box);
        EXPECT_FLOAT_EQ(s.ratio(Facade::Roof), c.ratio);
    }
}

// A value equal to its limit is within it: the ratios are held in single precision and the
// limits come in double, so the two are compared in the precision the ratio is held in.
TEST(WindowSizerRules, AValueAtItsLimitIsWithinIt)
{
    // Each case sits exactly on a limit. The cases marked "a little less" check that a float sum
    // of north and south just under the percentage sum does not make east and west look above
    // their limit.
    const struct {
        int code;
        std::vector<std::string> percents;  // north, east, south, west, skylights
        const char* atLimit;
    } cases[] = {
        {EnergyCode::Ashrae901_2010, {"30", "20", "40", "15", "5"}, "skylights at 5 %"},
        {EnergyCode::Ashrae901_2016, {"30", "10", "30", "10", "3"}, "skylights at 3 %"},
        {EnergyCode::Ashrae901_2010, {"40", "30", "20", "30", "2"}, "east and west at (40 + 20) / 2 %"},
        {EnergyCode::Ashrae189_2017, {"30", "10", "30", "10", "3"}, "east, west and skylights"},
        // North and south whose ratios, held in single precision, add up to a little less than
        // their percentages: east and west at the limit the percentages give.
        {EnergyCode::Ashrae901_2010, {"1", "20", "39", "20", "5"}, "east and west at (1 + 39) / 2 %"},
        {EnergyCode::Ashrae901_2010, {"2", "5", "8", "5", "5"}, "east and west at (2 + 8) / 2 %"},
        {EnergyCode::Ashrae901_2016, {"7", "5", "13", "5", "3"}, "east and west at (7 + 13) / 4 %"},
        {EnergyCode::Ashrae901_2016, {"1", "10", "39", "10", "3"}, "east and west at (1 + 39) / 4 %"},
        {EnergyCode::Ashrae189_2017, {"1", "5", "29", "5", "3"}, "east and west at (1 + 29) / 6 %"},
        {EnergyCode::Ashrae189_2017, {"15", "9", "39", "9", "3"}, "east and west at (15 + 39) / 6 %"},
    };
    for (const auto& c : cases) {
        Sizer s(c.code);
        s.boxes(c.percents);
        // No notice, no change, and every box keeps its typed text.
        const SizerCheck check = CheckWindowSizer(*s.m);
        EXPECT_TRUE(check.notices.empty()) << c.atLimit << ": " << check.notices.at(0).text;
        EXPECT_FALSE(check.changed) << c.atLimit;
        for (int f = 0; f < facadeCount; ++f)
            EXPECT_EQ(s.box(f), c.percents[static_cast<std::size_t>(f)]) << c.atLimit << ", facade " << f;
    }
}

// A facade above its limit is cut to the whole percentage of the limit its north and south give,
// a limit that is a whole percentage being that percentage.
TEST(WindowSizerRules, EastAndWestAboveTheLimitAreCutToItsWholePercentage)
{
    // In each case east is one point above the limit and west sits on it, so only east is cut and
    // named. The last case has a limit of 17.5, so the box shows 17 while the ratio keeps 0.175.
    const struct {
        int code;
        std::vector<std::string> percents;  // north, east, south, west, skylights
        const char* box;                    // east after the cut
        float ratio;
    } cases[] = {
        {EnergyCode::Ashrae901_2010, {"1", "21", "39", "20", "5"}, " 20", 0.2f},
        {EnergyCode::Ashrae901_2016, {"7", "6", "13", "5", "3"}, " 5", 0.05f},
        {EnergyCode::Ashrae189_2017, {"15", "10", "39", "9", "3"}, " 9", 0.09f},
        {EnergyCode::Ashrae901_2016, {"30", "18", "40", "17", "3"}, " 17", 0.175f},
    };
    for (const auto& c : cases) {
        Sizer s(c.code);
        s.boxes(c.percents);
        const SizerCheck check = CheckWindowSizer(*s.m);
        ASSERT_EQ(check.notices.size(), 1u) << c.box;
        EXPECT_EQ(check.notices[0].text, "Eastern and Western facing window areas are restricted to " + std::string(c.box) +
                                             "% of wall area. East area is being changed");
        EXPECT_EQ(s.box(Facade::East), c.box);
        EXPECT_FLOAT_EQ(s.ratio(Facade::East), c.ratio);
        EXPECT_EQ(s.box(Facade::West), c.percents[Facade::West]);
    }
}

// In 3B the walls whose factor is raised to .25 are east and west always, plus the wall facing the
// equator. Latitude 40 raises south, -33 raises north, and 0 raises neither. East's 0.1 and west's
// unreadable "x" are both raised. 4A and 5B are not checked.
TEST(WindowSizerRules, OverhangsFaceTheEquatorAndEastWestAlways)
{
    const struct {
        const char* zone;
        float latitude;
        std::vector<int> raised;  // facades whose projection factor becomes .25
    } cases[] = {
        {"3B", 40, {Facade::South, Facade::East, Facade::West}},
        {"3B", -33, {Facade::North, Facade::East, Facade::West}},
        {"3B", 0, {Facade::East, Facade::West}},
        {"4A", 40, {}},
        {"5B", 40, {}},
    };
    for (const auto& c : cases) {
        Sizer s(EnergyCode::Ashrae901_2010, c.zone, c.latitude);
        s.boxes({"30", "10", "30", "10", "3"}, {"0.", "0.1", "0.", "x"});
        const SizerCheck check = CheckWindowSizer(*s.m);
        EXPECT_EQ(check.notices.size(), c.raised.size()) << c.zone << " " << c.latitude;
        EXPECT_EQ(check.changed, !c.raised.empty());
        for (int f : c.raised)
            EXPECT_EQ(s.factor(f), ".25") << c.zone << " facade " << f;
        for (const SizerNotice& notice : check.notices)
            EXPECT_EQ(notice.title, "Overhang projection insufficient.");
    }
    // East .25 and west .3 already meet the requirement, so the single notice is the south one.
    Sizer south(EnergyCode::Ashrae901_2010, "3B", 40);
    south.boxes({"30", "10", "30", "10", "3"}, {"0.", ".25", "0.", ".3"});
    EXPECT_EQ(CheckWindowSizer(*south.m).notices.at(0).text,
              "In Northern hemisphere, the southern walls are required to have an overhang PF value of 0.25 or greater "
              "on upper floors and 0.5 on ground level floor. South PF is being changed to 0.25. Added change to 0.5 "
              "will be done later for ground level Fenestration.");
}

// Zone 4A skips overhangs. Under 2010 the east and west limit is (30 + 40) / 2 = 35, which west
// meets exactly. The skylight text 2.6 passes, and saving stores it as 3 % and gives zone 1 a roof
// fraction of 0.03.
TEST(WindowSizerRules, ValuesWithinTheLimitsNeedNoCorrection)
{
    Sizer s(EnergyCode::Ashrae901_2010, "4A");
    s.boxes({"30", "20", "40", "35", "2.6"});
    const SizerCheck check = CheckWindowSizer(*s.m);
    EXPECT_TRUE(check.notices.empty());
    EXPECT_FALSE(check.changed);
    const SizerNotice saved = SaveWindowSizer(*s.m);
    EXPECT_EQ(saved.title, "Window Areas Have Been Applied");
    EXPECT_EQ(s.m->zoning.windowPercentByFacade, (std::array<int, facadeCount>{30, 20, 40, 35, 3}));
    EXPECT_FLOAT_EQ(s.m->zoning.zones[1].windowFraction[Facade::Roof], 0.03f);
}

// A percentage box emptied, or holding no number, is refused by CHECK/APPLY and by Save and
// Continue, naming the box: neither reads it as 0 %, which would take the windows off that facade
// and cut east and west to a limit worked out from it.
TEST(WindowSizerRules, ABoxHoldingNoNumberIsRefusedNotTakenAsNoWindows)
{
    const struct {
        int facade;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {Facade::North, "", "The North window percentage of the wall is empty: a window takes 0 to 100 % of its wall "
                            "(0 for no window).  Please re-enter."},
        {Facade::South, "  ", "The South window percentage of the wall is empty: a window takes 0 to 100 % of its wall "
                              "(0 for no window).  Please re-enter."},
        {Facade::East, "abc", "The East window percentage of the wall \"abc\" is not a number.  Please re-enter."},
        {Facade::West, "3 0", "The West window percentage of the wall \"3 0\" is not a number.  Please re-enter."},
        {Facade::Roof, "", "The skylight percentage of the roof is empty: a skylight takes 0 to 100 % of its roof "
                           "(0 for no skylight).  Please re-enter."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("facade ") + std::to_string(c.facade) + " \"" + c.typed + "\"");
        Sizer s(EnergyCode::Ashrae901_2016);
        // Stored percentages are set apart from the typed texts, so the end of the loop can show
        // that a refusal saves nothing.
        s.m->zoning.windowPercentByFacade = {30, 15, 40, 15, 3};
        std::vector<std::string> typed = {"30", "15", "40", "15", "3"};
        typed[static_cast<std::size_t>(c.facade)] = c.typed;
        s.boxes(typed);
        // A copy of the texts before checking, to prove that the refusal rewrote no box.
        const auto texts = s.m->zoning.windowSizer.percentTexts;

        const SizerCheck check = CheckWindowSizer(*s.m);
        // A refused box stops the check before any limit is applied: nothing is checked, nothing
        // changes, and a single notice names the box.
        EXPECT_FALSE(check.checked);
        EXPECT_FALSE(check.changed);
        ASSERT_EQ(check.notices.size(), 1u);
        EXPECT_EQ(check.notices[0].text, c.refusal);
        EXPECT_EQ(check.notices[0].title, "Automatic Window Size and Overhang Selector");
        EXPECT_EQ(s.m->zoning.windowSizer.percentTexts, texts);  // nothing corrected

        // Save and Continue goes through windowPercentFault and must give the same text as the
        // check.
        const auto refused = windowPercentFault(*s.m);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->text, c.refusal);
        EXPECT_EQ(s.m->zoning.windowPercentByFacade, (std::array<int, facadeCount>{30, 15, 40, 15, 3}));
    }
}

// Without a code the check runs nothing and leaves one notice. Values far above any limit stay as
// typed.
TEST(WindowSizerRules, WithoutAnEnergyCodeNothingIsChecked)
{
    Sizer s(EnergyCode::None);
    s.boxes({"90", "90", "90", "90", "50"});
    const SizerCheck check = CheckWindowSizer(*s.m);
    EXPECT_FALSE(check.checked);
    EXPECT_EQ(check.notices.size(), 1u);
    EXPECT_EQ(s.box(Facade::North), "90");
}

TEST(WindowSizerRules, CancelPutsBackTheSavedPercentagesAndEmptiesTheBoxes)
{
    Sizer s(EnergyCode::Ashrae901_2016);
    s.m->zoning.savedWindowPercentByFacade = {40, 40, 40, 40, 3};
    s.boxes({"30", "20", "35", "20", "1"}, {"0.", ".5", ".5", ".5"});
    SaveWindowSizer(*s.m);
    CancelWindowSizer(*s.m);
    // Cancel restores the percentages held as saved, marks the sizer as not loaded, and the north
    // box reads back " 40".
    EXPECT_EQ(s.m->zoning.windowPercentByFacade, s.m->zoning.savedWindowPercentByFacade);
    EXPECT_FLOAT_EQ(s.m->zoning.zones[5].windowFraction[Facade::North], 0.3f);  // the zones keep the saved fractions
    EXPECT_FALSE(s.m->zoning.windowSizer.loaded);
    EXPECT_EQ(projectionFactorText(*s.m, Facade::East), ".25");  // as designed again
    EXPECT_EQ(s.box(Facade::North), " 40");
}

}  // namespace
}  // namespace haldrix
