#include "model/files/project_file_reader.h"

#include "input_rules/coded_values.h"
#include "input_rules/number_rules.h"

#include "model/data/building_type_defaults.h"
#include "model/data/code_assemblies.h"
#include "model/data/schedule_library.h"
#include "paths/file_path.h"
#include "model/files/new_project.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_value_rules.h"
#include "model/files/sketch_file.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/project/sketched_window.h"
#include "model/project/surface_glass.h"
#include "model/project/weather_block.h"
#include "model/project/weather_choice.h"
#include "model/text/error_messages.h"
#include "model/text/following_values.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <system_error>
#include <vector>

namespace haldrix {

namespace {

// The lines of the project file, taken one after the other. Every take names what the reader
// expects there, so an early end or a line out of place is reported with its line number.
class LineCursor {
public:
    LineCursor(std::vector<std::string> lines, std::string path)
        : lines_(std::move(lines)), path_(std::move(path))
    {
    }

    const std::string& take(const std::string& expected)
    {
        if (next_ >= lines_.size())
            fail("the file ends where " + expected + " was expected");
        return lines_[next_++];
    }

    // The value (from column 11) of the next line, which must start with `key`.
    std::string keyed(const char* key)
    {
        const std::string& line = take("the line \"" + trimmed(key) + "\"");
        if (line.compare(0, keyWidth, key) != 0)
            fail("\"" + std::string(key) + "\" was expected, the line reads \"" + leftText(line, 40) + "\"");
        return fromColumn(line, keyWidth + 1);
    }

    // The value of the next keyed line that holds a number or nothing (see checkNumber).
    std::string number(const char* key)
    {
        std::string value = keyed(key);
        checkNumber(value, quotedKey(key));
        return value;
    }

    // Refuses a number field of the line taken last that holds other than a number as the files
    // write it and the engine reads it (numberFault): "4.2.4", "46 2", "1,5", nan, a number beyond
    // the single-precision range. An empty field is the caller's. `field` names the field.
    void checkNumber(const std::string& text, const std::string& field) const
    {
        if (const std::string fault = numberFault(text); !trimmed(text).empty() && !fault.empty())
            fail(valueFaultMessage(field, text, fault));
    }

    // The same for a whole-number field ("2.5", "1-2", "5a" are none).
    void checkWholeNumber(const std::string& text, const std::string& field) const
    {
        if (const std::string fault = wholeNumberFault(text); !trimmed(text).empty() && !fault.empty())
            fail(valueFaultMessage(field, text, fault));
    }

    // Refuses the line taken last with `fault` unless it is empty.
    void refuseIf(const std::string& fault) const
    {
        if (!fault.empty())
            fail(fault);
    }

    // The value of the next line, whose key must be one of two; `matched` is set to the line's.
    std::string keyedEither(const char* key, const char* otherKey, const char*& matched)
    {
        const std::string& line = take("the line \"" + trimmed(key) + "\"");
        matched = line.compare(0, keyWidth, key) == 0 ? key : line.compare(0, keyWidth, otherKey) == 0 ? otherKey : nullptr;
        if (!matched)
            fail("\"" + std::string(key) + "\" was expected, the line reads \"" + leftText(line, 40) + "\"");
        return fromColumn(line, keyWidth + 1);
    }

    // The next line, which must start with `title`.
    const std::string& titled(const char* title, std::size_t significant)
    {
        const std::string& line = take("the title \"" + std::string(title) + "\"");
        if (line.compare(0, significant, title, significant) != 0)
            fail("the title \"" + std::string(title) + "\" was expected, the line reads \"" +
                 leftText(line, 40) + "\"");
        return line;
    }

    std::vector<std::string> rest()
    {
        std::vector<std::string> remaining(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.end());
        next_ = lines_.size();
        return remaining;
    }

    // 1-based number of the line taken last.
    std::size_t lineNumber() const { return next_; }

    [[noreturn]] void fail(const std::string& what) const { failAt(std::max<std::size_t>(next_, 1), what); }

