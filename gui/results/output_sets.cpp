#include "results/output_sets.h"

#include "model/files/project_file_paths.h"
#include "model/files/project_save.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "results/report_reader.h"
#include "results/results_files.h"
#include "results/results_state.h"
#include "results/summary_rows.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace haldrix::results {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string withoutExtension(const std::string& path)
{
    return path.substr(0, path.size() - 4);
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(paths::pathOnDisk(path), ignored);
}

}  // namespace

bool isOutputSetName(const std::string& name)
{
    return name.size() >= 4 && isDigit(name.back()) && endsWithExtension(name.substr(0, name.size() - 1), ".ot");
}

std::optional<std::string> listedOutputSet(const std::string& fileName, bool byComfortReport)
{
    if (!byComfortReport)
        return isOutputSetName(fileName) ? std::optional<std::string>(fileName) : std::nullopt;
    // "<base>-ot<digit>.flt": the comfort report of the set "<base>.ot<digit>".
    constexpr std::size_t tagAndExtension = 8;  // "-ot1.flt"
    if (fileName.size() <= tagAndExtension || !endsWithExtension(fileName, ".flt"))
        return std::nullopt;
    const std::size_t dash = fileName.size() - tagAndExtension;
    const std::string set = fileName.substr(0, dash) + "." + fileName.substr(dash + 1, 3);
    if (fileName[dash] != '-' || !isOutputSetName(set))
        return std::nullopt;
    return set;
}

bool listsByComfortReport(const std::string& pattern)
{
    return paths::sameIgnoringCase(pattern, "*.fl*");
}

std::string outputSetFileName(const std::string& typed)
{
    return isOutputSetName(typed) ? typed : typed + ".ot1";
}

std::string defaultSaveName(const ProjectModel& model, const std::string& savedOutputName, bool retrievedSet)
{
    // A retrieved set never takes the name of the open project's own results.
    if (retrievedSet && !savedOutputName.empty())
        return fileNameOf(savedOutputName);
    const std::string& project = model.identity.projectFilePath;
    if (model.session.projectFromFile && project.size() >= 3)
        return fileNameOf(project.substr(0, project.size() - 3) + "ot1");
    if (!savedOutputName.empty() && savedOutputName != outputNotSavedText)
        return fileNameOf(savedOutputName);
    return "New_Project.ot1";
}

std::string saveNameCaption(bool retrievedSet)
{
    return retrievedSet ? "Save the Retrieved Output As :" : "Save the Last Run's Output As :";
}

std::string fileNameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

std::string outputFolder(const ProjectModel& model)
{
    if (hasOwnProjectFile(model)) {
        const std::string folder = folderOf(model.identity.projectFilePath);
        if (!folder.empty())
            return folder;
    }
    return projectsFolder(model);
}

OutputSetMembers outputSetMembers(const std::string& path)
{
    OutputSetMembers m;
    m.results = path;
    const std::string set = withoutExtension(path) + "-" + path.substr(path.size() - 3);
    m.comfort = set + ".flt";
    m.energy = set + "-Energy.hry";
    m.temperature = set + "-Temp.hry";
    m.weather = set + "-Weth.hry";
    return m;
}

std::vector<std::string> existingMembers(const OutputSetMembers& members)
{
    std::vector<std::string> there;
    for (const std::string& member : members.all())
        if (nameIsTaken(member))
            there.push_back(paths::pathOnDisk(member));
    return there;
}

std::string replaceQuestion(const OutputSetMembers& members)
{
    const std::vector<std::string> there = existingMembers(members);
    if (there.empty())
        return {};
    if (there.front() == paths::pathOnDisk(members.results))
        return "The output set " + paths::pathText(there.front()) + " already exists.  Do you want to replace it?";
    std::vector<std::string> files;
    for (const std::string& file : there)
        files.push_back(paths::pathText(file));
    return files.size() == 1 ? "The file " + files.front() + " already exists.  Do you want to replace it?"
                             : "The files " + listedInProse(files) + " already exist.  Do you want to replace them?";
}

void saveOutputSet(const std::string& appPath, const OutputSetMembers& members, bool withHourly)
{
    const std::string resultsPath = resultsFilePath(appPath);
    const std::string results = readFileBytes(resultsPath);
    // A set holds whole results: one cut short could never be retrieved.
    if (const auto cut = reportCutShort(splitLines(results)))
        throw FileError(incompleteResultsError, paths::pathText(resultsPath) + ", line " +
                                                    std::to_string(cut->line) +
                                                    ": the file ends where " + cut->expected + " was expected.");
    StagedFileSet set("the output set " + paths::pathText(members.results));
    set.add(members.results, results);
    set.addCopyOf(members.comfort, tempFilePath(appPath, comfortReportName));
    const std::pair<const std::string&, const char*> hourly[] = {
        {members.energy, hourlyEnergyName}, {members.temperature, hourlyTemperatureName}, {members.weather, hourlyWeatherName}};
    for (const auto& [member, source] : hourly) {
        if (withHourly)
            set.addCopyOf(member, tempFilePath(appPath, source));
        else
            set.remove(member);  // the hourly files of an earlier set of this name are not this run's
    }
    set.publish();
}

