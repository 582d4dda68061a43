#pragma once
// Small routines every form uses: rounding, the common messages, the error-message procedure of
// every error trap, fitting a form to the work area and the day of the year of a day text.
#include <optional>
#include <string>

namespace haldrix {

class FileError;

// floor(x * 10^n + 0.5) / 10^n in double precision, returned in single precision; halves go
// towards plus infinity (-7.5 -> -7).
float RoundTo(double x, int n);
// a when a > b (MaxOf) or a < b (MinOf), otherwise b.
double MaxOf(double a, double b);
double MinOf(double a, double b);

// "You should use numerical value." (title "Error").
void ShowNumericValueMessage();
// The warning shown before a profile or property that is already used gets changed.
void WarnProfileInUse();

// The program's own error number for a file that is damaged or is not a project file.
constexpr int invalidFileFormatError = 321;

// The message text ShowErrorMessage shows for an error number (other than 482).
std::string errorMessageText(int errorNumber);
// The title: "Haldrix Error # " and the number with a leading blank for its sign.
std::string errorMessageTitle(int errorNumber);
// Shows the message of a run-time error through messages() and returns. `detail`, when given,
// is added below the message on a line of its own (which file, which line went wrong).
void ShowErrorMessage(int errorNumber, const std::string& detail = {});
void ShowErrorMessage(const FileError& error);

// The day of the year (1 to 366) of a day text as typed in the run dialog ("1-Jan", "31-Dec",
// "1 March", "15-3") in `year`; no value when the text is not a valid day of that year.
std::optional<int> DayOfYear(const std::string& dayText, int year);

// Sizes in twips. The work area is in pixels as the desktop reports it.
struct ScreenMetrics {
    int screenWidthTwips = 0;
    int screenHeightTwips = 0;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int workLeft = 0, workTop = 0, workRight = 0, workBottom = 0;
};
struct FormGeometry {
    int height = 0, width = 0, top = 0, left = 0;
};
// A form as wide as the screen and 400 twips less high, with its lower-right corner on the
// lower-right corner of the work area; never taller than the work area, so its title bar stays
// on the screen.
FormGeometry FitFormToWorkArea(const ScreenMetrics& screen);

// The product's web page, opened by "Check for software updates".
extern const char* const updatePageAddress;
void OpenUpdatePage();
// The main menu's "Report Error" button does nothing.
void IgnoreReportCommand();

}  // namespace haldrix
