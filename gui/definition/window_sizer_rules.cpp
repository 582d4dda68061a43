/*
 * Holds the rules behind the window sizer form: checking, correcting, saving and cancelling the
 * facade window percentages and overhang projection factors held in the project. CheckWindowSizer
 * refuses a box that is not a number or a project with no energy code. It then caps north and
 * south at the building type's maximum, and derives the east/west limit from the corrected north
 * and south percentages through codeWindowLimits. It also caps the skylight, raises low projection
 * factors where overhangsChecked allows, and enforces a 1 % skylight for listed building types.
 * windowPercentFault guards saving, and SaveWindowSizer then copies whole percentages and
 * two-place ratios into every zone. CancelWindowSizer puts the saved percentages back and unloads
 * the sizer.
 */
#include "definition/window_sizer_rules.h"

#include "model/data/code_assemblies.h"
#include "model/project/project_model.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

constexpr const char* facadeCaptions[facadeCount] = {"North", "East", "South", "West", "Skylight Ratio"};
constexpr const char* areaLimitTitle = "Window Area limit exceeded.";
constexpr const char* overhangTitle = "Overhang projection insufficient.";
constexpr const char* sizerTitle = "Automatic Window Size and Overhang Selector";
// Raised projection factors are written as ".25", which matches this minimum.
constexpr double minimumProjectionFactor = 0.25;
// The skylight floor for types in needsSkylights, written to the box as "1".
constexpr float minimumSkylightRatio = 0.01f;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The ratios are held in single precision: a ratio is above its limit only when it is above the
// limit held as it is (5 % is 0.05f, a little above the double 0.05, yet at its limit).
bool exceeds(float ratio, double limit)
{
    return ratio > static_cast<float>(limit);
}

std::string overhangNotice(const char* start, int facade)
{
    return std::string(start) + facadeCaptions[facade] +
           " PF is being changed to 0.25. Added change to 0.5 will be done later for ground level Fenestration.";
}

// "The North window percentage of the wall", "The skylight percentage of the roof".
std::string percentBoxName(int facade)
{
    return facade == Facade::Roof ? std::string("The skylight percentage of the roof")
                                  : std::string("The ") + facadeCaptions[facade] + " window percentage of the wall";
}

// The first percentage box that holds no number, told by its name: an emptied box is no 0 %, which
// would take the windows off its facade.
std::optional<SizerNotice> percentTextFault(const WindowSizerBoxes& boxes)
{
    for (int f = 0; f < facadeCount; ++f) {
        const std::string& text = boxes.percentTexts[at(f)];
        if (wellFormedNumberOf(text))
            continue;
        const bool roof = f == Facade::Roof;
        const std::string why =
            trimmed(text).empty()
                ? std::string(" is empty: a ") + (roof ? "skylight" : "window") + " takes 0 to 100 % of its " +
                      (roof ? "roof (0 for no skylight)." : "wall (0 for no window).")
                : " \"" + trimmed(text) + "\" is not a number.";
        return SizerNotice{percentBoxName(f) + why + "  Please re-enter.", sizerTitle};
    }
    return std::nullopt;
}

}  // namespace

// Codes outside these three give no limits. Example under the 2016 code with north 30 and south
// 20: limit 12.5 %, ratio 0.125, whole percent from RoundTo(12.0, 0) = 12, and a 3 % skylight. The
// 2010 code halves the sum instead and allows a 5 % skylight.
std::optional<CodeWindowLimits> codeWindowLimits(int energyCode, double northPercent, double southPercent)
{
    double divisor = 0;
    double skylight = 0.03;
    switch (energyCode) {
    case EnergyCode::Ashrae901_2010: divisor = 2; skylight = 0.05; break;
    case EnergyCode::Ashrae901_2016: divisor = 4; break;
    case EnergyCode::Ashrae189_2017: divisor = 6; break;
    default: return std::nullopt;
    }
    CodeWindowLimits limits;
    limits.eastWestLimitPercent = (northPercent + southPercent) / divisor;
    limits.eastWestRatio = limits.eastWestLimitPercent / 100;
    // The limit is lowered by 0.5 before rounding to a whole number. With a 12.5 limit, the box
    // gets 12, while eastWestRatio keeps the exact 0.125.
    limits.eastWestPercent = static_cast<int>(RoundTo(limits.eastWestLimitPercent - 0.5, 0));
    limits.skylightRatio = skylight;
    limits.skylightPercent = static_cast<int>(RoundTo(100 * skylight, 0));
    return limits;
}

// Leading and trailing blanks are ignored. A zone with no number from climateZoneNumber is not
// checked, nor is "4A"; other zones numbered 4 or less are checked.
bool overhangsChecked(const std::string& climateZone)
{
    const std::string zone = trimmed(climateZone);
    const auto number = climateZoneNumber(zone);
    return number && *number <= 4 && zone != "4A";
}

