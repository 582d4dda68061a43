#pragma once

#include <string>
#include <string_view>

namespace tarv {

struct InputContext;
struct RUNCTL;

// Input section 1, from the header line through the design temperatures: the units word and the
// seed of the random sequence (which it starts), the project texts and values, the site and the
// monthly weather statistics. Puts the run period into the year and echoes the weather title
// and captions into the weather summary. Each value outside its range (input/value_ranges.h) is
// an input error, and so are a month's statistics and the design temperatures that contradict
// one another (below), and a unit word other than IP and SI; a comfort band of the run parameters
// outside its range ends the run, judged once the header names the units it is given in.
void readProjectAndWeather(InputContext& input);

// The synthetic weather makes each day of a month from its statistics taken together: a day's
// mean lies midway between its minimum and its maximum, so the mean daily minimum is twice the
// mean less the mean daily maximum, and the dew point stays at or below the dry bulb. Statistics
// that each lie within their ranges but contradict one another describe no weather (a mean of
// 122 F under a mean maximum of 82.1 F makes a sunrise of 170 F). Each function returns the input
// error's words, or nothing when the values agree; every real climate agrees.
// The mean daily maximum (F) below the mean, or a mean daily minimum below -100 F. (The statistics
// are fields of 6 columns, whose numbers single precision prints as they are written.)
std::string dryBulbContradiction(float mean, float meanMaximum);
// The mean dew point above the mean dry bulb.
std::string dewPointContradiction(float mean, float meanDewPoint);
// The design wet bulb or the winter design dry bulb above the summer design dry bulb: the synthetic
// days take their maxima at most, and their minima at least, at these. The words quote each value
// as `written` where given (shownValue).
struct DesignTemperatureTexts {
    std::string_view summerDryBulb, wetBulb, winterDryBulb;
};
std::string designTemperatureContradiction(float summerDryBulb, float wetBulb, float winterDryBulb,
                                           const DesignTemperatureTexts& written = {});

// Input section 2: the eleven economics values and the demand charge answer, on a new page, each
// value checked against its range. Returns true when demand charges are on (the answer begins
// with "Y").
bool readEconomics(InputContext& input);

// Input section 3, read only when demand charges are on: the demand rate steps, pairs of kW
// increment and charge per kW, each checked against its range; a line without a step is an input
// error.
void readDemandSteps(InputContext& input);

// Weekday of 1 January of a year, 1 = Sunday, counting every fourth year as a leap year.
int weekdayOfFirstJanuary(int year);

// Puts the run period into the year (after the header line) and completes it for the
// evaluation year (after the "Con. Year " line). A period whose first day comes after its last
// day, or after the year's last day, ends the run (EngineStop).
void fitRunPeriod(RUNCTL& runctl);
void applyEvaluationYear(RUNCTL& runctl, float evaluationYear);

}  // namespace tarv
