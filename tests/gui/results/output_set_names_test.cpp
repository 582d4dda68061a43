// Output sets named by the file system's own names: "\" is a character of a set's name or of its
// folder's, and a name that is a folder is refused before anything is asked or written.
#include "gui/results/results_forms_fixture.h"
#include "gui/support/list_click.h"
#include "platform/qt/folder_file_chooser.h"
#include "results/output_set_forms.h"
#include "support/files.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace haldrix::test {
namespace {

// A set saved into the folder "a\b" (beside the folder a with b in it) is written there whole; a
// set typed "x\y" beside the set y.ot1 of the folder x is a new set of that name, asked about by
// nothing, and the set of the folder x keeps every file, its hourly files too (a set saved without
// hourly files removes its own); picking x\y.ot1 in the retrieve dialog retrieves that set.
TEST(OutputSetNames, ABackslashIsACharacterOfASetsName)
{
    RunOutputs d;
    fs::create_directories(d.sets + "/a/b");
    fs::create_directories(d.sets + "/a\\b");
    fs::create_directories(d.sets + "/x");
    const std::string other = "the set of the folder x\r\n";
    for (const char* member : {"y.ot1", "y-ot1.flt", "y-ot1-Energy.hry", "y-ot1-Temp.hry", "y-ot1-Weth.hry"})
        d.app.write(std::string("sets/x/") + member, other);

    d.area.state().hourlyOutput = 1;
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets + "/a\\b"));
    d.typeName("saveoutform", "outputname", "trial");
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    EXPECT_EQ(testsupport::readFile(d.sets + "/a\\b/trial.ot1"), d.app.read("temp/kcalc$.out"));
    EXPECT_EQ(testsupport::readFile(d.sets + "/a\\b/trial-ot1.flt"), "comfort\r\n");
    EXPECT_EQ(testsupport::readFile(d.sets + "/a\\b/trial-ot1-Weth.hry"), "Kweth$.hry");
    EXPECT_TRUE(fs::is_empty(d.sets + "/a/b"));

    d.area.state().hourlyOutput = 0;
    d.services.messages.answers = {MessageAnswer::Yes};
    d.area.showSaveDialogFromResults();
    ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
    d.typeName("saveoutform", "outputname", "x\\y");
    ASSERT_TRUE(d.save().save()) << d.services.lastShown();
    EXPECT_TRUE(d.services.messages.shown.empty()) << d.services.lastShown();
    EXPECT_EQ(testsupport::readFile(d.sets + "/x\\y.ot1"), d.app.read("temp/kcalc$.out"));
    EXPECT_EQ(testsupport::readFile(d.sets + "/x\\y-ot1.flt"), "comfort\r\n");
    for (const char* member : {"y.ot1", "y-ot1.flt", "y-ot1-Energy.hry", "y-ot1-Temp.hry", "y-ot1-Weth.hry"})
        EXPECT_EQ(testsupport::readFile(d.sets + "/x/" + member), other) << member;
    EXPECT_EQ(d.model().tempResults.savedAs, d.sets + "/x\\y.ot1");

    d.area.state().outputViewKind = results::OutputViewKind::Retrieve;
    d.area.showRetrieveDialog();
    ASSERT_TRUE(d.select().browser().setFolderPath(d.sets));
    ASSERT_TRUE(clickListItem(*d.form("selectview")->findChild<QListWidget*>("File1"), "x\\y.ot1"));
    ASSERT_TRUE(d.select().retrieve()) << d.services.lastShown();
    EXPECT_EQ(d.model().tempResults.savedAs, d.sets + "/x\\y.ot1");
}

// A set whose name, or the name of one of its files, is a folder is refused at once, naming that
// folder: no question to replace the set, nothing written, no folder removed (also one where a set
// saved without hourly files would remove its hourly file), and the dialog keeps what was typed.
TEST(OutputSetNames, ASetWhoseFileIsAFolderIsRefusedAtOnce)
{
    const struct {
        const char* typed;
        const char* folder;
        bool hourly;
    } cases[] = {
        {"fold", "fold.ot1", true},
        {"comfort", "comfort-ot1.flt", true},
        {"hourly", "hourly-ot1-Temp.hry", true},
        {"without", "without-ot1-Energy.hry", false},
    };
    for (const auto& c : cases) {
        RunOutputs d;
        d.area.state().hourlyOutput = c.hourly ? 1 : 0;
        const std::string folder = d.sets + "/" + c.folder;
        fs::create_directories(folder);
        d.services.messages.answers = {MessageAnswer::Yes};
        d.area.showSaveDialogFromResults();
        ASSERT_TRUE(d.save().browser().setFolderPath(d.sets));
        d.typeName("saveoutform", "outputname", c.typed);
        EXPECT_FALSE(d.save().save()) << c.typed;
        ASSERT_EQ(d.services.messages.shown.size(), 1u) << c.typed;
        EXPECT_EQ(d.services.messages.shown[0].title, "Save Output");
        EXPECT_EQ(d.services.messages.shown[0].text,
                  folder + " is a folder.  Please choose another name for the output set.");
        EXPECT_TRUE(d.visible("saveoutform")) << c.typed;
        EXPECT_EQ(d.form("saveoutform")->findChild<QLineEdit*>("outputname")->text(), c.typed);
        EXPECT_TRUE(fs::is_directory(folder)) << c.typed;
        EXPECT_EQ(std::distance(fs::directory_iterator(d.sets), fs::directory_iterator()), 1) << c.typed;
    }
}

}  // namespace
}  // namespace haldrix::test
