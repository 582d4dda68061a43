// Result sets saved before the reports were laid out anew (numbers apart, whole page headers,
// hemispheres, level groups) and the reports of today's engine read alike: retrieved, every
// result view's reader finds the same project, sections, pages and figures in both.
#include "gui/results/results_fixture.h"
#include "gui/support/app_copy.h"
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "results/breakdown_chart.h"
#include "results/front_matter.h"
#include "results/load_category_chart.h"
#include "results/monthly_chart.h"
#include "results/output_sets.h"
#include "results/report_reader.h"
#include "results/results_files.h"
#include "results/section_extractors.h"
#include "support/engine_process.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace haldrix::test {
namespace {

using results::GraphView;

struct Sample {
    const char* file;
    const char* seed;        // the weather seed of the saved set's run
    const char* parameters;  // its run parameters
    const char* projectName;  // as the views name it: the name, then the location
    int buildingType;
    int unitSystem;
};

const Sample kSamples[] = {
    {"Office-Miami.inp", " .257802", "Run type  :  3\r\nWthr type :  0\r\n1st day   :  4 \r\nRun begin :  1\r\n"
     "Run end   :  365\r\nHourly out:  0 \r\nCode Num  :  2 \r\nSkip month: \r\nComfort   :  68        79 \r\n",
     "Two-storey office sample, Miami, Florida", 26, UnitSystem::IP},
    {"School-Minneapolis.inp", " .2613476", "Run type  :  3\r\nWthr type :  0\r\n1st day   :  4 \r\nRun begin :  1\r\n"
     "Run end   :  365\r\nHourly out:  0 \r\nCode Num  :  3 \r\nSkip month: \r\nComfort   :  20        27 \r\n",
     "Elementary school sample, Minneapolis, Minnesota", 35, UnitSystem::SI},
};

void PrintTo(const Sample& s, std::ostream* out) { *out << s.file; }

// What the result views take from one results file.
struct ViewsRead {
    int unitSystem = 0;
    results::ReportIdentity identity;
    results::MonthlyChart energy, costs;
    results::BreakdownChart breakdown;
    std::vector<results::LoadCategoryChart> loads;
    std::vector<std::size_t> sectionSizes;  // lines with text of sections III to VIII as the tabular viewer cuts them
    std::size_t zonePages = 0, comfortPages = 0;
    bool secondWeatherHalf = false;
    std::vector<std::string> comfortPageStarts;
};

ViewsRead readViews(const AppCopy& app, const std::string& results, const ProjectModel& model)
{
    app.write("temp/kcalc$.out", results);
    const std::string path = results::resultsFilePath(app.path());
    ViewsRead v;
    results::ReportCursor cursor = results::ReportCursor::open(path);
    v.unitSystem = results::readReportUnits(cursor);
    const std::vector<std::string> lines = readTextLines(path);
    v.identity = results::readReportIdentity(lines, model);
    v.energy = results::readMonthlyChart(path, GraphView::MonthlyEnergy);
    v.costs = results::readMonthlyChart(path, GraphView::UtilityCost);
    v.breakdown = results::readBreakdownChart(path);
    for (GraphView view : {GraphView::PeakHeating, GraphView::PeakCooling, GraphView::AnnualHeating, GraphView::AnnualCooling})
        v.loads.push_back(results::readLoadCategoryChart(path, view));
    const char* const cuts[][2] = {{"III.", "IV. "}, {"IV. ", "V. "}, {"V. ", "VII."}, {"VII.", "VIII"}, {"VIII.", "IX."}};
    for (const auto& cut : cuts) {
        const results::Lines section = results::sectionLines(lines, cut[0], cut[1]);
        v.sectionSizes.push_back(static_cast<std::size_t>(
            std::count_if(section.begin(), section.end(), [](const std::string& l) { return !l.empty(); })));
    }
    v.zonePages = results::zonePages(results::sectionLines(lines, "II.", "III.")).size();
    v.secondWeatherHalf = results::weatherHalves(results::sectionLines(lines, "VIII.", "IX.")).hasSecond;
    const std::vector<results::Lines> comfort = results::comfortPages(lines);
    v.comfortPages = comfort.size();
    for (const results::Lines& page : comfort)
        v.comfortPageStarts.push_back(page.size() > 10 ? page[10] : "");
    return v;
}

// A figure of a view's text ("218.3  MBtu", " $ 8580."), read as a number.
double figure(const std::string& text)
{
    return numberOf(text.substr(text.find_first_not_of(" $"), std::string::npos));
}

// A run of the real engine on `model`'s engine input with `seed` and the run parameters, and the
// results file the program joins of it: the front matter, then the engine's three reports.
std::string joinedRun(const AppCopy& app, ProjectModel& model, const char* seed, const char* parameters)
{
    WriteEngineInput(model, seed);
    app.write("temp/Kcalc$.tmp", parameters);
    const testsupport::EngineProcessResult run = testsupport::runEngineProcess(app.file("tarv-10d"), app.file("temp"));
    EXPECT_TRUE(run.exited && run.status == 0) << run.console;
    results::FrontMatterRun frontRun = ResultsApp::run();  // the whole year, which begins on a Wednesday
    frontRun.firstWeekday = 4;
    frontRun.evaluationYear = "2025";
    std::string joined = crLfJoined(results::frontMatterLines(model, frontRun));
    for (const char* name : {"Sim$.out", "Kcalc$.wth", "Kcalc$.flt"})
        joined += crLfJoined(readTextLines(app.file(std::string("temp/") + name)));
    return joined;
}

class SavedLayouts : public ::testing::TestWithParam<Sample> {
protected:
    // The sample's set as the program saved it before the layouts changed.
    std::string savedSet() const
    {
        return testsupport::readFile(std::string(FIXTURE_DIR) + "/gui-readers/saved-before-layouts/" +
                                     std::string(GetParam().file).substr(0, std::string(GetParam().file).size() - 4) +
                                     ".ot1");
    }

