#include "driver/input_zones.h"

#include "driver/input_context.h"
#include "driver/run_state.h"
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

float realLine(InputContext& input)
{
    input.nextLine();
    return FixedRecord(input.line, input.where()).column(11).real(10);
}

int16_t integerLine(InputContext& input)
{
    input.nextLine();
    return FixedRecord(input.line, input.where()).column(11).integer16(10);
}

const FreadResult& freeLine(InputContext& input)
{
    input.nextLine();
    return input.splitFrom(11);
}

char answerLine(InputContext& input)
{
    return UPCASE(freeLine(input).firstChar(1));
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
    s.area = realLine(input);
    s.orientation = realLine(input);
    s.exposure = realLine(input);
    const FreadResult& shading = freeLine(input);
    for (int i = 1; i <= 3; ++i) {
        s.shade[i] = UPCASE(shading.firstChar(i));
        s.shadeValue[i] = static_cast<float>(shading.number(i));
    }
    s.window = integerLine(input);
    s.glassArea = realLine(input);
    s.slope = realLine(input);
    s.season = UPCASE(freeLine(input).firstChar(1));
    s.blind = integerLine(input);
    s.diffuse = realLine(input);
    if (s.diffuse == 0.0f)
        s.diffuse = 1.0f;
    s.sill = realLine(input);
    s.windowTop = realLine(input);
    s.groundReflectance = realLine(input);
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
    b.ZAREA[z] = realLine(input);
    b.ZMASS[z] = realLine(input);
    b.ZRATE[1][z] = realLine(input);
    b.ZPROF[1][z] = integerLine(input);
    b.ZRATE[2][z] = realLine(input);
    b.ZPROF[2][z] = integerLine(input);
    const FreadResult& outdoorAir = freeLine(input);
    b.ZRATE[3][z] = static_cast<float>(outdoorAir.number(1));
    b.ZOAB[z] = std::string(outdoorAir.text(1).substr(0, 3));
    b.ZLAMP[z] = integerLine(input);
    b.ZLCOST[z] = realLine(input);
    b.ZRATE[4][z] = realLine(input);
    b.ZPROF[3][z] = integerLine(input);
    b.ZRECP[z] = realLine(input);
    b.ZPROF[4][z] = integerLine(input);
    b.ZPROF[5][z] = integerLine(input);
    b.ZPROF[6][z] = integerLine(input);
    b.ZPROF[7][z] = integerLine(input);
    b.ZHVAC[z] = integerLine(input);
    b.ZHTG[z] = integerLine(input);
    b.ZNVENT[z] = answerLine(input);
    b.ZNVCFM[z] = realLine(input);
    b.ZINF[z] = realLine(input);
    b.ZDAYL[z] = answerLine(input);
    if (b.ZDAYL[z] == 'Y')
        input.DAYLIT = 1;
    b.ZDLDEP[z] = realLine(input);
    b.ZTFC[z] = realLine(input);
    b.ZECON[z] = answerLine(input);
    b.ZSTATP[z] = realLine(input);
    b.ZSEER[z] = realLine(input);
    b.ZCOP[z] = realLine(input);
    b.ZCOST1[z] = realLine(input);
    b.ZMAINT[z] = realLine(input);
}

void deriveZoneLoads(BLDG& b, int z)
{
    b.ZLOAD[1][z] = b.ZRATE[1][z];
    b.ZLOAD[2][z] = b.ZRATE[2][z] * b.ZRATE[1][z];
    const std::string& basis = b.ZOAB[z];
    if (basis == "CP " || basis == "   ") {
        b.ZOAFLG[z] = 1;
        b.ZLOAD[3][z] = b.ZRATE[3][z] * b.ZRATE[1][z];
    } else if (basis == "CS ") {
        b.ZOAFLG[z] = 1;
        b.ZLOAD[3][z] = b.ZRATE[3][z] * b.ZAREA[z];
    } else if (basis == "PA ") {
        b.ZOAFLG[z] = 0;
        b.ZLOAD[3][z] = b.ZRATE[3][z] / 100.0f;
    } else {
        b.ZOAFLG[z] = 0;
        b.ZLOAD[3][z] = 0.0f;
    }
    b.ZLOAD[4][z] = b.ZAREA[z] * b.ZRATE[4][z] / 1000.0f;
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
                input.monitor(error.a("   ** ERROR ** MORE THAN ").i(3, kMaxSurfaces)
                                  .a(" SURFACES; THE FURTHER SURFACES ARE NOT READ."));
                ++b.NERR;
                ++input.tableOverflows;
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
        input.monitor(line.a("   ** ERROR ** MORE THAN ").i(2, kMaxZones).a(" ZONES; ").i(3, skipped)
                          .a(" FURTHER ZONES ARE NOT READ."));
        ++input.run.bldg.NERR;
        ++input.tableOverflows;
    }
    return input.key() == "BUIL";
}

void readSketch(InputContext& input)
{
    BLDG& b = input.run.bldg;
    if (!input.nextLineIfAny() || input.key() != "Grid")
        return;
    for (int level = 1; level <= b.NZONE; ++level) {
        input.nextLine();  // rotation
        input.nextLine();
        const float floors = FixedRecord(input.line, input.where()).column(14).real(10);
        input.nextLine();
        const float height = FixedRecord(input.line, input.where()).column(14).real(10);
        input.nextLine();  // floor area
        input.nextLine();  // section area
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

void readZones(InputContext& input)
{
    RunState& run = input.run;
    BLDG& b = run.bldg;

    input.nextLine();
    while (input.key() == "99  ")
        input.nextLine();
    if (input.key() != TEXTS::ZONEKW) {
        ++b.NERR;
        FortranLine line;
        input.monitor(line.a("   ** ERROR ** ").a(input.key()).a(" IS WRONG KEYWORD;  SHOULD BE ")
                          .a(TEXTS::ZONEKW));
    }
    b.NZONE = 0;
    int s = 0;
    b.ZLAST[0] = 0;
    b.ZLAST[1] = 0;
    FORM(run.files.monitor(), 2, 7, b.NERR);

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