    // The same for a given 1-based line of the file.
    [[noreturn]] void failAt(std::size_t line, const std::string& what) const
    {
        throw FileError(invalidFileFormatError, path_ + ", line " + std::to_string(line) + ": " + what + ".");
    }

private:
    std::vector<std::string> lines_;
    std::string path_;
    std::size_t next_ = 0;
};

// The number of a value the reader has found to be one, or of an empty one: 0.
double numberRead(const std::string& text)
{
    return keyedNumberOf(text).value_or(0);
}

// The whole number of a whole-number field, when it holds one within `low` to `high`.
std::optional<int> wholeNumberWithin(const std::string& text, int low, int high)
{
    const std::optional<long long> number = wellFormedWholeNumberOf(text);
    if (!number || *number < low || *number > high)
        return std::nullopt;
    return static_cast<int>(*number);
}

// The whole number of a keyed line's value as the simulation reads its field (a comma may end it,
// "2,"; a blank field is 0), when it holds one within `low` to `high`.
std::optional<int> keyedWholeWithin(const std::string& value, int low, int high)
{
    const input_rules::KeyedWhole number = input_rules::keyedWhole(value);
    if (number.reading != input_rules::KeyedReading::Number || number.value < low || number.value > high)
        return std::nullopt;
    return number.value;
}

// The texts of a value the writer joins (see splitWrittenTexts), at most `limit` of them: a further
// text would be lost on saving, so the line is refused naming what it holds.
std::vector<std::string> writtenTexts(LineCursor& in, const std::string& text, std::size_t limit,
                                      const std::string& holds)
{
    std::vector<std::string> tokens = splitWrittenTexts(text, limit + 1);
    if (tokens.size() > limit) {
        if (!trimmed(tokens[limit]).empty())
            in.fail("the line holds more than " + holds);
        tokens.resize(limit);
    }
    return tokens;
}

// The slots a list's entries give, each on the line taken last. An entry that gives a slot a second
// time would replace the first, which saving would then lose: the first such is told, with its
// line, when the list has ended (so that a list too long is told as such).
class SlotsOfAList {
public:
    void add(const LineCursor& in, long long slot)
    {
        if (!slots_.insert(slot).second && secondLine_ == 0) {
            secondLine_ = in.lineNumber();
            secondSlot_ = slot;
        }
    }
    void refuseSecondEntry(const LineCursor& in, const std::string& what) const
    {
        if (secondLine_ != 0)
            in.failAt(secondLine_, what + std::to_string(secondSlot_) + " is given twice");
    }

private:
    std::set<long long> slots_;
    std::size_t secondLine_ = 0;
    long long secondSlot_ = 0;
};

// "203" -> "2-03", "12" -> "1-2", "5" -> "-5": an older zone number without its hyphen.
std::string repairedZoneNumber(const std::string& number)
{
    if (number.find('-') != std::string::npos)
        return number;
    const std::size_t back = number.size() <= 2 ? 1 : 2;
    const std::size_t front = number.size() >= back ? number.size() - back : 0;
    return number.substr(0, front) + "-" + number.substr(front);
}

void readHeader(ProjectModel& m, LineCursor& in)
{
    const std::string& line = in.take("the header line");
    m.identity.weatherSeedText = columns(line, 11, 20);
    m.identity.inputFormatNumber = 4;
    // The unit word says how every value after it is read: a line that names neither would read an
    // SI project's metres and watts as feet and Btu. Blanks after it are no part of it, as the engine
    // reads the line; a refusal quotes the line's last word as the file holds it.
    const std::string words = line.substr(0, line.find_last_not_of(" \t") + 1);
    const std::string unitWord = rightText(words, 2);
    if (unitWord != "IP" && unitWord != "SI")
        in.fail("the header line ends with \"" + words.substr(words.find_last_of(" \t") + 1) +
                "\" where the unit word \"IP\" or \"SI\" was expected");
    m.identity.unitSystem = unitWord == "SI" ? UnitSystem::SI : UnitSystem::IP;
    // Areas are worked to a tenth of a square metre, to whole square feet: the project's units
    // decide, not those the session started in.
    m.identity.unitDecimals = m.identity.unitSystem == UnitSystem::SI ? 1 : 0;
}

void readProjectBlock(ProjectModel& m, LineCursor& in)
{
    ProjectIdentity& id = m.identity;
    const std::size_t buildingTypeLine = in.lineNumber() + 1;
    // From the evaluation year on, the block's values are numbers or nothing: a box left empty is
    // saved empty and read back so. A value is kept as written: the "0.0" that older saves wrote
    // for an empty box is the number 0 (a year of 0 is no year, the run refuses it; Project
    // Information's OK and the run judge it in the same words).
    for (std::size_t i = 0; i < projectBlockLines; ++i)
        id.projectInfo[i] = i >= ProjectInfoField::EvaluationYear ? in.number(projectBlockKeys[i])
                                                                  : in.keyed(projectBlockKeys[i]);

    // The location is one line: the city before its first comma, the place after it.
    const std::string& location = id.projectInfo[ProjectInfoField::Location];
    const std::size_t comma = location.find(',');
    id.locationCity = location.substr(0, comma);
    id.locationPlace.clear();
    if (comma != std::string::npos) {
        const std::size_t place = location.find_first_not_of(' ', comma + 1);
        if (place != std::string::npos)
            id.locationPlace = location.substr(place);
    }
    // Titles name the project with its whole name and location, as the file holds them.
    nameProjectForTitles(id);

    const std::string code = in.keyed(codeNumberKey);
    const auto energyCode =
        keyedWholeWithin(runWrittenNumber(code, id.unitSystem), EnergyCode::None, EnergyCode::Ashrae189_2017);
    if (!energyCode)
        in.fail("the energy code \"" + code + "\" is not one of 0 to 3");
    id.energyCode = *energyCode;
    id.energyCodeText = code;

    const std::string& typeText = id.projectInfo[ProjectInfoField::BuildingType];
    const auto type = integerOf(numberOf(rightText(typeText, 2)));
    if (!type || *type < BuildingType::None || *type > BuildingType::Last)
        in.failAt(buildingTypeLine, "the building type \"" + typeText + "\" is not one of 1 to 40");
    id.buildingType = *type;
    m.sketch.buildingRotationText = id.projectInfo[ProjectInfoField::Rotation];
    id.totalFloorArea = static_cast<float>(numberRead(id.projectInfo[ProjectInfoField::FloorArea]));
    id.sketchFloorArea = id.totalFloorArea;
    id.projectInfo[ProjectInfoField::EnergyCodeName] =
        m.vocabulary.energyCodeNames[static_cast<std::size_t>(id.energyCode)];
    id.energyCodeCaption = id.projectInfo[ProjectInfoField::EnergyCodeName];
}

void readBuildingTypeDefaults(ProjectModel& m)
{
    ReadBuildingTypeDefaults(m, m.identity.buildingType, false);
    if (const auto area = areaPerPersonFromDensity(m.catalog.typeDefaults[6], m.identity.unitSystem))
        m.catalog.defaultAreaPerPerson = *area;
}

void readWeather(ProjectModel& m, LineCursor& in)
{
    ProjectWeather& weather = m.weather;
    const std::string& title = in.titled(weatherTitle, 7);
    // The zone as the weather form wrote it ("5B"), or a whole number, kept as written; a project
    // saved without a zone stays without one (zone 0 is a real zone). Any other text would be saved,
    // and would choose the code assemblies, as another zone ("46 2" as 62).
    const std::string zone = trimmed(fromColumn(title, 20));
    if (isClimateZone(zone) || zone.empty() || wellFormedWholeNumberOf(zone))
        weather.climateZone = zone;
    else
        in.fail("the climate zone \"" + zone + "\" is not one of 0 to 8 with or without its letter A, B or C");
    m.identity.projectInfo[ProjectInfoField::ClimateZone] = weather.climateZone;
    for (std::size_t line = 1; line <= weatherBlockLines; ++line) {
        const std::string& text = in.take("weather summary line " + std::to_string(line));
        // Lines 1 and 2 hold no values while the project has no weather.
        if (line == 1) {
            in.checkNumber(columns(text, 17, 28), "heating degree-days");
            in.checkNumber(columns(text, 35, 46), "cooling degree-days");
        } else if (line == 2) {
            in.refuseIf(stationValuesFault(text));
            // An I-P project's line is the engine's input as it stands; the run converts an SI
            // project's, and judges the line it writes.
            if (m.identity.unitSystem != UnitSystem::SI)
                in.refuseIf(stationColumnsFault(text));
        }
        if (line <= 3) {
            weather.weatherBlock[line] = text;
            continue;
        }
        const std::string& label = m.vocabulary.weatherStatLabels[line];
        if (text.compare(0, label.size(), label) != 0)
            in.fail("the weather line \"" + trimmed(label) + "\" was expected");
        weather.weatherBlock[line] = fromColumn(text, 11);
        in.refuseIf(monthRowFault(weather.weatherBlock[line], "\"" + trimmed(label) + "\""));
    }
    weather.heatingDegreeDays = static_cast<float>(numberRead(columns(weather.weatherBlock[1], 17, 28)));
    weather.coolingDegreeDays = static_cast<float>(numberRead(columns(weather.weatherBlock[1], 35, 46)));
    // The degree-days as the line writes them, as the weather form gives them when a city is chosen:
    // the report's weather line reads the same before and after the project is saved and read.
    weather.heatingDegreeDaysText = trimmed(columns(weather.weatherBlock[1], 17, 28));
    weather.coolingDegreeDaysText = trimmed(columns(weather.weatherBlock[1], 35, 46));
    // The latitude is the first value after the station, as the engine reads it.
    const std::vector<std::string_view> station = stationValueWords(weather.weatherBlock[2]);
    weather.siteLatitude = station.empty() ? 0.0f : static_cast<float>(plainDecimalOf(station.front()).value_or(0));

    const std::string& next = in.take("the design temperatures or \"ECONOMICS\"");
    std::string economics = next;
    // The engine takes the line by its ten columns "DesTemps: " (a line that ends after the colon
    // counts its blank), the values from column 11: it refuses another key ("DesTemps:<tab>92.7",
    // "DesTemps 92.7"), which would part the values otherwise.
    const bool designLine = padRight(leftText(next, keyWidth), keyWidth) == designTempsKey;
    if (!designLine && next.compare(0, 8, "DesTemps") == 0)
        in.fail("\"" + std::string(designTempsKey) + "\" was expected in columns 1 to " + std::to_string(keyWidth) +
                ", the line reads \"" + leftText(next, 40) + "\"");
    if (designLine) {
        // Three temperatures, or none: the next save computes them, as for a file without the line.
        const std::string values = fromColumn(next, 11);
        const std::vector<std::string> temps = writtenTexts(in, values, 3, "three design temperatures");
        if (!blankSeparatedWords(values).empty())
            in.refuseIf(wordsFault(values, 3, "\"DesTemps:\"",
                                   "the summer design dry bulb, its coincident wet bulb and the winter design dry bulb"));
        for (std::size_t i = 0; i < temps.size(); ++i)
            weather.designTemps[i + 1] = temps[i];
        weather.designTempsAsRead = values;
        economics = in.take("the title \"ECONOMICS\"");
    }
    m.session.designTempsValid = weather.designTemps[1].empty() ? 0 : 1;
    if (economics.compare(0, 9, economicsTitle) != 0)
        in.fail("the title \"ECONOMICS\" was expected");
}

void readEconomics(ProjectModel& m, LineCursor& in)
{
    ProjectEconomy& economy = m.economy;
    for (std::size_t i = 0; i < economicsLines; ++i)
        economy.economics[i] = in.number(economicsKeys[i]);  // an empty one is saved empty
    // The answer is kept as written ("Y", " Yes", "yes"): the simulation reads its first letter.
    economy.economics[EconomicsField::DemandCharge] = in.keyed(demandChargeKey);
    economy.demandChargeFlag = economy.economics[EconomicsField::DemandCharge];

    std::string next = in.take("the title \"WALL AND ROOF PROPERTIES\"");
    economy.demandStepCount = 0;
    economy.firstRateAtKey = false;
    economy.emptyScheduleLine.reset();
    if (next.compare(0, keyWidth, demandRateKey) == 0) {
        // The steps are written from column 12, after a blank; the engine reads them from column
        // 11, so a first value that begins there is read whole as well.
        const bool afterBlank = next.size() <= keyWidth || next[keyWidth] == ' ';
        const std::string values = fromColumn(next, afterBlank ? keyWidth + 2 : keyWidth + 1);
        economy.firstRateAtKey = !afterBlank;
        const std::vector<std::string> tokens =
            writtenTexts(in, values, 2 * maxDemandSteps, "three demand rate steps (kW and charge each)");
        // A step is a pair: a value left over would be a charge lost, or a step without one.
        const std::size_t count = input_rules::freeValues(values).size();
        if (count % 2 != 0)
            in.fail("the line holds " + std::to_string(count) +
                    " numbers where pairs belong (each demand step's kW and its charge)");
        in.refuseIf(wordNumbersFault(values, "\"DemChgRate\""));
        // The run writes the line as read in either units (the steps are not converted).
        in.refuseIf(wordPastFault(next, keyedValuesLastColumn, "\"DemChgRate\""));
        economy.demandRatesAsRead = values;
        economy.demandStepCount = static_cast<int>(count / 2);
        if (count == 0)
            economy.emptyScheduleLine = fromColumn(next, keyWidth + 1);
        for (int j = 1; j <= economy.demandStepCount; ++j) {
            const std::size_t kw = static_cast<std::size_t>(2 * j - 2);
            DemandStep& step = economy.demandSteps[static_cast<std::size_t>(j)];
            step.kwIncrement = kw < tokens.size() ? tokens[kw] : "";
            step.charge = kw + 1 < tokens.size() ? tokens[kw + 1] : "";
        }
        next = in.take("the title \"WALL AND ROOF PROPERTIES\"");
    }
    if (next.compare(0, 4, "WALL") != 0)
        in.fail("the title \"WALL AND ROOF PROPERTIES\" was expected");
}

// Reads a type list up to its "9999"; calls `store` with the slot, its number as written and the
// six values after the slot line. The number is read as the run of a project in `unitSystem` writes
// it (runWrittenNumber).
template <typename Store>
void readTypeList(LineCursor& in, const std::array<const char*, typeEntryLines>& keys, const char* what,
                  int unitSystem, Store store)
{
    SlotsOfAList slots;
    for (int entry = 0;; ++entry) {
        const std::string& first = in.take("a " + std::string(what) + " or \"9999\"");
        if (first == listEnd) {
            slots.refuseSecondEntry(in, "the " + std::string(what) + " number ");
            return;
        }
        if (entry == maxTypeEntries)
            in.fail("more than 20 " + std::string(what) + "s; the list must end with \"9999\"");
        if (first.compare(0, keyWidth, keys[0]) != 0)
            in.fail("\"" + std::string(keys[0]) + "\" or \"9999\" was expected");
        const std::string slotText = fromColumn(first, keyWidth + 1);
        const auto slot = keyedWholeWithin(runWrittenNumber(slotText, unitSystem), 1, writtenTypeSlots);
        if (!slot)
            in.fail("the " + std::string(what) + " number \"" + slotText + "\" is not one of 1 to 26");
        slots.add(in, *slot);
        std::array<std::string, typeEntryLines - 1> values;
        values[0] = in.keyed(keys[1]);  // the description; the values after it are numbers
        for (int k = 2; k < typeEntryLines; ++k)
            values[static_cast<std::size_t>(k - 1)] = in.number(keys[static_cast<std::size_t>(k)]);
        store(*slot, slotText, values);
    }
}

void readTypeTables(ProjectModel& m, LineCursor& in)
{
    if (codeAssemblyPath(m))
        LoadCodeAssemblies(m);  // reports its own failure; the file's types follow anyway
    // The file names every type of slots 1 to 26 the project uses.
    for (int slot = 1; slot <= writtenTypeSlots; ++slot) {
        m.envelope.wallTypes[static_cast<std::size_t>(slot)].inUse = 0;
        m.envelope.windowTypes[static_cast<std::size_t>(slot)].inUse = 0;
    }
    const int units = m.identity.unitSystem;
    readTypeList(in, wallKeys, "wall type", units, [&](int slot, const std::string& number, const auto& v) {
        WallType& wall = m.envelope.wallTypes[static_cast<std::size_t>(slot)];
        wall.inUse = 1;
        wall.id = number;
        wall.description = v[0];
        wall.uFactor = v[1];
        wall.solarAbsorptance = v[2];
        wall.timeLag = v[3];
        wall.decrementFactor = v[4];
        wall.cost = v[5];
    });
    in.titled(windowTitle, 4);
    readTypeList(in, windowKeys, "window type", units, [&](int slot, const std::string& number, const auto& v) {
        WindowType& window = m.envelope.windowTypes[static_cast<std::size_t>(slot)];
        window.inUse = 1;
        window.id = number;
        window.description = v[0];
        window.uFactor = v[1];
        window.shgc = v[2];
        window.emissivity = v[3];
        window.visibleTransmittance = v[4];
        window.cost = v[5];
    });
}

// The slot of a profile entry line: the whole number of its first two columns, which the third
// leaves blank (" 3  \"Office\"", "12  \"Retail\""), as the engine reads it; none for another line.
std::optional<int> profileEntrySlot(const std::string& line)
{
    if (line.size() > 2 && line[2] != ' ')
        return std::nullopt;
    return wholeNumberWithin(leftText(line, 2), 0, 99);
}

// Reads the use profiles; whether their heading is the inch-pound converting writer's.
bool readProfiles(ProjectModel& m, LineCursor& in)
{
    const bool convertedHeading = in.titled(profileHeading, 4) == convertedProfileHeading;
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        // A file of an earlier layout with fewer kinds goes on with its zones.
        if (in.take("the title of profile kind " + std::to_string(kind)) == zonesTitle)
            return convertedHeading;
        SlotsOfAList slots;
        const std::string which = "profile kind " + std::to_string(kind) + ": profile ";
        for (int entries = 0;; ++entries) {
            const std::string& line = in.take("a profile entry or \"99\"");
            if (line == zonesTitle) {
                slots.refuseSecondEntry(in, which);
                return convertedHeading;
            }
            const auto slot = profileEntrySlot(line);
            if (slot && *slot == 99) {
                slots.refuseSecondEntry(in, which);
                break;
            }
            if (!slot || *slot < 1 || *slot > profileSlotCount)
                in.fail("a profile entry (slot 1 to 12) or \"99\" was expected, the line reads \"" +
                        leftText(line, 40) + "\"");
            if (entries == profileSlotCount)
                in.fail("more than 12 profiles of one kind");
            slots.add(in, *slot);
            UseProfile& profile =
                m.profiles.projectProfiles[static_cast<std::size_t>(kind)][static_cast<std::size_t>(*slot)];
            profile.slotNumber = profileSlotText(static_cast<int>(*slot));
            for (int day = 1; day <= dayTypeCount; ++day) {
                const std::string& label = m.vocabulary.dayTypeLabels[static_cast<std::size_t>(day)];
                const std::string& row = in.take("the profile day line " + label);
                if (row.compare(0, label.size(), label) != 0)
                    in.fail("the profile day line " + label + " was expected");
                // The hours begin in column 11: a value before it would be read cut.
                const std::string beforeHours = columns(row, label.size() + 1, keyWidth);
                if (!trimmed(beforeHours).empty())
                    in.fail("the profile " + label + " line holds \"" +
                            std::string(blankSeparatedWords(fromColumn(row, label.size() + 1)).front()) +
                            "\" before column 11, where its hours begin");
                profile.dayRows[static_cast<std::size_t>(day)] = fromColumn(row, keyWidth + 1);
                in.refuseIf(dayHoursFault(profile.dayRows[static_cast<std::size_t>(day)], "profile " + label));
            }
        }
    }
    // The seventh kind's "99" is followed by the zones: a line between them would be lost on saving.
    const std::string& line = in.take("the title \"ZONES\"");
    if (line != zonesTitle)
        in.fail("the title \"ZONES\" was expected after the seventh profile kind, the line reads \"" +
                leftText(line, 40) + "\"");
    return convertedHeading;
}

struct ZoneFile {
    std::string number;
    std::vector<SurfaceValues> surfaces;
};

// The glass per area of a glazed surface of a facade, to a hundredth: the glass the value stands
// for over the surface area (in I-P a glass of 1 or less is already that fraction).
std::optional<std::pair<std::size_t, float>> glazedFraction(const ProjectModel& m, const SurfaceRecord& surface)
{
    if (surface.exposure >= SurfaceExposure::SlabEdge || surface.area == 0)
        return std::nullopt;
    const auto facade = facadeOf(surface.exposure, surface.orientation);
    const auto ratio = static_cast<float>(glassAreaOf(surface, m.identity.unitSystem) / surface.area);
    if (!facade || ratio == 0)
        return std::nullopt;
    return std::pair{static_cast<std::size_t>(*facade), RoundTo(ratio, 2)};
}

// A zone's window fraction of a facade is that of its last glazed surface there.
void noteWindowFraction(const ProjectModel& m, ZoneRecord& zone, const SurfaceRecord& surface)
{
    if (const auto glazed = glazedFraction(m, surface))
        zone.windowFraction[glazed->first] = glazed->second;
}

// Whether a glazed surface holds a window the sketch gives: glass that is a whole percentage of its
// area as the sketch rounds it and, on a wall, a window between the sketch's sill and top or in the
// band it widens to hold more glass (its top raised toward the ceiling, then its sill lowered). A
// window the user set (another sill or top, a glass shared out among the parts of a wall or typed)
// is the user's, whatever facade the building has turned it onto.
bool holdsSketchesWindow(const ProjectModel& m, const SurfaceRecord& surface)
{
    constexpr float slack = 1e-4f;
    const SketchedWindowHeights window = sketchedWindowHeights(m.identity.unitSystem);
    if (surface.exposure != SurfaceExposure::Roof &&
        (surface.sillHeight > window.sill + slack || surface.windowHeight < window.top - slack))
        return false;
    const double glass = glassAreaOf(surface, m.identity.unitSystem);
    const double percent = 100 * glass / surface.area;
    for (double p = std::floor(percent) - 1; p <= std::ceil(percent) + 1; ++p) {
        const double sketched = glassAreaOf(glassOfFraction(surface.area, p / 100, m.identity.unitSystem,
                                                            m.identity.unitDecimals),
                                            surface.area, m.identity.unitSystem);
        if (p > 0 && std::fabs(sketched - glass) <= 1e-4 * std::max(1.0, glass))
            return true;
    }
    return false;
}

void addArea(std::vector<std::pair<int, double>>& areaByPercent, int percent, double area)
{
    auto it = std::find_if(areaByPercent.begin(), areaByPercent.end(), [&](const auto& p) { return p.first == percent; });
    if (it == areaByPercent.end())
        it = areaByPercent.insert(areaByPercent.end(), {percent, 0.0});
    it->second += area;
}

// The building's window percentage of each facade, which the window sizer shows and the sketch gives
// the walls it draws: the percentage that most of the facade's glazed wall area holds (the later
// where two hold as much), of the windows the sketch gives (holdsSketchesWindow) where there are
// any. Neither a door's glass nor a small wall's, whose glass written to its decimals gives another
// percentage, stands for the facade; nor does a window of the user's.
void noteWindowPercents(ProjectModel& m)
{
    // By facade, the area each percentage holds, of the sketch's windows [0] and of all [1].
    std::array<std::array<std::vector<std::pair<int, double>>, 2>, 5> areaByPercent;  // in the order first met
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        for (int s = 1; s <= zone.surfaceCount; ++s) {
            const SurfaceRecord& surface = m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            const auto glazed = surface.wallId == doorWallType ? std::nullopt : glazedFraction(m, surface);
            const auto percent = glazed ? integerOf(100.0f * glazed->second) : std::nullopt;
            if (!percent)
                continue;
            for (int kind = holdsSketchesWindow(m, surface) ? 0 : 1; kind < 2; ++kind)
                addArea(areaByPercent[glazed->first][static_cast<std::size_t>(kind)], *percent, surface.area);
        }
    }
    for (std::size_t f = 0; f < areaByPercent.size(); ++f) {
        const auto& held = areaByPercent[f][0].empty() ? areaByPercent[f][1] : areaByPercent[f][0];
        if (held.empty())
            continue;
        auto most = held.begin();
        for (auto it = held.begin(); it != held.end(); ++it)
            if (it->second >= most->second)
                most = it;
        m.zoning.savedWindowPercentByFacade[f] = most->first;
        m.zoning.windowPercentByFacade[f] = most->first;
        // The window sizer's ratio follows, as the sizer's next loading would set it; the
        // sketch reads it without loading the sizer.
        m.zoning.windowRatioByFacade[f] = static_cast<float>(most->first) / 100;
    }
}

