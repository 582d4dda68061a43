// The outdoor-air line is read by the rule the desktop program judges it by
// (input_rules::readOutdoorAirValue): a form that rule refuses ends the run naming the line, with or
// without blanks between the code and its numbers, and a form it takes runs as before (an error of
// its basis or range is an input error counted with the rest). A second number joined to the code
// ("CS.5-.5") was dropped without a word and the zone ran with the first.
#include "engine/loads/load_input.h"
#include "input_rules/coded_values.h"
#include "io/engine_stop.h"
#include "office_input_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace tarv {
namespace {

using loadtest::runParameters;
using namespace officeruns;

struct OutdoorAirForm {
    std::string value;  // after the line's key "OA CFM    ", on zone 1-1's line 140
    int status;
    std::string message;  // in the progress log: after "*** ENGINE STOPPED: " or "** ERROR ** "
};

TEST(OutdoorAirLine, EveryFormHasTheVerdictOfTheSharedRule)
{
    const std::string twoRates = "Kcalc$.inp line 140 holds 2 numbers where 1 belongs (the outdoor air rate).";
    const std::string zone = "ZONE 1-1 \"South Perim 1\": ";
    const OutdoorAirForm forms[] = {
        // A second number, joined to the code or to the first number, or apart.
        {"CS.5-.5", kExitUnreadableInput, twoRates},
        {"CS+.5-.5", kExitUnreadableInput, twoRates},
        {"CP.5-.5", kExitUnreadableInput, twoRates},
        {"PA.5-.5", kExitUnreadableInput, twoRates},
        {"CS-.5+.5", kExitUnreadableInput, twoRates},
        {"cs.5-.5", kExitUnreadableInput, twoRates},
        {"C.5-.5", kExitUnreadableInput, twoRates},
        {"CS .5-.5", kExitUnreadableInput, twoRates},
        {"CS .085 .1", kExitUnreadableInput, twoRates},
        {"CS5-3", kExitUnreadableInput, twoRates},
        {"5-3", kExitUnreadableInput, twoRates},
        {"-.5+.5", kExitUnreadableInput, twoRates},
        {"PA20 5 6", kExitUnreadableInput, "Kcalc$.inp line 140 holds 3 numbers where 1 belongs (the outdoor air rate)."},
        // A word that is no number.
        {"CS abc", kExitUnreadableInput, "Kcalc$.inp line 140, columns 14-16: \"abc\" is not a number (the outdoor air rate)."},
        {"CS 1e30", kExitUnreadableInput, "Kcalc$.inp line 140, columns 14-17: \"1e30\" is not a number (the outdoor air rate)."},
        {"CS1e30", kExitUnreadableInput, "Kcalc$.inp line 140, columns 13-16: \"1e30\" is not a number (the outdoor air rate)."},
        {"CS .08.5", kExitUnreadableInput, "Kcalc$.inp line 140, columns 14-18: \".08.5\" is not a number (the outdoor air rate)."},
        {"CS.5-", kExitUnreadableInput, "Kcalc$.inp line 140, columns 13-15: \".5-\" is not a number (the outdoor air rate)."},
        // A rate beyond single precision.
        {"CS" + std::string(40, '9'), kExitUnreadableInput,
         "Kcalc$.inp line 140, columns 13-52: \"" + std::string(40, '9') + "\" is out of range (the outdoor air rate)."},
        // One rate, with or without its code: the run goes on.
        {"CS.085", kExitNormal, ""},
        {"CS .085", kExitNormal, ""},
        {"CS+.085", kExitNormal, ""},
        {"PA20", kExitNormal, ""},
        {"CP 15", kExitNormal, ""},
        {"15", kExitNormal, ""},
        {"CS", kExitNormal, ""},
        {"", kExitNormal, ""},
        {"CS-.5", kExitInputErrors, zone + "OUTDOOR AIR -0.5 CFM/SQ.FT. IS OUTSIDE 0 TO 20"},
        {"cs .085", kExitInputErrors, zone + "OUTDOOR AIR BASIS \"cs\" IS NONE OF CP, CS AND PA"},
        {"C.5", kExitInputErrors, zone + "OUTDOOR AIR BASIS \"C\" IS NONE OF CP, CS AND PA"},
    };
    for (const OutdoorAirForm& f : forms) {
        SCOPED_TRACE("\"OA CFM    " + f.value + "\"");
        const EngineRun run = runOn(withLine(office(), "OA CFM    ", 1, "OA CFM    " + f.value), runParameters(1, 0));
        EXPECT_EQ(input_rules::readOutdoorAirValue(f.value).readable(), f.status != kExitUnreadableInput)
            << "the row's verdict is the shared rule's";
        EXPECT_EQ(run.status, f.status) << run.monitor;
        const std::string told = (f.status == kExitUnreadableInput ? "*** ENGINE STOPPED: " : "** ERROR ** ") + f.message;
        EXPECT_TRUE(f.message.empty() || run.monitor.find(told) != std::string::npos) << run.monitor;
        EXPECT_EQ(run.monitor.find(kSuccess), std::string::npos);
    }
}

}  // namespace
}  // namespace tarv
