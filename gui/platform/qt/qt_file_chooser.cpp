#include "platform/qt/qt_file_chooser.h"

#include "platform/messages.h"
#include "platform/qt/folder_file_chooser.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace haldrix {

std::string chosenPath(const FileRequest& request, const std::string& folder, const std::string& name)
{
    std::string file = name;
    const std::string& pattern = request.pattern;
    const bool plainExtension = pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0 &&
                                pattern.find_first_of("*?", 2) == std::string::npos;
    if (request.purpose == FileRequest::Purpose::Save && plainExtension && file.find('.') == std::string::npos)
        file += pattern.substr(1);
    return folder.empty() ? file : pathInFolder(folder, file);
}

std::optional<std::string> QtFileChooser::chooseFile(const FileRequest& request)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("filechooser");
    dialog.setWindowTitle(QString::fromStdString(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* name = new QLineEdit(QString::fromStdString(request.suggestedName));
    name->setObjectName("FileName");
    auto* nameLabel = new QLabel("File name:");
    nameLabel->setBuddy(name);  // the box is named by its label, for assistive tools too
    layout->addWidget(nameLabel);
    layout->addWidget(name);
    auto* lists = new FolderFileChooser;
    lists->setPattern(QString::fromStdString(request.pattern));
    if (!request.folder.empty())
        lists->setFolder(QString::fromStdString(request.folder));
    layout->addWidget(lists, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    dialog.resize(560, 420);

    std::string path;
    auto tryAccept = [&] {
        const std::string typed = name->text().trimmed().toStdString();
        if (typed.empty())
            return;
        const std::string candidate = chosenPath(request, lists->folder().toStdString(), typed);
        const QFileInfo chosen(QString::fromStdString(candidate));
        if (request.purpose == FileRequest::Purpose::Open && !chosen.isFile())
            return;
        if (request.purpose == FileRequest::Purpose::Save && chosen.exists() &&
            messages_.box("The file " + candidate + " already exists.  Do you want to replace it?", request.title,
                          MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
            return;
        path = candidate;
        dialog.accept();
    };
    QObject::connect(lists, &FolderFileChooser::filePicked, name, &QLineEdit::setText);
    QObject::connect(lists, &FolderFileChooser::fileActivated, &dialog, [&](const QString& file) {
        name->setText(file);
        tryAccept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, tryAccept);
    if (dialog.exec() != QDialog::Accepted || path.empty())
        return std::nullopt;
    return path;
}

}  // namespace haldrix