    // The same run made now: the sample's engine input with the saved set's seed, the real engine,
    // and the front matter and reports joined as the program joins them.
    std::string runNow(ProjectModel& model) const { return joinedRun(app, model, GetParam().seed, GetParam().parameters); }

    ScopedServices services;
    AppCopy app;
};

TEST_P(SavedLayouts, EveryViewReadsTheSavedSetAndTodaysReportAlike)
{
    const Sample& sample = GetParam();
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*model, app.file(std::string("sample/") + sample.file))) << services.lastShown();
    const std::string now = runNow(*model);
    const std::string saved = savedSet();
    // The saved set is of the older layout, today's report of the new one.
    EXPECT_NE(saved.find(sample.unitSystem == UnitSystem::SI ? "Outdoor=-22.-23." : "CLG = 12685.11955."),
              std::string::npos);
    EXPECT_EQ(now.find(".-2"), std::string::npos);

    const ViewsRead before = readViews(app, saved, *model);
    const ViewsRead after = readViews(app, now, *model);
    for (const ViewsRead* v : {&before, &after}) {
        SCOPED_TRACE(v == &before ? "the saved set" : "today's report");
        EXPECT_EQ(v->unitSystem, sample.unitSystem);
        EXPECT_EQ(v->identity.projectName, sample.projectName);
        EXPECT_EQ(v->identity.buildingType, sample.buildingType);
        EXPECT_EQ(v->energy.firstMonth, 0);
        EXPECT_EQ(v->energy.lastMonth, 12);
        EXPECT_TRUE(v->breakdown.hasSimulation);
        EXPECT_GT(v->breakdown.siteEui, 0.0f);
        EXPECT_EQ(v->comfortPages, 4u);
        EXPECT_TRUE(v->secondWeatherHalf);
        // The monthly figures add up to the year's as the report prints them.
        double heating = 0, bill = 0;
        for (int m = 1; m <= 12; ++m) {
            heating += v->energy.curves[0].values[static_cast<std::size_t>(m)];
            bill += v->costs.curves[2].values[static_cast<std::size_t>(m)];
        }
        EXPECT_NEAR(heating, figure(v->energy.firstTotal), 0.05 * 12 + 0.05);
        EXPECT_NEAR(bill, figure(v->costs.costTotal.substr(v->costs.costTotal.find('$') + 1)), 12.0);
        // The load categories add up to their totals.
        for (const results::LoadCategoryChart& chart : v->loads) {
            double sum = 0;
            for (std::size_t c = 1; c <= 9; ++c)
                sum += chart.values[c];
            EXPECT_NEAR(sum, figure(chart.totalText), 0.01 * 12) << chart.title;
        }
    }
    // Both hold the same run (the same input and weather seed): the same pages, sections and figures.
    EXPECT_EQ(after.sectionSizes, before.sectionSizes);
    EXPECT_EQ(after.zonePages, before.zonePages);
    EXPECT_EQ(after.comfortPageStarts, before.comfortPageStarts);
    EXPECT_EQ(after.energy.firstTotal, before.energy.firstTotal);
    EXPECT_EQ(after.energy.secondTotal, before.energy.secondTotal);
    EXPECT_EQ(after.costs.costTotal, before.costs.costTotal);
    EXPECT_EQ(after.breakdown.location, before.breakdown.location);
    for (std::size_t use = 1; use <= 6; ++use)
        EXPECT_EQ(after.breakdown.endUseTexts[use], before.breakdown.endUseTexts[use]) << use;
    for (std::size_t k = 0; k < after.loads.size(); ++k)
        EXPECT_EQ(after.loads[k].totalLine, before.loads[k].totalLine);

    // Today's run saved as a set is whole, and retrieved.
    app.write("now.ot1", now);
    EXPECT_NO_THROW(results::retrieveOutputSet(app.path(), app.file("now.ot1"), *model));

    // Retrieved, the saved set names its own project and rebuilds its comfort report.
    app.write("saved.ot1", saved);
    const results::RetrievedSet retrieved = results::retrieveOutputSet(app.path(), app.file("saved.ot1"), *model);
    EXPECT_EQ(retrieved.identity.projectName, sample.projectName);
    EXPECT_EQ(retrieved.identity.buildingType, sample.buildingType);
    EXPECT_EQ(readTextLines(results::tempFilePath(app.path(), results::comfortReportName)).front().substr(0, 3), "IX.");
}

