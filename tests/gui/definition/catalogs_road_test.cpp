// The catalogs end to end in the running shell: the construction catalog of a 90.1-2016 project in
// climate zone 5A gives the project's types the shipped file's U-factors and visible
// transmittances (I-P and SI), and an HVAC system's SEER and cost edited in the HVAC catalog reach
// the engine's run of the office sample.
#include "definition/catalog_form.h"
#include "definition/code_option_form.h"
#include "definition/hvac_form.h"
#include "definition/project_info_form.h"
#include "gui/support/project_fixture.h"
#include "gui/support/shell_fixture.h"
#include "model/data/code_assemblies.h"
#include "model/text/text_layer.h"
#include "results/output_set_forms.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix {
namespace {

// The numbers of a line of a shipped assemblies file (its quoted texts left out).
std::vector<double> shippedNumbers(const std::string& file, const std::string& name)
{
    for (const std::string& line : readTextLines(std::string(SOURCE_DIR) + "/data/Bldg-Prop/" + file)) {
        if (line.rfind("\"" + name + "\"", 0) != 0)
            continue;
        ShippedTextReader reader(line, file);
        std::vector<double> numbers;
        reader.readField();
        while (!reader.atEnd()) {
            const std::string field = reader.readField();
            if (const auto n = strictNumberOf(field))
                numbers.push_back(*n);
        }
        return numbers;
    }
    ADD_FAILURE() << name << " is not in " << file;
    return {};
}

class RoadFixture : public test::ShellFixture {
protected:
    void typeInto(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }
    void menuCommand(const char* name) { qobject_cast<QAction*>(shell->mainMenu().control(name))->trigger(); }
    QLineEdit& cell(QWidget& form, const std::string& name) { return control<QLineEdit>(form, name.c_str()); }
};

class CatalogsRoad : public RoadFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CatalogsRoad, TheCatalogOfZone5AGivesTheTypesTheShippedValues)
{
    const bool si = GetParam();
    shell->start(2026, 3, 7);
    FormRegistry& forms = shell->forms();
    messages.answers.push_back(MessageAnswer::No);  // not kept as the default units
    control<QRadioButton>(forms.form<StartupForm>(), si ? "unitnum_2" : "unitnum_1").click();
    control<QPushButton>(forms.form<StartupForm>(), "continue").click();

    // 90.1-2016, a site in climate zone 5A, an office building.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok};
    menuCommand("Code");
    control<QToolButton>(forms.form<CodeOptionForm>(), "Image1_0").click();
    control<QPushButton>(forms.form<CodeOptionForm>(), "okey").click();
    const ProjectWeather site = test::ProjectApp().smallProject().weather;
    document->edit(wholeProject, [&](ProjectModel& m) {
        m.weather = site;
        m.weather.climateZone = "5A";
        m.identity.projectInfo[ProjectInfoField::Location] = "Chicago, Illinois";
        m.session.workflowSteps[WorkflowStep::Weather] = 1;
        m.session.weatherDataSet = 1;
        LoadCodeAssemblies(m);
    });
    clickLabel(shell->mainMenu(), "projectinformation");
    ProjectInfoForm& info = forms.form<ProjectInfoForm>();
    info.findChild<QAction*>("building_26")->trigger();
    control<QPushButton>(info, "OK").click();
    ASSERT_EQ(document->model().identity.buildingType, 26);
    messages.shown.clear();

