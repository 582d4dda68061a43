// The folder and file chooser's listing and patterns, and the path a chooser's answer names.
#include "platform/file_chooser.h"
#include "platform/qt/qt_file_chooser.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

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

TEST(FileChooser, TheAnswerNamesAFileInTheChosenFolder)
{
    FileRequest save;
    save.pattern = "*.pdf";
    EXPECT_EQ(chosenPath(save, "/tmp/out", "page"), "/tmp/out/page.pdf");
    EXPECT_EQ(chosenPath(save, "/tmp/out", "page.PDF"), "/tmp/out/page.PDF");
    EXPECT_EQ(chosenPath(save, "/", "page"), "/page.pdf");
    EXPECT_EQ(chosenPath(save, "/tmp/out", "/elsewhere/page.pdf"), "/elsewhere/page.pdf");
    FileRequest open;
    open.purpose = FileRequest::Purpose::Open;
    open.pattern = "*.ot*";
    EXPECT_EQ(chosenPath(open, "/tmp/sets", "trial"), "/tmp/sets/trial");
}

}  // namespace
}  // namespace haldrix
