#pragma once
// Printing a page of report text: on the printer, or, when no printer is installed, into a PDF
// file the user chooses.
#include <string>
#include <vector>

namespace haldrix {

// What is printed: the print job's name, and where its PDF file is offered when no printer is
// installed (the folder the chooser starts in and the file name it offers).
struct PrintDocument {
    std::string name;
    std::string pdfFolder;
    std::string pdfName;
};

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
    virtual PrintOutcome printText(const std::string& text, const PrintDocument& document, double pointSize) = 0;
};

// The pages of a text: lines end at CR LF or LF, a form-feed line begins a new page (and is not
// printed), and a page holds at most `linesPerPage` lines. An empty text has no page.
std::vector<std::vector<std::string>> textPages(const std::string& text, int linesPerPage);

// For tests: records every text and its document, and answers with `outcome`.
class ScriptedTextPrinter : public TextPrinter {
public:
    PrintOutcome printText(const std::string& text, const PrintDocument& document, double) override
    {
        printed.push_back(text);
        documents.push_back(document);
        return outcome;
    }
    std::vector<std::string> printed;
    std::vector<PrintDocument> documents;
    PrintOutcome outcome;
};

}  // namespace haldrix
