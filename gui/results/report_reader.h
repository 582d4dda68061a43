#pragma once
// Reading the results file the way every result view reads it: forward only, line by line,
// each line whole; a searched line that never comes is a results file of the wrong format.
#include "model/text/text_layer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix::results {

class ReportCursor {
public:
    explicit ReportCursor(std::vector<std::string> lines, std::string name = "the results file");
    // The lines of a file; throws FileError 53 when it cannot be read.
    static ReportCursor open(const std::string& path);

    // The next line; throws FileError 62 when there is none.
    const std::string& next();
    // Moves `count` lines on and returns the last line read.
    const std::string& skip(int count);
    // Reads on until a line begins with `start` (case and blanks count) and returns it.
    const std::string& nextStartingWith(std::string_view start);
    // Reads on until a line satisfies `accept`.
    const std::string& nextWhere(const std::function<bool(const std::string&)>& accept);
    // Whether a line beginning with `start` lies ahead (the cursor does not move).
    bool hasAhead(std::string_view start) const;
    bool atEnd() const { return position_ >= lines_.size(); }
    // The number, counted from 1, of the line read last.
    std::size_t lineNumber() const { return position_; }
    const std::string& name() const { return name_; }

private:
    std::vector<std::string> lines_;
    std::string name_;
    std::size_t position_ = 0;  // index of the next line to read
};

bool startsWith(std::string_view line, std::string_view start);

// The common start of every chart view: reads on to the weather line of the project and weather
// page ("WEATHER" in columns 4 to 10) and the thirteenth line after it, which names the report's
// units from column 11: "SQ.FT. OF HORIZONTAL SURFACE" (I-P) or "SQ.M. OF HORIZONTAL SURFACE"
// (SI). Returns the report's UnitSystem; throws FileError 62 naming the report and the line when
// that line names neither (a line of the page dropped or added before it).
int readReportUnits(ReportCursor& report);

// The site energy of end use `use` (1 space heating, 2 water heating, 3 cooling, 4 fans, 5
// lighting, 6 equipment) as the "Site" line of section III prints it: its field of 10 columns
// with one decimal from column 16, without blanks.
std::string siteEnergyText(const std::string& siteLine, std::size_t use);

// The engine stopped after its input (input errors, or a run that only checked the input): the
// report has no section III, and no section after it. Thrown by the readers of the views that
// show the simulation.
struct NoSimulation {};

// Throws NoSimulation unless a line beginning "III." lies ahead.
void requireSimulation(const ReportCursor& report);

// The location of the results, as every chart shows it: reads on to the section III title and
// returns the location field (columns 89 to 132) of the engine's page header under it.
std::string readReportLocation(ReportCursor& report);

// A number in general form: no leading blank, a zero before the point of a fraction ("0.5"),
// no trailing zeros; single-precision values keep 7 significant digits, others 15.
std::string generalForm(double value, Precision precision = Precision::Double);

}  // namespace haldrix::results
