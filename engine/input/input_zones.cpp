#include "input/input_zones.h"

#include "blocks/run_state.h"
#include "input/input_context.h"
#include "input/value_ranges.h"
#include "input_rules/shading_devices.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarv {

namespace {

constexpr int kSketchZoneLines = 25;
constexpr int kLevelValueColumn = 14;  // a level's floors and room height
constexpr int kLevelValueWidth = 10;
constexpr int kSketchSearchLines = 200;
constexpr float kDegreesPerRadian = 57.3f;

// A number of a free-format line as a whole 16-bit value: sign dropped, fraction cut off.
int16_t wholeMagnitude(double value)
{
    const double magnitude = std::trunc(std::fabs(value));
    if (!(magnitude <= std::numeric_limits<int16_t>::max()))
        return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(magnitude);
}

// A field's characters without the blanks around them.
std::string trimmed(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(field.substr(first, field.find_last_not_of(' ') - first + 1));
}

// "1-1": the zone's level and its number on that level, two whole numbers. Any other writing
// would be read as another zone ("1.5-1" as zone 1 of level 1) and ends the run.
void readZoneNumber(InputContext& input, const std::string& text)
{
    static constexpr const char* kNames[] = {"the level", "the zone's number on its level"};
    input.splitNumbers(text, 11, [](int k) {
        return std::string(k <= 2 ? kNames[k - 1] : "a value after the zone's number");
    });
    input.requireNumberCount(2, "the level and the zone's number on its level");
    for (int k = 1; k <= 2; ++k) {
        const double value = input.fields.number(k);
        if (value != std::trunc(value)) {
            const std::size_t first = text.find_first_not_of(' ');
            const std::size_t last = text.find_last_not_of(' ');
            input.refuseLine(", columns " + std::to_string(11 + first) + "-" + std::to_string(11 + last) + ": \"" +
                             text.substr(first, last - first + 1) + "\" holds " + kNames[k - 1] +
                             " other than a whole number.");
        }
    }
}

using input_rules::kLightShelfBlind;

// One surface as read, before it is kept in the surface table, with the lines its values stand
// on: whether the surface is kept is known only once its glass area is read.
struct SurfaceInput {
    int16_t assembly = 0;
    float area = 0, orientation = 0, exposure = 0;
    char shade[4] = {' ', ' ', ' ', ' '};
    float shadeValue[4] = {};
    int16_t window = 0;
    float glassArea = 0, slope = 0;
    char season = ' ';
    int16_t blind = 0;
    float diffuse = 0, diffuseRead = 0, sill = 0, windowTop = 0, groundReflectance = 0;

