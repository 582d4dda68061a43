#include "run/main_program.h"

#include "blocks/run_state.h"
#include "input/code_table_readers.h"
#include "input/input_assemblies.h"
#include "input/input_context.h"
#include "input/input_profiles.h"
#include "input/input_project.h"
#include "input/input_zones.h"
#include "input/run_parameters.h"
#include "io/channel.h"
#include "io/control_bytes.h"
#include "io/engine_stop.h"
#include "loads/energy_setup.h"
#include "reports/hourly_files.h"
#include "reports/page_header.h"
#include "reports/progress_log.h"
#include "reports/report_openings.h"
#include "run/clock.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <utility>
#include <memory>
#include <string>

namespace tarv {

namespace {

void setRunDate(RunState& run)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    run.runctl.IRDATE[1] = static_cast<int16_t>(local.tm_year + 1900);
    run.runctl.IRDATE[2] = static_cast<int16_t>(local.tm_mon + 1);
    run.runctl.IRDATE[3] = static_cast<int16_t>(local.tm_mday);
    run.proj.RUNYR = static_cast<float>(run.runctl.IRDATE[1]);
}

// The outputs first, so that a run that stops on its inputs leaves no earlier run's outputs
// behind looking like its own.
void openChannels(Channels& files)
{
    openOutputChannels(files);
    files.input().openExisting(files::kRunParameters);
    files.recordedWeather().openExistingOrNew(files::kRecordedWeather);
    files.project().openExisting(files::kProject);
}

// The progress log last: while any other output can still fail to close, the log is open for
// the message.
void closeOutputs(Channels& files)
{
    const int order[] = {4, 6, 8, 9, 10, 11, 12, 13, 14, 7};
    for (int number : order)
        files[number].close();
}

void reportStop(RunState* run, const EngineStop& stop)
{
    const std::string message = showControlBytes(stop.message);
    std::fprintf(stderr, "Tarv-10D stopped: %s (exit status %d)\n", message.c_str(), stop.status);
    if (!run || !run->files.monitor().isOpen())
        return;
    try {
        writeEngineStopped(run->files.monitor(), message, stop.status);
    } catch (const EngineStop&) {
        // The progress log cannot be written either: the console has the message.
    }
}

// The stop of a run whose input holds errors, counted by the input sections or by the load
// set-up's checks.
EngineStop inputErrorsStop(int errors)
{
    return EngineStop{kExitInputErrors,
                      "the project input has " + std::to_string(errors) + (errors == 1 ? " error" : " errors")};
}

// Input sections are framed in the progress log; each section's errors are counted in NERR and
// added to the run's total when the section closes.
void openSection(InputContext& input, InputSection section)
{
    FORM(input.run.files.monitor(), kOpenFrame, section, input.run.bldg.NERR);
}

void closeSection(InputContext& input, InputSection section)
{
    BLDG& b = input.run.bldg;
    input.TOTERR += b.NERR;
    FORM(input.run.files.monitor(), kCloseFrame, section, b.NERR);
    b.NERR = 0;
}

// Input sections 1 to 7 of the engine input, each in its frame. The zone section's keyword is
// confirmed by a closing frame of its own before the zones are read.
void readInputSections(InputContext& input)
{
    RunState& run = input.run;
    Channel& monitor = run.files.monitor();
    run.bldg.NERR = 0;
    openSection(input, kWeatherSection);
    readProjectAndWeather(input);
    closeSection(input, kWeatherSection);
    writeWeatherDataRead(monitor, run.proj.LOCATN);

    openSection(input, kEconomicsSection);
    const bool demandCharges = readEconomics(input);
    closeSection(input, kEconomicsSection);
    if (demandCharges) {
        openSection(input, kDemandSection);
        readDemandSteps(input);
        closeSection(input, kDemandSection);
    }

    openSection(input, kWallSection);
    readWallAssemblies(input);
    closeSection(input, kWallSection);
    openSection(input, kWindowSection);
    readWindowAssemblies(input);
    closeSection(input, kWindowSection);
    openSection(input, kProfileSection);
    readProfiles(input);
    closeSection(input, kProfileSection);

    openSection(input, kZoneSection);
    readZoneKeyword(input);
    FORM(monitor, kCloseFrame, kZoneSection, run.bldg.NERR);
    readZones(input);
}

}  // namespace

