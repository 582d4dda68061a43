// The recorded-weather dialog in the running program, opened from the run form: the repository's
// Miami TMY2 file chosen, previewed, copied and run by the real engine; a file of the wrong layout
// or year refused with nothing copied; the flags set only by a completed copy.
#include "gui/support/list_click.h"
#include "gui/support/shell_fixture.h"
#include "model/text/text_layer.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/help_contents_form.h"
#include "weather/format_sample_form.h"
#include "weather/select_weather_form.h"
#include "weather/weather_viewer_form.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace haldrix {
namespace {

const std::string miami = std::string(REALDATA_DIR) + "/12839.tm2";

// The mean over the days of a TMY2 file of (highest + lowest) / 2 of the dry bulb, in degrees F,
// by month and for the year: what the engine's weather summary reports for a recorded year.
struct FileMeans {
    std::array<double, 12> month{};
    double year = 0;
};

FileMeans dryBulbMeans(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);  // the station header
    FileMeans means;
    std::array<int, 12> days{};
    double low = 0, high = 0, sum = 0;
    int allDays = 0;
    while (std::getline(in, line)) {
        const int month = std::stoi(line.substr(3, 2));
        const int hour = std::stoi(line.substr(7, 2));
        const double db = std::stoi(line.substr(67, 4)) * 1.8f / 10.0f + 32.0f;
        if (hour == 1)
            low = high = db;
        low = std::min(low, db);
        high = std::max(high, db);
        if (hour == 24) {
            means.month[static_cast<std::size_t>(month - 1)] += (low + high) / 2;
            ++days[static_cast<std::size_t>(month - 1)];
            sum += (low + high) / 2;
            ++allDays;
        }
    }
    for (std::size_t m = 0; m < 12; ++m)
        means.month[m] /= days[m];
    means.year = sum / allDays;
    return means;
}

class RecordedWeatherForms : public test::ShellFixture {
protected:
    // The run form of the Office sample, its "Recorded Weather:" pressed: the dialog is open.
    SelectWeatherForm& openDialog()
    {
        RunForm& run = openRunFormOnSample("Office-Miami.inp");
        EXPECT_TRUE(run.isVisible()) << lastText();
        control<QRadioButton>(run, "weather_1").click();
        SelectWeatherForm& dialog = shell->forms().form<SelectWeatherForm>();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(run.isEnabled());
        return dialog;
    }
    void choose(SelectWeatherForm& dialog, const std::string& path, int layout)
    {
        control<QLineEdit>(dialog, "Text1").setText(QString::fromStdString(path));
        control<QRadioButton>(dialog, ("fileformat_" + std::to_string(layout - 1)).c_str()).click();
    }
    WeatherViewerForm& viewer() { return shell->forms().form<WeatherViewerForm>(); }
    // The file chosen in the dialog, a copy of Miami's TMY2 file, taken as TMY2: OK previews it,
    // the viewer's OK copies it.
    void previewAndCopyMiami(SelectWeatherForm& dialog)
    {
        control<QRadioButton>(dialog, "fileformat_0").click();
        control<QPushButton>(dialog, "OK").click();  // the preview
        ASSERT_TRUE(viewer().isVisible()) << lastTitle() << ": " << lastText();
        control<QPushButton>(viewer(), "OK").click();  // looked at: copied
        EXPECT_FALSE(dialog.isVisible()) << lastText();
        EXPECT_EQ(app.read("temp/kcalc$.tmy"), testsupport::readFile(miami));
    }
    const ProjectModel& model() const { return document->model(); }
    bool copied() const { return app.exists("temp/kcalc$.tmy") || app.exists("temp/Kcalc$.tmy"); }
};

