// File names as the user types them and as other programs write them, walked through the project
// dialogs as a user does: a name with letters beyond ASCII is saved under that name in the file
// system's encoding (UTF-8), listed as typed and opened by picking it; a file or folder so named by
// another program is listed, opens and takes saves; a name older versions wrote in Latin-1 bytes
// still opens from the list; the longest name the file system takes is saved, and a longer one is
// refused by the name the user gave. The project's contents keep their bytes.
#include "common/elided_label.h"
#include "gui/support/list_click.h"
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"
#include "paths/file_path.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/exit_form.h"
#include "shell/open_project_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    EXPECT_EQ(save.nameBox().text(), shown(tooLong));  // what the user typed, to be shortened
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/" + longest + ".inp"));
    control<QPushButton>(save, "cancelbuttton").click();

    // The exit dialog names the project's long path shortened in its middle: its end is read and
    // the dialog stays within the screen.
    shell->change(ProjectGroup::Identity,
                  [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::ProjectName] = "Changed"; });
    shell->exitProgram();
    ExitForm& exit = shell->forms().form<ExitForm>();
    ASSERT_TRUE(exit.isVisible());
    QApplication::processEvents();
    EXPECT_LE(exit.frameGeometry().width(), exit.screen()->availableGeometry().width());
    const auto& file = dynamic_cast<const ElidedLabel&>(control<QLabel>(exit, "Label2"));
    EXPECT_EQ(file.text(), shown(app.file("projects/" + longest + ".inp")) + " ?");
    EXPECT_TRUE(file.shownText().endsWith(QString::fromUtf8("L\xC3\xA9.inp ?"))) << file.shownText().toStdString();
    EXPECT_LE(file.fontMetrics().horizontalAdvance(file.shownText()), file.contentsRect().width());
    if (const char* pictures = std::getenv("HALDRIX_SCREENSHOTS"))
        exit.grab().save(QDir(pictures).filePath("warning-long-path.png"));
    control<QPushButton>(exit, "Cancel").click();
}

// A name is the user's whole text on every road that takes one: a point in it is no extension,
// only ".inp" in any case is, and a name without it gets it. A file of the name cut at its last
// point is neither asked about nor written over, and the open and sample dialogs read the text as
// the save dialog does.
TEST_F(FileNames, ANameIsTheUsersWholeTextOnEveryRoad)
{
    const std::string folder = app.file("projects");
    const std::string other = "HALDRIX   another project\r\n";
    for (const char* cut : {"Office v1.inp", "my.inp", "plan.inp", "v2.inp"})
        app.write(std::string("projects/") + cut, other);
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"Office v1.2 final", "Office v1.2 final.inp"},
        {"my.office (v2) O'Brien's plan", "my.office (v2) O'Brien's plan.inp"},
        {"plan.txt", "plan.txt.inp"},
        {"mixed.Inp", "mixed.Inp"},
        {"upper.INP", "upper.INP"},
        {"v2.1", "v2.1.inp"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        saveAs(folder, QString::fromUtf8(c.typed));
        const std::string saved = std::string("projects/") + c.saved;
        ASSERT_TRUE(app.exists(saved)) << c.typed << ": " << lastTitle() << ": " << lastText();
        EXPECT_EQ(differenceFromSample(saved.c_str(), "Office-Miami.inp"), "") << c.typed;
        EXPECT_EQ(shell->model().identity.projectFilePath, app.file(saved));
        EXPECT_TRUE(messages.shown.empty()) << c.typed << ": " << lastText();  // no file to replace

        // File > Open Existing Project with the same text opens the same file.
        OpenProjectForm& open = openDialogIn(folder);
        open.nameBox().setText(QString::fromUtf8(c.typed));
        control<QPushButton>(open, "okbutton").click();
        EXPECT_EQ(lastTitle(), "Project Retrieved") << c.typed << ": " << lastText();
        EXPECT_EQ(shell->model().identity.projectFilePath, app.file(saved)) << c.typed;
    }
    for (const char* cut : {"Office v1.inp", "my.inp", "plan.inp", "v2.inp"})
        EXPECT_EQ(app.read(std::string("projects/") + cut), other) << cut;

    // A full path typed without its extension, in the open dialog too.
    OpenProjectForm& open = openDialogIn(app.path());
    open.nameBox().setText(QString::fromUtf8((folder + "/Office v1.2 final").c_str()));
    control<QPushButton>(open, "okbutton").click();
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/Office v1.2 final.inp")) << lastText();

    // The sample dialog: a sample named without its extension.
    clickLabel(shell->mainMenu(), "Picture1");
    SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
    samples.nameBox().setText("School-Minneapolis");
    samples.load();
    EXPECT_EQ(lastTitle(), "Sample Project Retrieved") << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("sample/School-Minneapolis.inp"));
}

