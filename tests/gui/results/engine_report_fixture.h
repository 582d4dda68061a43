/*
 * Builds, line by line, the engine's part of a results file from an EngineReport, placing every
 * field at fixed columns through FixedLine. EngineReport holds the figures; engineReportLines
 * writes them into sections with pageHeader, monthRow and sectionHeading. A page break is a line
 * holding only a form feed, written just before a section or comfort page where the report starts
 * one. sampleYear fills a twelve-month report whose annual totals are the sums of its months, and
 * the tests change fields from it before writing. Lines longer than their text are not padded,
 * because FixedLine grows each line only as far as its rightmost text.
 */
#pragma once
// The engine's part of a results file, written for the tests exactly to the engine report's
// column layouts: section III with its month rows, annual rows, end-use lines, whole-building
// line, load category table and peak conditions; sections IV to VIII as headings with a few
// lines; the daily weather report; and the comfort report (section IX) with its month pages,
// zone blocks and the averages that close each simulated month.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix::test {

// A fixed-column line: texts and numbers placed at their columns (counted from 1).
class FixedLine {
public:
    // The text overwrites whatever already lies in its columns. The line grows with blanks only
    // when the text reaches past its end, and is never shortened.
    FixedLine& text(std::size_t column, std::string_view s)
    {
        const std::size_t start = column - 1;
        if (line_.size() < start + s.size())
            line_.resize(start + s.size(), ' ');
        line_.replace(start, s.size(), s);
        return *this;
    }
    // A number right-aligned in columns first..last with `decimals` digits after the point; 0
    // decimals still end in a point; too wide a value fills the field with asterisks.
    FixedLine& f(std::size_t first, std::size_t last, double value, int decimals)
    {
        // The field width is last - first + 1. For example, columns 4 to 12 give a width of 9, and
        // the number is right-aligned within it.
        return text(first, fortran(value, last - first + 1, decimals));
    }
    // Prints a whole number with no decimal point, right-aligned in its field. A number too wide
    // for the field becomes asterisks across the whole field.
    FixedLine& i(std::size_t first, std::size_t last, long value)
    {
        std::string digits = std::to_string(value);
        const std::size_t width = last - first + 1;
        if (digits.size() > width)
            digits = std::string(width, '*');
        // This cannot go negative: digits have just been cut to at most the field width.
        return text(first, std::string(width - digits.size(), ' ') + digits);
    }
    std::string str() const { return line_; }
    operator std::string() const { return line_; }

    // Formats a number the way a fixed-point Fortran field prints it. For example, 12 with 0
    // decimals in a width of 9 gives "      12.", and 1234567 in a width of 5 gives "*****".
    static std::string fortran(double value, std::size_t width, int decimals)
    {
        char buffer[64];
        // snprintf rounds to the requested decimals. A negative number keeps its minus sign, which
        // counts toward the width.
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        std::string digits = buffer;
        if (decimals == 0)
            digits += '.';
        if (digits.size() > width)
            return std::string(width, '*');
        return std::string(width - digits.size(), ' ') + digits;
    }

private:
    std::string line_;
};

// The same row type also carries the annual total and cost rows. In the cost row, the energy
// fields hold dollars in the same columns.
struct MonthRow {
    int month = 1;  // 1 January .. 12 December
    double heating = 0, solarFraction = 0, hotWater = 0, coolingKwh = 0, fanKwh = 0, lightKwh = 0;
    // The hours are whole numbers printed with i in month rows. In the total row they are printed
    // as numbers ending in a point.
    long compressorHours = 0, systemHours = 0;
    double gas = 0, gasCost = 0, peakKw = 0, electricKwh = 0, electricCost = 0, totalBill = 0, perArea = 0;
};

struct CategoryRow {
    double peakHeating = 0, peakCooling = 0, annualHeating = 0, annualCooling = 0;
};

