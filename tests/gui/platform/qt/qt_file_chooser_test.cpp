// The file dialog a print without a printer opens: what assistive tools find on it.
#include "gui/support/accessibility_check.h"
#include "gui/support/qt_application.h"
#include "platform/file_chooser.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/scripted_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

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

}  // namespace
}  // namespace haldrix
