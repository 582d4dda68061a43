// The year end as the result views read it: sections III (closing lines) to VII of Sim$.out,
// from year sums set directly in the load state, read back column by column in I-P and SI runs.
#include "blocks/run_state.h"
#include "run/year_close.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tarv {
namespace {

using testsupport::columns;
using testsupport::linesOf;

// A year of 100000 kWh and 500 MBtu of gas in 10000 sq.ft., with peaks and load components, one
// zone of three floors and one without volume.
void setYear(RunState& run)
{
    run.runctl.IRUN = 3;
    run.runctl.IRDATE[1] = 2026;
    run.proj.CONYR = 2026.0f;
    run.proj.FLAREA = 10000.0f;
    PEAKS& p = run.peaks;  // the set-up's start values: no peak hour recorded
    p.DTMIN = p.MTMIN = p.DPKS = p.MPKS = 1;
    p.HTMIN = 7;
    p.HPKS = 3;
    LOADSV& s = run.loads;
    s.ZATOT = 10000.0f;
    s.EMFAC[1][1] = run.runctl.isSI() ? 0.061f * 0.9072f : 0.061f;  // gas heating CO-2
    s.GSRATE = 8.0f;
    s.ELRATE = 0.08f;
    s.YHTEN = 120.5f;
    s.YHWEN = 40.0f;
    s.YELKWH = 100000.0f;
    s.YGAS = 500.0f;
    s.YELCST = 9000.0f;
    s.YCLKWH = 20000.0f;
    s.YFNKWH = 10000.0f;
    s.YLTKWH = 40000.0f;
    s.YEQKWH = 30000.0f;
    s.YHTSIT = 150.0f;
    s.YHTSRC = 300.0f;
    s.YHWSRC = 100.0f;
    s.PKCLLD = 100000.0f;
    s.PKCCMP[kRoof] = 20.0f;
    s.PKCCMP[kWindowSolar] = 30.0f;
    s.PKHTLD = -80000.0f;
    s.PKHCMP[kRoof] = -30.0f;
    s.PKHCMP[kVentilationSensible] = -40.0f;
    s.YHTLD = 200.0f;
    s.YHTCMP[kRoof] = -60.0f;
    s.YHTCMP[kPeopleSensible] = 15.0f;
    s.YCLLD = 150.0f;
    s.YCLCMP[kWindowSolar] = 100.0f;
    BLDG& b = run.bldg;
    b.NZONE = 2;
    b.ZID[1] = "1-1";
    b.ZNAME[1] = "Offices";
    b.ZMULT[1] = 3;
    b.ZAREA[1] = 3000.0f;
    s.PKCLG[1] = 36000.0f;
    s.PKHTG[1] = -30000.0f;
    s.CFMMAX[1] = 1500.0f;
    s.ZVOL[1] = 27000.0f;
    b.ZID[2] = "1-2";
    b.ZNAME[2] = "Store";
    b.ZMULT[2] = 1;
    b.ZAREA[2] = 500.0f;
}

class YearEnd : public ::testing::Test {
protected:
    // Sim$.out after ENDYR of the year, in the given units; `change` alters the year first.
    std::vector<std::string> report(const char* units, const std::function<void(RunState&)>& change = {})
    {
        const testsupport::ScratchFolder dir("engine-year-end");
        auto run = std::make_unique<RunState>();
        run->runctl.UNITWD = units;
        setYear(*run);
        if (change)
            change(*run);
        run->files.simReport().openExistingOrNew((dir / "Sim$.out").string());
        ENDYR(*run);
        run->files.closeAll();
        return linesOf(testsupport::readFile(dir / "Sim$.out"));
    }
};

// The first line that holds `start` from column `column` on.
const std::string& lineStarting(const std::vector<std::string>& lines, const std::string& start, int column = 1)
{
    static const std::string none;
    const auto at = static_cast<std::size_t>(column - 1);
    for (const std::string& l : lines)
        if (l.size() >= at && l.compare(at, start.size(), start) == 0)
            return l;
    ADD_FAILURE() << "no line begins " << start;
    return none;
}

// One field of a report line: the line is the first that begins with `start`, the field its
// columns first..last, with its text in an I-P and in an SI run.
struct Field {
    const char* start;
    int first, last;
    const char* ip;
    const char* si;
};

void expectFields(const char* units, const std::vector<std::string>& lines, const std::vector<Field>& fields)
{
    const bool si = std::string(units) == "SI";
    for (const Field& f : fields)
        EXPECT_EQ(columns(lineStarting(lines, f.start), f.first, f.last), si ? f.si : f.ip)
            << units << " " << f.start << " " << f.first << "-" << f.last;
}

TEST_F(YearEnd, ColumnsTheResultViewsRead)
{
    const std::vector<Field> fields = {
        {"TOT", 4, 12, "    120.5", "    127.1"},
        {"TOT", 22, 30, "     40.0", "     42.2"},
        {"TOT", 31, 39, "   20000.", "   20000."},
        {"TOT", 49, 57, "   70000.", "   70000."},
        {"TOT", 72, 79, "   500.0", "   527.5"},
        {"TOT", 95, 103, "  100000.", "  100000."},
        {"($)", 80, 87, "   4000.", "   4000."},
        {"($)", 95, 103, "    8000.", "    8000."},
        {"($)", 104, 112, "    9000.", "    9000."},
        {"($)", 113, 121, "   13000.", "   13000."},
        {"($)", 122, 128, "   1.30", "  13.99"},
        {"Site ", 1, 15, "Site MBtus =   ", "Site GJoules = "},
        {"Site ", 16, 25, "     150.0", "     158.3"},
        {"Site ", 36, 45, "      68.3", "      72.0"},
        {"Site ", 46, 55, "      34.1", "      36.0"},
        {"Site ", 56, 65, "     136.5", "     144.0"},
        {"Site ", 66, 75, "     102.4", "     108.0"},
        {"WHOLE-BLDG", 35, 49, "    841. MBtu (", "    888. GJ   ("},
        {"WHOLE-BLDG", 50, 56, "   84.1", "  955.4"},
        {"GAS ", 21, 33, "     30.50000", "     27.66960"},
        // LoadCategoryTable: peak heating, %, peak cooling, % ; annual heating, %, cooling, %.
        {"ROOF", 26, 59, "     -30.00 -37.5      20.00  20.0", "      -8.79 -37.5       5.86  20.0"},
        {"ROOF", 72, 75, "ROOF", "ROOF"},
        {"ROOF", 97, 130, "     -60.00 -27.9       0.00   0.0", "     -63.30 -27.9       0.00   0.0"},
        {"PEOPLE SENSIBLE", 26, 36, "       0.00", "       0.00"},
        {"PEOPLE SENSIBLE", 97, 113, "      15.00   7.0", "      15.83   7.0"},
        // The remainders make each column add up to its total as printed: -8.79 - 11.72 - 2.94 = -23.45.
        {"MASS STORAGE LAG EFFECT", 26, 59, "     -10.00 -12.5      50.00  50.0", "      -2.94 -12.5      14.66  50.0"},
        {"MASS STORAGE LAG EFFECT", 97, 130, "    -155.00 -72.1      50.00  33.3", "    -163.54 -72.1      52.75  33.3"},
        {"CENTRAL PLANT LOAD(**)", 26, 59, "     -80.00 kBtuh     100.00 kBtuh", "     -23.45 kW         29.31 kW   "},
        {"CENTRAL PLANT LOAD(**)", 72, 89, "TOTAL ANNUAL LOADS", "TOTAL ANNUAL LOADS"},
        {"CENTRAL PLANT LOAD(**)", 97, 130, "    -200.00 MBtu      150.00 MBtu ", "    -211.01 GJ        158.26 GJ   "},
        // The peak dates the set-up gives when no hour recorded a peak.
        {"  PEAK LOAD DATE/TIME", 22, 61, "          1 JAN  7 A.M.    1 JAN  3 P.M.", "         1 JAN   7 A.M.   1 JAN   3 P.M."},
        {"  TOTAL AIR SUPPLY", 27, 43, "       n/a  CFM  ", "       n/a  L/S  "},
    };
    for (const char* units : {"IP", "SI"}) {
        const std::vector<std::string> lines = report(units);
        ASSERT_GT(lines.size(), 40u);
        EXPECT_EQ(lines[0], std::string(132, '=')) << units;
        EXPECT_EQ(lines[1].substr(0, 3), "TOT") << units;
        expectFields(units, lines, fields);
        // The load category table: rows 1-12 follow each other, then the dash row and row 14.
        const auto roof = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.compare(0, 4, "ROOF") == 0; });
        ASSERT_LT(roof + 13, lines.end());
        EXPECT_EQ((roof + 11)->substr(0, 23), "MASS STORAGE LAG EFFECT");
        EXPECT_EQ((roof + 12)->substr(0, 24), std::string(24, '-'));
        EXPECT_EQ((roof + 13)->substr(0, 22), "CENTRAL PLANT LOAD(**)");
    }
}

