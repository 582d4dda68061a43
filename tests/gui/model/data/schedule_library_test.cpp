/*
 * Tests ReadScheduleLibrary and the row layout helpers profileTextRow and profileRowInColumns. The
 * fixture builds synthetic library text with libraryFile, writes it into a temporary app folder,
 * reads it into a fresh ProjectModel, and checks libraryProfiles, profileKindTitles and
 * projectProfiles. The tests cover unit conversion of the set-point kinds and the optional
 * start-up copy into the project's rows. They also check that a missing or damaged file throws a
 * FileError naming the file and leaves every checked field unchanged. The last test reads the real
 * data folder in both unit systems.
 */
#include "model/data/schedule_library.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace haldrix {
namespace {

// A library file in the shipped layout; `value(slot, kind, day, hour)` gives each hourly value
// and the kind titles name their slot, so that the test can tell which slot's titles were kept.
std::string libraryFile(const std::function<int(int, int, int, int)>& value)
{
    // Index 0 is empty so that day 1 to 3 index the quoted labels directly.
    const char* labels[] = {"", "\"M-F\"", "\"Sat\"", "\"Sun\""};
    std::string text;
    for (int slot = 1; slot <= 12; ++slot) {
        text += std::to_string(slot) + ",\"Profile " + std::to_string(slot) + "\"\r\n";
        text += "Profile set " + std::to_string(slot) + ": hourly values\r\n";
        for (int kind = 1; kind <= 7; ++kind) {
            text += "Kind " + std::to_string(kind) + " title of slot " + std::to_string(slot) + "\r\n";
            for (int day = 1; day <= 3; ++day) {
                text += labels[day];
                // Each value follows a comma, so a row is its label and then 24 comma-separated
                // fields.
                for (int hour = 1; hour <= 24; ++hour)
                    text += "," + atPicture(std::to_string(value(slot, kind, day, hour)), 3);
                text += "\r\n";
            }
        }
        text += "End of profile set " + std::to_string(slot) + "\r\n";
    }
    return text;
}

// Kinds 6 and 7 get 60 + slot, so slot 3 gives 63 and slot 12 gives 72. The others stay within 0
// to 100; for example, slot 3, kind 2, day 1, hour 5 gives 11.
int plainValue(int slot, int kind, int day, int hour)
{
    if (kind >= 6)
        return 60 + slot;
    return (slot + kind + day + hour) % 101;
}

class ScheduleLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a fresh model, and appPath points the reader at the temporary folder.
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
    }
    void writeLibrary(const std::string& text) const
    {
        app.write("profiles/Schedules-Tarv10.8.txt", text);
    }
    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model;
};

TEST(ProfileTextRow, PercentagesAndSetPointsKeepTheirColumns)
{
    // Every value ends under its hour label, three-digit values included.
    const int occupancy[24] = {0, 5, 10, 100};
    // Each value takes a 4-character column, so 24 values give 96 characters. The array's unlisted
    // entries are zero.
    EXPECT_EQ(profileTextRow(occupancy).substr(0, 16), "   0   5  10 100");
    EXPECT_EQ(profileTextRow(occupancy).size(), 4u * 24);
    const int stat[24] = {72, -5, 100, 22};
    EXPECT_EQ(profileTextRow(stat).substr(0, 16), "  72  -5 100  22");
}

