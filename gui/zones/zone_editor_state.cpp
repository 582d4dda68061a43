#include "zones/zone_editor_state.h"

#include "model/files/zone_checks.h"
#include "model/files/zone_surface_file.h"
#include "model/text/text_layer.h"
#include "platform/shell_services.h"

#include <algorithm>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The boxes that never keep a value of 0: internal mass and the slot and type numbers.
bool keepsNonZero(int field)
{
    return field == ZoneField::InternalMass || isProfileField(field) || field == ZoneField::LampType ||
           field == ZoneField::HvacType || field == ZoneField::HeatingType;
}

void beepAndTell(const char* text, const char* title)
{
    shellServices().beep();
    messages().box(text, title, MessageButtons::Ok, MessageIcon::Information);
}

int wholeCell(const std::string& text)
{
    return integerOf(numberOf(text)).value_or(0);
}

float singleCell(const std::string& text)
{
    return static_cast<float>(numberOf(text));
}

template <typename Zone>
auto& answerOf(Zone& zone, Answer which)
{
    switch (which) {
    case Answer::NaturalVentilation:
        return zone.naturalVentilation;
    case Answer::Daylighting:
        return zone.daylighting;
    case Answer::Economizer:
        break;
    }
    return zone.economizer;
}

// An answer as the editor shows it: Yes where the simulation reads yes, else No.
std::string normalisedAnswer(const std::string& text)
{
    return isYes(text) ? "Yes" : "No";
}

// Whether a zone's answer says what the editor shows, in other letters ("YES", " n").
bool saysTheShownAnswer(const std::string& held, const std::string& shown)
{
    return isYes(shown) ? isYes(held) : isNo(held);
}

}  // namespace

void tellFractionOutOfRange()
{
    messages().box("Window or skylight fractions must be between 0 and 1, please re-enter.", "FractiOn Error!",
                   MessageButtons::Ok, MessageIcon::Exclamation);
}

// ---- Opening a zone ------------------------------------------------------------------------------

void ZoneEditorState::open(const ProjectModel& model, int zone)
{
    project_ = &model;
    zone_ = std::clamp(zone, 1, maxZones);
    working_ = model.zoning.zones[at(zone_)];
    found_ = working_;
    unitSystem_ = model.identity.unitSystem;
    unitDecimals_ = model.identity.unitDecimals;
    defaultAreaPerPerson_ = model.catalog.defaultAreaPerPerson;

    boxColours_.fill(TextColour::Normal);
    boxEnabled_.fill(true);
    fieldChanged_.fill(false);
    answerChanged_.fill(false);
    for (auto& row : cellColours_)
        row.fill(TextColour::Normal);
    typedGlassTexts_.fill({});
    typesChosen_ = {};
    undoSlot_.clear();
    editingField_ = 0;
    activeZoneField_ = 0;
    undoField_ = 0;
    waterCooledNoticeShown_ = false;
    // The answer to the window-area question was about another zone's glass areas.
    windowAreaAlertShown_ = false;
    surfaceRowOffset_ = 0;
    // The rows marked in another zone mean nothing in this one.
    exposureRow_ = 0;
    wallIdRow_ = 0;
    windowIdRow_ = 0;

    // Every box shows its field as if it had just been written (a profile box without a slot takes
    // the one zeroFill gives it, if any).
    for (int field = 1; field <= zoneFieldCount; ++field)
        if (field != ZoneField::Spare)
            changeBox(field);
    if (!outdoorAirKeptAsWritten(boxText(ZoneField::OutdoorAir)))
        setBoxText(ZoneField::OutdoorAir, normalisedOutdoorAir(boxText(ZoneField::OutdoorAir), model));

    for (Answer which : {Answer::NaturalVentilation, Answer::Daylighting, Answer::Economizer}) {
        std::string& text = answerOf(working_, which);
        text = normalisedAnswer(text);
    }
    boxEnabled_[ZoneField::NaturalVentilationRate] = working_.naturalVentilation == "Yes";
    boxEnabled_[ZoneField::DaylitDepth] = working_.daylighting == "Yes";
    boxEnabled_[ZoneField::TargetIlluminance] = working_.daylighting == "Yes";

    // Every surface of the zone becomes a row with its values as the project holds them (areas
    // with all their decimals), so that OK without an edit changes nothing.
    rows_ = surfaceGridOf(model, zone_);
    foundRows_ = rows_;
    for (int f = 0; f < facadeCount; ++f)
        fractionTexts_[at(f)] = signedText(working_.windowFraction[at(f)]);
    // What the boxes show now counts as unedited.
    fieldChanged_.fill(false);
    for (int field = 1; field <= zoneFieldCount; ++field)
        boxSnapshot_[at(field)] = working_.fields[at(field)];
}

