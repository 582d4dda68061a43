#pragma once
// The rules of the main menu's workflow step commands (energy code, weather, project information,
// economics, sketch) and of the climate-zone notice, as plain functions over the main menu's
// state and the project, so that tests check them without a window.
#include <optional>
#include <string>

namespace haldrix {

struct MainMenuState;
struct ProjectModel;

// Step 1's label: the tips on choosing the energy code (title "Code Selection Status").
std::string codeStatusText();

// An energy code was chosen and confirmed: the catalogs and the code tool-bar icons, the code's
// badge and hint, the project-information step, and the window caption. `caption` is the one the
// choosing form gives the window.
void applyEnergyCodeChosenToMenu(MainMenuState& state, const ProjectModel& model, const std::string& caption);
// The captions the two code commands give the main menu.
std::string codeFormCaption(const ProjectModel& model);       // the energy-code form
std::string codeToolbarCaption(const ProjectModel& model);    // the tool bar's code icons

// Project information closed by OK or Cancel: what its return enables.
void applyProjectInfoClosedToMenu(MainMenuState& state, const ProjectModel& model);
// A building type was applied: the project-information icon stops blinking, and with the weather
// chosen the sketch step opens.
void applyBuildingTypeToMenu(MainMenuState& state, const ProjectModel& model);

// The weather form's OK committed a site: the project-information step opens.
void applyWeatherCommittedToMenu(MainMenuState& state);

// The project-information step refused: the message, or no value when the step may open.
struct StepRefusal {
    std::string text;
    std::string title;
};
std::optional<StepRefusal> projectInformationRefusal(const ProjectModel& model);

// The sketch step begins: the step counts as done, the change flags are cleared, and a new project
// sketched for the first time starts from the blank template, which the caller copies when this
// returns true. The zones' confirmations stay: only a conversion that changes a zone asks for its
// confirmation again.
bool beginSketchStep(ProjectModel& model);
// ... and ends with the sketch editor shown: the steps it enables.
void applySketchStepToMenu(MainMenuState& state, ProjectModel& model);

// ---- The climate-zone notice -----------------------------------------------------------------

// The notice switch the program keeps ("\temp\wthChange.txt") and the one shipped with it
// ("\codes\wthChange.txt"), which stands in while the program has written none.
std::string weatherNoticePath(const ProjectModel& model);
std::string shippedWeatherNoticePath(const ProjectModel& model);
// Whether the notice comes before the weather form: "0" shows it, "1" (the user suppressed it)
// does not. No value when neither file can be read.
std::optional<bool> weatherNoticeWanted(const ProjectModel& model);
// Writes the switch: `showAgain` "0", else "1". Throws FileError.
void writeWeatherNotice(const ProjectModel& model, bool showAgain);
inline constexpr const char* weatherNoticeTitle = "Selecting a new climate zone will change code requirements.";
std::string weatherNoticeText();

}  // namespace haldrix
