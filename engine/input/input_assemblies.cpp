#include "input/input_assemblies.h"

#include "blocks/run_state.h"
#include "input/input_context.h"
#include "input/value_ranges.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "numerics/decrement_factor.h"

#include <cmath>

namespace tarv {

namespace {

// Reads the key line of an entry; false when it is the list's end line "9999".
bool readEntryKey(InputContext& input, int16_t& id)
{
    input.nextLine();
    if (input.key() == "9999")
        return false;
    input.unread();
    id = input.integerValue("ID. #     ");
    return true;
}

// An I.D. number equal to that of an entry read before it is reported once.
void checkDuplicate(InputContext& input, const int16_t* ids, int k, std::string_view section)
{
    for (int j = 1; j < k; ++j) {
        if (ids[j] == ids[k]) {
            FortranLine line;
            input.error(line.tab(5).a("** ERROR **  I.D. NUMBER ").f(5, 0, ids[k])
                            .a(" IS A DUPLICATE ").a("IN ").a(section).a(" SECTION."),
                        Spacing::EmptyLineFirst);
            return;
        }
    }
}

// After a full table: the list's end line is consumed; the next section's keyword line is handed
// back; further entries are reported once and skipped up to the end line.
void afterFullTable(InputContext& input, std::string_view section, std::string_view nextKeyword)
{
    input.nextLine();
    std::string key = input.key();
    if (key == "9999")
        return;
    if (key == nextKeyword) {
        input.unread();
        return;
    }
    FortranLine line;
    input.tableOverflow(line.a("   ** ERROR ** MORE THAN ").i(2, kMaxAssemblies).a(" ENTRIES IN ").a(section)
                            .a(" SECTION; THE FURTHER ENTRIES ARE NOT READ."));
    while (key != "9999") {
        input.nextLine();
        key = input.key();
    }
}

// Reads the next value line of an entry and checks the value against its range.
float assemblyValue(InputContext& input, std::string_view key, const std::string& owner, const ValueRange& range)
{
    const float value = input.realValue(key);
    checkValue(input, owner, range, value, input.keyedText());
    return value;
}

}  // namespace

void readWallAssemblies(InputContext& input)
{
    BLDG& b = input.run.bldg;
    b.NWALL = 0;
    b.NGLAS = 0;
    ++input.run.runctl.IPAGE;

    input.nextLine();
    while (input.key() == "DemC")
        input.nextLine();
    if (input.key() != TEXTS::WALL)
        input.wrongKeyword(TEXTS::WALL);

    bool ended = false;
    for (int k = 1; k <= kMaxAssemblies; ++k) {
        if (!readEntryKey(input, b.AID[k])) {
            ended = true;
            break;
        }
        input.keyedLine("Descript. ");  // not kept
        const std::string owner = "WALL ASSEMBLY I.D. " + std::to_string(b.AID[k]);
        b.AU[k] = assemblyValue(input, "U-Factor  ", owner, ranges::kWallUFactor);
        b.AABS[k] = assemblyValue(input, "Solar Abs ", owner, ranges::kAbsorptance);
        b.ALAG[k] = std::trunc(assemblyValue(input, "Time Lag  ", owner, ranges::kTimeLag) + 0.5f);
        b.ADECR[k] = assemblyValue(input, "Dec. Fact ", owner, ranges::kDecrement);
        if (b.ADECR[k] == 0.0f)
            DECFAC(b.AU[k], b.ADECR[k], b.ALAG[k]);
        b.ACOST[k] = assemblyValue(input, "Ins. Cost ", owner, ranges::kAssemblyCost);
        checkDuplicate(input, b.AID, k, TEXTS::WALL);
        ++b.NWALL;
    }
    if (!ended)
        afterFullTable(input, TEXTS::WALL, TEXTS::WIND);
}

void readWindowAssemblies(InputContext& input)
{
    BLDG& b = input.run.bldg;
    input.nextLine();
    while (input.key() == "9999")
        input.nextLine();
    if (input.key() != TEXTS::WIND)
        input.wrongKeyword(TEXTS::WIND);

    bool ended = false;
    for (int k = 1; k <= kMaxAssemblies; ++k) {
        if (!readEntryKey(input, b.GID[k])) {
            ended = true;
            break;
        }
        input.keyedLine("Descript. ");  // not kept
        const std::string owner = "WINDOW ASSEMBLY I.D. " + std::to_string(b.GID[k]);
        b.GU[k] = assemblyValue(input, "U-Factor  ", owner, ranges::kWindowUFactor);
        b.GSHGC[k] = assemblyValue(input, "S.H.G.C.  ", owner, ranges::kSolarHeatGain);
        b.GEMIS[k] = assemblyValue(input, "Emissiv.  ", owner, ranges::kEmissivity);
        if (b.GEMIS[k] == 0.0f || b.GEMIS[k] > 0.84f)
            b.GEMIS[k] = 0.84f;
        b.GVT[k] = assemblyValue(input, "DL. Trans ", owner, ranges::kVisibleTransmittance);
        if (b.GVT[k] == 0.0f)
            b.GVT[k] = b.GSHGC[k];
        b.GCOST[k] = assemblyValue(input, "Ins. Cost ", owner, ranges::kAssemblyCost);
        checkDuplicate(input, b.GID, k, TEXTS::WIND);
        ++b.NGLAS;
    }
    if (!ended)
        afterFullTable(input, TEXTS::WIND, TEXTS::PROFKW);
}

}  // namespace tarv
