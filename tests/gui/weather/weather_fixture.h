#pragma once
// The weather form in a running shell on a copy of the application folder: the units chosen, the
// main menu's weather step opened, and the choices a user makes in it.
#include "gui/support/shell_fixture.h"
#include "model/data/city_database.h"
#include "weather/weather_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace haldrix::test {

class WeatherFixture : public ShellFixture {
protected:
    // Starts the program in `units`, then opens the weather step from the main menu.
    WeatherForm& openWeather(int units = UnitSystem::IP)
    {
        startIn(units == UnitSystem::SI);
        clickLabel(shell->mainMenu(), "weatherdata");
        WeatherForm& form = shell->forms().form<WeatherForm>();
        EXPECT_TRUE(form.isVisible());
        return form;
    }

    // An entry of a list as the user picks it.
    static void pick(QWidget& form, const char* list, const std::string& entry)
    {
        QComboBox& combo = control<QComboBox>(form, list);
        const int index = combo.findText(QString::fromLatin1(entry));
        ASSERT_GE(index, 0) << entry << " is not in " << list;
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    static std::string text(QWidget& form, const std::string& box)
    {
        return control<QLineEdit>(form, box.c_str()).text().toStdString();
    }

    // Types into a box as the user does, key by key.
    static void type(QWidget& form, const std::string& box, const QString& keys)
    {
        QLineEdit& edit = control<QLineEdit>(form, box.c_str());
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, keys);
    }

    // The record of a city in the application copy's region file.
    CityRecord record(int region, const std::string& city) const
    {
        const RegionCities cities = readRegionCities(app.file("Weather/" + regionFileName(region)));
        const auto index = findCity(cities, city);
        EXPECT_TRUE(index) << city;
        return index ? cities.records[*index] : CityRecord{};
    }

    const ProjectModel& model() const { return document->model(); }
};

}  // namespace haldrix::test
