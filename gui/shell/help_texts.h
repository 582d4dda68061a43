#pragma once
// The shipped help texts ("\Helpinfo\" below the application folder), the captions they are shown
// under, and the marker file written when the help viewer is closed.
#include <string>

namespace haldrix {

struct ProjectModel;

// The help topics the shell opens.
struct HelpTopic {
    const char* file;
    const char* caption;
    bool withProjectTitle;   // caption & " -- " & the project file's title
};

namespace help {
inline constexpr HelpTopic aboutFromContents{"MainHelp10-1.txt", "ABOUT HALDRIX-10", true};
inline constexpr HelpTopic aboutFromMenu{"MainHelp10-1.txt", "HALDRIX-10", false};
inline constexpr HelpTopic introductionFromContents{"MainHelp10-2.txt", "INTRODUCTION TO HALDRIX-10", true};
inline constexpr HelpTopic introductionFromMenu{"MainHelp10-2.txt", "INTRODUCTION TO HALDRIX-10", false};
inline constexpr HelpTopic learningFromContents{"Help10-1.txt", "Learning HALDRIX", true};
inline constexpr HelpTopic learningFromMenu{"Help10-1.txt", "Learning HALDRIX", false};
inline constexpr HelpTopic projectInformation{"Help10-2.txt", "PROJECT INFORMATION", true};
inline constexpr HelpTopic economics{"Help10-3.txt", "ECONOMICS", true};
inline constexpr HelpTopic zoneDescription{"Help10-4.txt", "ZONE DESCRIPTION", true};
inline constexpr HelpTopic weatherData{"Help10-5.txt", "WEATHER DATA", true};
inline constexpr HelpTopic runSimulation{"Help10-6.txt", "RUN ENERGY SIMULATION", true};
inline constexpr HelpTopic wallProperties{"Help10-7.txt", "WALL AND ROOF PROPERTIES", true};
inline constexpr HelpTopic windowProperties{"Help10-8.txt", "WINDOW AND SKYLIGHT PROPERTIES", true};
inline constexpr HelpTopic hvacSystems{"Help10-9.txt", "HVAC SYSTEM SELECTIONS", true};
inline constexpr HelpTopic buildingSketch{"Help10-10.txt", "BUILDING SKETCH", true};
inline constexpr HelpTopic orientation{"Help10-11.txt", "HALDRIX 10 Orientation Instructions", false};
inline constexpr HelpTopic controlFiles{"Help10-12.txt", "How to Solve Unregistered OCX Files:", false};
inline constexpr HelpTopic energyCodes{"CodeHelp.txt", "About the Energy Code Selections", false};
inline constexpr HelpTopic license{"license.txt", "License agreement for HALDRIX", false};
}  // namespace help

// The caption a topic is shown under.
std::string helpCaption(const HelpTopic& topic, const std::string& projectFileTitle);

std::string helpTextPath(const ProjectModel& model, const std::string& file);
// The whole text of a help file (Latin-1 bytes, line ends as shipped); throws FileError.
std::string readHelpText(const ProjectModel& model, const std::string& file);
// Writes "\temp\kcalc$.1st" (one line "1"); throws FileError.
void writeHelpClosedMarker(const ProjectModel& model);

}  // namespace haldrix