TEST(ProfileTextRow, TypedRowsTakeTheColumnsOfTheHourLabels)
{
    const struct {
        const char* typed;
        const char* laid;
    } cases[] = {
        {"0 5 10 100", "   0   5  10 100"},
        {"   0   5  10 100", "   0   5  10 100"},
        {"100 100", " 100 100"},
        {" 72.5 .5  3", " 72.5 .5   3"},
        // A value too long for its column keeps a blank before it; the next values return to
        // their columns as soon as they fit.
        {"1000 5 2.25 12.75 7 8", " 1000  5 2.25 12.75 7  8"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profileRowInColumns(c.typed), c.laid) << "\"" << c.typed << "\"";
}

TEST_F(ScheduleLibrary, ReadsNamesTitlesRowsAndHourValuesBySlotPosition)
{
    std::string text = libraryFile(plainValue);
    // A slot number that disagrees with its position: the position wins.
    text.replace(text.find("5,\"Profile 5\""), 1, "9");
    writeLibrary(text);
    ReadScheduleLibrary(*model);

    EXPECT_EQ(model->profiles.libraryProfiles[5].name, "Profile 5");
    EXPECT_EQ(model->profiles.libraryProfiles[12].name, "Profile 12");
    // The kind titles come from slot 12, so each slot's titles replace the previous ones and the
    // last slot's are kept.
    EXPECT_EQ(model->profiles.profileKindTitles[1], "Kind 1 title of slot 12");
    EXPECT_EQ(model->profiles.profileKindTitles[7], "Kind 7 title of slot 12");
    EXPECT_EQ(model->profiles.libraryProfiles[3].hourValue[2][5][1], plainValue(3, 2, 1, 5));
    EXPECT_EQ(model->profiles.libraryProfiles[3].hourValue[6][24][3], 63);
    EXPECT_EQ(model->profiles.libraryProfiles[3].hourValue[1][5][1], 0);  // kind 1 keeps no numbers
    std::string setPoints;
    for (int hour = 1; hour <= 24; ++hour)
        setPoints += "  72";
    // Slot 12's kind 7 is 72 at every hour, written once per 4-character column.
    EXPECT_EQ(model->profiles.libraryProfiles[12].textRow[7][2], setPoints);
    // Without the start-up copy the project's own rows stay as they were.
    EXPECT_TRUE(model->profiles.projectProfiles[1][1].dayRows[1].empty());
}

TEST_F(ScheduleLibrary, ThermostatValuesFollowTheProjectsUnits)
{
    const struct {
        int fahrenheit;
        int ipValue;
        int siValue;
        const char* siText;
    } cases[] = {{72, 72, 22, "  22"}, {75, 75, 24, "  24"}, {55, 55, 13, "  13"},
                 {-5, -5, -21, " -21"}, {100, 100, 38, "  38"}};
    for (const auto& c : cases) {
        // Kinds 6 and 7 take the case's temperature at every hour, while the other kinds keep
        // plainValue.
        writeLibrary(libraryFile([&](int slot, int kind, int day, int hour) {
            return kind >= 6 ? c.fahrenheit : plainValue(slot, kind, day, hour);
        }));
        model->identity.unitSystem = UnitSystem::IP;
        ReadScheduleLibrary(*model);
        EXPECT_EQ(model->profiles.libraryProfiles[1].hourValue[6][1][1], c.ipValue);
        EXPECT_EQ(model->profiles.libraryProfiles[1].textRow[7][1].substr(0, 4),
                  atPicture(std::to_string(c.ipValue), 4));
        model->identity.unitSystem = UnitSystem::SI;
        // The same file is read again into the same model, so the conversion happens at read time
        // according to unitSystem.
        ReadScheduleLibrary(*model);
        EXPECT_EQ(model->profiles.libraryProfiles[1].hourValue[6][1][1], c.siValue) << c.fahrenheit;
        EXPECT_EQ(model->profiles.libraryProfiles[1].textRow[6][3].substr(0, 4), c.siText);
        // Percentages are never converted.
        EXPECT_EQ(model->profiles.libraryProfiles[1].hourValue[3][2][1], plainValue(1, 3, 1, 2));
    }
}

TEST_F(ScheduleLibrary, StartUpLoadCopiesTheRowsIntoTheProject)
{
    writeLibrary(libraryFile(plainValue));
    // The second argument asks for the start-up copy. projectProfiles is indexed kind then slot,
    // while libraryProfiles is indexed slot then kind.
    ReadScheduleLibrary(*model, true);
    for (int kind = 1; kind <= 7; ++kind)
        for (int slot = 1; slot <= 12; ++slot)
            for (int day = 1; day <= 3; ++day)
                ASSERT_EQ(model->profiles.projectProfiles[kind][slot].dayRows[day],
                          model->profiles.libraryProfiles[slot].textRow[kind][day]);
    // This guards against the loop above passing only because both sides are empty.
    EXPECT_FALSE(model->profiles.projectProfiles[4][9].dayRows[2].empty());
}

TEST_F(ScheduleLibrary, LfLineEndsAndAMissingLastClosingLineAreAccepted)
{
    std::string text = libraryFile(plainValue);
    std::string lf;
    for (char ch : text)
        if (ch != '\r')
            lf += ch;
    // Everything from the last closing line to the end is cut, so slot 12 ends with its last row.
    lf.erase(lf.rfind("End of profile set 12"));
    writeLibrary(lf);
    ReadScheduleLibrary(*model);
    // The last value of the last row is still read without a closing line after it.
    EXPECT_EQ(model->profiles.libraryProfiles[12].hourValue[7][24][3], 72);
}

TEST_F(ScheduleLibrary, MissingOrDamagedFileThrowsNamingItAndChangesNothing)
{
    const std::string good = libraryFile(plainValue);
    const struct {
        const char* why;
        std::string content;  // empty: no file
    } cases[] = {
        {"missing", ""},
        {"ends early", good.substr(0, good.size() / 2)},
        {"text for a number", [&] {
             std::string s = good;
             // The offset of 6 skips the "Sat" label and its comma, and 3 characters replace the
             // first hour's field.
             s.replace(s.find("\"Sat\",") + 6, 3, "abc");
             return s;
         }()},
        {"a row too short", [&] {
             std::string s = good;
             const auto start = s.find("\"Sun\",");
             // The offset of 5 is the comma after the "Sun" label; erasing 4 characters drops that
             // comma and one 3-character field, leaving 23 values.
             s.erase(start + 5, 4);
             return s;
         }()},
    };
    for (const auto& c : cases) {
        // Any file from the previous case is removed, so the "missing" case really has no file.
        std::filesystem::remove(app.file("profiles/Schedules-Tarv10.8.txt"));
        if (!c.content.empty())
            writeLibrary(c.content);
        // Sentinels set before each read; a failed read must leave all of them as they are.
        model->profiles.libraryProfiles[1].name = "kept";
        model->profiles.libraryProfiles[12].textRow[7][3] = "kept";
        model->profiles.profileKindTitles[1] = "kept";
        try {
            ReadScheduleLibrary(*model, true);
            ADD_FAILURE() << c.why << ": no error";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find("Schedules-Tarv10.8.txt"), std::string::npos)
                << c.why << ": " << error.what();
        }
        EXPECT_EQ(model->profiles.libraryProfiles[1].name, "kept") << c.why;
        EXPECT_EQ(model->profiles.libraryProfiles[12].textRow[7][3], "kept") << c.why;
        EXPECT_EQ(model->profiles.profileKindTitles[1], "kept") << c.why;
        // The start-up copy must not have run either.
        EXPECT_TRUE(model->profiles.projectProfiles[1][1].dayRows[1].empty()) << c.why;
    }
}