// A project name typed with its letters in another case than a project there ("OFFICE" beside
// "office.inp"): the question names the file that is there, Yes saves into it and the project is
// named by it; the open dialog reads the same text as the same file.
TEST_F(FileNames, ANameInAnotherCaseIsTheFileOfThatName)
{
    const std::string folder = app.file("projects");
    app.write("projects/office.inp", "HALDRIX   another project\r\n");
    messages.answers = {MessageAnswer::Yes};
    saveAs(folder, "OFFICE");
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();
    EXPECT_EQ(lastText(), folder + "/office.inp already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(differenceFromSample("projects/office.inp", "Office-Miami.inp"), "");
    EXPECT_FALSE(app.exists("projects/OFFICE.inp"));
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/office.inp");

    OpenProjectForm& open = openDialogIn(folder);
    open.nameBox().setText("Office");
    control<QPushButton>(open, "okbutton").click();
    EXPECT_EQ(lastTitle(), "Project Retrieved") << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/office.inp");
}

// Names alike but for the case of any letter, of any script, are one file on the save and open
// roads of a project (ÉCOLE is école.inp, CAFÉ PLAN a café plan.inp another program wrote in
// Latin-1), asked about before a save replaces it; spaces at a name's start are the user's, kept on
// both roads.
TEST_F(FileNames, NamesAlikeButForCaseAreOneFileOnTheSaveAndOpenRoads)
{
    const std::string folder = app.file("projects");
    const struct {
        const char* there;  // a project there before ("" none)
        const char* typed;
        const char* file;
    } cases[] = {
        {"\xC3\xA9" "cole.inp", "\xC3\x89" "COLE", "\xC3\xA9" "cole.inp"},                      // ÉCOLE
        {"caf\xE9 plan.inp", "CAF\xC3\x89 PLAN", "caf\xE9 plan.inp"},                            // Latin-1 café plan
        {"\xCF\x83\xCF\x87\xCE\xAD\xCE\xB4\xCE\xB9\xCE\xBF.inp", "\xCE\xA3\xCE\xA7\xCE\x88\xCE\x94\xCE\x99\xCE\x9F.INP",
         "\xCF\x83\xCF\x87\xCE\xAD\xCE\xB4\xCE\xB9\xCE\xBF.inp"},                                 // ΣΧΈΔΙΟ, σχέδιο
        {"", "  lead", "  lead.inp"},
    };
    for (const auto& c : cases) {
        const std::string there = c.there, path = folder + "/" + c.file;
        if (!there.empty())
            app.write("projects/" + there, "HALDRIX   another project\r\n");
        messages.shown.clear();
        messages.answers = {MessageAnswer::Yes};
        saveAs(folder, QString::fromUtf8(c.typed));
        if (there.empty()) {
            EXPECT_TRUE(messages.shown.empty()) << c.typed << ": " << lastText();
        } else {
            ASSERT_EQ(messages.shown.size(), 1u) << c.typed;
            EXPECT_EQ(lastText(), paths::pathText(path) + " already exists.\r\nDo you want to replace it?");
        }
        EXPECT_EQ(differenceFromSample(("projects/" + std::string(c.file)).c_str(), "Office-Miami.inp"), "")
            << c.typed;
        EXPECT_EQ(shell->model().identity.projectFilePath, path) << c.typed;

        OpenProjectForm& open = openDialogIn(app.file("projects"));
        open.nameBox().setText(QString::fromUtf8(c.typed));
        control<QPushButton>(open, "okbutton").click();
        EXPECT_EQ(lastTitle(), "Project Retrieved") << c.typed << ": " << lastText();
        EXPECT_EQ(shell->model().identity.projectFilePath, path) << c.typed;
    }
    // One file of each name: nothing was written under the typed spelling.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);  // with Büro
}

// On this system "\" is a character of a file or folder name (files unpacked from archives made
// elsewhere carry it): a folder "a\b" beside the folder a with b in it, and a project "x\y.inp"
// beside the folder x with y.inp in it, are each their own on every road of a project. A save
// into "a\b" is written and named there, a typed "x\y" is saved under that name, picking it opens
// it, a save over it asks about it and replaces it, the hourly files beside it come back with it,
// and nothing of the other spelling is read or replaced.
TEST_F(FileNames, ABackslashIsACharacterOfTheNameOnEveryProjectRoad)
{
    const std::string folder = app.file("projects");
    fs::create_directories(folder + "/a/b");
    fs::create_directories(folder + "/a\\b");
    const std::string slashed = "HALDRIX   the project of the folder x\r\n";
    app.write("projects/x/y.inp", slashed);
    const std::string officeName = shell->model().identity.projectInfo[ProjectInfoField::ProjectName];

    // Saved into the folder a\b, entered from the folder list.
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.chooser().setFolderPath(folder));
    QListWidgetItem* backslashFolder = listed(save, "Dir1", "a\\b");
    ASSERT_NE(backslashFolder, nullptr);
    emit control<QListWidget>(save, "Dir1").itemActivated(backslashFolder);
    ASSERT_EQ(save.chooser().folderPath(), folder + "/a\\b");
    save.nameBox().setText("p");
    control<QPushButton>(save, "okbutton").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(differenceFromSample("projects/a\\b/p.inp", "Office-Miami.inp"), "");
    EXPECT_TRUE(fs::is_empty(folder + "/a/b"));
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/a\\b/p.inp");

    // A name typed with a backslash: a new file of that name, beside the folder x.
    saveAs(folder, "x\\y");
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(differenceFromSample("projects/x\\y.inp", "Office-Miami.inp"), "");
    EXPECT_EQ(app.read("projects/x/y.inp"), slashed);
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/x\\y.inp");
    saveAs(folder, "q\\r");
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(differenceFromSample("projects/q\\r.inp", "Office-Miami.inp"), "");

    // Picked in the open dialog: that file opens, with the hourly files beside it.
    for (const char* hourly : {"-Energy.hry", "-Temp.hry", "-Weth.hry"}) {
        app.write(std::string("projects/x\\y-inp") + hourly, std::string("beside x\\y.inp") + hourly);
        app.write(std::string("projects/x/y-inp") + hourly, "beside x/y.inp");
    }
    openSample("School-Minneapolis.inp");
    OpenProjectForm& open = openDialogIn(folder);
    ASSERT_TRUE(openByPicking(open, "x\\y.inp")) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/x\\y.inp");
    EXPECT_EQ(shell->model().identity.projectInfo[ProjectInfoField::ProjectName], officeName);
    EXPECT_EQ(app.read("temp/kcalc$.hry"), "beside x\\y.inp-Energy.hry");
    EXPECT_EQ(app.read("temp/ktemp$.hry"), "beside x\\y.inp-Temp.hry");

    // Another project saved over the listed x\y.inp: the question names it, and Yes replaces it.
    openSample("School-Minneapolis.inp");
    messages.shown.clear();
    shell->saveProject();
    ASSERT_TRUE(save.chooser().setFolderPath(folder));
    ASSERT_TRUE(test::clickListItem(control<QListWidget>(save, "File1"), "x\\y.inp"));
    messages.answers = {MessageAnswer::Yes};
    control<QPushButton>(save, "okbutton").click();
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();
    EXPECT_EQ(lastText(), folder + "/x\\y.inp already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(differenceFromSample("projects/x\\y.inp", "School-Minneapolis.inp"), "");
    EXPECT_EQ(app.read("projects/x/y.inp"), slashed);
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/x\\y.inp");
    EXPECT_TRUE(fs::is_empty(folder + "/a/b"));
}

// A name that is a folder is refused at once, naming the folder: no question to replace it, and
// the dialog keeps what the user typed. Opening it, or a pipe, is refused alike.
TEST_F(FileNames, ANameThatIsAFolderIsRefusedAtOnce)
{
    const std::string folder = app.file("projects");
    fs::create_directories(folder + "/fold.inp");
    SaveProjectForm& save = saveAs(folder, "fold");
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();
    EXPECT_EQ(lastTitle(), "Save Input File....");
    EXPECT_EQ(lastText(), folder + "/fold.inp is a folder.  Please choose another name for the project.");
    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(save.nameBox().text(), "fold");
    EXPECT_TRUE(fs::is_empty(folder + "/fold.inp"));
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("sample/Office-Miami.inp"));
    control<QPushButton>(save, "cancelbuttton").click();

    // Opened: the folder, and a pipe no program writes to, are refused naming them, and the project
    // stays open.
    ASSERT_EQ(::mkfifo((folder + "/pipe.inp").c_str(), 0600), 0);
    for (const auto& [typed, told] : {std::pair{"fold", folder + "/fold.inp is a folder, not a file"},
                                      std::pair{"pipe", folder + "/pipe.inp is not a file"}}) {
        messages.shown.clear();
        OpenProjectForm& open = openDialogIn(folder);
        open.nameBox().setText(typed);
        control<QPushButton>(open, "okbutton").click();
        ASSERT_EQ(messages.shown.size(), 1u) << typed;
        EXPECT_NE(lastText().find(told), std::string::npos) << lastText();
        EXPECT_EQ(shell->model().identity.projectFilePath, app.file("sample/Office-Miami.inp"));
        control<QPushButton>(open, "CancelButton").click();
    }
}

