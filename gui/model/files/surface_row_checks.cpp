#include "model/files/surface_row_checks.h"

#include "model/files/engine_input_limits.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

// The slots of 1 to 26 whose id is a number equal to `number`.
template <typename Types>
bool slotHolds(const Types& types, int number)
{
    for (int slot = 1; slot <= writtenTypeSlots; ++slot) {
        const std::string& id = types[static_cast<std::size_t>(slot)].id;
        if (!isBlank(id) && numberOf(id) == number)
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

// The first row of `rows` in use for which `fails` holds.
template <typename Fails>
std::optional<RowFault> firstFault(const SurfaceGrid& rows, RowCheck check, std::vector<int> columns, Fails fails)
{
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r)];
        if (!rowIsEmpty(row) && fails(row))
            return RowFault{check, r, columns, trimmed(cellOf(row, columns.front()))};
    }
    return std::nullopt;
}

// The first row whose cell of `column` fails `isValid`.
std::optional<RowFault> firstCellFault(const SurfaceGrid& rows, RowCheck check, int column,
                                       bool (*isValid)(std::string_view))
{
    return firstFault(rows, check, {column}, [&](const GridRow& row) { return !isValid(cellOf(row, column)); });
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

std::optional<RowFault> rangeFault(const SurfaceGrid& rows, int unitSystem)
{
    for (const RangedColumn& ranged : rangedColumns) {
        auto fault = firstFault(rows, RowCheck::OutOfRange, {ranged.column}, [&](const GridRow& row) {
            return !engineTakes(rangeOf(row, ranged).value, valueOf(row, ranged.column), unitSystem);
        });
        if (fault) {
            const RangedColumn held = rangeOf(rows[static_cast<std::size_t>(fault->row)], ranged);
            // The grid's cells take no minus sign.
            fault->range = engineRangeText(held.value, unitSystem, BoxSign::Unsigned);
            fault->name = held.name;
            return fault;
        }
    }
    // Compared as the simulation holds them, converted.
    return firstFault(rows, RowCheck::TopBelowSill, {WindowTopColumn, SillColumn}, [unitSystem](const GridRow& row) {
        return valueOf(row, GlassAreaColumn) > 0 &&
               engineValueOf(EngineValue::WindowTop, valueOf(row, WindowTopColumn), unitSystem) <
                   engineValueOf(EngineValue::SillHeight, valueOf(row, SillColumn), unitSystem);
    });
}

std::optional<RowFault> doorFault(const SurfaceGrid& rows)
{
    for (int r = 1; r <= maxSurfaces; ++r) {
        const GridRow& door = rows[static_cast<std::size_t>(r)];
        if (!rowInUse(door) || !isDoorCell(cellOf(door, WallIdColumn)))
            continue;
        const auto orientation = strictNumberOf(cellOf(door, OrientationColumn));
        bool wallFound = false;
        bool largerWall = false;
        for (int q = 1; orientation && q <= maxSurfaces; ++q) {
            const GridRow& wall = rows[static_cast<std::size_t>(q)];
            const int exposure = static_cast<int>(valueOf(wall, ExposureColumn));
            if (q == r || !rowInUse(wall) || isDoorCell(cellOf(wall, WallIdColumn)) ||
                exposure < SurfaceExposure::GroundCoverFirst || exposure > SurfaceExposure::GroundCoverLast ||
                valueOf(wall, OrientationColumn) != *orientation)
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
        return "the shading " + cell(ShadingColumn) + of + " has wrong values.";
    case RowCheck::GlassOverWall:
        return "the glass area " + cell(GlassAreaColumn) + of + " is larger than its wall area " + cell(AreaColumn) + ".";
    case RowCheck::DoorArea:
        return "the door area " + cell(AreaColumn) + of + " is not smaller than the area of any wall of its orientation " +
               cell(OrientationColumn) + ".";
    case RowCheck::DoorOrientation:
        return "no wall has the orientation " + cell(OrientationColumn) + " of the door" + of + ".";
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

bool windowIdInCatalog(std::string_view cell, const EnvelopeTypes& envelope)
{
    const auto number = strictNumberOf(cell);
    if (!number)
        return false;
    const auto id = integerOf(*number);
    return *number == 0 || (id && *id == *number && slotHolds(envelope.windowTypes, *id));
}

std::optional<RowFault> findRowFault(const SurfaceGrid& rows, const EnvelopeTypes& envelope, int unitSystem,
                                     ZoneInRun inRun)
{
    if (auto fault = firstFault(rows, RowCheck::WallId, {WallIdColumn},
                                [&](const GridRow& row) { return !wallIdInCatalog(row[WallIdColumn], envelope); }))
        return fault;
    if (auto fault = firstFault(rows, RowCheck::WindowId, {WindowIdColumn}, [&](const GridRow& row) {
            return !windowIdInCatalog(row[WindowIdColumn], envelope);
        }))
        return fault;
    const bool judged = inRun == ZoneInRun::Kept;
    if (auto fault = judged ? firstCellFault(rows, RowCheck::Exposure, ExposureColumn, exposureIsValid) : std::nullopt)
        return fault;
    if (auto fault = firstCellFault(rows, RowCheck::Shading, ShadingColumn, shadingIsValid))
        return fault;
    if (auto fault = judged ? firstCellFault(rows, RowCheck::Season, SeasonColumn, seasonIsValid) : std::nullopt)
        return fault;
    if (auto fault = judged ? firstCellFault(rows, RowCheck::Blind, BlindColumn, blindIsValid) : std::nullopt)
        return fault;
    if (auto fault = judged ? rangeFault(rows, unitSystem) : std::nullopt)
        return fault;
    if (auto fault = firstFault(rows, RowCheck::GlassOverWall, {AreaColumn, GlassAreaColumn}, [](const GridRow& row) {
            return valueOf(row, GlassAreaColumn) > valueOf(row, AreaColumn);
        }))
        return fault;
    return doorFault(rows);
}

}  // namespace haldrix
