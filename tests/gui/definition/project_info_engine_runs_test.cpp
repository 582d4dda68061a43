// Whatever Project Information's OK lets through runs in the engine: each sample (I-P and SI)
// takes each number typed key by key into its box, and OK either refuses it with a message naming
// the box and the range the simulation takes, the box keeping what was typed and the project its
// value, or stores it, and the engine's input check of a run started from the run dialog ends
// with status 0.
#include "definition/project_info_rules.h"

#include "definition/key_filter.h"
#include "gui/support/sample_in_engine.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

class ProjectInfoEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    // Types `text` over the whole box, key by key as its filter lets it through, and presses OK:
    // the refusal, if any.
    std::optional<InfoNotice> typeAndConfirm(int box, const std::string& text)
    {
        ProjectModel& m = *sample.model;
        form.activate(m);
        form.edited(box, "");
        std::string now;
        for (char key : text) {
            const std::string after = now + key;
            if (form.key(m, box, key, textAfterKey(now, 0, 0, now.size(), key)).accepted)
                form.edited(box, now = after);
        }
        EXPECT_EQ(form.box(box), text) << "the box takes every key typed";
        return form.confirm(m);
    }

    // The project's text of `box` as it was opened comes back.
    void restore(int box, const std::string& text)
    {
        sample.model->identity.projectInfo[static_cast<std::size_t>(box)] = text;
        form.close();
    }

    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
    ProjectInfoFormState form;
};

struct Typed {
    int box;
    std::string text;
    std::string refusal;  // empty: OK takes it and the engine runs it
};

TEST_P(ProjectInfoEngineRuns, EveryNumberOkLetsThroughRuns)
{
    const int units = sample.model->identity.unitSystem;
    std::vector<Typed> cases = {
        // The year as the simulation reads its line: a year below 100 is none of its years (the run
        // dialog's Year box alone reads one as of this century); an empty box is no year.
        {ProjectInfoField::EvaluationYear, "1900", ""},
        {ProjectInfoField::EvaluationYear, "2100", ""},
        {ProjectInfoField::EvaluationYear, "19", "Evaluation Year must lie within 1900 to 2100, not \"19\"."},
        {ProjectInfoField::EvaluationYear, "1", "Evaluation Year must lie within 1900 to 2100, not \"1\"."},
        {ProjectInfoField::EvaluationYear, "", "Evaluation Year is not given: it must lie within 1900 to 2100."},
        {ProjectInfoField::EvaluationYear, "0", "Evaluation Year must lie within 1900 to 2100, not \"0\"."},
        {ProjectInfoField::EvaluationYear, "1899", "Evaluation Year must lie within 1900 to 2100, not \"1899\"."},
        {ProjectInfoField::EvaluationYear, "2101", "Evaluation Year must lie within 1900 to 2100, not \"2101\"."},
        {ProjectInfoField::EvaluationYear, "12345", "Evaluation Year must lie within 1900 to 2100, not \"12345\"."},
        // Both samples are occupied 5 days a week: 260 days a year.
        {ProjectInfoField::Holidays, "259", ""},
        {ProjectInfoField::Holidays, "260", "Annual Holidays must be fewer than the 260 occupied days of the year, not \"260\"."},
        // Held in single precision, as the run holds it: 259.99999 is 260.
        {ProjectInfoField::Holidays, "259.99999",
         "Annual Holidays must be fewer than the 260 occupied days of the year, not \"259.99999\" (held as 260 in "
         "single precision)."},
        {ProjectInfoField::Holidays, "259.999", ""},
        {ProjectInfoField::OccupiedDays, "0", "Occ. Days /week must lie within 1 to 7 days a week, not \"0\"."},
        {ProjectInfoField::OccupiedDays, ".5", "Occ. Days /week must lie within 1 to 7 days a week, not \".5\"."},
        {ProjectInfoField::OccupiedDays, "7", ""},
        // A year of the calendar is a whole year.
        {ProjectInfoField::EvaluationYear, "2019.5", "Evaluation Year must be a whole year, not \"2019.5\"."},
        // A blank before a number is written too: past the tenth column, the number is refused (in
        // I-P units: the run of an SI project writes it converted, within the columns).
        {ProjectInfoField::FloorArea, " 1000.00000",
         units == UnitSystem::SI ? ""
                                 : "Floor Area \" 1000.00000\" is longer than the 10 characters the simulation reads."},
    };
    // Each number is written from column 11 as typed and read from the ten columns there: in ten
    // characters it runs, in eleven it is refused. The run of an SI project writes it converted, or
    // as the same number, within them, and runs it.
    const std::pair<int, const char*> widened[] = {
        {ProjectInfoField::EvaluationYear, "2019"}, {ProjectInfoField::Rotation, "0.1"},
        {ProjectInfoField::FloorArea, "1000"},      {ProjectInfoField::ConstructionCost, "100"},
        {ProjectInfoField::OccupiedDays, "5"},      {ProjectInfoField::Holidays, "10"}};
    for (const auto& [box, value] : widened) {
        const std::string wider = test::widenedText(value, 11);
        cases.push_back({box, test::widenedText(value, 10), ""});
        cases.push_back({box, wider,
                         units == UnitSystem::SI
                             ? ""
                             : projectInfoBoxName(box) + " \"" + wider +
                                   "\" is longer than the 10 characters the simulation reads."});
    }
    // One day a week is 52 days a year: fewer than the office's 10 holidays, not the school's 60.
    const std::string holidays = trimmed(sample.model->identity.projectInfo[ProjectInfoField::Holidays]);
    cases.push_back({ProjectInfoField::OccupiedDays, "1",
                     numberOf(holidays) < 52 ? ""
                                             : "Annual Holidays must be fewer than the 52 occupied days of the year, "
                                               "not \"" + holidays + "\"."});
    const struct {
        int box;
        EngineValue value;
    } ranged[] = {{ProjectInfoField::FloorArea, EngineValue::ProjectFloorArea},
                  {ProjectInfoField::ConstructionCost, EngineValue::ConstructionCost},
                  {ProjectInfoField::Holidays, EngineValue::Holidays}};
    for (const auto& r : ranged) {
        const test::BoundaryTexts texts = test::boundaryTexts(r.value, units);
        for (const std::string& text : texts.taken)
            if (r.box != ProjectInfoField::Holidays || text == "0")
                cases.push_back({r.box, text, ""});
        for (const std::string& text : texts.refused)
            cases.push_back({r.box, text, "must lie within " + engineRangeText(r.value, units) + ", not \"" + text + "\"."});
    }
    for (const Typed& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.box) + " typed \"" + c.text + "\"");
        const std::string held = sample.model->identity.projectInfo[static_cast<std::size_t>(c.box)];
        const std::optional<InfoNotice> refusal = typeAndConfirm(c.box, c.text);
        if (!c.refusal.empty()) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_NE(refusal->text.find(c.refusal), std::string::npos) << refusal->text;
            EXPECT_EQ(refusal->title, "Error");
            EXPECT_EQ(form.box(c.box), c.text) << "the box keeps what was typed";
            EXPECT_EQ(sample.model->identity.projectInfo[static_cast<std::size_t>(c.box)], held);
        } else {
            EXPECT_FALSE(refusal.has_value()) << refusal->text;
            const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
            EXPECT_EQ(run.refusal, "");
            EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
            EXPECT_EQ(run.engine.errors, "");
        }
        restore(c.box, held);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, ProjectInfoEngineRuns,
                         ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