TEST_F(RecordedWeatherForms, MiamisTmy2FileIsPreviewedCopiedAndRunByTheEngine)
{
    SelectWeatherForm& dialog = openDialog();
    choose(dialog, miami, WeatherSource::Tmy2);
    control<QPushButton>(dialog, "view").click();
    ASSERT_TRUE(viewer().isVisible()) << lastText();
    const std::string preview = viewer().text().toStdString();
    EXPECT_NE(preview.find("THIS IS ONLY PART OF YOUR WEATHER FILE."), std::string::npos);
    EXPECT_NE(preview.find(" 12839 MIAMI                  FL  -5 N 25 48 W  80 16     2"), std::string::npos);
    EXPECT_EQ(viewer().windowTitle().toStdString(), "Weather Selection:...  Energy Code = " +
                                                        model().identity.energyCodeCaption);
    control<QPushButton>(viewer(), "OK").click();  // looked at: the next OK copies
    EXPECT_FALSE(viewer().isVisible());
    EXPECT_EQ(model().session.weatherYearChecked, 1);
    EXPECT_FALSE(copied());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);

    control<QPushButton>(dialog, "OK").click();
    EXPECT_FALSE(dialog.isVisible()) << lastText();
    EXPECT_EQ(app.read("temp/kcalc$.tmy"), testsupport::readFile(miami));
    EXPECT_EQ(model().session.recordedWeatherPicked, 1);
    EXPECT_EQ(model().run.recordedWeatherFormat, WeatherSource::Tmy2);
    RunForm& run = shell->forms().form<RunForm>();
    EXPECT_TRUE(run.isEnabled());

    QTest::mouseClick(&control<QPushButton>(run, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    // The weather report's mean dry bulbs are those of the file, month by month and for the year.
    const FileMeans file = dryBulbMeans(miami);
    const std::vector<std::string> summary = splitLines(app.read("temp/Kweth$.sum"));
    const auto row = std::find_if(summary.begin(), summary.end(),
                                  [](const std::string& l) { return l.compare(0, 7, "DB Ave:") == 0; });
    ASSERT_NE(row, summary.end());
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double year = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const double reported = numberOf(columns(*row, 11 + 6 * m, 16 + 6 * m));
        EXPECT_NEAR(reported, file.month[m], 0.051) << "month " << m + 1;
        year += reported * days[m] / 365.0;
    }
    EXPECT_NEAR(year, file.year, 0.05);
}

// A weather file in a folder named with letters beyond ASCII, picked from the dialog's lists: it is
// previewed and copied as it is on the disk.
TEST_F(RecordedWeatherForms, AFileNamedBeyondAsciiIsPickedAndCopied)
{
    const std::string folder = app.file("Wetter Z\xC3\xBCrich");  // "Wetter Zürich"
    const std::string name = "Miami \xC3\xA9t\xC3\xA9.tm2";        // "Miami été.tm2"
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(miami, folder + "/" + name);
    SelectWeatherForm& dialog = openDialog();
    ASSERT_TRUE(dialog.chooser().setFolderPath(folder));
    ASSERT_TRUE(test::clickListItem(control<QListWidget>(dialog, "File1"), QString::fromUtf8(name.c_str())));
    previewAndCopyMiami(dialog);
    EXPECT_EQ(control<QLineEdit>(dialog, "Text1").text(), QString::fromUtf8((folder + "/" + name).c_str()));
}

// On this system "\" is a character of a name: a weather file "w\miami.tm2", beside the folder w
// with a file miami.tm2 in it, picked from the list or typed, is the file previewed and copied.
TEST_F(RecordedWeatherForms, ABackslashIsACharacterOfTheWeatherFilesName)
{
    std::filesystem::copy_file(miami, app.file("w\\miami.tm2"));
    app.write("w/miami.tm2", "another station's file\r\n");
    SelectWeatherForm& dialog = openDialog();
    ASSERT_TRUE(dialog.chooser().setFolderPath(app.path()));
    ASSERT_TRUE(test::clickListItem(control<QListWidget>(dialog, "File1"), "w\\miami.tm2"));
    previewAndCopyMiami(dialog);
    EXPECT_EQ(control<QLineEdit>(dialog, "Text1").text(), QString::fromStdString(app.file("w\\miami.tm2")));
}

// A weather file another program named in Latin-1, beside a project in a folder so named (made
// here byte for byte): the dialog starts in that folder, and the file, typed as the screen shows
// it, is previewed and copied.
TEST_F(RecordedWeatherForms, AFileNamedInLatin1BesideTheProjectIsFoundAndCopied)
{
    const std::string folder = app.file("Dossier \xE9t\xE9");  // Latin-1 "Dossier été"
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    std::filesystem::copy_file(miami, folder + "/Miami \xE9t\xE9.tm2");
    RunForm& run = openRunFormOnSample("Office-Miami.inp");
    shell->change(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
        m.identity.projectFilePath = folder + "/caf\xE9 latin1.inp";
        m.session.projectFromFile = true;
        m.session.projectFromSample = false;
    });
    control<QRadioButton>(run, "weather_1").click();
    SelectWeatherForm& dialog = shell->forms().form<SelectWeatherForm>();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.chooser().folderPath(), folder);
    const QString shownPath = QString::fromUtf8(app.file("Dossier \xC3\xA9t\xC3\xA9/Miami \xC3\xA9t\xC3\xA9.tm2").c_str());
    control<QLineEdit>(dialog, "Text1").setText(shownPath);
    previewAndCopyMiami(dialog);
    EXPECT_EQ(control<QLineEdit>(dialog, "Text1").text(), shownPath);
}