// Names another program wrote in Latin-1, made here byte for byte by the system's own calls: each
// file and folder is carried as its bytes from the list to the save, shown as it was meant
// ("café"), never with a replacement character, and written back to itself.
class Latin1Names : public FileNames {
protected:
    const std::string cafe = "caf\xE9 latin1.inp";       // Latin-1 "café latin1.inp"
    const std::string dossier = "Dossier \xE9t\xE9";     // Latin-1 "Dossier été"
    const QString shownCafe = QString::fromUtf8("caf\xC3\xA9 latin1.inp");
    const QString shownDossier = QString::fromUtf8("Dossier \xC3\xA9t\xC3\xA9");

    void copySample(const char* sample, const std::string& to)
    {
        const std::string bytes = app.read(std::string("sample/") + sample);
        const int file = ::open(to.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(file, 0) << to;
        ASSERT_EQ(::write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(file);
    }
    // The .inp files of a folder, by their bytes.
    std::vector<std::string> projectsIn(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".inp")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void editProjectName(const std::string& name)
    {
        shell->change(ProjectGroup::Identity,
                      [&](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::ProjectName] = name; });
    }
};

TEST_F(Latin1Names, AProjectNamedInLatin1IsOpenedAndSavedBackToItself)
{
    const std::string folder = app.file("projects");
    copySample("Office-Miami.inp", folder + "/" + cafe);
    OpenProjectForm& open = openDialogIn(folder);
    ASSERT_EQ(control<QListWidget>(open, "File1").count(), 1);
    EXPECT_EQ(control<QListWidget>(open, "File1").item(0)->text(), shownCafe);
    ASSERT_TRUE(openByPicking(open, shownCafe)) << lastTitle() << ": " << lastText();
    ASSERT_EQ(shell->model().identity.projectFilePath, folder + "/" + cafe);

    editProjectName("Edited Office");
    messages.shown.clear();
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible());
    EXPECT_EQ(save.nameBox().text(), QString::fromUtf8(folder.c_str()) + "/" + shownCafe);
    EXPECT_FALSE(save.nameBox().text().contains(QChar::ReplacementCharacter));
    if (const char* pictures = std::getenv("HALDRIX_SCREENSHOTS"))
        save.grab().save(QDir(pictures).filePath("saveinputform-latin1.png"));
    control<QPushButton>(save, "okbutton").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();  // nothing to replace
    EXPECT_FALSE(save.isVisible());
    EXPECT_EQ(projectsIn(folder), std::vector<std::string>{cafe});
    EXPECT_NE(app.read("projects/" + cafe).find("Edited Office"), std::string::npos);
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/" + cafe);

