#pragma once
// Printing a page of report text: on the printer, or, when no printer is installed, into a PDF
// file the user chooses.
#include <string>
#include <vector>

namespace haldrix {

struct PrintOutcome {
    enum class Status { Printed, Cancelled, Failed };
    Status status = Status::Printed;
    std::string detail;  // the PDF file written, or why printing failed
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints `text` (Latin-1 lines; a line holding only a form feed starts a new page) in a
    // fixed-pitch font of `pointSize` points.
    virtual PrintOutcome printText(const std::string& text, const std::string& documentName,
                                   double pointSize) = 0;
};

// The pages of a text: lines end at CR LF or LF, a form-feed line begins a new page (and is not
// printed), and a page holds at most `linesPerPage` lines. An empty text has no page.
std::vector<std::vector<std::string>> textPages(const std::string& text, int linesPerPage);

// For tests: records every text and answers with `outcome`.
class ScriptedTextPrinter : public TextPrinter {
public:
    PrintOutcome printText(const std::string& text, const std::string&, double) override
    {
        printed.push_back(text);
        return outcome;
    }
    std::vector<std::string> printed;
    PrintOutcome outcome;
};

}  // namespace haldrix
