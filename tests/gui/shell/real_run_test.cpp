// Real runs through the shell: the engine on the I-P sample (Office-Miami) and the SI sample
// (School-Minneapolis), the results file joined by Review Results, and every result view opened.
// Each value a view shows must be the number the engine's printed report holds in that field,
// read here straight from the report text by the columns its writer uses.
#include "gui/support/shell_fixture.h"
#include "model/text/text_layer.h"
#include "results/breakdown_form.h"
#include "results/monthly_chart.h"
#include "results/results_area.h"
#include "results/results_files.h"
#include "results/tabular_form.h"
#include "shell/run_form.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using results::GraphView;
using results::TableView;

double field(const std::string& line, std::size_t first, std::size_t last)
{
    return numberOf(columns(line, first, last));
}

// The figures of section III of the engine's printed report (Sim$.out).
struct EngineFigures {
    struct Month {
        std::string name;
        double heating = 0, cooling = 0, gasCost = 0, electricCost = 0, bill = 0;
    };
    std::string location;
    std::vector<Month> months;
    double heatingTotal = 0, coolingTotal = 0;                  // "TOT"
    double fanTotal = 0, lightsTotal = 0;                        // "TOT": kWh of fans, of lights and receptacles
    double gasCostTotal = 0, electricCostTotal = 0, billTotal = 0;  // "($)"
    std::array<double, 7> site{};                               // end uses 1 to 6
    std::array<std::string, 7> siteTexts;                       // ... as printed
    double siteEui = 0, sourceEui = 0;
    std::string siteEuiText, sourceEuiText;                     // ... as printed
    // Load category rows 1 to 12 and 14: peak heating, peak cooling, annual heating, annual cooling.
    std::array<std::array<double, 4>, 15> loads{};
};

bool isMonthName(const std::string& line)
{
    static const char* const names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (const char* name : names)
        if (line.compare(0, 3, name) == 0)
            return true;
    return false;
}

class Lines {
public:
    explicit Lines(const std::string& text) : lines_(splitLines(text)) {}
    // Index of the first line from `from` on that begins with `start`; fails the test when none.
    std::size_t find(const std::string& start, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].rfind(start, 0) == 0)
                return i;
        throw std::runtime_error("the engine's report has no line beginning \"" + start + "\"");
    }
    const std::string& operator[](std::size_t i) const
    {
        if (i >= lines_.size())
            throw std::runtime_error("the engine's report ends too early");
        return lines_[i];
    }

private:
    std::vector<std::string> lines_;
};

// No value when section III has no month rows.
std::optional<EngineFigures> readEngineFigures(const std::string& report)
{
    const Lines lines(report);
    EngineFigures f;
    const std::size_t title = lines.find("III.");
    f.location = trimmed(columns(lines[title + 2], 89, 132));
    std::size_t row = lines.find("MON", title) + 5;
    if (!isMonthName(lines[row]))
        return std::nullopt;
    for (; lines[row].rfind("=", 0) != 0; ++row) {
        const std::string& m = lines[row];
        f.months.push_back({m.substr(0, 3), field(m, 4, 12), field(m, 31, 39), field(m, 80, 87), field(m, 104, 112),
                            field(m, 113, 121)});
    }
    const std::string& total = lines[lines.find("TOT", row)];
    f.heatingTotal = field(total, 4, 12);
    f.coolingTotal = field(total, 31, 39);
    f.fanTotal = field(total, 40, 48);
    f.lightsTotal = field(total, 49, 57);
    const std::string& costs = lines[lines.find("($)", row)];
    f.gasCostTotal = field(costs, 80, 87);
    f.electricCostTotal = field(costs, 104, 112);
    f.billTotal = field(costs, 113, 121);
    const std::size_t site = lines.find("Site", row);
    for (std::size_t use = 1; use <= 6; ++use) {
        f.siteTexts[use] = trimmed(columns(lines[site], 16 + 10 * (use - 1), 25 + 10 * (use - 1)));
        f.site[use] = numberOf(f.siteTexts[use]);
    }
    f.siteEuiText = trimmed(columns(lines[site + 1], 50, 56));
    f.sourceEuiText = trimmed(columns(lines[site + 1], 104, 110));
    f.siteEui = numberOf(f.siteEuiText);
    f.sourceEui = numberOf(f.sourceEuiText);
    const std::size_t roof = lines.find("ROOF", site);
    for (std::size_t r = 1; r <= 14; ++r) {
        if (r == 13)
            continue;
        const std::string& line = lines[roof + r - 1];
        f.loads[r] = {field(line, 26, 36), field(line, 43, 53), field(line, 97, 107), field(line, 114, 124)};
    }
    return f;
}

