#pragma once
// The economics form and the demand-charge form as plain state: the eleven economic values being
// edited, the quick-pick menus, Undo Last, the demand-charge answer, the demand steps and the
// checks of OK. Values are held as typed, in the project's units; the project takes them on OK.
#include "model/files/economics_checks.h"
#include "model/project/project_codes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// Whether the life menu ("10" to "50") fills a box, and the rate menu ("0.05" to "0.10").
bool takesLifeMenu(int field);
bool takesRateMenu(int field);
// A message to show.
struct EconomicsNotice {
    std::string text;
    std::string title;
};

// Why a key typed into economics box `field` is refused, told with the box's range in the project's
// units; none when it is taken: the digits, the point, backspace, tab and enter, and in a box whose
// range goes below 0 (the discount rate and the escalations) the minus sign, so that every value
// the simulation takes can be typed.
std::optional<EconomicsNotice> economicsKeyFault(int field, char key, int unitSystem);

// Whether the demand-charge label's caption means the answer is on.
bool demandAnswerOn(const std::string& caption);

class EconomicsFormState {
public:
    // The form is shown from the main menu: the boxes take the project's values, Undo Last has
    // nothing to undo, and the label shows the project's demand-charge answer.
    void open(ProjectModel& model);
    const std::string& box(int field) const { return boxes_.at(static_cast<std::size_t>(field)); }

    // The user clicked or typed into a box: it becomes the box the menus fill.
    void activate(int field) { activeField_ = field; }
    int activeField() const { return activeField_; }
    // The user changed a box's text; one undo step covers a run of edits of one box.
    void edited(int field, const std::string& text);
    // A life or rate menu item: the active box gets the item's caption when the menu applies to
    // it. Returns the box changed.
    std::optional<int> pickLife(const std::string& caption);
    std::optional<int> pickRate(const std::string& caption);
    // Undo Last: the box of the latest change gets back the text it had before; no value when
    // there is nothing to undo.
    std::optional<int> undo();

    // The demand-charge label clicked: the answer turns on ("Y") or off ("N") at once in the
    // project. True when it turned on, and the demand-charge form then opens.
    bool toggleDemand(ProjectModel& model);

    // OK: a refusal to show (the form stays open and nothing is stored), or nothing after the
    // boxes, the answer and the finished step were stored.
    std::optional<EconomicsNotice> confirm(ProjectModel& model);
    // Cancel: the boxes are dropped; the answer already in the project stays.
    static void cancel(ProjectModel& model);

private:
    bool pick(const std::string& caption, bool applies);

    std::array<std::string, economicsBoxCount> boxes_;
    // The box the menus fill: the one last clicked or typed in, kept while the program runs.
    int activeField_ = 0;
    struct Change {
        int field;
        std::string before;
    };
    std::vector<Change> history_;
    bool editOpen_ = false;
};

// The demand-charge form's rows: the kW increment and cost per kW of steps 1 to 3.
class DemandChargeFormState {
public:
    // The rows of the steps in use; other rows stay as they were.
    void open(const ProjectModel& model);
    std::array<std::string, maxDemandSteps> kw;
    std::array<std::string, maxDemandSteps> charge;
    // OK: the rows up to the first empty kW box become the project's steps and the economics form's
    // label shows "Y". A refusal when there is no such row ("Please enter the demand charge
    // schedule."), when a row after them holds a value, or when a row taken holds a kW increment or
    // cost that is not a number, or one beyond what the simulation takes; nothing is stored then.
    std::optional<EconomicsNotice> confirm(ProjectModel& model) const;
};

}  // namespace haldrix
