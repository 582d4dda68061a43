// The folder and file chooser's listing and patterns, and the path a chooser's answer names.
#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "platform/qt/qt_file_chooser.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrix {
namespace {

TEST(FileChooser, PatternsMatchWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"trial.ot1", "*.ot*", true},      {"TRIAL.OT12", "*.ot*", true}, {"trial.out", "*.ot*", false},
        {"trial.ot", "*.ot*", true},       {"report.pdf", "*.PDF", true}, {"report.pdf.txt", "*.pdf", false},
        {"Office-Miami.inp", "*", true},   {"a.inp", "?.inp", true},      {"ab.inp", "?.inp", false},
        {"x.ot1.ot2", "*.ot*", true},      {"", "*", true},               {"abc", "a*b*c*d", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileChooser, ListsTheFoldersAndTheMatchingFilesOfAFolder)
{
    const testsupport::ScratchFolder folder("file-chooser");
    for (const char* name : {"b.ot1", "A.OT2", "c.inp", ".hidden.ot1"})
        folder.write(name, "x");
    folder.write("Sets/inner.ot1", "x");
    folder.write("archive/old.ot3", "x");
    const std::optional<FolderListing> listing = listFolder(folder.path().string(), "*.ot*");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->folders, (std::vector<std::string>{"archive", "Sets"}));
    EXPECT_EQ(listing->files, (std::vector<std::string>{"A.OT2", "b.ot1"}));
    EXPECT_FALSE(listFolder((folder.path() / "missing").string(), "*"));
    EXPECT_FALSE(listFolder((folder.path() / "c.inp").string(), "*"));
}

TEST(FileChooser, ATypedNameIsAFileInTheFolderUnlessAbsolute)
{
    EXPECT_EQ(pathInFolder("/runs", "trial.ot2"), "/runs/trial.ot2");
    EXPECT_EQ(pathInFolder("/runs/", "trial.ot2"), "/runs/trial.ot2");
    EXPECT_EQ(pathInFolder("/", "trial.ot2"), "/trial.ot2");
    EXPECT_EQ(pathInFolder("/runs", "/keep/a.ot1"), "/keep/a.ot1");
}

