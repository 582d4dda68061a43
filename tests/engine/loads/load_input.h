#pragma once
// A project read by the engine's input readers, as the main program reads it, and set up for the
// load calculation, in a scratch copy of the application folder. The tests of the load
// calculation's layers then drive its hours with weather set by hand.
#include "blocks/run_state.h"
#include "input/code_table_readers.h"
#include "input/input_assemblies.h"
#include "input/input_context.h"
#include "input/input_profiles.h"
#include "input/input_project.h"
#include "input/input_zones.h"
#include "input/run_parameters.h"
#include "loads/energy_setup.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarv::loadtest {

namespace fs = std::filesystem;
using testsupport::readFile;

// Run parameters: run type (1 input check, 3 HVAC, 4 passive), weather source (0 synthetic,
// 1 TMY2, 3 custom), first and last day, hourly output and comfort band.
inline std::string runParameters(int runType, int weather, int first = 1, int last = 365, int hourly = 0,
                                 const std::string& comfort = "68        79")
{
    return "Run type  : " + std::to_string(runType) + "\r\nWthr type : " + std::to_string(weather) +
           "\r\n1st day   : 3\r\nRun begin : " + std::to_string(first) + "\r\nRun end   : " + std::to_string(last) +
           "\r\nHourly out: " + std::to_string(hourly) + "\r\nCode Num  : 2\r\nSkip month: \r\nComfort   : " + comfort +
           "\r\n";
}

// A scratch application folder: the shipped Codes and temp folders of the built application.
class ApplicationFolder {
public:
    explicit ApplicationFolder(std::string_view purpose) : folder_(purpose)
    {
        for (const char* part : {"Codes", "temp"})
            fs::copy(fs::path(APP_DIR) / part, folder_ / part, fs::copy_options::recursive);
    }
    fs::path temp() const { return folder_ / "temp"; }
    fs::path path() const { return folder_.path(); }
    void write(const std::string& name, const std::string& text) const { folder_.write(fs::path("temp") / name, text); }
    std::string read(const std::string& name) const { return readFile(temp() / name); }

private:
    testsupport::ScratchFolder folder_;
};

class LoadInput {
public:
    explicit LoadInput(std::string_view purpose) : app_(purpose) {}
    ~LoadInput() { run_->files.closeAll(); }

    // Reads `input` with the run `parameters` as the main program does and, when the input reads
    // clean, sets up the load calculation. Returns the input's error count; the set-up's errors
    // stay in NERR.
    int setUp(const std::string& engineInput, const std::string& parameters = runParameters(1, 0))
    {
        app_.write("Kcalc$.inp", engineInput);
        app_.write("Kcalc$.tmp", parameters);
        testsupport::CurrentFolder here(app_.temp());
        Channels& f = run_->files;
        f.input().openExisting(files::kRunParameters);
        f.project().openExisting(files::kProject);
        f.simReport().openExistingOrNew(files::kSimReport);
        f.monitor().openExistingOrNew(files::kMonitor);
        f.weatherSummary().openExistingOrNew(files::kWeatherSummary);
        readRunParameters(*run_);
        readSkippedMonthsAndComfortBand(*run_);
        readHvacTable(*run_);
        readHeatingFuels(*run_);
        InputContext input(*run_);
        BLDG& b = run_->bldg;
        int errors = 0;
        auto section = [&](auto read) {
            b.NERR = 0;
            read();
            errors += b.NERR;
        };
        section([&] { readProjectAndWeather(input); });
        section([&] {
            if (readEconomics(input))
                readDemandSteps(input);
        });
        section([&] { readWallAssemblies(input); });
        section([&] { readWindowAssemblies(input); });
        section([&] { readProfiles(input); });
        section([&] {
            readZoneKeyword(input);
            readZones(input);
        });
        if (errors == 0 && input.DAYLIT == 1)
            section([&] { readDaylightTable(*run_); });
        b.NERR = 0;
        if (errors == 0)
            setUpLoads(*run_);
        run_->files.simReport().flush();
        run_->files.monitor().flush();
        return errors;
    }

    RunState& run() { return *run_; }
    std::string read(const std::string& name) const { return app_.read(name); }
    const ApplicationFolder& folder() const { return app_; }

private:
    ApplicationFolder app_;
    std::unique_ptr<RunState> run_ = std::make_unique<RunState>();
};

}  // namespace tarv::loadtest
