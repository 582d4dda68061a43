// The forms' table of the engine's ranges: every range tells bounds that are themselves taken and
// refuses one step beyond them, in both units; an SI value is judged as the run converts and rounds
// it. The forms' tests run the engine on the bounds.
#include "model/files/engine_input_limits.h"

#include "gui/support/sample_in_engine.h"
#include "model/project/project_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

TEST(EngineInputLimits, EveryRangeTakesTheBoundsItTellsAndRefusesOneStepBeyond)
{
    for (int units : {UnitSystem::IP, UnitSystem::SI}) {
        for (int v = 0; v <= static_cast<int>(EngineValue::RoomHeight); ++v) {
            const auto what = static_cast<EngineValue>(v);
            SCOPED_TRACE("value " + std::to_string(v) + (units == UnitSystem::SI ? " SI" : " I-P"));
            const test::BoundaryTexts texts = test::boundaryTexts(what, units);
            for (const std::string& text : texts.taken)
                EXPECT_TRUE(engineTakes(what, std::stod(text), units)) << text << " of " << engineRangeText(what, units);
            for (const std::string& text : texts.refused)
                EXPECT_FALSE(engineTakes(what, std::stod(text), units)) << text << " of " << engineRangeText(what, units);
        }
    }
}

TEST(EngineInputLimits, RangesAreToldInTheProjectsUnits)
{
    const struct {
        EngineValue what;
        int units;
        std::string text;
    } cases[] = {
        {EngineValue::Infiltration, UnitSystem::IP, "0 to 50 air changes an hour"},
        {EngineValue::CoolingEfficiency, UnitSystem::IP, "0 (the default) or 3.4 to 100"},
        // An SI cooling COP is judged as the SEER the run writes (one decimal) and the SEER the HVAC
        // table keeps with it (two decimals: 0.99 gives 3.38): one COP, one verdict.
        {EngineValue::CoolingEfficiency, UnitSystem::SI, "0 (the default) or 1 to 29.3"},
        {EngineValue::LightingPower, UnitSystem::SI, "0 to 1076 W/sq.m"},
        {EngineValue::ZoneFloorArea, UnitSystem::SI, "0 (the zone left out of the run) or 0.37 to 929030 sq.m"},
        {EngineValue::WallUFactor, UnitSystem::IP, "0.005 to 2 Btu/h sq.ft. F"},
        {EngineValue::SummerDesignDryBulb, UnitSystem::SI, "-51 to 60 C"},
        // The engine judges the comfort band in the project's units itself.
        {EngineValue::ComfortLimit, UnitSystem::SI, "0 to 48.8 C"},
        {EngineValue::SetPoint, UnitSystem::SI, "-40 to 65.8 C"},
        // The engine reads a light shelf's depth in feet in either units.
        {EngineValue::LightShelfDepth, UnitSystem::SI, "0 to 100 ft"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engineRangeText(c.what, c.units), c.text);
    // A box that takes no minus sign tells the range from 0.
    EXPECT_EQ(engineRangeText(EngineValue::SetPoint, UnitSystem::SI, BoxSign::Unsigned), "0 to 65.8 C");
    EXPECT_EQ(engineRangeText(EngineValue::Orientation, UnitSystem::IP, BoxSign::Unsigned), "0 to 360 degrees");
    EXPECT_EQ(engineRangeText(EngineValue::Infiltration, UnitSystem::IP, BoxSign::Unsigned),
              "0 to 50 air changes an hour");
}

}  // namespace
}  // namespace haldrix