void openOutputChannels(Channels& files)
{
    const std::pair<Channel&, const char*> outputs[] = {
        {files.monitor(), files::kMonitor},
        {files.simReport(), files::kSimReport},
        {files.weatherReport(), files::kWeatherReport},
        {files.comfortReport(), files::kComfortReport},
        {files.weatherSummary(), files::kWeatherSummary},
        {files.hourlyEnergy(), files::kHourlyEnergy},
        {files.debugTrace(), files::kDebugTrace},
        {files.hourlyWeather(), files::kHourlyWeather},
        {files.hourlyTemperature(), files::kHourlyTemperature},
    };
    // Every output that can be is emptied before the first that cannot ends the run, so that
    // nothing of an earlier run is left looking current beside it.
    std::optional<EngineStop> firstFailure;
    for (const auto& [channel, name] : outputs) {
        try {
            channel.openNew(name);
        } catch (const EngineStop& stop) {
            if (!firstFailure)
                firstFailure = stop;
        }
    }
    if (firstFailure)
        throw *firstFailure;
}

int TARV10D(RunState& run)
{
    RUNCTL& r = run.runctl;
    BLDG& b = run.bldg;
    Channels& files = run.files;

    setRunDate(run);
    int hour = 0;
    int minute = 0;
    timeOfDay(hour, minute);
    for (int m = 1; m <= 12; ++m)
        r.MONUSE[m] = 1;
    for (int z = 1; z <= kMaxZones; ++z)
        b.ZOAFLG[z] = 0;

    openChannels(files);
    InputContext input(run);
    input.DAYLIT = 0;
    run.econ.NDSTEP = 0;
    r.IPAGE = 1;
    writeBanner(files.simReport());

    readRunParameters(run);
    writeComfortReportTitle(run);
    readSkippedMonthsAndComfortBand(run);
    readHvacTable(run);
    readHeatingFuels(run);

    Channel& monitor = files.monitor();
    readInputSections(input);
    files.project().close();
    closeSection(input, kZoneSection);
    writeInputResult(monitor, run.proj.PNAME, input.TOTERR);
    openSection(input, kDaylightSection);

    bool inputErrors = input.TOTERR > 0;
    if (!inputErrors) {
        if (input.DAYLIT == 1) {
            readDaylightTable(run);
            r.IPAGE += 2;
            files.input().close();
            closeSection(input, kDaylightSection);
        }
        timeOfDay(hour, minute);
        if (r.IHRLY == 1)
            writeHourlyOpenings(run, hour, minute);

        monitor.writeLine("Calling Energy Set Up.        ");
        setUpLoads(run);
        writeHourlyHeadings(run);
        writeZonePreprocessing(monitor, b);
        input.TOTERR += b.NERR;
        inputErrors = input.TOTERR != 0;
    }

    int status = kExitNormal;
    if (inputErrors) {
        writeInputResult(files.simReport(), withoutTrailingBlanks(run.proj.SCHEME), input.TOTERR);
        if (input.tableOverflows > 0)
            throw EngineStop{kExitUnreadableInput,
                             "the project has more zones, surfaces, assemblies or profiles than "
                             "the engine holds (see the errors above)"};
        // Told before the outputs close, so that an output that cannot be written still ends
        // the run with its own status.
        const EngineStop stop = inputErrorsStop(input.TOTERR);
        reportStop(&run, stop);
        status = stop.status;
    } else {
        writeIntegrityLines(files.simReport());
        writeIntegrityLines(monitor);
        if (r.IRUN != 1) {
            ++r.IPAGE;
            writeSectionThreeHeading(run, hour, minute);
            writeSimulationStart(monitor);
            WETHER(run);
        }
    }
    closeOutputs(files);
    return status;
}

int runEngine()
{
    std::unique_ptr<RunState> run;
    try {
        run = std::make_unique<RunState>();
        return TARV10D(*run);
    } catch (const EngineStop& stop) {
        reportStop(run.get(), stop);
        if (run)
            run->files.closeAll();
        return stop.status;
    } catch (const std::exception& error) {
        const EngineStop stop{kExitUnreadableInput, std::string("internal failure: ") + error.what()};
        reportStop(run.get(), stop);
        if (run)
            run->files.closeAll();
        return stop.status;
    }
}

}  // namespace tarv
