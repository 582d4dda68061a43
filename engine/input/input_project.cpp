#include "input/input_project.h"

#include "blocks/run_state.h"
#include "input/input_context.h"
#include "input/run_parameters.h"
#include "input/value_ranges.h"
#include "input_rules/statistics_line.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/free_format.h"
#include "numerics/random.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace tarv {

namespace {

// Recorded weather in the TMY2, WYEC2 and IWEC layouts has no 29 February.
bool hasNoLeapDay(const RUNCTL& runctl)
{
    return runctl.IWTYPE == 1 || runctl.IWTYPE == 2 || runctl.IWTYPE == 4;
}

// A first day after the last would run that one day without a word, and a first day after the
// year's end would run none: either ends the run.
void checkRunPeriod(const RUNCTL& runctl)
{
    const int yearDays = runctl.IYEAR % 4 == 0 && !hasNoLeapDay(runctl) ? 366 : 365;
    const std::string first = std::string(files::kRunParameters) + ": the first day of the run, day " +
                              std::to_string(runctl.IBEGIN) + ", comes after ";
    if (runctl.IBEGIN > runctl.IEND)
        throw EngineStop{kExitUnreadableInput,
                         first + "its last day, day " + std::to_string(runctl.IEND) + "."};
    if (runctl.IBEGIN > yearDays)
        throw EngineStop{kExitUnreadableInput,
                         first + "the last day of the year, day " + std::to_string(yearDays) + "."};
}

// Reads one statistics line; returns its line number. A month whose value lies outside its range
// is marked in `valid` when given.
long readStatisticsLine(InputContext& input, int row, float* values, const ValueRange& range,
                        bool* valid = nullptr)
{
    input.nextLine();
    std::string label = fixedText(input.line, 1, 10);
    input.run.wxstat.WXLABL[row] = label + std::string(6, ' ');
    label.erase(label.find_last_not_of(' ') + 1);
    FixedRecord record(input.line, input.where());
    record.column(static_cast<int>(input_rules::kStatisticsFirstColumn));
    for (int month = 1; month <= 12; ++month) {
        values[month] = record.field(label + " " + std::string(TEXTS::MONTHS[month]))
                            .real(static_cast<int>(input_rules::kStatisticsFieldWidth));
        const std::string owner = "WEATHER, " + std::string(TEXTS::MONTHS[month]);
        if (!checkValue(input, owner, range, values[month], record.written()) && valid)
            valid[month] = false;
    }
    return input.run.files.project().lineNumber();
}

std::string twoLines(long first, long second)
{
    return std::string(files::kProject) + " lines " + std::to_string(first) + " and " + std::to_string(second);
}

// A month's dry bulb statistics contradicting each other, or its dew point the dry bulb, is an
// input error naming the month and the two lines.
void checkMonthStatistics(InputContext& input, const WXSTAT& wx, int month, long meanLine, long maximumLine,
                          long dewPointLine)
{
    const std::string owner = "WEATHER, " + std::string(TEXTS::MONTHS[month]);
    const std::string dryBulb = dryBulbContradiction(wx.TAVG[month], wx.TMAX[month]);
    if (!dryBulb.empty())
        reportValueError(input, twoLines(meanLine, maximumLine), owner, dryBulb);
    const std::string dewPoint = dewPointContradiction(wx.TAVG[month], wx.DPAVG[month]);
    if (!dewPoint.empty())
        reportValueError(input, twoLines(meanLine, dewPointLine), owner, dewPoint);
}

// The evaluation year as a value within its range, so that an error in it still gives the run a
// calendar while the rest of the input is checked.
float checkedEvaluationYear(InputContext& input, float year)
{
    const ValueRange& range = ranges::kEvaluationYear;
    if (checkValue(input, "PROJECT", range, year, input.keyedText()))
        return year;
    return year > range.high ? range.high : range.low;
}

// The header names the units of the reports: "IP" or "SI" after the seed and the format number. Any
// other word ("si", a seed with letters) would print an SI project's reports in I-P units. Whether
// the header names its units.
bool checkUnitWord(InputContext& input)
{
    constexpr int kFirstColumn = 11;
    const std::string words = fixedText(input.line, kFirstColumn, kFreadLineLength);
    std::string unitWord(input.fields.text(1));
    unitWord.erase(unitWord.find_last_not_of(' ') + 1);
    if (unitWord == "IP" || unitWord == "SI")
        return true;
    // FREAD takes the text of the first word that is not a number.
    if (const std::optional<FreeWord> word = firstUnexpectedWord(words)) {
        const std::string written(wordText(words, *word));
        reportValueError(input, input.whereColumns(word->first + kFirstColumn - 1, word->last + kFirstColumn - 1),
                         "PROJECT", "UNIT WORD \"" + written + "\" OF THE HEADER LINE IS NONE OF IP AND SI");
        return false;
    }
    reportValueError(input, "PROJECT", "THE HEADER LINE HOLDS NO UNIT WORD, IP OR SI");
    return false;
}

// The values of the header line after its tag, by their word: the seed of the synthetic weather, the
// input format number and the unit word.
std::string headerValueName(int word)
{
    static constexpr const char* kNames[] = {"the seed of the synthetic weather", "the input format number"};
    return word <= 2 ? kNames[word - 1] : "a value after the input format number";
}

// A word of the header that holds a digit is a number: the seed or the format number. Written
// otherwise than FREAD reads a number (".31e5" is the number .315 and the text "e"), it would seed
// another weather and stand before the unit word as its text, so it ends the run as a number that
// cannot be read.
void refuseHeaderNumbersReadOtherwise(InputContext& input)
{
    constexpr int kFirstColumn = 11;
    const std::string words = fixedText(input.line, kFirstColumn, kFreadLineLength);
    if (const std::optional<FreeWord> word = firstUnexpectedWord(words, OtherWords::Names))
        input.refuseLine(", " + shownWord(words, *word, kFirstColumn) + " is not a number (" +
                         headerValueName(word->index) + ").");
}

float projectValue(InputContext& input, std::string_view key, const ValueRange& range)
{
    const float value = input.realValue(key);
    checkValue(input, "PROJECT", range, value, input.keyedText());
    return value;
}

}  // namespace