// A name another program wrote in Latin-1 (made here by the system's own calls, byte for byte),
// given as the screen shows it, is that very file or folder; a name given in its own bytes stays;
// what does not exist keeps the bytes given, also below a folder so named.
TEST(FileChooser, APathGivenAsTheScreenShowsItNamesWhatExistsByItsBytes)
{
    const testsupport::ScratchFolder scratch("path-on-disk");
    const std::string root = scratch.path().string();
    const std::string folder = root + "/Dossier \xE9t\xE9";                // Latin-1 "Dossier été"
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string latin1File = folder + "/caf\xE9 latin1.inp";          // Latin-1 "café latin1.inp"
    const int made = ::open(latin1File.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(made, 0);
    ::close(made);
    const std::string shownFolder = root + "/Dossier \xC3\xA9t\xC3\xA9";  // "Dossier été" as typed (UTF-8)
    const struct {
        const char* what;
        std::string given;
        std::string path;
    } cases[] = {
        {"a file and its folder as shown", shownFolder + "/caf\xC3\xA9 latin1.inp", latin1File},
        {"the folder as shown", shownFolder, folder},
        {"a new file in the folder as shown", shownFolder + "/inside.inp", folder + "/inside.inp"},
        {"a new name typed beyond ASCII", shownFolder + "/plan \xC3\xA9t\xC3\xA9.inp", folder + "/plan \xC3\xA9t\xC3\xA9.inp"},
        {"the bytes themselves", latin1File, latin1File},
        {"a folder that does not exist", root + "/gone/caf\xC3\xA9 latin1.inp", root + "/gone/caf\xC3\xA9 latin1.inp"},
        {"a relative path", "caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::pathOnDisk(c.given), c.path) << c.what;
    EXPECT_EQ(pathInFolder(folder, "caf\xC3\xA9 latin1.inp"), latin1File);
    EXPECT_EQ(pathInFolder(root, shownFolder + "/caf\xC3\xA9 latin1.inp"), latin1File);

    // A file named in UTF-8 beside it is the one the same text names.
    const std::string utf8File = folder + "/caf\xC3\xA9 latin1.inp";
    const int beside = ::open(utf8File.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(beside, 0);
    ::close(beside);
    EXPECT_EQ(paths::pathOnDisk(shownFolder + "/caf\xC3\xA9 latin1.inp"), utf8File);
}

// A name given with its letters in another case, where no entry bears it exactly, is the entry so
// named (as every file the program reads and writes is matched): the question asked, the file
// written and the name kept are that one file's. An entry of the exact name is taken first.
TEST(FileChooser, APathGivenInAnotherCaseNamesTheEntryOfThatName)
{
    const testsupport::ScratchFolder scratch("path-case");
    const std::string root = scratch.path().string();
    for (const char* name : {"trial.ot1", "TRIAL.ot2", "trial.ot2", "Exact.ot3", "exact.ot3", "Caf\xE9.inp"})
        scratch.write(name, "x");
    ASSERT_EQ(::mkdir((root + "/Sets").c_str(), 0755), 0);
    const struct {
        const char* given;
        const char* path;
    } cases[] = {
        {"Trial.ot1", "trial.ot1"},
        {"Trial.ot2", "TRIAL.ot2"},  // the first of two by their bytes
        {"Exact.ot3", "Exact.ot3"},
        {"EXACT.ot3", "Exact.ot3"},
        {"CAF\xC3\xA9.inp", "Caf\xE9.inp"},  // as the screen shows it, in another case
        {"sets/new.ot1", "Sets/new.ot1"},
        {"Trial.ot4", "Trial.ot4"},  // new: as given
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::pathOnDisk(root + "/" + c.given), root + "/" + c.path) << c.given;
}

// A save refuses at once a name that is a folder (or one alike but for case), or another thing
// that is no file, naming it as what it is; a file, a name not there yet and a name with a
// backslash beside a folder of that spelling with a slash are no refusal.
TEST(FileChooser, ANameThatIsAFolderIsRefusedNamingTheFolder)
{
    const testsupport::ScratchFolder scratch("chooser-not-a-file");
    const std::string root = scratch.path().string();
    scratch.write("plan.wri", "x");
    scratch.write("x/y.wri", "x");
    std::filesystem::create_directories(scratch.path() / "fold.wri");
    std::filesystem::create_directories(scratch.path() / "a\\b");
    std::filesystem::create_symlink(scratch.path() / "fold.wri", scratch.path() / "link.wri");
    ASSERT_EQ(::mkfifo((root + "/pipe.wri").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string refusal;
    } cases[] = {
        {"plan.wri", ""},
        {"new.wri", ""},
        {"x\\y.wri", ""},
        {"a\\b/new.wri", ""},
        {"fold.wri", root + "/fold.wri is a folder.  Please choose another name for the file."},
        {"FOLD.WRI", root + "/fold.wri is a folder.  Please choose another name for the file."},
        {"a\\b", root + "/a\\b is a folder.  Please choose another name for the file."},
        {"link.wri", root + "/link.wri is a folder.  Please choose another name for the file."},
        {"pipe.wri", root + "/pipe.wri is not a file.  Please choose another name for the file."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(notAFileRefusal(root + "/" + c.name), c.refusal) << c.name;
}

// What a save refuses at once, before any question, beyond a name that is no file: a read-only
// file (judged by its permissions, for root too; through a link too), a link that leads round to
// itself and a chain of more links than the 40 the system follows, each told as what it is. A file
// some user may write, a dangling link and a link to a file (through 40 links too) are none. A
// dangling link is a name that is there, which a save asks about like any other.
TEST(FileChooser, AReadOnlyFileAndALinkLoopAreRefusedNamingThem)
{
    const testsupport::ScratchFolder scratch("chooser-read-only");
    const std::string root = scratch.path().string();
    namespace fs = std::filesystem;
    for (const char* name : {"plain.wri", "locked.wri", "mine.wri"})
        scratch.write(name, "x");
    ASSERT_EQ(::chmod((root + "/locked.wri").c_str(), 0444), 0);
    ASSERT_EQ(::chmod((root + "/mine.wri").c_str(), 0200), 0);
    fs::create_symlink("locked.wri", scratch.path() / "to-locked.wri");
    fs::create_symlink("plain.wri", scratch.path() / "to-plain.wri");
    fs::create_symlink("gone.wri", scratch.path() / "dangling.wri");
    fs::create_symlink("self.wri", scratch.path() / "self.wri");
    fs::create_symlink("b.wri", scratch.path() / "a.wri");
    fs::create_symlink("a.wri", scratch.path() / "b.wri");
    for (int hop = 1; hop <= 45; ++hop)  // hop1.wri to plain.wri by 45 links
        fs::create_symlink(hop < 45 ? "hop" + std::to_string(hop + 1) + ".wri" : "plain.wri",
                           scratch.path() / ("hop" + std::to_string(hop) + ".wri"));
    const std::string another = "  Please choose another name for the project.";
    const struct {
        const char* name;
        std::string refusal;
        bool taken;
    } cases[] = {
        {"plain.wri", "", true},
        {"mine.wri", "", true},
        {"new.wri", "", false},
        {"to-plain.wri", "", true},
        {"dangling.wri", "", true},
        {"locked.wri", root + "/locked.wri is read-only." + another, true},
        {"LOCKED.WRI", root + "/locked.wri is read-only." + another, true},
        {"to-locked.wri", root + "/to-locked.wri is read-only." + another, true},
        {"self.wri", root + "/self.wri is a link that leads round to itself, not to a file." + another, true},
        {"a.wri", root + "/a.wri is a link that leads round to itself, not to a file." + another, true},
        {"hop1.wri",
         root + "/hop1.wri is a chain of more than 40 links, more than the system follows to a file." + another, true},
        {"hop6.wri", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saveTargetRefusal(root + "/" + c.name, "the project"), c.refusal) << c.name;
        EXPECT_EQ(nameIsTaken(root + "/" + c.name), c.taken) << c.name;
    }
    EXPECT_EQ(savedFileOf(root + "/to-plain.wri"), root + "/plain.wri");
    EXPECT_EQ(savedFileOf(root + "/dangling.wri"), root + "/gone.wri");
    EXPECT_EQ(savedFileOf(root + "/self.wri"), std::nullopt);
}

// The name of a file of a kind is the user's whole text; only the kind's own extension, in any case,
// is taken as one.
TEST(FileChooser, ANameKeepsItsPointsAndGetsTheExtensionOfItsKind)
{
    const struct {
        const char* typed;
        const char* name;
    } cases[] = {
        {"Office v1.2 final", "Office v1.2 final.inp"},
        {"my.office (v2) O'Brien's plan", "my.office (v2) O'Brien's plan.inp"},
        {"plan.txt", "plan.txt.inp"},
        {"plan.inp", "plan.inp"},
        {"plan.INP", "plan.INP"},
        {"plan.Inp", "plan.Inp"},
        {"plan.inp.bak", "plan.inp.bak.inp"},
        {"planinp", "planinp.inp"},
        {"caf\xC3\xA9 v.1", "caf\xC3\xA9 v.1.inp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withExtension(c.typed, ".inp"), c.name) << c.typed;
        EXPECT_TRUE(endsWithExtension(c.name, ".inp")) << c.name;
    }
}

TEST(FileChooser, TheAnswerNamesAFileInTheChosenFolder)
{
    FileRequest save;
    save.pattern = "*.pdf";
    EXPECT_EQ(chosenPath(save, "/tmp/out", "page"), "/tmp/out/page.pdf");
    EXPECT_EQ(chosenPath(save, "/tmp/out", "page.PDF"), "/tmp/out/page.PDF");
    EXPECT_EQ(chosenPath(save, "/tmp/out", "report v1.2"), "/tmp/out/report v1.2.pdf");
    EXPECT_EQ(chosenPath(save, "/tmp/out", "report.txt"), "/tmp/out/report.txt.pdf");
    EXPECT_EQ(chosenPath(save, "/", "page"), "/page.pdf");
    EXPECT_EQ(chosenPath(save, "/tmp/out", "/elsewhere/page.pdf"), "/elsewhere/page.pdf");
    FileRequest open;
    open.purpose = FileRequest::Purpose::Open;
    open.pattern = "*.ot*";
    EXPECT_EQ(chosenPath(open, "/tmp/sets", "trial"), "/tmp/sets/trial");
}

}  // namespace
}  // namespace haldrix
