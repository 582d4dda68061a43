#include "reports/season_profiles_report.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/section_page.h"

namespace tarv {

void writeSeasonProfilesReport(const RunState& run)
{
    const SeasonProfileFigures& f = run.yearEnd.seasons;
    const bool si = run.runctl.isSI();
    Channel& out = run.files.simReport();
    writeSectionStart(run, out,
                      "VI.  S E A S O N A L   A V E R A G E   H O U R L Y   D E M A N D   P R O F I L E S :",
                      6, 79);
    FortranLine line;
    out.writeLine(line.tab(7).a("KEY:").tab(12).a("S = SPACE HEATING").x(5).a("W = WATER HEATING").x(5)
                      .a("A = AIR CONDITIONING").x(5)
                      .a("O = OTHER ELECTRICAL (LIGHTS, FANS AND EQUIPMENT)"));
    constexpr char kLetters[kSeasonKinds + 1] = {' ', 'S', 'W', 'A', 'O'};
    for (int q = 1; q <= kSeasons; ++q) {
        out.writeLine("");
        out.writeLine(line.clear().tab(7).a("PROFILES FOR SEASON FROM ").a(TEXTS::MONTHS[3 * q - 2])
                          .a(" TO ").a(TEXTS::MONTHS[3 * q]).a(" :"));
        for (int k = 1; k <= kSeasonKinds; ++k) {
            if (k > 1)
                out.writeLine(" ");
            const bool kilowatts = k >= 3 || si;
            const std::string_view unit = TEXTS::PKUNIT[kilowatts ? 2 : 1].substr(0, 5);
            line.clear().tab(9).a(std::string_view(&kLetters[k], 1)).a(" (").a(unit).a(")").tab(20);
            for (int h = 1; h <= 12; ++h)
                line.separatedF(9, 1, f.profile[h][k][q]);
            out.writeLine(line);
            line.clear().tab(20);
            for (int h = 13; h <= kHoursPerDay; ++h)
                line.separatedF(9, 1, f.profile[h][k][q]);
            out.writeLine(line);
        }
    }
}

}  // namespace tarv
