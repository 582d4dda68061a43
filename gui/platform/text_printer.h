#pragma once
// Printing a page of report text: on the printer, or, when no printer is installed, into a PDF
// file the user chooses.
#include <functional>
#include <string>
#include <string_view>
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

// How a printout's PDF file, once whole, is put in place under the name the user chose: by the
// rules every save of the program keeps (which live above the platform), so that a print over a
// file fails as every save does and says what every save says.
struct PdfFilePlacing {
    // Puts `bytes`, the whole PDF file, in place at `path`; empty when done, else why not.
    std::function<std::string(const std::string& path, std::string_view bytes)> place;
    // Why the PDF file for `path` could not be written, for the system's error number `err`.
    std::function<std::string(const std::string& path, int err)> failure;
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints `text` (Latin-1 lines; a line holding only a form feed starts a new page) in a
    // fixed-pitch font of `pointSize` points.
    virtual PrintOutcome printText(const std::string& text, const PrintDocument& document, double pointSize) = 0;
};

// Why a print failed, as the end of the sentence "The ... could not be printed: ": the outcome's
// detail, ended by a point unless it ends in one already.
std::string printFailureText(const std::string& detail);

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