// ---- Zone boxes ----------------------------------------------------------------------------------

const std::string& ZoneEditorState::boxText(int field) const
{
    return working_.fields[at(std::clamp(field, 0, zoneFieldCount))];
}

bool ZoneEditorState::boxEnabled(int field) const
{
    return field >= 1 && field <= zoneFieldCount && boxEnabled_[at(field)];
}

TextColour ZoneEditorState::boxColour(int field) const
{
    return field >= 1 && field <= zoneFieldCount ? boxColours_[at(field)] : TextColour::Normal;
}

bool ZoneEditorState::fieldChanged(int field) const
{
    return field >= 1 && field <= zoneFieldCount && fieldChanged_[at(field)];
}

bool ZoneEditorState::answerChanged(Answer which) const
{
    return answerChanged_[at(static_cast<int>(which))];
}

void ZoneEditorState::setBoxText(int field, const std::string& text)
{
    if (field < 1 || field > zoneFieldCount || working_.fields[at(field)] == text)
        return;
    working_.fields[at(field)] = text;
    changeBox(field);
}

// The change handling of a box: the derived values, the flags and the fallbacks.
void ZoneEditorState::changeBox(int field)
{
    const std::string& text = working_.fields[at(field)];
    const double floorArea = numberOf(working_.fields[ZoneField::FloorArea]);
    if (field == ZoneField::FloorArea) {
        working_.floorArea = static_cast<float>(floorArea);
        const double people = numberOf(working_.fields[ZoneField::People]);
        if (people > 0)
            working_.areaPerPerson = static_cast<float>(floorArea / people);
        fieldChanged_[at(field)] = true;
    } else if (field == ZoneField::People) {
        const double people = numberOf(text);
        if (people > 0) {
            working_.areaPerPerson = static_cast<float>(floorArea / people);
        } else if (const auto derived = peopleOfArea(floorArea, defaultAreaPerPerson_)) {
            // No people: as many as the building type's area per person gives. Without an area per
            // person there is nothing to derive, and the box keeps what the user typed.
            working_.areaPerPerson = defaultAreaPerPerson_;
            setBoxText(field, signedText(*derived));
        }
        fieldChanged_[at(field)] = true;
    } else if (text != boxSnapshot_[at(field)]) {
        fieldChanged_[at(field)] = true;
    }
    if (keepsNonZero(field)) {
        if (numberOf(working_.fields[at(field)]) == 0)
            if (const auto fill = zeroFill(field))
                setBoxText(field, *fill);
        if (numberOf(working_.fields[at(field)]) != 0)
            boxColours_[at(field)] = TextColour::Navy;
    }
}

// What a box that never keeps 0 is given for a 0 or a blank: a type box or the internal mass 1; a
// profile box the slot filledProfileSlot gives, else nothing, the box keeping what it holds (no
// profile of the kind, as the simulation reads it).
std::optional<std::string> ZoneEditorState::zeroFill(int field) const
{
    if (!isProfileField(field))
        return " 1 ";
    if (!project_)
        return std::nullopt;
    const auto slot = filledProfileSlot(*project_, working_, field);
    return slot ? std::optional<std::string>(signedText(*slot)) : std::nullopt;
}

void ZoneEditorState::editBox(int field, const std::string& text)
{
    if (field != editingField_) {
        undoSlot_ = {{field, boxText(field)}};
        editingField_ = field;
    }
    setBoxText(field, text);
}

void ZoneEditorState::keyDown(int field)
{
    if (field == ZoneField::CoolingEfficiency)
        waterCooledNoticeShown_ = true;
    boxSnapshot_[at(field)] = boxText(field);
    undoField_ = field;
    activeZoneField_ = field;
}

