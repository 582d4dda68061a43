#pragma once
// A throw-away application folder with small shipped files (schedule library, building-type
// defaults, one climate zone's assemblies) and a hand-built small project, for the tests of the
// project file writer and reader.
#include "gui/support/temp_app_folder.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace haldrix::test {

class ProjectApp : public TempAppFolder {
public:
    ProjectApp()
    {
        write("profiles/Schedules-Tarv10.8.txt", scheduleLibrary());
        write("Codes/BType10.8-Defaults.txt", buildingTypeDefaults());
        write("Bldg-Prop/ENV-Clim-4.txt", codeAssemblies());
        write("sketch/bld_mtx.all", sketch());
    }

    bool exists(const std::string& relative) const { return std::filesystem::exists(file(relative)); }
    std::vector<std::string> tempFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file("temp")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static WallType wallType(int slot, const std::string& description)
    {
        WallType w;
        w.inUse = 1;
        w.id = signedText(slot);
        w.description = description;
        w.uFactor = " .064";
        w.solarAbsorptance = " .7";
        w.timeLag = " 8";
        w.decrementFactor = " .3";
        w.cost = " 2.5";
        return w;
    }

    // A profile day of 24 hours: the four hours of `quarter` six times.
    static std::string dayRow(const std::string& quarter)
    {
        std::string row;
        for (int k = 0; k < 6; ++k)
            row += quarter;
        return row;
    }

    static std::string libraryName(int slot) { return "Library profile " + std::to_string(slot); }
    static std::string kindTitle(int kind) { return "Kind " + std::to_string(kind) + " title line"; }

    // A project as a load leaves it: two zones, two wall types, one window type, profiles in
    // slots 1, 2 and 10, weather lines and valid design temperatures.
    ProjectModel smallProject() const
    {
        ProjectModel m;
        m.appPath = path();
        m.identity.unitSystem = UnitSystem::IP;
        m.identity.weatherSeedText = ".83766422";
        const char* info[] = {"Small Office  2", "Test Office", "Two zones", "Miami, Florida", "SD",
                              " 1", " 2019", " 0", " 2400", " 500000", " 5", " 10"};
        for (int i = 0; i < 12; ++i)
            m.identity.projectInfo[static_cast<std::size_t>(i)] = info[i];
        m.identity.energyCode = EnergyCode::Ashrae901_2016;
        m.weather.climateZone = "4";
        m.weather.weatherBlock[1] = "          HDD =  149        CDD =  4361            WMO#   Lat.  Long.  STM.  Elev";
        m.weather.weatherBlock[2] = "Miami, Florida                                    722020  25.8 -80.3    -5     7";
        m.weather.weatherBlock[3] = "             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec";
        for (int line = 4; line <= 11; ++line) {
            std::string values;
            for (int month = 1; month <= 12; ++month)
                values += atPicture(signedText(60 + line + month * 0.5), 6);
            m.weather.weatherBlock[static_cast<std::size_t>(line)] = values;
        }
        m.weather.designTemps = {"", " 91.6", " 77.2", " 47.3"};
        m.session.designTempsValid = 1;
        const char* economics[] = {" 25", " 20", " 15", " 5", " 3", " .1", " 2", " 1.1", " 2", " .005", " 3"};
        for (int i = 0; i < 11; ++i)
            m.economy.economics[static_cast<std::size_t>(i)] = economics[i];
        m.economy.demandChargeFlag = "Y";
        m.economy.demandStepCount = 2;
        m.economy.demandSteps[1] = {.kwIncrement = "100", .charge = "5.5"};
        m.economy.demandSteps[2] = {.kwIncrement = "200", .charge = "6"};
        for (int slot : {1, 3})
            m.envelope.wallTypes[static_cast<std::size_t>(slot)] = wallType(slot, "Wall type " + std::to_string(slot));
        WindowType& window = m.envelope.windowTypes[1];
        window.inUse = 1;
        window.id = " 1";
        window.description = "Double glazed";
        window.uFactor = " .45";
        window.shgc = " .3";
        window.emissivity = " .84";
        window.visibleTransmittance = " .5";
        window.cost = " 45";
        for (int slot = 1; slot <= profileSlotCount; ++slot)
            m.profiles.libraryProfiles[static_cast<std::size_t>(slot)].name = libraryName(slot);
        for (int kind = 1; kind <= profileKindCount; ++kind) {
            m.profiles.profileKindTitles[static_cast<std::size_t>(kind)] = kindTitle(kind);
            for (int slot : {1, 2, 10}) {
                UseProfile& p = m.profiles.projectProfiles[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)];
                p.slotNumber = slot < 10 ? " " + std::to_string(slot) : std::to_string(slot);
                for (int day = 1; day <= 3; ++day)
                    p.dayRows[static_cast<std::size_t>(day)] = dayRow(kind >= 6 ? "  72  72  75  78" : "   0   5  10 100");
            }
        }
        m.zoning.zoneCount = 2;
        const char* numbers[] = {"", "1-1", "1-2"};
        for (int z = 1; z <= 2; ++z) {
            ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
            for (int f = 1; f <= zoneFieldCount; ++f)
                zone.fields[static_cast<std::size_t>(f)] = " " + std::to_string(f);
            zone.fields[ZoneField::Number] = numbers[z];
            zone.fields[ZoneField::Name] = "Zone " + std::to_string(z);
            zone.fields[ZoneField::FloorArea] = " 1200";
            zone.fields[ZoneField::People] = " 6";
            zone.fields[ZoneField::OutdoorAir] = "CP15";
            zone.fields[ZoneField::Spare].clear();
            zone.number = numbers[z];
            zone.name = zone.fields[ZoneField::Name];
            zone.naturalVentilation = "No";
            zone.daylighting = z == 1 ? "Yes" : "No";
            zone.economizer = "No";
        }
        m.zoning.zones[1].surfaceCount = 2;
        // Named fields, so that a field added to the record later needs no change here.
        m.zoning.surfaces[1][1] = {.wallId = 1, .area = 1200, .orientation = 180, .exposure = 1,
                            .shading = "N", .windowId = 1, .glassArea = 300, .slope = 90,
                            .swb = "B", .diffuseTransmittance = .5f, .sillHeight = 3,
                            .windowHeight = 7, .groundReflectance = .2f};
        m.zoning.surfaces[1][2] = {.wallId = 3, .area = 1200, .exposure = 6, .shading = "N", .swb = "B",
                            .groundReflectance = .2f};
        return m;
    }