std::string dryBulbContradiction(float mean, float meanMaximum)
{
    if (meanMaximum < mean)
        return "MEAN DAILY MAXIMUM DRY BULB " + shownValue(meanMaximum) + " F IS BELOW THE MEAN DRY BULB " +
               shownValue(mean) + " F";
    const float minimum = 2.0f * mean - meanMaximum;
    if (!ranges::kMeanMinimum.holds(minimum))
        return rangeFault(ranges::kMeanMinimum, minimum) + " (TWICE THE MEAN DRY BULB " + shownValue(mean) +
               " F LESS THE MEAN DAILY MAXIMUM " + shownValue(meanMaximum) + " F)";
    return {};
}

std::string dewPointContradiction(float mean, float meanDewPoint)
{
    if (meanDewPoint > mean)
        return "MEAN DEW POINT " + shownValue(meanDewPoint) + " F IS ABOVE THE MEAN DRY BULB " + shownValue(mean) +
               " F";
    return {};
}

std::string designTemperatureContradiction(float summerDryBulb, float wetBulb, float winterDryBulb,
                                           const DesignTemperatureTexts& written)
{
    auto above = [&](const char* name, float value, std::string_view valueWritten) {
        return std::string(name) + " " + shownValue(value, valueWritten) + " F IS ABOVE THE SUMMER DESIGN DRY BULB " +
               shownValue(summerDryBulb, written.summerDryBulb) + " F";
    };
    if (wetBulb > summerDryBulb)
        return above("SUMMER DESIGN WET BULB", wetBulb, written.wetBulb);
    if (winterDryBulb > summerDryBulb)
        return above("WINTER DESIGN DRY BULB", winterDryBulb, written.winterDryBulb);
    return {};
}

