// Project Information's number boxes emptied box by box in each sample (I-P and SI): what OK takes,
// it takes again once the project is saved (in its own units and in the other ones) and opened
// again, an empty box is saved empty and never as a number nobody typed, and the run judges the
// project as OK did, in its words. A "0.0" stored by an older save is the number 0, kept to the
// byte, and judged alike by OK and the run.
#include "definition/project_info_rules.h"

#include "gui/support/sample_in_engine.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_save.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

constexpr const char* pleaseGiveIt = "  Please give it in Project Information before the run.";

class ProjectInfoEmptiedBoxes : public ::testing::TestWithParam<const char*> {
protected:
    // Project Information opened on `m`, `boxes` emptied and OK pressed: the refusal, if any.
    static std::optional<InfoNotice> emptyAndConfirm(ProjectModel& m, const std::vector<int>& boxes)
    {
        ProjectInfoFormState form;
        form.activate(m);
        for (int box : boxes)
            form.edited(box, "");
        return form.confirm(m);
    }
    // OK's refusal of `m` as it stands, empty when OK takes it.
    static std::string okRefusal(ProjectModel& m)
    {
        const std::optional<InfoNotice> refusal = emptyAndConfirm(m, {});
        return refusal ? refusal->text : "";
    }

    // A project file opened into a program of its own.
    std::unique_ptr<ProjectModel> opened(const std::string& path)
    {
        auto m = std::make_unique<ProjectModel>();
        applyStartupDefaults(*m);
        m->appPath = sample.app.path();
        OpenProject(*m, ProjectSource::File, path);
        return m;
    }

    // The value of the line of `file` that begins with `key`, from column 11.
    static std::string valueOf(const std::string& file, const char* key)
    {
        for (const std::string& line : splitLines(file))
            if (line.rfind(key, 0) == 0)
                return line.substr(std::string(key).size());
        ADD_FAILURE() << "no line " << key;
        return {};
    }

    // The sample's file with the value of the line `key` replaced by `value`, written as `name`.
    std::string sampleWith(const char* key, const std::string& value, const std::string& name)
    {
        std::string lines;
        for (const std::string& line : splitLines(sample.app.read("sample/" + std::string(GetParam()))))
            lines += (line.rfind(key, 0) == 0 ? key + value : line) + "\r\n";
        sample.app.write(name, lines);
        return sample.app.file(name);
    }

    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
};

const int numberBoxes[] = {ProjectInfoField::EvaluationYear, ProjectInfoField::Rotation, ProjectInfoField::FloorArea,
                           ProjectInfoField::ConstructionCost, ProjectInfoField::OccupiedDays,
                           ProjectInfoField::Holidays};

std::string boxesText(const std::vector<int>& boxes)
{
    std::string text;
    for (int box : boxes)
        text += projectInfoBoxName(box) + "; ";
    return text;
}

// A project with a building type: the run needs its year and its occupied days, and OK refuses
// them emptied in the run's words; every other number may stay empty, which is saved empty in
// either units, read back empty, taken again by OK and run by the engine.
TEST_P(ProjectInfoEmptiedBoxes, WhatOkTakesItTakesAgainAfterASaveAndTheRunTakesIt)
{
    const std::string year = "Evaluation Year is not given: it must lie within 1900 to 2100.";
    const std::string days = "Occ. Days /week is not given: it must lie within 1 to 7 days a week.";
    const struct {
        std::vector<int> boxes;
        std::string refusal;  // empty: OK takes them
    } cases[] = {
        {{ProjectInfoField::EvaluationYear}, year},
        {{ProjectInfoField::Rotation}, ""},
        {{ProjectInfoField::FloorArea}, ""},
        {{ProjectInfoField::ConstructionCost}, ""},
        {{ProjectInfoField::OccupiedDays}, days},
        {{ProjectInfoField::Holidays}, ""},
        {{ProjectInfoField::Rotation, ProjectInfoField::FloorArea, ProjectInfoField::ConstructionCost,
          ProjectInfoField::Holidays},
         ""},
        {{std::begin(numberBoxes), std::end(numberBoxes)}, year},
        {{ProjectInfoField::OccupiedDays, ProjectInfoField::Holidays, ProjectInfoField::FloorArea}, days},
    };
    const ProjectModel opened0 = *sample.model;
    const int units = sample.model->identity.unitSystem;
    const int otherUnits = units == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI;
    for (const auto& c : cases) {
        SCOPED_TRACE("emptied " + boxesText(c.boxes));
        *sample.model = opened0;
        const std::optional<InfoNotice> refusal = emptyAndConfirm(*sample.model, c.boxes);
        if (!c.refusal.empty()) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->text, c.refusal);
            EXPECT_EQ(refusal->title, "Error");
            EXPECT_EQ(sample.model->identity.projectInfo, opened0.identity.projectInfo) << "nothing is stored";
            continue;
        }
        ASSERT_FALSE(refusal) << refusal->text;
        for (int box : c.boxes)
            EXPECT_EQ(sample.model->identity.projectInfo[static_cast<std::size_t>(box)], "");

        // Saved in the project's units and in the other ones: each emptied line is its key alone.
        SaveProjectAs(*sample.model, sample.app.file("temp/other.inp"), otherUnits);
        SaveProjectAs(*sample.model, sample.app.file("temp/own.inp"), units);
        for (const char* name : {"temp/own.inp", "temp/other.inp"})
            for (int box : c.boxes)
                EXPECT_EQ(valueOf(sample.app.read(name), projectBlockKeys[static_cast<std::size_t>(box)]), "")
                    << name << ": " << projectInfoBoxName(box) << " is saved as a number nobody typed";

        // Opened again, from either file: the boxes are empty, OK takes them again, and the run
        // takes the project (its engine input holds them empty, which the engine reads as 0).
        for (const char* name : {"temp/other.inp", "temp/own.inp"}) {
            SCOPED_TRACE(name);
            sample.model = opened(sample.app.file(name));
            for (int box : c.boxes)
                EXPECT_EQ(sample.model->identity.projectInfo[static_cast<std::size_t>(box)], "");
            EXPECT_EQ(okRefusal(*sample.model), "");
        }
        const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
        EXPECT_EQ(run.refusal, "");
        EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
        EXPECT_EQ(run.engine.errors, "");
        for (int box : c.boxes)
            EXPECT_EQ(valueOf(sample.app.read("temp/Kcalc$.inp"), projectBlockKeys[static_cast<std::size_t>(box)]), "");
    }
}

