// The file dialog a print without a printer opens: what assistive tools find on it, and the file
// it gives back for what the user typed or picked.
#include "gui/support/accessibility_check.h"
#include "gui/support/list_click.h"
#include "gui/support/qt_application.h"
#include "platform/file_chooser.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/scripted_messages.h"

#include <gtest/gtest.h>

#include "paths/file_path.h"
#include "support/scratch_folder.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace haldrix {
namespace {

TEST(QtFileChooser, EveryControlIsNamedAsTheScreenShowsIt)
{
    test::qtApplication();
    ScriptedMessages messages;
    QtFileChooser chooser(messages);
    std::vector<std::string> faults{"the dialog did not open"};
    std::string fileNameBox;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        faults = test::accessibilityFaults(*dialog);
        if (QWidget* name = dialog->findChild<QWidget*>("FileName"))
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(name))
                fileNameBox = iface->text(QAccessible::Name).toStdString();
        dialog->reject();
    });
    const std::optional<std::string> chosen = chooser.chooseFile(
        {FileRequest::Purpose::Save, "No printer installed: save the page as a PDF file", "/tmp", "school - Summaries.pdf",
         "*.pdf"});
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(fileNameBox, "File name:");
}

// The dialog as the user meets it: `act` runs on it once it is open (typing, picking, OK); it is
// then closed if it is still open. What the dialog was still showing is kept in `stillOpen` and
// `nameShown`.
struct ChooserRun {
    std::optional<std::string> chosen;
    bool stillOpen = false;
    QString nameShown;
};
ChooserRun runChooser(QtFileChooser& chooser, const FileRequest& request, std::function<void(QDialog&)> act)
{
    ChooserRun run;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        act(*dialog);
        run.stillOpen = dialog->isVisible();
        run.nameShown = dialog->findChild<QLineEdit*>("FileName")->text();
        if (run.stillOpen)
            dialog->reject();
    });
    run.chosen = chooser.chooseFile(request);
    return run;
}

