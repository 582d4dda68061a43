#include "reports/peak_day_report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/section_page.h"

namespace tarv {
namespace {

constexpr int kPlotColumns = 120;
constexpr int kPlotRows = 30;
using PlotGrid = std::array<std::array<char, kPlotColumns>, kPlotRows + 1>;  // rows 1..30

void listing(Channel& out, std::string_view title, const float* profile)
{
    FortranLine line;
    out.writeLine(line.tab(10).a(title));
    for (int half = 0; half < 2; ++half) {
        line.clear().tab(10);
        for (int h = 1; h <= 12; ++h)
            line.separatedF(9, 0, profile[12 * half + h]);
        out.writeLine(line);
    }
}

float largest(const float* a, const float* b)
{
    float m = 0.0f;
    for (int h = 1; h <= kHoursPerDay; ++h)
        m = std::max({m, a[h], b[h]});
    return m;
}

float scaleFor(float largestValue) { return largestValue > 0.05f ? 30.0f / largestValue : 1.0f; }

void mark(PlotGrid& grid, int row, int column, char letter)
{
    if (row > 0 && row <= kPlotRows && column >= 1 && column <= kPlotColumns)
        grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)] = letter;
}

void drawCurve(PlotGrid& grid, const float* v, float scale, char letter)
{
    mark(grid, plotRow(scale, v[1]), 1, letter);
    for (int h = 1; h <= kHoursPerDay; ++h) {
        const int r0 = plotRow(scale, v[h]);
        const int r1 = plotRow(scale, h < kHoursPerDay ? v[h + 1] : v[1]);
        const int first = 5 * h - 3;
        for (int c = first; c <= std::min(5 * h + 1, kPlotColumns); ++c)
            mark(grid, r0 + ((c - first + 1) * (r1 - r0) + 2) / 5, c, letter);
    }
}

void plot(const RunState& run, Channel& out)
{
    const PeakDayFigures& d = run.yearEnd.peakDays;
    const float electric = scaleFor(largest(d.summerElectric, d.winterElectric));
    const float gas = scaleFor(largest(d.summerGas, d.winterGas));
    PlotGrid grid;
    for (auto& row : grid)
        row.fill(' ');
    drawCurve(grid, d.summerElectric, electric, 'A');
    drawCurve(grid, d.summerGas, gas, 'B');
    drawCurve(grid, d.winterElectric, electric, 'C');
    drawCurve(grid, d.winterGas, gas, 'D');

    FortranLine line;
    out.writeLine("");
    out.writeLine(line.tab(7).a("PLOTS FOR ENERGY DEMAND FOR PEAK SUMMER AND").a(" WINTER DAYS"));
    out.writeLine("");
    out.writeLine(line.clear().tab(10).a("KEY :  A = SUMMER ELECTRIC").x(5).a("B = SUMMER GAS").x(5)
                      .a("C = WINTER ELECTRIC").x(5).a("D = WINTER GAS"));
    out.writeLine(line.clear().tab(8).fill('=', kPlotColumns));
    for (int r = kPlotRows; r >= 1; --r) {
        const auto& row = grid[static_cast<std::size_t>(r)];
        out.writeLine(line.clear().tab(7).a("-").a(std::string_view(row.data(), row.size())).a("-"));
    }
    out.writeLine(line.clear().tab(8).fill('=', kPlotColumns));
    line.clear();
    for (int k = 0; k < kHoursPerDay; ++k)
        line.tab(8 + 5 * k).a("*");
    out.writeLine(line);
    line.clear().tab(4);
    for (int h = 1; h <= kHoursPerDay; ++h)
        line.i(5, h);
    out.writeLine(line);
    out.writeLine(line.clear().tab(50).a("TIME OF DAY (HRS AFTER MIDNIGHT)"));
}

}  // namespace

int plotRow(float scale, float value)
{
    // Rows beyond the plot are marked nowhere: held just outside it, a value however absurd keeps
    // the lines between hours within an integer's range.
    const float row = scale * value + 0.5f;
    if (!(row >= 0.0f))
        return 0;
    return row > static_cast<float>(kPlotRows + 1) ? kPlotRows + 1 : static_cast<int>(row);
}

void writePeakDayReport(const RunState& run)
{
    const PeakDayFigures& d = run.yearEnd.peakDays;
    const bool si = run.runctl.isSI();
    Channel& out = run.files.simReport();
    writeSectionStart(run, out, "V.  P E A K   D E M A N D   P R O F I L E S :", 5, 41);
    if (si)
        out.writeLine("");
    listing(out, "SUMMER ELECTRIC (KW EACH HR)-", d.summerElectric);
    out.writeLine("");
    listing(out, si ? "SUMMER GAS   (MJ/hr EACH HR)-" : "SUMMER GAS   (kBtuh EACH HR)-", d.summerGas);
    out.writeLine("");
    listing(out, "WINTER ELECTRIC (KW EACH HR)-", d.winterElectric);
    out.writeLine("");
    listing(out, si ? "WINTER GAS   (MJ/hr EACH HR)-" : "WINTER GAS   (kBtuh EACH HR)-", d.winterGas);
    plot(run, out);
}

}  // namespace tarv
