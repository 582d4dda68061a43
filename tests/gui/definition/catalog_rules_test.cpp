// The code-default construction catalog's rules: the entries read for the project's code,
// category, climate zone and units, the grid over them, copy and paste, OK's copy into the type
// tables and the export file.
#include "definition/catalog_header.h"
#include "definition/catalog_rules.h"

#include "gui/support/temp_app_folder.h"
#include "model/data/code_assemblies.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace haldrix {
namespace {

// U-factors that name their own cell: 0.1 + code / 100 + category / 1000 for walls (code 2,
// category 3 gives .123), 1 + code / 10 + category / 100 for windows (1.23).
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string assembliesFile(int walls, int windows, const std::string& flags = "1,0,1")
{
    std::string text = "\"Test zone\",5," + flags + "\r\nheading\r\nheading\r\nheading\r\n";
    for (int e = 1; e <= walls; ++e) {
        text += "\"Wall " + std::to_string(e) + "\"";
        for (int code = 1; code <= 3; ++code)
            for (int category = 1; category <= 3; ++category)
                text += "," + number(0.1 + code / 100.0 + category / 1000.0);
        text += "," + std::to_string(e) + ",2.5\r\n";
    }
    text += "\"---------Fenestration assemblies\"\r\n";
    const char* const shgc[] = {"0.25", "0.8", "0.4", "0.4", "0.3", "0.3", "0.3"};
    const char* const vt[] = {"0.3", "0.5", "0.6", "0.7", "0.3", "0.3", "0.3"};
    for (int e = 1; e <= windows; ++e) {
        text += "\"Window " + std::to_string(e) + "\"";
        for (int code = 1; code <= 3; ++code)
            for (int category = 1; category <= 3; ++category)
                text += "," + number(1 + code / 10.0 + category / 100.0);
        text += ",0.2,45,\"SHGC\"";
        for (int k = 0; k < 9; ++k)
            text += std::string(",") + shgc[e - 1];
        text += std::string(",") + vt[e - 1] + ",40\r\n";
    }
    return text;
}

class CatalogRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.write("Bldg-Prop/ENV-Clim-5.txt", assembliesFile(16, 7));
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        model->weather.climateZone = "5A";
        model->identity.energyCode = EnergyCode::Ashrae901_2016;
        model->identity.buildingType = 26;
        model->identity.projectName = "Tower";
        model->vocabulary.energyCodeNames = {"Energy code not selected.", "90.1-2010 (Basic Version)",
                                             "90.1-2016 (Latest Version)", "189.1-2017 (Green Buildings)"};
        model->catalog.buildingTypeNames[26] = "Office Building";
    }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model;
    CatalogFormState state;
};