int weekdayOfFirstJanuary(int year)
{
    // Leap days since 1977 with floor division, so that years before 1978 also give 1..7.
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int days = floorDiv(year - 1977, 4) + year - 1978;
    return ((days % 7) + 7) % 7 + 1;
}

void fitRunPeriod(RUNCTL& runctl)
{
    if (runctl.IBEGIN < 1)
        runctl.IBEGIN = 1;
    if (runctl.IEND < 1 || runctl.IEND > 366)
        runctl.IEND = 365;
    if (hasNoLeapDay(runctl) && runctl.IEND > 365)
        runctl.IEND = 365;
    runctl.NDAYPM = 31;
}

void applyEvaluationYear(RUNCTL& runctl, float evaluationYear)
{
    if (!(std::fabs(evaluationYear) < 100000.0f))
        throw EngineStop{kExitUnreadableInput,
                         "The evaluation year (\"Con. Year \" line) is out of range."};
    runctl.IYEAR = static_cast<int32_t>(evaluationYear);  // toward zero
    if (runctl.IYEAR % 4 == 0 && runctl.IEND >= 365)
        runctl.IEND = 366;
    runctl.IDAY1 = weekdayOfFirstJanuary(runctl.IYEAR);
    runctl.IDOW = runctl.IDAY1;
    checkRunPeriod(runctl);
}

