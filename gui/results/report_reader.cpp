#include "results/report_reader.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix::results {

ReportCursor::ReportCursor(std::vector<std::string> lines, std::string name)
    : lines_(std::move(lines)), name_(std::move(name))
{
}

ReportCursor ReportCursor::open(const std::string& path)
{
    return ReportCursor(readTextLines(path), path);
}

const std::string& ReportCursor::next()
{
    if (position_ >= lines_.size())
        throw FileError(error_number::pastEndOfFile, name_ + " ends before the line the view reads");
    return lines_[position_++];
}

const std::string& ReportCursor::skip(int count)
{
    const std::string* line = nullptr;
    for (int i = 0; i < count; ++i)
        line = &next();
    static const std::string none;
    return line ? *line : none;
}

const std::string& ReportCursor::nextStartingWith(std::string_view start)
{
    for (;;) {
        if (position_ >= lines_.size())
            throw FileError(error_number::pastEndOfFile,
                            name_ + " has no line beginning \"" + std::string(start) + "\"");
        const std::string& line = lines_[position_++];
        if (startsWith(line, start))
            return line;
    }
}

const std::string& ReportCursor::nextWhere(const std::function<bool(const std::string&)>& accept)
{
    for (;;) {
        const std::string& line = next();
        if (accept(line))
            return line;
    }
}

bool ReportCursor::hasAhead(std::string_view start) const
{
    for (std::size_t i = position_; i < lines_.size(); ++i)
        if (startsWith(lines_[i], start))
            return true;
    return false;
}

bool startsWith(std::string_view line, std::string_view start)
{
    return line.substr(0, start.size()) == start;
}

int readReportUnits(ReportCursor& report)
{
    report.nextWhere([](const std::string& line) { return columns(line, 4, 10) == "WEATHER"; });
    const std::string& units = report.skip(13);
    static constexpr std::string_view ip = "SQ.FT. OF HORIZONTAL SURFACE", si = "SQ.M. OF HORIZONTAL SURFACE";
    if (columns(units, 11, 10 + ip.size()) == ip)
        return UnitSystem::IP;
    if (columns(units, 11, 10 + si.size()) == si)
        return UnitSystem::SI;
    throw FileError(error_number::pastEndOfFile,
                    report.name() + ", line " + std::to_string(report.lineNumber()) +
                        ": the line of the report's units (\"" + std::string(ip) + "\" or \"" + std::string(si) +
                        "\" from column 11, the thirteenth after \"WEATHER INPUT DATA:\") was expected, the line "
                        "reads \"" + leftText(units, 40) + "\".");
}

std::string siteEnergyText(const std::string& siteLine, std::size_t use)
{
    return trimmed(columns(siteLine, 16 + 10 * (use - 1), 25 + 10 * (use - 1)));
}

void requireSimulation(const ReportCursor& report)
{
    if (!report.hasAhead("III."))
        throw NoSimulation{};
}

std::string readReportLocation(ReportCursor& report)
{
    report.nextStartingWith("III.");
    // The title's rule of dashes, then the header's first line.
    return columns(report.skip(2), 89, 132);
}

std::string generalForm(double value, Precision precision)
{
    std::string text = decimalText(value, precision);
    if (text.front() == '.')
        text.insert(0, "0");
    else if (text.compare(0, 2, "-.") == 0)
        text.insert(1, "0");
    return text;
}

}  // namespace haldrix::results
