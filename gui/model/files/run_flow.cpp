#include "model/files/run_flow.h"

#include "model/data/hvac_table.h"
#include "model/files/building_matrix_checks.h"
#include "model/files/economics_checks.h"
#include "model/files/engine_input.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_info_checks.h"
#include "model/files/project_value_rules.h"
#include "model/files/run_verdict.h"
#include "model/files/type_profile_checks.h"
#include "model/files/zone_checks.h"
#include "model/project/project_model.h"
#include "model/project/weather_statistics_check.h"
#include "model/text/day_of_year.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace haldrix {

namespace {

const char* const dateMessage =
    "Please check the dates of the simulation period and enter the dates in: dd-mmm format.  Example: 15-Oct";

// The day text without the "-" that joins it to the year.
std::string withoutDash(std::string text)
{
    while (!text.empty() && (text.back() == '-' || text.back() == ' '))
        text.pop_back();
    return text;
}

RunMessage error(const std::string& text)
{
    return {"Error", text, false};
}

// The first of the number boxes that does not hold a number: its message.
std::optional<RunMessage> numberBoxFault(const RunEntries& entries, int unitSystem)
{
    const bool si = unitSystem == UnitSystem::SI;
    const char* degrees = si ? "degrees Celsius" : "degrees Fahrenheit";
    // The design temperatures go onto the engine input's line of words, as typed.
    const struct {
        const char* box;
        const std::string& text;
        bool mayBeEmpty;
        std::string example;
        bool word = false;
    } boxes[] = {
        {"Year", entries.year, false, "the year of the simulation, for example 2019"},
        {"Summer Dry-Bulb", entries.designTemps[0], false, std::string("the design temperature in ") + degrees, true},
        {"Summer Wet-Bulb", entries.designTemps[1], false, std::string("the design temperature in ") + degrees, true},
        {"Winter Dry-Bulb", entries.designTemps[2], false, std::string("the design temperature in ") + degrees, true},
        {"Lower Limit", entries.lowerLimit, false,
         std::string("the comfort limit in ") + degrees + (si ? ", for example 20" : ", for example 68")},
        {"Upper Limit", entries.upperLimit, false,
         std::string("the comfort limit in ") + degrees + (si ? ", for example 27" : ", for example 79")},
    };
    for (const auto& b : boxes) {
        if (trimmed(b.text).empty()) {
            if (b.mayBeEmpty)
                continue;
            return error("The " + std::string(b.box) + " box is empty.  Please enter " + b.example + ".");
        }
        if (!numberFault(b.text).empty() || (b.word && !wordNumberFault(b.text).empty()))
            return error("The " + std::string(b.box) + " box holds \"" + trimmed(b.text) +
                         "\", which is not a number.  Please enter " + b.example + ".");
    }
    return std::nullopt;
}

// The first of the number boxes whose value the simulation refuses: its message. The design
// temperatures lie within their ranges and the wet bulb and the winter dry bulb not above the
// summer dry bulb; the comfort limits lie within their range, the lower not above the upper,
// unless the upper is 0 (the default band).
std::optional<RunMessage> engineRangeFault(const RunEntries& entries, int unitSystem)
{
    const bool si = unitSystem == UnitSystem::SI;
    const std::string degrees = si ? "degrees Celsius" : "degrees Fahrenheit";
    const std::string designExample = "the design temperature in " + degrees;
    const std::string comfortExample = "the comfort limit in " + degrees + (si ? ", for example 20" : ", for example 68");
    const auto outside = [unitSystem](const char* box, const std::string& text, EngineValue value,
                                      const std::string& example) -> std::optional<RunMessage> {
        if (engineTakes(value, numberOf(text), unitSystem))
            return std::nullopt;
        return error("The " + std::string(box) + " box holds \"" + trimmed(text) + "\", outside the " +
                     engineRangeText(value, unitSystem) + " the simulation takes.  Please enter " + example + ".");
    };
    const auto above = [](const char* box, const std::string& text, const char* other, const std::string& otherText,
                          const std::string& example) {
        return error("The " + std::string(box) + " " + trimmed(text) + " lies above the " + other + " " +
                     trimmed(otherText) + ".  Please enter " + example + ".");
    };
    const struct {
        const char* box;
        const std::string& text;
        EngineValue value;
    } design[] = {{"Summer Dry-Bulb", entries.designTemps[0], EngineValue::SummerDesignDryBulb},
                  {"Summer Wet-Bulb", entries.designTemps[1], EngineValue::DesignWetBulb},
                  {"Winter Dry-Bulb", entries.designTemps[2], EngineValue::WinterDesignDryBulb}};
    for (const auto& d : design)
        if (auto fault = outside(d.box, d.text, d.value, designExample))
            return fault;
    // Judged as the engine input holds them, converted.
    const auto held = [unitSystem](const auto& d) { return engineValueOf(d.value, numberOf(d.text), unitSystem); };
    for (int k = 1; k <= 2; ++k)
        if (held(design[k]) > held(design[0]))
            return above(design[k].box, design[k].text, design[0].box, design[0].text, designExample);

    if (numberOf(entries.upperLimit) == 0)
        return std::nullopt;  // the default band
    if (auto fault = outside("Lower Limit", entries.lowerLimit, EngineValue::ComfortLimit, comfortExample))
        return fault;
    if (auto fault = outside("Upper Limit", entries.upperLimit, EngineValue::ComfortLimit, comfortExample))
        return fault;
    if (numberOf(entries.lowerLimit) > numberOf(entries.upperLimit))
        return above("Lower Limit", entries.lowerLimit, "Upper Limit", entries.upperLimit, comfortExample);
    return std::nullopt;
}

// The text of design temperature `i` (1 to 3) a run writes: the project's own where the box holds
// the value the project holds, else the box's.
const std::string& designTemperatureText(const ProjectModel& m, const RunEntries& entries, std::size_t i)
{
    const std::string& typed = entries.designTemps[i - 1];
    const std::string& held = m.weather.designTemps[i];
    return plainDecimalOf(trimmed(typed)) == plainDecimalOf(trimmed(held)) ? held : typed;
}

// The design temperatures stand on one line of the engine input, of which the engine reads the
// 132 columns after "DesTemps: ": a longer line would reach it cut, a temperature of 44 as 4. An
// SI project's are written converted, to a tenth of a degree.
std::optional<RunMessage> designLineFault(const ProjectModel& m, const RunEntries& entries)
{
    constexpr std::size_t designLineColumns = 132;
    if (m.identity.unitSystem == UnitSystem::SI)
        return std::nullopt;
    std::vector<std::string> texts;
    std::string joined;
    for (std::size_t i = 1; i <= 3; ++i) {
        texts.push_back(designTemperatureText(m, entries, i));
        joined += (i == 1 ? "" : " ") + texts.back();
    }
    // The line as the writer writes it, the white space after its last value aside.
    std::string words = valuesAsWritten(m.weather.designTempsAsRead, texts, joined);
    words.erase(std::min(words.size(), words.find_last_not_of(" \t") + 1));
    if (words.size() <= designLineColumns)
        return std::nullopt;
    return error("The three design temperatures take " + std::to_string(words.size()) +
                 " characters of their line, past the " + std::to_string(designLineColumns) +
                 " the simulation reads.  Please enter the design temperatures with fewer digits.");
}

RunPlan::Before recordOf(const ProjectModel& m)
{
    return {m.session.lastRunType, m.session.resultsUnsaved, m.session.designTempsValid, m.weather.designTemps,
            m.identity.weatherSeedText, m.identity.inputFormatNumber, m.run, m.tempResults};
}

// The run before comes back; the year stays as the run dialog now shows it.
void putBack(ProjectModel& m, const RunPlan::Before& b)
{
    m.session.lastRunType = b.lastRunType;
    m.session.resultsUnsaved = b.resultsUnsaved;
    putBackResults(m, b.tempResults);
    m.session.designTempsValid = b.designTempsValid;
    m.weather.designTemps = b.designTemps;
    m.identity.weatherSeedText = b.weatherSeedText;
    m.identity.inputFormatNumber = b.inputFormatNumber;
    const std::string year = m.run.evaluationYear;
    m.run = b.run;
    m.run.evaluationYear = year;
}

std::string readTempFile(const ProjectModel& model, const char* name)
{
    try {
        return readFileBytes(paths::appFile(model.appPath, std::string("\\temp\\") + name));
    } catch (const FileError&) {
        return {};
    }
}

std::string lines(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += "    " + text + "\r\n";
    return joined;
}

// The engine runs on the HVAC system table of the project's energy code, the one the HVAC catalog
// edited when there is one: a table the catalog refuses is refused before the run, in its words.
std::optional<RunMessage> hvacTableFault(const ProjectModel& m)
{
    try {
        readHvacTable(hvacTablePath(m));
        return std::nullopt;
    } catch (const FileError& e) {
        std::string what = e.what();
        if (!what.empty() && what.back() != '.')
            what += '.';
        std::string text = "The run cannot use this HVAC system table:\n\n" + what + "\n\nCorrect the line named";
        if (hvacTableIsEdited(m))
            text += ", or delete it so that runs read the shipped table " + paths::pathText(shippedHvacTablePath(m));
        return RunMessage{"HVAC system table", text + ".", false};
    }
}

// A file the run could not write or read: what happened, that the simulation was not run, and
// the file's own detail.
RunMessage notRun(const FileError& e)
{
    return {errorMessageTitle(e.number), errorMessageText(e) + " The simulation was not run.\n\n" + e.what(), false};
}

}  // namespace

