// Project files the user protected or linked, walked through the project's saves as a user does:
// Save Project File over the project's own file, a save under another name, and the exit dialog's
// save. A read-only file is refused at once, saying so, and keeps its bytes; a name that is a link
// is asked about (a dangling one too) and the save writes the file the link leads to, keeping the
// link; a link that leads round to itself is refused naming it.
#include "gui/support/shell_fixture.h"
#include "shell/exit_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

class ProtectedFiles : public test::ShellFixture {
protected:
    ProtectedFiles()
    {
        startIn(false);
        openSample("Office-Miami.inp");
        projects = app.file("projects");
        elsewhere = app.file("elsewhere");
        fs::create_directories(projects);
        fs::create_directories(elsewhere);
        messages.shown.clear();
    }

    // File > Save Project File: the name typed in the folder (the name the dialog offers when
    // `typed` is empty), OK.
    SaveProjectForm& saveAs(const std::string& folder, const QString& typed)
    {
        shell->saveProject();
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        EXPECT_TRUE(save.isVisible()) << lastText();
        if (!typed.isEmpty()) {
            EXPECT_TRUE(save.chooser().setFolderPath(folder));
            save.nameBox().setText(typed);
        }
        control<QPushButton>(save, "okbutton").click();
        return save;
    }
    static mode_t modeOf(const std::string& path)
    {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    std::string projects;
    std::string elsewhere;
};

// The project's own file made read-only (0444) after it was saved: Save Project File, whose dialog
// offers that file, says that it is read-only and writes nothing; the exit dialog's save in place
// says the same and the program goes on; a save of the project under another name over a read-only
// file is refused alike, with no question.
TEST_F(ProtectedFiles, AReadOnlyProjectFileIsNeverReplaced)
{
    saveAs(projects, "office");
    const std::string own = projects + "/office.inp";
    ASSERT_EQ(shell->model().identity.projectFilePath, own) << lastText();
    shell->change(ProjectGroup::Identity, [](ProjectModel& m) {
        m.identity.projectInfo[ProjectInfoField::ProjectName] = "Changed Office";
    });
    const std::string saved = app.read("projects/office.inp");
    ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
    messages.shown.clear();

    SaveProjectForm& save = saveAs(projects, "");
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();
    EXPECT_EQ(lastTitle(), "Save Input File....");
    EXPECT_EQ(lastText(), own + " is read-only.  Please choose another name for the project.");
    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(app.read("projects/office.inp"), saved);
    EXPECT_EQ(modeOf(own), 0444u);
    control<QPushButton>(save, "cancelbuttton").click();

    // The exit dialog's OK saves the project in place, without a dialog.
    messages.shown.clear();
    shell->exitProgram();
    shell->forms().form<ExitForm>().ok();
    EXPECT_EQ(desktop.programEnds, 0);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(lastTitle(), "Haldrix Error #  70");
    EXPECT_EQ(lastText(), "The file " + own + " is read-only. The project was not saved.\n\ncannot save " + own +
                              ": the file is read-only");
    EXPECT_EQ(app.read("projects/office.inp"), saved);
    EXPECT_EQ(modeOf(own), 0444u);

    // Another project file, read-only, under the name typed.
    app.write("projects/other.inp", "another project");
    ASSERT_EQ(::chmod(app.file("projects/other.inp").c_str(), 0400), 0);
    messages.shown.clear();
    SaveProjectForm& again = saveAs(projects, "other");
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();
    EXPECT_EQ(lastText(), projects + "/other.inp is read-only.  Please choose another name for the project.");
    EXPECT_EQ(app.read("projects/other.inp"), "another project");
    EXPECT_EQ(again.nameBox().text(), "other");
    EXPECT_EQ(shell->model().identity.projectFilePath, own);
}

// A name that is a link, in another folder's project: asked about like any file there, then the
// file the link leads to takes the project and the link stays; a dangling link is asked about too,
// and the file it points to is made. The project counts as saved under the name the user gave.
TEST_F(ProtectedFiles, ALinkedProjectFileIsWrittenThroughItsLink)
{
    app.write("elsewhere/office.inp", "the project as it was");
    fs::create_symlink("../elsewhere/office.inp", projects + "/linked.inp");
    fs::create_symlink("../elsewhere/new.inp", projects + "/dangling.inp");
    for (const char* name : {"linked", "dangling"}) {
        SCOPED_TRACE(name);
        const std::string link = projects + "/" + name + ".inp";
        messages.shown.clear();
        messages.answers = {MessageAnswer::Yes};
        saveAs(projects, name);
        ASSERT_EQ(messages.shown.size(), 1u) << lastText();
        EXPECT_EQ(lastText(), link + " already exists.\r\nDo you want to replace it?");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(shell->model().identity.projectFilePath, link);
    }
    EXPECT_EQ(fs::read_symlink(projects + "/linked.inp").string(), "../elsewhere/office.inp");
    EXPECT_EQ(app.read("elsewhere/office.inp").rfind("HALDRIX   ", 0), 0u);
    EXPECT_EQ(app.read("elsewhere/new.inp"), app.read("elsewhere/office.inp"));

    // Saved again in place, through the link.
    shell->change(ProjectGroup::Identity, [](ProjectModel& m) {
        m.identity.projectInfo[ProjectInfoField::ProjectName] = "Changed Office";
    });
    messages.shown.clear();
    saveAs(projects, "");
    EXPECT_TRUE(messages.shown.empty()) << lastText();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(projects + "/dangling.inp")));
    EXPECT_NE(app.read("elsewhere/new.inp").find("Changed Office"), std::string::npos);

    // A link to itself: refused, naming it.
    fs::create_symlink("self.inp", projects + "/self.inp");
    messages.shown.clear();
    saveAs(projects, "self");
    ASSERT_EQ(messages.shown.size(), 1u) << lastText();
    EXPECT_EQ(lastText(), projects + "/self.inp is a link that leads round to itself, not to a file.  Please choose "
                                     "another name for the project.");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(projects + "/self.inp")));
}

}  // namespace
}  // namespace haldrix
