#include "model/data/schedule_library.h"

#include "input_rules/number_rules.h"
#include "model/project/project_model.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <algorithm>
#include <memory>

namespace haldrix {

namespace {

bool isThermostat(int kind)
{
    return kind == ProfileKind::CoolingThermostat || kind == ProfileKind::HeatingThermostat;
}

constexpr std::size_t profileColumnWidth = 4;

// Appends the value of the `column`th hour (from 1) to a row, ending in its column when it fits.
void appendInColumn(std::string& row, std::string_view value, std::size_t column)
{
    const std::size_t end = column * profileColumnWidth;
    const std::size_t start = std::max(row.size() + 1, end > value.size() ? end - value.size() : 0);
    row.append(start - row.size(), ' ');
    row += value;
}

}  // namespace

std::string scheduleLibraryPath(const ProjectModel& model)
{
    return model.appPath + "/profiles/Schedules-Tarv10.8.txt";
}

std::string profileTextRow(const int (&values)[24])
{
    std::string row;
    std::size_t column = 0;
    for (int v : values)
        appendInColumn(row, decimalText(v), ++column);
    return row;
}

std::string profileRowInColumns(std::string_view row)
{
    std::string laid;
    std::size_t column = 0;
    for (std::string_view value : input_rules::freeValues(row))
        appendInColumn(laid, value, ++column);
    return laid;
}

void ReadScheduleLibrary(ProjectModel& model, bool copyIntoProject)
{
    const std::string path = scheduleLibraryPath(model);
    ShippedTextReader reader = ShippedTextReader::open(path);
    const bool si = model.identity.unitSystem == UnitSystem::SI;

    // Read into copies so that a failure part way leaves the model as it was.
    auto library = std::make_unique<decltype(model.profiles.libraryProfiles)>(model.profiles.libraryProfiles);
    auto titles = model.profiles.profileKindTitles;

    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        LibraryProfileRecord& record = (*library)[slot];
        reader.readField();  // the slot's number; the position in the file gives the slot
        record.name = reader.readField();
        reader.readLine();   // the slot's header line
        for (int kind = 1; kind <= profileKindCount; ++kind) {
            titles[kind] = reader.readLine();
            for (int day = 1; day <= dayTypeCount; ++day) {
                const std::string label = reader.readField();
                if (label.empty() || strictNumberOf(label))
                    throw refusedFile(error_number::typeMismatch, path,
                                      paths::pathText(path) + ", line " + std::to_string(reader.lineNumber()) +
                                          ": a day label was expected, found \"" + label + "\"");
                int values[hoursPerDay];
                for (int hour = 1; hour <= hoursPerDay; ++hour) {
                    int v = reader.readTableInteger();
                    if (si && isThermostat(kind))
                        v = static_cast<int>(RoundTo((static_cast<double>(v) - 32) / 1.8, 0));
                    values[hour - 1] = v;
                    if (kind >= ProfileKind::HotWater)
                        record.hourValue[kind][hour][day] = static_cast<std::int16_t>(v);
                }
                record.textRow[kind][day] = profileTextRow(values);
            }
        }
        // The slot's closing line (the file may end without one after the last slot).
        if (slot < profileSlotCount || !reader.atEnd())
            reader.readLine();
    }

    model.profiles.libraryProfiles = *library;
    model.profiles.profileKindTitles = titles;
    if (copyIntoProject) {
        for (int kind = 1; kind <= profileKindCount; ++kind)
            for (int slot = 1; slot <= profileSlotCount; ++slot)
                for (int day = 1; day <= dayTypeCount; ++day)
                    model.profiles.projectProfiles[kind][slot].dayRows[day] =
                        model.profiles.libraryProfiles[slot].textRow[kind][day];
    }
}

}  // namespace haldrix