    // Typed as it shows, without the extension: the same file.
    editProjectName("Edited Again");
    shell->saveProject();
    save.nameBox().setText(QString::fromUtf8("caf\xC3\xA9 latin1"));
    control<QPushButton>(save, "okbutton").click();
    EXPECT_EQ(projectsIn(folder), std::vector<std::string>{cafe}) << lastText();
    EXPECT_NE(app.read("projects/" + cafe).find("Edited Again"), std::string::npos);
}

TEST_F(Latin1Names, AFolderNamedInLatin1TakesSavesWhereTheDialogShowsIt)
{
    const std::string folder = app.file("projects/" + dossier);
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    copySample("Office-Miami.inp", folder + "/inside.inp");
    OpenProjectForm& open = openDialogIn(app.file("projects"));
    QListWidgetItem* listed = FileNames::listed(open, "Dir1", shownDossier);
    ASSERT_NE(listed, nullptr);
    emit control<QListWidget>(open, "Dir1").itemActivated(listed);
    ASSERT_EQ(open.chooser().folderPath(), folder);
    EXPECT_EQ(control<QComboBox>(open, "Drive1").currentText(),
              QString::fromUtf8(app.file("projects/").c_str()) + shownDossier);
    ASSERT_TRUE(openByPicking(open, "inside.inp")) << lastTitle() << ": " << lastText();

    // The path the save dialog fills in.
    editProjectName("Edited Inside");
    messages.shown.clear();
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    EXPECT_EQ(save.chooser().folderPath(), folder);
    control<QPushButton>(save, "okbutton").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_NE(app.read("projects/" + dossier + "/inside.inp").find("Edited Inside"), std::string::npos);

    // A new name, and a full path typed as the screen shows the folder.
    saveAs(folder, "second");
    const QString typedPath = QString::fromUtf8(app.file("projects/").c_str()) + shownDossier + "/third";
    saveAs(app.file("projects"), typedPath);
    EXPECT_EQ(projectsIn(folder), (std::vector<std::string>{"inside.inp", "second.inp", "third.inp"}))
        << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().identity.projectFilePath, folder + "/third.inp");
}

}  // namespace
}  // namespace haldrix
