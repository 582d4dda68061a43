#include "weather/recorded_weather.h"

#include "model/project/project_codes.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <cctype>

namespace haldrix {

namespace {

constexpr std::size_t previewFileLines = 20;
constexpr std::size_t yearTestLine = 10;  // the line whose year the dialog tests (the viewer: 5)

// Where a fixed-column layout keeps a record's date (1-based columns of two characters each) and
// the last column the engine reads of a record.
struct RecordColumns {
    std::size_t month, day, hour;
    std::size_t lastRead;
};

// The header of TMY2 and IWEC files: the columns of the latitude and longitude letters.
struct HeaderColumns {
    std::size_t latitudeLetter, longitudeLetter;
};

std::optional<int> twoDigits(const std::string& line, std::size_t column)
{
    const std::string field = columns(line, column, column + 1);
    if (field.size() != 2 || !std::isdigit(static_cast<unsigned char>(field[1])) ||
        !(field[0] == ' ' || std::isdigit(static_cast<unsigned char>(field[0]))))
        return std::nullopt;
    return static_cast<int>(numberOf(field));
}

bool validDate(int month, int day, int hour)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 24;
}

// Why a record does not fit its columns; empty when it does.
std::string recordFault(const std::string& line, const RecordColumns& c, const char* which)
{
    if (line.size() < c.lastRead)
        return std::string(which) + " has " + std::to_string(line.size()) + " characters, fewer than the " +
               std::to_string(c.lastRead) + " the format's fields take";
    const auto month = twoDigits(line, c.month);
    const auto day = twoDigits(line, c.day);
    const auto hour = twoDigits(line, c.hour);
    if (!month || !day || !hour || !validDate(*month, *day, *hour))
        return std::string(which) + " holds no month, day and hour in columns " + std::to_string(c.month) + " to " +
               std::to_string(c.hour + 1);
    return {};
}

std::string headerFault(const std::vector<std::string>& lines, const HeaderColumns& c)
{
    const std::string& header = lines.front();
    const std::string latitude = columns(header, c.latitudeLetter, c.latitudeLetter);
    const std::string longitude = columns(header, c.longitudeLetter, c.longitudeLetter);
    if ((latitude == "N" || latitude == "S") && (longitude == "E" || longitude == "W"))
        return {};
    return "its first line is not the format's station header (the latitude letter N or S in column " +
           std::to_string(c.latitudeLetter) + ", the longitude letter E or W in column " +
           std::to_string(c.longitudeLetter) + ")";
}

// The numbers of a custom file's line, split at blanks; empty when a part is not a number.
std::vector<double> lineNumbers(const std::string& line)
{
    std::vector<double> numbers;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        const std::optional<double> value = strictNumberOf(line.substr(at, end - at));
        if (!value)
            return {};
        numbers.push_back(*value);
        at = end;
    }
    return numbers;
}

std::string customFault(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const std::vector<double> numbers = lineNumbers(line);
        if (numbers.size() < 8)
            continue;
        const double hour = numbers[3] >= 100 ? static_cast<int>(numbers[3]) / 100 : numbers[3];
        if (!validDate(static_cast<int>(numbers[1]), static_cast<int>(numbers[2]), static_cast<int>(hour)))
            return "its first record holds no month, day and hour as its second, third and fourth numbers";
        if (lines.size() < yearTestLine)
            return "it has fewer than the " + std::to_string(yearTestLine) + " lines its year is read from";
        return {};
    }
    return "none of its lines holds the eight numbers of a record (year, month, day, hour, dry bulb, dew point, "
           "solar radiation, wind speed)";
}

}  // namespace

const char* const recordedLayoutNames[5] = {"", "TMY2", "WYEC2", "Custom", "IWEC"};
const char* const weatherYearQuestion =
    "The year of your weather data file is not the same as the project evaluation year.  Do you want to continue?";
const char* const weatherYearTitle = "Weather Year";

std::vector<std::string> weatherPreviewLines(const std::vector<std::string>& fileLines)
{
    std::vector<std::string> preview = {"", std::string(27, ' ') + "THIS IS ONLY PART OF YOUR WEATHER FILE.",
                                        std::string(11, ' ') +
                                            "PLEASE MAKE SURE THAT THIS IS THE RIGHT WEATHER FILE YOU ARE GOING TO USE.",
                                        "", std::string(86, '-')};
    for (std::size_t i = 0; i < fileLines.size() && i < previewFileLines; ++i)
        preview.push_back(fileLines[i]);
    return preview;
}

std::optional<WeatherRefusal> recordedLayoutRefusal(int layout, const std::vector<std::string>& lines,
                                                    const std::string& path)
{
    std::string fault;
    if (lines.empty()) {
        fault = "it is empty";
    } else {
        switch (layout) {
        case WeatherSource::Tmy2:
        case WeatherSource::Iwec: {
            const bool tmy2 = layout == WeatherSource::Tmy2;
            fault = headerFault(lines, tmy2 ? HeaderColumns{38, 46} : HeaderColumns{54, 62});
            if (fault.empty())
                fault = lines.size() < 2 ? "it holds no hourly record after its station header"
                                         : recordFault(lines[1], tmy2 ? RecordColumns{4, 6, 8, 98}
                                                                      : RecordColumns{6, 8, 10, 100},
                                                       "its first hourly record");
            break;
        }
        case WeatherSource::Wyec2:
            fault = recordFault(lines.front(), RecordColumns{9, 11, 13, 110}, "its first hourly record");
            break;
        default:
            fault = customFault(lines);
            break;
        }
    }
    if (fault.empty())
        return std::nullopt;
    const std::string name = layout >= 1 && layout <= 4 ? recordedLayoutNames[layout] : "weather";
    return WeatherRefusal{"The file " + paths::pathText(path) + " is not a " + name + " weather file: " + fault +
                              ".  Please choose the format the file has, or another file.",
                          "Weather File Format"};
}

std::string statedYear(const std::string& line)
{
    const std::size_t first = line.find_first_of("0123456789");
    if (first == std::string::npos)
        return {};
    const std::size_t end = line.find_first_not_of("0123456789", first);
    return line.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

bool sameYear(const std::string& stated, const std::string& evaluationYear)
{
    return numberOf(rightText(stated, 2)) == numberOf(rightText(trimmed(evaluationYear), 2));
}

bool customFileYearMatches(const std::vector<std::string>& lines, std::size_t lineNumber,
                           const std::string& evaluationYear)
{
    if (lineNumber < 1 || lineNumber > lines.size())
        return false;
    return sameYear(statedYear(lines[lineNumber - 1]), evaluationYear);
}

std::string recordedWeatherInputPath(const std::string& appPath)
{
    return paths::appFile(appPath, "\\temp\\kcalc$.tmy");
}

void copyRecordedWeatherFile(const std::string& source, const std::string& appPath)
{
    replaceFileAtomically(recordedWeatherInputPath(appPath), readFileBytes(source));
}

}  // namespace haldrix