private:
    static std::string scheduleLibrary()
    {
        std::string text;
        const char* days[] = {"\"M-F\"", "\"Sat\"", "\"Sun\""};
        for (int slot = 1; slot <= profileSlotCount; ++slot) {
            text += std::to_string(slot) + ",\"" + libraryName(slot) + "\"\r\n";
            text += "Slot header\r\n";
            for (int kind = 1; kind <= profileKindCount; ++kind) {
                text += kindTitle(kind) + "\r\n";
                for (const char* day : days) {
                    text += day;
                    for (int hour = 1; hour <= 24; ++hour)
                        text += kind >= 6 ? ",72" : "," + std::to_string(hour % 2 * 50);
                    text += "\r\n";
                }
            }
            text += "End of slot\r\n";
        }
        return text;
    }

    static std::string buildingTypeDefaults()
    {
        std::string text = "Heading 1\r\nHeading 2\r\nHeading 3\r\n";
        for (int b = 1; b <= buildingTypeCount; ++b) {
            text += "\"Type " + std::to_string(b) + "\"";
            // value 2: profile slot 1; value 6: 30 people per 1000 ft2; value 12: lamp type 1.
            const double values[] = {0, 1, 5, 10, 20, 30, 0, 0, 1, .1, 5, 1, 1, .9, .8, 1.5, .75, 50, 3};
            for (double v : values)
                text += "," + decimalText(v);
            text += ",\"a\",\"b\",50,120,40\r\n";
        }
        text += "Lamps 1\r\nLamps 2\r\nLamps 3\r\n";
        for (int l = 1; l <= lampTypeCount; ++l)
            text += "\"Lamp " + std::to_string(l) + "\"," + std::to_string(l) + ",60\r\n";
        return text;
    }

    static std::string codeAssemblies()
    {
        return "\"Climate zone 4\",4,1,0,1\r\n"
               "Heading 1\r\nHeading 2\r\nHeading 3\r\n"
               "\"Wall, above grade, mass\",0.064,0.065,0.066,0.054,0.055,0.056,0.044,0.045,0.046,8,2.5\r\n"
               "\"Roof, attic and other\",0.027,0.027,0.081,0.021,0.021,0.053,0.020,0.020,0.034,3,2\r\n"
               "\"Vertical Fenestration assemblies\",0\r\n"
               "\"Window, metal framing\",0.38,0.39,1.2,0.36,0.37,1.2,0.32,0.33,1.1,0.84,45,\"SHGC\","
               "0.25,0.26,0.27,0.25,0.26,0.27,0.25,0.26,0.27,0.3,0\r\n";
    }

    // One whole level as the sketch writes it: its header, its 25 zone lines and its 60 matrix
    // rows, zone 1 drawn in columns 6 to 10 of every row.
    static std::string sketch()
    {
        std::string text = "Grid Size   : 5 \r\n"
                           "Rotation    : 0 \r\n"
                           "No. of Flrs : 1 \r\n"
                           "Room Height : 10 \r\n"
                           "Floor Area  : 2400 \r\n"
                           "Section Area: 2400 \r\n";
        for (int zone = 1; zone <= 25; ++zone) {
            const std::string number = std::to_string(zone);
            text += "ZoneName[" + number + (zone < 10 ? " " : "") + "]:" + " Zone 1-" + number +
                    std::string(zone < 10 ? 13 : 12, ' ') + "0      0      10     0      0      0      0 \r\n";
        }
        for (int row = 1; row <= 60; ++row)
            text += "0000011111" + std::string(80, '0') + " \r\n";
        return text;
    }
};

// The bytes a model saves to (header and body).
inline std::string savedBytes(ProjectModel& model, const std::string& path)
{
    const int units = model.identity.unitSystem;
    WriteProjectFileAt(model, path, projectFileTag, model.identity.weatherSeedText, units, units);
    return readFileBytes(path);
}

}  // namespace haldrix::test