// The sets of an input check and of a passive run over part of the year, as the real engine
// writes them, are whole: the one ends with the title of the space temperature report, the other
// with its averages through the run's last month. Less their last line, they are cut short.
TEST(SavedSets, AnInputCheckAndAPassiveRunOverPartOfTheYearMakeWholeSets)
{
    ScopedServices services;
    AppCopy app;
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*model, app.file("sample/Office-Miami.inp"))) << services.lastShown();
    const struct {
        const char* name;
        const char* parameters;
        const char* lastMonth;  // empty: no simulation
    } runs[] = {
        {"input check", "Run type  :  1\r\nWthr type :  0\r\n1st day   :  4 \r\nRun begin :  1\r\nRun end   :  365\r\n"
                        "Hourly out:  0 \r\nCode Num  :  2 \r\nSkip month: \r\nComfort   :  68        79 \r\n", ""},
        {"passive run", "Run type  :  4\r\nWthr type :  0\r\n1st day   :  4 \r\nRun begin :  32\r\nRun end   :  120\r\n"
                        "Hourly out:  0 \r\nCode Num  :  2 \r\nSkip month: \r\nComfort   :  68        79 \r\n", "APR"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string joined = joinedRun(app, *model, " .257802", run.parameters);
        std::vector<std::string> lines = splitLines(joined);
        EXPECT_EQ(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("III.", 0) == 0; }) ==
                      lines.end(),
                  *run.lastMonth == '\0');
        EXPECT_FALSE(results::reportCutShort(lines));
        app.write("run.ot1", joined);
        EXPECT_NO_THROW(results::retrieveOutputSet(app.path(), app.file("run.ot1"), *model));
        if (*run.lastMonth != '\0') {
            EXPECT_NE(joined.find("Through" + std::string(run.lastMonth) + ":"), std::string::npos);
        }
        lines.pop_back();
        const auto cut = results::reportCutShort(lines);
        ASSERT_TRUE(cut);
        EXPECT_NE(cut->expected.find(*run.lastMonth == '\0' ? "the rule under the title"
                                                           : "comfort averages through " + std::string(run.lastMonth)),
                  std::string::npos)
            << cut->expected;
    }
}

// Runs over part of the year, of both samples (I-P and SI), energy and passive, as the real engine
// writes them: retrieved as sets, the monthly charts read their months from the retrieved report.
TEST(SavedSets, PartYearRunsInBothUnitsAreRetrieved)
{
    ScopedServices services;
    AppCopy app;
    const struct {
        const char* sample;
        const char* comfort;
    } samples[] = {{"Office-Miami.inp", "68        79"}, {"School-Minneapolis.inp", "20        27"}};
    const struct {
        const char* type;
        const char* begin;
        const char* end;
        int firstMonth;  // 0 JAN
        int lastMonth;   // 1 JAN
    } periods[] = {{"3", "152", "243", 5, 8}, {"4", "32", "120", 1, 4}};
    for (const auto& sample : samples)
        for (const auto& period : periods) {
            SCOPED_TRACE(std::string(sample.sample) + ", run type " + period.type + " from day " + period.begin);
            auto model = std::make_unique<ProjectModel>();
            model->appPath = app.path();
            ASSERT_TRUE(ReadProjectFile(*model, app.file(std::string("sample/") + sample.sample))) << services.lastShown();
            const std::string parameters = std::string("Run type  :  ") + period.type +
                                           "\r\nWthr type :  0\r\n1st day   :  4 \r\nRun begin :  " + period.begin +
                                           "\r\nRun end   :  " + period.end +
                                           "\r\nHourly out:  0 \r\nCode Num  :  2 \r\nSkip month: \r\nComfort   :  " +
                                           sample.comfort + " \r\n";
            app.write("run.ot1", joinedRun(app, *model, " .257802", parameters.c_str()));
            EXPECT_NO_THROW(results::retrieveOutputSet(app.path(), app.file("run.ot1"), *model));
            EXPECT_EQ(app.read("temp/kcalc$.out"), app.read("run.ot1"));
            const results::MonthlyChart costs =
                results::readMonthlyChart(results::resultsFilePath(app.path()), GraphView::UtilityCost);
            EXPECT_EQ(costs.firstMonth, period.firstMonth);
            EXPECT_EQ(costs.lastMonth, period.lastMonth);
        }
}

INSTANTIATE_TEST_SUITE_P(Samples, SavedLayouts, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& s) {
                             const std::string file = s.param.file;
                             return file.substr(0, file.find('-'));
                         });

}  // namespace
}  // namespace haldrix::test