// The zone fields that hold a whole number: the profiles, the lamp, HVAC and heating types.
bool isWholeNumberZoneField(int field)
{
    switch (field) {
    case ZoneField::OccupancyProfile: case ZoneField::HotWaterProfile: case ZoneField::LampType:
    case ZoneField::LightingProfile: case ZoneField::ReceptacleProfile: case ZoneField::FanProfile:
    case ZoneField::CoolingStatProfile: case ZoneField::HeatingStatProfile: case ZoneField::HvacType:
    case ZoneField::HeatingType:
        return true;
    default:
        return false;
    }
}

// The outdoor-air value as the engine reads it (input_rules/coded_values.h): the letters of its code,
// blanks before them skipped, then one rate or none. A code the engine takes for none is left to the
// run's check, which names it.
void checkOutdoorAir(const LineCursor& in, const std::string& value, const char* key)
{
    const std::string field = quotedKey(key);
    const input_rules::OutdoorAirValue air = input_rules::readOutdoorAirValue(value);
    if (air.readable())
        return;
    const std::size_t code = value.find(air.letters);
    const std::string rate = value.substr(code == std::string::npos ? 0 : code + air.letters.size());
    in.fail(valueFaultMessage(field, rate, air.beyondRange ? "is beyond the range of numbers the program holds"
                                                           : "is not a number"));
}

