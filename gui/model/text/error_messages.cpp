#include "model/text/error_messages.h"

#include "model/text/text_layer.h"
#include "platform/messages.h"

namespace haldrix {

namespace {

// The standard descriptions of run-time errors not in the program's own table.
std::string standardDescription(int errorNumber)
{
    switch (errorNumber) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 54: return "Bad file mode";
    case 58: return "File already exists";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 74: return "Can't rename with different drive";
    default: return "Application-defined or object-defined error";
    }
}

void showErrorBox(int errorNumber, std::string text, const std::string& detail)
{
    if (!detail.empty())
        text += "\n\n" + detail;
    messages().box(text, errorMessageTitle(errorNumber), MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

std::string errorMessageText(int errorNumber)
{
    switch (errorNumber) {
    case 7: return "File is too big to open.";
    case 52: return "Bad file name or number.";
    case 53:
        return "Bad file name, or some files are missing, or your input is not complete. "
               "Re-check your program input data.";
    case 55: return "Error. File already open.";
    case 57:
    case 68:
    case 71:
    case 72: return "Disk error. Please check the disk and try again.";
    case 61: return "Disk is full.  Save to another disk.";
    case 62:
        return "HALDRIX is unable to open one of the results files because it had a wrong format. "
               "Suggestion: Restart this project, and reload the state and city weather data.";
    case 70: return "Permission denied.  Check the disk.";
    case 75:
    case 76: return "Path not found or path/file access error.";
    case invalidFileFormatError: return "The file is damaged or is not a HALDRIX project file.";
    case damagedOutputSetError:
        return "The file is damaged or is not a whole HALDRIX output set. Nothing was retrieved.";
    case incompleteResultsError:
        return "The results are not whole: the run's reports are joined to them by Review Results. Nothing was "
               "saved.";
    default: return standardDescription(errorNumber);
    }
}

std::string errorMessageText(const FileError& error)
{
    return error.refusal.empty() ? errorMessageText(error.number) : error.refusal;
}

std::string errorMessageTitle(int errorNumber)
{
    return "Haldrix Error # " + signedText(errorNumber);
}

void ShowErrorMessage(int errorNumber, const std::string& detail)
{
    if (errorNumber == 482) {
        messages().box("No printers were found -- printing will not be available until printer is "
                       "installed. You can Save the drawing as a JPEG file and print it later, or "
                       "exit project now and install a printer.",
                       "HALDRIX 10", MessageButtons::Ok, MessageIcon::None);
        return;
    }
    showErrorBox(errorNumber, errorMessageText(errorNumber), detail);
}

void ShowErrorMessage(const FileError& error, const std::string& consequence)
{
    if (error.number == 482) {
        ShowErrorMessage(error.number);
        return;
    }
    std::string text = errorMessageText(error);
    if (!consequence.empty())
        text += " " + consequence;
    showErrorBox(error.number, text, error.what());
}

}  // namespace haldrix