void typeAndAccept(QDialog& dialog, const QString& typed)
{
    dialog.findChild<QLineEdit*>("FileName")->setText(typed);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// The PDF file of a print in a folder another program named in Latin-1, beside a file so named
// (made here byte for byte): a name with points of its own is the user's whole text and gets
// ".pdf"; the file listed is given back as its bytes, after the user said it may be replaced;
// a name longer than the file system takes is refused in the dialog, which keeps what the user
// typed, and nothing is given back.
TEST(QtFileChooser, APdfFileIsTheNameTypedOrPickedAsTheDiskNamesIt)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("chooser-latin1");
    const std::string folder = scratch.path().string() + "/Dossier \xE9t\xE9";  // Latin-1 "Dossier été"
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string listed = folder + "/caf\xE9 report.pdf";
    const int file = ::open(listed.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
    const FileRequest request{FileRequest::Purpose::Save, "No printer installed: save the page as a PDF file", folder,
                              "office - Summaries.pdf", "*.pdf"};
    ScriptedMessages messages;
    QtFileChooser chooser(messages);

    ChooserRun run = runChooser(chooser, request, [](QDialog& d) { typeAndAccept(d, "Office v1.2 final"); });
    EXPECT_EQ(run.chosen, folder + "/Office v1.2 final.pdf");
    EXPECT_TRUE(messages.shown.empty());

    run = runChooser(chooser, request, [](QDialog& d) {
        ASSERT_TRUE(test::clickListItem(*d.findChild<QListWidget*>("File1"), QString::fromUtf8("caf\xC3\xA9 report.pdf")));
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(run.chosen, listed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "The file " + paths::pathText(listed) + " already exists.  Do you want to replace it?");

    messages.shown.clear();
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const QString tooLong = QString(static_cast<int>(limit) - 3, 'p');  // with ".pdf", one byte too many
    run = runChooser(chooser, request, [&](QDialog& d) { typeAndAccept(d, tooLong); });
    EXPECT_FALSE(run.chosen.has_value());
    EXPECT_TRUE(run.stillOpen);
    EXPECT_EQ(run.nameShown, tooLong);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, request.title);
    const std::string path = folder + "/" + tooLong.toStdString() + ".pdf";
    EXPECT_EQ(messages.shown[0].text, "cannot save " + paths::pathText(path) + ": its name takes " +
                                          std::to_string(limit + 1) + " bytes, and the file system takes at most " +
                                          std::to_string(limit) +
                                          " in a name (a letter beyond ASCII takes two or more).  Please choose a "
                                          "shorter name.");
}

// The PDF file's name follows the project save's rules: the user's whole text, spaces at its start
// kept, ".pdf" added unless it ends so in any case; a name alike but for the case of any letter (any
// script, or Latin-1 bytes) is the file there, asked about before it is replaced.
TEST(QtFileChooser, APdfFileIsNamedByTheRulesOfEverySave)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("chooser-names");
    const std::string folder = scratch.path().string();
    for (const char* there : {"\xC3\xA9" "cole.pdf", "caf\xE9.pdf", "Report.PDF"})  // école, Latin-1 café
        scratch.write(there, "older");
    const FileRequest request{FileRequest::Purpose::Save, "No printer installed: save the page as a PDF file", folder,
                              "office - Summaries.pdf", "*.pdf"};
    const struct {
        const char* typed;
        const char* chosen;
        bool asked;
    } cases[] = {
        {"  lead", "  lead.pdf", false},
        {"  lead ", "  lead .pdf", false},
        {"plan v1.2", "plan v1.2.pdf", false},
        {"upper.PDF", "upper.PDF", false},
        {"\xC3\x89" "COLE", "\xC3\xA9" "cole.pdf", true},  // ÉCOLE
        {"CAF\xC3\x89.Pdf", "caf\xE9.pdf", true},          // CAFÉ
        {"report", "Report.PDF", true},
    };
    for (const auto& c : cases) {
        ScriptedMessages messages;
        messages.answers = {MessageAnswer::Yes};
        QtFileChooser chooser(messages);
        const ChooserRun run =
            runChooser(chooser, request, [&](QDialog& d) { typeAndAccept(d, QString::fromUtf8(c.typed)); });
        EXPECT_EQ(run.chosen, folder + "/" + c.chosen) << c.typed;
        EXPECT_EQ(messages.shown.size(), c.asked ? 1u : 0u) << c.typed;
        if (c.asked && !messages.shown.empty()) {
            EXPECT_EQ(messages.shown[0].text, "The file " + paths::pathText(folder + "/" + c.chosen) +
                                                  " already exists.  Do you want to replace it?");
        }
    }
}

// A PDF file named as a folder that is there is refused at once, naming the folder: no question to
// replace it, the dialog keeps what the user typed and gives nothing back. A name with a backslash
// is a file of that name in the folder shown, beside a folder x with y.pdf in it.
TEST(QtFileChooser, APdfNameThatIsAFolderIsRefusedAndABackslashIsPartOfAName)
{
    test::qtApplication();
    const testsupport::ScratchFolder scratch("chooser-folder-name");
    const std::string folder = scratch.path().string();
    std::filesystem::create_directories(scratch.path() / "fold.pdf");
    scratch.write("x/y.pdf", "older");
    const FileRequest request{FileRequest::Purpose::Save, "No printer installed: save the page as a PDF file", folder,
                              "office - Summaries.pdf", "*.pdf"};
    ScriptedMessages messages;
    messages.answers = {MessageAnswer::Yes};
    QtFileChooser chooser(messages);
    ChooserRun run = runChooser(chooser, request, [](QDialog& d) { typeAndAccept(d, "fold"); });
    EXPECT_FALSE(run.chosen.has_value());
    EXPECT_TRUE(run.stillOpen);
    EXPECT_EQ(run.nameShown, "fold");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, request.title);
    EXPECT_EQ(messages.shown[0].text, folder + "/fold.pdf is a folder.  Please choose another name for the file.");

    messages.shown.clear();
    run = runChooser(chooser, request, [](QDialog& d) { typeAndAccept(d, "x\\y"); });
    EXPECT_EQ(run.chosen, folder + "/x\\y.pdf");
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace haldrix
