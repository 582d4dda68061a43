#pragma once
// The page writers of the front matter and the page frame they share (internal to the results
// area).
#include "results/front_matter.h"
#include "results/report_text.h"

#include <stdexcept>
#include <string>

namespace haldrix::results {

// A zone page that failed once its profiles were being written: which kind, which zone.
class ZoneReportError : public std::runtime_error {
public:
    ZoneReportError(int error, int kind, std::string zone, const std::string& what)
        : std::runtime_error(what), errorNumber(error), profileKind(kind), zoneNumber(std::move(zone))
    {
    }
    int errorNumber;
    int profileKind;
    std::string zoneNumber;
};

// The run-time error numbers the writers raise.
namespace runtime_error_number {
constexpr int overflow = 6;
constexpr int subscriptOutOfRange = 9;
}  // namespace runtime_error_number

struct PageWriter {
    ReportText& out;
    ProjectModel& model;
    const FrontMatterRun& run;
    int pageNumber = 0;  // 16-bit page counter of the front matter

    bool ip() const;
    // The I-P text when the project is in I-P units, the SI text otherwise.
    const char* units(const char* ipText, const char* siText) const { return ip() ? ipText : siText; }

    // 132 "=".
    void pageRule();
    // Columns 5 to 130 of "-" (kind 1) or "=" (kind 2); four blanks for any other kind.
    void sectionRule(int kind);
    // "... PAGE n ..." from column 115 and an empty line.
    void pageNumberLine();
    // The four project header lines (values from columns 18 and 89).
    void pageHeader();
    // Counts a page without a number line.
    void countPage();
    // The start of a numbered page: its number line, the project header and a page rule.
    void numberedPage();
};

void WriteReportBanner(PageWriter& w);
void WritePeriodSummary(PageWriter& w);
void WriteProjectWeatherPage(PageWriter& w);
void WriteEconomicsPage(PageWriter& w);
void WriteHvacCatalog(PageWriter& w);
void WriteCatalogPages(PageWriter& w);
void WriteLightShelfPages(PageWriter& w);
void WriteProjectAndZoneSections(PageWriter& w);

// A value of a table indexed by a project value; a value outside the table is the run-time
// error "Subscript out of range".
template <typename Table>
auto& tableEntry(Table& table, long long index, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw FileError(runtime_error_number::subscriptOutOfRange,
                        std::string(what) + " " + std::to_string(index) + " is outside its table");
    return table[static_cast<std::size_t>(index)];
}

}  // namespace haldrix::results
