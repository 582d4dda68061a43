#include "definition/project_info_rules.h"

#include "model/project/project_model.h"
#include "model/project/results_in_temp.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/number_taken.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

constexpr std::size_t maxNumericLength = 11;  // the most characters a key may leave in a numeric box
constexpr char backspaceKey = 8;
constexpr char tabKey = 9;
constexpr char enterKey = 13;
constexpr double maxOccupiedDays = 7;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

InfoNotice cannotEditCode()
{
    return {"Cannot be edited!", "Current energy code", false};
}

}  // namespace

InfoActivation ProjectInfoFormState::activate(ProjectModel& m)
{
    InfoActivation view;
    view.caption = "Project Information:... " + m.identity.projectName + "  " + m.identity.energyCodeCaption;
    const bool si = m.identity.unitSystem == UnitSystem::SI;
    view.areaUnit = si ? "sq.m." : "sq.ft";
    view.costUnit = si ? "$/sq.m." : "$/sq.ft";
    view.hintVisible = infoHintBlinks(m);
    if (m.session.resketched == 1) {
        takeSketchRotation(m);
        takeSketchFloorArea(m);
    }
    const int code = m.identity.energyCode >= 0 && m.identity.energyCode <= 3 ? m.identity.energyCode : 0;
    view.codeColour = m.vocabulary.energyCodeColours[at(code)];
    m.identity.projectInfo[ProjectInfoField::EnergyCodeName] = m.vocabulary.energyCodeNames[at(code)];
    for (int i = 0; i < infoBoxCount; ++i) {
        const std::string& project = m.identity.projectInfo[at(i)];
        if (!filled_ || project != shown_[at(i)] || i == ProjectInfoField::EnergyCodeName)
            show(i, project);
    }
    if (!filled_) {
        history_.clear();
        editOpen_ = false;
        lastChanged_ = 0;
        forgetChanges();
    }
    filled_ = true;
    return view;
}

void ProjectInfoFormState::show(int box, const std::string& text)
{
    boxes_[at(box)] = text;
    shown_[at(box)] = text;
}

InfoKeyVerdict ProjectInfoFormState::key(const ProjectModel& m, int box, char key, const std::string& textAfter) const
{
    InfoKeyVerdict verdict;
    auto refuse = [&verdict] {
        verdict.accepted = false;
        verdict.beep = true;
    };
    if (box == ProjectInfoField::EnergyCodeName) {
        verdict.accepted = false;
        verdict.notice = cannotEditCode();
        return verdict;
    }
    if (box == ProjectInfoField::BuildingType && m.session.projectFromFile == 0) {
        verdict.accepted = false;
        verdict.notice = InfoNotice{"Select building type from menu", "Building Type", false};
        return verdict;
    }
    if (box < ProjectInfoField::EvaluationYear)
        return verdict;
    // Tab moves on to the next box; it is no character of the box.
    if (key == tabKey)
        return verdict;
    if (key != backspaceKey && key != enterKey && key != ' ' && key != '.' && !isDigit(key)) {
        refuse();
        verdict.numericMessage = true;
        return verdict;
    }
    // A digit that would leave more than 7 days a week is refused. The days that begin with the 8
    // or 9 just typed have their own message.
    if (box == ProjectInfoField::OccupiedDays && isDigit(key) && numberOf(textAfter) > maxOccupiedDays) {
        refuse();
        const std::size_t first = textAfter.find_first_not_of(' ');
        const bool beginsWithKey = (key == '8' || key == '9') && first != std::string::npos && textAfter[first] == key;
        verdict.notice = InfoNotice{beginsWithKey ? "Error. The maximum occupied days are 7 days per-week."
                                                  : "Error.  The maximum occupied days are 7 days per-week.",
                                    "Error", true};
        return verdict;
    }
    if (box >= ProjectInfoField::Rotation && textAfter.size() > maxNumericLength && key != backspaceKey &&
        key != enterKey)
        refuse();
    return verdict;
}

void ProjectInfoFormState::forgetChanges()
{
    held_.fill(false);
    reached_.fill(false);
}

void ProjectInfoFormState::noteChange(int box, bool reached)
{
    if (!reachesProject(box))
        return;
    held_[at(box)] = !reached;
    reached_[at(box)] = reached_[at(box)] || reached;
    // The project name the project took at once counts as shown.
    if (reached && box == ProjectInfoField::ProjectName)
        shown_[at(box)] = boxes_[at(box)];
}

void ProjectInfoFormState::edited(int box, const std::string& text, bool reached)
{
    if (box < 0 || box >= infoBoxCount || text == boxes_[at(box)])
        return;
    if (!editOpen_ || history_.empty() || history_.back().box != box)
        history_.push_back({box, boxes_[at(box)]});
    editOpen_ = true;
    lastChanged_ = box;
    boxes_[at(box)] = text;
    noteChange(box, reached);
}