bool needsSkylights(int buildingType)
{
    static constexpr int types[] = {2, 5, 6, 12, 13, 15, 20, 21, 26, 31, 34, 38, 39, 40};
    return std::find(std::begin(types), std::end(types), buildingType) != std::end(types);
}

// Boxes are corrected by text through setWindowPercentText, so later steps that read percentTexts
// see the corrected values.
SizerCheck CheckWindowSizer(ProjectModel& m)
{
    loadWindowSizer(m);
    WindowSizerBoxes& boxes = m.zoning.windowSizer;
    auto& ratios = m.zoning.windowRatioByFacade;
    SizerCheck result;
    // A refusal returns before any box is touched, with checked false, so the form neither saves
    // nor shows corrections.
    if (auto refused = percentTextFault(boxes)) {
        result.checked = false;
        result.notices.push_back(std::move(*refused));
        return result;
    }

    // The east/west limit follows the north and south ratios after their correction, so those
    // come first; without a code there is no limit to apply.
    const int code = m.identity.energyCode;
    if (code < EnergyCode::Ashrae901_2010 || code > EnergyCode::Ashrae189_2017) {
        result.checked = false;
        result.notices.push_back({"No energy code has been chosen, so there are no code limits to apply.  Choose the "
                                  "energy code from the main menu first, or keep the values with Save and Continue.",
                                  "Energy code not selected"});
        return result;
    }

    // Projection factors are read once here, so a factor raised below does not feed back into
    // later tests.
    double projectionFactors[wallFacadeCount];
    for (int f = 0; f < wallFacadeCount; ++f)
        projectionFactors[f] = numberOf(m.zoning.projectionFactorTexts[at(f)]);
    const bool checkOverhangs = overhangsChecked(m.weather.climateZone);
    const double latitude = m.weather.siteLatitude;
    auto raiseProjectionFactor = [&](int facade, const std::string& text) {
        result.notices.push_back({text, overhangTitle});
        setProjectionFactorText(m, facade, ".25");
        result.changed = true;
    };

    const int type = m.identity.buildingType;
    // A building type outside 1..buildingTypeCount gives a maximum of 0.
    const float typeMaximum = type >= 1 && type <= buildingTypeCount
                                  ? m.catalog.buildingTypes[at(type)].maxWindowWallPercent
                                  : 0.0f;
    for (int f : {Facade::North, Facade::South}) {
        ratios[at(f)] = static_cast<float>(numberOf(boxes.percentTexts[at(f)]) / 100);
        if (ratios[at(f)] > typeMaximum / 100) {
            result.notices.push_back({"Northern and Southern facing window areas are restricted to " +
                                          decimalText(typeMaximum) + " of wall area. " + facadeCaptions[f] +
                                          " area is being changed",
                                      areaLimitTitle});
            setWindowPercentText(m, f, signedText(typeMaximum));
            result.changed = true;
            // The whole-number percentage is taken from the box as just rewritten, not from the
            // typed value.
            m.zoning.windowPercentByFacade[at(f)] = static_cast<int>(wholeNumber(numberOf(boxes.percentTexts[at(f)])));
        }
        // North counts only at negative latitudes and south only at positive ones; at latitude 0
        // neither gets the equator-facing overhang rule.
        const bool facesEquator = f == Facade::North ? latitude < 0 : latitude > 0;
        if (checkOverhangs && facesEquator && projectionFactors[f] < minimumProjectionFactor)
            raiseProjectionFactor(f, overhangNotice(f == Facade::North
                                                        ? "In Southern hemisphere, the northern walls are required to "
                                                          "have an overhang PF value of 0.25 or greater on upper floors "
                                                          "and 0.5 on ground level floor. "
                                                        : "In Northern hemisphere, the southern walls are required to "
                                                          "have an overhang PF value of 0.25 or greater on upper floors "
                                                          "and 0.5 on ground level floor. ",
                                                    f));
    }

    // East and west are compared with the limit as percentages, as the boxes hold them.
    const CodeWindowLimits limits = *codeWindowLimits(code, numberOf(boxes.percentTexts[Facade::North]),
                                                      numberOf(boxes.percentTexts[Facade::South]));
    for (int f : {Facade::East, Facade::West}) {
        const double percent = numberOf(boxes.percentTexts[at(f)]);
        ratios[at(f)] = static_cast<float>(percent / 100);
        // The comparison uses the unrounded limit, so an east of exactly 12.5 against a 12.5 limit
        // stays as typed.
        if (percent > limits.eastWestLimitPercent) {
            result.notices.push_back({"Eastern and Western facing window areas are restricted to " +
                                          signedText(limits.eastWestPercent) + "% of wall area. " + facadeCaptions[f] +
                                          " area is being changed",
                                      areaLimitTitle});
            setWindowPercentText(m, f, signedText(limits.eastWestPercent));
            ratios[at(f)] = static_cast<float>(limits.eastWestRatio);
            result.changed = true;
            m.zoning.windowPercentByFacade[at(f)] = static_cast<int>(wholeNumber(numberOf(boxes.percentTexts[at(f)])));
        }
        if (checkOverhangs && projectionFactors[f] < minimumProjectionFactor)
            raiseProjectionFactor(f, overhangNotice("East and West walls are required to have an overhang PF value of "
                                                    "0.25 or greater on upper floors and 0.5 on ground level floor. ",
                                                    f));
    }

    // The comparison is done in single precision, so under the 2010 code a roof ratio of 0.05f
    // equals its limit and is left alone.
    if (exceeds(ratios[Facade::Roof], limits.skylightRatio)) {
        result.notices.push_back({"Skylight areas are restricted to " + signedText(limits.skylightPercent) +
                                      "% of roof area. The Skylight area is being changed",
                                  "Skylight Area limit exceeded."});
        setWindowPercentText(m, Facade::Roof, signedText(limits.skylightPercent));
        ratios[Facade::Roof] = static_cast<float>(limits.skylightRatio);
        result.changed = true;
    }
    // This raise does not set changed, so if nothing else was corrected, CHECK/APPLY still goes
    // straight on to save.
    if (needsSkylights(type) && ratios[Facade::Roof] < minimumSkylightRatio) {
        result.notices.push_back({"Building type [" + m.catalog.buildingTypeNames[at(type)] +
                                      "] is required to have a skylight area equal or greater that 1% of roof area. "
                                      "The Skylight area is being set to 1%.",
                                  "Skylight Area minimum not met."});
        setWindowPercentText(m, Facade::Roof, "1");
        ratios[Facade::Roof] = minimumSkylightRatio;
    }
    return result;
}