TEST_F(YearEnd, SectionsStartOnNewPagesWhereTheViewsCutThem)
{
    struct Case {
        int runType;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {3, {"IV. ", "IV(a).", "V. ", "VI.", "VII."}},
        {4, {"IV. ", "IV(a).", "V. ", "VII."}},  // a passive run has no section VI
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = report("IP", [&c](RunState& run) { run.runctl.IRUN = c.runType; });
        int page = 0;
        std::size_t at = 0;
        for (const std::string& start : c.starts) {
            const auto title = std::find_if(lines.begin() + static_cast<long>(at), lines.end(),
                                            [&](const std::string& l) { return l.compare(0, start.size(), start) == 0; });
            ASSERT_NE(title, lines.end()) << start;
            EXPECT_EQ(*(title - 1), "\f") << start;
            EXPECT_EQ(title->substr(114, 9), ".... PAGE") << start;
            const int thisPage = std::stoi(title->substr(123, 3));
            if (page > 0) {
                EXPECT_EQ(thisPage, page + 1) << start;
            }
            page = thisPage;
            // The page header follows the rule (section VII has an empty line between them).
            EXPECT_EQ((title + (start == "VII." ? 3 : 2))->substr(0, 12), "*** PROJECT:") << start;
            at = static_cast<std::size_t>(title - lines.begin()) + 1;
        }
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.compare(0, 3, "VI.") == 0; }),
                  c.runType == 3 ? 1 : 0);
    }
}

