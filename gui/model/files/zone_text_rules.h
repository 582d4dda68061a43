#pragma once
// The texts of a zone as its check judges them, wherever a value comes from (the zone editor, a
// copy, a building type, a project file): the outdoor-air value taken apart by its letters, the
// cells of a surface row and their coded values as the engine takes them, and the plain numbers
// of the zone's boxes. Plain C++ over the model.
#include "model/project/project_codes.h"

#include <optional>
#include <string>
#include <string_view>

namespace haldrix {

// ---- Outdoor air -------------------------------------------------------------------------------

// An outdoor-air value taken apart by its letters: the basis code (the leading letters in capitals,
// blanks and tabs ignored; empty when the value starts with a number) and the rate after it, as
// written (without its blanks and tabs) and as a number.
struct OutdoorAir {
    std::string code;
    std::string rateText;
    double rate = 0;
};
OutdoorAir parseOutdoorAir(std::string_view text);

// ---- Surface rows --------------------------------------------------------------------------------

// The columns of a surface row, in SurfaceRecord order.
enum GridColumn : int {
    WallIdColumn, AreaColumn, OrientationColumn, ExposureColumn, ShadingColumn, WindowIdColumn,
    GlassAreaColumn, SlopeColumn, SeasonColumn, BlindColumn, DiffuseColumn, SillColumn,
    WindowTopColumn, ReflectanceColumn
};
constexpr int gridColumnCount = 14;

// The wall-id cell of a wall type: its kind, a blank and the number text ("Wall  5", "Door  11"),
// or the number as the surface holds it written ("Wall  000000005").
std::string wallIdCellText(int wallType);
std::string wallIdCellText(int wallType, const std::string& written);
// The exposure cell of an exposure code: the number text, a blank and its short name (" 2 Conc."),
// or the number as written, a blank and its short name.
std::string exposureCellText(int exposure);
std::string exposureCellText(int exposure, const std::string& written);
// The number a cell of a surface row gives, as written: the cell itself, but the number after the
// kind of a wall-id cell and before the short name of an exposure cell.
std::string cellNumberText(std::string_view cell, int column);
// The type number a wall-id cell names: the number after its kind word ("Wall  5" -> 5, "11" ->
// 11); no value when the cell holds no number.
std::optional<int> surfaceTypeNumber(std::string_view cell);
// Whether a wall-id cell names the door type.
bool isDoorCell(std::string_view cell);
// True when a cell holds nothing but blanks.
bool isBlank(std::string_view cell);

// A surface's shading devices as the simulation reads them (input_rules/shading_devices.h): words,
// each a device of a letter and a number ("T.5", "n0.", "0"); a device the text does not give is
// none, and so is a device of number 0 whatever its letters. Why the simulation would not read or
// take the text: "\"T4.2.4\" is not a letter and a number", "the letter of \"X.5\" is none of N, F,
// T, L and R", "\"F1.5\" is outside 0 to 1", "a surface takes three shading devices, and the
// simulation would drop \"F.2\""; empty when it takes it. A text it cannot read is refused
// whatever the surface; the devices are judged only where `judged` (a surface the run keeps).
std::string shadingFault(std::string_view text, bool judged = true);
// Whether the simulation reads and takes the shading of a surface it keeps.
bool shadingIsValid(std::string_view text);

// The coded cells as the engine takes them (input_rules/coded_values.h). An exposure cell's number
// (" 2 Conc." is 2) is a whole SurfaceExposure code: 1 to 7 or 71 to 76.
bool exposureIsValid(std::string_view cell);
// A season cell holds words of the letters S, W and B in any case, or nothing (both seasons).
bool seasonIsValid(std::string_view cell);
// A venetian blind cell's number is 0 (none or blank), 1 or 5 (a light shelf).
bool blindIsValid(std::string_view cell);

// ---- Numbers -------------------------------------------------------------------------------------

// Whether a text holds one plain decimal number and nothing else, blanks around it aside: digits
// with at most one point, at least one digit, within the range of single precision. "1.2.3",
// "1e308", "1 2", letters, a lone point and an empty text are none.
bool isPlainNumber(std::string_view text);

}  // namespace haldrix
