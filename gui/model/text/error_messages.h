#pragma once
// The common error-message procedure of every error trap: a run-time error number (a
// FileError's number) becomes its fixed message, shown through the message service; a file
// refused for what it holds is told by its own first sentence instead.
#include <string>

namespace haldrix {

class FileError;

// The program's own error number for a file that is damaged or is not a project file.
constexpr int invalidFileFormatError = 321;
// The same for an output set's results report that is damaged or cut short.
constexpr int damagedOutputSetError = 322;
// The same for results in temp that are not whole, so that no output set is saved of them.
constexpr int incompleteResultsError = 323;
// What a project file that cannot be opened leaves: the project open before stays as it was.
constexpr const char* nothingLoaded = "Nothing was loaded.";

// The message text ShowErrorMessage shows for an error number (other than 482).
std::string errorMessageText(int errorNumber);
// What happened, the first words of a file error's box: the sentence of a refused file (which
// file could not be read), else the text of its number.
std::string errorMessageText(const FileError& error);
// The title: "Haldrix Error # " and the number with a leading blank for its sign.
std::string errorMessageTitle(int errorNumber);
// Shows the message of a run-time error through messages() and returns. `detail`, when given,
// is added below the message on a line of its own (which file, which line went wrong).
void ShowErrorMessage(int errorNumber, const std::string& detail = {});
// The same for a file error: what happened, then `consequence` (what was not done because of
// it), then the error's own detail below.
void ShowErrorMessage(const FileError& error, const std::string& consequence = {});

}  // namespace haldrix
