#pragma once
// The numbers of the project block as Project Information shows them (evaluation year, rotation,
// floor area, construction cost, occupied days a week, holidays), judged by one rule: Project
// Information's OK judges its boxes by it, and a run judges the project it is given by it before the
// engine starts, so that the engine is never started on a project block it refuses and the user is
// told in Project Information's words where to mend it.
#include "model/project/project_codes.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace haldrix {

constexpr int projectInfoBoxCount = ProjectInfoField::EnergyCodeName + 1;

// The label of each box of Project Information, as the form shows it.
extern const std::array<const char*, projectInfoBoxCount> projectInfoLabels;
// A box's label without its colon and padding ("Occ. Days /week").
std::string projectInfoBoxName(int field);

// How a box left empty (or holding blanks alone) counts: not yet given, on a new project before a
// building type fills its numbers (Project Information's OK takes it), or as a run would write it,
// 0, which the simulation takes of every number but the occupied days.
enum class EmptyNumber { NotYetGiven, WrittenAsZero };

// Why the simulation would refuse the evaluation year of `text` as a run takes it (empty: the year
// 2000; below 100: one of this century), in Project Information's words; empty when it takes it.
std::optional<std::string> evaluationYearFault(const std::string& text, int unitSystem);

// Why the simulation would refuse the numbers of `texts` (the project's texts by ProjectInfoField,
// at least to the holidays), in Project Information's words, naming the box: a text that is no
// number, a number outside its range (the year as a run takes it: below 100, one of this century),
// or as many holidays as occupied days in the year. Empty when it takes them.
std::optional<std::string> projectNumbersFault(std::span<const std::string> texts, int unitSystem, EmptyNumber empty);

}  // namespace haldrix
