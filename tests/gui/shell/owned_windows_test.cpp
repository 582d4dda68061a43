// Every window that takes input away from the window it was opened from (disables it, or is modal
// over it) is owned by that window: the window system keeps it above its opener and brings it to
// the front with it, so that a click on the greyed opener never hides the window that answers. So
// is a window opened beside an opener that stays usable (the zone editor's profile editor, type
// picker and copies, the recorded weather dialog's file view and layout sample, the sketch's 3-D
// view), so that a click on the opener never hides it. Walked as a user does, on the
// office sample.
#include "definition/economics_form.h"
#include "gui/support/main_menu_roads.h"
#include "gui/support/stand_in_engine.h"
#include "results/output_set_forms.h"
#include "shell/exit_form.h"
#include "sketch/draw_form.h"
#include "sketch/isometric_form.h"
#include "sketch/load_form.h"
#include "sketch/save_form.h"
#include "weather/format_sample_form.h"
#include "weather/select_weather_form.h"
#include "weather/weather_viewer_form.h"
#include "zones/copy_to_zone_form.h"
#include "zones/profile_editor_form.h"
#include "zones/type_picker_form.h"
#include "zones/ventilation_rate_form.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace haldrix {
namespace {

// The windows opened from another window, each reached as a user reaches it.
enum class Owned {
    VentilationRate,    // the zone editor's outdoor-air box
    CopyToZone,         // the zone editor's "Selected Zones ..." of the E-Z window sizer
    ProfileEditor,      // the zone editor's occupancy profile box
    WallTypePicker,     // a double click on the zone editor's wall ID cell
    DemandCharge,       // the economics form's demand-charge answer turned on
    RecordedWeather,    // the run dialog's "Recorded Weather:"
    WeatherPreview,     // the recorded weather dialog's View of a weather file
    FormatSample,       // the recorded weather dialog's sample of a layout
    OpenProject,        // File > Open on the main menu
    SampleProject,      // the main menu's sample projects
    SaveProject,        // File > Save Project File
    SaveOutputOnExit,   // the unsaved results offered on the way out
    SketchDrawingSave,  // the sketch editor's Save Dwg
    SketchDrawingLoad,  // the sketch editor's Load Dwg
    PictureOf3DView,    // the 3-D view's picture save
    View3D,             // the sketch editor's 3-D view
};

const char* const ownedNames[] = {"VentilationRate", "CopyToZone",      "ProfileEditor",     "WallTypePicker",
                                  "DemandCharge",    "RecordedWeather", "WeatherPreview",    "FormatSample",
                                  "OpenProject",     "SampleProject",   "SaveProject",       "SaveOutputOnExit",
                                  "SketchDrawingSave", "SketchDrawingLoad", "PictureOf3DView", "View3D"};

// Whether `window` is owned by the window of `opener` as the window system sees it: the opener's
// window is its transient parent, and it is a dialog, the kind a window manager keeps over its owner.
::testing::AssertionResult ownedBy(QWidget& window, QWidget& opener)
{
    const QWindow* handle = window.windowHandle();
    const QWindow* owner = opener.window()->windowHandle();
    const std::string name = window.objectName().toStdString();
    if (!window.isVisible() || !handle)
        return ::testing::AssertionFailure() << name << " is not shown";
    if (!owner || handle->transientParent() != owner) {
        const QWindow* actual = handle->transientParent();
        return ::testing::AssertionFailure() << name << " is owned by "
                                             << (actual ? actual->objectName().toStdString() : "no window")
                                             << ", not by " << opener.window()->objectName().toStdString();
    }
    if (window.windowType() != Qt::Dialog)
        return ::testing::AssertionFailure() << name << " is no dialog";
    return ::testing::AssertionSuccess();
}

// Every window on the screen that its window holding it disabled owns a window on the screen (the
// one that answers for it), and a modal window on the screen is owned by a window.
std::string windowsHeldWithoutOwner()
{
    std::string faults;
    for (QWidget* held : QApplication::topLevelWidgets()) {
        if (!held->isVisible() || held->isEnabled())
            continue;
        bool answered = false;
        for (QWidget* other : QApplication::topLevelWidgets())
            answered = answered || (other != held && other->isVisible() && other->windowHandle() &&
                                    other->windowHandle()->transientParent() == held->windowHandle());
        if (!answered)
            faults += held->objectName().toStdString() + " takes no input and owns no window on the screen\n";
    }
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && (!modal->windowHandle() || !modal->windowHandle()->transientParent()))
        faults += modal->objectName().toStdString() + " is modal and owned by no window\n";
    return faults;
}

