#include "model/files/surface_row_checks.h"

#include "input_rules/directions.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_value_rules.h"
#include "model/project/surface_glass.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

// Whether a slot of 1 to 26 (one in use, which the engine input lists, where `inUseOnly`) holds a
// type whose id is a number equal to `number`.
template <typename Types>
bool slotHolds(const Types& types, int number, bool inUseOnly = false)
{
    for (int slot = 1; slot <= writtenTypeSlots; ++slot) {
        const auto& type = types[static_cast<std::size_t>(slot)];
        if ((type.inUse == 1 || !inUseOnly) && !isBlank(type.id) && numberOf(type.id) == number)
            return true;
    }
    return false;
}

double valueOf(const GridRow& row, int column)
{
    return numberOf(row[static_cast<std::size_t>(column)]);
}

const std::string& cellOf(const GridRow& row, int column)
{
    return row[static_cast<std::size_t>(column)];
}

// The rows a check judges: every row, or those a road changed from the rows it found.
struct JudgedRows {
    const SurfaceGrid& rows;
    const SurfaceGrid* found = nullptr;
    bool changed(int r) const
    {
        return !found || (*found)[static_cast<std::size_t>(r)] != rows[static_cast<std::size_t>(r)];
    }
};

// The first row of `rows` in use, of those judged, for which `fails` holds.
template <typename Fails>
std::optional<RowFault> firstFault(const JudgedRows& judged, RowCheck check, std::vector<int> columns, Fails fails)
{
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& row = judged.rows[static_cast<std::size_t>(r)];
        if (!rowIsEmpty(row) && judged.changed(r) && fails(row))
            return RowFault{check, r, columns, trimmed(cellOf(row, columns.front()))};
    }
    return std::nullopt;
}

// The first row of a surface the simulation judges (`judged`) whose cell of `column` fails `isValid`.
template <typename Judged>
std::optional<RowFault> firstCellFault(const JudgedRows& rows, RowCheck check, int column,
                                       bool (*isValid)(std::string_view), Judged judged)
{
    return firstFault(rows, check, {column},
                      [&](const GridRow& row) { return judged(row) && !isValid(cellOf(row, column)); });
}

// The first shading the simulation cannot read, or, of a surface it judges, would not take.
template <typename Judged>
std::optional<RowFault> shadingRowFault(const JudgedRows& rows, Judged judged)
{
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& row = rows.rows[static_cast<std::size_t>(r)];
        if (rowIsEmpty(row) || !rows.changed(r))
            continue;
        const std::string detail = shadingFault(cellOf(row, ShadingColumn), judged(row));
        if (!detail.empty())
            return RowFault{RowCheck::Shading, r, {ShadingColumn}, trimmed(cellOf(row, ShadingColumn)), {}, {}, detail};
    }
    return std::nullopt;
}

std::string rowText(int row)
{
    return "surface row " + std::to_string(row);
}

// The numbers of a row the simulation judges by a range, in the row's order, with the names a
// message gives them.
struct RangedColumn {
    int column;
    EngineValue value;
    const char* name;
};
constexpr RangedColumn rangedColumns[] = {
    {AreaColumn, EngineValue::SurfaceArea, "surface area"},
    {OrientationColumn, EngineValue::Orientation, "orientation"},
    {GlassAreaColumn, EngineValue::GlassArea, "glass area"},
    {SlopeColumn, EngineValue::Slope, "slope"},
    {DiffuseColumn, EngineValue::DiffuseTransmittance, "diffuse shade transmittance"},
    {SillColumn, EngineValue::SillHeight, "sill height"},
    {WindowTopColumn, EngineValue::WindowTop, "window top height"},
    {ReflectanceColumn, EngineValue::GroundReflectance, "ground reflectance"},
};

constexpr int lightShelfBlind = 5;

// What a cell of a row holds and is judged by: behind a light shelf (blind 5) a diffuse value above
// 1 is the shelf's depth.
RangedColumn rangeOf(const GridRow& row, const RangedColumn& ranged)
{
    if (ranged.column == DiffuseColumn && valueOf(row, BlindColumn) == lightShelfBlind && valueOf(row, DiffuseColumn) > 1)
        return {DiffuseColumn, EngineValue::LightShelfDepth, "light shelf depth"};
    return ranged;
}

