#include "input/input_zones.h"

#include "blocks/run_state.h"
#include "input/input_context.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"

#include <cmath>
#include <limits>

namespace tarv {

namespace {

constexpr int kSketchZoneLines = 25;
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

char answerLine(InputContext& input)
{
    return UPCASE(input.freeValue().firstChar(1));
}

// One surface as read, before it is kept in the surface table.
struct SurfaceInput {
    int16_t assembly = 0;
    float area = 0, orientation = 0, exposure = 0;
    char shade[4] = {' ', ' ', ' ', ' '};
    float shadeValue[4] = {};
    int16_t window = 0;
    float glassArea = 0, slope = 0;
    char season = ' ';
    int16_t blind = 0;
    float diffuse = 0, sill = 0, windowTop = 0, groundReflectance = 0;
};

void readSurfaceLines(InputContext& input, SurfaceInput& s)
{
    s.area = input.realValue();
    s.orientation = input.realValue();
    s.exposure = input.realValue();
    const FreadResult& shading = input.freeValue();
    for (int i = 1; i <= 3; ++i) {
        s.shade[i] = UPCASE(shading.firstChar(i));
        s.shadeValue[i] = static_cast<float>(shading.number(i));
    }
    s.window = input.integerValue();
    s.glassArea = input.realValue();
    s.slope = input.realValue();
    s.season = UPCASE(input.freeValue().firstChar(1));
    s.blind = input.integerValue();
    s.diffuse = input.realValue();
    if (s.diffuse == 0.0f)
        s.diffuse = 1.0f;
    s.sill = input.realValue();
    s.windowTop = input.realValue();
    s.groundReflectance = input.realValue();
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
    if (s.blind == 5) {  // light shelf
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

void readZoneLines(InputContext& input, int z)
{
    BLDG& b = input.run.bldg;
    b.ZNAME[z] = fixedText(input.nextLine(), 11, 20);
    FortranLine nameLine;
    input.monitor(nameLine.x(10).a(b.ZNAME[z]));
    b.ZAREA[z] = input.realValue();
    b.ZMASS[z] = input.realValue();
    b.ZRATE[kPeopleUse][z] = input.realValue();
    b.ZPROF[kOccupancyProfile][z] = input.integerValue();
    b.ZRATE[kHotWaterUse][z] = input.realValue();
    b.ZPROF[kHotWaterProfile][z] = input.integerValue();
    const FreadResult& outdoorAir = input.freeValue();
    b.ZRATE[kOutdoorAirUse][z] = static_cast<float>(outdoorAir.number(1));
    b.ZOAB[z] = std::string(outdoorAir.text(1).substr(0, 3));
    b.ZLAMP[z] = input.integerValue();
    b.ZLCOST[z] = input.realValue();
    b.ZRATE[kLightingUse][z] = input.realValue();
    b.ZPROF[kLightsProfile][z] = input.integerValue();
    b.ZRECP[z] = input.realValue();
    b.ZPROF[kReceptacleProfile][z] = input.integerValue();
    b.ZPROF[kFanProfile][z] = input.integerValue();
    b.ZPROF[kCoolingThermostatProfile][z] = input.integerValue();
    b.ZPROF[kHeatingThermostatProfile][z] = input.integerValue();
    b.ZHVAC[z] = input.integerValue();
    b.ZHTG[z] = input.integerValue();
    b.ZNVENT[z] = answerLine(input);
    b.ZNVCFM[z] = input.realValue();
    b.ZINF[z] = input.realValue();
    b.ZDAYL[z] = answerLine(input);
    if (b.ZDAYL[z] == 'Y')
        input.DAYLIT = 1;
    b.ZDLDEP[z] = input.realValue();
    b.ZTFC[z] = input.realValue();
    b.ZECON[z] = answerLine(input);
    b.ZSTATP[z] = input.realValue();
    b.ZSEER[z] = input.realValue();
    b.ZCOP[z] = input.realValue();
    b.ZCOST1[z] = input.realValue();
    b.ZMAINT[z] = input.realValue();
}

void deriveZoneLoads(BLDG& b, int z)
{
    b.ZLOAD[kPeopleUse][z] = b.ZRATE[kPeopleUse][z];
    b.ZLOAD[kHotWaterUse][z] = b.ZRATE[kHotWaterUse][z] * b.ZRATE[kPeopleUse][z];
    const std::string& basis = b.ZOAB[z];
    if (basis == "CP " || basis == "   ") {
        b.ZOAFLG[z] = 1;
        b.ZLOAD[kOutdoorAirUse][z] = b.ZRATE[kOutdoorAirUse][z] * b.ZRATE[kPeopleUse][z];
    } else if (basis == "CS ") {
        b.ZOAFLG[z] = 1;
        b.ZLOAD[kOutdoorAirUse][z] = b.ZRATE[kOutdoorAirUse][z] * b.ZAREA[z];
    } else if (basis == "PA ") {
        b.ZOAFLG[z] = 0;
        b.ZLOAD[kOutdoorAirUse][z] = b.ZRATE[kOutdoorAirUse][z] / 100.0f;
    } else {
        b.ZOAFLG[z] = 0;
        b.ZLOAD[kOutdoorAirUse][z] = 0.0f;
    }
    b.ZLOAD[kLightingUse][z] = b.ZAREA[z] * b.ZRATE[kLightingUse][z] / 1000.0f;
    b.ZRECP[z] = b.ZAREA[z] * b.ZRECP[z] / 1000.0f;
}

// Reads the zone's surfaces up to its "9999" line; s is the running surface number.
void readSurfaces(InputContext& input, int& s, bool& overflowReported)
{
    BLDG& b = input.run.bldg;
    for (;;) {
        input.nextLine();
        FixedRecord key(input.line, input.where());
        if (key.text(4) == "9999")
            return;
        SurfaceInput surface;
        surface.assembly = key.column(11).integer16(10);
        readSurfaceLines(input, surface);
        const bool fits = s < kMaxSurfaces;
        FortranLine line;
        input.monitor(line.a("wall ").i(3, fits ? s + 1 : s).a(" read successfully.      "));
        if (surface.area == 0.0f && surface.glassArea == 0.0f)
            continue;  // dropped: its number is used again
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
        input.nextLine();
        const float floors = FixedRecord(input.line, input.where()).column(14).real(10);
        input.nextLine();
        const float height = FixedRecord(input.line, input.where()).column(14).real(10);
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
            b.ZID[z] = fixedText(input.line, 11, kFreadLineLength);
            FREAD(b.ZID[z], input.fields);
            b.ZLEV[z] = wholeMagnitude(input.fields.number(1));
            b.ZNUM[z] = wholeMagnitude(input.fields.number(2));
            readZoneLines(input, z);
            deriveZoneLoads(b, z);
            FortranLine line;
            input.monitor(line.a("zone ").i(3, z).a(" read successfully.      "));
            readSurfaces(input, s, overflowReported);
            if (b.ZAREA[z] == 0.0f) {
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