std::string timeOfDayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, local.tm_min, local.tm_sec,
                  local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

std::string completionStatus(const std::string& timeOfDay, double elapsedSeconds)
{
    return "Simulation Completed at " + timeOfDay + "\r" + "Total time = " + elapsedSecondsText(elapsedSeconds) +
           " Sec.";
}

RunPeriod runPeriodOf(const std::string& firstDay, const std::string& lastDay, const std::string& yearText)
{
    RunPeriod period;
    // The year as the simulation reads its line ("2025,", "2025."); an empty box is no year.
    const std::optional<double> number =
        trimmed(yearText).empty() ? std::nullopt : keyedNumberOf(yearText);
    period.year = number ? runYearOf(*number) : 0;
    // A year too large for a whole number is no year of the calendar (DayOfYear refuses 0).
    const int y = std::fabs(period.year) < 1e6 ? static_cast<int>(period.year) : 0;
    const std::optional<int> first = DayOfYear(withoutDash(firstDay), y);
    const std::optional<int> last = DayOfYear(withoutDash(lastDay), y);
    if (!first || !last || static_cast<double>(y) != period.year) {
        period.fault = RunPeriod::Fault::NotDates;
        return period;
    }
    period.firstDay = *first;
    period.lastDay = *last;
    period.daysInYear = *DayOfYear("31-Dec", y);
    if (*first > *last)
        period.fault = RunPeriod::Fault::EndsBeforeItBegins;
    return period;
}

