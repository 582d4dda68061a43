#pragma once
// A weather-only engine run for the clock's tests and benchmark: a RunState with the site and
// statistics of a warm coastal city, its report channels in a scratch temp folder (which holds
// the shipped day sequence files), driven through WETHER without the input readers.
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/run_state.h"
#include "loads/energy_setup.h"
#include "numerics/random.h"
#include "run/clock.h"
#include "run/main_program.h"
#include "support/files.h"
#include "support/scratch_folder.h"

namespace tarv::clocktest {

namespace fs = std::filesystem;
using testsupport::linesOf;
using testsupport::readFile;

// How often `what` stands in `text`.
inline int countOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The numbers after the label of the weather report's monthly validation rows that begin with it
// (" INPUT VAL =", " THIS YEAR ="), one row per month.
inline std::vector<std::vector<float>> validationRows(const std::string& report,
                                                      const std::string& label)
{
    std::vector<std::vector<float>> rows;
    for (const std::string& line : linesOf(report)) {
        if (line.compare(0, label.size(), label) != 0)
            continue;
        std::istringstream in(line.substr(label.size()));
        std::vector<float> values;
        for (float x; in >> x;)
            values.push_back(x);
        rows.push_back(values);
    }
    return rows;
}

class WeatherOnlyRun {
public:
    explicit WeatherOnlyRun(const std::string& name) : folder_("engine-clock-" + name)
    {
        fs::create_directories(folder_ / "weather");
        for (const char* f : {"Sequence-Normal.txt", "Sequence-LeapYr.txt"})
            fs::copy_file(fs::path(SOURCE_DIR) / "data/temp/weather" / f, folder_ / "weather" / f);
        here_.emplace(folder_.path());
        fill();
    }
    ~WeatherOnlyRun() { run->files.closeAll(); }

    // Puts a recorded weather file in place as Kcalc$.tmy (before open()).
    void useRecordedFile(const std::string& source, int layout)
    {
        fs::copy_file(source, folder_ / "Kcalc$.tmy", fs::copy_options::overwrite_existing);
        run->runctl.IWTYPE = layout;
    }

    // Opens the channels as the main program does and runs the load calculation's set-up.
    void open()
    {
        run->files.recordedWeather().openExistingOrNew(files::kRecordedWeather);
        openOutputChannels(run->files);
        setUpLoads(*run);
    }

    void simulate()
    {
        open();
        WETHER(*run);
        run->files.closeAll();
    }

    std::string output(const char* name) const { return readFile(folder_ / name); }
    const fs::path& folder() const { return folder_.path(); }

    std::unique_ptr<RunState> run = std::make_unique<RunState>();

private:
    void fill()
    {
        RUNCTL& rc = run->runctl;
        rc.IRUN = 3;
        rc.IWTYPE = 0;
        rc.IYEAR = 2019;
        rc.IDAY1 = rc.IDOW = 3;
        rc.IBEGIN = 1;
        rc.IEND = 365;
        rc.NDAYPM = 31;
        rc.UNITWD = "IP";
        rc.IRDATE[1] = 2026;
        rc.IRDATE[2] = 12;
        rc.IRDATE[3] = 13;
        run->random.R = 0.0;
        RAND1(run->random, -0.83766422);

        PROJ& p = run->proj;
        p.PNAME = std::string("Weather test project").append(34, ' ');
        p.LOCATN = std::string("MIAMI, FL").append(41, ' ');
        WXSTAT& w = run->wxstat;
        w.STNID = "12839   ";
        w.LAT = 25.8f;
        w.LONG = 80.3f;
        w.TMER = 75.0f;
        w.ELEVAT = 7.0f;
        const float tavg[12] = {68.1f, 69.1f, 72.4f, 75.7f, 79.4f, 82.2f, 83.7f, 83.6f, 82.4f, 78.8f, 74.4f, 70.1f};
        const float dpavg[12] = {58.f, 58.f, 61.f, 63.f, 68.f, 72.f, 73.f, 74.f, 73.f, 68.f, 64.f, 59.f};
        const float solavg[12] = {1150.f, 1400.f, 1680.f, 1900.f, 1930.f, 1800.f, 1850.f, 1750.f, 1560.f, 1420.f, 1200.f, 1080.f};
        for (int m = 1; m <= 12; ++m) {
            const bool winter = m <= 3 || m >= 11;
            w.TAVG[m] = tavg[m - 1];
            w.TSTD[m] = winter ? 4.5f : 1.8f;
            w.TMAX[m] = tavg[m - 1] + 7.0f;
            w.TMXSD[m] = winter ? 4.0f : 1.6f;
            w.DPAVG[m] = dpavg[m - 1];
            w.DPSTD[m] = winter ? 6.0f : 2.5f;
            w.SOLAVG[m] = solavg[m - 1];
            w.WNDAVG[m] = winter ? 10.0f : 8.5f;
        }
        w.DESTMP[1] = 91.0f;
        w.DESTMP[2] = 77.0f;
        w.DESTMP[3] = 47.0f;
        const char* labels[9] = {"", "Avg Temp  ", "Std Dev   ", "Max Temp  ", "Std Dev   ",
                                 "Dew Point ", "Std Dev   ", "Solar Rad ", "Wind Spd  "};
        for (int k = 1; k <= 8; ++k)
            w.WXLABL[k] = std::string(labels[k]).append(6, ' ');
    }

    testsupport::ScratchFolder folder_;
    std::optional<testsupport::CurrentFolder> here_;
};

}  // namespace tarv::clocktest