TEST_F(CatalogRules, TheUColumnFollowsTheEnergyCodeAndTheBuildingCategory)
{
    const struct {
        int code;
        int type;  // 24 and 33 residential, 39 semiheated, others nonresidential
        const char* wall;
        const char* window;
    } cases[] = {
        {EnergyCode::Ashrae901_2010, 26, "  .111", "  1.11"}, {EnergyCode::Ashrae901_2010, 24, "  .112", "  1.12"},
        {EnergyCode::Ashrae901_2010, 39, "  .113", "  1.13"}, {EnergyCode::Ashrae901_2016, 5, "  .121", "  1.21"},
        {EnergyCode::Ashrae901_2016, 33, "  .122", "  1.22"}, {EnergyCode::Ashrae901_2016, 39, "  .123", "  1.23"},
        {EnergyCode::Ashrae189_2017, 1, "  .131", "  1.31"},  {EnergyCode::Ashrae189_2017, 24, "  .132", "  1.32"},
        {EnergyCode::Ashrae189_2017, 39, "  .133", "  1.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.type));
        model->identity.energyCode = c.code;
        model->identity.buildingType = c.type;
        state.load(*model, CatalogKind::Walls);
        for (int row = 0; row < 16; ++row)
            EXPECT_EQ(state.cell(row, CatalogColumn::UFactor), c.wall);
        state.load(*model, CatalogKind::Windows);
        EXPECT_EQ(state.cell(0, CatalogColumn::UFactor), c.window);
    }
}

TEST_F(CatalogRules, WallsTakeTheClimatesAbsorptanceAndAZeroDecrementFactor)
{
    for (const auto& [zone, roof] : {std::pair{"5A", "0.7"}, std::pair{"3B", "0.45"}}) {
        model->weather.climateZone = zone;
        if (std::string(zone) == "3B")
            app.write("Bldg-Prop/ENV-Clim-3.txt", assembliesFile(16, 7));
        state.load(*model, CatalogKind::Walls);
        EXPECT_EQ(state.cell(0, CatalogColumn::Id), " 1");
        EXPECT_EQ(state.cell(5, CatalogColumn::Description), "Wall 6");
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(state.cell(row, CatalogColumn::Absorptance), roof) << zone;
        EXPECT_EQ(state.cell(3, CatalogColumn::Absorptance), "0.75");
        EXPECT_EQ(state.cell(5, CatalogColumn::Lag), " 6");
        EXPECT_EQ(state.cell(5, CatalogColumn::Decrement), "0");
        EXPECT_EQ(state.cell(5, CatalogColumn::Cost), "   2.5");
        EXPECT_EQ(state.cell(16, CatalogColumn::Id), "");  // no entry 17
    }
}

TEST_F(CatalogRules, WindowsShowAtMostFiveWithTheVisibleTransmittanceRule)
{
    state.load(*model, CatalogKind::Windows);
    EXPECT_EQ(state.cell(4, CatalogColumn::Description), "Window 5");
    EXPECT_EQ(state.cell(5, CatalogColumn::Id), "");  // the file's sixth and seventh are not shown
    // SHGC 0.25 and a file value of 0.3: 1.25 x 0.25; SHGC 0.8: at most 0.9; SHGC 0.4 with 0.6
    // and 0.7: the file's value.
    const char* const expected[] = {" .3125", " .9", " .6", " .7"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(state.cell(row, CatalogColumn::Decrement), expected[row]) << row;
    EXPECT_EQ(state.cell(1, CatalogColumn::Absorptance), " .8");
    EXPECT_EQ(state.cell(1, CatalogColumn::Lag), " .2");

    const struct {
        double file;
        const char* shgc;
        const char* vt;
    } rule[] = {{0.3, " .25", " .3125"}, {0.5, " .8", " .9"}, {0.6, " .4", " .6"}, {0.4, " .4", " .5"},
                {0.95, " .2", " .9"},    {0.0, "", " 0"}};
    for (const auto& r : rule)
        EXPECT_EQ(codeVisibleTransmittance(r.file, r.shgc), r.vt) << r.file << r.shgc;
}

TEST_F(CatalogRules, SiProjectsSeeConvertedValuesAndTheExportConvertsThemBack)
{
    model->identity.unitSystem = UnitSystem::SI;
    state.load(*model, CatalogKind::Walls);
    EXPECT_EQ(state.cell(0, CatalogColumn::UFactor), "  .687");  // 0.121 x 5.6782628
    EXPECT_EQ(state.cell(0, CatalogColumn::Cost), " 26.91");   // 2.5 / 0.09290304
    const auto lines = catalogExportLines(state.entries(), UnitSystem::SI);
    ASSERT_EQ(lines.size(), 16u * 7);
    EXPECT_EQ(lines[2], "  .121");
    EXPECT_EQ(lines[6], "   2.5");
    EXPECT_EQ(catalogHeadings(CatalogKind::Walls, UnitSystem::SI)[CatalogColumn::UFactor], "U-Factor (Watt/sq.m.C)");
    EXPECT_EQ(catalogHeadings(CatalogKind::Windows, UnitSystem::SI)[CatalogColumn::Cost], "Installed Cost ($/sq.m.)");
    EXPECT_EQ(catalogHeadings(CatalogKind::Windows, UnitSystem::IP)[CatalogColumn::Decrement], "Visible Trans.");
    EXPECT_EQ(catalogHeadings(CatalogKind::Walls, UnitSystem::IP)[CatalogColumn::Decrement], "Decrement Factor");
}

TEST_F(CatalogRules, EditsBelongToTheEntryTheirRowShowsAndOkCopiesEntriesOneToTwenty)
{
    app.write("Bldg-Prop/ENV-Clim-5.txt", assembliesFile(25, 2));
    state.load(*model, CatalogKind::Walls);
    EXPECT_EQ(state.cell(19, CatalogColumn::Description), "Wall 20");
    state.scrollTo(6);
    EXPECT_EQ(state.cell(0, CatalogColumn::Description), "Wall 6");
    EXPECT_EQ(state.cell(19, CatalogColumn::Description), "Wall 25");
    state.setCell(0, CatalogColumn::UFactor, ".05", true);    // entry 6
    state.setCell(19, CatalogColumn::UFactor, ".01", true);   // entry 25: not copied by OK
    state.scrollTo(12);
    EXPECT_EQ(state.cell(13, CatalogColumn::Description), "Wall 25");
    EXPECT_EQ(state.cell(14, CatalogColumn::Description), "");  // entries 26 to 30 are empty
    EXPECT_TRUE(state.rowTakesText(18));                        // entry 30
    EXPECT_FALSE(state.rowTakesText(19));                       // there is no entry 31
    state.setCell(19, CatalogColumn::Description, "lost", true);
    state.scrollTo(1);
    EXPECT_EQ(state.cell(5, CatalogColumn::UFactor), ".05");
    EXPECT_TRUE(state.edited());

    model->envelope.wallTypes[6].uFactor = "project's own";
    model->envelope.wallTypes[6].inUse = 1;
    state.applyToTypes(*model);
    const WallType& six = model->envelope.wallTypes[6];
    EXPECT_EQ(six.id, " 6");
    EXPECT_EQ(six.codeUFactor, ".05");
    EXPECT_EQ(six.codeDescription, "Wall 6");
    EXPECT_EQ(six.codeSolarAbsorptance, "0.75");
    EXPECT_EQ(six.uFactor, "project's own");  // the project's columns and flags stay
    EXPECT_EQ(six.inUse, 1);
    EXPECT_EQ(model->envelope.wallTypes[20].codeDescription, "Wall 20");
    EXPECT_EQ(model->envelope.wallTypes[21].codeDescription, "");

    // An emptied id ends what OK copies and what the export writes.
    state.setCell(3, CatalogColumn::Id, "", true);
    ProjectModel fresh;
    state.applyToTypes(fresh);
    EXPECT_EQ(fresh.envelope.wallTypes[3].codeDescription, "Wall 3");
    EXPECT_EQ(fresh.envelope.wallTypes[4].codeDescription, "");
    EXPECT_EQ(catalogExportLines(state.entries(), UnitSystem::IP).size(), 3u * 7);
}

TEST_F(CatalogRules, CopyAndPasteOneCellOfTheFormsOwnClipboard)
{
    state.load(*model, CatalogKind::Walls);
    EXPECT_FALSE(state.edited());
    state.setCell(2, CatalogColumn::Id, " 9", true);  // keys in the id mark nothing
    EXPECT_FALSE(state.edited());
    state.activate(0, CatalogColumn::Id);
    state.copy();
    state.activate(1, CatalogColumn::Description);
    EXPECT_EQ(state.paste(), 1);  // nothing was copied from the id: an empty text
    EXPECT_EQ(state.cell(1, CatalogColumn::Description), "");
    state.activate(4, CatalogColumn::UFactor);
    state.copy();
    state.activate(7, CatalogColumn::Cost);
    EXPECT_EQ(state.paste(), 7);
    EXPECT_EQ(state.cell(7, CatalogColumn::Cost), "  .121");

    CatalogFormState fresh;
    fresh.load(*model, CatalogKind::Walls);
    fresh.activate(0, CatalogColumn::Id);
    EXPECT_EQ(fresh.paste(), std::nullopt);  // pasting into the id changes nothing ...
    EXPECT_EQ(fresh.cell(0, CatalogColumn::Id), " 1");
    EXPECT_TRUE(fresh.edited());              // ... but counts as an edit
}

TEST_F(CatalogRules, TheExportIsWrittenAndToldWithItsPath)
{
    state.load(*model, CatalogKind::Windows);
    state.setCell(0, CatalogColumn::Description, "Window 1, tinted", true);
    EXPECT_EQ(state.updateQuestion().text,
              "The window data you have just edited have not been saved.  Update the database now?");
    const CatalogNotice done = state.writeExport(*model);
    EXPECT_FALSE(state.edited());
    EXPECT_EQ(done.title, "Update Catalog");
    EXPECT_EQ(done.text.rfind("The window catalog has been updated.", 0), 0u);
    EXPECT_NE(done.text.find(app.file("profiles/B9Prof7.dat")), std::string::npos);
    EXPECT_EQ(app.read("profiles/B9Prof7.dat").substr(0, 36), " 1\r\nWindow 1, tinted\r\n  1.21\r\n .25\r\n");
}

TEST_F(CatalogRules, MissingSpecificationsOrAMissingOrShortFileAreTold)
{
    EXPECT_EQ(catalogMissingSpecifications(*model), "");
    for (auto clear : {+[](ProjectModel& m) { m.weather.climateZone.clear(); },
                       +[](ProjectModel& m) { m.identity.buildingType = 0; },
                       +[](ProjectModel& m) { m.identity.energyCode = 0; }}) {
        ProjectModel m = *model;
        clear(m);
        EXPECT_EQ(catalogMissingSpecifications(m),
                  "Energy code, building type, and climate (city) must all be specified\r"
                  "before the available catalog components can be determined.");
    }

    const std::string whole = assembliesFile(16, 7);
    const struct {
        std::string text;  // empty: no file
        const char* says;
    } cases[] = {
        {"", "cannot open"},
        {whole.substr(0, whole.find("\"Wall 9\"") + 12), "line 13: input past end of file"},
        {whole.substr(0, whole.find("\"---------Fen")), "input past end of file"},
        {whole.substr(0, whole.find("\"Window 3\"") + 20), "line 24: input past end of file"},
    };
    for (const auto& c : cases) {
        std::remove(app.file("Bldg-Prop/ENV-Clim-5.txt").c_str());
        if (!c.text.empty())
            app.write("Bldg-Prop/ENV-Clim-5.txt", c.text);
        for (int kind : {CatalogKind::Walls, CatalogKind::Windows}) {
            try {
                state.load(*model, kind);
                ADD_FAILURE() << "read: " << c.says;
            } catch (const FileError& error) {
                const std::string what = error.what();
                EXPECT_NE(what.find("ENV-Clim-5.txt"), std::string::npos) << what;
                EXPECT_NE(what.find(c.says), std::string::npos) << what;
            }
        }
    }
}

TEST_F(CatalogRules, TheHeaderAndTheEconomizerFollowTheProject)
{
    model->weather.climateZone = "5A";
    const CatalogHeader header = catalogHeader(*model);
    EXPECT_EQ(header.buildingType, " 26.  Office Building");
    EXPECT_EQ(header.category, "Nonresidential");
    EXPECT_EQ(header.climateZone, "5A");
    EXPECT_EQ(header.codeLine, "Values based on 90.1-2016 (Latest Version)");
    for (const auto& [type, caption] : {std::pair{24, "Residential"}, std::pair{33, "Residential"},
                                        std::pair{39, "Semiheated"}, std::pair{40, "Nonresidential"}})
        EXPECT_STREQ(buildingCategoryCaption(type), caption);
    EXPECT_EQ(catalogCaption(CatalogKind::Walls, "Tower"), "WALL,ROOF,FLOOR,DOOR CATALOG - Tower");
    EXPECT_EQ(catalogCaption(CatalogKind::Windows, "Tower"), "WINDOW & SKYLIGHT CATALOG - Tower");

    // The header's flags 1, 0, 1: only codes 1 and 3 want an economizer.
    for (const auto& [code, answer] : {std::pair{1, "Yes"}, std::pair{2, "No"}, std::pair{3, "Yes"}}) {
        model->identity.energyCode = code;
        EXPECT_EQ(state.load(*model, CatalogKind::Walls), answer) << code;
    }
    EXPECT_TRUE(isCatalogNumericKey(' '));
    EXPECT_TRUE(isCatalogNumericKey(8));
    EXPECT_FALSE(isCatalogNumericKey('-'));
    EXPECT_FALSE(isCatalogNumericKey('a'));
}

}  // namespace
}  // namespace haldrix