struct EngineReport {
    bool si = false;
    std::string location = "Miami, Florida";
    std::vector<MonthRow> months;
    MonthRow totals;           // the annual total row (heating, ..., electricity)
    MonthRow costs;            // the annual cost row: gasCost, electricCost, totalBill
    // Index 0 is unused. Uses 1 to 6 are the six end uses of the site energy line.
    std::array<double, 7> siteEndUses{};  // 1 to 6
    double siteEnergy = 0, siteEui = 0, sourceEnergy = 0, sourceEui = 0;
    // Index 0 is unused. Rows 1 to 12 line up with the twelve load category names.
    std::array<CategoryRow, 13> categories{};  // 1 to 12
    CategoryRow plant;         // row 14
    double heatingDesignDb = 0, coolingDesignDb = 0;
    int heatingDay = 15, heatingMonth = 1, heatingHour = 7;
    const char* heatingAmPm = "A.M.";
    int coolingDay = 21, coolingMonth = 7, coolingHour = 3;
    const char* coolingAmPm = "P.M.";
    int comfortZones = 2;      // zone blocks on every comfort month page
    int comfortPages = 4;      // month pages of the comfort report (1 to 4)
    int dailyMonths = 12;      // months of daily weather summaries
};

// The month must lie from 1 to 12, since it indexes the table directly.
inline const char* monthName(int month)
{
    static const char* const names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return names[month - 1];
}

// Writes the project block that heads every section page and comfort page: four labeled lines, a
// rule of 126 equals signs from column 4, and a blank line. The run date is fixed.
inline void pageHeader(std::vector<std::string>& out, const EngineReport& r)
{
    out.push_back(FixedLine().text(1, "*** PROJECT:").text(18, "Test Office").text(75, "LOCATION: ").text(89, r.location));
    out.push_back(FixedLine().text(5, "DESCRIPTION:").text(18, "Two zones").text(75, "Design Phase: ").text(89, "SD"));
    out.push_back(FixedLine().text(5, "TYPE: ").text(18, "Small Office  2").text(75, "SCHEME:").text(89, " 1"));
    out.push_back(FixedLine().text(5, "WEATHER YR.:").i(18, 21, 2019).text(75, "Date of Run:").i(89, 90, 13)
                      .text(92, "DEC").i(96, 99, 2026).text(100, ", ").i(102, 103, 10).text(104, ":").i(105, 106, 5));
    out.push_back(FixedLine().text(4, std::string(126, '=')));
    out.emplace_back();
}

// The columns of one monthly row. Heating, SHF, hot water, cooling, fans and light run from column
// 4 to 57; hours from 58 to 71; then gas, cost, demand, electricity, bills and cost per area up to
// column 128.
inline void monthRow(std::vector<std::string>& out, const char* name, const MonthRow& m)
{
    out.push_back(FixedLine().text(1, name).f(4, 12, m.heating, 1).f(13, 21, m.solarFraction, 2).f(22, 30, m.hotWater, 1)
                      .f(31, 39, m.coolingKwh, 0).f(40, 48, m.fanKwh, 0).f(49, 57, m.lightKwh, 0)
                      .i(58, 64, m.compressorHours).i(65, 71, m.systemHours).f(72, 79, m.gas, 0).f(80, 87, m.gasCost, 0)
                      .f(88, 94, m.peakKw, 1).f(95, 103, m.electricKwh, 0).f(104, 112, m.electricCost, 0)
                      .f(113, 121, m.totalBill, 0).f(122, 128, m.perArea, 2));
}

// Opens a numbered section: a form-feed line, then the title with its page number in columns 124
// to 126, a dashed rule and the page header.
inline void sectionHeading(std::vector<std::string>& out, const std::string& title, int page, const EngineReport& r)
{
    out.emplace_back("\f");
    out.push_back(FixedLine().text(1, title).text(115, ".... PAGE").i(124, 126, page).text(127, " ...."));
    out.push_back(FixedLine().text(6, std::string(52, '-')));
    pageHeader(out, r);
}

