#include "definition/catalog_rules.h"

#include "model/data/code_assemblies.h"
#include "model/project/project_model.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

namespace haldrix {

namespace {

constexpr double siUFactor = 5.6782628;     // W/m2.C per Btu/h.ft2.F
constexpr double squareMetre = 0.09290304;  // m2 per ft2

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

CatalogEntry wallEntry(const WallType& wall)
{
    return {wall.id, wall.codeDescription, wall.codeUFactor, wall.codeSolarAbsorptance, wall.codeTimeLag,
            wall.codeDecrementFactor, wall.codeCost};
}

CatalogEntry windowEntry(const WindowType& window)
{
    return {window.id, window.codeDescription, window.codeUFactor, window.codeShgc, window.codeEmissivity,
            window.codeVisibleTransmittance, window.codeCost};
}

// The entries to copy or export: from entry 1, at most 20, up to the first without an id.
template <typename Each>
void forEachListedEntry(const std::vector<CatalogEntry>& entries, Each each)
{
    for (int n = 1; n <= fileTypeSlots && n <= static_cast<int>(entries.size()); ++n) {
        const CatalogEntry& entry = entries[at(n - 1)];
        if (entry[CatalogColumn::Id].empty())
            break;
        each(n, entry);
    }
}

const char* kindWord(int kind)
{
    return kind == CatalogKind::Windows ? "window" : "wall";
}

}  // namespace

std::array<std::string, catalogColumnCount> catalogHeadings(int kind, int unitSystem)
{
    const bool windows = kind == CatalogKind::Windows;
    const bool si = unitSystem == UnitSystem::SI;
    return {"ID #",
            "Description",
            si ? "U-Factor (Watt/sq.m.C)" : "U-Factor   (Btu/sq.ft.F)",
            windows ? "SHGC (Solar Ht Gn Coeff.)" : "Solar Absorp- tion Coeff.",
            windows ? "Emissivity" : "Time Lag (Hours)",
            windows ? "Visible Trans." : "Decrement Factor",
            si ? "Installed Cost ($/sq.m.)" : "Installed Cost ($/sq.ft.)"};
}

std::string catalogCaption(int kind, const std::string& projectName)
{
    return std::string(kind == CatalogKind::Windows ? "WINDOW & SKYLIGHT CATALOG" : "WALL,ROOF,FLOOR,DOOR CATALOG") +
           " - " + projectName;
}

std::string catalogMissingSpecifications(const ProjectModel& model)
{
    if (!climateZoneNumber(model.weather.climateZone) || model.identity.buildingType == 0 ||
        model.identity.energyCode == 0)
        return "Energy code, building type, and climate (city) must all be specified\r"
               "before the available catalog components can be determined.";
    return {};
}

bool isCatalogNumberColumn(int column)
{
    return column >= CatalogColumn::UFactor && column <= CatalogColumn::Cost;
}

std::string catalogExportPath(const ProjectModel& model, int kind)
{
    return paths::appFile(model.appPath,
                          kind == CatalogKind::Windows ? "\\profiles\\B9Prof7.dat" : "\\profiles\\B9Prof6.dat");
}

std::vector<std::string> catalogExportLines(const std::vector<CatalogEntry>& entries, int unitSystem)
{
    const bool si = unitSystem == UnitSystem::SI;
    std::vector<std::string> lines;
    forEachListedEntry(entries, [&](int, const CatalogEntry& entry) {
        lines.push_back(entry[CatalogColumn::Id]);
        lines.push_back(entry[CatalogColumn::Description]);
        lines.push_back(si ? atPicture(signedText(RoundTo(numberOf(entry[CatalogColumn::UFactor]) / siUFactor, 3)), 6)
                           : entry[CatalogColumn::UFactor]);
        lines.push_back(entry[CatalogColumn::Absorptance]);
        lines.push_back(entry[CatalogColumn::Lag]);
        lines.push_back(entry[CatalogColumn::Decrement]);
        lines.push_back(si ? atPicture(signedText(RoundTo(numberOf(entry[CatalogColumn::Cost]) * squareMetre, 2)), 6)
                           : entry[CatalogColumn::Cost]);
    });
    return lines;
}

std::string CatalogFormState::load(const ProjectModel& model, int kind)
{
    kind_ = kind;
    topEntry_ = 1;
    entries_.assign(at(catalogEntryLimit), CatalogEntry{});
    const auto path = codeAssemblyPath(model);
    if (!path)
        throw FileError(error_number::fileNotFound, "the project has no climate zone, so no assemblies file");
    const CodeAssemblies read = readCodeAssemblies(model, *path, catalogWindowLimit);
    if (kind == CatalogKind::Windows)
        for (std::size_t i = 0; i < read.windows.size(); ++i)
            entries_[i] = windowEntry(read.windows[i]);
    else
        for (std::size_t i = 0; i < read.walls.size() && i < entries_.size(); ++i)
            entries_[i] = wallEntry(read.walls[i]);
    return read.economizerDefault;
}

void CatalogFormState::scrollTo(int value)
{
    topEntry_ = value < 1 ? 1 : value > catalogScrollMax ? catalogScrollMax : value;
}

CatalogEntry* CatalogFormState::entryOfRow(int row)
{
    const int entry = topEntry_ + row;
    if (row < 0 || row >= catalogGridRows || entry > static_cast<int>(entries_.size()))
        return nullptr;
    return &entries_[at(entry - 1)];
}

bool CatalogFormState::rowTakesText(int row) const
{
    return row >= 0 && row < catalogGridRows && topEntry_ + row <= static_cast<int>(entries_.size());
}

std::string CatalogFormState::cell(int row, int column) const
{
    if (!rowTakesText(row))
        return {};
    return entries_[at(topEntry_ + row - 1)].at(at(column));
}

void CatalogFormState::setCell(int row, int column, const std::string& text, bool byUser)
{
    CatalogEntry* entry = entryOfRow(row);
    if (!entry)
        return;
    entry->at(at(column)) = text;
    if (byUser && column != CatalogColumn::Id)
        edited_ = true;
}

void CatalogFormState::activate(int row, int column)
{
    activeRow_ = row;
    activeColumn_ = column;
}

void CatalogFormState::copy()
{
    if (activeColumn_ >= CatalogColumn::Description && activeColumn_ <= CatalogColumn::Cost)
        clipboard_ = cell(activeRow_, activeColumn_);
}

std::optional<int> CatalogFormState::paste()
{
    edited_ = true;
    if (activeColumn_ < CatalogColumn::Description || activeColumn_ > CatalogColumn::Cost || !rowTakesText(activeRow_))
        return std::nullopt;
    setCell(activeRow_, activeColumn_, clipboard_, true);
    return activeRow_;
}

void CatalogFormState::applyToTypes(ProjectModel& model) const
{
    forEachListedEntry(entries_, [&](int n, const CatalogEntry& e) {
        if (kind_ == CatalogKind::Windows) {
            WindowType from;
            from.id = signedText(n);
            from.codeDescription = e[CatalogColumn::Description];
            from.codeUFactor = e[CatalogColumn::UFactor];
            from.codeShgc = e[CatalogColumn::Absorptance];
            from.codeEmissivity = e[CatalogColumn::Lag];
            from.codeVisibleTransmittance = e[CatalogColumn::Decrement];
            from.codeCost = e[CatalogColumn::Cost];
            copyCodeColumns(model.envelope.windowTypes[at(n)], from);
        } else {
            WallType from;
            from.id = signedText(n);
            from.codeDescription = e[CatalogColumn::Description];
            from.codeUFactor = e[CatalogColumn::UFactor];
            from.codeSolarAbsorptance = e[CatalogColumn::Absorptance];
            from.codeTimeLag = e[CatalogColumn::Lag];
            from.codeDecrementFactor = e[CatalogColumn::Decrement];
            from.codeCost = e[CatalogColumn::Cost];
            copyCodeColumns(model.envelope.wallTypes[at(n)], from);
        }
    });
}

CatalogNotice CatalogFormState::updateQuestion() const
{
    return {std::string("The ") + kindWord(kind_) + " data you have just edited have not been saved.  Update the database now?",
            "Update Database"};
}

CatalogNotice CatalogFormState::writeExport(const ProjectModel& model)
{
    const std::string path = catalogExportPath(model, kind_);
    replaceFileAtomically(path, crLfJoined(catalogExportLines(entries_, model.identity.unitSystem)));
    edited_ = false;
    const std::string word = kindWord(kind_);
    // The export is all the update does: nothing reads it back, and the project's types keep the
    // values the engine's input takes.
    return {"The " + word + " catalog has been updated.\r\nIts entries were written to " + paths::pathText(path) + "; the project's " +
                word + " types keep their own values.",
            "Update Catalog"};
}

void CatalogFormState::clear()
{
    entries_.assign(at(catalogEntryLimit), CatalogEntry{});
    edited_ = false;
}

}  // namespace haldrix
