// The main menu's workflow step commands: the energy code, the weather, project information,
// economics and the sketch, and the climate-zone notice. Their rules are in workflow_step_rules.h;
// the definition area's forms tell the shell what they changed by their signals.
#include "common/form_geometry.h"
#include "definition/ashrae901_form.h"
#include "definition/catalog_form.h"
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/energy_code_rules.h"
#include "definition/hvac_form.h"
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/messages.h"
#include "shell/help_texts.h"
#include "shell/main_menu_form.h"
#include "shell/shell.h"
#include "shell/workflow_step_rules.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_rules.h"
#include "weather/weather_form.h"

namespace haldrix {

void Shell::connectDefinitionForms()
{
    CodeOptionForm& codes = forms().form<CodeOptionForm>();
    QObject::connect(&codes, &CodeOptionForm::codeChosen, &codes, [this] {
        applyEnergyCodeChosenToMenu(menuState_, model(), codeFormCaption(model()));
        showMenuState();
    });
    QObject::connect(&codes, &CodeOptionForm::closed, &codes, [this] { showMainMenu(); });
    QObject::connect(&codes, &CodeOptionForm::tutorialWanted, &codes, [this] { showHelp(help::energyCodes); });

    Ashrae901Form& versions = forms().form<Ashrae901Form>();
    QObject::connect(&versions, &Ashrae901Form::versionChosen, &versions, [this] {
        applyEnergyCodeChosenToMenu(menuState_, model(), codeToolbarCaption(model()));
        showMenuState();
        forms().form<ProjectInfoForm>().setEnergyCodeColour(
            model().vocabulary.energyCodeColours[static_cast<std::size_t>(model().identity.energyCode)]);
    });
    QObject::connect(&versions, &Ashrae901Form::returned, &versions, [this] {
        menuState_.enable("Image7_3");
        menuState_.enable("Image7_4");
        showMenuState();
    });

    ProjectInfoForm& info = forms().form<ProjectInfoForm>();
    QObject::connect(&info, &ProjectInfoForm::closed, &info, [this] {
        applyProjectInfoClosedToMenu(menuState_, model());
        showMainMenu();
    });
    QObject::connect(&info, &ProjectInfoForm::buildingTypeChangeConfirmed, &info, [this] {
        menuState_.enable("Image7_5");
        menuState_.enable("Image7_6");
        showMenuState();
    });
    QObject::connect(&info, &ProjectInfoForm::buildingTypeApplied, &info, [this] {
        applyBuildingTypeToMenu(menuState_, model());
        showMenuState();
    });
    QObject::connect(&info, &ProjectInfoForm::tutorialWanted, &info, [this] { showHelp(help::projectInformation); });

    EconomicsForm& economics = forms().form<EconomicsForm>();
    QObject::connect(&economics, &EconomicsForm::closed, &economics, [this] { showMainMenu(); });
    QObject::connect(&economics, &EconomicsForm::tutorialWanted, &economics, [this] { showHelp(help::economics); });

    DrawForm& sketch = forms().form<DrawForm>();
    QObject::connect(&sketch, &DrawForm::closed, &sketch, [this] { showMainMenu(); });
    QObject::connect(&sketch, &DrawForm::finished, &sketch, [this] {
        // The run waits until the new zones have been described.
        menuState_.enable("executerun", false);
        menuState_.enable("Image6", false);
        showMainMenu();
    });
    QObject::connect(&sketch, &DrawForm::helpWanted, &sketch, [this] { showHelp(help::buildingSketch); });
    QObject::connect(&sketch, &DrawForm::windowSizerWanted, &sketch,
                     [this] { forms().form<WindowSizerForm>().showForm(); });

    CatalogForm& catalog = forms().form<CatalogForm>();
    QObject::connect(&catalog, &CatalogForm::closed, &catalog, [this] { showMainMenu(); });
    QObject::connect(&catalog, &CatalogForm::tutorialWanted, &catalog, [this](int kind) {
        showHelp(kind == CatalogKind::Windows ? help::windowProperties : help::wallProperties);
    });
    HvacForm& hvac = forms().form<HvacForm>();
    QObject::connect(&hvac, &HvacForm::closed, &hvac, [this] { showMainMenu(); });
    QObject::connect(&hvac, &HvacForm::tutorialWanted, &hvac, [this] { showHelp(help::hvacSystems); });
    MaterialsForm& materials = forms().form<MaterialsForm>();
    QObject::connect(&materials, &MaterialsForm::catalogWanted, &materials, [this](int kind) { databaseCatalog(kind); });
}

void Shell::codeStatus()
{
    messages().box(codeStatusText(), "Code Selection Status", MessageButtons::Ok, MessageIcon::None);
}

void Shell::showCodeOptions()
{
    if (refusedDuringRun())
        return;
    CodeOptionForm& form = forms().form<CodeOptionForm>();
    form.adjustSize();
    centreOnScreen(form);
    present(form);
    mainMenu().hide();
}

void Shell::ashraeCode()
{
    if (refusedDuringRun())
        return;
    forms().form<Ashrae901Form>().showForm();
}

void Shell::energyStandard(int index)
{
    if (refusedDuringRun())
        return;
    // The 90.1 icon only opens the version form, whose choice then shows the code; the step is
    // done once a code is chosen.
    if (index < 3) {
        ashraeCode();
        return;
    }
    // The green-building code is chosen once its stricter window limits are accepted; Cancel
    // leaves the code as it was.
    if (messages().box(greenCodeAlertText, greenCodeAlertTitle, MessageButtons::OkCancel, MessageIcon::None) !=
        MessageAnswer::Ok)
        return;
    change(ProjectGroup::Identity | ProjectGroup::Session,
           [](ProjectModel& m) { applyEnergyCodeChoice(m, EnergyCode::Ashrae189_2017); });
    applyEnergyCodeChosenToMenu(menuState_, model(), codeToolbarCaption(model()));
    showMenuState();
    ProjectInfoForm& info = forms().form<ProjectInfoForm>();
    info.setEnergyCodeColour(model().vocabulary.energyCodeColours[EnergyCode::Ashrae189_2017]);
    info.setBoxText(ProjectInfoField::EnergyCodeName, model().identity.energyCodeCaption);
}

void Shell::weatherChange()
{
    const MessageAnswer answer =
        messages().box(weatherNoticeText(), weatherNoticeTitle, MessageButtons::OkCancel, MessageIcon::None);
    try {
        writeWeatherNotice(model(), answer != MessageAnswer::Cancel);
    } catch (const FileError& error) {
        ShowErrorMessage(error);
    }
}

void Shell::weatherData()
{
    if (refusedDuringRun())
        return;
    if (model().session.weatherDataSet == 1) {
        const std::optional<bool> wanted = weatherNoticeWanted(model());
        if (wanted && *wanted) {
            weatherChange();
        } else if (!wanted && !weatherNoticeUnreadableTold_) {
            // Told once; the weather form opens all the same.
            weatherNoticeUnreadableTold_ = true;
            messages().box("The climate-zone notice switch " + paths::pathText(weatherNoticePath(model())) +
                               " could not be read, nor the one shipped in " + paths::pathText(shippedWeatherNoticePath(model())) +
                               ".  The notice is left out.",
                           "Weather Data", MessageButtons::Ok, MessageIcon::Information);
        }
    }
    present(forms().form<WeatherForm>());
    mainMenu().hide();
}

void Shell::projectInformation()
{
    if (refusedDuringRun())
        return;
    if (const auto refusal = projectInformationRefusal(model())) {
        messages().box(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    change(ProjectGroup::Identity | ProjectGroup::Session, [](ProjectModel& m) {
        if (m.session.resketched == 1)
            takeSketchRotation(m);
        m.session.projectInfoVisited = 1;
    });
    forms().form<ProjectInfoForm>().showForm();
    mainMenu().hide();
}

void Shell::economicsData()
{
    if (refusedDuringRun())
        return;
    forms().form<EconomicsForm>().showForm();
    mainMenu().hide();
}

void Shell::databaseCatalog(int kind)
{
    if (refusedDuringRun())
        return;
    // The main menu goes first: a catalog that cannot be shown brings it back at once.
    mainMenu().hide();
    if (kind >= CatalogKind::Hvac)
        forms().form<HvacForm>().showCatalog();
    else
        forms().form<CatalogForm>().showCatalog(kind);
}

void Shell::showMaterialsChooser()
{
    if (refusedDuringRun())
        return;
    forms().form<MaterialsForm>().showBeside(mainMenu());
}

void Shell::buildingSketch()
{
    if (refusedDuringRun())
        return;
    mainMenu().hide();
    const bool blank = change(ProjectGroup::Session | ProjectGroup::Sketch | ProjectGroup::Zoning,
                              [](ProjectModel& m) { return beginSketchStep(m); });
    if (blank) {
        const std::string& appPath = model().appPath;
        try {
            replaceFileAtomically(paths::appFile(appPath, "sketch\\bld_mtx.all"),
                                  readFileBytes(paths::appFile(appPath, "sketch\\bld_mtx9.000")));
        } catch (const FileError& error) {
            ShowErrorMessage(error);
            showMainMenu();
            return;
        }
    }
    // A sketch that cannot be read, or whose level files cannot be written, has been told.
    if (!forms().form<DrawForm>().open()) {
        showMainMenu();
        return;
    }
    change(ProjectGroup::Session, [this](ProjectModel& m) { applySketchStepToMenu(menuState_, m); });
    showMenuState();
}

}  // namespace haldrix
