/*
 * Builds the front matter of the results report and writes it to the results file. PageWriter
 * carries the text being built, the model and the run, and gives every page writer the same page
 * number line, header and rules. frontMatterLines calls the page writers in a fixed order into one
 * ReportText. WriteResultsFrontMatter writes the lines out and turns a zone error or file error
 * into messages and a status. reportRunDate and stampRunClock produce the run date that the page
 * header prints.
 */
#include "results/front_matter.h"

#include "paths/file_path.h"
#include "model/text/rounding.h"
#include "model/text/error_messages.h"
#include "model/project/project_model.h"
#include "platform/messages.h"
#include "results/front_matter_pages.h"
#include "results/results_files.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace haldrix::results {

// ---- Page frame --------------------------------------------------------------------------------

bool PageWriter::ip() const
{
    return model.identity.unitSystem == UnitSystem::IP;
}

void PageWriter::pageRule()
{
    out.text(std::string(132, '=')).end();
}

void PageWriter::sectionRule(int kind)
{
    out.col(5);
    // Kind 1 draws dashes and kind 2 draws equals signs, 126 wide from column 5. Any other kind
    // leaves an empty line.
    if (kind == 1 || kind == 2)
        out.text(std::string(126, kind == 1 ? '-' : '='));
    out.end();
}

void PageWriter::countPage()
{
    // Asking for a page past 32767 throws FileError. WriteResultsFrontMatter catches it, so no
    // results file is written.
    if (pageNumber == 32767)
        throw FileError(runtime_error_number::overflow, "the report has more than 32767 pages");
    ++pageNumber;
}

void PageWriter::pageNumberLine()
{
    countPage();
    out.col(115).text("... PAGE ").number(pageNumber).text("...").end();
    out.end();
}

// Each numbered page opens with the page number line and a blank line, then the four header lines,
// then the rule.
void PageWriter::numberedPage()
{
    pageNumberLine();
    pageHeader();
    pageRule();
}

void PageWriter::pageHeader()
{
    const auto& info = model.identity.projectInfo;
    out.text("*** PROJECT:     ").text(info[ProjectInfoField::ProjectName]).col(75).text("LOCATION:     ")
        .text(info[ProjectInfoField::Location]).end();
    out.text("    DESCRIPTION: ").text(info[ProjectInfoField::Description]).col(75).text("Design Phase: ")
        .text(info[ProjectInfoField::DesignStage]).end();
    out.text("    TYPE:        ").text(info[ProjectInfoField::BuildingType]).col(75).text("SCHEME:       ")
        .text(info[ProjectInfoField::SchemeNumber]).end();
    // The run date comes from run, so runDate is filled by stampRunClock or another setter before
    // the report is written.
    out.text("    WEATHER YR.: ").text(info[ProjectInfoField::EvaluationYear]).col(75).text("Date of Run:  ")
        .text(run.runDate).end();
}

// ---- Banner ------------------------------------------------------------------------------------

void WriteReportBanner(PageWriter& w)
{
    ReportText& out = w.out;
    w.pageRule();
    out.end();
    out.col(28).text("HALDRIX-10   (B U I L D I N G   E N E R G Y   S I M U L A T I O N   S O F T W A R E)").end();
    out.end();
    out.col(50).text("*** Simulation Engine Version 10.8 ***").end();
    out.col(50).text("Release 10.8 -- Desktop Edition").end();
    out.col(50).text("Copyright 2024-2026, all rights reserved").end();
    out.col(50).text("                ---").end();
    out.col(50).text("Haldrix Building Energy Workshop").end();
    out.col(50).text("Riverside Technical Park").end();
    out.col(50).text(" ").end();
    out.col(50).text("Results are design estimates, not predictions of utility bills.").end();
    out.end();
}

// ---- The whole front matter --------------------------------------------------------------------

std::vector<std::string> frontMatterLines(ProjectModel& model, const FrontMatterRun& run)
{
    // All pages gather in one ReportText in this order. No form feed follows the light-shelf call,
    // because that listing ends with its own form feed when it is written.
    ReportText out;
    PageWriter w{out, model, run};
    WriteReportBanner(w);
    WritePeriodSummary(w);
    out.formFeed();
    WriteProjectWeatherPage(w);
    out.formFeed();
    WriteEconomicsPage(w);
    out.formFeed();
    WriteCatalogPages(w);
    out.formFeed();
    WriteLightShelfPages(w);
    WriteProjectAndZoneSections(w);
    // An unterminated last line is closed so that lines() includes it.
    if (out.lineInProgress())
        out.end();
    return out.lines();
}

namespace {

std::string projectInfoCaptionOf(const ProjectModel& model)
{
    return "Project Information -- " + model.identity.projectName + model.identity.energyCodeCaption;
}

void reportZoneError(const ProjectModel& model, const ZoneReportError& error)
{
    // Shows two boxes: the error number, then which profile kind is missing in which zone. The
    // profile kind's title is taken from profileKindTitles.
    messages().box("Error No. = " + std::to_string(error.errorNumber), "Fatal zone error",
                   MessageButtons::Ok, MessageIcon::None);
    const std::string& title =
        model.profiles.profileKindTitles[static_cast<std::size_t>(error.profileKind)];
    messages().box("The profile number for " + title + " has not been clicked in zone " +
                       error.zoneNumber + ".  Return to zone description and check profiles.",
                   title + " profile missing!", MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

FrontMatterOutcome WriteResultsFrontMatter(ProjectModel& model, const FrontMatterRun& run)
{
    FrontMatterOutcome outcome;
    // The caption is set before writing, so it is returned whatever the outcome.
    outcome.projectInfoCaption = projectInfoCaptionOf(model);
    try {
        const std::vector<std::string> lines = frontMatterLines(model, run);
        // The results file is written only after every page is built, with CR LF between lines. An
        // exception from a page writer therefore leaves the file untouched by this call, and
        // exceptions of other types pass to the caller.
        replaceFileAtomically(resultsFilePath(model.appPath), crLfJoined(lines));
    } catch (const ZoneReportError& error) {
        reportZoneError(model, error);
        outcome.status = FrontMatterOutcome::Status::ZoneError;
    } catch (const FileError& error) {
        ShowErrorMessage(error, "The simulation was not run.");
        outcome.status = FrontMatterOutcome::Status::Failed;
    }
    return outcome;
}

std::string reportRunDate(int year, int month, int day, int hour, int minute)
{
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // A month outside 1 to 12 prints three spaces, keeping the text's width.
    const char* name = month >= 1 && month <= 12 ? months[month - 1] : "   ";
    char text[48];
    std::snprintf(text, sizeof text, "%2d %s %4d, %2d:%2d", day, name, year, hour, minute);
    return text;
}

void stampRunClock(FrontMatterRun& run)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments.
    run.runDate = reportRunDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace haldrix::results
