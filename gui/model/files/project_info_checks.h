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

struct ProjectModel;

constexpr int projectInfoBoxCount = ProjectInfoField::EnergyCodeName + 1;

// The label of each box of Project Information, as the form shows it.
extern const std::array<const char*, projectInfoBoxCount> projectInfoLabels;
// A box's label without its colon and padding ("Occ. Days /week").
std::string projectInfoBoxName(int field);

// How a box left empty (or holding blanks alone) counts. A project file keeps it empty, and a
// run writes it empty into the engine's input, whose fixed fields read a blank as 0.
// - NotYetGiven: a new project's, before a building type fills its numbers: Project
//   Information's OK takes it.
// - AsTheRunTakesIt: the run needs a number only where the simulation takes no 0: the evaluation
//   year (the weekday of 1 January, the leap day, the costs' year) and the occupied days. Every
//   other box may stay empty, which the simulation takes as none (a building as drawn, the floor
//   area of its zones, no construction cost, no holidays).
enum class EmptyNumber { NotYetGiven, AsTheRunTakesIt };

// How Project Information's OK judges the boxes of `model`: a project with a building type as the
// run takes them, a new one before its type as not yet given.
EmptyNumber emptyNumbersOf(const ProjectModel& model);

// The year a run takes from a number typed into the run dialog's Year box: one from 0 to 99 is of
// this century ("19" is 2019, "0" is 2000), which the box then shows. Every other number is itself.
// An empty box gives no number: it is no year. The project's own year, as the box shows it, is read
// as written, as the simulation reads its line (evaluationYearFault).
double runYearOf(double number);

// Whether a construction year's text is no year at all, told "You should put the construction
// year.": one whose last character is no digit ("2025a"), unless the simulation reads it as a
// number all the same ("2025 ", "2025.", "2025,"). An empty text is none.
bool isNoConstructionYear(const std::string& text);

// Why the simulation would refuse the evaluation year of `text` as its line holds it (an empty box
// as `empty` says), in Project Information's words; empty when it takes it.
std::optional<std::string> evaluationYearFault(const std::string& text, int unitSystem, EmptyNumber empty);

// Why the simulation would refuse the numbers of `texts` (the project's texts by ProjectInfoField,
// at least to the holidays), in Project Information's words, naming the box: a text that is no
// number, a number longer than the columns the simulation reads of it (as written, from column
// 11: fitsKeyedValueColumns), a number outside its range (the year as written, a whole year of the
// calendar), a box the run needs left empty
// ("... is not given: ..."), or as many holidays as occupied days in the year. Empty when it takes
// them.
std::optional<std::string> projectNumbersFault(std::span<const std::string> texts, int unitSystem, EmptyNumber empty);

}  // namespace haldrix