class OwnedWindow : public test::MainMenuRoads, public ::testing::WithParamInterface<Owned> {
protected:
    // The office open, the window of the road shown; returns it and sets `opener`.
    QWidget& open(QWidget*& opener)
    {
        FormRegistry& forms = shell->forms();
        startIn(false);
        openSample("Office-Miami.inp");
        opener = &shell->mainMenu();
        switch (GetParam()) {
        case Owned::VentilationRate: {
            opener = &zoneEditor();
            QTest::mouseClick(&control<QLineEdit>(*opener, "zone_9"), Qt::LeftButton);
            return forms.form<zones::VentilationRateForm>();
        }
        case Owned::CopyToZone:
            opener = &zoneEditor();
            control<QPushButton>(*opener, "copyzone_1").click();
            return forms.form<zones::CopyToZoneForm>();
        case Owned::ProfileEditor:
            opener = &zoneEditor();
            QTest::mouseClick(&control<QLineEdit>(*opener, "zone_6"), Qt::LeftButton);
            return forms.form<zones::ProfileEditorForm>();
        case Owned::WallTypePicker:
            opener = &zoneEditor();
            QTest::mouseDClick(&control<QLineEdit>(*opener, "wallid_1"), Qt::LeftButton);
            return forms.form<zones::TypePickerForm>();
        case Owned::DemandCharge:
            clickLabel(shell->mainMenu(), "economicsdata");
            opener = &forms.form<EconomicsForm>();
            for (int click = 0; click < 2 && !forms.form<DemandChargeForm>().isVisible(); ++click)
                control<QToolButton>(*opener, "demand").click();
            return forms.form<DemandChargeForm>();
        case Owned::RecordedWeather:
            clickLabel(shell->mainMenu(), "executerun");
            control<QPushButton>(forms.form<RunOptionsForm>(), "Command1").click();
            opener = &forms.form<RunForm>();
            control<QRadioButton>(*opener, "weather_1").click();
            return forms.form<SelectWeatherForm>();
        case Owned::WeatherPreview:
        case Owned::FormatSample: {
            clickLabel(shell->mainMenu(), "executerun");
            control<QPushButton>(forms.form<RunOptionsForm>(), "Command1").click();
            control<QRadioButton>(forms.form<RunForm>(), "weather_1").click();
            opener = &forms.form<SelectWeatherForm>();
            if (GetParam() == Owned::FormatSample) {
                opener->findChild<QAction*>("fileform_1")->trigger();
                return forms.form<FormatSampleForm>();
            }
            control<QLineEdit>(*opener, "Text1").setText(QString::fromStdString(std::string(REALDATA_DIR) + "/12839.tm2"));
            control<QPushButton>(*opener, "view").click();
            return forms.form<WeatherViewerForm>();
        }
        case Owned::OpenProject:
            menuCommand("retrieveitem");
            return forms.form<OpenProjectForm>();
        case Owned::SampleProject:
            clickLabel(shell->mainMenu(), "Picture1");
            return forms.form<SampleProjectForm>();
        case Owned::SaveProject:
            menuCommand("saveinput");
            return forms.form<SaveProjectForm>();
        case Owned::SaveOutputOnExit:
        {
            test::installStandInEngine(app.path(), test::completingEngine());
            clickLabel(shell->mainMenu(), "executerun");
            control<QPushButton>(forms.form<RunOptionsForm>(), "Command1").click();
            RunForm& run = forms.form<RunForm>();
            run.executeRun();
            run.close();  // a complete run, its results unsaved
            messages.answers.clear();  // every question answered Yes: the results are offered
            menuCommand("exititem");
            control<QPushButton>(forms.form<ExitForm>(), "Command1").click();  // No: leave unsaved
            return forms.form<results::SaveOutputForm>();
        }
        case Owned::SketchDrawingSave:
            opener = &sketchEditor();
            forms.form<DrawForm>().saveDrawing();
            return forms.form<SaveForm>();
        case Owned::SketchDrawingLoad:
            opener = &sketchEditor();
            forms.form<DrawForm>().loadDrawing();
            return forms.form<LoadForm>();
        case Owned::View3D:
            opener = &sketchEditor();
            forms.form<DrawForm>().view3D();
            return forms.form<IsometricForm>();
        case Owned::PictureOf3DView:
            sketchEditor().view3D();
            opener = &forms.form<IsometricForm>();
            forms.form<IsometricForm>().saveDrawing();
            return forms.form<SaveForm>();
        }
        throw std::logic_error("no such window");
    }
    QWidget& zoneEditor()
    {
        clickLabel(shell->mainMenu(), "zonedescription");
        auto& list = shell->forms().form<zones::ZoneListForm>();
        QTableView& grid = control<QTableView>(list, "MSFlexGrid1");
        const QRect cell = grid.visualRect(grid.model()->index(0, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        return shell->forms().form<zones::ZoneEditorForm>();
    }
    DrawForm& sketchEditor()
    {
        clickLabel(shell->mainMenu(), "buildingsketch");
        return shell->forms().form<DrawForm>();
    }
};

// Once shown, the window's transient parent is its opener's window, and no window on the screen
// that takes no input is left without the window that answers for it.
TEST_P(OwnedWindow, StaysAboveTheWindowItWasOpenedFrom)
{
    QWidget* opener = nullptr;
    QWidget& window = open(opener);
    ASSERT_TRUE(window.isVisible()) << lastTitle() << ": " << lastText();
    ASSERT_TRUE(opener->isVisible());
    const Owned road = GetParam();
    const bool besideItsOpener = road == Owned::CopyToZone || road == Owned::ProfileEditor ||
                                 road == Owned::WallTypePicker || road == Owned::WeatherPreview ||
                                 road == Owned::FormatSample || road == Owned::View3D;
    EXPECT_TRUE(!opener->isEnabled() || window.isModal() || besideItsOpener) << "the road does not hold its opener";
    EXPECT_TRUE(ownedBy(window, *opener));
    EXPECT_EQ(windowsHeldWithoutOwner(), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, OwnedWindow,
                         ::testing::Values(Owned::VentilationRate, Owned::CopyToZone, Owned::ProfileEditor,
                                           Owned::WallTypePicker, Owned::DemandCharge, Owned::RecordedWeather,
                                           Owned::WeatherPreview, Owned::FormatSample, Owned::OpenProject,
                                           Owned::SampleProject, Owned::SaveProject, Owned::SaveOutputOnExit,
                                           Owned::SketchDrawingSave, Owned::SketchDrawingLoad, Owned::PictureOf3DView,
                                           Owned::View3D),
                         [](const ::testing::TestParamInfo<Owned>& road) {
                             return std::string(ownedNames[static_cast<int>(road.param)]);
                         });

}  // namespace
}  // namespace haldrix
