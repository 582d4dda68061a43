#include "loads/energy_setup.h"

#include "blocks/run_state.h"
#include "input/diagnostics.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "numerics/units.h"

namespace tarv {

namespace {

void readDetailLevel(RunState& run)
{
    run.loads.DetailLevel = 0;
    Channel& file = run.files.input();
    if (!file.openIfExists(files::kDetailLevel))
        return;
    std::string line;
    int32_t level = 0;
    if (file.readLine(line) && tryFixedInteger(line, 1, 10, level))
        run.loads.DetailLevel = level;
    file.close();
}

// Replaces each surface's assembly I.D.s by their slots in the assembly tables.
void findAssemblies(RunState& run)
{
    BLDG& b = run.bldg;
    Channel& report = run.files.simReport();
    Channel& monitor = run.files.monitor();
    for (int z = 1; z <= b.NZONE; ++z) {
        for (int s = b.firstSurface(z); s <= b.ZLAST[z]; ++s) {
            const float area = b.SAREA[s];
            const float glass = b.SGAREA[s];
            if (area == 0.0f && glass == 0.0f)
                continue;

            int k = 0;
            for (int j = 1; j <= b.NWALL && k == 0; ++j)
                if (b.AID[j] == b.SASSM[s])
                    k = j;
            if (k == 0) {
                k = 1;
                if (area != 0.0f) {
                    FortranLine line;
                    reportInputError(report, b.NERR,
                                     line.tab(5).a("** ERROR **   IN").i(5, b.NWALL).a(" ASSEMBLIES WALL I.D.")
                                         .i(5, b.SASSM[s]).a(" CANNOT BE FOUND."),
                                     Spacing::EmptyLineFirst);
                }
            }
            b.SASSM[s] = static_cast<int16_t>(k);

            int g = 0;
            for (int j = 1; j <= b.NGLAS && g == 0; ++j)
                if (b.GID[j] == b.SGLAS[s])
                    g = j;
            if (g == 0) {
                g = 1;
                if (glass != 0.0f) {
                    FortranLine line;
                    if (b.SGLAS[s] > 0) {
                        reportInputError(monitor, b.NERR,
                                         line.tab(5).a("** ERROR **   IN").i(5, b.NGLAS)
                                             .a(" WINDOW TYPES GLASS I.D.").i(5, b.SGLAS[s])
                                             .a(" CANNOT BE FOUND."),
                                         Spacing::EmptyLineFirst);
                    } else {
                        float shown = glass * static_cast<float>(b.ZMULT[z]);
                        if (run.runctl.isSI())
                            shown *= kSquareMetresPerSquareFoot;
                        FortranLine consequence;
                        reportInputWarning(report,
                                           line.tab(5).a("*** WARNING; In wall number").i(4, s)
                                               .a(" glass i.d.=0").a(" appears but has an area of").f(5, 1, shown),
                                           consequence.tab(5).a("*** This glass area is being ignored."));
                        b.SGAREA[s] = 0.0f;
                    }
                }
            }
            b.SGLAS[s] = static_cast<int16_t>(g);
        }
    }
}

bool listed(const BLDG& b, int kind, int number)
{
    if (number < 1 || number > kProfileSets)
        return false;  // no set outside 1-9 (the kind's closing 99 among them)
    for (int j = 1; j <= kProfileSets; ++j)
        if (b.PNUM[kind][j] == number)
            return true;
    return false;
}

void zoneError(RunState& run, std::string_view message)
{
    reportInputError(run.files.monitor(), run.bldg.NERR, message, Spacing::EmptyLineFirst);
}

// Each zone's profile numbers must be among its kind's list; its HVAC system and heating type
// must have a slot in the code tables. A number in error becomes 1.
void checkZones(RunState& run)
{
    BLDG& b = run.bldg;
    for (int z = 1; z <= b.NZONE; ++z) {
        const std::string zone = b.ZID[z].substr(0, 5);
        for (int k = 1; k <= kProfileKinds; ++k) {
            const int number = b.ZPROF[k][z];
            if (number == 0 || listed(b, k, number))
                continue;
            FortranLine line;
            zoneError(run, line.tab(5).a("** ERROR **  PROFILE NO.").i(3, number).a(" IN ZONE").a(zone, 5)
                               .a(" IS").a(" NOT AMONG THE LIST OF PROFILE NUMBERS, WHICH ARE:"));
            line.clear().tab(30);
            for (int j = 1; j <= kProfileSets; ++j)
                line.i(3, b.PNUM[k][j]);
            run.files.monitor().writeLine(line);
            b.ZPROF[k][z] = 1;
        }
        if (b.ZHVAC[z] < 1 || b.ZHVAC[z] > kMaxHvacSystems) {
            FortranLine line;
            zoneError(run, line.tab(5).a("** ERROR **  HVAC SYSTEM TYPE").i(4, b.ZHVAC[z]).a(" IN ZONE").a(zone, 5)
                               .a(" IS OUTSIDE 1 TO ").i(2, kMaxHvacSystems).a("."));
            b.ZHVAC[z] = 1;
        }
        if (b.ZHTG[z] < 1 || b.ZHTG[z] > kMaxHeatingTypes) {
            FortranLine line;
            zoneError(run, line.tab(5).a("** ERROR **  HEATING TYPE").i(4, b.ZHTG[z]).a(" IN ZONE").a(zone, 5)
                               .a(" IS OUTSIDE 1 TO ").i(1, kMaxHeatingTypes).a("."));
            b.ZHTG[z] = 1;
        }
    }
}

}  // namespace

void setUpLoads(RunState& run)
{
    readDetailLevel(run);
    findAssemblies(run);
    checkZones(run);

    PEAKS& peaks = run.peaks;
    peaks.DTMIN = 1;
    peaks.MTMIN = 1;
    peaks.DPKS = 1;
    peaks.MPKS = 1;
    peaks.HTMIN = 7;
    peaks.HPKS = 3;
}

}  // namespace tarv