// The numbers of a row with the names a message gives them, in the row's order.
struct NamedColumn {
    int column;
    const char* name;
};
constexpr NamedColumn numberColumns[] = {
    {WallIdColumn, "wall ID"},         {AreaColumn, "surface area"},
    {OrientationColumn, "orientation"}, {ExposureColumn, "outdoor exposure"},
    {WindowIdColumn, "window ID"},     {GlassAreaColumn, "glass area"},
    {SlopeColumn, "slope"},            {BlindColumn, "venetian blind"},
    {DiffuseColumn, "diffuse shade transmittance"}, {SillColumn, "sill height"},
    {WindowTopColumn, "window top height"}, {ReflectanceColumn, "ground reflectance"},
};

// The first number of a row, of the cells judged, that runs past the columns the simulation reads
// of its line as the row gives it written; the simulation reads every surface's lines. (A run of an
// SI project writes every number converted, or as the same number within them.)
std::optional<RowFault> lengthFault(const JudgedRows& rows, int unitSystem)
{
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& row = rows.rows[static_cast<std::size_t>(r)];
        if (rowIsEmpty(row))
            continue;
        for (const NamedColumn& number : numberColumns) {
            const std::string& cell = cellOf(row, number.column);
            if (rows.found && cell == cellOf((*rows.found)[static_cast<std::size_t>(r)], number.column))
                continue;
            const std::string written = cellNumberText(cell, number.column);
            if (runWritesWithinColumns(written, unitSystem))
                continue;
            // Behind a light shelf the diffuse value is the shelf's depth.
            const char* name = rangeOf(row, {number.column, EngineValue::DiffuseTransmittance, number.name}).name;
            return RowFault{RowCheck::TooLong, r, {number.column}, keyedValueText(written), {}, name};
        }
    }
    return std::nullopt;
}

template <typename Judged>
std::optional<RowFault> rangeFault(const JudgedRows& rows, int unitSystem, Judged judged)
{
    for (const RangedColumn& ranged : rangedColumns) {
        auto fault = firstFault(rows, RowCheck::OutOfRange, {ranged.column}, [&](const GridRow& row) {
            return judged(row) && !engineTakes(rangeOf(row, ranged).value, valueOf(row, ranged.column), unitSystem);
        });
        if (fault) {
            const RangedColumn held = rangeOf(rows.rows[static_cast<std::size_t>(fault->row)], ranged);
            // The grid's cells take no minus sign.
            fault->range = engineRangeText(held.value, unitSystem, BoxSign::Unsigned);
            fault->name = held.name;
            return fault;
        }
    }
    // Compared as the simulation holds them, converted.
    return firstFault(rows, RowCheck::TopBelowSill, {WindowTopColumn, SillColumn}, [&](const GridRow& row) {
        return judged(row) && valueOf(row, GlassAreaColumn) > 0 &&
               engineValueOf(EngineValue::WindowTop, valueOf(row, WindowTopColumn), unitSystem) <
                   engineValueOf(EngineValue::SillHeight, valueOf(row, SillColumn), unitSystem);
    });
}

// Whether a road changed what the door check judges of the walls: a row's type, area, orientation
// or exposure.
bool wallsChanged(const JudgedRows& judged)
{
    if (!judged.found)
        return true;
    for (int r = 1; r <= maxSurfaces; ++r)
        for (int column : {WallIdColumn, AreaColumn, OrientationColumn, ExposureColumn})
            if (cellOf(judged.rows[static_cast<std::size_t>(r)], column) !=
                cellOf((*judged.found)[static_cast<std::size_t>(r)], column))
                return true;
    return false;
}

std::optional<RowFault> doorFault(const JudgedRows& judged)
{
    const SurfaceGrid& rows = judged.rows;
    const bool walls = wallsChanged(judged);
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& door = rows[static_cast<std::size_t>(r)];
        if (!rowInUse(door) || !isDoorCell(cellOf(door, WallIdColumn)) || (!walls && !judged.changed(r)))
            continue;
        const auto orientation = strictNumberOf(cellOf(door, OrientationColumn));
        bool wallFound = false;
        bool largerWall = false;
        for (int q = 1; orientation && q <= maxSurfaces; ++q) {
            const GridRow& wall = rows[static_cast<std::size_t>(q)];
            const int exposure = static_cast<int>(valueOf(wall, ExposureColumn));
            if (q == r || !rowInUse(wall) || isDoorCell(cellOf(wall, WallIdColumn)) ||
                exposure < SurfaceExposure::GroundCoverFirst || exposure > SurfaceExposure::GroundCoverLast ||
                !input_rules::sameDirection(valueOf(wall, OrientationColumn), *orientation))
                continue;
            wallFound = true;
            largerWall = largerWall || valueOf(wall, AreaColumn) > valueOf(door, AreaColumn);
        }
        if (!wallFound)
            return RowFault{RowCheck::DoorOrientation, r, {OrientationColumn}};
        if (!largerWall)
            return RowFault{RowCheck::DoorArea, r, {AreaColumn}};
    }
    return std::nullopt;
}

}  // namespace