// An SI file the inch-pound converting writer's heading tells was saved from an I-P project by an
// earlier version, which wrote a glass of 1 or less on a surface with an area as that fraction of
// the area: the project holds the area it stands for.
void takeGlassFractionAsArea(SurfaceRecord& surface, SurfaceValues& values, int decimals)
{
    if (!glassIsFraction(surface.glassArea, surface.area, UnitSystem::IP))
        return;
    surface.glassArea = heldValue(glassAreaOf(surface, UnitSystem::IP), decimals);
    values[surfaceGlassValue] = surfaceValuesOf(surface)[surfaceGlassValue];
}

void readZone(ProjectModel& m, LineCursor& in, int z, const std::string& numberValue, bool glassFractions,
              ZoneFile& file)
{
    const std::size_t numberLine = in.lineNumber();
    ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
    zone.initialised = 1;
    zone.opened = 1;
    zone.fields[ZoneField::Number] = numberValue;
    for (const ZoneLine& line : zoneLines) {
        if (line.field == ZoneField::Number)
            continue;
        // The natural ventilation rate's line of an SI project may carry the SI key the converting
        // writer gives it, and keeps the key it was read under; an inch-pound project's is the
        // engine's input as it stands, whose key the engine reads alone.
        const bool eitherKey =
            line.field == ZoneField::NaturalVentilationRate && m.identity.unitSystem == UnitSystem::SI;
        const char* key = line.key;
        std::string value = eitherKey ? in.keyedEither(line.key, naturalVentilationKeySi, key) : in.keyed(line.key);
        if (line.field == ZoneField::NaturalVentilationRate)
            zone.naturalVentilationKey = key;
        // After the number and the name, every zone text is a number or nothing (outdoor air after
        // its code).
        if (line.field == ZoneField::OutdoorAir)
            checkOutdoorAir(in, value, line.key);
        else if (isWholeNumberZoneField(line.field))
            in.checkWholeNumber(value, quotedKey(line.key));
        else if (line.field > ZoneField::Name)
            in.checkNumber(value, quotedKey(line.key));
        if (line.field > 0)
            zone.fields[static_cast<std::size_t>(line.field)] = std::move(value);
        else if (line.field == zoneNaturalVentilation)
            zone.naturalVentilation = std::move(value);
        else if (line.field == zoneDaylighting)
            zone.daylighting = std::move(value);
        else
            zone.economizer = std::move(value);
        if (line.field == ZoneField::People) {
            const double people = numberRead(zone.fields[ZoneField::People]);
            const double area = people <= 0 ? m.catalog.defaultAreaPerPerson
                                            : numberRead(zone.fields[ZoneField::FloorArea]) / people;
            if (!(std::fabs(area) <= std::numeric_limits<float>::max()))
                in.fail("the floor area per person is beyond the range of numbers the program holds");
            zone.areaPerPerson = static_cast<float>(area);
        }
        if (line.field == zoneDaylighting && isYes(zone.daylighting))
            m.session.daylightingUsed = 1;
    }

    // The number as the engine reads it, the value kept as written ("  1-1 "). An older number
    // without its hyphen is written anew with it, one of a single digit without a level ("5" as
    // "-5", which reads back as such).
    const std::string older = trimmed(numberValue);
    const std::size_t hyphen = older.find('-');
    const bool olderLayout = isValidZoneNumber(older) && (hyphen == std::string::npos || hyphen == 0);
    if (olderLayout && hyphen == std::string::npos)
        zone.fields[ZoneField::Number] = repairedZoneNumber(older);
    const std::optional<std::string> read =
        olderLayout ? std::optional<std::string>(repairedZoneNumber(older)) : zoneNumberOfValue(numberValue);
    if (!read)
        in.failAt(numberLine, "the zone number \"" + numberValue + "\" is not a level and zone number such as 1-2");
    const std::string& number = *read;
    // The level before the hyphen (none, or 0, in a number repaired from the oldest layout).
    const std::string level = number.substr(0, number.find('-'));
    if (numberOf(level) > maxLevels)
        in.failAt(numberLine, "the \"Zone No.\" value \"" + older + "\" names level " + level +
                                  (number != older ? " (as " + number + ")" : std::string()) +
                                  "; a project's levels are 1 to " + std::to_string(maxLevels));
    zone.number = number;
    zone.name = zone.fields[ZoneField::Name];
    zone.floorArea = static_cast<float>(numberRead(zone.fields[ZoneField::FloorArea]));

    file.number = zone.number;
    file.surfaces.clear();
    for (int s = 1;; ++s) {
        const std::string& first = in.take("a surface or \"9999\"");
        if (first == listEnd)
            break;
        if (s > maxSurfaces)
            in.fail("more than 33 surfaces in zone " + zone.number);
        if (first.compare(0, keyWidth, surfaceKeys[0]) != 0)
            in.fail("\"" + std::string(surfaceKeys[0]) + "\" or \"9999\" was expected");
        SurfaceValues values;
        values[0] = fromColumn(first, keyWidth + 1);
        for (std::size_t k = 1; k < surfaceValueCount; ++k)
            values[k] = in.keyed(surfaceKeys[k]);
        // The surface is held in numbers: each must be one its field holds, written back as it was read.
        const std::size_t firstLine = in.lineNumber() + 1 - surfaceValueCount;
        const std::string ofSurface = " of surface " + std::to_string(s) + " of zone " + zone.number;
        const auto refuse = [&](std::size_t k, const std::string& fault) {
            in.failAt(firstLine + k, valueFaultMessage(quotedKey(surfaceKeys[k]), values[k], fault, ofSurface));
        };
        for (std::size_t k = 0; k < surfaceValueCount; ++k) {
            // The shading is held as its text, whose devices the engine reads each as a letter and a number.
            if (k == surfaceShadingValue) {
                const std::string fault = shadingDevicesFault(values[k], quotedKey(surfaceKeys[k]), ofSurface);
                if (!fault.empty())
                    in.failAt(firstLine + k, fault);
            }
            if (k == surfaceShadingValue || k == surfaceSeasonValue)
                continue;
            if (const std::string fault = surfaceValueTextFault(values[k], k); !fault.empty())
                refuse(k, fault);
        }
        SurfaceRecord surface;
        try {
            surface = surfaceFromValues(values);
        } catch (const SurfaceValueError& e) {
            refuse(e.value, e.fault);
        }
        // Judged by the print form, which the number takes once it is changed.
        SurfaceRecord printed = surface;
        printed.writtenTexts.clear();
        const SurfaceValues written = surfaceValuesOf(printed);
        for (std::size_t k = 0; k < surfaceValueCount; ++k) {
            if (const std::string fault = surfaceWriteBackFault(values, written, k); !fault.empty())
                refuse(k, fault);
        }
        if (glassFractions)
            takeGlassFractionAsArea(surface, values, m.identity.unitDecimals);
        m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] = surface;
        file.surfaces.push_back(values);

        noteWindowFraction(m, zone, surface);
    }
    zone.surfaceCount = static_cast<int>(file.surfaces.size());
}

