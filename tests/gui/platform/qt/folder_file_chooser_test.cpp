// The file list of the program's file dialogs: a file is picked the same way by the mouse, the
// keyboard and an assistive tool.
#include "platform/qt/folder_file_chooser.h"

#include "gui/support/accessibility_check.h"
#include "gui/support/qt_application.h"
#include "support/scratch_folder.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace haldrix {
namespace {

class FolderFileChooserPicking : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("a.inp", "x\n");
        folder.write("b.inp", "x\n");
        chooser.setPattern("*.inp");
        ASSERT_TRUE(chooser.setFolder(QString::fromStdString(folder.path().string())));
        files = chooser.findChild<QListWidget*>("File1");
        ASSERT_NE(files, nullptr);
        ASSERT_EQ(files->count(), 2);
        chooser.show();
    }

    QApplication& application = test::qtApplication();
    testsupport::ScratchFolder folder{"file chooser"};
    FolderFileChooser chooser;
    QListWidget* files = nullptr;
};

TEST_F(FolderFileChooserPicking, AClickAKeyAndAnAssistiveToolEachPickAFile)
{
    QSignalSpy picked(&chooser, &FolderFileChooser::filePicked);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(picked.takeLast().at(0).toString(), "b.inp");

    files->setFocus();
    QTest::keyClick(files, Qt::Key_Up);
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(picked.takeLast().at(0).toString(), "a.inp");

    ASSERT_TRUE(test::actOnListItemThroughAccessibility(*files, "b.inp"));
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(picked.takeLast().at(0).toString(), "b.inp");
}

TEST_F(FolderFileChooserPicking, TheFolderBoxNamesTheFolderTheListsShow)
{
    auto* box = chooser.findChild<QComboBox*>("Drive1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), QDir::toNativeSeparators(chooser.folder()));
    // A place chosen in the box: the lists show it and the box names it.
    const int home = box->findText("Home folder");
    ASSERT_GE(home, 0);
    box->setCurrentIndex(home);
    emit box->activated(home);
    EXPECT_EQ(chooser.folder(), QDir::cleanPath(QDir::homePath()));
    EXPECT_EQ(box->currentText(), QDir::toNativeSeparators(chooser.folder()));
    // A folder entered from the folder list.
    ASSERT_TRUE(chooser.setFolder(QString::fromStdString(folder.path().string())));
    EXPECT_EQ(box->currentText(), QDir::toNativeSeparators(chooser.folder()));
}

// A home folder named in Latin-1 (made here byte for byte): the lists start in it and the "Home
// folder" place leads back to it, named as it was meant ("été"), never with a replacement character.
TEST(FolderFileChooser, AHomeFolderNamedInLatin1IsWhereTheListsStartAndReturn)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("latin1-home");
    const std::string home = scratch.path().string() + "/Maison \xE9t\xE9";
    ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
    const char* before = std::getenv("HOME");
    const std::string kept = before ? before : "";
    ::setenv("HOME", home.c_str(), 1);
    {
        FolderFileChooser chooser;
        EXPECT_EQ(chooser.folderPath(), home);
        auto* box = chooser.findChild<QComboBox*>("Drive1");
        EXPECT_EQ(box->currentText(), QString::fromUtf8((scratch.path().string() + "/Maison \xC3\xA9t\xC3\xA9").c_str()));
        ASSERT_TRUE(chooser.setFolderPath("/"));
        const int place = box->findText("Home folder");
        ASSERT_GE(place, 0);
        box->setCurrentIndex(place);
        emit box->activated(place);
        EXPECT_EQ(chooser.folderPath(), home);
    }
    if (before)
        ::setenv("HOME", kept.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(FolderFileChooserPicking, ListingAFolderAgainPicksNothing)
{
    QSignalSpy picked(&chooser, &FolderFileChooser::filePicked);
    files->setCurrentRow(0);
    picked.clear();
    chooser.refresh();
    EXPECT_TRUE(picked.isEmpty());
}

}  // namespace
}  // namespace haldrix