bool rowInUse(const GridRow& row)
{
    return !isBlank(row[WallIdColumn]);
}

bool surfaceInRun(const GridRow& row, int unitSystem)
{
    const auto written = [&](int column, EngineValue value) {
        const double held = valueOf(row, column);
        try {
            return engineValueOf(value, held, unitSystem) != 0;
        } catch (const FileError&) {
            return held != 0;  // beyond every number a run writes: its range is told
        }
    };
    return written(AreaColumn, EngineValue::SurfaceArea) || written(GlassAreaColumn, EngineValue::GlassArea);
}

bool rowIsEmpty(const GridRow& row)
{
    for (const std::string& cell : row)
        if (!isBlank(cell))
            return false;
    return true;
}

RowFaultMessage messageOf(const RowFault& fault)
{
    const std::string correct = "Please correct your input.";
    const std::string chooseExposure = "Select its type from the Exterior Exposure pull-down Menu.";
    switch (fault.check) {
    case RowCheck::TooLong:
        return {"The " + fault.name + " \"" + fault.value + "\" of " + rowText(fault.row) + " " + keyedValueTooLong + ".",
                correct, "Error", true};
    case RowCheck::WallId:
        return {"One of your wall ID numbers is not in the catalog.",
                "Please double click the ID number and select the correct ID.", "Error", true};
    case RowCheck::WindowId:
        return {"One of your window ID numbers is not in the catalog.",
                "Please double click the ID number and select the right ID.", "Error", true};
    case RowCheck::Exposure:
        if (fault.value.empty())
            return {"The outdoor exposure of " + rowText(fault.row) + " is blank.", chooseExposure,
                    "Exterior Outdoor Exposure", true};
        return {"The outdoor exposure \"" + fault.value + "\" of " + rowText(fault.row) +
                    " is none of the types 1 to 7 and 71 to 76.",
                chooseExposure, "Exterior Outdoor Exposure", true};
    case RowCheck::Shading:
        return {"The shading has wrong values.", "Please check your input.", "Shading error", false};
    case RowCheck::Season:
        return {"The season \"" + fault.value + "\" of " + rowText(fault.row) +
                    " is none of S (summer), W (winter) and B (both).",
                correct, "Error", true};
    case RowCheck::Blind:
        return {"The venetian blind \"" + fault.value + "\" of " + rowText(fault.row) + " is none of 0, 1 and 5.",
                correct, "Error", true};
    case RowCheck::OutOfRange:
        return {"The " + fault.name + " \"" + fault.value + "\" of " + rowText(fault.row) + " is outside " +
                    fault.range + ".",
                correct, "Error", true};
    case RowCheck::TopBelowSill:
        return {"The window top height \"" + fault.value + "\" of " + rowText(fault.row) + " lies below its sill height.",
                correct, "Error", true};
    case RowCheck::GlassOverWall:
        return {"Your window area is larger than the wall area.", correct, "Wall and window area conflict", false};
    case RowCheck::DoorArea:
        return {"Your door area is larger than the wall area of the same orientation or its orientation is not on "
                "the correct wall.",
                correct, "Wall and Door area conflict", false, " "};
    case RowCheck::DoorOrientation:
        break;
    }
    return {"No wall orientation can be found with the same orientation as your door.",
            "Please correct your the door's orientation so it matches one of the walls.",
            "No match for Wall and Door orientations", false, " "};
}