std::vector<ZoneFile> readZones(ProjectModel& m, LineCursor& in, bool glassFractions)
{
    std::vector<ZoneFile> files;
    std::set<std::string> numbers;
    for (int z = 1;; ++z) {
        const std::string& line = in.take("a zone or \"BUILDING MATRIX\"");
        if (line == sketchTitle) {
            m.zoning.zoneCount = z - 1;
            break;
        }
        if (z > maxZones)
            in.fail("more than 100 zones");
        if (line.compare(0, keyWidth, zoneLines[0].key) != 0)
            in.fail("\"Zone No.\" or \"BUILDING MATRIX\" was expected, the line reads \"" + leftText(line, 40) + "\"");
        ZoneFile file;
        readZone(m, in, z, fromColumn(line, keyWidth + 1), glassFractions, file);
        if (!numbers.insert(file.number).second)
            in.fail("the zone number " + file.number + " is used twice");
        files.push_back(std::move(file));
    }
    noteWindowPercents(m);
    const std::string& last = m.zoning.zones[static_cast<std::size_t>(m.zoning.zoneCount)].number;
    m.sketch.levelCount = levelOfZoneNumber(last);
    return files;
}

}  // namespace

// A project file is a few hundred kilobytes at most; anything far larger is not one.
constexpr std::uintmax_t largestProjectFile = 32u << 20;