bool ProjectInfoFormState::reachesProject(int box)
{
    return box == ProjectInfoField::ProjectName || box == ProjectInfoField::Rotation ||
           box == ProjectInfoField::FloorArea;
}

void ProjectInfoFormState::applyToProject(ProjectModel& m, int box, const std::string& text)
{
    switch (box) {
    case ProjectInfoField::ProjectName:
        m.identity.projectInfo[ProjectInfoField::ProjectName] = text;
        nameProjectForTitles(m.identity);
        break;
    case ProjectInfoField::Rotation:
        // The building has one rotation: the sketch opens with the one typed here.
        m.session.orientationChanged = 1;
        m.sketch.buildingRotation = static_cast<float>(numberOf(text));
        m.sketch.buildingRotationText = text;
        break;
    case ProjectInfoField::FloorArea:
        m.session.floorAreaChanged = 1;
        break;
    default:
        break;
    }
}

std::optional<InfoNotice> ProjectInfoFormState::clicked(int box)
{
    if (box == ProjectInfoField::BuildingType)
        return InfoNotice{"Cannot edit this, Select building type from the Building Type pop-down menu",
                          "Building Type, Non-edit item.", false};
    if (box == ProjectInfoField::EnergyCodeName)
        return cannotEditCode();
    return std::nullopt;
}

std::optional<int> ProjectInfoFormState::undo(bool reached)
{
    editOpen_ = false;
    if (history_.empty())
        return std::nullopt;
    const Change change = history_.back();
    history_.pop_back();
    boxes_[at(change.box)] = change.before;
    lastChanged_ = change.box;
    noteChange(change.box, reached);
    return change.box;
}

void ProjectInfoFormState::takeBoxes(const std::array<std::string, infoBoxCount>& boxes)
{
    for (int i = 0; i < infoBoxCount; ++i)
        show(i, boxes[at(i)]);
    history_.clear();
    editOpen_ = false;
    forgetChanges();
}

std::optional<InfoNotice> ProjectInfoFormState::confirm(ProjectModel& m)
{
    const std::string& year = boxes_[ProjectInfoField::EvaluationYear];
    if (isNoConstructionYear(year))
        return InfoNotice{"You should put the construction year.", "Error", true};
    if (numberOf(boxes_[ProjectInfoField::OccupiedDays]) > maxOccupiedDays)
        return InfoNotice{"The maximum occupied days are 7 days per-week.", "Error", true};
    // A box left empty is not yet given on a new project, before a building type fills it; once the
    // project has a type, the boxes the run needs must be given, as the run will judge them.
    if (auto fault = projectNumbersFault(boxes_, m.identity.unitSystem, emptyNumbersOf(m)))
        return InfoNotice{*fault, "Error", true};
    for (int box = ProjectInfoField::EvaluationYear; box <= ProjectInfoField::Holidays; ++box)
        if (trimmed(boxes_[at(box)]).empty())
            boxes_[at(box)].clear();
    for (int i = 0; i < infoBoxCount; ++i) {
        if (held_[at(i)])
            applyToProject(m, i, boxes_[at(i)]);
        m.identity.projectInfo[at(i)] = boxes_[at(i)];
    }
    // The building has one rotation: the sketch opens with the one confirmed here.
    m.sketch.buildingRotationText = numberTaken(m.sketch.buildingRotationText, boxes_[ProjectInfoField::Rotation]);
    nameProjectForTitles(m.identity);
    forgetChanges();
    filled_ = false;
    return std::nullopt;
}

void ProjectInfoFormState::cancel(ProjectModel& m)
{
    for (int i = 0; i < infoBoxCount; ++i) {
        const std::string& project = m.identity.projectInfo[at(i)];
        if (boxes_[at(i)] != project && reachesProject(i) && (!held_[at(i)] || reached_[at(i)]))
            applyToProject(m, i, project);
        boxes_[at(i)] = project;
    }
    forgetChanges();
    filled_ = false;
}

std::optional<InfoNotice> buildingTypeMenuNotice(const ProjectModel& m)
{
    if (m.session.buildingTypeUnset != 0 &&
        (m.session.workflowSteps[WorkflowStep::Weather] == 0 || m.identity.energyCode == EnergyCode::None))
        return InfoNotice{"Both the energy code and city (climate data) must be specified before a building type can "
                          "be selected.",
                          "Energy code not specified..", false};
    return std::nullopt;
}

bool infoHintBlinks(const ProjectModel& m)
{
    return m.session.workflowSteps[WorkflowStep::Weather] == 1 && m.session.projectFromFile != 1 &&
           m.session.workflowSteps[WorkflowStep::ProjectInformation] != 1;
}

}  // namespace haldrix