// The engine's lines of a results file, from the input-check lines to the comfort report.
inline std::vector<std::string> engineReportLines(const EngineReport& r)
{
    std::vector<std::string> out;
    // Blank lines surround the end-of-preprocessing line, as the engine writes it before section
    // III.
    out.emplace_back();
    out.push_back(FixedLine().text(45, "** END OF INPUT DATA INTEGRITY PREPROCESSING **"));
    out.emplace_back();
    // Section III heading.
    out.emplace_back("\f");
    out.push_back(FixedLine().text(1, "III.  M O N T H L Y   S U M M A R I E S   O F   W H O L E   B U I L D I N G   E N E R G Y   U S E  (Rel. 10.8):")
                      .text(115, ".... PAGE").i(124, 126, 9).text(127, " ...."));
    out.push_back(FixedLine().text(7, std::string(92, '-')));
    pageHeader(out, r);
    out.emplace_back();
    out.push_back(FixedLine().text(1, "MON   SPACE    SOLAR    H.W.     COOLING  FAN").text(52, "LIGHT    A.C.   SYST.   GAS"));
    out.push_back(FixedLine().text(7, "HEATING  HEATING  HEATING  ENERGY   ENERGY   and      COMPR  OPER."));
    out.push_back(FixedLine().text(7, "ENERGY   FRACT.   ENERGY").text(43, "REQD.    APPL.    HOURS  HOURS   USE"));
    // Only the units line changes with the unit system. The column headings above it are the same
    // in both systems.
    out.push_back(FixedLine().text(7, r.si ? "  (GJ)    (SHF)     (GJ)" : "(MBtu)    (SHF)    (MBtu)"));
    out.push_back(std::string(131, '='));
    for (const MonthRow& m : r.months)
        monthRow(out, monthName(m.month), m);
    out.push_back(std::string(132, '='));
    const MonthRow& t = r.totals;
    // The total row uses the month row's columns with three differences: hours end in a point, gas
    // has one decimal, and the cost columns 80 to 87 and 104 to 128 are left empty.
    out.push_back(FixedLine().text(1, "TOT").f(4, 12, t.heating, 1).f(13, 21, t.solarFraction, 2).f(22, 30, t.hotWater, 1)
                      .f(31, 39, t.coolingKwh, 0).f(40, 48, t.fanKwh, 0).f(49, 57, t.lightKwh, 0)
                      .f(58, 64, static_cast<double>(t.compressorHours), 0).f(65, 71, static_cast<double>(t.systemHours), 0)
                      .f(72, 79, t.gas, 1).f(88, 94, t.peakKw, 1).f(95, 103, t.electricKwh, 0));
    const MonthRow& c = r.costs;
    // The annual cost row puts each cost in the column of the energy it pays for. Its solar, hours
    // and gas-use columns are left empty.
    out.push_back(FixedLine().text(1, "($)").f(4, 12, c.heating, 0).f(22, 30, c.hotWater, 0).f(31, 39, c.coolingKwh, 0)
                      .f(40, 48, c.fanKwh, 0).f(49, 57, c.lightKwh, 0).f(80, 87, c.gasCost, 0).f(88, 94, c.peakKw, 0)
                      .f(95, 103, c.electricKwh, 0).f(104, 112, c.electricCost, 0).f(113, 121, c.totalBill, 0)
                      .f(122, 128, c.perArea, 2));
    out.emplace_back();
    out.push_back(FixedLine().text(1, "DISAGGREGATION:").text(19, "Heating").text(28, "H. Water").text(39, "Cooling")
                      .text(52, "Fans").text(60, "Lights  Receptacles").text(86, "| Outdoor Light kWh=").f(106, 114, 0, 0));
    FixedLine site;
    site.text(1, r.si ? "Site GJoules =" : "Site MBtus =");
    // Each end use has a field of 10 columns with one decimal: use 1 takes columns 16 to 25, and
    // use 6 takes 66 to 75.
    for (std::size_t k = 1; k <= 6; ++k)
        site.f(16 + 10 * (k - 1), 25 + 10 * (k - 1), r.siteEndUses[k], 1);
    site.text(86, "| Daylight Savings =").f(106, 114, 0, 0).text(115, " kWh or $").f(124, 131, 0, 0);
    out.push_back(site);
    // The site EUI fills columns 50 to 56 and the source EUI columns 104 to 110, each with one
    // decimal. Both energies end in a point.
    out.push_back(FixedLine().text(1, "WHOLE-BLDG PERFORMANCE:  Site Line").f(35, 42, r.siteEnergy, 0)
                      .text(43, r.si ? " GJ   (" : " MBtu (").f(50, 56, r.siteEui, 1)
                      .text(57, r.si ? " MJ/sq.m.)    ...... Source Line" : " kBtu/sq.ft.) ...... Source Line")
                      .f(89, 96, r.sourceEnergy, 0).text(97, r.si ? " GJ   (" : " MBtu (").f(104, 110, r.sourceEui, 1)
                      .text(111, r.si ? " MJ/sq.m.)" : " kBtu/sq.ft.)"));
    out.push_back(std::string(132, '='));
    // IP reports carry one more blank line than SI reports before the environmental impacts
    // heading.
    if (!r.si)
        out.emplace_back();
    out.emplace_back();
    out.push_back("E N V I R O N M E N T A L   I M P A C T S   *** ");
    out.push_back(std::string(131, '='));
    out.emplace_back();
    out.push_back("P E A K   A N D   A N N U A L   H E A T I N G / C O O L I N G   L O A D S  (For CENTRAL PLANT):");
    out.push_back(std::string(95, '-'));
    out.push_back(FixedLine().text(1, "LOAD CATEGORIES").text(30, r.si ? "GAIN/LOSS at Design Temp. (kW)" : "GAIN/LOSS at Design Temp.(kBtuh)")
                      .text(72, "LOAD CATEGORIES").text(101, r.si ? "ANNUAL GAIN/LOSS (GJ)" : "ANNUAL GAIN/LOSS       (MBtu)"));
    out.push_back(FixedLine().text(30, "HEATING  %TOT    COOLING  %TOT").text(101, "HEATING  %TOT    COOLING  %TOT"));
    out.emplace_back();
    // Index 0 is empty, so the names line up with categories 1 to 12.
    static const char* const names[] = {"",
                                        "ROOF",
                                        "WALLS",
                                        "WINDOWS TRANSMISSION",
                                        "WINDOWS SOLAR",
                                        "LIGHTS AND EQUIPMENT",
                                        "PEOPLE SENSIBLE",
                                        "PEOPLE LATENT",
                                        "VENTILATION (SENSIBLE)",
                                        "VENTILATION (LATENT)",
                                        "INFILTRATION (SENSIBLE)",
                                        "INFILTRATION (LATENT)",
                                        "MASS STORAGE LAG EFFECT"};
    for (std::size_t k = 1; k <= 12; ++k) {
        const CategoryRow& v = r.categories[k];
        // Each row's peak loads take columns 26 to 59 and its annual loads columns 97 to 130. The
        // percentage columns hold fixed values, the same on every row.
        out.push_back(FixedLine().text(1, names[k]).f(26, 36, v.peakHeating, 2).f(37, 42, 1.5, 1).f(43, 53, v.peakCooling, 2)
                          .f(54, 59, 2.5, 1).text(72, names[k]).f(97, 107, v.annualHeating, 2).f(108, 113, -3.5, 1)
                          .f(114, 124, v.annualCooling, 2).f(125, 130, 4.5, 1));
    }
    out.push_back(FixedLine().text(1, std::string(24, '-')).text(30, std::string(13, '-')).text(45, std::string(15, '-'))
                      .text(72, std::string(24, '-')).text(101, std::string(13, '-')).text(116, std::string(15, '-')));
    // The plant row closes the load table. The unit texts sit where the percentages stand in the
    // rows above.
    out.push_back(FixedLine().text(1, "CENTRAL PLANT LOAD(**)").f(26, 36, r.plant.peakHeating, 2).text(37, r.si ? " kW   " : " kBtuh")
                      .f(43, 53, r.plant.peakCooling, 2).text(54, r.si ? " kW   " : " kBtuh").text(72, "TOTAL ANNUAL LOADS")
                      .f(97, 107, r.plant.annualHeating, 2).text(108, r.si ? " GJ   " : " MBtu ")
                      .f(114, 124, r.plant.annualCooling, 2).text(125, r.si ? " GJ   " : " MBtu "));
    // The tons figure is 12.5, and there are 120 hours of economizer cooling.
    out.push_back(FixedLine().text(43, "(").f(44, 52, 12.5, 1).text(53, "  TONS)").text(72, "VENT (ECONOMIZER) COOLING")
                      .f(114, 122, 120, 0).text(128, "HRS"));
    out.push_back(FixedLine().text(43, "(").f(44, 51, 480, 0).text(52, r.si ? " Sq.m./TON )" : " Sq.ft./TON)"));
    out.push_back("** NOTE: Central Plant Heating and Cooling Peak load and supply air will not equal the sum of the loads of the individual zone");
    out.push_back(FixedLine().text(10, "air handlers, since the peak loads in the individual zones do not all occur simultaneously."));
    out.push_back(std::string(130, '-'));
    out.emplace_back();
    out.push_back("PEAK LOAD CONDITIONS: For Central Plant Only (not for Air Side Room loads):");
    out.push_back(FixedLine().text(34, "HEATING").text(50, "COOLING"));
    out.push_back(FixedLine().text(1, "  TOTAL AIR SUPPLY").f(27, 36, 1200, 1).text(39, r.si ? "L/S  " : "CFM  ")
                      .f(44, 53, 5200, 1).text(56, r.si ? "L/S  " : "CFM  "));
    out.push_back(FixedLine().text(1, "  OUTDOOR DESIGN DB").f(31, 36, r.heatingDesignDb, 1).text(39, r.si ? "DEG C" : "DEG F")
                      .f(48, 53, r.coolingDesignDb, 1).text(56, r.si ? "DEG C" : "DEG F"));
    // The SI date sits one column further left for the heating day and one further right for the
    // cooling day. In SI the month names carry a trailing blank; the hours sit at 37 and 54 in
    // both systems.
    FixedLine date;
    date.text(1, "  PEAK LOAD DATE/TIME");
    if (r.si)
        date.i(29, 31, r.heatingDay).text(33, std::string(monthName(r.heatingMonth)) + " ").i(37, 39, r.heatingHour)
            .text(41, r.heatingAmPm).i(46, 48, r.coolingDay).text(50, std::string(monthName(r.coolingMonth)) + " ")
            .i(54, 56, r.coolingHour).text(58, r.coolingAmPm);
    else
        date.i(30, 32, r.heatingDay).text(34, monthName(r.heatingMonth)).i(37, 39, r.heatingHour).text(41, r.heatingAmPm)
            .i(47, 49, r.coolingDay).text(51, monthName(r.coolingMonth)).i(54, 56, r.coolingHour).text(58, r.coolingAmPm);
    out.push_back(date);
    out.push_back(FixedLine().text(1, "  NOMINAL COOLING SHR:").text(49, "SHR = ").f(55, 58, .85, 2));
    out.push_back(std::string(130, '-'));

    // Sections IV to VII each open a new page through sectionHeading, numbered 10 to 13.
    sectionHeading(out, "IV.  D E S I G N   D A T A   F O R   H V A C   Z O N E S:", 10, r);
    out.push_back(" NO.  ZONE NAME(*)");
    out.push_back(FixedLine().text(1, "1-1  Zone 1").f(28, 36, 1200, 0));
    // IV(a) and VIII start with a form feed but have no page header or page number.
    out.emplace_back("\f");
    out.push_back("IV(a).  P E A K   L O A D S   B Y   Z O N E   ");
    out.push_back(" zone peaks");
    sectionHeading(out, "V.  P E A K   D E M A N D   P R O F I L E S :", 11, r);
    out.push_back(FixedLine().text(10, "SUMMER ELECTRIC (KW EACH HR)-"));
    sectionHeading(out, "VI.  S E A S O N A L   A V E R A G E   H O U R L Y   D E M A N D   P R O F I L E S :", 12, r);
    out.push_back(FixedLine().text(7, "KEY:"));
    sectionHeading(out, "VII.  C O S T   A N A L Y S I S :", 13, r);
    out.push_back(FixedLine().text(10, "TOTAL PRESENT WORTH").f(31, 40, 1234567, 0));
    out.emplace_back("\f");
    out.push_back("VIII.  E N D   O F   Y E A R   W E A T H E R   S U M M A R Y :");
    out.push_back(" year's weather");
    // The daily weather report.
    out.push_back(" DETAILED WEATHER SUMMARY");
    // Each month of daily weather starts its own page and has three day lines. The temperature for
    // a day is 70 + month + day, for example 74.0 on 3 January.
    for (int m = 1; m <= r.dailyMonths; ++m) {
        out.emplace_back("\f");
        out.push_back(std::string(" DAILY WEATHER SUMMARIES FOR ") + monthName(m));
        for (int day = 1; day <= 3; ++day)
            out.push_back(FixedLine().i(2, 4, day).f(10, 16, 70 + m + day, 1));
    }
    // The comfort report.
    out.push_back("IX.   S P A C E   T E M P E R A T U R E S  & RH:");
    out.push_back(FixedLine().text(7, std::string(48, '-')));
    // Month by month as the engine closes them: a month page in January, April, July and October
    // (as many as `comfortPages`), then for every simulated month the averages through it, the last
    // of which close the report.
    for (int month = 1; month <= 12; ++month) {
        // Page index 0 to 3 falls on January, April, July and October, since a page opens only on
        // the first month of each quarter.
        const int page = (month - 1) / 3;
        if ((month - 1) % 3 == 0 && page < r.comfortPages) {
            // The January page follows the section IX heading directly, without a form feed.
            if (month > 1)
                out.emplace_back("\f");
            pageHeader(out, r);
            out.push_back(FixedLine().text(5, "Floating space temperatures and comfort conditions:"));
            out.emplace_back();
            out.push_back(FixedLine().text(1, "*** COMFORT CONDITIONS FOR ").text(28, monthName(month)).text(31, " ***"));
            out.emplace_back();
            FixedLine time;
            time.text(1, " Time=");
            for (int h = 1; h <= 24; ++h)
                time.i(10 + 4 * (h - 1), 13 + 4 * (h - 1), h);
            out.push_back(time);
            for (int z = 1; z <= r.comfortZones; ++z) {
                out.emplace_back();
                out.push_back(FixedLine().text(1, " ZONE").text(6, "1-" + std::to_string(z))
                                  .text(11, " - Temperatures and Relative Humidities:").text(51, "  [ ")
                                  .text(55, "Zone " + std::to_string(z)).text(75, "]"));
                out.push_back(" HOTTEST Day This Month:");
                for (const char* row : {"  Outdoor=", "  Indoor =", "  Rm. MRT=", "  Op.Temp=", "  Room RH="})
                    out.push_back(FixedLine().text(1, row).f(11, 14, 75 + z, 0));
                out.push_back(" COLDEST Day This Month:");
                for (const char* row : {"  Outdoor=", "  Indoor =", "  Rm. MRT=", "  Op.Temp=", "  Room RH="})
                    out.push_back(FixedLine().text(1, row).f(11, 14, 65 + z, 0));
                out.push_back(FixedLine().text(1, " COMFORT Criteria:").text(33, "Cold(<68) ---- Comfortable(68-79) ---- Hot(>79)<---(Operative Temperature)"));
                out.push_back(FixedLine().text(10, "Hrs This Month").f(24, 36, 10, 0).text(37, "(").i(38, 40, 5).text(41, "%)"));
            }
        }
        // The averages are written only for months present in r.months, so a report of fewer
        // months closes after its last simulated month.
        const bool simulated =
            std::any_of(r.months.begin(), r.months.end(), [month](const MonthRow& row) { return row.month == month; });
        if (!simulated)
            continue;
        out.emplace_back();
        out.push_back(FixedLine().text(1, " AVERAGE Indoor Comfort Conditions For All Zones Through").text(57, monthName(month)).text(60, ":"));
        out.push_back(FixedLine().text(1, "  Cumulative Hours This Year:").text(33, "Cold(<68) ---- Comfortable(68-79) ---- Hot(>79)<---(Operative Temperature)"));
        // Cumulative hours grow with the month: 150 comfortable and 167 occupied per month. For
        // example, after March there are 450 comfortable and 501 occupied hours.
        out.push_back(FixedLine().f(24, 36, 2, 0).text(37, "(  1%)").f(43, 55, 150.0 * month, 0).text(56, "( 90%)")
                          .f(62, 74, 15, 0).text(75, "(  9%)   (").f(85, 90, 167.0 * month, 0).text(91, " Occupied Hours)"));
        out.emplace_back();
        out.push_back(FixedLine().text(1, "  Cumulative Degree-Hours:").text(33, "Too Cold(<68) -- Too Hot(>79) -- Total Discomfort"));
        // The total discomfort is the sum of the cold and hot degree-hours: 3 + 10 x month.
        out.push_back(FixedLine().f(26, 42, 3, 0).f(43, 59, 10.0 * month, 0).f(60, 76, 3 + 10.0 * month, 0));
    }
    return out;
}

