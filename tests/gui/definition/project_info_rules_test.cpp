/*
 * Tests for ProjectInfoFormState working on a ProjectModel: what activation shows, how each key is
 * judged from the text it would leave, what OK refuses or stores, undo and cancel, and how
 * applyToProject moves rotation and floor area into the sketch and session. The fixture fills
 * every box with its own project text and activates one form. A later activation keeps what was
 * typed, so a test that changes the project's boxes closes the form first and activates it again
 * to show the new values.
 */
#include "definition/project_info_rules.h"

#include "definition/key_filter.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace haldrix {
namespace {

class ProjectInfoRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a new model, so a change one test makes to the project does not reach
        // another.
        m = std::make_unique<ProjectModel>();
        // Each box holds "p" and its index, so a test can tell whose text it sees: Location shows
        // "p3", DesignStage "p4", SchemeNumber "p5", ProjectName "p1", OccupiedDays "p10".
        for (int i = 0; i < infoBoxCount; ++i)
            m->identity.projectInfo[static_cast<std::size_t>(i)] = "p" + std::to_string(i);
        m->identity.energyCode = EnergyCode::Ashrae901_2016;
        // The caption is what both the window caption and the EnergyCodeName box show.
        m->identity.energyCodeCaption = "90.1-2016 (Latest Version)";
        m->identity.projectName = "Tower";
        form.activate(*m);
    }
    // A key typed at the end of a box's text.
    InfoKeyVerdict keyAtEnd(int box, char key)
    {
        const std::string text = form.box(box);
        // The key is judged together with the text it would leave in the box, which textAfterKey
        // builds from the box's current text.
        return form.key(*m, box, key, textAfterKey(text, 0, 0, text.size(), key));
    }
    // Types `text` into a box key by key, as the filter lets it through.
    std::string type(int box, const std::string& text)
    {
        // Only accepted keys are added, so a refused key leaves the box as it was. For example,
        // typing "71" into an empty days box gives "7": the '1' would leave "71" and is refused.
        std::string now = form.box(box);
        for (char key : text)
            if (keyAtEnd(box, key).accepted)
                form.edited(box, now += key);
        return form.box(box);
    }
    std::unique_ptr<ProjectModel> m;
    ProjectInfoFormState form;
};

TEST_F(ProjectInfoRules, ActivationShowsTheProjectAndItsCode)
{
    const InfoActivation view = form.activate(*m);
    EXPECT_EQ(view.caption, "Project Information:... Tower  90.1-2016 (Latest Version)");
    // The model's default units give the I-P area unit; switching to SI below changes the cost
    // unit too.
    EXPECT_EQ(view.areaUnit, "sq.ft");
    EXPECT_EQ(form.box(ProjectInfoField::Location), "p3");
    EXPECT_EQ(form.box(ProjectInfoField::EnergyCodeName), "90.1-2016 (Latest Version)");
    m->identity.unitSystem = UnitSystem::SI;
    EXPECT_EQ(form.activate(*m).costUnit, "$/sq.m.");
}

TEST_F(ProjectInfoRules, ALaterActivationKeepsTypedBoxesAndTakesNewProjectValues)
{
    // 'X' is added to the box's "p4", giving "p4X".
    type(ProjectInfoField::DesignStage, "X");
    m->identity.projectInfo[ProjectInfoField::Location] = "Denver, Colorado";  // the weather form's OK
    // Activating again while open keeps the typed DesignStage but takes the Location the project
    // changed.
    form.activate(*m);
    EXPECT_EQ(form.box(ProjectInfoField::DesignStage), "p4X");
    EXPECT_EQ(form.box(ProjectInfoField::Location), "Denver, Colorado");
    form.close();
    // After close, nothing typed survives, and the box shows the project's "p4" again.
    form.activate(*m);
    EXPECT_EQ(form.box(ProjectInfoField::DesignStage), "p4");
}

