// The load category table of section III adds up, as printed: in each of its four columns (peak
// heating, peak cooling, annual heating, annual cooling) the twelve rows add up to the central
// plant's total, for the shipped samples and for a sunny box with people in it at its heating
// peak, in I-P and in SI runs.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tarv {
namespace {

using namespace projecttest;
using testsupport::linesOf;
using loadtest::LoadRun;
using loadtest::runParameters;

constexpr int kColumns = 4;
// The first and last column of each value field: peak heating, peak cooling, annual heating,
// annual cooling.
constexpr int kFields[kColumns][2] = {{26, 36}, {43, 53}, {97, 107}, {114, 124}};

// The table as printed, in hundredths: rows 1 to 12 and the totals row.
struct CategoryTable {
    std::array<std::array<long long, kColumns>, kLoadCategories + 1> rows{};
    std::array<long long, kColumns> totals{};
};

std::array<long long, kColumns> fieldsOf(const std::string& line)
{
    std::array<long long, kColumns> values{};
    for (int c = 0; c < kColumns; ++c) {
        const std::string text = testsupport::columns(line, kFields[c][0], kFields[c][1]);
        values[static_cast<std::size_t>(c)] = std::llround(std::stod(text) * 100.0);
    }
    return values;
}

CategoryTable tableOf(const std::string& report)
{
    const std::vector<std::string> lines = linesOf(report);
    std::size_t roof = 0;
    while (roof < lines.size() && lines[roof].rfind("ROOF", 0) != 0)
        ++roof;
    CategoryTable t;
    if (roof + 13 >= lines.size()) {
        ADD_FAILURE() << "no load category table";
        return t;
    }
    for (int k = 1; k <= kLoadCategories; ++k)
        t.rows[static_cast<std::size_t>(k)] = fieldsOf(lines[roof + static_cast<std::size_t>(k) - 1]);
    EXPECT_EQ(lines[roof + 13].rfind("CENTRAL PLANT LOAD(**)", 0), 0u) << lines[roof + 13];
    t.totals = fieldsOf(lines[roof + 13]);
    return t;
}

// A box with large south glass and five people at all hours, held at 70 degF through a cold
// sunny year: its heating peak holds the people's gain.
std::string sunnyBox(const std::string& units)
{
    Project p;
    p.units = units;
    takeColdSunnyClimate(p);
    p.walls = {WallAssembly{6, 0.08f, 0.7f, 2.0f, 0.8f}, WallAssembly{1, 0.05f, 0.7f, 1.0f, 0.9f}};
    p.windows = {WindowAssembly{1, 0.45f, 0.5f, 0.84f, 0.6f}};
    p.profiles[1] = constantHours(1.0f);
    Zone z = box(900.0f, 300.0f, 0.4f);
    z.mass = 5.0f;
    z.people = 5.0f;
    z.lightsPerArea = 1.2f;
    z.outdoorAir = "CP15";
    z.surfaces[0].glass = 180.0f;
    z.surfaces[1].glass = 60.0f;
    z.surfaces[3].glass = 60.0f;
    z.surfaces.push_back(roofOf(900.0f));
    p.zones.push_back(z);
    return engineInput(p);
}

// A shipped sample's engine input in the given units (the engine computes in I-P whatever the
// units; they choose what the reports print).
std::string sample(const char* name, const std::string& units)
{
    std::string input = testsupport::readFile(testsupport::fixtureFile(std::string("engine-loads/") + name));
    return input.replace(24, 2, units);
}

struct TableRun {
    const char* name;
    std::string (*input)(const std::string& units);
    bool gainAtHeatingPeak;  // a category with a gain in the heating peak's hour
};

const TableRun kRuns[] = {
    {"Office", [](const std::string& units) { return sample("Office-Miami.inp", units); }, false},
    {"School", [](const std::string& units) { return sample("School-Minneapolis.inp", units); }, true},
    {"SunnyBox", sunnyBox, true},
};

class LoadCategoryTotals : public ::testing::TestWithParam<TableRun> {};

TEST_P(LoadCategoryTotals, EveryColumnAddsUpToItsTotalAsPrinted)
{
    const TableRun& r = GetParam();
    for (const std::string units : {"IP", "SI"}) {
        SCOPED_TRACE(units);
        LoadRun t(std::string("category-totals-") + r.name);
        t.simulate(r.input(units), runParameters(3, 0, 1, 365, 0, units == "SI" ? "20        26" : "68        79"));
        ASSERT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
        t.run->files.closeAll();
        const CategoryTable table = tableOf(t.read("Sim$.out"));
        bool gain = false;
        for (int k = 1; k < kLoadCategories; ++k)
            gain = gain || table.rows[static_cast<std::size_t>(k)][0] > 0;
        EXPECT_EQ(gain, r.gainAtHeatingPeak);
        for (std::size_t c = 0; c < kColumns; ++c) {
            long long sum = 0;
            for (int k = 1; k <= kLoadCategories; ++k)
                sum += table.rows[static_cast<std::size_t>(k)][c];
            EXPECT_EQ(sum, table.totals[c]) << "column " << c + 1 << " in hundredths";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LoadCategoryTotals, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<TableRun>& r) { return std::string(r.param.name); });

}  // namespace
}  // namespace tarv