// A year of twelve months with round numbers.
inline EngineReport sampleYear(bool si = false)
{
    EngineReport r;
    r.si = si;
    // Heating runs from 101.5 to 112.5 and cooling from 1000 to 12000 kWh. The costs also rise
    // with the month.
    for (int m = 1; m <= 12; ++m) {
        MonthRow row;
        row.month = m;
        row.heating = 100.5 + m;
        row.coolingKwh = 1000 * m;
        row.gasCost = 10 * m;
        row.electricCost = 100 * m;
        row.totalBill = 110 * m;
        r.months.push_back(row);
    }
    // The totals are the sums of the month rows: 1206 + 78 = 1284 MBtu of heating and 1000 x 78 =
    // 78000 kWh of cooling. The costs add up in the same way.
    r.totals.heating = 1284.0;
    r.totals.coolingKwh = 78000;
    r.costs.gasCost = 780;
    r.costs.electricCost = 7800;
    r.costs.totalBill = 8580;
    // The largest end use, 234.5, sets a breakdown scale of 300.
    r.siteEndUses = {0, 123.4, 45.6, 56.7, 12.3, 234.5, 67.8};
    r.siteEnergy = 540;
    r.siteEui = 74.4;
    r.sourceEnergy = 1500;
    r.sourceEui = 206.8;
    // Each category has a heating loss and a cooling gain, both growing with its number. For
    // example, category 2 has a peak of -20 and 40 and an annual -3 and 6.5.
    for (std::size_t k = 1; k <= 12; ++k)
        r.categories[k] = {-10.0 * static_cast<double>(k), 20.0 * static_cast<double>(k),
                           -1.5 * static_cast<double>(k), 3.25 * static_cast<double>(k)};
    r.plant = {-150.25, 320.5, -98.75, 210.25};
    r.heatingDesignDb = 47.3;
    r.coolingDesignDb = 91.6;
    return r;
}

}  // namespace haldrix::test