TEST_F(ProjectInfoRules, NumericBoxesTakeDigitsPointsAndBlanksOnly)
{
    const struct {
        int box;
        char key;
        bool accepted;
        bool numericMessage;
    } cases[] = {
        {ProjectInfoField::EvaluationYear, '2', true, false}, {ProjectInfoField::EvaluationYear, 'a', false, true},
        {ProjectInfoField::FloorArea, '.', true, false},      {ProjectInfoField::FloorArea, '-', false, true},
        {ProjectInfoField::ClimateZone, ' ', true, false},    {ProjectInfoField::SchemeNumber, 'a', true, false},
        {ProjectInfoField::ProjectName, '-', true, false},    {ProjectInfoField::OccupiedDays, 9, true, false},
        {ProjectInfoField::Holidays, 9, true, false},  // tab goes on to the next box
    };
    // Tab (9) passes even the days and holidays boxes. A beep goes with every refusal. The numeric
    // message comes only with a refused key in a number box, as 'a' in the year or '-' in the
    // floor area.
    for (const auto& c : cases) {
        const InfoKeyVerdict v = keyAtEnd(c.box, c.key);
        EXPECT_EQ(v.accepted, c.accepted) << c.box << " '" << c.key << "'";
        EXPECT_EQ(v.numericMessage, c.numericMessage) << c.box;
        EXPECT_EQ(v.beep, !c.accepted) << c.box;
    }
}

TEST_F(ProjectInfoRules, OccupiedDaysStopAtSeven)
{
    m->identity.projectInfo[ProjectInfoField::OccupiedDays] = "";
    // The emptied project value shows only after a close and a new activation.
    form.close();
    form.activate(*m);
    const InfoKeyVerdict eight = keyAtEnd(ProjectInfoField::OccupiedDays, '8');
    EXPECT_FALSE(eight.accepted);
    EXPECT_EQ(eight.notice->text, "Error. The maximum occupied days are 7 days per-week.");
    EXPECT_EQ(type(ProjectInfoField::OccupiedDays, "71"), "7");
    // This wording has two blanks after "Error.", where a lone '8' gave one. The same split shows
    // in the next test: a single digit, even with a leading blank as in " 9", gets one blank, and
    // a key beside another character gets two. Both strings are checked exactly.
    EXPECT_EQ(keyAtEnd(ProjectInfoField::OccupiedDays, '1').notice->text,
              "Error.  The maximum occupied days are 7 days per-week.");
    // The '0' would leave "70", so the box stays "7".
    EXPECT_EQ(type(ProjectInfoField::OccupiedDays, "0"), "7");  // 70 days are refused at the key
    // edited sets the text without the key filter, as a paste would, so OK is the check that
    // catches it, in its own wording with no "Error.".
    form.edited(ProjectInfoField::OccupiedDays, "70");             // and by OK, when pasted
    EXPECT_EQ(form.confirm(*m)->text, "The maximum occupied days are 7 days per-week.");
}

// A new project's form, before a building type gives its defaults, holds no numbers yet: OK takes
// it as it stands (a box left empty is not yet given), and a number given is judged.
TEST_F(ProjectInfoRules, ANewProjectsEmptyBoxesAreNotYetGivenAndOkTakesThem)
{
    ProjectModel fresh;
    ProjectInfoFormState empty;
    empty.activate(fresh);
    // The streamed text is built only when the check fails, which is also the only time confirm
    // has returned a notice to read.
    EXPECT_FALSE(empty.confirm(fresh)) << empty.confirm(fresh)->text;
    // With no occupied days given, ten holidays cannot be judged against them and are taken.
    empty.edited(ProjectInfoField::Holidays, "10");  // judged against the occupied days once given
    EXPECT_FALSE(empty.confirm(fresh));
    empty.edited(ProjectInfoField::OccupiedDays, "0");
    ASSERT_TRUE(empty.confirm(fresh));
    // confirm judges the form again on each call, so this second call gives the same refusal.
    EXPECT_EQ(empty.confirm(fresh)->text, "Occ. Days /week must lie within 1 to 7 days a week, not \"0\".");
}

