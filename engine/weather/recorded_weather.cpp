#include "weather/recorded_weather.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "blocks/run_state.h"
#include "input/value_ranges.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "io/free_format.h"
#include "io/list_directed.h"
#include "numerics/solar.h"

namespace tarv {
namespace {

constexpr int kBadRecordStatus = kExitBadWeatherRecord;

// Columns of a text field, 1-based and inclusive.
struct Columns {
    int first;
    int last;
};

std::string columnText(const std::string& line, Columns c)
{
    std::string text(static_cast<std::size_t>(c.last - c.first + 1), ' ');
    for (int col = c.first; col <= c.last; ++col) {
        const auto at = static_cast<std::size_t>(col - 1);
        if (at < line.size())
            text[static_cast<std::size_t>(col - c.first)] = line[at];
    }
    return text;
}

// An integer field of fixed columns: blanks before and after its number, an all-blank field is 0.
// Returns false for anything else (a blank between digits, a sign after a digit or alone, a comma
// with characters after it: "2,55" would be read as 2).
bool integerField(const std::string& line, Columns c, int& value)
{
    int32_t number = 0;
    if (!tryFixedInteger(line, c.first, c.last - c.first + 1, number) || holdsTextAfterComma(columnText(line, c)))
        return false;
    value = number;
    return true;
}

// Column tables of the fixed layouts. The IWEC record is the TMY2 record two columns right.
struct RecordColumns {
    Columns year, month, day, hour, global, direct, diffuse, sky, dryBulb, dewPoint, pressure, wind;
};

constexpr RecordColumns kTmy2Record{{2, 3},   {4, 5},   {6, 7},   {8, 9},   {18, 21}, {24, 27},
                                    {30, 33}, {60, 61}, {68, 71}, {74, 77}, {85, 88}, {96, 98}};
constexpr RecordColumns kIwecRecord{{4, 5},   {6, 7},   {8, 9},   {10, 11}, {20, 23}, {26, 29},
                                    {32, 35}, {62, 63}, {70, 73}, {76, 79}, {87, 90}, {98, 100}};
constexpr RecordColumns kWyec2Record{{7, 8},    {9, 10},   {11, 12}, {13, 14},
                                     {19, 22},  {25, 28},  {31, 34}, {109, 110},
                                     {90, 93},  {95, 98},  {84, 88}, {104, 107}};

// The last column each layout reads: a shorter line lost fields at its end.
int lastColumn(const RecordColumns& c)
{
    int last = 0;
    for (const Columns& f : {c.year, c.month, c.day, c.hour, c.global, c.direct, c.diffuse, c.sky, c.dryBulb,
                             c.dewPoint, c.pressure, c.wind})
        last = std::max(last, f.last);
    return last;
}

// What weather on earth holds, in a record's own units: the lowest and highest value, and the
// factor and unit that show a value in the message.
struct FieldRange {
    const char* name;
    double low;
    double high;
    double shownFactor;
    const char* unit;
};

bool withinRange(const FieldRange& range, double value, std::string& problem)
{
    if (value >= range.low && value <= range.high)
        return true;
    auto shown = [&range](double v) { return shownValue(static_cast<float>(v * range.shownFactor)); };
    problem = std::string("the ") + range.name + " " + shown(value) + range.unit + " lies outside " +
              shown(range.low) + " to " + shown(range.high) + range.unit;
    return false;
}

constexpr FieldRange kMonth{"month", 1, 12, 1, ""};
constexpr FieldRange kDay{"day", 1, 31, 1, ""};
constexpr FieldRange kHour{"hour", 0, 24, 1, ""};

struct HeaderColumns {
    Columns station, location, timeZone, latLetter, latDeg, latMin, lonLetter, lonDeg, lonMin, elev;
};
constexpr HeaderColumns kTmy2Header{{2, 6},   {8, 32},  {34, 36}, {38, 38}, {39, 41},
                                    {42, 44}, {46, 46}, {47, 50}, {51, 53}, {54, 59}};
constexpr HeaderColumns kIwecHeader{{7, 11},  {14, 38}, {46, 49}, {54, 54}, {55, 57},
                                    {58, 60}, {62, 62}, {63, 66}, {67, 69}, {71, 76}};

// Irradiance file units (Wh/m2 in the hour) to Btu/h ft2.
constexpr float kWhPerM2ToBtu = 3.152585f;

// Sunshine in a record is at most what the sun and sky give above the file's site in the record's
// hour. Real files put their sunrise and sunset hours up to an hour away from the sun their site's
// clock gives (an hour that begins at its time instead of ending there, a station clock an hour
// off): the hour is widened by an hour on each side. A WYEC2 or custom file names no site: it is
// read as the weather of the project's site, which may lie far from the file's station, so its
// records are held only to what no place on earth gets on their day.
constexpr float kOwnSiteMargin = 1.0f;

// Day of the year of a record's month and day, in a year of 365 days.
float dayOfYear(const RecordDate& date)
{
    constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return static_cast<float>(kDaysBefore[std::clamp(date.month, 1, 12)] + date.day);
}

// Whether the record's irradiances (Btu/h ft2; `direct` and `diffuse` negative when the layout
// has none) lie within `sun`: what the sun gives at the file's site in the record's hour (`ownSite`)
// or anywhere on earth on its day; else says which does not in `problem`, in the file's Wh/m2.
bool withinSunshine(const SunCeiling& sun, bool ownSite, float global, float direct, float diffuse,
                    std::string& problem)
{
    const struct {
        const char* name;
        float value;
        float ceiling;
    } checked[] = {{"global horizontal radiation", global, sun.horizontal},
                   {"direct normal radiation", direct, sun.normal},
                   {"diffuse horizontal radiation", diffuse, sun.horizontal}};
    for (const auto& c : checked) {
        if (c.value <= c.ceiling)
            continue;
        auto shown = [](float v) { return shownValue(std::round(v * kWhPerM2ToBtu)); };
        problem = std::string("the ") + c.name + " " + shown(c.value) + " Wh/m2 exceeds the " + shown(c.ceiling) +
                  (ownSite ? " Wh/m2 the sun and sky give at the file's site in that hour"
                           : " Wh/m2 the sun gives above the atmosphere on that day anywhere on earth");
        return false;
    }
    return true;
}

bool readLine(Channel& in, std::string& line)
{
    if (!in.isOpen() || !in.readLine(line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool isBlankLine(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// A line holding only the old end-of-file mark (Ctrl-Z) ends the data.
bool isEndMark(const std::string& line)
{
    return !line.empty() && line[0] == '\x1a' && isBlankLine(line.substr(1));
}

[[noreturn]] void stopOnBadRecord(Channel& report, const RecordDate& bad,
                                  const RecordedWeatherState& state, int fault,
                                  const std::string& where, const std::string& problem = {})
{
    const RecordDate& good = state.previous;
    FortranLine line;
    report.writeLine(line.a(" Weather file has bad record at ").i(4, bad.year).i(4, bad.month)
                         .i(4, bad.day).i(4, bad.hour).a(" Error #").i(5, fault));
    report.writeLine(line.clear().a(" Previous good data were from ").i(4, good.year)
                         .i(4, good.month).i(4, good.day).i(4, good.hour).a(" on line ")
                         .i(4, state.requests));
    report.flush();
    throw EngineStop{kBadRecordStatus, "Recorded weather file Kcalc$.tmy has a bad record (" + where + ", error #" +
                                           std::to_string(fault) + (problem.empty() ? "" : ": " + problem) + ")."};
}

}  // namespace

bool parseWeatherFileHeader(const std::string& line, int layout, WeatherFileHeader& header,
                            std::string& reason)
{
    const HeaderColumns& c = layout == kIwec ? kIwecHeader : kTmy2Header;
    int tz = 0, latDeg = 0, latMin = 0, lonDeg = 0, lonMin = 0, elev = 0;
    struct Field {
        Columns cols;
        int* value;
        const char* name;
    };
    const Field fields[] = {{c.timeZone, &tz, "time zone"},     {c.latDeg, &latDeg, "latitude"},
                            {c.latMin, &latMin, "latitude"},    {c.lonDeg, &lonDeg, "longitude"},
                            {c.lonMin, &lonMin, "longitude"},   {c.elev, &elev, "elevation"}};
    for (const Field& f : fields) {
        if (!integerField(line, f.cols, *f.value)) {
            reason = std::string("the ") + f.name + " in columns " + std::to_string(f.cols.first) +
                     "-" + std::to_string(f.cols.last) + " is not a number";
            return false;
        }
    }
    header.station = columnText(line, c.station);
    header.location = columnText(line, c.location);
    // The hemispheres: N or S, W or E (in either case); any other letter names none.
    auto hemisphere = [&line, &reason](Columns cols, const char* name, char positive, char negative, bool& isNegative) {
        const std::string text = columnText(line, cols);
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (letter != positive && letter != negative) {
            reason = std::string("the ") + name + " letter \"" + text + "\" in column " + std::to_string(cols.first) +
                     " is neither " + positive + " nor " + negative;
            return false;
        }
        isNegative = letter == negative;
        return true;
    };
    bool south = false, east = false;
    if (!hemisphere(c.latLetter, "latitude", 'N', 'S', south) || !hemisphere(c.lonLetter, "longitude", 'W', 'E', east))
        return false;
    header.TMER = -15.0f * static_cast<float>(tz);
    header.LAT = static_cast<float>(latDeg) + static_cast<float>(latMin) / 60.0f;
    if (south)
        header.LAT = -header.LAT;
    header.LONG = static_cast<float>(lonDeg) + static_cast<float>(lonMin) / 60.0f;
    if (east)
        header.LONG = -header.LONG;
    header.ELEVAT = static_cast<float>(elev) * 3.281f;
    const struct {
        const ValueRange& range;
        float value;
    } site[] = {{ranges::kLatitude, header.LAT},
                {ranges::kLongitude, header.LONG},
                {ranges::kTimeMeridian, header.TMER},
                {ranges::kElevation, header.ELEVAT}};
    for (const auto& v : site) {
        if (!v.range.holds(v.value)) {
            reason = "the " + rangeFault(v.range, v.value);
            return false;
        }
    }
    return true;
}

RecordFault parseFixedRecord(const std::string& line, int layout, WeatherRecord& record, std::string& problem)
{
    const RecordColumns& c = layout == kWyec2 ? kWyec2Record
                             : layout == kIwec ? kIwecRecord
                                               : kTmy2Record;
    if (static_cast<int>(line.size()) < lastColumn(c)) {
        problem = "the line ends in column " + std::to_string(line.size()) + ", before column " +
                  std::to_string(lastColumn(c));
        return kRecordCutShort;
    }
    int global = 0, direct = 0, diffuse = 0, sky = 0, dry = 0, dew = 0, pressure = 0, wind = 0;
    const struct {
        Columns cols;
        int* value;
        const char* name;
    } fields[] = {{c.year, &record.date.year, "year"},
                  {c.month, &record.date.month, "month"},
                  {c.day, &record.date.day, "day"},
                  {c.hour, &record.date.hour, "hour"},
                  {c.global, &global, "global horizontal radiation"},
                  {c.direct, &direct, "direct normal radiation"},
                  {c.diffuse, &diffuse, "diffuse horizontal radiation"},
                  {c.sky, &sky, "sky cover"},
                  {c.dryBulb, &dry, "dry bulb"},
                  {c.dewPoint, &dew, "dew point"},
                  {c.pressure, &pressure, "station pressure"},
                  {c.wind, &wind, "wind speed"}};
    for (const auto& f : fields) {
        int v = 0;
        if (!integerField(line, f.cols, v)) {
            problem = std::string("the ") + f.name + " \"" + columnText(line, f.cols) + "\" in columns " +
                      std::to_string(f.cols.first) + "-" + std::to_string(f.cols.last) + " is not a number";
            return kNotANumber;
        }
        *f.value = v;
    }
    const bool wyec2 = layout == kWyec2;
    // WYEC2 gives irradiance in kJ/m2 and pressure in hundredths of kPa.
    const double energyUnit = wyec2 ? 3.6 : 1.0;
    const double pressureUnit = wyec2 ? 10.0 : 1.0;
    const FieldRange irradianceRange[3] = {{"global horizontal radiation", 0, 1500 * energyUnit, 1 / energyUnit, " Wh/m2"},
                                           {"direct normal radiation", 0, 1500 * energyUnit, 1 / energyUnit, " Wh/m2"},
                                           {"diffuse horizontal radiation", 0, 1500 * energyUnit, 1 / energyUnit, " Wh/m2"}};
    const struct {
        int value;
        FieldRange range;
    } checked[] = {
        {record.date.month, kMonth},
        {record.date.day, kDay},
        {record.date.hour, kHour},
        {global, irradianceRange[0]},
        {direct, irradianceRange[1]},
        {diffuse, irradianceRange[2]},
        {sky, {"sky cover", 0, 10, 1, " tenths"}},
        {dry, {"dry bulb", -900, 600, 0.1, " C"}},
        {dew, {"dew point", -900, 350, 0.1, " C"}},
        {pressure, {"station pressure", 400 * pressureUnit, 1100 * pressureUnit, 1 / pressureUnit, " mbar"}},
        {wind, {"wind speed", 0, 700, 0.1, " m/s"}},
    };
    for (const auto& field : checked)
        if (!withinRange(field.range, field.value, problem))
            return kValueOutOfRange;
    auto irradiance = [wyec2](int v) {
        float x = static_cast<float>(v) / kWhPerM2ToBtu;
        return wyec2 ? x / 3.6f : x;
    };
    record.DH = irradiance(global);
    record.DN = irradiance(direct);
    record.DFH = irradiance(diffuse);
    record.CC = static_cast<float>(sky) / 10.0f;
    record.DB = static_cast<float>(dry) * 1.8f / 10.0f + 32.0f;
    record.DP = static_cast<float>(dew) * 1.8f / 10.0f + 32.0f;
    record.PB = static_cast<float>(pressure) / 33.864f;
    if (wyec2)
        record.PB /= 10.0f;
    record.WV = static_cast<float>(wind) / 4.47f;
    record.DP = std::min(record.DP, record.DB);
    return kNoFault;
}

RecordFault checkCustomRecord(const double (&values)[8], std::string& problem)
{
    // An hour of 100 or more is hours and minutes.
    const FieldRange hour = values[3] >= 100 ? FieldRange{"hour", 100, 2459, 1, ""} : kHour;
    const FieldRange ranges[8] = {{"year", -9999, 9999, 1, ""},
                                  kMonth,
                                  kDay,
                                  hour,
                                  {"dry bulb", -130, 140, 1, " F"},
                                  {"dew point", -130, 95, 1, " F"},
                                  {"global horizontal radiation", -100, 1500, 1, " W/m2"},
                                  {"wind speed", 0, 156.6, 1, " mph"}};
    for (int i = 0; i < 8; ++i)
        if (!withinRange(ranges[i], values[i], problem))
            return kValueOutOfRange;
    return kNoFault;
}

void completeCustomRecord(WeatherRecord& record, float globalWm2, float PB0,
                          float extraterrestrial, float SINALT, float& previousCC)
{
    if (!(record.DP < record.DB))
        record.DP = record.DB - 0.5f;
    if (record.date.hour >= 100)
        record.date.hour /= 100;
    record.PB = PB0;
    record.DH = globalWm2 * 0.317f;
    if (record.DH > 1.0f && SINALT > 0.05f) {
        const GlobalSplit split = splitGlobalIrradiance(record.DH, extraterrestrial, SINALT);
        const float cover = std::clamp(1.83f - 2.8f * split.clearness, 0.0f, 1.0f);
        record.CC = (cover + previousCC) / 2.0f;
        previousCC = record.CC;
        record.DFH = split.DFH;
        record.DN = split.DN;
    } else {
        record.DH = 0.0f;
        record.DN = 0.0f;
        record.DFH = 0.0f;
        record.CC = previousCC;
    }
}

namespace {

constexpr const char* kCustomValueNames[8] = {"year", "month", "day", "hour", "dry bulb", "dew point",
                                               "global horizontal radiation", "wind speed"};

// Value `index` (0 to 7) of a custom record, word `word` of `line`, is not a number.
std::string customValueNotANumber(const std::string& line, const FreeWord& word, int index)
{
    return "value " + std::to_string(index + 1) + " of the record, the " + kCustomValueNames[index] + " \"" +
           std::string(wordText(line, word)) + "\" in columns " + std::to_string(word.first) + "-" +
           std::to_string(word.last) + ", is not a number";
}

// The eight values of the first custom record read word by word as the records after it read
// theirs: a word of digits, points and a sign is the number FREAD gives it, and a value after the
// date may be written with an exponent ("6.8E1"). Words without a digit, or with a quote, are texts
// and are passed over. Returns kNoFault, kNotANumber or kRecordCutShort (fewer than eight values,
// where FREAD split a signed exponent off as a number of its own) with the fault in `problem`.
RecordFault firstRecordWordByWord(const std::string& line, double* values, std::string& problem)
{
    int count = 0;
    for (int index = 1; count < 8; ++index) {
        const std::optional<FreeWord> word = wordAt(line, index);
        if (!word) {
            problem = "the line holds " + std::to_string(count) + " of the record's 8 values";
            return kRecordCutShort;
        }
        const std::string_view text = wordText(line, *word);
        if (isTextWord(text))
            continue;
        float real = 0.0f;
        if (!firstUnexpectedWord(text, OtherWords::Texts)) {
            FreadResult number;
            FREAD(text, number);
            values[count] = number.number(1);
        } else if (count >= 4 && parseListDirectedReal(text, real)) {
            values[count] = real;
        } else {
            problem = customValueNotANumber(line, *word, count);
            return kNotANumber;
        }
        ++count;
    }
    return kNoFault;
}

// The values of the first custom record, a line that FREAD splits into `split` with eight or more
// numbers. The line is split like a heading, where FREAD reads "4.2.4" as 4.24, "72-1" as 72 and
// -1, and "6.8E1" as 6.81: a word of digits, points and signs among its eight values must be one
// number, as in the records after it, and one written with an exponent is read as they read it.
// Returns kNoFault, or the fault with the word named in `problem`.
RecordFault firstRecordValues(const std::string& line, const FreadResult& split, double* values, std::string& problem)
{
    const std::optional<FreeWord> word = firstUnexpectedWord(line, OtherWords::Texts);
    if (word) {
        FreadResult before;
        FREAD(std::string_view(line).substr(0, static_cast<std::size_t>(word->first - 1)), before);
        if (before.NUMS < 8)  // the word stands among the record's values
            return firstRecordWordByWord(line, values, problem);
    }
    for (int i = 0; i < 8; ++i)
        values[i] = split.number(i + 1);
    return kNoFault;
}

// Custom layout: the first record is the first line whose free-format split gives eight or more
// numbers; the lines before it are titles and headings. Returns kNoFault, kRecordCutShort without
// a `problem` when no line gives eight numbers, or the record's fault with its word named in
// `problem`.
RecordFault readFirstCustomRecord(Channel& in, RecordedWeatherState& state, double* values, std::string& problem)
{
    std::string& line = state.line;
    FreadResult split;
    while (readLine(in, line)) {
        FREAD(line, split);
        if (split.NUMS >= 8) {
            const RecordFault fault = firstRecordValues(line, split, values, problem);
            if (fault != kNoFault)
                return fault;
            for (int i = 0; i < 4; ++i)
                values[i] = std::trunc(values[i]);
            return kNoFault;
        }
    }
    return kRecordCutShort;
}

// One record of the custom layout after the first.
struct CustomRecordRead {
    int fault = 0;        // 0 a record, -1 the end of the file, else a fault number
    int fieldsRead = 0;   // values read before a fault
    long firstLine = 0;   // the line of the record's first value
    int onFirstLine = 0;  // values the record took from that line
    std::string problem;  // what is wrong with a value that could not be read
};

// Custom layout after the first record: the next eight values in free form, possibly over
// several lines; the rest of the record's last line is ignored. A null value keeps the previous
// record's value. A record takes values from several lines only where they add up to its eight:
// values left on its last line, or the file ending inside it, mean that its first line was cut
// short, and the record is bad (kRecordCutShort), as a short line of the fixed layouts is.
CustomRecordRead readNextCustomRecord(Channel& in, RecordedWeatherState& state, double* values)
{
    CustomRecordRead read;
    if (!state.freeReader)
        state.freeReader = std::make_shared<ListDirectedReader>(in);
    ListDirectedReader& reader = *state.freeReader;
    reader.startRecord();
    for (int i = 0; i < 8; ++i) {
        ListDirectedReader::Status status;
        if (i < 4) {
            int32_t v = 0;
            status = reader.readInteger(v);
            if (status == ListDirectedReader::Status::Value)
                values[i] = v;
        } else {
            float v = 0.0f;
            status = reader.readReal(v);
            if (status == ListDirectedReader::Status::Value)
                values[i] = v;
        }
        if (status == ListDirectedReader::Status::EndOfFile) {
            read.fault = i == 0 ? -1 : kRecordCutShort;
            return read;
        }
        if (status == ListDirectedReader::Status::Unreadable) {
            read.fault = kNotANumber;
            read.problem = "value " + std::to_string(i + 1) + " of the record, the " + kCustomValueNames[i] + " \"" +
                           reader.lastToken() + "\" in columns " + std::to_string(reader.lastTokenFirstColumn()) + "-" +
                           std::to_string(reader.lastTokenLastColumn()) + ", is not a number";
            return read;
        }
        if (status == ListDirectedReader::Status::EndOfRecord)
            break;
        if (i == 0)
            read.firstLine = in.lineNumber();
        if (in.lineNumber() == read.firstLine)
            ++read.onFirstLine;
        ++read.fieldsRead;
    }
    if (in.lineNumber() != read.firstLine && reader.lineHoldsMoreValues())
        read.fault = kRecordCutShort;
    return read;
}

}  // namespace

void readRecordedHeader(RunState& run, Channel& in, std::string& stationId)
{
    RecordedWeatherState& state = run.clock.recorded;
    const int layout = run.runctl.IWTYPE == kIwec ? kIwec : kTmy2;
    std::string& line = state.line;
    std::string reason;
    WeatherFileHeader header;
    if (!readLine(in, line))
        reason = "the file is missing or empty";
    else if (!parseWeatherFileHeader(line, layout, header, reason))
        reason = "line 1: " + reason;
    if (!reason.empty()) {
        Channel& report = run.files.weatherReport();
        report.writeLine(" Weather file header cannot be read: " + reason);
        report.flush();
        throw EngineStop{kBadRecordStatus, "Recorded weather file Kcalc$.tmy: the " +
                                               std::string(layout == kIwec ? "IWEC" : "TMY2") +
                                               " header cannot be read (" + reason + ")."};
    }
    state.headerRead = true;
    stationId = header.station + "   ";
    run.proj.LOCATN = header.location + std::string(25, ' ');
    run.wxstat.LAT = header.LAT;
    run.wxstat.LONG = header.LONG;
    run.wxstat.TMER = header.TMER;
    run.wxstat.ELEVAT = header.ELEVAT;
}

ReadOutcome WTHRD(RunState& run, int layout, Channel& in, Channel& report, float PB0,
                  float extraterrestrial, RecordDate& date)
{
    RecordedWeatherState& state = run.clock.recorded;
    state.previous = state.current;
    ++state.requests;

    WeatherRecord record;
    record.date = state.current;
    if (layout == kCustom) {
        double* values = state.customValues;
        if (!state.customFirstFound) {
            std::string problem;
            const RecordFault fault = readFirstCustomRecord(in, state, values, problem);
            if (fault == kRecordCutShort && problem.empty()) {
                report.writeLine(" Weather file has no line of eight numbers: no first record found.");
                report.flush();
                throw EngineStop{kBadRecordStatus,
                                 "Recorded weather file Kcalc$.tmy (custom layout) holds no line "
                                 "of eight numbers."};
            }
            if (fault != kNoFault)
                stopOnBadRecord(report, state.current, state, fault, in.where(), problem);
            state.customFirstFound = true;
        } else {
            const CustomRecordRead read = readNextCustomRecord(in, state, values);
            if (read.fault < 0)
                return ReadOutcome::EndOfFile;
            if (read.fault > 0) {
                // The date fields read before the fault show their new values, the others the
                // previous record's.
                RecordDate bad = state.current;
                int* badFields[] = {&bad.year, &bad.month, &bad.day, &bad.hour};
                for (int k = 0; k < std::min(read.fieldsRead, 4); ++k)
                    *badFields[k] = static_cast<int>(values[k]);
                if (read.fault == kRecordCutShort)
                    stopOnBadRecord(report, bad, state, read.fault, in.name() + " line " + std::to_string(read.firstLine),
                                    "the line holds " + std::to_string(read.onFirstLine) + " of the record's 8 values");
                stopOnBadRecord(report, bad, state, read.fault, in.where(), read.problem);
            }
        }
        std::string problem;
        if (checkCustomRecord(state.customValues, problem) != kNoFault) {
            // The date fields show the values read where they are whole numbers of a date.
            RecordDate bad = state.current;
            int* badFields[] = {&bad.year, &bad.month, &bad.day, &bad.hour};
            for (int k = 0; k < 4; ++k)
                if (std::fabs(values[k]) <= 9999.0)
                    *badFields[k] = static_cast<int>(values[k]);
            stopOnBadRecord(report, bad, state, kValueOutOfRange, in.where(), problem);
        }
        record.date = {static_cast<int>(values[0]), static_cast<int>(values[1]),
                       static_cast<int>(values[2]), static_cast<int>(values[3])};
        if (!withinSunshine(anywhereOnEarthCeiling(dayOfYear(record.date)), false,
                            static_cast<float>(values[6]) / kWhPerM2ToBtu, -1.0f, -1.0f, problem))
            stopOnBadRecord(report, record.date, state, kValueOutOfRange, in.where(), problem);
        record.DB = static_cast<float>(values[4]);
        record.DP = static_cast<float>(values[5]);
        record.WV = static_cast<float>(values[7]);
        record.CC = run.wxhour.CC;
        completeCustomRecord(record, static_cast<float>(values[6]), PB0, extraterrestrial,
                             run.wxhour.SINALT, state.customPreviousCC);
    } else {
        std::string& line = state.line;
        for (;;) {
            if (!readLine(in, line) || isEndMark(line))
                return ReadOutcome::EndOfFile;
            if (!isBlankLine(line))  // a blank line is passed over, not counted
                break;
        }
        std::string problem;
        const RecordFault fault = parseFixedRecord(line, layout, record, problem);
        if (fault != kNoFault)
            stopOnBadRecord(report, record.date, state, fault, in.where(), problem);
        const bool ownSite = layout != kWyec2;
        const float day = dayOfYear(record.date);
        const SunCeiling sun = ownSite ? hourSunCeiling(run.clock.sun.site, day, static_cast<float>(record.date.hour),
                                                        kOwnSiteMargin)
                                       : anywhereOnEarthCeiling(day);
        if (!withinSunshine(sun, ownSite, record.DH, record.DN, record.DFH, problem))
            stopOnBadRecord(report, record.date, state, kValueOutOfRange, in.where(), problem);
    }

    state.current = record.date;
    date = record.date;
    WXHOUR& wx = run.wxhour;
    wx.DB = record.DB;
    wx.DP = record.DP;
    wx.PB = record.PB;
    wx.WV = record.WV;
    wx.DN = record.DN;
    wx.DH = record.DH;
    wx.DFH = record.DFH;
    wx.CC = record.CC;
    return ReadOutcome::Record;
}

}  // namespace tarv
