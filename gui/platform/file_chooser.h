#pragma once
// The folder and file chooser: every file the user picks in a chooser of its own (the PDF file of
// a print without a printer) goes through it, so that tests script the answers; and the listing
// that every folder and file list of the forms shows. Folders, names and paths here are the file
// system's own bytes (paths/file_path.h), titles the program's Latin-1 texts.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix {

struct FileRequest {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Save;
    std::string title;
    std::string folder;         // where the chooser starts; the home folder when empty
    std::string suggestedName;  // the name offered, as the file system names it
    std::string pattern = "*";  // the files listed ("*.pdf", "*.ot*")
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The path of the file the user chose (the file system's bytes), no value when cancelled.
    virtual std::optional<std::string> chooseFile(const FileRequest& request) = 0;
};

// What a folder list shows: the folder's subfolders and the files that match a pattern, each by
// name, sorted without regard to case; hidden entries (a name beginning ".") are left out.
struct FolderListing {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

// The listing of `folder`; no value when it is not a folder that can be read.
std::optional<FolderListing> listFolder(const std::string& folder, const std::string& pattern);

// The user's home folder as the file system names it (HOME, else the account's own), where a list
// starts and its "Home folder" place leads: a folder named in any encoding is entered as it is.
std::string homeFolder();

// Whether a file name matches a pattern of "*" and "?" wildcards, without regard to case.
bool matchesPattern(std::string_view name, std::string_view pattern);

// A name typed beside a folder list, as a path: an absolute name as it is, any other the name in
// `folder`; as the file system holds it (paths::pathOnDisk), a "\" in it part of a name.
std::string pathInFolder(const std::string& folder, const std::string& name);

// The longest name, in bytes, the file system takes in the folder of `path` (NAME_MAX where it
// does not say).
std::size_t nameLimitBeside(const std::string& path);
// Why a file cannot be saved under `path` when its own name is longer than its folder takes: the
// user's file named as a text (paths::pathText), its length and the limit, and what to do; empty
// when the name fits. Every save names the same refusal, in its dialog or as its error.
std::string nameTooLongRefusal(const std::string& path);

// What a save asks before it replaces the file at `path`, a file the user named: the file named as
// a text (paths::pathText).
std::string replaceQuestion(const std::string& path);
// Why a save cannot write the file the user named at `path`: a folder of that name, or of one
// alike but for case, is there ("... is a folder."), or another thing that is no file, a device or
// a pipe; the refusal names it and asks for another name for `what` ("the file", "the project").
// Empty when a file or nothing is there. Every save refuses such a name at once, before it asks
// to replace anything.
std::string notAFileRefusal(const std::string& path, std::string_view what = "the file");

// The file a save to `path` writes: `path` itself, or, where `path` is a symbolic link, the file the
// link leads to (a link's target read beside the link, link after link), so that a save through a
// link writes the file it points to and keeps the link; a dangling link leads to the file the save
// then makes. No value where the links lead to no file the system opens: they lead round in a loop
// (a link to itself, or one that a link after it leads back to), or they are a chain of more than
// the 40 links the system follows (linkChainFault tells which).
std::optional<std::string> savedFileOf(const std::string& path);
// Why the links from `path` lead to no file, as a save's refusal tells it after the name: "is a link
// that leads round to itself, not to a file", or "is a chain of more than 40 links, more than the
// system follows to a file"; empty where they lead to a file, or `path` is none.
std::string linkChainFault(const std::string& path);
// Whether the file at `path` (through links) is read-only as its user sees it: its permissions give
// no one the right to write it, or not this user. Judged by its mode, so that root, whom the system
// lets write any file, is held to it too; a file the user may truly write (by its owner's, group's
// or others' rights, or an access list) is not read-only. False where there is no file.
bool isReadOnlyFile(const std::string& path);
// Why a save cannot write the file the user named at `path`, empty when it can: what
// notAFileRefusal refuses, links that lead to no file (linkChainFault: "... is a link that leads
// round to itself, not to a file."), and a read-only file ("... is read-only."); each asks for
// another name for `what`. Every save of a file the user names refuses such a name at once, before it asks to
// replace anything.
std::string saveTargetRefusal(const std::string& path, std::string_view what = "the file");
// Whether a save to `path` replaces something there: a file, a link (a dangling one too) or
// anything else of that name, or of one alike but for case. What a save asks about before it
// replaces it (replaceQuestion).
bool nameIsTaken(const std::string& path);

// A file name of a kind ends in the kind's own extension, in any case (".inp", ".INP", ".Inp").
bool endsWithExtension(std::string_view name, std::string_view extension);
// The name the user typed for a file of a kind is the whole text: the kind's extension is added
// unless the text ends in it already ("Office v1.2 final" gives "Office v1.2 final.inp").
std::string withExtension(const std::string& name, std::string_view extension);

// For tests: records every request and answers from `answers` (cancelled when it is empty).
class ScriptedFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseFile(const FileRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<FileRequest> requests;
    std::deque<std::optional<std::string>> answers;
};

}  // namespace haldrix
