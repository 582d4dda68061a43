// The school sample in Berlin's climate (the city weather database's statistics, synthetic
// weather) with and without its economizers. An economizer changes how a zone's cooling is met,
// never its heating: every month heats alike. The school once heated 17 % more in January, 22 %
// more in March and 34 % more in April without economizers, and alike in November and December:
// its zones' first small cooling peaks of the year had replaced their design cooling capacity,
// so that until the summer's peak every cooling hour brought in full outdoor air, which cooled
// the zone into needing heat (spring heated more than an autumn month as cold).
#include "engine/loads/load_input.h"
#include "run/main_program.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarv {
namespace {

using loadtest::ApplicationFolder;
using loadtest::runParameters;

// The school's engine input with Berlin's site, statistics and design temperatures (F).
std::string berlinSchool(bool economizers)
{
    const std::pair<const char*, const char*> berlin[] = {
        {"Minneapolis, Minnesota ", "Berlin, Germany                                   103840 52.47 -13.4   -15   161"},
        {"DB Ave:", "DB Ave:     35.3  32.6  42.1  46.8  56.8  63.4  66.3  65.1  59.3  50.5  40.2  36.3"},
        {"Ave Std:", "Ave Std:     4.8   5.4   4.3   6.5     7   7.3   6.2   4.8   5.2   6.5   5.8   6.3"},
        {"DB Max:", "DB Max:     38.9  36.7    48  54.3  65.7  71.3  74.3    73  66.4  56.7  44.6  39.9"},
        {"Max Std:", "Max Std:       5   5.1     6   8.3   8.4   9.4   8.4   6.7   6.2     7   6.5   7.1"},
        {"DP Ave:", "DP Ave:     29.8  27.2  34.8  36.7  43.8  49.9  52.5  52.6  48.8    43  35.3  32.5"},
        {"DP Std:", "DP Std:      3.9   7.4   4.9   5.2   6.9     5   4.7     4   5.2   7.1   7.4   5.3"},
        {"Solar:", "Solar:       168   375   612  1218  1536  1599  1621  1379   870   490   252   129"},
        {"Wind:", "Wind:       12.7   9.5  11.3   7.6   7.9   8.5   8.8     7   9.7   8.2  10.2  11.1"},
        {"DesTemps:", "DesTemps:  92.0  62.2  16.5 "},
        {"Econ.Cycle", economizers ? "Econ.CycleYes" : "Econ.CycleNo"}};
    std::string text;
    for (std::string line : testsupport::linesOf(
             testsupport::readFile(testsupport::fixtureFile("engine-loads/School-Minneapolis.inp")))) {
        for (const auto& [start, replacement] : berlin)
            if (line.rfind(start, 0) == 0)
                line = replacement;
        text += line + "\r\n";
    }
    return text;
}

// The space heating energy (GJ) of each month, as section III prints it.
std::vector<std::string> monthlyHeating(bool economizers)
{
    ApplicationFolder app(economizers ? "berlin-economizers" : "berlin-no-economizers");
    app.write("Kcalc$.inp", berlinSchool(economizers));
    app.write("Kcalc$.tmp", runParameters(3, 0, 1, 365, 0, "20        26"));
    {
        testsupport::CurrentFolder here(app.temp());
        EXPECT_EQ(runEngine(), 0);
    }
    std::vector<std::string> heating;
    for (const std::string& line : testsupport::linesOf(app.read("Sim$.out")))
        for (const char* month : {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"})
            if (line.rfind(month, 0) == 0 && line.size() > 12 && heating.size() < 12)
                heating.push_back(std::string(month) + line.substr(3, 9));
    EXPECT_NE(app.read("Monitor.txt").find("$$ Program ended successfully $$"), std::string::npos);
    return heating;
}

TEST(EconomizerYear, EconomizersChangeNoMonthsHeating)
{
    const std::vector<std::string> with = monthlyHeating(true);
    const std::vector<std::string> without = monthlyHeating(false);
    ASSERT_EQ(with.size(), 12u);
    EXPECT_EQ(with, without);
    // Spring heats less than the autumn month as cold: March (42.1 F, 612 Btu/ft2 of sun a day)
    // less than November (40.2 F, 252 Btu/ft2).
    EXPECT_LT(std::stof(with[2].substr(3)), std::stof(with[10].substr(3)));
}

}  // namespace
}  // namespace tarv