TEST_F(YearEnd, ZoneDesignPerFloorAndTotals)
{
    const std::vector<Field> fields = {
        {"1-1", 1, 26, "1-1  Offices       (x  3)*", "1-1  Offices       (x  3)*"},
        {"1-1", 28, 36, "    1000.", "      93."},
        {"1-1", 38, 46, "    -10.0", "     -2.9"},
        {"1-1", 74, 82, "     12.0", "      3.5"},
        {"1-1", 96, 110, "    1.0    500.", "    1.0    236."},
        {"1-1", 111, 115, "  3.3", "  3.3"},
        {"1-2", 6, 26, "Store                ", "Store                "},
        {"1-2", 111, 115, "  n/a", "  n/a"},
        {"TOTAL OF ALL ZONES:", 74, 82, "     36.0", "     10.6"},
        {"TOTAL OF ALL ZONES:", 96, 102, "    3.0", "    3.0"},
    };
    for (const char* units : {"IP", "SI"}) {
        const std::vector<std::string> lines = report(units);
        expectFields(units, lines, fields);
    }
}

// The zone lines of section IV are set apart by level, never in the middle of one: a school of
// three zones below and four above had an empty line between 2-2 and 2-3, its fifth and sixth.
TEST_F(YearEnd, ZoneDesignLinesAreGroupedByLevel)
{
    struct Case {
        std::vector<const char*> zones;
        const char* lines;  // "Z" a zone line, "-" an empty line, up to the totals' rule
    };
    const Case cases[] = {
        {{"1-1", "1-2", "1-3", "2-1", "2-2", "2-3", "2-4"}, "ZZZ-ZZZZ"},
        {{"1-1", "1-2", "1-3", "1-4", "1-5", "2-1", "2-2", "2-3", "2-4", "2-5"}, "ZZZZZ-ZZZZZ"},
        {{"1-1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-7"}, "ZZZZZZZ"},
        {{"1-1", "2-1", "10-1", "10-2"}, "Z-Z-ZZ"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = report("IP", [&](RunState& run) {
            run.bldg.NZONE = static_cast<int>(c.zones.size());
            for (int z = 1; z <= run.bldg.NZONE; ++z) {
                run.bldg.ZID[z] = c.zones[static_cast<std::size_t>(z - 1)];
                run.bldg.ZNAME[z] = "Room";
                run.bldg.ZMULT[z] = 1;
                run.bldg.ZAREA[z] = 1000.0f;
                run.loads.ZVOL[z] = 10000.0f;
            }
        });
        const auto rule = std::find(lines.begin(), lines.end(), std::string(131, '*'));
        ASSERT_NE(rule, lines.end());
        std::string shape;
        for (auto l = rule + 1; l != lines.end() && l->compare(0, 10, "==========") != 0; ++l)
            shape += l->empty() ? "-" : "Z";
        EXPECT_EQ(shape, c.lines) << c.zones.size() << " zones";
    }
}

// A value too wide for its field prints as the field's overflow mark after the blank that
// separates it from the field before, in every section of the year end.
TEST_F(YearEnd, AnOverWideValueKeepsTheBlankBeforeItsField)
{
    const std::vector<std::string> lines = report("IP", [](RunState& run) {
        LOADSV& s = run.loads;
        s.YFNKWH = 12345678.0f;  // fills F9.0 whole
        s.YDEMCH = 1234567.0f;
        s.YHWSIT = 12345678.0f;
        s.PKCCMP[kWalls] = 12345678.0f;  // kBtu/h
        s.PKHTG[1] = -3.0e10f;           // three floors: 2929973.6 kW of electric heating each
        s.PKDELS[2] = 12345678.0f;
        s.SEASPR[3][kSeasonKinds][1] = 1234567.8f;
    });
    struct Fields {
        const char* start;  // the line; "" for the line after a line that holds `title`
        const char* title;
        int first, last;
        const char* text;  // the field before and the over-wide one
    };
    const Fields fields[] = {
        {"TOT", "", 31, 48, "   20000. ********"},
        {"($)", "", 80, 94, "   4000. ******"},
        {"Site ", "", 16, 35, "     150.0 *********"},
        {"WALLS", "", 37, 53, "   0.0 **********"},
        {"1-1", "", 38, 55, "********* ********"},
        {"", "SUMMER ELECTRIC (KW EACH HR)-", 10, 27, "       0. ********"},
        {"        O (kW   )", "", 29, 46, "      0.0 ********"},
    };
    for (const Fields& f : fields) {
        std::string line;
        if (*f.start != 0) {
            line = lineStarting(lines, f.start);
        } else {
            const auto at = std::find_if(lines.begin(), lines.end(),
                                         [&](const std::string& l) { return l.find(f.title) != std::string::npos; });
            ASSERT_LT(at + 1, lines.end()) << f.title;
            line = *(at + 1);
        }
        EXPECT_EQ(columns(line, f.first, f.last), f.text) << f.start << f.title << " " << f.first << "-" << f.last;
    }
}

// A category that holds every loss has -100 % of it: the percent stands apart from its load
// (it gives up its decimal rather than the blank) and the load stays where the views read it.
TEST_F(YearEnd, APercentOfEveryLossStandsApartFromItsLoad)
{
    for (const char* units : {"IP", "SI"}) {
        const std::vector<std::string> lines = report(units, [](RunState& run) {
            run.loads.PKHCMP[kVentilationSensible] = 0.0f;
            run.loads.PKHCMP[kRoof] = -1234.5f;
            run.loads.PKHTLD = -1234500.0f;  // the roof is the whole heating peak
        });
        const std::string& roof = lineStarting(lines, "ROOF");
        const bool si = std::string(units) == "SI";
        EXPECT_EQ(columns(roof, 26, 42), si ? "    -361.80 -100." : "   -1234.50 -100.") << units;
    }
}

// A construction cost typed per square metre comes back as typed in an SI report: 2200 $/sq.m.
// of 1600 sq.m. reach the engine as $/sq.ft. of sq.ft., and the cost analysis divides by the
// true area again.
TEST_F(YearEnd, AConstructionCostPerSquareMetreComesBackAsTyped)
{
    struct Case {
        double perSquareMetre, squareMetres;
        const char* row;  // the construction row's total and cost per area, columns 31 to 52
    };
    const Case cases[] = {
        {2200, 1600, "  3520000.     2200.00"},
        {2700, 2340, "  6318000.     2700.00"},
        {1234.5, 87.5, "   108019.     1234.50"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = report("SI", [&](RunState& run) {
            run.proj.CCOST = static_cast<float>(c.perSquareMetre / 10.76391);  // as the desktop writes them
            run.proj.FLAREA = static_cast<float>(c.squareMetres * 10.76391);
        });
        EXPECT_EQ(columns(lineStarting(lines, "CONSTRUCTION", 10), 31, 52), c.row) << c.perSquareMetre;
    }
}

TEST_F(YearEnd, PeakDayPlotScalesEachKindToItsHighestValue)
{
    const std::vector<std::string> lines = report("IP", [](RunState& run) {
        run.loads.PKDELS[12] = 100.0f;  // the electric peak reaches the top row at hour 12
        for (int h = 1; h <= kHoursPerDay; ++h)
            run.loads.PKDELW[h] = 50.0f;  // a flat half-height line
        run.loads.PKDGSW[6] = 0.04f;     // a gas day too small for a scale of its own
    });
    const auto key = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.size() > 13 && l.compare(9, 4, "KEY ") == 0;
    });
    ASSERT_LT(key + 32, lines.end());
    EXPECT_EQ(*(key + 1), "       " + std::string(120, '='));
    const std::string top = *(key + 2);
    EXPECT_EQ(top, "      -" + std::string(55, ' ') + "A" + std::string(64, ' ') + "-");
    EXPECT_EQ(*(key + 2 + 15), "      -" + std::string(120, 'C') + "-");
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ((key + 2 + row)->find_first_of("BD"), std::string::npos) << row;
    EXPECT_EQ(*(key + 32), "       " + std::string(120, '='));
    EXPECT_EQ(key->substr(0, 40), "         KEY :  A = SUMMER ELECTRIC     ");
}

TEST_F(YearEnd, UndefinedValuesKeepTheirFieldWidths)
{
    const std::vector<std::string> lines = report("IP", [](RunState& run) {
        run.proj.FLAREA = 0.0f;
        run.loads.ZATOT = 0.0f;
        run.loads.PKCLLD = 0.0f;
    });
    EXPECT_EQ(columns(lineStarting(lines, "($)"), 122, 128), "    n/a");
    EXPECT_EQ(columns(lineStarting(lines, "WHOLE-BLDG"), 50, 56), "    n/a");
    EXPECT_EQ(columns(lineStarting(lines, "WHOLE-BLDG"), 104, 110), "    n/a");
    const auto tons = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return columns(l, 53, 59) == "  TONS)"; });
    ASSERT_NE(tons, lines.end());
    EXPECT_EQ(columns(*tons, 43, 52), "(      0.0");
    EXPECT_EQ(columns(*(tons + 1), 43, 63), "(     n/a Sq.ft./TON)");
    EXPECT_EQ(columns(lineStarting(lines, "CONSTRUCTION", 10), 41, 52), "         n/a");
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
        EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
    }
}

}  // namespace
}  // namespace tarv