KeyVerdict ZoneEditorState::keyPress(int field, char code)
{
    if (field != ZoneField::Number && field != ZoneField::Name)
        boxSnapshot_[at(field)] = boxText(field);
    // A minus sign is told as what it would make of the value, as OK tells a value out of range.
    if (code == '-')
        if (const auto negative = negativeBoxFault(working_, field, unitSystem_)) {
            shellServices().beep();
            messages().box(negative->okText(), negative->title, MessageButtons::Ok, MessageIcon::Exclamation);
            return {};
        }
    return zoneBoxKey(field, code);
}

std::optional<std::string> ZoneEditorState::pasteIntoBox(int field, const std::string& text)
{
    return filteredText(text, [&](char c) { return keyPress(field, c); });
}

BoxClick ZoneEditorState::clickBox(int field)
{
    if (field == ZoneField::CoolingEfficiency)
        noticeWaterCooledCondenser(integerOf(numberOf(boxText(ZoneField::HvacType))).value_or(0));
    activeZoneField_ = field;
    BoxClick wanted = BoxClick::Nothing;
    if (isProfileField(field)) {
        wanted = BoxClick::ProfileEditor;
    } else if (field == ZoneField::OutdoorAir) {
        setBoxText(field, normalisedOutdoorAir(boxText(field), *project_));
        wanted = BoxClick::VentilationEntry;
    } else if (field == ZoneField::LampType) {
        beepAndTell("Select Lighting type from Pull-down Menu", "Lighting Type");
    } else if (field == ZoneField::HvacType || field == ZoneField::HeatingType) {
        beepAndTell("Select HVAC system from Pull-down Menu", "HVAC System");
    }
    if (boxText(field) != boxSnapshot_[at(field)]) {
        fieldChanged_[at(field)] = true;
        boxSnapshot_[at(field)] = boxText(field);
    }
    return wanted;
}

void ZoneEditorState::markFieldChanged(int field)
{
    if (field < 1 || field > zoneFieldCount)
        return;
    fieldChanged_[at(field)] = true;
    boxSnapshot_[at(field)] = boxText(field);
}

void ZoneEditorState::clearChangeFlags()
{
    fieldChanged_.fill(false);
    answerChanged_.fill(false);
}

void ZoneEditorState::noticeWaterCooledCondenser(int hvacSystem)
{
    if (waterCooledNoticeShown_ || !(hvacSystem < 3 || hvacSystem == 5 || hvacSystem == 7))
        return;
    const std::string unit = unitSystem_ == UnitSystem::IP ? "SEER" : "SCOP";
    messages().box("Be aware that the Seasonal efficiency value (" + unit +
                       ") represents the water chiller rating alone in systems with water cooled condensers and "
                       "cooling towers (i.e., systems 1, 2, 5, and 7.) Energy for pumps and cooling tower fans are "
                       "handled separately within the program. For this sort of system, the ASHRAE Standards mandate "
                       "limits for the chiller only and not the whole cooling system, which it does in the other "
                       "packaged and DX systems.",
                   "Notice for water cooled condensers systems with cooling towers.", MessageButtons::Ok,
                   MessageIcon::None);
    waterCooledNoticeShown_ = true;
}

void ZoneEditorState::applyChoice(int undoField, const std::vector<std::pair<int, std::string>>& boxes)
{
    undoSlot_.clear();
    for (const auto& [field, text] : boxes) {
        boxSnapshot_[at(field)] = boxText(field);
        undoSlot_.emplace_back(field, boxText(field));
    }
    for (const auto& [field, text] : boxes)
        setBoxText(field, text);
    for (const auto& [field, text] : boxes)
        if (boxText(field) != boxSnapshot_[at(field)]) {
            fieldChanged_[at(field)] = true;
            boxSnapshot_[at(field)] = boxText(field);
        }
    undoField_ = undoField;
    activeZoneField_ = undoField;
    editingField_ = 0;
}

void ZoneEditorState::undo()
{
    const auto slot = undoSlot_;
    for (auto it = slot.rbegin(); it != slot.rend(); ++it)
        setBoxText(it->first, it->second);
    editingField_ = 0;
}

// ---- Yes/No answers ------------------------------------------------------------------------------

const std::string& ZoneEditorState::answer(Answer which) const
{
    return answerOf(working_, which);
}

