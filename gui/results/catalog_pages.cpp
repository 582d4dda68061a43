// The economics page with the HVAC systems catalog, the construction catalog page and the
// light-shelf listing.
#include "paths/file_path.h"
#include "model/data/hvac_table.h"
#include "model/project/project_model.h"
#include "results/front_matter_pages.h"

#include <tuple>

namespace haldrix::results {

namespace {

// Writes one line of `count` hyphens starting at the given column. Every dash rule on these pages
// comes from it.
void dashes(ReportText& out, std::size_t column, std::size_t count)
{
    out.col(column).text(std::string(count, '-')).end();
}

}  // namespace

// Starts a numbered page with the economics values, the year the economic model begins and the
// demand charge schedule. It then calls WriteHvacCatalog, so the HVAC catalog follows on the same
// page with no form feed between.
void WriteEconomicsPage(PageWriter& w)
{
    ReportText& out = w.out;
    const ProjectModel& m = w.model;
    const auto& e = m.economy.economics;
    w.numberedPage();
    out.emptyLines(2);
    out.col(5).text("ECONOMIC DATA ...").end();
    out.col(82).text("ELECTRIC").col(101).text("GAS").col(116).text("WATER").end();
    out.col(9).text("PROJECT LIFE  HVAC LIFE  SOLAR LIFE  DISCOUNT  BLDG. & MAINT COST")
        .col(75).text("  $ PER   ESCALA-   $ PER   ESCALA-   $ PER   ESCALA-").end();
    // The two header texts differ only in the gas and water units, and w.units chooses between
    // them.
    out.col(9).text("   (YRS)        (YRS)       (YRS)      RATE         ESCALATION    ")
        .col(75).text(w.units("  KWH      TION     THERM    TION   1000 GAL   TION  ",
                              "  KWH      TION      GJ      TION   1000 LIT   TION  ")).end();
    dashes(out, 9, 124);
    // There are eleven columns for the first eleven economics values in index order: e[0] at
    // column 13 through e[10] at column 121, each under its header label. The row gets no line end
    // until the loop is done.
    static constexpr std::size_t valueColumns[] = {13, 25, 37, 47, 63, 76, 85, 95, 103, 113, 121};
    for (std::size_t i = 0; i < std::size(valueColumns); ++i)
        out.col(valueColumns[i]).text(e[i]);
    out.end();
    out.end();
    out.col(9).text("ECONOMIC MODEL BEGINS IN YEAR ").text(m.identity.projectInfo[ProjectInfoField::EvaluationYear]).end();
    dashes(out, 9, 124);
    out.emptyLines(2);
    w.pageRule();
    out.end();
    out.col(5).text("ELECTRIC DEMAND CHARGE SCHEDULE ...").end();
    out.emptyLines(2);
    // A step count of 0 means no demand schedule was entered. The note then quotes the electricity
    // cost field instead of printing a table.
    if (m.economy.demandStepCount == 0) {
        out.col(5).text("A demand rate schedule was not entered.  Electric costs will be based on ")
            .text(e[EconomicsField::ElectricityCost]).text(" per kWh.").end();
    } else {
        out.col(5).text("KW INCREMENT").col(24).text("COST PER KW ($)").end();
        out.col(5).text("------------").col(24).text("---------------").end();
        // Steps are counted from 1 to demandStepCount inclusive. Each row shows the kW increment
        // and its charge per kW.
        for (int step = 1; step <= m.economy.demandStepCount; ++step) {
            const DemandStep& s = tableEntry(m.economy.demandSteps, step, "the demand step");
            out.col(7).text(s.kwIncrement).text(" kW").col(27).text("$").text(s.charge).text("/kW").end();
        }
        out.col(5).text("----------------------------------").end();
    }
    out.emptyLines(3);
    w.pageRule();
    out.end();
    WriteHvacCatalog(w);
}

void WriteHvacCatalog(PageWriter& w)
{
    ReportText& out = w.out;
    const ProjectModel& m = w.model;
    // The heading names the energy code found in energyCodeNames at the project's energyCode
    // index.
    out.col(2).text("HVAC SYSTEMS CATALOG: Compliant with ASHRAE Standard ")
        .text(tableEntry(m.vocabulary.energyCodeNames, m.identity.energyCode, "the energy code")).end();
    // The catalog body is copied as it stands, one report line per line of the HVAC table file,
    // with nothing reformatted here.
    for (const std::string& line : readTextLines(hvacTablePath(m)))
        out.text(line).end();
    out.end();
    w.pageRule();
}

namespace {

// Writes one row per filled slot from 1 to fileTypeSlots, so slot 0 is never read and a slot with
// an empty id is skipped. U-factor and cost are common to both catalogs. `fields` returns the
// three columns that differ, which are right-aligned 5 wide at columns 87, 97 and 109.
template <typename Type, typename Fields>
void catalogRows(ReportText& out, const Type& types, Fields fields)
{
    for (int slot = 1; slot <= fileTypeSlots; ++slot) {
        const auto& type = types[static_cast<std::size_t>(slot)];
        if (type.id.empty())
            continue;
        const auto [third, fourth, fifth] = fields(type);
        out.col(10).text(type.id).col(17).text(type.description).col(76).right(type.uFactor, 6)
            .col(87).right(third, 5).col(97).right(fourth, 5).col(109).right(fifth, 5)
            .col(123).right(type.cost, 6).end();
    }
    out.emptyLines(2);
}

}  // namespace

// Puts the material catalog and the window catalog on one numbered page. Each has its two heading
// lines between dash rules and a page rule after its rows.
void WriteCatalogPages(PageWriter& w)
{
    ReportText& out = w.out;
    const ProjectModel& m = w.model;
    w.numberedPage();
    out.end();
    out.col(5).text("MATERIAL DESCRIPTIONS CATALOG:").end();
    dashes(out, 5, 128);
    out.col(9).text("MATL").col(77).text("U-").col(87).text("SOLAR").col(98).text("TIME")
        .col(107).text("DECREMENT").col(123).text("COST").end();
    out.col(10).text("ID").col(17).text("NAME").col(75).text("FACTOR").col(84).text("ABSORPTIVITY")
        .col(98).text("LAG").col(108).text("FACTOR").col(121).text(w.units("($/SQ.FT)", "($/SQ.M.)")).end();
    dashes(out, 5, 128);
    out.end();
    // Walls and roofs: solar absorptance, time lag and decrement factor.
    catalogRows(out, m.envelope.wallTypes, [](const WallType& t) {
        return std::tuple{t.solarAbsorptance, t.timeLag, t.decrementFactor};
    });
    w.pageRule();
    out.end();
    out.col(5).text("WINDOW DESCRIPTIONS CATALOG:").end();
    dashes(out, 5, 128);
    out.col(9).text("WINDOW").col(77).text("U-").col(85).text("SOLAR HT.").col(108).text("DAYLIGHT")
        .col(123).text("COST").end();
    out.col(10).text("ID").col(17).text("NAME").col(75).text("FACTOR").col(85).text("GN. COEF.")
        .col(95).text("EMISSIVITY").col(109).text("TRANS.").col(121).text(w.units("($/SQ.FT.)", "($/SQ.M.)")).end();
    dashes(out, 5, 128);
    out.end();
    catalogRows(out, m.envelope.windowTypes, [](const WindowType& t) {
        return std::tuple{t.shgc, t.emissivity, t.visibleTransmittance};
    });
    w.pageRule();
}

// The listing is written only when daylightingUsed is exactly 1. It copies the first 66 lines of
// the light-shelf table file as three blocks of 22: two blocks on one numbered page and the third
// on the next.
void WriteLightShelfPages(PageWriter& w)
{
    if (w.model.session.daylightingUsed != 1)
        return;
    ReportText& out = w.out;
    const std::string path = paths::appFile(w.model.appPath, "\\temp\\ltshlf.dat");
    const std::vector<std::string> table = readTextLines(path);
    // Fewer than 66 lines stops the report with refusedFile, naming the count found. Lines past
    // the 66th are ignored.
    if (table.size() < 66)
        throw refusedFile(error_number::pastEndOfFile, path,
                          paths::pathText(path) + " holds " + std::to_string(table.size()) + " lines; the listing needs 66");
    // Writes table lines first through first + 21 at column 5. The size check above keeps
    // block(44) inside the table.
    auto block = [&](std::size_t first) {
        for (std::size_t i = first; i < first + 22; ++i)
            out.col(5).text(table[i]).end();
    };
    w.numberedPage();
    out.end();
    block(0);
    out.end();
    block(22);
    out.end();
    // The first page ends with a continuation note and a form feed, and the listing ends with its
    // own form feed.
    out.col(55).text("(Continued)").end();
    out.formFeed();
    w.numberedPage();
    out.end();
    block(44);
    out.end();
    w.pageRule();
    out.formFeed();
}

}  // namespace haldrix::results