void readProjectAndWeather(InputContext& input)
{
    RunState& run = input.run;
    RUNCTL& runctl = run.runctl;
    PROJ& proj = run.proj;
    WXSTAT& wx = run.wxstat;

    // Header line: units word and the seed of the random sequence.
    input.nextLine();
    const FreadResult& header = input.splitFrom(11, headerValueName);
    refuseHeaderNumbersReadOtherwise(input);
    runctl.UNITWD = std::string(header.text(1).substr(0, 2));
    // The run parameters' comfort band is in the project's units: without them it cannot be judged,
    // and the unit word's error ends the run after the input.
    if (checkUnitWord(input))
        checkComfortBand(run);
    input.seed = header.number(1);
    if (input.seed > 0)
        input.seed = -input.seed;
    RAND1(run.random, input.seed);
    fitRunPeriod(runctl);

    // Project block.
    // The type's name and number and the scheme whole, as the desktop program's pages show them.
    proj.BTYPE = input.textValue("Bld. Type ", 54);
    proj.PNAME = input.textValue("Proj.Name ", 54);
    proj.PDESC = input.textValue("Proj.Desc ", 54);
    proj.LOCATN = input.textValue("Location  ", 50);
    proj.PHASE = input.textValue("Dsgn. Stg ", 54);
    proj.SCHEME = input.textValue("Schm. Num ", 50);
    proj.CONYR = input.realValue("Con. Year ");
    applyEvaluationYear(runctl, checkedEvaluationYear(input, proj.CONYR));
    input.realValue("Orient.   ");  // not used by the engine
    proj.FLAREA = projectValue(input, "FloorArea ", ranges::kBuildingArea);
    proj.CCOST = projectValue(input, "Con. Cost ", ranges::kConstructionCost);
    proj.OCCDAY = projectValue(input, "Occ. Days ", ranges::kOccupiedDays);
    proj.HOLDAY = projectValue(input, "An Hldays ", ranges::kHolidays);  // the set-up checks them against the occupied days
    proj.holidaysWritten = input.keyedText();
    runctl.ICODE = input.integerValue("Code Num  ");
    checkValue(input, "PROJECT", ranges::kEnergyCode, runctl.ICODE, input.keyedText());

    // Weather: title and captions echoed into the weather summary.
    for (int k = 0; k < 2; ++k)
        run.files.weatherSummary().writeLine(fixedText(input.nextLine(), 1, 80));
    input.nextLine();
    proj.LOCATN = fixedText(input.line, 1, 50);
    wx.STNID = fixedText(input.line, 51, 6) + "  ";
    static constexpr const char* kSiteValues[] = {"the latitude", "the longitude", "the standard time meridian",
                                                  "the elevation"};
    constexpr int kSiteFirstColumn = 57;
    constexpr int kSiteWidth = 40;
    input.refuseWordPast(kSiteFirstColumn + kSiteWidth - 1, "the station's values");
    const std::string site = fixedText(input.line, kSiteFirstColumn, kSiteWidth);
    input.splitNumbers(site, kSiteFirstColumn,
                       [](int k) { return std::string(k <= 4 ? kSiteValues[k - 1] : "a value after the elevation"); });
    input.requireNumberCount(4, "the latitude, the longitude, the standard time meridian and the elevation");
    const struct {
        float& value;
        const ValueRange& range;
    } siteValues[] = {{wx.LAT, ranges::kLatitude},
                      {wx.LONG, ranges::kLongitude},
                      {wx.TMER, ranges::kTimeMeridian},
                      {wx.ELEVAT, ranges::kElevation}};
    for (int k = 1; k <= 4; ++k)
        siteValues[k - 1].value = static_cast<float>(input.fields.number(k));
    for (int k = 1; k <= 4; ++k)
        checkValue(input, "WEATHER", siteValues[k - 1].range, siteValues[k - 1].value, numberText(site, k));
    input.nextLine();  // month captions
    bool temperaturesValid[13];
    std::fill(std::begin(temperaturesValid), std::end(temperaturesValid), true);
    const long meanLine = readStatisticsLine(input, 1, wx.TAVG, ranges::kMeanDryBulb, temperaturesValid);
    readStatisticsLine(input, 2, wx.TSTD, ranges::kDeviation);
    const long maximumLine = readStatisticsLine(input, 3, wx.TMAX, ranges::kMeanMaximum, temperaturesValid);
    readStatisticsLine(input, 4, wx.TMXSD, ranges::kDeviation);
    const long dewPointLine = readStatisticsLine(input, 5, wx.DPAVG, ranges::kMeanDewPoint, temperaturesValid);
    readStatisticsLine(input, 6, wx.DPSTD, ranges::kDeviation);
    readStatisticsLine(input, 7, wx.SOLAVG, ranges::kDailySolar);
    readStatisticsLine(input, 8, wx.WNDAVG, ranges::kMeanWind);
    // A month with a value outside its range has its error already.
    for (int month = 1; month <= 12; ++month)
        if (temperaturesValid[month])
            checkMonthStatistics(input, wx, month, meanLine, maximumLine, dewPointLine);
    static constexpr const char* kDesignValues[] = {"the summer design dry bulb", "its coincident wet bulb",
                                                    "the winter design dry bulb"};
    input.keyedLine("DesTemps: ");
    input.refuseWordPast(10 + kFreadLineLength, "the design temperatures");
    const std::string designText = fixedText(input.line, 11, kFreadLineLength);
    const FreadResult& design = input.splitNumbers(designText, 11, [](int k) {
        return std::string(k <= 3 ? kDesignValues[k - 1] : "a value after the winter design dry bulb");
    });
    input.requireNumberCount(3, "the summer design dry bulb, its coincident wet bulb and the winter design dry bulb");
    const ValueRange* designRanges[4] = {nullptr, &ranges::kSummerDesign, &ranges::kDesignWetBulb,
                                         &ranges::kWinterDesign};
    bool designValid[4] = {};
    for (int k = 1; k <= 3; ++k) {
        wx.DESTMP[k] = static_cast<float>(design.number(k));
        designValid[k] = checkValue(input, "WEATHER", *designRanges[k], wx.DESTMP[k], numberText(designText, k));
    }
    if (designValid[1] && designValid[2] && designValid[3]) {
        const DesignTemperatureTexts written{numberText(designText, 1), numberText(designText, 2),
                                             numberText(designText, 3)};
        const std::string contradiction =
            designTemperatureContradiction(wx.DESTMP[1], wx.DESTMP[2], wx.DESTMP[3], written);
        if (!contradiction.empty())
            reportValueError(input, "WEATHER", contradiction);
    }
}

bool readEconomics(InputContext& input)
{
    ECON& econ = input.run.econ;
    ++input.run.runctl.IPAGE;
    input.nextLine();  // "ECONOMICS"
    struct EconomicsValue {
        const char* key;
        float* value;
        const char* owner;
        const ValueRange& range;
    };
    const EconomicsValue economics[] = {
        {"Econ.Life ", &econ.ELIFE, "ECONOMICS, ECONOMIC", ranges::kLife},
        {"Mech.Life ", &econ.MLIFE, "ECONOMICS, MECHANICAL EQUIPMENT", ranges::kLife},
        {"SolarLife ", &econ.SLIFE, "ECONOMICS, SOLAR EQUIPMENT", ranges::kLife},
        {"Disc.Rate ", &econ.DISCR, "ECONOMICS", ranges::kDiscountRate},
        {"Cost Esc. ", &econ.COSTE, "ECONOMICS, GENERAL COST", ranges::kEscalation},
        {"Elec.Cost ", &econ.ELCOST, "ECONOMICS, ELECTRICITY", ranges::kUnitCost},
        {"Elec.Esc. ", &econ.ELESC, "ECONOMICS, ELECTRICITY", ranges::kEscalation},
        {"Gas  Cost ", &econ.GSCOST, "ECONOMICS, GAS", ranges::kUnitCost},
        {"Gas  Esc. ", &econ.GSESC, "ECONOMICS, GAS", ranges::kEscalation},
        {"WaterCost ", &econ.WTCOST, "ECONOMICS, WATER", ranges::kUnitCost},
        {"WaterEsc. ", &econ.WTESC, "ECONOMICS, WATER", ranges::kEscalation}};
    for (const EconomicsValue& e : economics) {
        *e.value = input.realValue(e.key);
        checkValue(input, e.owner, e.range, *e.value, input.keyedText());
    }
    return readAnswer(input, "DemCharge ", "ECONOMICS", "DEMAND CHARGE", true) == 'Y';
}

void readDemandSteps(InputContext& input)
{
    ECON& econ = input.run.econ;
    input.keyedLine("DemChgRate");
    input.refuseWordPast(10 + kFreadLineLength, "the demand steps");
    const std::string steps = fixedText(input.line, 11, kFreadLineLength);
    const FreadResult& rates = input.splitNumbers(steps, 11, [](int k) {
        return std::string(k % 2 == 1 ? "the kW" : "the charge") + " of demand step " + std::to_string((k + 1) / 2);
    });
    // Each step is a pair: an odd number left over is a charge or a step lost.
    if (rates.NUMS % 2 != 0)
        input.refuseLine(" holds " + std::to_string(rates.NUMS) +
                         " numbers where pairs belong (each demand step's kW and its charge).");
    // Demand charges answered Yes stand on their steps: without one the year would run without them.
    if (rates.NUMS == 0)
        reportValueError(input, "ECONOMICS", "THE DEMAND CHARGE ANSWER IS YES, BUT THE DEMAND RATE LINE HOLDS NO STEP");
    econ.NDSTEP = rates.NUMS / 2;
    for (int k = 1; k <= econ.NDSTEP; ++k) {
        econ.DSTEP[k] = static_cast<float>(rates.number(2 * k - 1));
        econ.DRATE[k] = static_cast<float>(rates.number(2 * k));
        const std::string owner = "DEMAND RATE STEP " + std::to_string(k);
        checkValue(input, owner, ranges::kDemandStep, econ.DSTEP[k], numberText(steps, 2 * k - 1));
        checkValue(input, owner, ranges::kDemandCharge, econ.DRATE[k], numberText(steps, 2 * k));
    }
}

}  // namespace tarv
