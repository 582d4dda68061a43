#include "platform/qt/qt_messages.h"

#include "platform/message_texts.h"
#include "platform/qt/wrappable_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace haldrix {

namespace {

// The text a box shows without the breaks that let its long words wrap, kept on the box for its
// accessible interface.
constexpr const char* plainTextProperty = "haldrixPlainText";

// A message box as assistive tools read it: the toolkit's own interface of a box, but with the
// text as written, where the toolkit's gives the text the box shows.
class PlainMessageBoxInterface : public QAccessibleWidget {
public:
    explicit PlainMessageBoxInterface(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override
    {
        const auto* box = static_cast<const QMessageBox*>(widget());
        const QVariant kept = box->property(plainTextProperty);
        const QString plain = kept.isValid() ? kept.toString() : box->text();
        switch (kind) {
        case QAccessible::Name: {
            const QString title = QAccessibleWidget::text(kind);
            return title.isEmpty() ? plain : title;
        }
        case QAccessible::Value: return plain;
        case QAccessible::Help: return box->informativeText();
        default: return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* plainMessageBoxInterface(const QString& className, QObject* object)
{
    auto* box = qobject_cast<QMessageBox*>(object);
    if (className != QLatin1String("QMessageBox") || !box)
        return nullptr;
    return new PlainMessageBoxInterface(box);
}

}  // namespace

MessageAnswer QtMessages::box(const std::string& text, const std::string& title,
                              MessageButtons buttons, MessageIcon icon)
{
    // The breaks that let a long path wrap are the screen's alone: assistive tools read the text,
    // from the box (its interface, made as the box is) and from its label.
    static const bool interfaceInstalled = (QAccessible::installFactory(plainMessageBoxInterface), true);
    (void)interfaceInstalled;
    QMessageBox box(QApplication::activeWindow());
    const MessageTexts texts = messageTexts(text);
    const QString shown = QString::fromLatin1(texts.shown.data(), qsizetype(texts.shown.size()));
    box.setText(wrappableText(shown));
    box.setProperty(plainTextProperty, shown);
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
        label->setAccessibleName(shown);
    if (!texts.details.empty())
        box.setDetailedText(QString::fromLatin1(texts.details.data(), qsizetype(texts.details.size())));
    box.setWindowTitle(QString::fromLatin1(title.data(), qsizetype(title.size())));
    box.setIcon(icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                : icon == MessageIcon::Information ? QMessageBox::Information
                : icon == MessageIcon::Critical    ? QMessageBox::Critical
                                                   : QMessageBox::NoIcon);
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
    }
}

std::optional<std::string> QtMessages::input(const std::string& prompt, const std::string& title,
                                             const std::string& initial)
{
    bool ok = false;
    const QString value = QInputDialog::getText(
        QApplication::activeWindow(), QString::fromLatin1(title.c_str()),
        QString::fromLatin1(prompt.c_str()), QLineEdit::Normal, QString::fromLatin1(initial.c_str()), &ok);
    if (!ok)
        return std::nullopt;
    return value.toLatin1().toStdString();
}

}  // namespace haldrix