// A project file that holds an empty year or empty occupied days (a hand, another program, or a
// project saved before its building type) opens with them empty; OK refuses them in the run's
// words, and the run refuses them too: the project's empty days in OK's words, and the run
// dialog's Year box, which shows the project's empty year, in the dialog's own.
TEST_P(ProjectInfoEmptiedBoxes, TheRunRefusesAnEmptyYearOrEmptyDaysAsOkDoes)
{
    sample.model = opened(sampleWith("Occ. Days ", "", "empty-days.inp"));
    EXPECT_EQ(sample.model->identity.projectInfo[ProjectInfoField::OccupiedDays], "");
    const std::string days = "Occ. Days /week is not given: it must lie within 1 to 7 days a week.";
    EXPECT_EQ(okRefusal(*sample.model), days);
    EXPECT_EQ(sample.checkThroughRunForm().refusal, days + pleaseGiveIt);

    sample.model = opened(sampleWith("Con. Year ", "", "empty-year.inp"));
    EXPECT_EQ(okRefusal(*sample.model), "Evaluation Year is not given: it must lie within 1900 to 2100.");
    const RunEntries entries = sample.runFormEntries();
    EXPECT_EQ(entries.year, "");
    EXPECT_EQ(sample.checkThroughRunForm(entries).refusal,
              "The Year box is empty.  Please enter the year of the simulation, for example 2019.");
    EXPECT_EQ(sample.model->identity.projectInfo[ProjectInfoField::EvaluationYear], "") << "the run gave no year";
}

// A project saved before with an emptied box holds "0.0" there. It opens, and a save writes it back
// to the byte: it is the number 0, which the run takes as none for the rotation, the floor area
// (the zones' own), the construction cost and the holidays. No year is 0, which the simulation
// refuses, nor is any week without an occupied day: OK and the run refuse both, in one wording,
// rather than run a year of 0 as 2000 unsaid.
TEST_P(ProjectInfoEmptiedBoxes, AZeroStoredByAnOlderSaveIsTheNumberZero)
{
    const struct {
        int box;
        std::string okRefusal;   // empty: taken, and the run runs
        std::string runRefusal;
    } cases[] = {
        {ProjectInfoField::EvaluationYear, "Evaluation Year must lie within 1900 to 2100, not \"0.0\".",
         "Evaluation Year must lie within 1900 to 2100, not \"0.0\"." + std::string(pleaseGiveIt)},
        {ProjectInfoField::Rotation, "", ""},
        {ProjectInfoField::FloorArea, "", ""},
        {ProjectInfoField::ConstructionCost, "", ""},
        {ProjectInfoField::OccupiedDays, "Occ. Days /week must lie within 1 to 7 days a week, not \"0.0\".",
         "Occ. Days /week must lie within 1 to 7 days a week, not \"0.0\"." + std::string(pleaseGiveIt)},
        {ProjectInfoField::Holidays, "", ""},
    };
    for (const auto& c : cases) {
        const char* key = projectBlockKeys[static_cast<std::size_t>(c.box)];
        SCOPED_TRACE(key);
        const std::string path = sampleWith(key, "0.0", "zero.inp");
        sample.model = opened(path);
        EXPECT_EQ(sample.model->identity.projectInfo[static_cast<std::size_t>(c.box)], "0.0");
        const std::string stored = sample.app.read("zero.inp");
        WriteProjectFileAt(*sample.model, sample.app.file("again.inp"), stored.substr(0, 10),
                           sample.model->identity.weatherSeedText, sample.model->identity.unitSystem,
                           sample.model->identity.unitSystem);
        EXPECT_EQ(sample.app.read("again.inp"), stored) << "the project is saved as it was read";

        EXPECT_EQ(okRefusal(*sample.model), c.okRefusal);
        const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
        EXPECT_EQ(run.refusal, c.runRefusal);
        if (c.runRefusal.empty()) {
            EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
            EXPECT_EQ(run.engine.errors, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSamples, ProjectInfoEmptiedBoxes, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix
