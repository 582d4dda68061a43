// File names as the user types them and as other programs write them, walked through the project
// dialogs as a user does: a name with letters beyond ASCII is saved under that name in the file
// system's encoding (UTF-8), listed as typed and opened by picking it; a file or folder so named by
// another program is listed, opens and takes saves; a name older versions wrote in Latin-1 bytes
// still opens from the list; the longest name the file system takes is saved, and a longer one is
// refused by the name the user gave. The project's contents keep their bytes.
#include "gui/support/list_click.h"
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"
#include "paths/file_path.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/exit_form.h"
#include "shell/open_project_form.h"
#include "shell/save_project_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// Names as the file system holds them: UTF-8.
const std::string cafe = "my office caf\xC3\xA9 \xC3\xBC" "ber";  // "my office café über"
const std::string muller = "M\xC3\xBCller";                        // "Müller"
const std::string buro = "B\xC3\xBCro";                            // "Büro"

QString shown(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

class FileNames : public test::ShellFixture {
protected:
    FileNames()
    {
        startIn(false);
        openSample("Office-Miami.inp");
        fs::create_directories(app.file("projects/" + buro));
        messages.shown.clear();
    }

    // File > Save Project File: the folder chosen, the name typed, OK.
    SaveProjectForm& saveAs(const std::string& folder, const QString& typed)
    {
        shell->saveProject();
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        EXPECT_TRUE(save.isVisible()) << lastText();
        EXPECT_TRUE(save.chooser().setFolderPath(folder));
        save.nameBox().setText(typed);
        control<QPushButton>(save, "okbutton").click();
        return save;
    }
    // File > Open Existing Project, the folder chosen: the dialog.
    OpenProjectForm& openDialogIn(const std::string& folder)
    {
        shell->openExistingProject();
        OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
        EXPECT_TRUE(open.isVisible());
        EXPECT_TRUE(open.chooser().setFolderPath(folder));
        return open;
    }
    static QListWidgetItem* listed(QWidget& dialog, const char* list, const QString& name)
    {
        const QList<QListWidgetItem*> found = control<QListWidget>(dialog, list).findItems(name, Qt::MatchExactly);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The name clicked in the dialog's file list, then OK: true when the project was retrieved.
    bool openByPicking(OpenProjectForm& open, const QString& name)
    {
        if (!test::clickListItem(control<QListWidget>(open, "File1"), name))
            return false;
        control<QPushButton>(open, "okbutton").click();
        return lastTitle() == "Project Retrieved";
    }
    std::vector<std::string> temporaryFilesIn(const std::string& folder) const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                found.push_back(entry.path().filename().string());
        return found;
    }
};

TEST_F(FileNames, ANameTypedBeyondAsciiIsSavedListedAndOpenedAsTyped)
{
    const std::string folder = app.file("projects");
    saveAs(folder, shown(cafe));
    const std::string saved = "projects/" + cafe + ".inp";
    ASSERT_TRUE(app.exists(saved)) << lastTitle() << ": " << lastText();
    EXPECT_EQ(differenceFromSample(saved.c_str(), "Office-Miami.inp"), "");
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file(saved));
    EXPECT_EQ(control<QLineEdit>(shell->forms().form<SaveProjectForm>(), "inputname").text(),
              shown(app.file(saved)));

    OpenProjectForm& open = openDialogIn(folder);
    ASSERT_TRUE(openByPicking(open, shown(cafe + ".inp"))) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file(saved));

    // The exit dialog names the file as typed.
    shell->change(ProjectGroup::Identity,
                  [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::ProjectName] = "Changed"; });
    shell->exitProgram();
    ExitForm& exit = shell->forms().form<ExitForm>();
    EXPECT_TRUE(exit.isVisible());
    EXPECT_EQ(control<QLabel>(exit, "Label2").text(), shown(app.file(saved)) + " ?");
    control<QPushButton>(exit, "Cancel").click();
}