    enum Line { kArea, kOrientation, kExposure, kGlass, kSlope, kBlind, kDiffuse, kSill, kTop, kGround, kLines };
    std::string at[kLines];
    std::string written[kLines];  // each value as the line writes it, for messages
    std::string shadeAt[4];  // where each shading device's word stands
    std::string shadeLetters[4];  // the letters of each device's word as written
    std::string shadeWritten[4];  // the number of each device's word as written
    // The first word after the third that gives a device: a surface takes three.
    struct ExtraDevice {
        int index = 0;
        std::string letters;
        float value = 0;
        std::string written;
        std::string at;
    };
    std::optional<ExtraDevice> extraDevice;
    std::optional<SetFault> seasonFault;
};

constexpr int kValueColumn = 11;
constexpr int kFieldLastColumn = 20;

// A shading device as the errors name it: its place on the line, its letters, its value.
std::string shadingDeviceText(int index, const std::string& letters, float value, const std::string& written)
{
    return "SHADING DEVICE " + std::to_string(index) + " \"" + (letters.empty() ? std::string(" ") : letters) + "\" " +
           shownValue(value, written);
}

// The number of a device's word as written: the word after its letters.
std::string deviceNumberText(std::string_view devices, const input_rules::ShadingDevice& device)
{
    return std::string(input_rules::wordText(devices, device.word).substr(device.letters.size()));
}

void readSurfaceLines(InputContext& input, SurfaceInput& s)
{
    auto real = [&input, &s](std::string_view key, SurfaceInput::Line line) {
        const float value = input.realValue(key);
        s.at[line] = input.where();
        s.written[line] = input.keyedText();
        return value;
    };
    s.area = real("Wall Area ", SurfaceInput::kArea);
    s.orientation = real("WallOrien ", SurfaceInput::kOrientation);
    s.exposure = input.realValue("Surf Exp. ");
    s.written[SurfaceInput::kExposure] = input.keyedText();
    s.at[SurfaceInput::kExposure] = input.whereColumns(kValueColumn, kFieldLastColumn);
    // A number beyond single precision is named by its device: its word.
    input.freeValue("Ext. Shd. ", [&input](int) {
        const std::string text = fixedText(input.line, kValueColumn, kFreadLineLength);
        const int digit = input.fields.overflowFirst;
        const std::optional<FreeWord> word =
            input_rules::findWord(text, [digit](std::string_view, const FreeWord& w) { return w.last >= digit; });
        return "shading device " + std::to_string(word ? word->index : 1);
    });
    // Each device is a letter and a number ("T.5"): FREAD would read "T.5.5" as .55. The line is
    // read by the rule the desktop program judges it by (input_rules/shading_devices.h).
    const std::string devices = fixedText(input.line, 11, kFreadLineLength);
    const input_rules::ShadingDevices read = input_rules::readShadingDevices(devices);
    if (read.unreadable)
        input.refuseLine(", " + shownWord(devices, *read.unreadable, 11) +
                         " is not a letter and a number (shading device " + std::to_string(read.unreadable->index) +
                         ").");
    const auto columnsOf = [&input](const FreeWord& word) {
        return input.whereColumns(word.first + kValueColumn - 1, word.last + kValueColumn - 1);
    };
    // Each device takes the letter and number of its own word: a letter without a number ("N") is
    // 0, where the line's n-th number would belong to a later device; a device the line does not
    // give is none.
    for (int i = 1; i <= read.count; ++i) {
        const input_rules::ShadingDevice& device = read.devices[static_cast<std::size_t>(i - 1)];
        s.shade[i] = device.letter;
        s.shadeValue[i] = device.value;
        s.shadeLetters[i] = std::string(device.letters);
        s.shadeWritten[i] = deviceNumberText(devices, device);
        s.shadeAt[i] = columnsOf(device.word);
    }
    // A word after the third is no device when it gives none (N, or a value of 0); any other
    // would be dropped without a word.
    if (read.extra)
        s.extraDevice = SurfaceInput::ExtraDevice{read.extra->word.index, std::string(read.extra->letters),
                                                  read.extra->value, deviceNumberText(devices, *read.extra),
                                                  columnsOf(read.extra->word)};
    s.window = input.integerValue("Window ID ");
    s.glassArea = real("Win. Area ", SurfaceInput::kGlass);
    s.slope = real("Rf/Wl Slp ", SurfaceInput::kSlope);
    s.season = UPCASE(input.freeValue("S/W/B     ", [&input](int number) {
                                 return codedValueNumberName(input, "the season", number);
                             }).firstChar(1));
    // The first letter counts: "SW", which the zone editor's cell takes, is summer.
    const std::string season = fixedText(input.line, kValueColumn, kFreadLineLength);
    s.seasonFault = setFault(input, season, kValueColumn, "SEASON", "IS NONE OF S, W AND B",
                             input_rules::seasonOutsideSet(season));
    s.blind = input.integerValue("Ven. Blnd ");
    s.at[SurfaceInput::kBlind] = input.whereColumns(kValueColumn, kFieldLastColumn);
    s.diffuseRead = real("DiffTrans ", SurfaceInput::kDiffuse);
    s.diffuse = s.diffuseRead == 0.0f ? 1.0f : s.diffuseRead;
    s.sill = real("Sill High ", SurfaceInput::kSill);
    s.windowTop = real("Window Ht ", SurfaceInput::kTop);
    s.groundReflectance = real("Grnd Refl ", SurfaceInput::kGround);
}

// The checks of a surface that is kept. A shading device is one letter and its value: N none (its
// value not used), F a fraction of the sun kept out, L and R fins, T an overhang's projection over
// the window height. A device of value 0 is none whatever its letters, a blank included: the reader
// gives a device the line lacks a blank letter and 0 ("Ext. Shd. 0" is a line without shading),
// and the surface block passes over every device of value 0.
void checkSurface(InputContext& input, const SurfaceInput& s, const std::string& owner)
{
    using L = SurfaceInput;
    checkValue(input, s.at[L::kArea], owner, ranges::kSurfaceArea, s.area, s.written[L::kArea]);
    checkValue(input, s.at[L::kOrientation], owner, ranges::kOrientation, s.orientation, s.written[L::kOrientation]);
    if (!isExposureCode(s.exposure))
        reportValueError(input, s.at[L::kExposure], owner,
                         "EXPOSURE " + shownValue(s.exposure, s.written[L::kExposure]) + " IS NONE OF " +
                             std::string(kExposureCodes));
    for (int i = 1; i <= 3; ++i) {
        if (s.shadeAt[i].empty())
            break;  // the line gives no further device
        const input_rules::ShadingDevice device{{}, s.shadeLetters[i], s.shade[i], s.shadeValue[i]};
        switch (input_rules::deviceFault(device)) {
        case input_rules::DeviceFault::None:
            break;
        case input_rules::DeviceFault::Letter:
            reportValueError(input, s.shadeAt[i], owner,
                             shadingDeviceText(i, s.shadeLetters[i], s.shadeValue[i], s.shadeWritten[i]) +
                                 ": THE LETTER IS NONE OF N, F, T, L AND R");
            break;
        case input_rules::DeviceFault::Range:
            checkValue(input, s.shadeAt[i], owner, input_rules::deviceRange(s.shade[i]), s.shadeValue[i],
                       s.shadeWritten[i]);
            break;
        }
    }
    if (s.extraDevice)
        reportValueError(input, s.extraDevice->at, owner,
                         shadingDeviceText(s.extraDevice->index, s.extraDevice->letters, s.extraDevice->value,
                                           s.extraDevice->written) +
                             ": A SURFACE TAKES AT MOST THREE SHADING DEVICES");
    checkValue(input, s.at[L::kGlass], owner, ranges::kGlassArea, s.glassArea, s.written[L::kGlass]);
    checkValue(input, s.at[L::kSlope], owner, ranges::kSlope, s.slope, s.written[L::kSlope]);
    if (s.seasonFault)
        reportValueError(input, s.seasonFault->where, owner, s.seasonFault->message);
    if (!input_rules::isBlindSetting(s.blind))
        reportValueError(input, s.at[L::kBlind], owner,
                         "VENETIAN BLIND SETTING " + std::to_string(s.blind) + " IS NONE OF 0, 1 AND 5");
    // On a light shelf a value above 1 is the shelf's depth.
    const bool shelfDepth = s.blind == kLightShelfBlind && s.diffuseRead > 1.0f;
    checkValue(input, s.at[L::kDiffuse], owner, shelfDepth ? ranges::kLightShelf : ranges::kDiffuseTransmittance,
               s.diffuseRead, s.written[L::kDiffuse]);
    const bool sillValid = checkValue(input, s.at[L::kSill], owner, ranges::kSillHeight, s.sill, s.written[L::kSill]);
    const bool topValid = checkValue(input, s.at[L::kTop], owner, ranges::kWindowTop, s.windowTop, s.written[L::kTop]);
    if (sillValid && topValid && s.glassArea > 0.0f && s.windowTop < s.sill)
        reportValueError(input, s.at[L::kTop], owner,
                         "WINDOW TOP HEIGHT " + shownValue(s.windowTop, s.written[L::kTop]) +
                             " FT IS BELOW THE SILL HEIGHT " + shownValue(s.sill, s.written[L::kSill]) + " FT");
    checkValue(input, s.at[L::kGround], owner, ranges::kGroundReflectance, s.groundReflectance, s.written[L::kGround]);
}

float windowVisibleTransmittance(const BLDG& b, int16_t id)
{
    for (int g = 1; g <= b.NGLAS; ++g)
        if (b.GID[g] == id)
            return b.GVT[g];
    return 0.0f;  // no such window assembly
}

void keepSurface(BLDG& b, int n, const SurfaceInput& s)
{
    b.SASSM[n] = s.assembly;
    b.SAREA[n] = s.area;
    b.SORIENT[n] = s.orientation;
    b.SEXPO[n] = s.exposure;
    for (int i = 1; i <= 3; ++i) {
        b.SSHADE[i][n] = s.shade[i];
        b.SSHDIM[i][n] = s.shadeValue[i];
    }
    b.SGLAS[n] = s.window;
    b.SGAREA[n] = s.glassArea;
    b.SSWB[n] = s.season;
    b.SBLIND[n] = s.blind;
    b.SDIFT[n] = s.diffuse;
    b.SSILL[n] = s.sill;
    b.SWTOP[n] = s.windowTop;
    b.SGREF[n] = s.groundReflectance;

    // Overhang: the value of a "T" device is the projection factor of the window height.
    b.SOHPRJ[n] = 0.0f;
    bool overhang = false;
    for (int i = 1; i <= 3; ++i) {
        if (s.shade[i] == 'T') {
            b.SOHPRJ[n] = (s.windowTop - s.sill) * s.shadeValue[i];
            overhang = true;
        }
    }
    b.SOHDL[n] = b.SOHPRJ[n];
    b.SDLCOD[n] = overhang ? 'H' : ' ';
    b.SLSREF[n] = 0.0f;
    b.SLSVT[n] = 0.0f;
    b.SLSPAR[n] = 0.0f;
    if (s.blind == kLightShelfBlind) {
        b.SDLCOD[n] = 'L';
        b.SLSREF[n] = 0.9f;
        b.SLSVT[n] = windowVisibleTransmittance(b, s.window);
        b.SOHPRJ[n] = 0.0f;
        if (b.SDIFT[n] > 1.0f) {
            b.SLSPAR[n] = b.SDIFT[n];
            b.SDIFT[n] = 1.0f;
        }
    }
    float slope = s.slope;
    if (slope == 0.0f && s.exposure < 6.0f)
        slope = 90.0f;  // a wall
    b.SSIN[n] = std::sin(slope / kDegreesPerRadian);
    b.SCOS[n] = std::cos(slope / kDegreesPerRadian);
}

std::string trimmedText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "ZONE 1-2 "North Classrooms"": the zone as the reports show its number, and its name.
std::string zoneOwner(const BLDG& b, int z)
{
    return "ZONE " + trimmedText(std::string_view(b.ZID[z]).substr(0, 6)) + " \"" + trimmedText(b.ZNAME[z]) + "\"";
}

bool listedProfile(const BLDG& b, int kind, int number)
{
    if (number < 1 || number > kProfileSets)
        return false;
    for (int j = 1; j <= kProfileSets; ++j)
        if (b.PNUM[kind][j] == number)
            return true;
    return false;
}

// A zone is heated up to its heating set point and cooled down to its cooling set point: the
// heating set point may not lie above the cooling set point in any hour. Profile numbers that
// name no set are the set-up's to report.
void checkSetPoints(InputContext& input, int z, const std::string& owner)
{
    const BLDG& b = input.run.bldg;
    const int cooling = b.ZPROF[kCoolingThermostatProfile][z];
    const int heating = b.ZPROF[kHeatingThermostatProfile][z];
    if (!listedProfile(b, kCoolingThermostatProfile, cooling) || !listedProfile(b, kHeatingThermostatProfile, heating))
        return;
    static constexpr const char* kDays[kDayTypes + 1] = {"", "M-F", "SAT", "SUN"};
    for (int d = 1; d <= kDayTypes; ++d) {
        for (int h = 1; h <= kHoursPerDay; ++h) {
            const float up = b.PROF[kCoolingThermostatProfile][cooling][h][d];
            const float down = b.PROF[kHeatingThermostatProfile][heating][h][d];
            if (down <= up)
                continue;
            const std::string& downRow = input.profileRows[kHeatingThermostatProfile][heating][d];
            const std::string& upRow = input.profileRows[kCoolingThermostatProfile][cooling][d];
            reportValueError(input, owner,
                             "HEATING SET POINT " + shownValue(down, numberText(downRow, h)) + " F OF PROFILE " +
                                 std::to_string(heating) + " LIES ABOVE COOLING SET POINT " +
                                 shownValue(up, numberText(upRow, h)) + " F OF PROFILE " + std::to_string(cooling) +
                                 " AT " + kDays[d] + " HOUR " + std::to_string(h));
            return;
        }
    }
}

// The outdoor air of a zone: a rate per person ("CP" or no letters), per square foot ("CS") or a
// percentage of the supply air ("PA"). The basis is the letters that begin the line's value.
void checkOutdoorAir(InputContext& input, const std::string& owner, const std::string& basis, float rate,
                     const std::string& rateWritten)
{
    switch (input_rules::outdoorAirBasisOf(basis)) {
    case input_rules::OutdoorAirBasis::PerPerson:
        checkValue(input, owner, ranges::kAirPerPerson, rate, rateWritten);
        break;
    case input_rules::OutdoorAirBasis::PerArea:
        checkValue(input, owner, ranges::kAirPerArea, rate, rateWritten);
        break;
    case input_rules::OutdoorAirBasis::PercentOfSupply:
        checkValue(input, owner, ranges::kAirPercent, rate, rateWritten);
        break;
    case input_rules::OutdoorAirBasis::None: {
        const std::string value = fixedText(input.line, kValueColumn, kFreadLineLength);
        const std::size_t first = value.find_first_not_of(' ');
        std::size_t end = first;
        while (end < value.size() && value[end] != ' ' && value[end] != '\t' &&
               std::string_view("0123456789.+-").find(value[end]) == std::string_view::npos)
            ++end;
        const int column = kValueColumn + static_cast<int>(first);
        reportValueError(input, input.whereColumns(column, column + static_cast<int>(end - first) - 1), owner,
                         "OUTDOOR AIR BASIS \"" + value.substr(first, end - first) + "\" IS NONE OF CP, CS AND PA");
        break;
    }
    }
}

// The outdoor-air line holds a basis code (letters, or none) and one rate, which may follow the
// code without a blank ("PA20"); any other word, or a second rate, joined to the code or not
// ("CS.5-.5"), would be read as no rate or the wrong one, so it ends the run. The code and the rate
// are read by the rule the desktop program judges them by (input_rules/coded_values.h), which keeps
// the sign before a point ("CS-.5" is -0.5).
struct OutdoorAir {
    std::string code;         // the basis code's first three letters, blank-padded
    float rate = 0.0f;
    std::string rateWritten;  // the rate as written, for messages
};

OutdoorAir readOutdoorAir(InputContext& input)
{
    input.keyedLine("OA CFM    ");
    const std::string value = fixedText(input.line, kValueColumn, kFreadLineLength);
    // A number beyond single precision ends the run.
    input.splitText(value, kValueColumn, [](int number) {
        return std::string(number == 1 ? "the outdoor air rate" : "a number after the outdoor air rate");
    });
    const input_rules::OutdoorAirValue read = input_rules::readOutdoorAirValue(value);
    if (read.notANumber)
        input.refuseLine(", " + shownWord(value, *read.notANumber, kValueColumn) +
                         " is not a number (the outdoor air rate).");
    if (read.moreThanOneRate)
        input.requireNumberCount(read.numbers, 1, "the outdoor air rate");
    return {read.code, static_cast<float>(read.rate), std::string(read.rateText)};
}

// Reads the zone's lines after its number. The values of a zone that is kept (a floor area
// other than 0) are checked against their ranges as they are read.
void readZoneLines(InputContext& input, int z)
{
    BLDG& b = input.run.bldg;
    b.ZNAME[z] = input.textValue("Zone Name ", 20);
    FortranLine nameLine;
    input.monitor(nameLine.x(10).a(b.ZNAME[z]));
    const std::string owner = zoneOwner(b, z);
    b.ZAREA[z] = input.realValue("Flr. Area ");
    const bool kept = b.ZAREA[z] != 0.0f;
    if (kept)
        checkValue(input, owner, ranges::kZoneArea, b.ZAREA[z], input.keyedText());
    auto value = [&input, &owner, kept](std::string_view key, const ValueRange& range) {
        const float v = input.realValue(key);
        if (kept)
            checkValue(input, owner, range, v, input.keyedText());
        return v;
    };
    b.ZMASS[z] = value("Int. Mass ", ranges::kInternalMass);
    b.ZRATE[kPeopleUse][z] = value("No.People ", ranges::kPeople);
    b.ZPROF[kOccupancyProfile][z] = input.integerValue("Occ. Prof ");
    b.ZRATE[kHotWaterUse][z] = value("HW/person ", ranges::kHotWater);
    b.ZPROF[kHotWaterProfile][z] = input.integerValue("HW.  Prof ");
    const OutdoorAir outdoorAir = readOutdoorAir(input);
    b.ZRATE[kOutdoorAirUse][z] = outdoorAir.rate;
    b.ZOAB[z] = outdoorAir.code;
    if (kept)
        checkOutdoorAir(input, owner, b.ZOAB[z], b.ZRATE[kOutdoorAirUse][z], outdoorAir.rateWritten);
    b.ZLAMP[z] = input.integerValue("Lite Type ");
    if (kept && !input_rules::isLampType(b.ZLAMP[z]))
        reportValueError(input, input.whereColumns(kValueColumn, kFieldLastColumn), owner,
                         "LAMP TYPE " + std::to_string(b.ZLAMP[z]) + " IS NEITHER 0 (NONE) NOR ONE OF 1 TO " +
                             std::to_string(kLastLampType));
    b.ZLCOST[z] = value("Cost/sqft ", ranges::kLightingCost);
    b.ZRATE[kLightingUse][z] = value("Watt/sqft ", ranges::kLighting);
    b.ZPROF[kLightsProfile][z] = input.integerValue("Lite Prof ");
    b.ZRECP[z] = value("Receptacle", ranges::kReceptacles);
    b.ZPROF[kReceptacleProfile][z] = input.integerValue("Recep.Prof");
    b.ZPROF[kFanProfile][z] = input.integerValue("Fan Prof  ");
    b.ZPROF[kCoolingThermostatProfile][z] = input.integerValue("Clg. Stat ");
    b.ZPROF[kHeatingThermostatProfile][z] = input.integerValue("Htg. Stat ");
    if (kept)
        checkSetPoints(input, z, owner);
    b.ZHVAC[z] = input.integerValue("HVAC Type ");
    b.ZHTG[z] = input.integerValue("Htg. Type ");
    b.ZNVENT[z] = readAnswer(input, "Nat. Vent ", owner, "NATURAL VENTILATION", kept);
    b.ZNVCFM[z] = value("CFM/sqft. ", ranges::kNaturalVentilation);
    b.ZINF[z] = value("Inf. Rate ", ranges::kInfiltration);
    b.ZDAYL[z] = readAnswer(input, "Daylight  ", owner, "DAYLIGHTING", kept);
    if (b.ZDAYL[z] == 'Y')
        input.DAYLIT = 1;
    b.ZDLDEP[z] = value("DL Depth  ", ranges::kDaylitDepth);
    b.ZTFC[z] = value("Target FC ", ranges::kIlluminance);
    b.ZECON[z] = readAnswer(input, "Econ.Cycle", owner, "ECONOMIZER CYCLE", kept);
    b.ZSTATP[z] = value("Stat.Pres ", ranges::kStaticPressure);
    b.ZSEER[z] = value("Cool SEER ", ranges::kCoolingEfficiency);
    b.ZCOP[z] = value("Heat COP  ", ranges::kHeatingEfficiency);
    b.ZCOST1[z] = value("1st Cost  ", ranges::kFirstCost);
    b.ZMAINT[z] = value("Maint Cost", ranges::kMaintenanceCost);
}

void deriveZoneLoads(BLDG& b, int z)
{
    b.ZLOAD[kPeopleUse][z] = b.ZRATE[kPeopleUse][z];
    b.ZLOAD[kHotWaterUse][z] = b.ZRATE[kHotWaterUse][z] * b.ZRATE[kPeopleUse][z];
    switch (input_rules::outdoorAirBasisOf(b.ZOAB[z])) {
    case input_rules::OutdoorAirBasis::PerPerson:
        b.ZOAFLG[z] = 1;
        b.ZLOAD[kOutdoorAirUse][z] = b.ZRATE[kOutdoorAirUse][z] * b.ZRATE[kPeopleUse][z];
        break;
    case input_rules::OutdoorAirBasis::PerArea:
        b.ZOAFLG[z] = 1;
        b.ZLOAD[kOutdoorAirUse][z] = b.ZRATE[kOutdoorAirUse][z] * b.ZAREA[z];
        break;
    case input_rules::OutdoorAirBasis::PercentOfSupply:
        b.ZOAFLG[z] = 0;
        b.ZLOAD[kOutdoorAirUse][z] = b.ZRATE[kOutdoorAirUse][z] / 100.0f;
        break;
    case input_rules::OutdoorAirBasis::None:
        b.ZOAFLG[z] = 0;
        b.ZLOAD[kOutdoorAirUse][z] = 0.0f;
        break;
    }
    b.ZLOAD[kLightingUse][z] = b.ZAREA[z] * b.ZRATE[kLightingUse][z] / 1000.0f;
    b.ZRECP[z] = b.ZAREA[z] * b.ZRECP[z] / 1000.0f;
}

// Reads the zone's surfaces up to its "9999" line; s is the running surface number.
void readSurfaces(InputContext& input, int z, int& s, bool& overflowReported)
{
    BLDG& b = input.run.bldg;
    for (;;) {
        input.nextLine();
        if (input.key() == "9999")
            return;
        input.unread();
        SurfaceInput surface;
        surface.assembly = input.integerValue("Wall ID.  ");
        readSurfaceLines(input, surface);
        const bool fits = s < kMaxSurfaces;
        FortranLine line;
        input.monitor(line.a("wall ").i(3, fits ? s + 1 : s).a(" read successfully.      "));
        if (surface.area == 0.0f && surface.glassArea == 0.0f)
            continue;  // dropped: its number is used again
        if (b.ZAREA[z] != 0.0f)
            checkSurface(input, surface, "WALL NO. " + std::to_string(fits ? s + 1 : s) + " OF " + zoneOwner(b, z));
        if (!fits) {
            if (!overflowReported) {
                FortranLine error;
                input.tableOverflow(error.a("   ** ERROR ** MORE THAN ").i(3, kMaxSurfaces)
                                        .a(" SURFACES; THE FURTHER SURFACES ARE NOT READ."));
                overflowReported = true;
            }
            continue;
        }
        ++s;
        keepSurface(b, s, surface);
    }
}

// Lines after the 98th kept zone are skipped up to "BUILDING MATRIX"; the zones among them are
// reported. Returns false when the file ends first.
bool skipFurtherZones(InputContext& input)
{
    int skipped = 0;
    for (;;) {
        if (!input.nextLineIfAny())
            break;
        const std::string key = input.key();
        if (key == "BUIL")
            break;
        if (input.line.compare(0, 8, "Zone No.") == 0)
            ++skipped;
    }
    if (skipped > 0) {
        FortranLine line;
        input.tableOverflow(line.a("   ** ERROR ** MORE THAN ").i(2, kMaxZones).a(" ZONES; ").i(3, skipped)
                                .a(" FURTHER ZONES ARE NOT READ."));
    }
    return input.key() == "BUIL";
}

void readSketch(InputContext& input)
{
    BLDG& b = input.run.bldg;
    if (!input.nextLineIfAny() || input.key() != "Grid")
        return;
    // Only the two level values must be there; every other line may be the end of the input.
    for (int level = 1; level <= b.NZONE; ++level) {
        if (!input.nextLineIfAny())  // rotation
            return;
        const std::string owner = "LEVEL " + std::to_string(level) + " OF THE BUILDING MATRIX";
        // Each value stands in the 10 columns from column 14, its line's one value.
        input.nextLine();
        const float floors = input.fieldReal(kLevelValueColumn, kLevelValueWidth, "the number of floors");
        const bool floorsWithin =
            checkValue(input, owner, ranges::kFloors, floors, input.fieldText(kLevelValueColumn, kLevelValueWidth));
        const std::string floorsWritten = trimmed(input.fieldText(kLevelValueColumn, kLevelValueWidth));
        // A level stands for whole floors: 1.5 would be run as 1. (Below one floor, its zones are
        // told as standing for none.)
        if (floorsWithin && floors >= 1 && floors != std::trunc(floors))
            input.refuseLine(", columns " + std::to_string(kLevelValueColumn) + "-" +
                             std::to_string(kLevelValueColumn + kLevelValueWidth - 1) + ": \"" + floorsWritten +
                             "\" is not a whole number (the number of floors).");
        const std::string floorsAt = input.where();
        input.nextLine();
        const float height = input.fieldReal(kLevelValueColumn, kLevelValueWidth, "the room height");
        checkValue(input, owner, ranges::kRoomHeight, height, input.fieldText(kLevelValueColumn, kLevelValueWidth));
        if (!input.nextLineIfAny() || !input.nextLineIfAny())  // floor area, section area
            return;
        const int32_t multiplier =
            std::fabs(floors) < 2.0e9f ? static_cast<int32_t>(floors) : 0;

        bool atGrid = false;
        for (int k = 1; k <= kSketchZoneLines; ++k) {
            if (!input.nextLineIfAny())
                return;
            const std::string key = input.key();
            if (key != "Zone") {
                atGrid = key == "Grid";
                break;
            }
            for (int z = 1; z <= b.NZONE; ++z) {
                if (b.ZLEV[z] == level && b.ZNUM[z] == k) {
                    b.ZMULT[z] = multiplier;
                    b.ZHGT[z] = height;
                    b.floorsWritten[z] = floorsWritten;
                    b.floorsAt[z] = floorsAt;
                    break;
                }
            }
        }
        for (int n = 0; n < kSketchSearchLines && !atGrid; ++n) {
            if (!input.nextLineIfAny())
                return;
            atGrid = input.key() == "Grid";
        }
    }
}

}  // namespace

