#pragma once
// The zone editor's state: a working copy of one zone (its thirty texts, its Yes/No answers, its
// window fractions and its surface rows) with everything the editor keeps while the user edits it:
// which fields were edited, the colours of boxes and cells, the page of the surface grid, the last
// change that Undo gives up. Nothing reaches the project until commit() stores the working copy;
// Cancel simply drops it. The widgets show this state and forward every key, paste and click to
// it; tests drive it without a display.
//
// The zone's boxes are addressed by ZoneField (1 to 30), the surface rows by row 1 to 33 and
// GridColumn. Writing a box or a cell runs its change handling, whether the user typed it or a
// rule wrote it; writing the text it already holds runs nothing.
//
// The editor's satellites (use profiles, HVAC and lamp choices, the type picker, the ventilation
// rate, the E-Z copies) work on this state too: they write boxes with setBoxText(), a choice that
// fills several boxes with applyChoice() (so that Undo gives it up whole), and cells with
// setCell() (the user's own changes of a cell come through editCell()); they read the bookkeeping
// below.
#include "model/files/surface_row_checks.h"
#include "platform/messages.h"
#include "zones/zone_keys.h"
#include "zones/zone_rules.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace haldrix {
struct ZoneFault;
namespace zones {

enum class TextColour { Normal, Navy, Red };
enum class Answer { NaturalVentilation, Daylighting, Economizer };

// What a click on a zone box asks of the editor besides its own bookkeeping.
enum class BoxClick { Nothing, ProfileEditor, VentilationEntry };

// Tells the user that a window or skylight fraction lies outside 0 to 1.
void tellFractionOutOfRange();

constexpr int visibleGridRows = 12;
constexpr int lastGridPage = 22;   // scroll values 1 to 22: rows 1-12 up to rows 22-33

class ZoneEditorState {
public:
    // Prepares zone `zone` of the model for editing, afresh: every opening starts from the project
    // as it stands.
    void open(const ProjectModel& model, int zone);
    int zone() const { return zone_; }
    // The working copy (fields, answers, floor area and area per person as edited so far).
    const ZoneRecord& workingZone() const { return working_; }
    int unitSystem() const { return unitSystem_; }

    // ---- Zone boxes ----------------------------------------------------------------------------
    const std::string& boxText(int field) const;
    bool boxEnabled(int field) const;
    TextColour boxColour(int field) const;
    // Writes a box and runs its change handling.
    void setBoxText(int field, const std::string& text);
    // The user changed a box's text by typing or pasting: the change can be undone.
    void editBox(int field, const std::string& text);
    // A key went down in a box (before its character reaches the box).
    void keyDown(int field);
    KeyVerdict keyPress(int field, char code);
    // A text pasted into a box passes the box's key filter character by character; no value when a
    // character is refused (the user has been told why), else the text as the box takes it.
    std::optional<std::string> pasteIntoBox(int field, const std::string& text);
    BoxClick clickBox(int field);
    // A choice that writes several boxes at once (Undo gives up all of them). `undoField` is the
    // box Undo names.
    void applyChoice(int undoField, const std::vector<std::pair<int, std::string>>& boxes);
    void undo();

    // ---- Yes/No answers ------------------------------------------------------------------------
    const std::string& answer(Answer which) const;
    void toggle(Answer which);

    // ---- Window fractions by facade (the E-Z window sizer) ---------------------------------------
    const std::string& fractionText(int facade) const;
    // A fraction box changed: when the fractions of all five facades lie in 0 to 1, the glass
    // areas follow them (applyFractions); otherwise the user is told and no glass area changes.
    void setFractionText(int facade, const std::string& text);
    // Whether every facade's fraction lies in 0 to 1.
    bool fractionsInRange() const;
    // Every sized row (a wall on ground cover or a roof: exposure 1 to 6) takes the glass area of
    // its facade's fraction; the other rows keep theirs. Returns how many rows were sized.
    int applyFractions();