// Chart category c (1 to 9) of a load column: rows 8 to 11 make category 8, row 12 is category 9.
double categoryLoad(const EngineFigures& f, int c, std::size_t column)
{
    if (c <= 7)
        return f.loads[static_cast<std::size_t>(c)][column];
    if (c == 9)
        return f.loads[12][column];
    return f.loads[8][column] + f.loads[9][column] + f.loads[10][column] + f.loads[11][column];
}

// The number at the end of a label after its last "=" or "$" ("Total Costs = $     8580.").
double numberAfter(const QString& text, char mark)
{
    const std::string s = text.toStdString();
    const std::size_t at = s.rfind(mark);
    return at == std::string::npos ? numberOf(s) : numberOf(std::string_view(s).substr(at + 1));
}

struct Sample {
    const char* file;
    bool si;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.file;
}

class RealRun : public test::ShellFixture, public ::testing::WithParamInterface<Sample> {
protected:
    QString labelText(const char* form, const char* name)
    {
        QWidget* f = shell->forms().find(form);
        if (!f)
            return "(no form)";
        const QLabel* label = f->findChild<QLabel*>(name);
        return label ? label->text() : QString("(no label %1)").arg(name);
    }
    double labelNumber(const char* form, const std::string& name)
    {
        return numberOf(labelText(form, name.c_str()).toStdString());
    }
    bool visible(const char* form)
    {
        QWidget* f = shell->forms().find(form);
        return f && f->isVisible();
    }
    results::ResultsArea& area() { return shell->resultsArea(); }
    std::string tabularText() { return shell->forms().form<results::TabularForm>().viewer().text(); }

    void checkBreakdown(const EngineFigures& f, bool si);
    void checkLoadCategories(const EngineFigures& f, bool si);
    void checkMonthly(const EngineFigures& f, bool si);
    void checkTables(const std::string& simReport);
};

// The breakdown shows the report's figures as the report prints them: each end use's site
// energy with its decimal; the kWh of cooling and fans of the annual row, and its kWh of lights
// and receptacles shared between the two; the intensities in the comparison.
void RealRun::checkBreakdown(const EngineFigures& f, bool si)
{
    messages.shown.clear();
    area().ShowEnergyBreakdownGraph();
    ASSERT_TRUE(visible("source")) << lastTitle() << ": " << lastText();
    for (std::size_t use = 1; use <= 6; ++use)
        EXPECT_EQ(labelText("source", ("Label3_" + std::to_string(use - 1)).c_str()).toStdString(), f.siteTexts[use])
            << "end use " << use;
    auto kwh = [this](int use) { return numberOf(labelText("source", ("kwh_" + std::to_string(use - 3)).c_str()).mid(1).toStdString()); };
    EXPECT_EQ(kwh(3), f.coolingTotal);
    EXPECT_EQ(kwh(4), f.fanTotal);
    EXPECT_EQ(kwh(5) + kwh(6), f.lightsTotal);
    EXPECT_NEAR(kwh(5) / f.lightsTotal, f.site[5] / (f.site[5] + f.site[6]), 0.001);
    EXPECT_EQ(labelText("source", "kwh_4"), "kWh");
    EXPECT_NEAR(labelNumber("source", "euf"), f.sourceEui, 0.051);
    EXPECT_TRUE(labelText("source", "euf").endsWith(si ? " MJ/sq.m." : " kBtu/sq.ft."));
    EXPECT_EQ(labelText("source", "Label2_6"), si ? "GJoules" : "MBtu");
    EXPECT_EQ(labelText("source", "proloc").trimmed().toStdString(), f.location.substr(0, 44));

    shell->forms().form<results::BreakdownForm>().showComparison();
    QWidget* comparisonForm = shell->forms().find("EUI");
    ASSERT_TRUE(comparisonForm && comparisonForm->isVisible());
    const std::string comparison = comparisonForm->findChild<QTextEdit*>("Text1")->toPlainText().toStdString();
    const std::string unit = si ? " MJ/sq.m." : " kBtu/sq.ft.";
    EXPECT_NE(comparison.find("**Site Line EUI = " + f.siteEuiText + unit), std::string::npos) << comparison;
    EXPECT_NE(comparison.find("**Source Line EUI = " + f.sourceEuiText + unit), std::string::npos) << comparison;
    EXPECT_TRUE(messages.shown.empty()) << lastText();
}