// The dialog left open for the office (Help > Content's "<< Main Menu" brings the main menu back
// beside the run form) goes with its viewer when the school is loaded, and the viewer's OK then
// changes nothing of the school: its next OK still previews the file first.
TEST_F(RecordedWeatherForms, TheViewerOfADialogOfTheProjectBeforeChangesNothing)
{
    startIn(false);
    openSample("Office-Miami.inp");
    qobject_cast<QAction*>(shell->mainMenu().control("contentitem"))->trigger();
    clickLabel(shell->mainMenu(), "executerun");
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    control<QRadioButton>(run, "weather_1").click();
    SelectWeatherForm& dialog = shell->forms().form<SelectWeatherForm>();
    ASSERT_TRUE(dialog.isVisible());
    choose(dialog, miami, WeatherSource::Tmy2);
    control<QPushButton>(dialog, "view").click();
    ASSERT_TRUE(viewer().isVisible()) << lastText();
    control<QPushButton>(shell->forms().form<HelpContentsForm>(), "okey").click();
    ASSERT_TRUE(shell->mainMenu().isEnabled());

    openSample("School-Minneapolis.inp");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(viewer().isVisible());
    messages.shown.clear();
    control<QPushButton>(viewer(), "OK").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(model().session.weatherYearChecked, 0) << "the school counts the office's file as looked at";
    EXPECT_FALSE(copied());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);
}

TEST_F(RecordedWeatherForms, AFileOfAnotherLayoutIsRefusedAndNothingIsCopied)
{
    SelectWeatherForm& dialog = openDialog();
    choose(dialog, miami, WeatherSource::Wyec2);
    control<QPushButton>(dialog, "OK").click();
    EXPECT_EQ(lastTitle(), "Weather File Format");
    EXPECT_NE(lastText().find("is not a WYEC2 weather file"), std::string::npos) << lastText();
    EXPECT_FALSE(viewer().isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(copied());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);
    EXPECT_EQ(model().run.recordedWeatherFormat, 0);

    // No name, no layout: told, nothing else.
    control<QLineEdit>(dialog, "Text1").clear();
    control<QPushButton>(dialog, "OK").click();
    EXPECT_EQ(lastTitle(), "Weather Data File");
    control<QPushButton>(dialog, "view").click();
    EXPECT_EQ(lastTitle(), "Weather File Name");
    EXPECT_EQ(desktop.beeps, 1);
}

TEST_F(RecordedWeatherForms, ACustomFileOfAnotherYearIsCopiedOnlyWhenTheUserSaysSo)
{
    SelectWeatherForm& dialog = openDialog();
    // The year the run dialog holds, which the file is checked against.
    const std::string runYear = control<QLineEdit>(shell->forms().form<RunForm>(), "Text1_2").text().toStdString();
    ASSERT_FALSE(runYear.empty());
    const std::string nextYear = std::to_string(static_cast<int>(numberOf(runYear)) + 1);
    std::string custom = "custom year\r\n";
    for (int hour = 1; hour <= 24; ++hour)
        custom += nextYear + " 1 1 " + std::to_string(hour) + " 40 30 0 5\r\n";
    app.write("custom.dat", custom);
    choose(dialog, app.file("custom.dat"), WeatherSource::Custom);

    messages.answers.push_back(MessageAnswer::No);
    control<QPushButton>(dialog, "OK").click();
    EXPECT_EQ(lastTitle(), "Weather Year");
    EXPECT_FALSE(viewer().isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(model().session.weatherYearChecked, 0);

    // Yes: the preview; the viewer's OK asks again (line 5) and then copies.
    messages.answers.push_back(MessageAnswer::Yes);
    control<QPushButton>(dialog, "OK").click();
    ASSERT_TRUE(viewer().isVisible());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);
    messages.shown.clear();
    messages.answers.push_back(MessageAnswer::Yes);
    control<QPushButton>(viewer(), "OK").click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(lastTitle(), "Weather Year");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(app.read("temp/kcalc$.tmy"), custom);
    EXPECT_EQ(model().session.recordedWeatherPicked, 1);
    EXPECT_EQ(model().run.recordedWeatherFormat, WeatherSource::Custom);
}

// A custom file is checked against the year typed in the run dialog's Year box, which the project
// does not take before the dialog is left: a file of that year is copied without a question.
TEST_F(RecordedWeatherForms, ACustomFileIsCheckedAgainstTheYearTypedInTheRunDialog)
{
    RunForm& run = openRunFormOnSample("Office-Miami.inp");
    ASSERT_TRUE(run.isVisible()) << lastText();
    const std::string projectYear = model().identity.projectInfo[ProjectInfoField::EvaluationYear];
    QLineEdit& year = control<QLineEdit>(run, "Text1_2");
    year.selectAll();
    QTest::keyClicks(&year, "2031");
    EXPECT_EQ(model().identity.projectInfo[ProjectInfoField::EvaluationYear], projectYear);
    std::string custom = "custom year\r\n";
    for (int hour = 1; hour <= 24; ++hour)
        custom += "2031 1 1 " + std::to_string(hour) + " 40 30 0 5\r\n";
    app.write("custom.dat", custom);
    control<QRadioButton>(run, "weather_1").click();
    SelectWeatherForm& dialog = shell->forms().form<SelectWeatherForm>();
    ASSERT_TRUE(dialog.isVisible());
    choose(dialog, app.file("custom.dat"), WeatherSource::Custom);
    messages.shown.clear();
    control<QPushButton>(dialog, "OK").click();
    ASSERT_TRUE(viewer().isVisible()) << lastTitle() << ": " << lastText();
    control<QPushButton>(viewer(), "OK").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(app.read("temp/kcalc$.tmy"), custom);
}

