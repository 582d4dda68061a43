// A surface that names a wall or window type the project file does not list (a type renumbered by
// hand): the run refuses it before the engine, naming the zone, the surface row and the type; the
// zone editor's OK leaves it as the file gives it, so that the catalog's type of that number never
// takes the file's place unseen, and a save writes the file back as read. A type the user picks or
// types for the row comes into use, and the project runs.
#include "zones/type_picker_state.h"
#include "zones/zone_editor_state.h"

#include "gui/support/sample_in_engine.h"
#include "model/files/project_file_writer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace haldrix::zones {
namespace {

constexpr int zone21 = 6;        // the office's zone 2-1, whose fourth surface is a roof of wall type 1
constexpr int roofRow = 4;
constexpr const char* unlistedRefusal =
    "In zone 2-1, surface row 4 names wall type 1, which the project's wall types do not list.  Please correct it "
    "in Zone Description before the run.";

class UnlistedTypes : public ::testing::Test {
protected:
    UnlistedTypes()
    {
        // The office's wall type 1 renumbered 2: its roofs name a type the file no longer lists.
        file = sample.app.read(std::string("sample/") + test::officeSample);
        const std::string first = "\r\nID. #      1\r\n";
        file.replace(file.find(first), first.size(), "\r\nID. #      2\r\n");
        sample.app.write("temp/renumbered.inp", file);
        sample.reopen("temp/renumbered.inp");
    }
    ProjectModel& model() { return *sample.model; }
    // The zone editor on zone 2-1, `edit` made, then OK.
    void okOnZone21(const std::function<void(ZoneEditorState&)>& edit)
    {
        ASSERT_EQ(model().zoning.zones[zone21].number, "2-1");
        ZoneEditorState editor;
        editor.open(model(), zone21);
        edit(editor);
        ASSERT_TRUE(editor.checkForCommit(model())) << services.lastShown();
        editor.commit(model());
    }
    std::string saved()
    {
        const int units = model().identity.unitSystem;
        WriteProjectFileAt(model(), sample.app.file("temp/again.inp"), file.substr(0, 10),
                           model().identity.weatherSeedText, units, units);
        return sample.app.read("temp/again.inp");
    }
    void expectRuns()
    {
        const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
        EXPECT_EQ(run.refusal, "");
        EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
    }

    test::ScopedServices services;
    test::SampleInEngine sample{test::officeSample};
    std::string file;
};

TEST_F(UnlistedTypes, TheRunNamesTheZoneTheRowAndTheType)
{
    sample.expectRunOfFile("temp/renumbered.inp", unlistedRefusal);
}

TEST_F(UnlistedTypes, OkWithoutAnEditKeepsTheFilesNumberAndAddsNoTypeOfTheCatalog)
{
    okOnZone21([](ZoneEditorState&) {});
    EXPECT_EQ(model().envelope.wallTypes[1].inUse, 0);
    EXPECT_EQ(saved(), file);
    EXPECT_EQ(sample.checkThroughRunForm().refusal, unlistedRefusal);
}

TEST_F(UnlistedTypes, ATypePickedForTheRowComesIntoUseAndRuns)
{
    okOnZone21([this](ZoneEditorState& editor) {
        TypePickerState picker;
        picker.open(model(), TypeTable::Walls);
        editor.chooseWallIdRow(roofRow);
        const std::string before = editor.cell(roofRow, WallIdColumn);
        picker.pick(1, editor);
        EXPECT_EQ(editor.cell(roofRow, WallIdColumn), before) << "the same number, picked";
    });
    EXPECT_EQ(model().envelope.wallTypes[1].inUse, 1);
    saved();
    sample.reopen("temp/again.inp");
    EXPECT_EQ(model().envelope.wallTypes[1].inUse, 1) << "the save lists the type picked";
    expectRuns();
}

TEST_F(UnlistedTypes, ATypeTypedForTheRowComesIntoUseAndRuns)
{
    okOnZone21([](ZoneEditorState& editor) {
        editor.editCell(roofRow, WallIdColumn, editor.cell(roofRow, WallIdColumn));
    });
    EXPECT_EQ(model().envelope.wallTypes[1].inUse, 1);
    expectRuns();
}

TEST_F(UnlistedTypes, APickGivenUpLeavesTheRowAsTheFileGivesIt)
{
    okOnZone21([this](ZoneEditorState& editor) {
        TypePickerState picker;
        picker.open(model(), TypeTable::Walls);
        editor.chooseWallIdRow(roofRow);
        picker.pick(1, editor);
        picker.undoSelect(editor);
    });
    EXPECT_EQ(model().envelope.wallTypes[1].inUse, 0);
    EXPECT_EQ(saved(), file);
}

}  // namespace
}  // namespace haldrix::zones
