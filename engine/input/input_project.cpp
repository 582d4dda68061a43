#include "input/input_project.h"

#include "blocks/run_state.h"
#include "input/input_context.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "numerics/random.h"

#include <cmath>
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

std::string textLine(InputContext& input, int width)
{
    return fixedText(input.nextLine(), 11, width);
}

void readStatisticsLine(InputContext& input, int row, float* values)
{
    input.nextLine();
    input.run.wxstat.WXLABL[row] = fixedText(input.line, 1, 10) + std::string(6, ' ');
    FixedRecord record(input.line, input.where());
    record.column(11);
    for (int month = 1; month <= 12; ++month)
        values[month] = record.real(6);
}

}  // namespace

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
    const FreadResult& header = input.splitFrom(11);
    runctl.UNITWD = std::string(header.text(1).substr(0, 2));
    input.seed = header.number(1);
    if (input.seed > 0)
        input.seed = -input.seed;
    RAND1(run.random, input.seed);
    fitRunPeriod(runctl);

    // Project block.
    proj.BTYPE = textLine(input, 20);
    proj.PNAME = textLine(input, 54);
    proj.PDESC = textLine(input, 54);
    proj.LOCATN = textLine(input, 50);
    proj.PHASE = textLine(input, 54);
    proj.SCHEME = textLine(input, 8);
    proj.CONYR = input.realValue();
    applyEvaluationYear(runctl, proj.CONYR);
    input.realValue();  // orientation: not used by the engine
    proj.FLAREA = input.realValue();
    proj.CCOST = input.realValue();
    proj.OCCDAY = input.realValue();
    proj.HOLDAY = input.realValue();
    runctl.ICODE = input.integerValue();

    // Weather: title and captions echoed into the weather summary.
    for (int k = 0; k < 2; ++k)
        run.files.weatherSummary().writeLine(fixedText(input.nextLine(), 1, 80));
    input.nextLine();
    proj.LOCATN = fixedText(input.line, 1, 50);
    wx.STNID = fixedText(input.line, 51, 6) + "  ";
    FREAD(fixedText(input.line, 57, 40), input.fields);
    wx.LAT = static_cast<float>(input.fields.number(1));
    wx.LONG = static_cast<float>(input.fields.number(2));
    wx.TMER = static_cast<float>(input.fields.number(3));
    wx.ELEVAT = static_cast<float>(input.fields.number(4));
    input.nextLine();  // month captions
    readStatisticsLine(input, 1, wx.TAVG);
    readStatisticsLine(input, 2, wx.TSTD);
    readStatisticsLine(input, 3, wx.TMAX);
    readStatisticsLine(input, 4, wx.TMXSD);
    readStatisticsLine(input, 5, wx.DPAVG);
    readStatisticsLine(input, 6, wx.DPSTD);
    readStatisticsLine(input, 7, wx.SOLAVG);
    readStatisticsLine(input, 8, wx.WNDAVG);
    const FreadResult& design = input.freeValue();
    for (int k = 1; k <= 3; ++k)
        wx.DESTMP[k] = static_cast<float>(design.number(k));
}

bool readEconomics(InputContext& input)
{
    ECON& econ = input.run.econ;
    ++input.run.runctl.IPAGE;
    input.nextLine();  // "ECONOMICS"
    float* const economics[] = {&econ.ELIFE, &econ.MLIFE, &econ.SLIFE, &econ.DISCR,
                                &econ.COSTE, &econ.ELCOST, &econ.ELESC, &econ.GSCOST,
                                &econ.GSESC, &econ.WTCOST, &econ.WTESC};
    for (float* value : economics)
        *value = input.realValue();
    return UPCASE(input.freeValue().firstChar(1)) == 'Y';
}

void readDemandSteps(InputContext& input)
{
    ECON& econ = input.run.econ;
    const FreadResult& rates = input.freeValue();
    econ.NDSTEP = rates.NUMS / 2;
    for (int k = 1; k <= econ.NDSTEP; ++k) {
        econ.DSTEP[k] = static_cast<float>(rates.number(2 * k - 1));
        econ.DRATE[k] = static_cast<float>(rates.number(2 * k));
    }
}

}  // namespace tarv