// A number box holding blanks alone looks empty and is taken as empty, not yet given: OK stores it
// empty, so that a save writes the project (a blank is no number) and the run names it as not given.
TEST_F(ProjectInfoRules, ABoxOfBlanksIsTakenAsEmpty)
{
    ProjectModel fresh;
    ProjectInfoFormState form2;
    form2.activate(fresh);
    for (int box : {ProjectInfoField::FloorArea, ProjectInfoField::OccupiedDays, ProjectInfoField::Holidays})
        form2.edited(box, " ");
    // Blanks in a number box pass OK as though the box were empty.
    ASSERT_FALSE(form2.confirm(fresh));
    for (int box : {ProjectInfoField::FloorArea, ProjectInfoField::OccupiedDays, ProjectInfoField::Holidays})
        EXPECT_EQ(fresh.identity.projectInfo[static_cast<std::size_t>(box)], "") << box;
}

// The days are judged as the key leaves the box: "7" typed over with 5 is 5 days.
TEST_F(ProjectInfoRules, OccupiedDaysAreJudgedAsTheKeyLeavesThem)
{
    m->identity.projectInfo[ProjectInfoField::OccupiedDays] = "7";
    form.close();
    // The box holds "7" and is never edited here. Each case hands form.key the text the key would
    // leave, so the cases do not depend on one another.
    form.activate(*m);
    const struct {
        char key;
        const char* after;
        const char* message;  // empty: taken
    } cases[] = {
        {'5', "5", ""},
        {'0', "07", ""},
        {'.', "7.", ""},
        {'0', "7.0", ""},
        {'8', "8", "Error. The maximum occupied days are 7 days per-week."},
        {'9', " 9", "Error. The maximum occupied days are 7 days per-week."},
        {'8', "78", "Error.  The maximum occupied days are 7 days per-week."},
        {'1', "17", "Error.  The maximum occupied days are 7 days per-week."},
        {'5', "7.5", "Error.  The maximum occupied days are 7 days per-week."},
        {'5', "7 5", "Error.  The maximum occupied days are 7 days per-week."},
        {8, "78", ""},  // backspace is never refused
    };
    for (const auto& c : cases) {
        const InfoKeyVerdict v = form.key(*m, ProjectInfoField::OccupiedDays, c.key, c.after);
        // An empty message marks a case as taken. For example, "07" and "7.0" pass as 7 days,
        // while "7.5" and "7 5" are refused.
        EXPECT_EQ(v.accepted, !*c.message) << c.after;
        EXPECT_EQ(v.beep, !v.accepted) << c.after;
        EXPECT_EQ(v.notice ? v.notice->text : std::string(), c.message) << c.after;
    }
}

TEST_F(ProjectInfoRules, NumericBoxesTakeElevenCharactersThenOnlyBackspace)
{
    m->identity.projectInfo[ProjectInfoField::ConstructionCost] = "";
    form.close();
    form.activate(*m);
    // Of the 13 keys typed, the first 11 are taken and the rest are refused.
    EXPECT_EQ(type(ProjectInfoField::ConstructionCost, "1234567890123"), "12345678901");
    // Backspace (8) still passes in a full box.
    EXPECT_TRUE(keyAtEnd(ProjectInfoField::ConstructionCost, 8).accepted);
    // The length is judged as the key leaves the box: a full box selected and typed over takes
    // the key, as does a key that replaces one character of it.
    EXPECT_TRUE(form.key(*m, ProjectInfoField::ConstructionCost, '5', "5").accepted);
    EXPECT_TRUE(form.key(*m, ProjectInfoField::ConstructionCost, '5', "12345678905").accepted);
    // Twelve characters are refused. The limit is on the length of the resulting text, not on how
    // full the box already was.
    EXPECT_FALSE(form.key(*m, ProjectInfoField::ConstructionCost, '5', "123456789015").accepted);
}