std::string roadStatementOf(const RowFault& fault, const SurfaceGrid& rows)
{
    const GridRow& row = rows[static_cast<std::size_t>(std::clamp(fault.row, 0, maxSurfaces))];
    const auto cell = [&row](int column) { return "\"" + trimmed(cellOf(row, column)) + "\""; };
    const std::string of = " of " + rowText(fault.row);
    switch (fault.check) {
    case RowCheck::WallId:
        if (isBlank(cellOf(row, WallIdColumn)))
            return rowText(fault.row) + " holds values but no wall ID.";
        // The grid labels an id with its kind ("Other  27"); the file holds the number.
        if (const auto number = surfaceTypeNumber(cellOf(row, WallIdColumn)))
            return "the wall ID \"" + std::to_string(*number) + "\"" + of + " is not in the catalog.";
        return "the wall ID " + cell(WallIdColumn) + of + " is not in the catalog.";
    case RowCheck::WindowId:
        return "the window ID " + cell(WindowIdColumn) + of + " is not in the catalog.";
    case RowCheck::Shading:
        return "the shading " + cell(ShadingColumn) + of + " has wrong values" +
               (fault.detail.empty() ? "." : ": " + fault.detail + ".");
    case RowCheck::GlassOverWall:
        return "the glass area " + cell(GlassAreaColumn) + of + " is larger than its wall area " + cell(AreaColumn) + ".";
    case RowCheck::DoorArea:
        return "the door area " + cell(AreaColumn) + of + " is not smaller than the area of any wall of its orientation " +
               cell(OrientationColumn) + ".";
    case RowCheck::DoorOrientation:
        return "no wall has the orientation " + cell(OrientationColumn) + " of the door" + of + ".";
    case RowCheck::TooLong:
    case RowCheck::Exposure:
    case RowCheck::Season:
    case RowCheck::Blind:
    case RowCheck::OutOfRange:
    case RowCheck::TopBelowSill:
        break;
    }
    return continuingStatement(messageOf(fault).statement);
}

bool wallIdInCatalog(std::string_view cell, const EnvelopeTypes& envelope)
{
    const auto number = surfaceTypeNumber(cell);
    return number && slotHolds(envelope.wallTypes, *number);
}

bool listsWallType(const EnvelopeTypes& envelope, int number)
{
    return slotHolds(envelope.wallTypes, number, true);
}

bool listsWindowType(const EnvelopeTypes& envelope, int number)
{
    return slotHolds(envelope.windowTypes, number, true);
}

bool windowIdInCatalog(std::string_view cell, const EnvelopeTypes& envelope)
{
    // An empty cell is no window, as the simulation reads it: 0.
    const auto number = isBlank(cell) ? std::optional<double>(0) : strictNumberOf(cell);
    if (!number)
        return false;
    const auto id = integerOf(*number);
    return *number == 0 || (id && *id == *number && slotHolds(envelope.windowTypes, *id));
}

std::optional<RowFault> findRowFault(const SurfaceGrid& grid, const EnvelopeTypes& envelope, int unitSystem,
                                     ZoneInRun inRun, const SurfaceGrid* found)
{
    const JudgedRows rows{grid, found};
    if (auto fault = lengthFault(rows, unitSystem))
        return fault;
    if (auto fault = firstFault(rows, RowCheck::WallId, {WallIdColumn},
                                [&](const GridRow& row) { return !wallIdInCatalog(row[WallIdColumn], envelope); }))
        return fault;
    if (auto fault = firstFault(rows, RowCheck::WindowId, {WindowIdColumn}, [&](const GridRow& row) {
            return !windowIdInCatalog(row[WindowIdColumn], envelope);
        }))
        return fault;
    // What the simulation judges of a surface it keeps in a zone it keeps.
    const auto judged = [&](const GridRow& row) { return inRun == ZoneInRun::Kept && surfaceInRun(row, unitSystem); };
    if (auto fault = firstCellFault(rows, RowCheck::Exposure, ExposureColumn, exposureIsValid, judged))
        return fault;
    if (auto fault = shadingRowFault(rows, judged))
        return fault;
    if (auto fault = firstCellFault(rows, RowCheck::Season, SeasonColumn, seasonIsValid, judged))
        return fault;
    if (auto fault = firstCellFault(rows, RowCheck::Blind, BlindColumn, blindIsValid, judged))
        return fault;
    if (auto fault = rangeFault(rows, unitSystem, judged))
        return fault;
    // The glass a value stands for (in I-P a value of 1 or less is a fraction of its wall).
    if (auto fault = firstFault(rows, RowCheck::GlassOverWall, {AreaColumn, GlassAreaColumn}, [&](const GridRow& row) {
            const auto area = static_cast<float>(valueOf(row, AreaColumn));
            return glassAreaOf(static_cast<float>(valueOf(row, GlassAreaColumn)), area, unitSystem) > area;
        }))
        return fault;
    return doorFault(rows);
}

}  // namespace haldrix
