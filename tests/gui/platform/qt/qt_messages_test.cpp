// The desktop's message boxes: a long name in a message is read whole.
#include "gui/support/qt_application.h"
#include "platform/qt/qt_messages.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace haldrix {
namespace {

// The refusal of a name too long for the file system names the path whole: the box wraps it at
// its edge, so that every line, the path's end with it, lies inside the box, and the box fits the
// screen. With HALDRIX_SCREENSHOTS set to a folder, the box is saved there as a picture.
TEST(QtMessages, ALongPathInAMessageWrapsInsideItsBox)
{
    test::qtApplication();
    const std::string path = "/home/user/projects/Long project " + std::string(238, 'n') + "Y.inp";
    const std::string text = "cannot save " + path + ": its name takes 256 bytes, at most 255 in a name\r\n\r\n"
                                                     "The project was not saved.";
    QtMessages messages;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE(box->frameGeometry().width(), screen.width());
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                                               label->text());
        EXPECT_LE(needed.width(), room.width()) << "the text runs past the box's edge";
        EXPECT_LE(needed.height(), room.height() + 1) << "the text needs more lines than the box shows";
        EXPECT_LE(label->mapTo(box, room.topRight()).x(), box->width());
        QString whole = label->text();
        whole.remove(QChar(0x200B));
        EXPECT_TRUE(whole.contains(QString::fromStdString(path))) << whole.toStdString();
        if (const char* folder = std::getenv("HALDRIX_SCREENSHOTS"))
            box->grab().save(QDir(folder).filePath("message-long-path.png"));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(messages.box(text, "Haldrix Error #  52", MessageButtons::Ok, MessageIcon::Exclamation),
              MessageAnswer::Ok);
    EXPECT_TRUE(seen);
}

// Every text of an accessible object below `object`, the object's own included: its name,
// description, value and help, and the text a text interface gives.
void collectAccessibleTexts(QAccessibleInterface* object, QStringList& texts, int depth = 0)
{
    if (!object || depth > 20)
        return;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                         QAccessible::Help})
        texts << object->text(kind);
    if (QAccessibleTextInterface* text = object->textInterface())
        texts << text->text(0, text->characterCount());
    for (int i = 0; i < object->childCount(); ++i)
        collectAccessibleTexts(object->child(i), texts, depth + 1);
}

// A screen reader reads a message as it is written: the long paths that the box breaks at its edge
// reach assistive tools whole, with no invisible break between their letters, in every kind of
// message that names one (the question before a file is replaced, an error naming a file).
TEST(QtMessages, AssistiveToolsReadThePlainText)
{
    test::qtApplication();
    const std::string path = "/home/user/projects/" + std::string(60, 'p') + "/Office v1.2 final.inp";
    const std::string texts[] = {
        path + " already exists.\r\nDo you want to replace it?",
        "The file " + path + " could not be written.  Path not found or path/file access error.",
    };
    for (const std::string& text : texts) {
        QtMessages messages;
        QStringList read;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            collectAccessibleTexts(QAccessible::queryAccessibleInterface(box), read);
            shown = box->findChild<QLabel*>("qt_msgbox_label")->text();
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                          : box->button(QMessageBox::Ok)->click();
        });
        messages.box(text, "Save Input File....", MessageButtons::YesNo, MessageIcon::Exclamation);
        EXPECT_TRUE(shown.contains(QChar(0x200B))) << "the box no longer breaks the path: nothing to check";
        const QString plain = QString::fromLatin1(text.c_str()).replace("\r\n", "\n");
        bool whole = false;
        for (const QString& t : read) {
            EXPECT_FALSE(t.contains(QChar(0x200B))) << t.toStdString();
            whole = whole || QString(t).replace("\r\n", "\n").contains(plain);
        }
        EXPECT_TRUE(whole) << "no accessible text reads the message whole: " << read.join(" | ").toStdString();
    }
}

}  // namespace
}  // namespace haldrix