TEST_F(ProjectInfoRules, BoxesThatCannotBeTypedInSaySo)
{
    EXPECT_EQ(keyAtEnd(ProjectInfoField::BuildingType, 'a').notice->text, "Select building type from menu");
    EXPECT_FALSE(keyAtEnd(ProjectInfoField::BuildingType, 'a').accepted);
    // A project opened from its file lets the building type box be typed in.
    m->session.projectFromFile = 1;
    EXPECT_TRUE(keyAtEnd(ProjectInfoField::BuildingType, 'a').accepted);
    EXPECT_EQ(keyAtEnd(ProjectInfoField::EnergyCodeName, 'a').notice->text, "Cannot be edited!");
    // clicked is static and returns a notice only for boxes that cannot be edited; SchemeNumber
    // gets none.
    EXPECT_EQ(ProjectInfoFormState::clicked(ProjectInfoField::BuildingType)->title, "Building Type, Non-edit item.");
    EXPECT_FALSE(ProjectInfoFormState::clicked(ProjectInfoField::SchemeNumber));
}

TEST_F(ProjectInfoRules, OkChecksTheYearAndTheNumbersThenStoresEveryBox)
{
    const struct {
        const char* year;
        const char* area;
        const char* refusal;
    } cases[] = {
        {"2026", "1200", nullptr},
        {"", "1200", nullptr},
        {"202a", "1200", "You should put the construction year."},
        // A year as the simulation reads its line.
        {"2026 ", "1200", nullptr},
        {"2026.", "1200", nullptr},
        {"2026,", "1200", nullptr},
        {"2026,5", "1200", "Evaluation Year must be a number, not \"2026,5\"."},
        {"2026", "12x0", "Floor Area must be a number, not \"12x0\"."},  // pasted past the key filter
        {"2026", "19 200", "Floor Area must be a number, not \"19 200\"."},  // blanks pass the key filter
    };
    for (const auto& c : cases) {
        // A new activation for each case, since a form left open would keep the previous case's
        // typed boxes.
        form.close();
        form.activate(*m);
        form.edited(ProjectInfoField::EvaluationYear, c.year);
        form.edited(ProjectInfoField::FloorArea, c.area);
        // The other number boxes get valid values so that only the year and the area decide each
        // case.
        form.edited(ProjectInfoField::OccupiedDays, "5");
        for (int box : {ProjectInfoField::Rotation, ProjectInfoField::ConstructionCost, ProjectInfoField::Holidays})
            form.edited(box, "0");
        const auto refusal = form.confirm(*m);
        if (c.refusal) {
            ASSERT_TRUE(refusal) << c.year << " " << c.area;
            EXPECT_EQ(refusal->text, c.refusal);
            // After a refusal, the project still holds "p10", so nothing was stored.
            EXPECT_EQ(m->identity.projectInfo[ProjectInfoField::OccupiedDays], "p10");
        } else {
            EXPECT_FALSE(refusal) << c.year << " " << c.area;
            EXPECT_EQ(m->identity.projectInfo[ProjectInfoField::FloorArea], c.area);
            // A taken case stored "5"; putting "p10" back lets a later refusal show again that
            // nothing was stored.
            m->identity.projectInfo[ProjectInfoField::OccupiedDays] = "p10";
        }
    }
}

TEST_F(ProjectInfoRules, UndoLastRestoresTheLastChangesInTurnAndCancelDropsTheRest)
{
    form.edited(ProjectInfoField::SchemeNumber, "Scheme 2");
    form.edited(ProjectInfoField::DesignStage, "Final");
    form.edited(ProjectInfoField::DesignStage, "Final design");
    form.edited(ProjectInfoField::ProjectName, "Annex");
    // applyToProject is static and writes straight into the model, apart from the form's own
    // boxes.
    ProjectInfoFormState::applyToProject(*m, ProjectInfoField::ProjectName, "Annex");
    // Titles name the project with its location, as they name a project opened from its file.
    EXPECT_EQ(m->identity.projectName, "Annex, p3, ");
    // undo returns the box it restored. Its two DesignStage edits go back together in one step, to
    // the project's "p4", below.
    EXPECT_EQ(form.undo(), ProjectInfoField::ProjectName);
    EXPECT_EQ(form.box(ProjectInfoField::ProjectName), "p1");
    EXPECT_EQ(form.undo(), ProjectInfoField::DesignStage);
    EXPECT_EQ(form.box(ProjectInfoField::DesignStage), "p4");
    EXPECT_EQ(form.box(ProjectInfoField::SchemeNumber), "Scheme 2");
    EXPECT_EQ(form.undo(), ProjectInfoField::SchemeNumber);
    // With every change undone, undo returns nothing.
    EXPECT_FALSE(form.undo());

    form.edited(ProjectInfoField::SchemeNumber, "Scheme 3");
    // Cancel brings back the project's "p5" without stepping through the undo list.
    form.cancel(*m);
    EXPECT_EQ(form.box(ProjectInfoField::SchemeNumber), "p5");
}