// An hourly value is a whole number as the file writes it: 2.5 read as 2, .5 and 1.5E-3 as 0, and
// "46 2" as two hours' values. Each is refused naming the file, its line and the value.
TEST_F(ScheduleLibrary, AnHourlyValueThatIsNoWholeNumberIsRefusedNamingItsLine)
{
    const std::string good = libraryFile(plainValue);
    // Slot 1's "Sat" row of occupancy is line 5; kind 2's title line 7, its "M-F" row line 8.
    const struct {
        const char* row;
        const char* value;
        int line;
        const char* told;
    } cases[] = {
        {"\"Sat\",", "2.5", 5, "\"2.5\" is not a whole number"},
        {"\"Sat\",", ".5", 5, "\".5\" is not a whole number"},
        {"\"Sat\",", "1.5E-3", 5, "\"1.5E-3\" is not a whole number"},
        {"\"Sat\",", "46 2", 5, "\"46 2\" is not a whole number"},
        {"\"Sat\",", "", 5, "\"\" is not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string damaged = good;
        // The first hour's 3-character field after the label is replaced by the case's text.
        damaged.replace(damaged.find(c.row) + std::string(c.row).size(), 3, c.value);
        writeLibrary(damaged);
        model->profiles.libraryProfiles[1].name = "kept";
        try {
            ReadScheduleLibrary(*model, true);
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            // The whole message is checked: the full path, the line number and the quoted value.
            EXPECT_EQ(std::string(error.what()), app.file("profiles/Schedules-Tarv10.8.txt") + ", line " +
                                                     std::to_string(c.line) + ": " + c.told);
        }
        EXPECT_EQ(model->profiles.libraryProfiles[1].name, "kept");
    }
}

}  // namespace
}  // namespace haldrix

namespace haldrix {
namespace {

TEST(ShippedScheduleLibrary, LoadsWithPlausibleValuesInBothUnitSystems)
{
    auto model = std::make_unique<ProjectModel>();
    // The test reads the data folder in the source tree rather than a temporary copy.
    model->appPath = std::string(SOURCE_DIR) + "/data";
    ReadScheduleLibrary(*model, true);
    for (int slot = 1; slot <= 12; ++slot) {
        const LibraryProfileRecord& profile = model->profiles.libraryProfiles[slot];
        EXPECT_FALSE(trimmed(profile.name).empty()) << slot;
        for (int kind = 2; kind <= 7; ++kind)
            for (int day = 1; day <= 3; ++day)
                for (int hour = 1; hour <= 24; ++hour) {
                    // hourValue is indexed kind, hour, day.
                    const int v = profile.hourValue[kind][hour][day];
                    if (kind <= 5) {
                        EXPECT_TRUE(v >= 0 && v <= 100) << slot << "/" << kind << ": " << v;
                    } else {
                        // Set points in degrees F, or the 0 and 99 markers.
                        EXPECT_TRUE(v == 0 || v == 99 || (v >= 40 && v <= 95))
                            << slot << "/" << kind << ": " << v;
                    }
                }
        for (int kind = 1; kind <= 7; ++kind)
            EXPECT_EQ(profile.textRow[kind][1].size() >= 24u * 4, true) << slot << "/" << kind;
    }
    for (int kind = 1; kind <= 7; ++kind)
        EXPECT_FALSE(trimmed(model->profiles.profileKindTitles[kind]).empty()) << kind;
    // The start-up copy reached the project's rows.
    EXPECT_EQ(model->profiles.projectProfiles[6][1].dayRows[1], model->profiles.libraryProfiles[1].textRow[6][1]);

    const int coolingIp = model->profiles.libraryProfiles[1].hourValue[6][12][1];
    model->identity.unitSystem = UnitSystem::SI;
    // The file is read again in SI, this time without the start-up copy.
    ReadScheduleLibrary(*model);
    const int coolingSi = model->profiles.libraryProfiles[1].hourValue[6][12][1];
    // The 0.5 tolerance allows for the SI value being rounded to a whole degree.
    EXPECT_NEAR(coolingSi, (coolingIp - 32) / 1.8, 0.5);
}

}  // namespace
}  // namespace haldrix