    // ---- Surface grid --------------------------------------------------------------------------
    const std::string& cell(int row, int column) const;
    TextColour cellColour(int row, int column) const;
    void setCell(int row, int column, const std::string& text);
    // The user changed a cell's text (typing, pasting, deleting). A glass area below 1 that the
    // user leaves in a cell is one OK asks about; one the program wrote is not. A wall or window id
    // typed is a type the user chose, which OK then counts as used by the project.
    void editCell(int row, int column, const std::string& text);
    // The user picked a wall or window type for a row in the catalog (column WallIdColumn or
    // WindowIdColumn): the cell shows its id, and OK counts it as used by the project, also where the
    // row named that number before. `chosen` false gives a pick up again.
    void chooseType(int row, int column, const std::string& text, bool chosen = true);
    bool typeChosen(int row, int column) const;
    KeyVerdict gridKey(int row, int column, char code);
    std::optional<std::string> pasteIntoCell(int row, int column, const std::string& text);
    // Pages the grid: scroll value 1 to 22 shows rows value to value + 11.
    void page(int scrollValue);
    int surfaceRowOffset() const { return surfaceRowOffset_; }
    // The visible row (1 to 12) of an exposure box, clicked or focused.
    void chooseExposureRow(int visibleRow) { exposureRow_ = visibleRow; }
    // An item of the Exterior Exposure menu (0 to 7) written into that box's row.
    void chooseExposure(int item);
    void exposureDoubleClicked();
    // A click or double click on the wall-id or window-id box of visible row i.
    void chooseWallIdRow(int visibleRow) { wallIdRow_ = surfaceRowOffset_ + visibleRow; }
    void chooseWindowIdRow(int visibleRow) { windowIdRow_ = surfaceRowOffset_ + visibleRow; }
    int wallIdRow() const { return wallIdRow_; }
    int windowIdRow() const { return windowIdRow_; }

    // ---- OK ------------------------------------------------------------------------------------
    // OK's checks on the working copy; false when one failed (the user has been told and the
    // editor stays open). May ask whether small glass areas are fractions of their walls.
    bool checkForCommit(const ProjectModel& model);
    // Stores the working copy into the model (after checkForCommit passed).
    void commit(ProjectModel& model);
    // Whether a run keeps the zone as its floor-area box stands: a floor area of 0 leaves it out.
    ZoneInRun zoneInRun() const;

    // ---- Bookkeeping the satellites read -------------------------------------------------------
    int activeZoneField() const { return activeZoneField_; }
    void setActiveZoneField(int field) { activeZoneField_ = field; }
    int undoField() const { return undoField_; }
    bool fieldChanged(int field) const;
    bool answerChanged(Answer which) const;
    // A satellite chose the value of a field (a profile slot, an outdoor-air rate): the field
    // counts as edited whether or not its text changed.
    void markFieldChanged(int field);
    // The edits of the zone were copied to other zones: no field or answer counts as edited.
    void clearChangeFlags();
    // The notice on water-cooled condensers, once per opening, for a zone of HVAC system 1, 2, 5
    // or 7 (or of none yet).
    void noticeWaterCooledCondenser(int hvacSystem);

private:
    void changeBox(int field);
    std::optional<std::string> zeroFill(int field) const;
    void writeBox(int field, const std::string& text);
    void markCell(int row, int column, TextColour colour);
    void storeSurfaces(ProjectModel& model) const;
    // Marks what a fault of the zone's check names and tells the user.
    void tellFault(const ZoneFault& fault);
    bool askAboutSmallGlassAreas();
    bool glassTyped(int row) const;

    // The zone being edited and what the editor read of the project with it.
    int zone_ = 0;
    ZoneRecord working_;
    // The zone and its surface rows as the editor found them: a value the user leaves as it was is
    // never the reason OK is refused.
    ZoneRecord found_;
    SurfaceGrid foundRows_;
    int unitSystem_ = UnitSystem::IP;
    int unitDecimals_ = 0;
    float defaultAreaPerPerson_ = 0;
    const ProjectModel* project_ = nullptr;

    std::array<TextColour, zoneFieldCount + 1> boxColours_{};
    std::array<bool, zoneFieldCount + 1> boxEnabled_{};
    std::array<std::string, zoneFieldCount + 1> boxSnapshot_;
    // The fields and answers edited since the zone was opened: only these reach other zones by
    // a copy. Cancel drops the working copy, so a toggle it gave up must not outlive it.
    std::array<bool, zoneFieldCount + 1> fieldChanged_{};
    std::array<bool, 3> answerChanged_{};
    std::array<std::string, facadeCount> fractionTexts_;

    SurfaceGrid rows_;
    std::array<std::array<TextColour, gridColumnCount>, maxSurfaces + 1> cellColours_{};
    // The glass-area text the user left in each row since the zone was opened: the row's glass
    // area counts as typed while its cell holds that text, not once the program wrote another.
    std::array<std::string, maxSurfaces + 1> typedGlassTexts_;
    // The rows whose wall type (0) and window type (1) the user typed or picked since the zone was
    // opened.
    std::array<std::array<bool, 2>, maxSurfaces + 1> typesChosen_{};

    // The last change Undo gives up: the boxes it changed with their texts before it.
    std::vector<std::pair<int, std::string>> undoSlot_;
    int editingField_ = 0;

    int activeZoneField_ = 0;
    int undoField_ = 0;
    bool waterCooledNoticeShown_ = false;
    bool windowAreaAlertShown_ = false;
    int surfaceRowOffset_ = 0;
    int exposureRow_ = 0;
    int wallIdRow_ = 0;
    int windowIdRow_ = 0;
};

}  // namespace zones
}  // namespace haldrix