void readZoneKeyword(InputContext& input)
{
    input.nextLine();
    while (input.key() == "99  ")
        input.nextLine();
    if (input.key() != TEXTS::ZONEKW)
        input.wrongKeyword(TEXTS::ZONEKW);
}

void readZones(InputContext& input)
{
    RunState& run = input.run;
    BLDG& b = run.bldg;
    b.NZONE = 0;
    int s = 0;
    b.ZLAST[0] = 0;
    b.ZLAST[1] = 0;

    bool overflowReported = false;
    bool matrixFound = false;
    for (int z = 1; z <= kMaxZones && !matrixFound; ++z) {
        ++run.runctl.IPAGE;
        for (;;) {  // a zone without floor area is dropped and the slot read again
            input.nextLine();
            if (input.key() == "BUIL") {
                matrixFound = true;
                break;
            }
            input.unread();
            input.keyedLine("Zone No.  ");
            const std::string numberLine = input.where();
            b.ZID[z] = fixedText(input.line, 11, kFreadLineLength);
            readZoneNumber(input, b.ZID[z]);
            b.ZLEV[z] = wholeMagnitude(input.fields.number(1));
            b.ZNUM[z] = wholeMagnitude(input.fields.number(2));
            readZoneLines(input, z);
            deriveZoneLoads(b, z);
            FortranLine line;
            input.monitor(line.a("zone ").i(3, z).a(" read successfully.      "));
            readSurfaces(input, z, s, overflowReported);
            if (b.ZAREA[z] == 0.0f) {
                FortranLine warning;
                input.monitor(warning.a("   *** WARNING ** ").a(zoneOwner(b, z)).a(" (").a(numberLine)
                                  .a(") HAS A FLOOR AREA OF 0: IT IS LEFT OUT OF THE RUN."));
                s = b.ZLAST[z - 1];
                continue;
            }
            b.NZONE = z;
            b.ZLAST[z] = static_cast<int16_t>(s);
            break;
        }
    }
    if (!matrixFound && !skipFurtherZones(input))
        return;  // the file ended before "BUILDING MATRIX"

    FortranLine line;
    input.monitor(line.a("Completed zone input for ").i(3, b.NZONE).a(" zones. "));
    readSketch(input);
}

}  // namespace tarv
