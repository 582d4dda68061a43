// The desktop's message boxes: a long name in a message is read whole.
#include "gui/support/qt_application.h"
#include "platform/qt/qt_messages.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace haldrix