void RealRun::checkLoadCategories(const EngineFigures& f, bool si)
{
    struct View {
        GraphView view;
        std::size_t column;
        double tolerance;  // the peak cooling view keeps one decimal less than the report
        const char* unit;
        const char* siUnit;
    };
    const View views[] = {
        {GraphView::PeakHeating, 0, 0.011, "kBtuh", " kW "},
        {GraphView::PeakCooling, 1, 0.1, "kBtuh", " kW "},
        {GraphView::AnnualHeating, 2, 0.011, "MBtu", "GJoules"},
        {GraphView::AnnualCooling, 3, 0.011, "MBtu", "GJoules"},
    };
    for (const View& v : views) {
        messages.shown.clear();
        area().showGraph(v.view);
        ASSERT_TRUE(visible("peak")) << lastTitle() << ": " << lastText();
        for (int c = 1; c <= 9; ++c)
            EXPECT_NEAR(labelNumber("peak", "valcat_" + std::to_string(c - 1)), categoryLoad(f, c, v.column), v.tolerance)
                << "view " << static_cast<int>(v.view) << ", category " << c;
        const QString total = labelText("peak", "Totheat");
        const std::string totalText = total.mid(total.indexOf('=') + 1).toStdString();
        EXPECT_NEAR(numberOf(totalText), f.loads[14][v.column], v.tolerance) << total.toStdString();
        EXPECT_EQ(labelText("peak", "Label4").toStdString(), si ? v.siUnit : v.unit);
        EXPECT_TRUE(messages.shown.empty()) << lastText();
    }
}

void RealRun::checkMonthly(const EngineFigures& f, bool si)
{
    const double kwhToEnergy = si ? 3.6 / 1e3 : 3413 / 1e6;
    const std::string resultsPath = results::resultsFilePath(shell->model().appPath);

    messages.shown.clear();
    area().ShowMonthlyEnergyGraph();
    ASSERT_TRUE(visible("monthly")) << lastTitle() << ": " << lastText();
    // The year's heating and cooling energy as the report prints them: the annual row's heating
    // and the end-use line's cooling.
    EXPECT_EQ(labelNumber("monthly", "Totheat"), f.heatingTotal);
    EXPECT_EQ(labelNumber("monthly", "totcool"), f.site[3]);
    EXPECT_EQ(labelText("monthly", "Label4_0"), si ? "GJoules" : "MBtu");
    const results::MonthlyChart energy = results::readMonthlyChart(resultsPath, GraphView::MonthlyEnergy);
    ASSERT_EQ(energy.curves.size(), 2u);
    const int first = energy.firstMonth + 1;
    ASSERT_EQ(energy.lastMonth - first + 1, static_cast<int>(f.months.size()));
    for (std::size_t i = 0; i < f.months.size(); ++i) {
        const std::size_t m = static_cast<std::size_t>(first) + i;
        EXPECT_EQ(energy.curves[0].values[m], f.months[i].heating) << f.months[i].name;
        EXPECT_NEAR(energy.curves[1].values[m], f.months[i].cooling * kwhToEnergy, 1e-6) << f.months[i].name;
    }

    area().ShowUtilityCostGraph();
    ASSERT_TRUE(visible("monthly")) << lastTitle() << ": " << lastText();
    EXPECT_EQ(numberAfter(labelText("monthly", "Totheat"), '$'), f.gasCostTotal);
    EXPECT_EQ(numberAfter(labelText("monthly", "totcool"), '$'), f.electricCostTotal);
    EXPECT_EQ(numberAfter(labelText("monthly", "Label8"), '$'), f.billTotal);
    const results::MonthlyChart costs = results::readMonthlyChart(resultsPath, GraphView::UtilityCost);
    ASSERT_EQ(costs.curves.size(), 3u);
    for (std::size_t i = 0; i < f.months.size(); ++i) {
        const std::size_t m = static_cast<std::size_t>(first) + i;
        EXPECT_EQ(costs.curves[0].values[m], f.months[i].gasCost) << f.months[i].name;
        EXPECT_EQ(costs.curves[1].values[m], f.months[i].electricCost) << f.months[i].name;
        EXPECT_EQ(costs.curves[2].values[m], f.months[i].bill) << f.months[i].name;
    }
    EXPECT_TRUE(messages.shown.empty()) << lastText();
}