void ZoneEditorState::toggle(Answer which)
{
    std::string& text = answerOf(working_, which);
    const std::string before = text;
    if (isYes(text))
        text = "No";
    else if (text.empty() || text == " " || text == " No" || text == "No")
        text = "Yes";
    if (which == Answer::NaturalVentilation && text != before) {
        boxEnabled_[ZoneField::NaturalVentilationRate] = text == "Yes";
        if (text == "Yes")
            setBoxText(ZoneField::NaturalVentilationRate, unitSystem_ == UnitSystem::SI ? "20" : "4");
    } else if (which == Answer::Daylighting) {
        if (text == " No" || text == "No" || text == " Yes" || text == "Yes") {
            boxEnabled_[ZoneField::DaylitDepth] = isYes(text);
            boxEnabled_[ZoneField::TargetIlluminance] = isYes(text);
        }
    }
    answerChanged_[at(static_cast<int>(which))] = true;
    activeZoneField_ = zoneFieldCount + 1;
}

// ---- Window fractions ----------------------------------------------------------------------------

const std::string& ZoneEditorState::fractionText(int facade) const
{
    return fractionTexts_[at(std::clamp(facade, 0, facadeCount - 1))];
}

void ZoneEditorState::setFractionText(int facade, const std::string& text)
{
    if (facade < 0 || facade >= facadeCount || fractionTexts_[at(facade)] == text)
        return;
    fractionTexts_[at(facade)] = text;
    if (!fractionsInRange()) {
        tellFractionOutOfRange();
        return;
    }
    applyFractions();
}

bool ZoneEditorState::fractionsInRange() const
{
    return std::all_of(fractionTexts_.begin(), fractionTexts_.end(), [](const std::string& text) {
        const double fraction = numberOf(text);
        return fraction >= 0 && fraction <= 1;
    });
}

int ZoneEditorState::applyFractions()
{
    int sized = 0;
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& row = rows_[at(r)];
        if (!rowInUse(row))
            continue;
        const auto facade = facadeOf(wholeCell(row[ExposureColumn]), singleCell(row[OrientationColumn]));
        if (!facade)
            continue;
        const float glass = glassOfFraction(singleCell(row[AreaColumn]), numberOf(fractionTexts_[at(*facade)]),
                                            unitSystem_, unitDecimals_);
        setCell(r, GlassAreaColumn, signedText(glass));
        ++sized;
    }
    return sized;
}

// ---- Surface grid --------------------------------------------------------------------------------

const std::string& ZoneEditorState::cell(int row, int column) const
{
    return rows_[at(std::clamp(row, 0, maxSurfaces))][at(std::clamp(column, 0, gridColumnCount - 1))];
}

TextColour ZoneEditorState::cellColour(int row, int column) const
{
    if (row < 1 || row > maxSurfaces || column < 0 || column >= gridColumnCount)
        return TextColour::Normal;
    return cellColours_[at(row)][at(column)];
}

void ZoneEditorState::markCell(int row, int column, TextColour colour)
{
    if (row >= 1 && row <= maxSurfaces && column >= 0 && column < gridColumnCount)
        cellColours_[at(row)][at(column)] = colour;
}

void ZoneEditorState::setCell(int row, int column, const std::string& text)
{
    if (row < 1 || row > maxSurfaces || column < 0 || column >= gridColumnCount)
        return;
    std::string& held = rows_[at(row)][at(column)];
    if (held == text)
        return;
    const bool wasDoor = held.rfind("Door", 0) == 0;
    held = text;
    if (column != WallIdColumn || wasDoor || text.rfind("Door", 0) != 0)
        return;
    // A row that has just become a door gets a door's values.
    const bool si = unitSystem_ == UnitSystem::SI;
    const std::pair<int, const char*> defaults[] = {
        {AreaColumn, si ? " 2 " : " 21 "}, {OrientationColumn, " -- "}, {ExposureColumn, " 2 Conc."},
        {ShadingColumn, "N0. N0. N0."},    {WindowIdColumn, " 1 "},     {GlassAreaColumn, " 1 "},
        {SlopeColumn, " 90 "},             {SeasonColumn, "B  "},       {BlindColumn, " 0 "},
        {DiffuseColumn, " 0 "},            {SillColumn, si ? " 1.4 " : " 4.5 "},
        {WindowTopColumn, si ? " 2.3 " : " 7.4 "}, {ReflectanceColumn, " 0 "}};
    for (const auto& [c, value] : defaults)
        setCell(row, c, value);
}

