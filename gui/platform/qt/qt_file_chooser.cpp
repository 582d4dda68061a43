#include "platform/qt/qt_file_chooser.h"

#include "platform/messages.h"
#include "platform/qt/file_names.h"
#include "platform/qt/folder_file_chooser.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace haldrix {

std::string chosenPath(const FileRequest& request, const std::string& folder, const std::string& name)
{
    std::string file = name;
    const std::string& pattern = request.pattern;
    const bool plainExtension = pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0 &&
                                pattern.find_first_of("*?", 2) == std::string::npos;
    if (request.purpose == FileRequest::Purpose::Save && plainExtension)
        file = withExtension(file, std::string_view(pattern).substr(1));
    return folder.empty() ? file : pathInFolder(folder, file);
}

std::optional<std::string> QtFileChooser::chooseFile(const FileRequest& request)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName("filechooser");
    dialog.setWindowTitle(QString::fromLatin1(request.title.data(), static_cast<qsizetype>(request.title.size())));
    auto* layout = new QVBoxLayout(&dialog);
    auto* lists = new FolderFileChooser;
    auto* name = new QLineEdit(lists->offerName(request.suggestedName));
    name->setObjectName("FileName");
    auto* nameLabel = new QLabel("File name:");
    nameLabel->setBuddy(name);  // the box is named by its label, for assistive tools too
    layout->addWidget(nameLabel);
    layout->addWidget(name);
    lists->setPattern(QString::fromStdString(request.pattern));
    if (!request.folder.empty())
        lists->setFolderPath(request.folder);
    layout->addWidget(lists, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    dialog.resize(560, 420);

    std::string path;
    auto tryAccept = [&] {
        // The name is the user's whole text, spaces at its start and end included, as every save
        // takes it; only a name of nothing but spaces is none.
        const QString typed = name->text();
        if (typed.trimmed().isEmpty())
            return;
        const std::string candidate = chosenPath(request, lists->folderPath(), lists->fileNameOf(typed));
        std::error_code ec;
        if (request.purpose == FileRequest::Purpose::Open && !std::filesystem::is_regular_file(candidate, ec))
            return;
        // A name the file system cannot take, a folder's or a read-only file's, is refused here, where what the user
        // typed stays in the box to be changed, not after the file is made.
        for (const std::string& refusal : {nameTooLongRefusal(candidate), saveTargetRefusal(candidate)})
            if (request.purpose == FileRequest::Purpose::Save && !refusal.empty()) {
                messages_.box(refusal, request.title, MessageButtons::Ok, MessageIcon::Exclamation);
                return;
            }
        if (request.purpose == FileRequest::Purpose::Save && nameIsTaken(candidate) &&
            messages_.box(replaceQuestion(candidate), request.title, MessageButtons::YesNo,
                          MessageIcon::Exclamation) != MessageAnswer::Yes)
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
