// The weather forms on the screen of this test run (1024x768 and 1920x1080): the weather form
// with a city shown in I-P and in SI, the recorded-weather dialog, its viewer and a layout
// sample. Each fits, no control lies outside its parent or over a sibling, and no caption is cut.
// With HALDRIX_SCREENSHOTS set to a folder, each form is also saved there as a picture.
#include "form_layout_check.h"

#include "gui/support/shell_fixture.h"
#include "weather/format_sample_form.h"
#include "weather/select_weather_form.h"
#include "weather/weather_form.h"
#include "weather/weather_viewer_form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <string>

namespace haldrix {
namespace {

class WeatherFormsLayout : public test::ShellFixture {
protected:
    void check(QWidget& form, const std::string& name)
    {
        test::checkLayout(form, name);
        for (const std::string& fault : test::accessibleNameFaults(form))
            ADD_FAILURE() << name << ": " << fault;
    }
    void startIn(int units)
    {
        shell->start(2026, 3, 7);
        StartupForm& startup = shell->forms().form<StartupForm>();
        messages.answers.push_back(MessageAnswer::No);
        control<QRadioButton>(startup, units == UnitSystem::SI ? "unitnum_2" : "unitnum_1").click();
        control<QPushButton>(startup, "continue").click();
    }
};

TEST_F(WeatherFormsLayout, TheWeatherFormShowsACityLegiblyInBothUnits)
{
    startIn(UnitSystem::IP);
    shell->weatherData();
    WeatherForm& form = shell->forms().form<WeatherForm>();
    form.choosePlace("Colorado");
    form.chooseCity("Denver Intl AP");
    check(form, "weather");
    form.chooseRegion(8);
    check(form, "weather-region8");
    form.cancel();

    document->edit(ProjectGroup::Identity, [](ProjectModel& m) { m.identity.unitSystem = UnitSystem::SI; });
    shell->weatherData();
    form.chooseRegion(3);
    check(form, "weather-si");
    form.cancel();
}

// The lists and boxes of the place and the city stay where they are whether "Current View" shows a
// region's caption or a place, so that aiming at one never hits another; every caption is shown
// whole.
TEST_F(WeatherFormsLayout, ThePlaceAndCityControlsStayPutAsTheCurrentViewChanges)
{
    startIn(UnitSystem::IP);
    shell->weatherData();
    WeatherForm& form = shell->forms().form<WeatherForm>();
    const char* const controls[] = {"Combo1", "sttext", "Combo3", "citytext", "Text2", "Text3"};
    auto places = [&] {
        QApplication::processEvents();
        std::vector<std::string> at;
        for (const char* name : controls) {
            QWidget& widget = control<QWidget>(form, name);
            const QPoint corner = widget.mapTo(&form, QPoint(0, 0));
            at.push_back(std::string(name) + " at " + std::to_string(corner.x()) + "," + std::to_string(corner.y()) +
                         " " + std::to_string(widget.width()) + "x" + std::to_string(widget.height()));
        }
        return at;
    };
    form.choosePlace("Colorado");
    const std::vector<std::string> placeShown = places();
    for (int region = 1; region <= weatherRegionCount; ++region) {
        form.chooseRegion(region);  // the region's caption, then one of its places
        EXPECT_EQ(places(), placeShown) << "region " << region << ": " << control<QLabel>(form, "Label1").text().toStdString();
        check(form, "weather-region" + std::to_string(region));
    }
    form.choosePlace("Australia");
    EXPECT_EQ(places(), placeShown);
    form.cancel();
}

TEST_F(WeatherFormsLayout, TheRecordedWeatherDialogsAreLegible)
{
    startIn(UnitSystem::IP);
    FormRegistry& forms = shell->forms();
    SelectWeatherForm& dialog = forms.form<SelectWeatherForm>();
    dialog.open();
    check(dialog, "selectweth");
    dialog.findChild<QLineEdit*>("Text1")->setText(REALDATA_DIR "/12839.tm2");
    dialog.view();
    check(forms.form<WeatherViewerForm>(), "viewweather");
    dialog.showSample(1);
    check(forms.form<FormatSampleForm>(), "filesamp");
    dialog.cancel();
}

}  // namespace
}  // namespace haldrix