namespace {

// The place of a type column among a row's chosen types; none for another column.
std::optional<std::size_t> typeChoice(int column)
{
    if (column == WallIdColumn)
        return 0;
    if (column == WindowIdColumn)
        return 1;
    return std::nullopt;
}

}  // namespace

void ZoneEditorState::chooseType(int row, int column, const std::string& text, bool chosen)
{
    setCell(row, column, text);
    if (const auto choice = typeChoice(column); choice && row >= 1 && row <= maxSurfaces)
        typesChosen_[at(row)][*choice] = chosen;
}

bool ZoneEditorState::typeChosen(int row, int column) const
{
    const auto choice = typeChoice(column);
    return choice && row >= 1 && row <= maxSurfaces && typesChosen_[at(row)][*choice];
}

void ZoneEditorState::editCell(int row, int column, const std::string& text)
{
    if (typeChoice(column)) {
        chooseType(row, column, text);
        return;
    }
    setCell(row, column, text);
    if (column == GlassAreaColumn && row >= 1 && row <= maxSurfaces) {
        typedGlassTexts_[at(row)] = text;
        // A glass area the user changed, by a key or not (a selection deleted or cut), is one the
        // question has not been answered about.
        windowAreaAlertShown_ = false;
    }
}

bool ZoneEditorState::glassTyped(int row) const
{
    const std::string& typed = typedGlassTexts_[at(row)];
    return !typed.empty() && typed == rows_[at(row)][GlassAreaColumn];
}

KeyVerdict ZoneEditorState::gridKey(int row, int column, char code)
{
    switch (column) {
    case WallIdColumn:
    case WindowIdColumn:
    case ShadingColumn:
    case AreaColumn:
        markCell(row, column, TextColour::Navy);
        break;
    case GlassAreaColumn:
        markCell(row, column, TextColour::Navy);
        markCell(row, AreaColumn, TextColour::Navy);
        windowAreaAlertShown_ = false;
        break;
    default:
        break;
    }
    return surfaceCellKey(column, code, project_->envelope);
}

std::optional<std::string> ZoneEditorState::pasteIntoCell(int row, int column, const std::string& text)
{
    return filteredText(text, [&](char c) { return gridKey(row, column, c); });
}

void ZoneEditorState::page(int scrollValue)
{
    surfaceRowOffset_ = std::clamp(scrollValue, 1, lastGridPage) - 1;
}

void ZoneEditorState::chooseExposure(int item)
{
    if (exposureRow_ < 1 || exposureRow_ > visibleGridRows || item < 0 || item > 7)
        return;
    const int code = item <= 6 ? item + 1 : SurfaceExposure::BelowGradeLast;
    setCell(surfaceRowOffset_ + exposureRow_, ExposureColumn, exposureCellText(code));
}

void ZoneEditorState::exposureDoubleClicked()
{
    beepAndTell("Select type from the Exterior Exposure pull-down Menu", "Exterior Outdoor Exposure");
}

// ---- OK ------------------------------------------------------------------------------------------

ZoneInRun ZoneEditorState::zoneInRun() const
{
    return zoneInRunOf(working_);
}

void ZoneEditorState::tellFault(const ZoneFault& fault)
{
    if (fault.field != 0)
        boxColours_[at(fault.field)] = TextColour::Red;
    if (fault.row)
        for (int column : fault.row->columns)
            markCell(fault.row->row, column, TextColour::Red);
    if (fault.beep)
        shellServices().beep();
    messages().box(fault.okText(), fault.title, MessageButtons::Ok, MessageIcon::Exclamation);
}

