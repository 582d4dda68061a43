#include "model/files/project_info_checks.h"

#include "model/files/engine_input_limits.h"
#include "model/files/project_value_rules.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <cmath>

namespace haldrix {

const std::array<const char*, projectInfoBoxCount> projectInfoLabels = {
    "Building Type        :", "Project  Name       :", "Project Description:", "Location               :",
    "Design Stage        :", "Scheme Number    :  ", "Evaluation Year    :", "Building Rotation  :",
    "Floor Area            :", "Construction Cost  :", "Occ. Days /week :", "Annual Holidays   :",
    "Climate Zone        :", "Energy Code:"};

namespace {

constexpr double weeksOfAYear = 52;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// "<box> must lie within <range>, not "<text>"."
std::string outsideText(int field, EngineValue value, int unitSystem, const std::string& text)
{
    return projectInfoBoxName(field) + " must lie within " + engineRangeText(value, unitSystem) + ", not \"" + text +
           "\".";
}

// "<box> is not given: it must lie within <range>.", as the run says of a box it needs.
std::string notGivenText(int field, EngineValue value, int unitSystem)
{
    return projectInfoBoxName(field) + " is not given: it must lie within " + engineRangeText(value, unitSystem) + ".";
}

}  // namespace

std::string projectInfoBoxName(int field)
{
    const std::string label = projectInfoLabels[at(field)];
    return trimmed(label.substr(0, label.find(':')));
}

EmptyNumber emptyNumbersOf(const ProjectModel& model)
{
    return model.identity.buildingType == BuildingType::None ? EmptyNumber::NotYetGiven
                                                             : EmptyNumber::AsTheRunTakesIt;
}

double runYearOf(double number)
{
    return number >= 0 && number < 100 ? number + 2000 : number;
}

bool isNoConstructionYear(const std::string& text)
{
    if (text.empty() || (text.back() >= '0' && text.back() <= '9'))
        return false;
    return !isKeyedNumber(text);
}

std::optional<std::string> evaluationYearFault(const std::string& text, int unitSystem, EmptyNumber empty)
{
    const std::string year = trimmed(text);
    if (year.empty()) {
        if (empty == EmptyNumber::NotYetGiven)
            return std::nullopt;
        return notGivenText(ProjectInfoField::EvaluationYear, EngineValue::EvaluationYear, unitSystem);
    }
    if (!numberFault(year).empty())
        return projectInfoBoxName(ProjectInfoField::EvaluationYear) + " must be a number, not \"" + year + "\".";
    // The year as the simulation reads its line: "19" is no year of its range ("19" typed in the run
    // dialog's Year box is 2019, which the box then shows).
    const double number = numberOf(year);
    if (!engineTakes(EngineValue::EvaluationYear, number, unitSystem))
        return outsideText(ProjectInfoField::EvaluationYear, EngineValue::EvaluationYear, unitSystem, year);
    // The run simulates the days of a year of the calendar.
    if (number != std::floor(number))
        return projectInfoBoxName(ProjectInfoField::EvaluationYear) + " must be a whole year, not \"" + year + "\".";
    return std::nullopt;
}

std::optional<std::string> projectNumbersFault(std::span<const std::string> texts, int unitSystem, EmptyNumber empty)
{
    const auto text = [&texts](int field) { return trimmed(texts[at(field)]); };
    const auto given = [&text](int field) { return !text(field).empty(); };
    // The numbers go to the simulation as they stand: a text pasted past the key filter must still
    // be a number, and one number as a project file holds it (no blank inside, "19 200": the engine
    // and the project reader refuse it).
    for (int field = ProjectInfoField::EvaluationYear; field <= ProjectInfoField::Holidays; ++field)
        if (given(field) && !numberFault(text(field)).empty())
            return projectInfoBoxName(field) + " must be a number, not \"" + text(field) + "\".";
    // Written as held (in I-P units), each must end within the columns the simulation reads.
    for (int field = ProjectInfoField::EvaluationYear; field <= ProjectInfoField::Holidays; ++field)
        if (given(field) && !runWritesWithinColumns(texts[at(field)], unitSystem))
            return projectInfoBoxName(field) + " \"" + keyedValueText(texts[at(field)]) + "\" " + keyedValueTooLong + ".";

    if (auto fault = evaluationYearFault(text(ProjectInfoField::EvaluationYear), unitSystem, empty))
        return fault;
    const struct {
        int field;
        EngineValue value;
    } ranged[] = {{ProjectInfoField::FloorArea, EngineValue::ProjectFloorArea},
                  {ProjectInfoField::ConstructionCost, EngineValue::ConstructionCost},
                  {ProjectInfoField::OccupiedDays, EngineValue::OccupiedDays},
                  {ProjectInfoField::Holidays, EngineValue::Holidays}};
    for (const auto& r : ranged) {
        if (given(r.field) && !engineTakes(r.value, numberOf(text(r.field)), unitSystem))
            return outsideText(r.field, r.value, unitSystem, text(r.field));
        // An empty box reaches the engine as 0, which it takes of every number here but the
        // occupied days: a week without an occupied day.
        if (!given(r.field) && empty == EmptyNumber::AsTheRunTakesIt && !engineTakes(r.value, 0, unitSystem))
            return notGivenText(r.field, r.value, unitSystem);
    }
    if (!given(ProjectInfoField::OccupiedDays))
        return std::nullopt;
    // The weight of an occupied day is the share that is no holiday.
    const double occupiedDays = std::trunc(numberOf(text(ProjectInfoField::OccupiedDays))) * weeksOfAYear;
    // The simulation holds the holidays in single precision: 259.99999 written is 260 held.
    const double holidays = numberOf(text(ProjectInfoField::Holidays));
    const float heldHolidays = static_cast<float>(holidays);
    if (heldHolidays >= static_cast<float>(occupiedDays))
        return projectInfoBoxName(ProjectInfoField::Holidays) + " must be fewer than the " +
               std::to_string(static_cast<int>(occupiedDays)) + " occupied days of the year, not \"" +
               text(ProjectInfoField::Holidays) + "\"" +
               (holidays < occupiedDays ? " (held as " + std::to_string(static_cast<int>(heldHolidays)) +
                                              " in single precision)"
                                        : std::string()) +
               ".";
    return std::nullopt;
}

}  // namespace haldrix