TEST_F(FileNames, FilesAndFoldersNamedByAnotherProgramOpenAndTakeSaves)
{
    fs::copy_file(app.file("sample/Office-Miami.inp"), app.file("projects/" + muller + ".inp"));
    fs::copy_file(app.file("sample/School-Minneapolis.inp"), app.file("projects/" + buro + "/plan.inp"));
    const std::string folder = app.file("projects");

    OpenProjectForm& open = openDialogIn(folder);
    ASSERT_TRUE(openByPicking(open, shown(muller + ".inp"))) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/" + muller + ".inp"));

    // The folder entered from the folder list, and a project in it opened.
    OpenProjectForm& again = openDialogIn(folder);
    QListWidgetItem* subfolder = listed(again, "Dir1", shown(buro));
    ASSERT_NE(subfolder, nullptr);
    QListWidget& folders = control<QListWidget>(again, "Dir1");
    emit folders.itemActivated(subfolder);
    EXPECT_EQ(again.chooser().folderPath(), app.file("projects/" + buro));
    ASSERT_TRUE(openByPicking(again, "plan.inp")) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/" + buro + "/plan.inp"));

    // Saved into that folder under a new name: the save dialog starts there.
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    EXPECT_EQ(save.chooser().folderPath(), app.file("projects/" + buro));
    save.nameBox().setText("plan2");
    control<QPushButton>(save, "okbutton").click();
    EXPECT_EQ(app.read("projects/" + buro + "/plan2.inp"), app.read("projects/" + buro + "/plan.inp"))
        << lastTitle() << ": " << lastText();
    EXPECT_TRUE(temporaryFilesIn(app.file("projects/" + buro)).empty());
}

// A file an older version saved with a name in Latin-1 bytes (no UTF-8): the list shows what it
// can of the name, and picking it opens that very file.
TEST_F(FileNames, ANameInAnotherEncodingOpensFromTheList)
{
    const std::string latin1 = "caf\xE9 \xFC" "ber.inp";
    fs::copy_file(app.file("sample/Office-Miami.inp"), app.file("projects/" + latin1));
    OpenProjectForm& open = openDialogIn(app.file("projects"));
    QListWidget& list = control<QListWidget>(open, "File1");
    ASSERT_EQ(list.count(), 1);
    ASSERT_TRUE(openByPicking(open, list.item(0)->text())) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/" + latin1));
}

// The longest name the file system takes (a name of 245 letters, 249 bytes with ".inp", beside
// names of the limit) is saved; one longer than the limit is refused naming the user's file and
// why, and nothing is written.
TEST_F(FileNames, ALongNameIsSavedAndOneTooLongIsRefusedByItsOwnName)
{
    const std::string folder = app.file("projects");
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GE(limit, 249);
    const std::string longName = "Long project " + std::string(231, 'n') + "Y";
    ASSERT_EQ(longName.size(), 245u);
    saveAs(folder, shown(longName));
    ASSERT_TRUE(app.exists("projects/" + longName + ".inp")) << lastTitle() << ": " << lastText();
    EXPECT_EQ(differenceFromSample(("projects/" + longName + ".inp").c_str(), "Office-Miami.inp"), "");
    const std::string longest = std::string(static_cast<std::size_t>(limit) - 6, 'L') + "\xC3\xA9";  // with ".inp"
    saveAs(folder, shown(longest));
    ASSERT_TRUE(app.exists("projects/" + longest + ".inp")) << lastTitle() << ": " << lastText();

    messages.shown.clear();
    const std::string tooLong = "L" + longest;
    SaveProjectForm& save = saveAs(folder, shown(tooLong));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(lastTitle(), "Haldrix Error #  52");
    const std::string path = app.file("projects/" + tooLong + ".inp");
    for (const std::string& part :
         {std::string("The project was not saved."), "cannot save " + paths::pathText(path) + ": its name takes " +
                                                         std::to_string(limit + 1) + " bytes",
          "at most " + std::to_string(limit) + " in a name"})
        EXPECT_NE(lastText().find(part), std::string::npos) << part << " in\n" << lastText();
    EXPECT_EQ(lastText().find(".tmp"), std::string::npos) << lastText();
    std::error_code tooLongToAsk;
    EXPECT_FALSE(fs::exists(path, tooLongToAsk));
    EXPECT_TRUE(temporaryFilesIn(folder).empty());
    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/" + longest + ".inp"));
}

}  // namespace
}  // namespace haldrix
