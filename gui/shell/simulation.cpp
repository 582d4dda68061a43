#include "shell/simulation.h"

#include "paths/file_path.h"
#include "model/files/engine_input.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/day_of_year.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/engine_process.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "results/front_matter.h"
#include "shell/prior_run_outputs.h"
#include "shell/results_link.h"
#include "shell/run_parameter_file.h"

#include <chrono>
#include <ctime>
#include <memory>

namespace haldrix {

const char* const monthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

namespace {

const char* const dateMessage =
    "Please check the dates of the simulation period and enter the dates in: dd-mmm format.  Example: 15-Oct";

std::string withDash(std::string text)
{
    if (text.empty() || text.back() != '-')
        text += '-';
    return text;
}

// The day text without the "-" that joins it to the year.
std::string withoutDash(std::string text)
{
    while (!text.empty() && (text.back() == '-' || text.back() == ' '))
        text.pop_back();
    return text;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string readMonitor(const ProjectModel& model)
{
    try {
        return readFileBytes(paths::appFile(model.appPath, "\\temp\\Monitor.txt"));
    } catch (const FileError&) {
        return {};
    }
}

}  // namespace

std::string enginePath(const ProjectModel& model)
{
    return model.appPath + "/tarv-10d";
}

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

RunReport SimulationRun::run(const RunEntries& entries, const std::function<void()>& onTick)
{
    const auto start = std::chrono::steady_clock::now();
    RunReport report;
    ProjectModel& m = model_;

    if (entries.recordedWeather) {
        if (trimmed(entries.firstDay).empty() || trimmed(entries.lastDay).empty()) {
            desktop_.beep();
            messages_.box("Please enter the simulation period in: dd-mmm format.  Example: 15-Oct", "Simulation period",
                          MessageButtons::Ok, MessageIcon::Exclamation);
            return report;
        }
        if (m.session.recordedWeatherPicked == 0) {
            desktop_.beep();
            messages_.box("You will use recorded weather data but you have not picked the weather data file. Please "
                          "click the Recorded Weather button and enter the correct weather data file. ",
                          "Weather data file", MessageButtons::Ok, MessageIcon::Exclamation);
            return report;
        }
    }

    // The run's flags and the outputs of the run before come back as they were if this run fails.
    const auto before = std::make_unique<ProjectModel>(m);
    auto fail = [&](RunEnd end) {
        const std::string year = m.run.evaluationYear;
        m = *before;
        m.run.evaluationYear = year;
        m.identity.projectInfo[ProjectInfoField::EvaluationYear] = year;
        report.end = end;
        return report;
    };

    m.session.lastRunType = m.session.runType;
    for (int i = 1; i <= 3; ++i)
        m.weather.designTemps[static_cast<std::size_t>(i)] = entries.designTemps[static_cast<std::size_t>(i - 1)];

    // Period and year.
    double year = numberOf(entries.year);
    if (year < 100)
        year += 2000;
    report.yearText = rightText(signedText(year), 4);
    m.run.evaluationYear = report.yearText;
    m.identity.projectInfo[ProjectInfoField::EvaluationYear] = report.yearText;
    const int y = static_cast<int>(year);
    m.run.runPeriod[1] = withDash(entries.firstDay) + m.run.evaluationYear;
    m.run.runPeriod[2] = withDash(entries.lastDay) + m.run.evaluationYear;
    const std::optional<int> firstDay = DayOfYear(withoutDash(entries.firstDay), y);
    const std::optional<int> lastDay = DayOfYear(withoutDash(entries.lastDay), y);
    if (!firstDay || !lastDay || static_cast<double>(y) != year) {
        messages_.box(dateMessage, "Error", MessageButtons::Ok, MessageIcon::Exclamation);
        return fail(RunEnd::Refused);
    }
    if (*firstDay > *lastDay) {
        messages_.box("The simulation period ends before it begins: the first day comes after the last day. " +
                          std::string(dateMessage),
                      "Error", MessageButtons::Ok, MessageIcon::Exclamation);
        return fail(RunEnd::Refused);
    }
    RunParameters parameters;
    for (int month = 1; month <= 12; ++month)
        if (entries.skipMonth[static_cast<std::size_t>(month - 1)])
            parameters.skippedMonths.push_back(month);
    if (parameters.skippedMonths.size() == 12) {
        messages_.box("All twelve months are marked to be skipped. Click at least one month again so that it is "
                      "simulated.",
                      "Error", MessageButtons::Ok, MessageIcon::Exclamation);
        return fail(RunEnd::Refused);
    }
    m.run.firstWeekday = firstWeekday(y);

    PriorRunOutputs prior(paths::appFile(m.appPath, "\\temp"));
    try {
        prior.moveAside();
        m.identity.inputFormatNumber = 4;
        // The run never saves on the way out, so the writer's outcome asks for nothing.
        const EngineInputFile input =
            WriteEngineInput(m, entries.repeatWeatherSequence ? std::string(fixedWeatherSeed) : newSeedText());
        (void)input;

        m.run.skippedMonthCount = 0;
        for (int month : parameters.skippedMonths)
            m.run.skippedMonths[static_cast<std::size_t>(++m.run.skippedMonthCount)] = monthNames[month - 1];
        m.run.comfortLowerLimit = static_cast<float>(numberOf(entries.lowerLimit));
        m.run.comfortUpperLimit = static_cast<float>(numberOf(entries.upperLimit));
        parameters.runType = m.session.runType;
        parameters.recordedWeatherFormat = entries.recordedWeather ? m.run.recordedWeatherFormat : 0;
        parameters.firstWeekday = m.run.firstWeekday;
        parameters.firstDay = *firstDay;
        parameters.lastDay = *lastDay;
        parameters.hourlyOutput = entries.hourlyOutput ? 1 : 0;
        parameters.energyCode = m.identity.energyCode;
        parameters.comfortLower = m.run.comfortLowerLimit;
        parameters.comfortUpper = m.run.comfortUpperLimit;
        TextFileWriter tmp(paths::appFile(m.appPath, "\\temp\\Kcalc$.tmp"));
        for (const std::string& line : runParameterLines(parameters))
            tmp.writeLine(line);
        tmp.commit();

        m.session.designTempsValid = 1;
        results::FrontMatterRun frontMatter;
        frontMatter.weatherSource = parameters.recordedWeatherFormat;
        frontMatter.firstDay = entries.firstDay;
        frontMatter.lastDay = entries.lastDay;
        for (int i = 1; i <= m.run.skippedMonthCount; ++i)
            frontMatter.skippedMonths.push_back(m.run.skippedMonths[static_cast<std::size_t>(i)]);
        frontMatter.firstWeekday = m.run.firstWeekday;
        frontMatter.evaluationYear = m.run.evaluationYear;
        results::stampRunClock(frontMatter);
        const FrontMatterWritten written = results_.writeFrontMatter(frontMatter);
        if (written != FrontMatterWritten::Yes) {
            prior.restore();
            report.zoneError = written == FrontMatterWritten::ZoneError;
            return fail(RunEnd::Failed);
        }
    } catch (const FileError& e) {
        prior.restore();
        fail(RunEnd::Failed);
        ShowErrorMessage(e);
        return report;
    }
    m.run.runPeriod[0] = entries.firstDay;
    m.run.runPeriod[1] = entries.lastDay;
    m.session.resultsUnsaved = 1;

    const ProcessEnd ended = engine_.runToEnd(enginePath(m), paths::appFile(m.appPath, "\\temp"), onTick, tickMs);
    const RunVerdict verdict = judgeEngineRun(m.session.lastRunType, ended, readMonitor(m));
    report.elapsedSeconds = secondsSince(start);
    desktop_.beep();
    if (!verdict.complete) {
        prior.restore();
        fail(RunEnd::Failed);
        report.status = "Simulation failed at " + timeOfDayText() + "\r" + verdict.summary;
        messages_.box(verdict.detail + "\r\n\r\nThe results of the previous run are kept as they were.",
                      "Simulation failed", MessageButtons::Ok, MessageIcon::Exclamation);
        return report;
    }
    prior.discard();
    results_.setHourlyOutput(entries.hourlyOutput ? 1 : 0);
    report.end = RunEnd::Completed;
    report.status = completionStatus(timeOfDayText(), report.elapsedSeconds);
    return report;
}

}  // namespace haldrix
