#include "platform/qt/qt_messages.h"

#include "platform/message_texts.h"
#include "platform/qt/wrappable_text.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace haldrix {

MessageAnswer QtMessages::box(const std::string& text, const std::string& title,
                              MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(QApplication::activeWindow());
    const MessageTexts texts = messageTexts(text);
    box.setText(wrappableText(QString::fromLatin1(texts.shown.data(), qsizetype(texts.shown.size()))));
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
