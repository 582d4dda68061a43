// The simulation period summary under the banner, and the project and weather page.
#include "model/text/rounding.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "results/front_matter_pages.h"

#include <array>
#include <string_view>
#include <vector>

namespace haldrix::results {

namespace {

// Index 0 is an empty entry, so a weekday number from 1 (Sunday) to 7 (Saturday) selects its name
// directly in the year line of the period summary.
constexpr std::array<const char*, 8> weekdayNames = {
    "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A latitude, longitude or meridian of the station line, which holds north and west positive, as
// the forms show it: its magnitude right-aligned in `width`, then its hemisphere's letter (a blank
// for 0).
void writeWithHemisphere(ReportText& out, std::string_view field, std::size_t width, char negative, char positive)
{
    // Only a leading minus sign picks the hemisphere. For example, " -122.4" as a longitude
    // becomes "122.4" followed by 'E', and "37.8" as a latitude is followed by 'N'.
    std::string magnitude = trimmed(field);
    const bool negativeSide = !magnitude.empty() && magnitude.front() == '-';
    if (negativeSide)
        magnitude.erase(0, 1);
    // A value of zero gets a blank letter, so "0" and "-0" print the same way.
    const char letter = numberOf(magnitude) == 0.0 ? ' ' : negativeSide ? negative : positive;
    // The letter follows the right-aligned magnitude with no space between them; the caller adds
    // the " DEG..." caption after it.
    out.right(magnitude, width).text(std::string(1, letter));
}

}  // namespace

void WritePeriodSummary(PageWriter& w)
{
    ReportText& out = w.out;
    const FrontMatterRun& run = w.run;
    out.end();
    w.pageRule();
    out.end();
    out.col(50).text("SUMMARY OF SIMULATION PERIOD:").end();
    out.end();
    // A positive weather source means recorded weather for the dates, so the period takes two
    // lines; any other value takes one line.
    if (run.weatherSource > 0) {
        out.col(50).text("This run uses real weather data recorded").end();
        out.col(50).text("for the period of ").text(run.firstDay).text(" to ").text(run.lastDay).text(".").end();
    } else {
        out.col(50).text("Simulation period is: ").text(run.firstDay).text(" to ").text(run.lastDay)
            .text(".").end();
    }
    // The line ends with the last digit of the input format number, which is always 4.
    const std::string format = signedText(w.model.identity.inputFormatNumber);
    // Only the last character of the signed format number is printed. For a format number of 4
    // this gives "4".
    out.col(50).text("Weeks per month simulated will be ").text(format.substr(format.size() - 1)).text(".").end();
    if (!run.skippedMonths.empty()) {
        // This check runs before anything of the unoccupied-months line is written, but the lines
        // above it are already in the output when FileError is thrown.
        if (run.skippedMonths.size() > 11)
            throw FileError(runtime_error_number::subscriptOutOfRange, "more than 11 skipped months");
        out.col(30).text("Unoccupied months are: ");
        // Each month is followed by ", " except the last, which takes a period. For example,
        // {"JUL", "AUG"} gives "JUL, AUG."
        for (std::size_t i = 0; i < run.skippedMonths.size(); ++i)
            out.text(run.skippedMonths[i]).text(i + 1 < run.skippedMonths.size() ? ", " : ".");
        out.end();
    }
    out.end();
    out.col(50).text("Year ").text(run.evaluationYear).text(" begins on ")
        .text(tableEntry(weekdayNames, run.firstWeekday, "the weekday")).text(".").end();
}

void WriteProjectWeatherPage(PageWriter& w)
{
    ReportText& out = w.out;
    ProjectModel& m = w.model;
    const auto& info = m.identity.projectInfo;
    // The page is counted before its first rule is drawn, so the rule belongs to this page.
    w.countPage();
    w.pageRule();
    out.end();
    out.text(" DATE: ").col(16).text(w.run.runDate).end();
    out.end();
    out.text(" ANALYSIS FOR: ").col(16).text(info[ProjectInfoField::ProjectName]).end();
    out.col(16).text(info[ProjectInfoField::Description]).end();
    out.col(16).text(info[ProjectInfoField::Location]).end();
    out.col(16).text(info[ProjectInfoField::DesignStage]).end();
    out.end();
    out.text(" ENERGY CODE:").col(16).text(tableEntry(m.vocabulary.energyCodeNames, m.identity.energyCode, "the energy code")).end();
    out.end();
    w.pageRule();

    // The station values as the engine reads them, the words from column 57.
    std::vector<std::string_view> station = stationValueWords(m.weather.weatherBlock[2]);
    // Padding to four words means a station line with fewer words still has all four positions,
    // with empty words for the missing ones.
    station.resize(4);
    // The elevation is printed with one decimal, as rounded by RoundTo.
    const float elevation = RoundTo(numberOf(station[3]), 1);
    out.col(4).text("LOCATION: ").text(leftText(info[ProjectInfoField::Location], 32));
    out.col(47);
    // The station line holds north and west as positive. So negative latitudes take 'S', and
    // negative longitudes and time-zone meridians take 'E'.
    writeWithHemisphere(out, station[0], 5, 'S', 'N');
    out.text(" DEG.LAT.").col(64);
    writeWithHemisphere(out, station[1], 6, 'E', 'W');
    out.text(" DEG.LONG.").col(81);
    writeWithHemisphere(out, station[2], 5, 'E', 'W');
    out.text(" DEG.TIME ZONE");
    // The elevation is right-aligned in six columns starting at column 102, and the unit caption
    // follows in US or SI words.
    out.col(102).right(signedText(elevation), 6)
        .text(w.units(" FT. ABOVE SEA LEVEL", " M.  ABOVE SEA LEVEL")).end();
    out.end();
    out.col(4).text("WEATHER INPUT DATA:").col(49).text("HDD = ").text(m.weather.heatingDegreeDaysText)
        .col(73).text("CDD = ").text(m.weather.coolingDegreeDaysText)
        .col(97).text("Climate Zone=  ").text(m.weather.climateZone).end();
    out.col(49).text("JAN   FEB   MAR   APR   MAY   JUN   JUL   AUG   SEP   OCT   NOV   DEC").end();
    out.col(49).text("---   ---   ---   ---   ---   ---   ---   ---   ---   ---   ---   ---").end();
    const auto& block = m.weather.weatherBlock;
    // Rows 4 through 11 of the weather block hold the month-by-month values, which line up under
    // the JAN to DEC heading. The dewpoint row starts at column 47 rather than 46.
    out.col(9).text("AVERAGE DRY BULB TEMPERATURES....").col(46).text(block[4]).end();
    out.col(19).text("STANDARD DEVIATIONS....").col(46).text(block[5]).end();
    out.end();
    out.col(9).text("AVERAGE DAILY MAX TEMPERATURES...").col(46).text(block[6]).end();
    out.col(19).text("STANDARD DEVIATIONS....").col(46).text(block[7]).end();
    out.end();
    out.col(9).text("AVERAGE DEWPOINT TEMPERATURES....").col(47).text(block[8]).end();
    out.col(19).text("STANDARD DEVIATIONS....").col(46).text(block[9]).end();
    out.end();
    // An SI weather block holds the daily radiation in kilojoules per square metre.
    out.col(9).text(w.units("AVERAGE DAILY SOLAR BTUS PER", "AVERAGE DAILY SOLAR KJ PER")).end();
    out.col(11).text(w.units("SQ.FT. OF HORIZONTAL SURFACE...", "SQ.M. OF HORIZONTAL SURFACE...."))
        .col(46).text(block[10]).end();
    out.end();
    out.col(9).text(w.units("AVERAGE WIND VELOCITY (MPH)......", "AVERAGE WIND VELOCITY (M/S)......"))
        .col(46).text(block[11]).end();
    out.end();
    w.pageRule();
}

}  // namespace haldrix::results
