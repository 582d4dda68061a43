#pragma once
// A shipped sample project opened in a throw-away copy of the application folder, and the engine's
// input check of it as it stands: the project written into the engine's input as a run writes it,
// the run parameters of an input check (run type 1, which makes the load set-up's checks too), and
// the real engine run on them. The forms' tests use it to show that what a form lets through runs.
#include "gui/support/app_copy.h"
#include "model/files/engine_input.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_open.h"
#include "model/files/run_flow.h"
#include "model/files/run_parameter_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "shell/run_rules.h"
#include "support/engine_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace haldrix::test {

constexpr const char* officeSample = "Office-Miami.inp";  // I-P units
constexpr const char* schoolSample = "School-Minneapolis.inp";  // SI units

// What a boundary test types for a value the engine judges by a range, in the project's units: the
// bounds its range shows (and 0 where 0 stands for something of its own), which must run, and one
// step of a bound's last decimal beyond each (a millionth of the bound at least, which single
// precision tells apart), which the form must refuse. Below a bound of 0 there is nothing to type
// (no box takes a minus sign).
struct BoundaryTexts {
    std::vector<std::string> taken;
    std::vector<std::string> refused;
    // Each text with whether it is taken.
    std::vector<std::pair<std::string, bool>> cases() const
    {
        std::vector<std::pair<std::string, bool>> all;
        for (const std::string& text : taken)
            all.emplace_back(text, true);
        for (const std::string& text : refused)
            all.emplace_back(text, false);
        return all;
    }
};

inline std::string steppedText(const std::string& bound, int direction)
{
    const std::size_t point = bound.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(bound.size() - point - 1);
    const double step = std::max(std::pow(10.0, -decimals), std::fabs(std::stod(bound)) * 1.0e-6);
    const double value = std::stod(bound) + direction * step;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A number's text widened with decimal zeros to `width` characters ("20" to "20.0000000"), the same
// number: a value written from column 11 as typed at the most the engine reads (10) and past it.
inline std::string widenedText(std::string text, std::size_t width)
{
    if (text.find('.') == std::string::npos)
        text += '.';
    text.resize(std::max(width, text.size()), '0');
    return text;
}

inline BoundaryTexts boundaryTexts(EngineValue what, int unitSystem)
{
    const EngineRange range = engineRange(what, unitSystem);
    BoundaryTexts texts{{range.low, range.high}, {steppedText(range.high, +1)}};
    if (std::stod(range.low) > 0) {
        // One step below a bound of 1 is 0, which a value taken as its default does not refuse: a
        // tenth below it then.
        const std::string below = steppedText(range.low, -1);
        texts.refused.push_back(std::stod(below) == 0 ? steppedText(range.low + ".0", -1) : below);
    }
    if (!range.zeroMeaning.empty())
        texts.taken.push_back("0");
    return texts;
}

struct EngineCheck {
    int status = -1;     // the engine's exit status (-1: it did not end by itself)
    std::string errors;  // the progress log when the input check found errors, else empty
};

class SampleInEngine {
public:
    explicit SampleInEngine(const std::string& sample)
    {
        applyStartupDefaults(*model);
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::Sample, app.file("sample/" + sample));
    }

    bool si() const { return model->identity.unitSystem == UnitSystem::SI; }

    // Writes the run parameters of an input check with the default comfort band of the project's units.
    void writeCheckParameters() const
    {
        RunParameters parameters;
        parameters.runType = 1;
        parameters.energyCode = model->identity.energyCode;
        parameters.comfortLower = si() ? 20 : 68;
        parameters.comfortUpper = si() ? 27 : 79;
        app.write("temp/Kcalc$.tmp", crLfJoined(runParameterLines(parameters)));
    }

    // The engine run on the input and run parameters already in temp.
    EngineCheck runEngine() const
    {
        const testsupport::EngineProcessResult run =
            testsupport::runEngineProcess(app.file("tarv-10d"), app.file("temp"));
        EngineCheck check;
        check.status = run.exited ? run.status : -1;
        const std::string monitor = app.read("temp/Monitor.txt");
        if (monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n") == std::string::npos || check.status != 0)
            check.errors = monitor;
        return check;
    }

    // The engine's input check of the project as it stands.
    EngineCheck check()
    {
        EXPECT_FALSE(WriteEngineInput(*model, fixedWeatherSeed).empty());
        writeCheckParameters();
        return runEngine();
    }

    // The run dialog's entries as it shows them for the project, the design temperatures among them.
    RunEntries runFormEntries()
    {
        const RunFormDefaults defaults = runFormDefaults(*model);
        RunEntries entries;
        entries.firstDay = defaults.firstDay;
        entries.lastDay = defaults.lastDay;
        entries.year = defaults.year;
        entries.lowerLimit = defaults.lowerLimit;
        entries.upperLimit = defaults.upperLimit;
        entries.designTemps = runFormDesignTemps(*model);
        entries.repeatWeatherSequence = true;
        return entries;
    }

    // An input check started from the run dialog with `entries`, as Execute Run starts it: the
    // dialog's refusal (then the engine is not run), or the engine's check.
    struct RunFormCheck {
        std::string refusal;
        EngineCheck engine;
    };
    RunFormCheck checkThroughRunForm(const RunEntries& entries)
    {
        model->session.runType = RunType::InputCheck;
        const PreparedRun prepared = prepareRun(*model, entries);
        if (!prepared.plan)
            return {prepared.refusal.text, {}};
        return {"", runEngine()};
    }
    RunFormCheck checkThroughRunForm() { return checkThroughRunForm(runFormEntries()); }

    // The project opened again from `file` of the application copy, as File > Open opens it.
    void reopen(const std::string& file)
    {
        model = std::make_unique<ProjectModel>();
        applyStartupDefaults(*model);
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::File, app.file(file));
    }

    // The project file `file` opened and checked from the run dialog: where `refusal` is empty the
    // run passes the dialog and the engine's check; else the dialog refuses it in those words and no
    // engine input is written.
    void expectRunOfFile(const std::string& file, const std::string& refusal)
    {
        reopen(file);
        std::remove(app.file("temp/Kcalc$.inp").c_str());
        const RunFormCheck run = checkThroughRunForm();
        if (refusal.empty()) {
            EXPECT_EQ(run.refusal, "");
            EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
            return;
        }
        EXPECT_EQ(run.refusal, refusal);
        EXPECT_FALSE(app.exists("temp/Kcalc$.inp"));
    }

    AppCopy app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

}  // namespace haldrix::test