PreparedRun prepareRun(ProjectModel& m, const RunEntries& entries)
{
    PreparedRun prepared;
    if (entries.recordedWeather) {
        if (trimmed(entries.firstDay).empty() || trimmed(entries.lastDay).empty()) {
            prepared.refusal = {"Simulation period", "Please enter the simulation period in: dd-mmm format.  Example: 15-Oct",
                                true};
            return prepared;
        }
        if (!m.session.recordedWeatherPicked) {
            prepared.refusal = {"Weather data file",
                                "You will use recorded weather data but you have not picked the weather data file. "
                                "Please click the Recorded Weather button and enter the correct weather data file. ",
                                true};
            return prepared;
        }
    }
    if (const std::optional<RunMessage> fault = numberBoxFault(entries, m.identity.unitSystem)) {
        prepared.refusal = *fault;
        return prepared;
    }
    if (const std::optional<RunMessage> fault = engineRangeFault(entries, m.identity.unitSystem)) {
        prepared.refusal = *fault;
        return prepared;
    }
    if (const std::optional<RunMessage> fault = designLineFault(m, entries)) {
        prepared.refusal = *fault;
        return prepared;
    }
    if (const std::optional<RunMessage> fault = hvacTableFault(m)) {
        prepared.refusal = *fault;
        return prepared;
    }

    // Year and period: the year box shows the four-digit year of a year the simulation takes
    // whatever becomes of the run; the project takes it only with a run that starts.
    const RunPeriod period = runPeriodOf(entries.firstDay, entries.lastDay, entries.year);
    if (!engineTakes(EngineValue::EvaluationYear, period.year, m.identity.unitSystem)) {
        prepared.refusal = error("The Year box holds \"" + trimmed(entries.year) + "\", outside the years " +
                                 engineRangeText(EngineValue::EvaluationYear, m.identity.unitSystem) +
                                 " the simulation takes.  Please enter the year of the simulation, for example 2019.");
        return prepared;
    }
    if (period.year != std::floor(period.year)) {
        prepared.refusal = error("The Year box holds \"" + trimmed(entries.year) +
                                 "\", which is no whole year.  Please enter the year of the simulation, for example "
                                 "2019.");
        return prepared;
    }
    // The Year box as the dialog showed it holds the project's own year, which the simulation reads
    // as its line writes it: it keeps its text and is judged as written below. A year typed into the
    // box is read by the box's rule ("19" is 2019) and shown and kept as its four digits.
    const std::string runYear = rightText(signedText(period.year), 4);
    const bool projectsOwnYear = entries.year == m.identity.projectInfo[ProjectInfoField::EvaluationYear];
    prepared.yearText = projectsOwnYear ? entries.year : runYear;
    if (period.fault == RunPeriod::Fault::NotDates) {
        prepared.refusal = error(dateMessage);
        return prepared;
    }
    if (period.fault == RunPeriod::Fault::EndsBeforeItBegins) {
        prepared.refusal = error("The simulation period ends before it begins: the first day comes after the last day. " +
                                 std::string(dateMessage));
        return prepared;
    }
    const int y = static_cast<int>(period.year);
    RunParameters parameters;
    for (int month = 1; month <= 12; ++month)
        if (entries.skipMonth[static_cast<std::size_t>(month - 1)])
            parameters.skippedMonths.push_back(month);
    if (parameters.skippedMonths.size() == 12) {
        prepared.refusal = error("All twelve months are marked to be skipped. Click at least one month again so that "
                                 "it is simulated.");
        return prepared;
    }
    // The project's own numbers, with the run's year, as Project Information judges them: the
    // engine is not started on a project block it refuses (an empty Occ. Days among them).
    std::array<std::string, projectInfoCount> info = m.identity.projectInfo;
    info[ProjectInfoField::EvaluationYear] = prepared.yearText;
    if (const std::optional<std::string> fault =
            projectNumbersFault(info, m.identity.unitSystem, EmptyNumber::AsTheRunTakesIt)) {
        prepared.refusal = {"Project Information", *fault + "  Please give it in Project Information before the run.",
                            false};
        return prepared;
    }
    // The weather summary as the weather form judges it: the site, each monthly statistic and the
    // months' statistics together. The design temperatures the run writes are the dialog's, judged
    // above as its boxes, not those the statistics would give.
    if (holdsWeatherLines(m.weather))
        if (const std::optional<std::string> fault = weatherStatisticsFault(
                keepingDesignTemperatures(engineWeatherOf(m.weather, m.identity.unitSystem)), m.identity.unitSystem)) {
            prepared.refusal = {"Weather Data",
                                *fault + "  Please correct it in the weather data of Project Information before the run.",
                                false};
            return prepared;
        }
    // The economic values and demand steps as the economics forms judge them.
    if (const std::optional<std::string> fault = projectEconomicsFault(m)) {
        prepared.refusal = {"Economics", *fault + "  Please correct it in Economics before the run.", false};
        return prepared;
    }
    // The wall and window types in use and the use profiles as their forms judge them.
    if (const std::optional<std::string> fault = projectTypesAndProfilesFault(m)) {
        prepared.refusal = {"Zone Description", *fault, false};
        return prepared;
    }
    // Every zone as its own OK judges it: the engine is not started on a zone value no form would
    // take (one a project file brought, an outdoor air of CS 50 among them).
    if (const std::optional<ZoneFault> fault = projectZonesFault(m)) {
        prepared.refusal = {"Zone Description",
                            fault->roadStatement + "  Please correct it in Zone Description before the run.", false};
        return prepared;
    }
    if (const std::optional<std::string> fault = projectSizeFault(m)) {
        prepared.refusal = {"Zone Description", *fault, false};
        return prepared;
    }
    // The levels of the building matrix and the zone line each zone takes its floors from.
    if (const std::optional<std::string> fault = buildingMatrixFault(m)) {
        prepared.refusal = {"Building Sketch", *fault, false};
        return prepared;
    }
    m.run.evaluationYear = runYear;
    m.identity.projectInfo[ProjectInfoField::EvaluationYear] = prepared.yearText;

    RunPlan plan;
    plan.started = std::chrono::steady_clock::now();
    plan.before = recordOf(m);
    plan.workingFolder = paths::appFile(m.appPath, "\\temp");
    plan.enginePath = m.appPath + "/tarv-10d";
    plan.prior = PriorRunOutputs(plan.workingFolder);
    try {
        plan.prior.moveAside();
    } catch (const FileError& e) {
        prepared.refusal = notRun(e);
        prepared.failed = true;
        return prepared;
    }

    m.session.lastRunType = m.session.runType;
    // A design temperature left as the dialog showed it keeps the project's own text.
    for (std::size_t i = 1; i <= 3; ++i)
        m.weather.designTemps[i] = std::string(designTemperatureText(m, entries, i));
    m.run.firstWeekday = firstWeekday(y);
    m.run.skippedMonthCount = 0;
    for (int month : parameters.skippedMonths)
        m.run.skippedMonths[static_cast<std::size_t>(++m.run.skippedMonthCount)] = monthNames[month - 1];
    m.run.comfortLowerLimit = static_cast<float>(wellFormedNumberOf(entries.lowerLimit).value_or(0));
    m.run.comfortUpperLimit = static_cast<float>(wellFormedNumberOf(entries.upperLimit).value_or(0));
    try {
        m.identity.inputFormatNumber = 4;
        // The engine's input and its run parameters are one run's: both are replaced, or neither.
        StagedFileSet input("the run's input in the temp folder");
        WriteEngineInput(m, entries.repeatWeatherSequence ? std::string(fixedWeatherSeed) : newSeedText(), &input);
        parameters.runType = m.session.runType;
        parameters.recordedWeatherFormat = entries.recordedWeather ? m.run.recordedWeatherFormat : 0;
        parameters.firstWeekday = m.run.firstWeekday;
        parameters.firstDay = period.firstDay;
        parameters.lastDay = period.lastDay;
        parameters.hourlyOutput = entries.hourlyOutput ? 1 : 0;
        parameters.energyCode = m.identity.energyCode;
        parameters.comfortLower = m.run.comfortLowerLimit;
        parameters.comfortUpper = m.run.comfortUpperLimit;
        input.addLines(paths::appFile(m.appPath, "\\temp\\Kcalc$.tmp"), runParameterLines(parameters));
        input.publish();
    } catch (const FileError& e) {
        plan.prior.restore();
        putBack(m, plan.before);
        prepared.refusal = notRun(e);
        prepared.failed = true;
        return prepared;
    }
    m.session.designTempsValid = true;
    m.run.firstDay = entries.firstDay;
    m.run.lastDay = entries.lastDay;
    m.session.resultsUnsaved = true;
    ownResultsByRun(m);

    plan.hourlyOutput = entries.hourlyOutput;
    plan.weatherSource = parameters.recordedWeatherFormat;
    plan.firstDay = entries.firstDay;
    plan.lastDay = entries.lastDay;
    for (int i = 1; i <= m.run.skippedMonthCount; ++i)
        plan.skippedMonths.push_back(m.run.skippedMonths[static_cast<std::size_t>(i)]);
    plan.firstWeekday = m.run.firstWeekday;
    plan.evaluationYear = m.run.evaluationYear;
    prepared.plan = std::move(plan);
    return prepared;
}

