#pragma once
// The common error-message procedure of every error trap: a run-time error number (a
// FileError's number) becomes its fixed message, shown through the message service.
#include <string>

namespace haldrix {

class FileError;

// The program's own error number for a file that is damaged or is not a project file.
constexpr int invalidFileFormatError = 321;
// The same for an output set's results report that is damaged or cut short.
constexpr int damagedOutputSetError = 322;
// The same for results in temp that are not whole, so that no output set is saved of them.
constexpr int incompleteResultsError = 323;

// The message text ShowErrorMessage shows for an error number (other than 482).
std::string errorMessageText(int errorNumber);
// The title: "Haldrix Error # " and the number with a leading blank for its sign.
std::string errorMessageTitle(int errorNumber);
// Shows the message of a run-time error through messages() and returns. `detail`, when given,
// is added below the message on a line of its own (which file, which line went wrong).
void ShowErrorMessage(int errorNumber, const std::string& detail = {});
void ShowErrorMessage(const FileError& error);

}  // namespace haldrix