// The range is inclusive: 0 and 100 pass, while 100.5 or -1 is refused with the area limit title.
std::optional<SizerNotice> windowPercentFault(ProjectModel& m)
{
    loadWindowSizer(m);
    const WindowSizerBoxes& boxes = m.zoning.windowSizer;
    if (auto refused = percentTextFault(boxes))
        return refused;
    for (int f = 0; f < facadeCount; ++f) {
        const std::string& text = boxes.percentTexts[at(f)];
        const double percent = numberOf(text);
        if (percent >= 0 && percent <= 100)
            continue;
        const bool roof = f == Facade::Roof;
        return SizerNotice{percentBoxName(f) + " \"" + trimmed(text) +
                               "\" is not between 0 and 100: a window takes at most its whole " +
                               (roof ? "roof" : "wall") + ".  Please re-enter.",
                           areaLimitTitle};
    }
    return std::nullopt;
}

// A percentage for which integerOf gives no value is stored as 0. The ratio is rounded to two
// places, so 17 % becomes 0.17 in every zone from 1 to maxZones.
SizerNotice SaveWindowSizer(ProjectModel& m)
{
    loadWindowSizer(m);
    WindowSizerBoxes& boxes = m.zoning.windowSizer;
    for (int f = 0; f < facadeCount; ++f) {
        const auto percent = integerOf(numberOf(boxes.percentTexts[at(f)]));
        m.zoning.windowPercentByFacade[at(f)] = percent ? *percent : 0;
        m.zoning.windowRatioByFacade[at(f)] = RoundTo(m.zoning.windowPercentByFacade[at(f)] / 100.0, 2);
        for (int z = 1; z <= maxZones; ++z)
            m.zoning.zones[at(z)].windowFraction[at(f)] = m.zoning.windowRatioByFacade[at(f)];
    }
    // The message uses CRLF line breaks, giving a blank line between its two parts.
    const std::string crlf = "\r\n";
    return {"Window areas specified will later be applied to all zones." + crlf + crlf +
                "NOTE: You may re-apply Window Sizer any number of times while you are still in the drawing mode.  "
                "Be aware that you will be re-sizing your windows each time that Window Sizer is applied.",
            "Window Areas Have Been Applied"};
}

// Both the box text and windowPercentByFacade come from savedWindowPercentByFacade before the
// sizer is unloaded; the ratios and projection factors are left as they are.
void CancelWindowSizer(ProjectModel& m)
{
    loadWindowSizer(m);
    for (int f = 0; f < facadeCount; ++f) {
        setWindowPercentText(m, f, signedText(m.zoning.savedWindowPercentByFacade[at(f)]));
        m.zoning.windowPercentByFacade[at(f)] = m.zoning.savedWindowPercentByFacade[at(f)];
    }
    unloadWindowSizer(m);
}

}  // namespace haldrix