void abandonRun(ProjectModel& model, RunPlan& plan)
{
    plan.prior.restore();
    putBack(model, plan.before);
}

RunFinish finishRun(ProjectModel& m, RunPlan& plan, const ProcessEnd& ended)
{
    RunFinish finish;
    const std::string monitor = readTempFile(m, "Monitor.txt");
    const RunVerdict verdict = judgeEngineRun(m.session.lastRunType, ended, monitor);
    finish.elapsedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - plan.started).count();
    if (verdict.complete) {
        plan.prior.discard();
        finish.complete = true;
        finish.status = completionStatus(timeOfDayText(), finish.elapsedSeconds);
        return finish;
    }
    finish.stopped = ended.stopped;
    const std::string what = finish.stopped ? "stopped" : "failed";
    finish.errorLines = engineErrorLines(monitor, readTempFile(m, "Sim$.out"));
    const FailedRunFolder kept = plan.prior.restoreKeepingFailedRun();
    finish.failedRunFolder = kept.folder;
    const std::string resultsBefore = resultsBeforeSentence(plan.before.tempResults);
    putBack(m, plan.before);
    finish.status = "Simulation " + what + " at " + timeOfDayText() + "\r" + verdict.summary;
    std::string text = verdict.detail;
    if (!finish.errorLines.empty())
        text += "\r\n\r\nThe engine's error lines:\r\n" + lines(finish.errorLines);
    else
        text += "\r\n";
    if (const std::string files = failedRunFilesSentence("The " + what + " run's", kept); !files.empty())
        text += "\r\n" + files;
    if (!resultsBefore.empty())
        text += "\r\n\r\n" + resultsBefore;
    finish.failure = {"Simulation " + what, text, false};
    return finish;
}

void markResultsReviewed(ProjectModel& model)
{
    model.session.outputSaved = false;
    model.session.resultsLoaded = true;
    model.session.inputSaved = false;
    model.session.runType = RunType::None;
}

}  // namespace haldrix