ReportIdentity readReportIdentity(const std::vector<std::string>& report, const ProjectModel& model)
{
    ReportCursor cursor(report);
    const std::string& code = cursor.nextStartingWith(" ENERGY CODE");
    ReportIdentity identity;
    if (columns(code, 16, 24) == "90.1-2010")
        identity.energyCode = EnergyCode::Ashrae901_2010;
    else if (columns(code, 16, 24) == "90.1-2016")
        identity.energyCode = EnergyCode::Ashrae901_2016;
    else if (columns(code, 16, 20) == "189.1")
        identity.energyCode = EnergyCode::Ashrae189_2017;
    identity.energyCodeCaption = ".. Energy Code= " + model.vocabulary.energyCodeNames[static_cast<std::size_t>(identity.energyCode)];
    // The page header's project name stands from column 18 up to the location label at column
    // 75; a longer name pushed the label onto a line of its own. The results are named as the
    // program names a project: its name with its location.
    const std::string* header = &cursor.nextWhere(
        [](const std::string& line) { return startsWith(line, "*** PROJECT:") || startsWith(line, "    TYPE:"); });
    if (startsWith(*header, "*** PROJECT:")) {
        const std::string& project = *header;
        const auto labelled = [](const std::string& line) { return columns(line, 75, 83) == "LOCATION:"; };
        const bool oneLine = labelled(project);
        const std::string name = trimmed(oneLine ? columns(project, 18, 74) : columns(project, 18, project.size()));
        const std::string* locationLine = oneLine ? &project : &cursor.next();
        const std::string location =
            labelled(*locationLine) ? trimmed(columns(*locationLine, 84, locationLine->size())) : std::string();
        identity.projectName = projectTitleName(name, location);
        header = startsWith(*locationLine, "    TYPE:") ? locationLine : &cursor.nextStartingWith("    TYPE:");
    }
    // The building type text of the page header stands from column 18 up to the scheme label at
    // column 75 and ends with the type's number, as in the project file.
    const std::string type = trimmed(columns(*header, 18, 74));
    const double number = numberOf(rightText(type, 2));
    const int whole = static_cast<int>(number);
    if (number == whole && whole >= BuildingType::First && whole <= BuildingType::Last)
        identity.buildingType = whole;
    return identity;
}

namespace {

constexpr std::string_view comfortAverages = " AVERAGE Indoor Comfort Conditions For All Zones Through";

constexpr const char* monthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// 0 (JAN) to 11 (DEC); -1 for any other text.
int monthIndex(std::string_view text)
{
    const auto found = std::find(std::begin(monthNames), std::end(monthNames), text);
    return found == std::end(monthNames) ? -1 : static_cast<int>(found - std::begin(monthNames));
}

bool isMonthName(std::string_view text)
{
    return monthIndex(text) >= 0;
}

// "FEB      1.3 ...": a month row of section III. Its heating figure may fill its field from
// column 4, as the writer of older sets wrote it.
bool isMonthRow(const std::string& line)
{
    return line.size() > 3 && isMonthName(std::string_view(line).substr(0, 3));
}

// The month of the last month row of section III ("DEC      0.8 ..."), empty when the report has
// no simulation (no section III, or no month row in it).
std::string lastSimulatedMonth(const std::vector<std::string>& report, std::size_t end)
{
    std::string month;
    bool inSection = false;
    for (std::size_t i = 0; i < end; ++i) {
        const std::string& line = report[i];
        if (!inSection) {
            inSection = startsWith(line, "III.");
            continue;
        }
        if (startsWith(line, "TOT") || startsWith(line, "IV. "))
            break;
        if (isMonthRow(line))
            month = line.substr(0, 3);
    }
    return month;
}

// "     93.            1926.            2019.": the degree-hours line closing the averages, each
// figure whole with its point (a cut inside a figure leaves it without).
bool isDegreeHoursFigures(const std::string& line)
{
    std::size_t figures = 0;
    std::size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        const std::size_t end = line.find(' ', start);
        const std::string figure = line.substr(start, end - start);
        if (figure.back() != '.' || !plainDecimalOf(figure))
            return false;
        ++figures;
        start = end == std::string::npos ? end : line.find_first_not_of(' ', end);
    }
    return figures == 3;
}

