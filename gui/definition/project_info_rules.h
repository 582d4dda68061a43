#pragma once
// The project information form as plain state: its fourteen boxes (a working copy of the
// project's general texts), the key filter of each box, the checks of OK, Undo Last and what the
// form shows when it becomes active. The project takes the boxes on OK, except the project name,
// the rotation and the floor area, whose every change goes to the project at once - but for a
// change made while the engine simulates the project: that one is held in its box, and OK gives it
// to the project.
#include "model/files/project_info_checks.h"
#include "model/project/project_codes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

constexpr int infoBoxCount = projectInfoBoxCount;

struct InfoNotice {
    std::string text;
    std::string title;
    bool exclamation = false;  // exclamation icon (else information)
};

// What the key filter decides about a key typed into a box.
struct InfoKeyVerdict {
    bool accepted = true;
    bool beep = false;
    bool numericMessage = false;            // the common "You should use numerical value."
    std::optional<InfoNotice> notice;
};

// What the form shows when it becomes active.
struct InfoActivation {
    std::string caption;
    std::string areaUnit;          // "sq.ft" or "sq.m."
    std::string costUnit;          // "$/sq.ft" or "$/sq.m."
    bool hintVisible = false;      // the arrow and the note pointing at the Building Type menu
    std::uint32_t codeColour = 0;  // projectid(13)
};

// The label of each box, as the form shows it.
inline const std::array<const char*, infoBoxCount>& infoBoxLabels = projectInfoLabels;

class ProjectInfoFormState {
public:
    // The form becomes active. The first activation after the form was shown fills every box
    // from the project; a later one (back from the weather form or the help) takes into a box
    // only what changed in the project since, so that typed boxes keep their text. The
    // energy-code box always shows the code. The project's rotation and floor area follow a new
    // sketch.
    InfoActivation activate(ProjectModel& model);
    // The form was closed: the next activation fills every box again.
    void close() { filled_ = false; }

    const std::string& box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    // A box set by the program, not by the user (nothing to undo).
    void setBox(int index, const std::string& text) { show(index, text); }
    int lastChangedBox() const { return lastChanged_; }

    // The key filter of a box, given its text as the key would leave it (the selection replaced,
    // or the key put in at the cursor). The occupied days are judged on that text: a digit that
    // would make them more than 7 is refused.
    InfoKeyVerdict key(const ProjectModel& model, int box, char key, const std::string& textAfter) const;
    // A box's text changed by the user; one undo step covers a run of edits of one box.
    // `reached`: the change went to the project at once (reachesProject), or it is held (typed
    // during a run) until OK.
    void edited(int box, const std::string& text, bool reached = true);
    // Whether an edit of a box (or its undo) reaches the project at once, and what it changes
    // there: the project name is taken at once, the rotation turns the building and marks the
    // orientation changed, the floor area marks itself changed.
    static bool reachesProject(int box);
    static void applyToProject(ProjectModel& model, int box, const std::string& text);
    // A box was clicked: the notice of the boxes that cannot be edited.
    static std::optional<InfoNotice> clicked(int box);
    // Undo Last: the box of the latest change gets back the text it had before it; no value when
    // there is nothing to undo. `reached` as for edited().
    std::optional<int> undo(bool reached = true);
    // Whether a box holds a change that has not reached the project yet (typed during a run).
    bool holds(int box) const { return held_.at(static_cast<std::size_t>(box)); }

    // A building type was chosen: the boxes it filled.
    void takeBoxes(const std::array<std::string, infoBoxCount>& boxes);
    const std::array<std::string, infoBoxCount>& boxes() const { return boxes_; }

    // OK: a refusal (the form stays open and nothing is stored), or nothing after the project took
    // the boxes, the changes held among them. A number box holding blanks alone is taken as empty,
    // as it looks. An empty box is judged as emptyNumbersOf says: a new project's is not yet given;
    // once the project has a building type, an empty year or empty occupied days are refused in the
    // run's words, and the other numbers may stay empty.
    std::optional<InfoNotice> confirm(ProjectModel& model);
    // Cancel: the boxes return to the project's texts; a rotation typed and taken at once goes
    // back with its box (a box whose every change was held has nothing to take back).
    void cancel(ProjectModel& model);

private:
    void show(int box, const std::string& text);
    // Every box's change is its own again: none held, none taken at once.
    void forgetChanges();
    void noteChange(int box, bool reached);

    std::array<std::string, infoBoxCount> boxes_;
    std::array<std::string, infoBoxCount> shown_;  // the project's texts the boxes were filled from
    bool filled_ = false;
    int lastChanged_ = 0;
    struct Change {
        int box;
        std::string before;
    };
    std::vector<Change> history_;
    bool editOpen_ = false;
    std::array<bool, infoBoxCount> held_{};     // the box's latest change waits for OK
    std::array<bool, infoBoxCount> reached_{};  // a change of the box went to the project at once
};

// The Building Type menu opened while a type cannot be chosen yet: the notice to show.
std::optional<InfoNotice> buildingTypeMenuNotice(const ProjectModel& model);
// Whether the blinking hint of a new project runs (weather chosen, no type chosen, not a project
// read from a file).
bool infoHintBlinks(const ProjectModel& model);

}  // namespace haldrix
