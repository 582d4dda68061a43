#pragma once
// The economic values and demand steps of a project (its economics block), judged by one rule: the
// economics form's OK and its demand-charge form's OK judge their boxes by it, and a run judges the
// project it is given by it before the engine starts, so that the engine is never started on an
// economic value no form would take (one a project file brought) and the user is told in the
// forms' words where to mend it.
#include "model/files/engine_input_limits.h"
#include "model/project/project_codes.h"

#include <array>
#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

constexpr int economicsBoxCount = 11;  // EconomicsField 0 to 10

// The name of an economic value in messages ("Discount Rate").
std::string economicsFieldName(int field);
// The range the simulation judges a value by.
EngineValue economicsEngineValue(int field);
// Whether a value is a rate, a fraction of 1 a year (the discount rate and the escalations).
bool isEconomicsRate(int field);

// Why the engine would not read a box's text as the value typed (empty when it would): the
// engine reads each value from the ten columns after its key, as a number, and in I-P units the
// text as the box holds it (a run of an SI project writes the number converted, within them). An
// empty box counts as 0. Rates are fractions of 1 (a negative one within the range is taken).
std::string economicsEntryFault(int field, const std::string& text, int unitSystem);

// Why the simulation would refuse a box's number (empty when it takes it): each value within the
// range the simulation takes, in the project's units ("The Discount Rate must be at most 0.5 a
// year (0.05 for 5 %), not 0.6."; below it, "The Electric cost must lie within 0 to 1000 $/kWh,
// not -1."). The text must have passed economicsEntryFault.
std::string economicsRangeFault(int field, const std::string& text, int unitSystem);

// Why the demand-charge form's OK refuses its rows (empty when it takes them): the rows up to the
// first empty kW box, each a kW increment and a cost per kW of 0 or more, both numbers as
// a line of words holds them, within what the simulation takes ("Step 2 needs ..."), and no value
// in a row after them, which the schedule would drop (the first empty step is told as needing its
// increment).
using DemandRows = std::array<std::string, maxDemandSteps>;
std::string demandRowsFault(const DemandRows& kw, const DemandRows& charge, int unitSystem);

// Why the simulation would refuse the demand charge answer as written, whatever schedule follows it
// (empty when it takes it): one word of Yes, Y, No or N in any case, or none (No).
std::string demandAnswerFault(const std::string& answer);

// The first economic value (economicsEntryFault, then economicsRangeFault), demand step or demand
// answer of the project that its form would refuse, in the form's words (an answer of Yes without a
// schedule, which the simulation stops on, among them); none when the forms take them all.
std::optional<std::string> projectEconomicsFault(const ProjectModel& model);

}  // namespace haldrix