bool ZoneEditorState::checkForCommit(const ProjectModel& model)
{
    project_ = &model;
    working_.floorArea = static_cast<float>(numberOf(boxText(ZoneField::FloorArea)));
    // A mass typed below the minimum takes the minimum; the mass the zone holds stays as it is.
    const double mass = numberOf(boxText(ZoneField::InternalMass));
    if (fieldChanged(ZoneField::InternalMass) && (unitSystem_ == UnitSystem::SI ? mass < 488 : mass < 100))
        setBoxText(ZoneField::InternalMass, unitSystem_ == UnitSystem::SI ? "488" : "100");
    // A box left without a value takes the one the editor gives it; none where the project holds no
    // slot to give, so that OK never refuses a value of its own.
    for (int field = 1; field <= zoneFieldCount; ++field)
        if (keepsNonZero(field) && numberOf(boxText(field)) == 0)
            if (const auto fill = zeroFill(field)) {
                setBoxText(field, *fill);
                boxColours_[at(field)] = TextColour::Red;
            }

    // The zone's one check (zone_checks.h), which every road into a zone makes too: the boxes, the
    // surface rows, then, after the question about small glass areas, the zone's use; each of what
    // the user changed since the zone was opened (what the zone held is the run's to judge).
    const ZoneAsFound found{&found_, &foundRows_};
    if (const auto fault = zoneBoxesFault(working_, unitSystem_, zoneLookupsOf(model), found)) {
        tellFault(*fault);
        return false;
    }
    // Cells marked by an earlier OK count as checked again.
    for (auto& row : cellColours_)
        std::replace(row.begin(), row.end(), TextColour::Red, TextColour::Navy);
    if (const auto fault = zoneSurfacesFault(working_, rows_, model.envelope, unitSystem_, found)) {
        tellFault(*fault);
        return false;
    }
    if (!windowAreaAlertShown_ && !askAboutSmallGlassAreas())
        return false;
    // A fraction turned into the area it stands for is rounded to the project's decimals, which on
    // a small wall may take it past the wall: the rows are judged again as OK would store them.
    if (const auto fault = zoneSurfacesFault(working_, rows_, model.envelope, unitSystem_, found)) {
        tellFault(*fault);
        return false;
    }
    if (const auto fault = zoneUseFault(working_, model.profiles.projectProfiles, unitSystem_, found)) {
        tellFault(*fault);
        return false;
    }
    return true;
}

// A glass area below 1 that the user typed may be meant as a fraction of its wall: asked once;
// Yes turns every such fraction into the area it stands for, No leaves the editor open for a
// correction, with the areas as entered (in I-P, where a value below 1 is a fraction of its wall,
// each held as the fraction that gives it). A glass area the program made (the drawing's, a window
// sizer's share of a small wall) or the zone held stays as it is.
bool ZoneEditorState::askAboutSmallGlassAreas()
{
    auto typedFraction = [this](int r) {
        const double glass = numberOf(rows_[at(r)][GlassAreaColumn]);
        return rowInUse(rows_[at(r)]) && glassTyped(r) && glass > 0 && glass < 1;
    };
    int first = 0;
    for (int r = maxSurfaces; r >= 1; --r)
        if (typedFraction(r))
            first = r;
    if (first == 0)
        return true;
    windowAreaAlertShown_ = true;
    markCell(first, GlassAreaColumn, TextColour::Red);
    const MessageAnswer answer = messages().box(
        "Your window area is less than 1.0.  Is this intended to be a fraction of the wall area?  If you answer "
        "'Yes', the actual window area will be computed.  If you answer 'No', the area will be as entered.",
        "Window area alert", MessageButtons::YesNo, MessageIcon::Exclamation);
    const bool areas = answer != MessageAnswer::Yes;
    for (int r = 1; r <= maxSurfaces; ++r) {
        if (!typedFraction(r))
            continue;
        const GridRow& row = rows_[at(r)];
        const float area = singleCell(row[AreaColumn]);
        const double glass = numberOf(row[GlassAreaColumn]);
        const float typed = static_cast<float>(glass);
        if (!areas)
            setCell(r, GlassAreaColumn, signedText(glassOfFraction(area, glass, unitSystem_, unitDecimals_)));
        else if (const float held = glassValueOf(typed, glass, area, unitSystem_); held != typed)
            setCell(r, GlassAreaColumn, signedText(held));
    }
    if (areas)
        markCell(first, GlassAreaColumn, TextColour::Navy);
    return !areas;
}