    // The wall catalog: the steel-framed wall (entry 6) of the 90.1-2016 nonresidential column.
    const std::vector<double> wall = shippedNumbers("ENV-Clim-5.txt", "Wall, above grade, steel-framed");
    ASSERT_EQ(wall.size(), 11u);
    ASSERT_EQ(wall[3], 0.055);  // code 2, category 1
    menuCommand("dbase_1");
    CatalogForm& catalog = forms.form<CatalogForm>();
    ASSERT_TRUE(catalog.isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(control<QLineEdit>(catalog, "CZone").text(), "5A");
    EXPECT_EQ(control<QLineEdit>(catalog, "Cat").text(), "Nonresidential");
    EXPECT_EQ(cell(catalog, "Des_5").text(), "Wall, above grade, steel-framed");
    const char* wallU = si ? "  .312" : "  .055";  // 0.055 x 5.6782628 = 0.3123
    EXPECT_EQ(cell(catalog, "UF_5").text(), wallU);
    EXPECT_EQ(control<QLabel>(catalog, "Label1_2").text(), si ? "U-Factor (Watt/sq.m.C)" : "U-Factor   (Btu/sq.ft.F)");
    control<QPushButton>(catalog, "OK").click();
    EXPECT_FALSE(catalog.isVisible());
    const WallType& steel = document->model().envelope.wallTypes[6];
    EXPECT_EQ(steel.id, " 6");
    EXPECT_EQ(steel.codeDescription, "Wall, above grade, steel-framed");
    EXPECT_EQ(steel.codeUFactor, wallU);

    // The window catalog: fixed metal glazing (entry 1), U 0.38 and SHGC 0.38 on 90.1-2016, whose
    // file transmittance 0.65 is above 1.25 x 0.38 and below 0.9.
    const std::vector<double> window = shippedNumbers("ENV-Clim-5.txt", "Vertical glazing, fixed, metal");
    ASSERT_EQ(window.size(), 22u);  // 9 U, emissivity, cost, 9 SHGC, transmittance, area
    ASSERT_EQ(window[3], 0.38);
    ASSERT_EQ(window[11 + 3], 0.38);
    ASSERT_EQ(window[20], 0.65);
    menuCommand("dbase_2");
    ASSERT_TRUE(catalog.isVisible()) << lastText();
    const char* windowU = si ? " 2.158" : "   .38";  // 0.38 x 5.6782628 = 2.1577
    EXPECT_EQ(cell(catalog, "UF_0").text(), windowU);
    EXPECT_EQ(cell(catalog, "Absp_0").text(), " .38");
    EXPECT_EQ(cell(catalog, "decr_0").text(), " .65");
    control<QPushButton>(catalog, "OK").click();
    const WindowType& glazing = document->model().envelope.windowTypes[1];
    EXPECT_EQ(glazing.codeDescription, "Vertical glazing, fixed, metal");
    EXPECT_EQ(glazing.codeUFactor, windowU);
    EXPECT_EQ(glazing.codeShgc, " .38");
    EXPECT_EQ(glazing.codeVisibleTransmittance, " .65");
    EXPECT_TRUE(messages.shown.empty()) << lastText();
    EXPECT_TRUE(shell->mainMenu().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Units, CatalogsRoad, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& si) { return si.param ? "SI" : "IP"; });

// What a run of the engine printed: the year's cooling energy (section III, "TOT", kWh) and the
// HVAC first cost (section VII).
struct RunFigures {
    double coolingKwh = 0;
    double hvacFirstCost = 0;
};

RunFigures readRunFigures(const std::string& report)
{
    RunFigures f;
    const std::vector<std::string> lines = splitLines(report);
    bool monthRows = false;
    for (const std::string& line : lines) {
        if (line.rfind("MON ", 0) == 0)
            monthRows = true;
        if (monthRows && line.rfind("TOT ", 0) == 0 && f.coolingKwh == 0)
            f.coolingKwh = numberOf(columns(line, 31, 39));
        if (line.rfind("         HVAC ", 0) == 0)
            f.hvacFirstCost = numberOf(columns(line, 31, 40));
    }
    return f;
}

class HvacRoad : public RoadFixture {};

TEST_F(HvacRoad, AnEditedSeerAndCostReachTheEnginesRunOfTheSample)
{
    // The office sample: 90.1-2016, every zone on system 4 (packaged VAV with reheat, SEER 9.9 and
    // $1900 a ton in the shipped table). Its zones leave their cooling efficiency and first cost
    // to the system (a value of 0 takes the table's).
    RunForm& run = openRunFormOnSample("Office-Miami.inp");
    ASSERT_TRUE(run.isVisible()) << lastText();
    document->edit(ProjectGroup::Zoning, [](ProjectModel& m) {
        for (int z = 1; z <= m.zoning.zoneCount; ++z) {
            ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
            ASSERT_EQ(numberOf(zone.fields[ZoneField::HvacType]), 4);
            zone.fields[ZoneField::CoolingEfficiency] = "0";
            zone.fields[ZoneField::FirstCost] = "0";
        }
    });
    // Both runs repeat one weather sequence, so that only the HVAC table differs.
    control<QCheckBox>(run, "weatherseq").setChecked(true);
    control<QPushButton>(run, "Command1").click();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    const RunFigures shipped = readRunFigures(app.read("temp/Sim$.out"));
    ASSERT_GT(shipped.coolingKwh, 1000);
    ASSERT_GT(shipped.hvacFirstCost, 1000);
    run.cancel();

    // System 4 edited in the HVAC catalog: SEER 12.375 (9.9 x 1.25) and $2500 a ton.
    menuCommand("dbase_3");
    HvacForm& hvac = shell->forms().form<HvacForm>();
    ASSERT_TRUE(hvac.isVisible()) << lastText();
    typeInto(cell(hvac, "seer_3"), "12.375");
    typeInto(cell(hvac, "fcost_3"), "2500");
    control<QPushButton>(hvac, "Command1").click();
    EXPECT_EQ(lastTitle(), "Update HVAC System Database");
    control<QPushButton>(hvac, "OK").click();
    EXPECT_FALSE(hvac.isVisible());
    EXPECT_EQ(app.read("Codes/HVAC-Eff-90.txt"),
              testsupport::readFile(std::string(SOURCE_DIR) + "/data/Codes/HVAC-Eff-90.txt"));

    // The same run again reads the edited table. The compressor's efficiency of a packaged DX
    // system is the SEER times factors of the hour's weather (and the zone's loads do not depend
    // on it), so every hour's cooling energy, load / efficiency, falls by 9.9 / 12.375 = 0.8; the
    // first cost, tons times the cost per ton, rises by 2500 / 1900 with the same peak loads.
    messages.answers.push_back(MessageAnswer::No);
    clickLabel(shell->mainMenu(), "executerun");
    messages.answers.push_back(MessageAnswer::Yes);
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    results::SaveOutputForm& unsaved = shell->forms().form<results::SaveOutputForm>();
    ASSERT_TRUE(unsaved.isVisible()) << lastText();  // the first run's results were not saved
    control<QPushButton>(unsaved, "nosave").click();
    RunForm& again = shell->forms().form<RunForm>();
    ASSERT_TRUE(again.isVisible()) << lastText();
    control<QCheckBox>(again, "weatherseq").setChecked(true);
    control<QPushButton>(again, "Command1").click();
    ASSERT_TRUE(control<QPushButton>(again, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    const RunFigures edited = readRunFigures(app.read("temp/Sim$.out"));
    EXPECT_NEAR(edited.coolingKwh, shipped.coolingKwh * 9.9 / 12.375, 2.0)
        << shipped.coolingKwh << " kWh before, " << edited.coolingKwh << " after";
    EXPECT_NEAR(edited.hvacFirstCost, shipped.hvacFirstCost * 2500 / 1900, 2.0)
        << shipped.hvacFirstCost << " before, " << edited.hvacFirstCost << " after";
}

}  // namespace
}  // namespace haldrix