constexpr std::string_view cumulativeHours = "  Cumulative Hours This Year:";

// A heading of the comfort averages: the text, a month and a colon.
bool isAveragesHeading(const std::string& line)
{
    const std::size_t month = comfortAverages.size();
    return startsWith(line, comfortAverages) && line.size() == month + 4 &&
           isMonthName(std::string_view(line).substr(month, 3)) && line.back() == ':';
}

// Where a line that is no heading of the comfort averages departs from one: the first character
// of the text that differs, else the month that is none, else the colon missing, else what follows it.
std::size_t averagesHeadingDamage(const std::string& line)
{
    std::size_t at = 0;
    while (at < line.size() && at < comfortAverages.size() && line[at] == comfortAverages[at])
        ++at;
    const std::string_view month = std::string_view(line).substr(at);
    if (at < comfortAverages.size() || month.size() < 3 || !isMonthName(month.substr(0, 3)))
        return at;
    return month.size() > 3 && month[3] == ':' ? at + 4 : at + 3;
}

// The five lines after the heading of a block of comfort averages, from `first` on.
bool isAveragesTail(const std::vector<std::string>& lines, std::size_t first)
{
    return startsWith(lines[first], cumulativeHours) && lines[first + 1].find("Occupied Hours)") != std::string::npos &&
           trimmed(lines[first + 2]).empty() && startsWith(lines[first + 3], "  Cumulative Degree-Hours:") &&
           isDegreeHoursFigures(lines[first + 4]);
}

// The lines from `first` on are the comfort averages through `month` with their five lines.
bool isAveragesBlock(const std::vector<std::string>& lines, std::size_t first, const std::string& month)
{
    return lines[first] == std::string(comfortAverages) + month + ":" && isAveragesTail(lines, first + 1);
}

}  // namespace

std::optional<ReportCut> reportCutShort(const std::vector<std::string>& report)
{
    const std::string sectionIx = "the space temperature report (section IX)";
    std::size_t end = report.size();
    while (end > 0 && trimmed(report[end - 1]).empty())
        --end;
    const auto ix = std::find_if(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(end),
                                 [](const std::string& line) { return startsWith(line, "IX."); });
    if (ix == report.begin() + static_cast<std::ptrdiff_t>(end))
        return ReportCut{report.size(), sectionIx};
    const auto title = static_cast<std::size_t>(ix - report.begin());
    const std::string month = lastSimulatedMonth(report, title);
    if (month.empty()) {
        // An input check: the engine wrote the section's title and its rule, and no more.
        if (end == title + 2 && report[title + 1] == std::string(6, ' ') + std::string(48, '-'))
            return std::nullopt;
        return ReportCut{report.size(), "the rule under the title of " + sectionIx};
    }
    constexpr std::size_t averagesLines = 6;
    if (end >= title + 1 + averagesLines &&
        (isAveragesBlock(report, end - averagesLines, month) ||
         (isAveragesTail(report, end - averagesLines + 1) && !isAveragesHeading(report[end - averagesLines]))))
        return std::nullopt;
    return ReportCut{report.size(),
                     "the closing block of " + sectionIx + ", its comfort averages through " + month + ","};
}

std::string quotedReportLine(const ReportLineFault& fault)
{
    constexpr std::size_t quoted = 40;
    constexpr std::size_t pastDamage = 20;
    return leftText(fault.found, std::max(quoted, fault.damagedAt + pastDamage));
}

std::optional<ReportLineFault> comfortHeadingFault(const std::vector<std::string>& report)
{
    const auto ix = std::find_if(report.begin(), report.end(), [](const std::string& line) { return startsWith(line, "IX."); });
    std::vector<std::size_t> headings;  // the line before each "Cumulative Hours" line
    for (auto hours = ix; hours != report.end(); ++hours)
        if (startsWith(*hours, cumulativeHours) && hours - 1 != ix)
            headings.push_back(static_cast<std::size_t>(hours - 1 - report.begin()));
    if (headings.empty())
        return std::nullopt;
    // The first block tells the run's first month, the last one the report's end.
    for (const std::size_t heading : {headings.front(), headings.back()})
        if (!isAveragesHeading(report[heading]))
            return ReportLineFault{heading + 1,
                                   "the heading of the comfort averages of the space temperature report (section IX)",
                                   report[heading], averagesHeadingDamage(report[heading])};
    return std::nullopt;
}