TEST_F(ProjectInfoRules, RotationAndFloorAreaReachTheProjectAtOnce)
{
    m->identity.projectInfo[ProjectInfoField::Rotation] = " 15";
    m->sketch.buildingRotationText = " 15";
    form.close();
    form.activate(*m);
    form.edited(ProjectInfoField::Rotation, " 45");
    // The typed rotation reaches the sketch before OK, both as a number and as text.
    ProjectInfoFormState::applyToProject(*m, ProjectInfoField::Rotation, " 45");
    EXPECT_FLOAT_EQ(m->sketch.buildingRotation, 45);
    EXPECT_EQ(m->sketch.buildingRotationText, " 45");  // the rotation the sketch opens with
    form.cancel(*m);  // the typed rotation goes back with its box
    EXPECT_FLOAT_EQ(m->sketch.buildingRotation, 15);
    EXPECT_EQ(m->sketch.buildingRotationText, " 15");
    // Confirmed, it is the building's one rotation, in the sketch's form.
    for (const auto& [box, text] : std::vector<std::pair<int, const char*>>{
             {ProjectInfoField::EvaluationYear, "2025"}, {ProjectInfoField::Rotation, " 15"},
             {ProjectInfoField::FloorArea, "1000"}, {ProjectInfoField::ConstructionCost, "200"},
             {ProjectInfoField::OccupiedDays, "5"}, {ProjectInfoField::Holidays, "10"}})
        m->identity.projectInfo[static_cast<std::size_t>(box)] = text;
    form.close();
    form.activate(*m);
    form.edited(ProjectInfoField::Rotation, "90");
    const auto refused = form.confirm(*m);
    EXPECT_FALSE(refused) << refused->text;
    EXPECT_EQ(m->identity.projectInfo[ProjectInfoField::Rotation], "90");
    // The project box stores "90" as typed, but the sketch keeps it in its own form, with a
    // leading blank.
    EXPECT_EQ(m->sketch.buildingRotationText, " 90");

    EXPECT_TRUE(ProjectInfoFormState::reachesProject(ProjectInfoField::Rotation));
    EXPECT_FALSE(ProjectInfoFormState::reachesProject(ProjectInfoField::SchemeNumber));
    ProjectInfoFormState::applyToProject(*m, ProjectInfoField::Rotation, " 30");
    ProjectInfoFormState::applyToProject(*m, ProjectInfoField::FloorArea, " 30");
    EXPECT_FLOAT_EQ(m->sketch.buildingRotation, 30);
    // Applying a rotation and a floor area each sets its session flag to 1.
    EXPECT_EQ(m->session.orientationChanged, 1);
    EXPECT_EQ(m->session.floorAreaChanged, 1);
}

TEST_F(ProjectInfoRules, TheHintAndTheBuildingTypeMenuNotice)
{
    // The hint blinks once the weather step is done and the Project Information step is not.
    m->session.workflowSteps[WorkflowStep::Weather] = 1;
    EXPECT_TRUE(infoHintBlinks(*m));
    // With an energy code set, the building type menu gives no notice.
    EXPECT_FALSE(buildingTypeMenuNotice(*m));
    m->session.workflowSteps[WorkflowStep::ProjectInformation] = 1;
    EXPECT_FALSE(infoHintBlinks(*m));
    m->identity.energyCode = EnergyCode::None;
    // With no energy code, the menu gives a notice.
    EXPECT_EQ(buildingTypeMenuNotice(*m)->title, "Energy code not specified..");
    m->session.buildingTypeUnset = 0;
    // Once buildingTypeUnset is 0, no notice is given, even with no energy code.
    EXPECT_FALSE(buildingTypeMenuNotice(*m));
}

}  // namespace
}  // namespace haldrix
