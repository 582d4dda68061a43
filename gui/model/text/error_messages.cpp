#include "model/text/error_messages.h"

#include "shell/main_menu_rules.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace haldrix {

float RoundTo(double x, int n)
{
    const double p = std::pow(10.0, n);
    return static_cast<float>(std::floor(x * p + 0.5) / p);
}

double MaxOf(double a, double b)
{
    return a > b ? a : b;
}

double MinOf(double a, double b)
{
    return a < b ? a : b;
}

void ShowNumericValueMessage()
{
    messages().box("You should use numerical value.", "Error", MessageButtons::Ok,
                   MessageIcon::Exclamation);
}

void WarnProfileInUse()
{
    shellServices().beep();
    messages().box("The profile / property has been used.  If you change its value, you will also "
                   "change the value of the profile / property you have previously used.",
                   "Warning", MessageButtons::Ok, MessageIcon::Exclamation);
}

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
    case invalidFileFormatError:
        return "The file is damaged or is not a HALDRIX project file. Nothing was loaded.";
    default: return standardDescription(errorNumber);
    }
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
    std::string text = errorMessageText(errorNumber);
    if (!detail.empty())
        text += "\n\n" + detail;
    messages().box(text, errorMessageTitle(errorNumber), MessageButtons::Ok,
                   MessageIcon::Exclamation);
}

void ShowErrorMessage(const FileError& error)
{
    ShowErrorMessage(error.number, error.what());
}

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year)
{
    static constexpr std::array<int, 13> days = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month)];
}

std::optional<int> monthOfName(std::string name)
{
    static constexpr std::array<const char*, 12> names = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.size() < 3)
        return std::nullopt;
    for (std::size_t m = 0; m < names.size(); ++m) {
        const std::string full = names[m];
        if (name == full || name == full.substr(0, 3) || (name == "sept" && m == 8))
            return static_cast<int>(m) + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> DayOfYear(const std::string& dayText, int year)
{
    if (year < 1 || year > 9999)
        return std::nullopt;
    const std::string text = trimmed(dayText);
    std::size_t i = 0;
    int day = 0;
    std::size_t dayDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && dayDigits < 3) {
        day = day * 10 + (text[i++] - '0');
        ++dayDigits;
    }
    if (dayDigits == 0)
        return std::nullopt;
    while (i < text.size() && (text[i] == '-' || text[i] == ' ' || text[i] == '/' || text[i] == '.'))
        ++i;
    const std::string rest = text.substr(i);
    std::optional<int> month;
    if (!rest.empty() && std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) {
        if (rest.size() <= 2)
            month = std::stoi(rest);
    } else {
        month = monthOfName(rest);
    }
    if (!month || *month < 1 || *month > 12 || day < 1 || day > daysInMonth(*month, year))
        return std::nullopt;
    int dayOfYear = day;
    for (int m = 1; m < *month; ++m)
        dayOfYear += daysInMonth(m, year);
    return dayOfYear;
}

FormGeometry FitFormToWorkArea(const ScreenMetrics& screen)
{
    FormGeometry form;
    const int workTop = screen.workTop * screen.twipsPerPixelY;
    const int workBottom = screen.workBottom * screen.twipsPerPixelY;
    form.height = std::min(screen.screenHeightTwips - 400, workBottom - workTop);
    form.width = screen.screenWidthTwips;
    form.top = workBottom - form.height;
    form.left = screen.workRight * screen.twipsPerPixelX - form.width;
    return form;
}

const char* const updatePageAddress = "https://haldrix.example.org/updates";

void OpenUpdatePage()
{
    shellServices().openUrl(updatePageAddress);
}

void IgnoreReportCommand() {}

}  // namespace haldrix