// The report's text from the line beginning `start` up to the one beginning `end`.
std::string reportSection(const std::string& report, const std::string& start, const std::string& end)
{
    std::string out;
    bool in = false;
    for (const std::string& line : splitLines(report)) {
        if (!in && line.rfind(start, 0) == 0)
            in = true;
        else if (in && line.rfind(end, 0) == 0)
            break;
        if (in)
            out += line + "\r\n";
    }
    return out;
}

void RealRun::checkTables(const std::string& simReport)
{
    struct Table {
        TableView view;
        const char* start;
        const char* end;
    };
    const Table tables[] = {
        {TableView::MonthlySummary, "III.", "IV. "},
        {TableView::HvacDesign, "IV. ", "V. "},
        {TableView::PeakProfiles, "V. ", "VII."},
        {TableView::CostAnalysis, "VII.", "VIII"},
    };
    for (const Table& t : tables) {
        messages.shown.clear();
        area().showTable(t.view);
        ASSERT_TRUE(visible("tabular")) << t.start << ": " << lastText();
        EXPECT_EQ(tabularText(), reportSection(simReport, t.start, t.end)) << t.start;
        EXPECT_TRUE(messages.shown.empty()) << lastText();
    }
    area().showTable(TableView::WeatherSummary);
    EXPECT_EQ(tabularText().compare(0, 5, "VIII."), 0);
}

TEST_P(RealRun, EveryViewShowsTheNumbersOfTheEnginesReport)
{
    const Sample sample = GetParam();
    RunForm& run = openRunFormOnSample(sample.file, sample.si);
    ASSERT_TRUE(run.isVisible()) << lastText();
    QTest::mouseClick(&control<QPushButton>(run, "Command1"), Qt::LeftButton);
    QPushButton& review = control<QPushButton>(run, "Command3");
    ASSERT_TRUE(review.isEnabled()) << lastTitle() << ": " << lastText();
    review.click();
    const std::string simReport = app.read("temp/Sim$.out");
    const std::string comfortReport = app.read("temp/Kcalc$.flt");

    // The space comfort view shows the comfort report's first page.
    messages.shown.clear();
    area().showTable(TableView::SpaceComfort);
    ASSERT_TRUE(visible("tabular")) << lastTitle() << ": " << lastText();
    const std::string firstPage = tabularText();
    EXPECT_EQ(firstPage.compare(0, 3, "IX."), 0) << firstPage;
    EXPECT_EQ(comfortReport.compare(0, firstPage.size(), firstPage), 0) << firstPage;
    EXPECT_TRUE(messages.shown.empty()) << lastText();

    const std::optional<EngineFigures> figures = readEngineFigures(simReport);
    ASSERT_TRUE(figures) << "the engine's report has no month rows in section III";
    EXPECT_EQ(figures->months.size(), 12u);
    EXPECT_EQ(shell->model().session.resultsLoaded, 1);  // the breakdown after Review Results read its report
    checkBreakdown(*figures, sample.si);
    checkLoadCategories(*figures, sample.si);
    checkMonthly(*figures, sample.si);
    checkTables(simReport);
}

INSTANTIATE_TEST_SUITE_P(Samples, RealRun,
                         ::testing::Values(Sample{"Office-Miami.inp", false}, Sample{"School-Minneapolis.inp", true}),
                         [](const ::testing::TestParamInfo<Sample>& sample) { return sample.param.si ? "SI" : "IP"; });

}  // namespace
}  // namespace haldrix
