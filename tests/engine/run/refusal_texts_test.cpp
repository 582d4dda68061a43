// A number of a free-format line that the engine cannot read ends the run naming the value it
// stands for: one beyond single precision, on every kind of free-format line, where its line and
// columns were named but not its value, quoted with its sign, and after a coded value (an answer, a
// season) as a number after it; a header seed or format number written otherwise than the engine
// reads a number (".31e5"), where it was told as the unit word.
#include "engine/loads/load_input.h"
#include "io/engine_stop.h"
#include "office_input_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace tarv {
namespace {

using loadtest::runParameters;
using namespace officeruns;

// A free-format line whose number lies beyond single precision, or whose header seed is written
// otherwise than the engine reads a number, ends the run naming the value.
TEST(RefusalTexts, AnUnreadableNumberOfAFreeFormatLineIsNamed)
{
    const std::string digits(40, '9');
    const std::string range = "\" is out of range (";
    const ChangedLineCase cases[] = {
        {"seed with an exponent", "HALDRIX", 1, "HALDRIX10 .31e5      4  IP",
         "Kcalc$.inp line 1, columns 11-15: \".31e5\" is not a number (the seed of the synthetic weather)."},
        {"format number with an exponent", "HALDRIX", 1, "HALDRIX10 .83766422  4E0  IP",
         "Kcalc$.inp line 1, columns 22-24: \"4E0\" is not a number (the input format number)."},
        {"seed with a comma", "HALDRIX", 1, "HALDRIX10 .83766422,  4  IP",
         "Kcalc$.inp line 1, columns 11-20: \".83766422,\" is not a number (the seed of the synthetic weather)."},
        {"seed beyond single precision", "HALDRIX", 1, "HALDRIX10 " + digits + "  4  IP",
         "Kcalc$.inp line 1, columns 11-50: \"" + digits + range + "the seed of the synthetic weather)."},
        // The site's values stand in columns 57-96.
        {"latitude", "Miami, Florida", 1, "Miami, Florida                                    722020 " + digits.substr(1),
         "Kcalc$.inp line 17, columns 58-96: \"" + digits.substr(1) + range + "the latitude)."},
        {"winter design dry bulb", "DesTemps: ", 1, "DesTemps:  92.7  70.8  " + digits,
         "Kcalc$.inp line 27, columns 24-63: \"" + digits + range + "the winter design dry bulb)."},
        {"winter design dry bulb below zero", "DesTemps: ", 1, "DesTemps:  92.7  70.8  -" + digits,
         "Kcalc$.inp line 27, columns 24-64: \"-" + digits + range + "the winter design dry bulb)."},
        {"demand step with its sign", "DemChgRate", 1, "DemChgRate +" + digits + " 8.5",
         "Kcalc$.inp line 41, columns 12-52: \"+" + digits + range + "the kW of demand step 1)."},
        {"demand charge", "DemChgRate", 1, "DemChgRate 100 " + digits,
         "Kcalc$.inp line 41, columns 16-55: \"" + digits + range + "the charge of demand step 1)."},
        {"natural ventilation answer", "Nat. Vent ", 1, "Nat. Vent " + digits,
         "Kcalc$.inp line 152, columns 11-50: \"" + digits + range + "the natural ventilation answer)."},
        {"a number after the natural ventilation answer", "Nat. Vent ", 1, "Nat. Vent No " + digits,
         "Kcalc$.inp line 152, columns 14-53: \"" + digits + range + "a number after the natural ventilation answer)."},
        {"a negative number after the daylighting answer", "Daylight  ", 1, "Daylight  Y -" + digits,
         "Kcalc$.inp line 155, columns 13-53: \"-" + digits + range + "a number after the daylighting answer)."},
        {"a number after the outdoor air rate", "OA CFM    ", 1, "OA CFM    CS .085 " + digits,
         "Kcalc$.inp line 140, columns 19-58: \"" + digits + range + "a number after the outdoor air rate)."},
        {"shading device", "Ext. Shd. ", 1, "Ext. Shd. N0. T" + digits,
         "Kcalc$.inp line 168, columns 16-55: \"" + digits + range + "shading device 2)."},
        {"season", "S/W/B     ", 1, "S/W/B     " + digits,
         "Kcalc$.inp line 172, columns 11-50: \"" + digits + range + "the season)."},
        {"a number after the season", "S/W/B     ", 1, "S/W/B     B " + digits,
         "Kcalc$.inp line 172, columns 13-52: \"" + digits + range + "a number after the season)."},
        {"zone number", "Zone No.  ", 1, "Zone No.  1-" + digits,
         "Kcalc$.inp line 132, columns 13-52: \"" + digits + range + "the zone's number on its level)."},
        {"hour of a profile day", "\"Sat\"", 1, "\"Sat\"      0 0 " + digits,
         "columns 16-55: \"" + digits + range + "hour 3 of the day)."},
    };
    for (const ChangedLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EngineRun run = runOn(withLine(office(), c.prefix, c.occurrence, c.line), runParameters(1, 0));
        EXPECT_EQ(run.status, kExitUnreadableInput);
        EXPECT_NE(run.monitor.find("*** ENGINE STOPPED: "), std::string::npos);
        EXPECT_NE(run.monitor.find(c.message), std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find("UNIT WORD"), std::string::npos) << run.monitor;
    }

    // The run parameters' months to switch off.
    const EngineRun run =
        runOn(office(), withLine(runParameters(1, 0), "Skip month", 1, "Skip month: 7 " + digits));
    EXPECT_EQ(run.status, kExitUnreadableInput);
    EXPECT_NE(run.monitor.find("Kcalc$.tmp line 8, columns 15-54: \"" + digits + range + "a month to switch off)."),
              std::string::npos)
        << run.monitor;
}

}  // namespace
}  // namespace tarv