void ZoneEditorState::commit(ProjectModel& model)
{
    project_ = &model;
    ZoneRecord& zone = model.zoning.zones[at(zone_)];
    // The outdoor air the zone holds stays as written while the box shows it; another takes the
    // editor's form.
    const std::string& outdoorAir = boxText(ZoneField::OutdoorAir);
    if (outdoorAir != zone.fields[ZoneField::OutdoorAir] || !outdoorAirKeptAsWritten(outdoorAir))
        setBoxText(ZoneField::OutdoorAir, normalisedOutdoorAir(outdoorAir, model));

    for (int field = 1; field <= zoneFieldCount; ++field)
        zone.fields[at(field)] = working_.fields[at(field)];
    zone.name = working_.fields[ZoneField::Name];
    // An answer the user did not toggle keeps the zone's text where it reads as the one shown
    // ("YES", "Y", or a blank the simulation reads as No); a zone the sketch has just added takes
    // the answers shown.
    for (Answer which : {Answer::NaturalVentilation, Answer::Daylighting, Answer::Economizer}) {
        std::string& held = answerOf(zone, which);
        const std::string& shown = answerOf(working_, which);
        const bool keep = !answerChanged(which) &&
                          (saysTheShownAnswer(held, shown) || (zone.opened != 0 && normalisedAnswer(held) == shown));
        if (!keep)
            held = shown;
    }
    for (int f = 0; f < facadeCount; ++f)
        zone.windowFraction[at(f)] = static_cast<float>(numberOf(fractionTexts_[at(f)]));
    zone.floorArea = static_cast<float>(numberOf(zone.fields[ZoneField::FloorArea]));
    const double people = numberOf(zone.fields[ZoneField::People]);
    zone.areaPerPerson = people > 0 ? static_cast<float>(zone.floorArea / people) : defaultAreaPerPerson_;
    storeSurfaces(model);
    zone.initialised = 1;
    zone.opened = 1;

    windowAreaAlertShown_ = false;
    surfaceRowOffset_ = 0;
    working_ = zone;
    found_ = zone;
    foundRows_ = surfaceGridOf(model, zone_);
    typesChosen_ = {};
}

// The rows in use become the zone's surfaces, in order, glass areas included; the wall and window
// types they name count as used by the project.
void ZoneEditorState::storeSurfaces(ProjectModel& model) const
{
    auto& surfaces = model.zoning.surfaces[at(zone_)];
    int count = 0;
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& row = rows_[at(r)];
        if (!rowInUse(row))
            continue;
        SurfaceRecord& s = surfaces[at(++count)];
        s.wallId = surfaceTypeNumber(row[WallIdColumn]).value_or(0);
        s.area = singleCell(row[AreaColumn]);
        s.orientation = singleCell(row[OrientationColumn]);
        s.exposure = wholeCell(row[ExposureColumn]);
        s.shading = row[ShadingColumn];
        s.windowId = wholeCell(row[WindowIdColumn]);
        s.glassArea = singleCell(row[GlassAreaColumn]);
        s.slope = singleCell(row[SlopeColumn]);
        s.swb = row[SeasonColumn];
        s.blind = wholeCell(row[BlindColumn]);
        s.diffuseTransmittance = singleCell(row[DiffuseColumn]);
        s.sillHeight = singleCell(row[SillColumn]);
        s.windowHeight = singleCell(row[WindowTopColumn]);
        s.groundReflectance = singleCell(row[ReflectanceColumn]);
        // A number left empty is 0 to the simulation and stays empty in the project file; one the
        // print form would not give back within its columns is held as the row gives it.
        s.emptyValues = 0;
        s.readTexts.clear();
        for (int k = 0; k < gridColumnCount; ++k) {
            if (k != ShadingColumn && k != SeasonColumn && isBlank(row[at(k)]))
                s.emptyValues = static_cast<std::uint16_t>(s.emptyValues | 1u << k);
            holdSurfaceValueText(s, static_cast<std::size_t>(k), cellNumberText(row[at(k)], k));
        }
        // A type the user chose here comes into use; a number a project file named without listing
        // its type stays as the file gave it, which the run names, rather than taking the catalog's
        // type of that number unseen.
        const auto chosen = [&](int column) {
            return typeChosen(r, column) || row[at(column)] != foundRows_[at(r)][at(column)];
        };
        if (s.wallId >= 1 && s.wallId <= writtenTypeSlots &&
            (chosen(WallIdColumn) || listsWallType(model.envelope, s.wallId)))
            model.envelope.wallTypes[at(s.wallId)].inUse = 1;
        if (s.windowId >= 1 && s.windowId <= writtenTypeSlots &&
            (chosen(WindowIdColumn) || listsWindowType(model.envelope, s.windowId)))
            model.envelope.windowTypes[at(s.windowId)].inUse = 1;
    }
    for (int r = count + 1; r <= maxSurfaces; ++r)
        surfaces[at(r)] = SurfaceRecord{};
    model.zoning.zones[at(zone_)].surfaceCount = count;
}

}  // namespace haldrix::zones