TEST_F(RecordedWeatherForms, ACustomFileOfThreeLinesIsPreviewedAndRefused)
{
    const std::string custom = "2025 1 1 1 40 30 0 5\r\n2025 1 1 2 40 30 0 5\r\n2025 1 1 3 40 30 0 5\r\n";
    app.write("short.dat", custom);
    SelectWeatherForm& dialog = openDialog();
    choose(dialog, app.file("short.dat"), WeatherSource::Custom);
    control<QPushButton>(dialog, "view").click();
    ASSERT_TRUE(viewer().isVisible()) << lastText();
    EXPECT_EQ(splitLines(viewer().text().toStdString()).size(), 8u);
    control<QPushButton>(viewer(), "OK").click();  // its fifth line states no year: asked, answered Yes
    EXPECT_EQ(lastTitle(), "Weather Year");
    control<QPushButton>(dialog, "OK").click();
    EXPECT_EQ(lastTitle(), "Weather File Format");
    EXPECT_NE(lastText().find("fewer than the 10 lines"), std::string::npos) << lastText();
    EXPECT_FALSE(copied());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);
}

TEST_F(RecordedWeatherForms, OnlyACompletedCopyMarksTheWeatherAsPicked)
{
    SelectWeatherForm& dialog = openDialog();
    choose(dialog, miami, WeatherSource::Tmy2);
    control<QPushButton>(dialog, "OK").click();  // the preview
    ASSERT_TRUE(viewer().isVisible());
    control<QPushButton>(viewer(), "Cancel").click();
    EXPECT_EQ(model().session.weatherYearChecked, 0);

    // The engine's weather input cannot be replaced (a folder stands in its place).
    std::filesystem::create_directories(app.file("temp/kcalc$.tmy"));
    control<QPushButton>(dialog, "OK").click();
    control<QPushButton>(viewer(), "OK").click();  // looked at
    control<QPushButton>(dialog, "OK").click();    // the copy fails
    EXPECT_NE(lastTitle().find("Haldrix Error #"), std::string::npos) << lastTitle();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);
    EXPECT_EQ(model().run.recordedWeatherFormat, 0);

    // A new name must be previewed again; Cancel leaves everything and gives the run form back.
    control<QLineEdit>(dialog, "Text1").setText(QString::fromStdString(miami) + " ");
    EXPECT_EQ(model().session.weatherYearChecked, 0);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(shell->forms().form<RunForm>().isEnabled());
    EXPECT_EQ(model().session.recordedWeatherPicked, 0);
}

TEST_F(RecordedWeatherForms, TheSampleMenuShowsEachLayoutsSample)
{
    SelectWeatherForm& dialog = openDialog();
    FormatSampleForm& sample = shell->forms().form<FormatSampleForm>();
    const struct {
        const char* item;
        const char* caption;
        const char* file;
    } items[] = {{"fileform_1", "Example of TMY2 format", "Helpinfo/tmy2.txt"},
                 {"fileform_2", "Example of WYEC2 format", "Helpinfo/wyec2.txt"},
                 {"fileform_3", "Example of IWEC format", "Helpinfo/iwec.txt"},
                 {"fileform_4", "Example of Custom format", "Helpinfo/custom.txt"}};
    for (const auto& i : items) {
        dialog.findChild<QAction*>(i.item)->trigger();
        ASSERT_TRUE(sample.isVisible()) << i.item;
        EXPECT_EQ(sample.windowTitle().toStdString(), i.caption);
        EXPECT_EQ(splitLines(sample.text().toStdString()), splitLines(app.read(i.file)));
        control<QPushButton>(sample, "OK").click();
        EXPECT_FALSE(sample.isVisible());
    }
    std::filesystem::remove(app.file("Helpinfo/iwec.txt"));
    dialog.findChild<QAction*>("fileform_3")->trigger();
    EXPECT_NE(lastTitle().find("Haldrix Error #"), std::string::npos);
    EXPECT_FALSE(sample.isVisible());
}

}  // namespace
}  // namespace haldrix