void LoadProjectFile(ProjectModel& model, const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(paths::pathOnDisk(path), ec);
    if (!ec && size > largestProjectFile)
        throw FileError(7, paths::pathText(path) + " is far too large for a project file");
    LineCursor in(readTextLines(path), paths::pathText(path));
    auto fresh = std::make_unique<ProjectModel>(model);
    ProjectModel& m = *fresh;

    m.startReadProject();
    readHeader(m, in);
    readProjectBlock(m, in);
    readBuildingTypeDefaults(m);
    readWeather(m, in);
    readEconomics(m, in);
    readTypeTables(m, in);
    const bool convertedHeading = readProfiles(m, in);
    const std::vector<ZoneFile> zoneFiles =
        readZones(m, in, convertedHeading && m.identity.unitSystem == UnitSystem::SI);
    const std::size_t matrixLine = in.lineNumber();
    const std::vector<std::string> sketch = in.rest();
    // A building matrix out of shape would put the converting writers out of step, and one cut
    // short would lose the levels after the cut.
    if (const auto fault = sketchShapeFault(sketch, m.sketch.sketchRows, highestZoneLevel(m)))
        in.failAt(matrixLine + fault->line, fault->what);
    ReadScheduleLibrary(m, false);

    // Everything is read: the side files appear together, then the model is replaced.
    StagedFileSet files(projectZonesAndSketch);
    std::set<std::string> names;
    for (const ZoneFile& zone : zoneFiles) {
        const std::string zonePath = zoneSurfaceFilePath(m, zone.number);
        files.addLines(zonePath, zoneSurfaceFileLines(zone.surfaces));
        names.insert(std::filesystem::path(zonePath).filename().string());
    }
    files.addLines(sketchFilePath(m), sketch);
    files.publish();
    deleteTempFiles(m, ".zon", names);  // the zone files of the project loaded before
    rememberAsFiled(m, sketch);
    model = std::move(m);
}

bool ReadProjectFile(ProjectModel& model, const std::string& path)
{
    try {
        LoadProjectFile(model, path);
        return true;
    } catch (const FileError& e) {
        ShowErrorMessage(e, nothingLoaded);
    } catch (const std::exception& e) {
        ShowErrorMessage(FileError(invalidFileFormatError, paths::pathText(path) + ": " + e.what()), nothingLoaded);
    }
    return false;
}

void ReadProjectHeader(ProjectModel& model)
{
    try {
        const std::vector<std::string> lines = readTextLines(model.identity.projectFilePath);
        if (lines.empty())
            throw FileError(error_number::pastEndOfFile, "empty file");
        model.identity.weatherSeedText = columns(lines[0], 11, 20);
        model.identity.inputFormatNumber = integerOf(numberOf(columns(lines[0], 21, 23))).value_or(4);
    } catch (const FileError&) {
        static std::mt19937 generator{std::random_device{}()};
        std::uniform_real_distribution<float> draw(0.0f, 1.0f);
        const float seed = draw(generator);
        model.identity.weatherSeedText = seed == 0 ? "0" : "0" + decimalText(seed);
        model.identity.inputFormatNumber = 4;
    }
}

}  // namespace haldrix