std::optional<ReportLineFault> monthRowOutOfPlace(const std::vector<std::string>& report)
{
    const auto lineFrom = [&report](std::size_t from, std::string_view start) {
        while (from < report.size() && !startsWith(report[from], start))
            ++from;
        return from;
    };
    const std::size_t title = lineFrom(0, "III.");
    const std::size_t heading = lineFrom(title, "MON");
    if (heading == report.size())
        return std::nullopt;  // an input check, or no table the charts could take rows from
    // The run's first month: the comfort averages through it are the first of section IX.
    const std::size_t averages = lineFrom(lineFrom(heading, "IX."), comfortAverages);
    const std::string firstAveraged =
        averages < report.size() ? report[averages].substr(comfortAverages.size(), 3) : std::string();
    const std::size_t firstRow = heading + 5;
    int month = monthIndex(firstAveraged);
    if (month < 0 && firstRow < report.size())
        month = monthIndex(std::string_view(report[firstRow]).substr(0, 3));
    const std::string where = " of the monthly summaries (section III)";
    for (std::size_t line = firstRow; line < report.size(); ++line, ++month) {
        const std::string& row = report[line];
        if (startsWith(row, "=") && line > firstRow)
            return std::nullopt;
        const bool expectedRow = month >= 0 && month < 12 && isMonthRow(row) && row.compare(0, 3, monthNames[month]) == 0;
        if (!expectedRow)
            return ReportLineFault{line + 1,
                                 month >= 12  ? "the rule under the month rows" + where + ", after DEC,"
                                 : month >= 0 ? std::string("the month row of ") + monthNames[month] + where
                                              : "a month row" + where,
                                 row};
    }
    return std::nullopt;  // the report ends in its month rows: cut short
}

RetrievedSet retrieveOutputSet(const std::string& appPath, const std::string& path, const ProjectModel& model)
{
    const OutputSetMembers members = outputSetMembers(path);
    const std::string bytes = readFileBytes(paths::pathOnDisk(members.results));
    const std::vector<std::string> report = splitLines(bytes);
    // A set cut short would show its first sections as though they were the whole run.
    if (const auto cut = reportCutShort(report))
        throw FileError(damagedOutputSetError, paths::pathText(path) + ", line " + std::to_string(cut->line) +
                                                   ": the file ends where " +
                                                   cut->expected + " was expected: the output set is cut short.");
    // The monthly charts take the month rows by their place: a row missing, doubled or out of
    // place would draw every later month at another's. The comfort averages tell the run's first
    // month: a heading of theirs damaged is named first.
    for (const auto& fault : {comfortHeadingFault(report), monthRowOutOfPlace(report)})
        if (fault)
            throw FileError(damagedOutputSetError, paths::pathText(path) + ", line " + std::to_string(fault->line) +
                                                       ": " + fault->expected + " was expected, the line reads \"" +
                                                       quotedReportLine(*fault) + "\".");
    // The charts take each figure of those rows from its columns: a figure that stands elsewhere,
    // runs into the next or is no number would be charted as another.
    if (const auto fault = summaryRowFault(report))
        throw FileError(damagedOutputSetError,
                        paths::pathText(path) + ", line " + std::to_string(fault->line) + ": " + fault->what + ".");
    // The charts take the report's units from its project and weather page: a line of the page
    // dropped or added before the units line would show every figure in the other units.
    try {
        ReportCursor page(report, paths::pathText(path));
        readReportUnits(page);
    } catch (const FileError& error) {
        throw FileError(damagedOutputSetError, error.what());
    }
    RetrievedSet retrieved;
    retrieved.identity = readReportIdentity(report, model);
    StagedFileSet temp("the results in the temp folder");
    temp.add(resultsFilePath(appPath), bytes);

    // The set's three hourly files, or none: the hourly files in temp are then no longer those of
    // the results there, and go. A set saved without them lacks one; one of them there that cannot
    // be read leaves temp as it was and is told.
    const std::pair<const std::string&, const char*> hourly[] = {
        {members.energy, hourlyEnergyName}, {members.temperature, hourlyTemperatureName}, {members.weather, hourlyWeatherName}};
    retrieved.hourlyFiles =
        std::all_of(std::begin(hourly), std::end(hourly), [](const auto& member) { return exists(member.first); });
    for (const auto& [source, name] : hourly) {
        const std::string target = tempFilePath(appPath, name);
        if (retrieved.hourlyFiles)
            temp.addCopyOf(target, source);
        else
            temp.remove(target);
    }

    std::vector<std::string> comfort;
    bool inSection = false;
    for (const std::string& line : report) {
        inSection = inSection || startsWith(line, "IX.");
        if (inSection)
            comfort.push_back(line);
    }
    temp.addLines(tempFilePath(appPath, comfortReportName), comfort);
    temp.publish();
    return retrieved;
}

}  // namespace haldrix::results
