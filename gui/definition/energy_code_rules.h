#pragma once
// Choosing the energy code: the questions of the energy-code form, and what a confirmed choice
// changes in the project. The main menu's code display follows through the shell.
#include "platform/messages.h"

#include <string>

namespace haldrix {

struct ProjectModel;

// The energy-code form's two pictures.
struct CodeFamily {
    enum : int { Ashrae901 = 0, Ashrae189 = 1 };
};

inline constexpr const char* versionQuestionTitle = "90.1 code selection";
inline constexpr const char* versionQuestion = "Yes=90.1-2016\rNo=90.1-2010";
// The 90.1 version the answer to the version question gives: 90.1-2016 for Yes, 90.1-2010 for
// any other answer.
int codeOfVersionAnswer(MessageAnswer answer);
// The energy code a picture chooses (the 90.1 picture asks for the version first).
int codeOfFamily(int family, MessageAnswer versionAnswer);
// The family, and so the badge, of an energy code.
int familyOfCode(int energyCode);

inline constexpr const char* confirmationTitle = "Standards Selection";
std::string confirmationQuestion(const ProjectModel& model, int energyCode);
inline constexpr const char* codeSelectedTitle = "Code Selected";
inline constexpr const char* codeSelectedNotice =
    "The code selection can be changed until you\renter the weather data site and perform the building "
    "sketch,\rafter which the code selection will remain frozen.";

// A confirmed choice: the project's energy code, the captions and project information that name
// it, and the energy-code step done.
void applyEnergyCodeChoice(ProjectModel& model, int energyCode);

}  // namespace haldrix
