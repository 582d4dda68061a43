// The type picker's state without a window: the keys its columns take, rows and slots at every
// page, the two tables kept apart, picks into the zone editor's rows with Undo Select, and OK,
// which refuses malformed numbers and stores the edited slots of both tables.
#include "zones/type_picker_state.h"

#include "gui/zones/zone_fixture.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix::zones {
namespace {

TEST(TypePickerCaption, TheTableTheProjectFileAndTheCodeEachFollowASeparator)
{
    auto model = std::make_unique<ProjectModel>();
    model->identity.projectFileTitle = "New_Project.inp";
    model->identity.energyCodeCaption = "90.1-2016 (Latest Version)";
    EXPECT_EQ(typePickerCaption(TypeTable::Walls, *model),
              "WALL,ROOF,FLOOR,DOOR CATALOG - New_Project.inp - 90.1-2016 (Latest Version)");
    model->identity.energyCodeCaption.clear();
    EXPECT_EQ(typePickerCaption(TypeTable::Windows, *model), "WINDOW & SKYLIGHT CATALOG - New_Project.inp");
}

TEST(TypePickerKeys, EachColumnTakesItsCharacters)
{
    test::ScopedServices services;
    struct Case {
        int column;
        char key;
        bool accepted;
    };
    const Case cases[] = {
        {DescriptionColumn, 'x', true}, {DescriptionColumn, ' ', true}, {DescriptionColumn, '-', true},
        {UFactorColumn, '7', true},     {UFactorColumn, '.', true},     {UFactorColumn, ' ', true},
        {UFactorColumn, 'e', false},    {UFactorColumn, '-', false},    {UFactorColumn, ',', false},
        {ThirdColumn, ' ', true},       {FourthColumn, ' ', false},     {FourthColumn, '3', true},
        {FifthColumn, ' ', true},       {CostColumn, 'x', false},       {CostColumn, 8, true},
        {CostColumn, 9, true},          {FourthColumn, 13, true},       {DescriptionColumn, '\x7f', false}};
    for (const Case& c : cases) {
        services.messages.shown.clear();
        EXPECT_EQ(pickerKey(c.column, c.key).accepted, c.accepted) << c.column << " '" << c.key << "'";
        const bool told = !services.messages.shown.empty();
        EXPECT_EQ(told, !c.accepted && c.column != DescriptionColumn) << c.column << " '" << c.key << "'";
        if (told) {
            EXPECT_EQ(services.messages.shown.back().text, "You should use numerical value.");
        }
    }
}

class TypePicker : public ::testing::Test {
protected:
    TypePicker()
    {
        for (int slot = 1; slot <= fileTypeSlots; ++slot) {
            WallType& wall = model->envelope.wallTypes[static_cast<std::size_t>(slot)];
            wall.description = "Wall type " + std::to_string(slot);
            wall.uFactor = ".08";
            wall.solarAbsorptance = ".7";
            wall.timeLag = "6";
            wall.decrementFactor = "0";
            wall.cost = "12";
            WindowType& window = model->envelope.windowTypes[static_cast<std::size_t>(slot)];
            window.description = "Window type " + std::to_string(slot);
            window.uFactor = ".4";
            window.shgc = ".25";
            window.emissivity = ".84";
            window.visibleTransmittance = ".5";
            window.cost = "40";
        }
        model->envelope.wallTypes[17].id.clear();  // a slot without a type
        editor.open(*model, 1);
    }
    // Types `text` at the end of a box key by key, as the widget does.
    void type(int slot, int column, const std::string& text)
    {
        test::typeKeys(picker.text(slot, column), text, [&](char c) { return picker.keyPress(slot, column, c); },
                       [&](const std::string& shown) { picker.edit(slot, column, shown); });
    }
    bool ok()
    {
        if (!picker.checkForStore())
            return false;
        picker.store(*model);
        return true;
    }

    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = test::zoneProject();
    ZoneEditorState editor;
    TypePickerState picker;
};

TEST_F(TypePicker, EveryPageShowsTakesAndStoresTheSlotsItGivesItsRows)
{
    picker.open(*model, TypeTable::Walls);
    EXPECT_EQ(picker.slotOfRow(0), 1);
    EXPECT_TRUE(picker.highlighted(6));   // in use
    EXPECT_FALSE(picker.highlighted(7));
    picker.page(pickerLastPage);
    EXPECT_EQ(picker.slotOfRow(0), pickerLastPage);
    EXPECT_EQ(picker.slotOfRow(pickerRows - 1), pickerSlots);   // the last row shows slot 20, never beyond
    picker.page(99);
    EXPECT_EQ(picker.slotOfRow(pickerRows - 1), pickerSlots);

    // Typed into the last rows of the last page: slots 19 and 20.
    type(picker.slotOfRow(pickerRows - 2), DescriptionColumn, " east");
    type(picker.slotOfRow(pickerRows - 1), UFactorColumn, "5");
    // A slot without a type takes no key, and says nothing.
    EXPECT_FALSE(picker.keyPress(17, DescriptionColumn, 'x').accepted);
    EXPECT_TRUE(services.messages.shown.empty());
    ASSERT_TRUE(ok());
    EXPECT_EQ(model->envelope.wallTypes[19].description, "Wall type 19 east");
    EXPECT_EQ(model->envelope.wallTypes[20].uFactor, ".085");
    EXPECT_EQ(model->envelope.wallTypes[20].id, " 20");
    EXPECT_EQ(model->envelope.wallTypes[8].description, "Wall type 8");
    EXPECT_TRUE(model->envelope.wallTypes[17].id.empty());
}

TEST_F(TypePicker, SwitchingTablesKeepsTheEditsOfEach)
{
    picker.open(*model, TypeTable::Walls);
    type(3, CostColumn, "5");
    picker.show(TypeTable::Windows);
    EXPECT_EQ(picker.text(3, CostColumn), "40");
    type(3, ThirdColumn, "5");
    picker.page(4);
    picker.show(TypeTable::Walls);
    EXPECT_EQ(picker.text(3, CostColumn), "125");
    EXPECT_EQ(picker.rowOffset(), 0);   // each table keeps its own page
    ASSERT_TRUE(ok());
    EXPECT_EQ(model->envelope.wallTypes[3].cost, "125");
    EXPECT_EQ(model->envelope.wallTypes[3].solarAbsorptance, ".7");
    EXPECT_EQ(model->envelope.windowTypes[3].shgc, ".255");
    EXPECT_EQ(model->envelope.windowTypes[3].cost, "40");
}

TEST_F(TypePicker, OkRefusesAMalformedNumberAndStoresNothing)
{
    picker.open(*model, TypeTable::Walls);
    type(2, UFactorColumn, "5");
    picker.show(TypeTable::Windows);
    // A blank cost is 0, as the simulation reads its field; text after a comma would be dropped.
    for (const char* malformed : {"1.2.3", "1e308", ".", "1,5", "4 5", "2x"}) {
        picker.edit(19, CostColumn, malformed);
        services.messages.shown.clear();
        EXPECT_FALSE(ok()) << malformed;
        EXPECT_EQ(services.messages.shown.back().text, "You should use numerical value.");
        EXPECT_EQ(picker.table(), TypeTable::Windows);
        EXPECT_EQ(picker.colour(19, CostColumn), TextColour::Red);
        EXPECT_GE(picker.rowOffset() + pickerRows, 19);   // paged to show it
        EXPECT_EQ(model->envelope.wallTypes[2].uFactor, ".08") << "nothing stored";
    }
    EXPECT_FALSE(picker.paste(19, CostColumn, "1e5").has_value());
    picker.edit(19, CostColumn, " 41.5 ");
    ASSERT_TRUE(ok());
    EXPECT_EQ(model->envelope.windowTypes[19].cost, " 41.5 ");
    EXPECT_EQ(model->envelope.wallTypes[2].uFactor, ".085");
}

TEST_F(TypePicker, APickWritesTheTypeIntoTheMarkedRowAndUndoSelectPutsTheRowBack)
{
    picker.open(*model, TypeTable::Walls);
    editor.page(5);
    editor.chooseWallIdRow(9);   // surface row 13, beyond the first page
    ASSERT_EQ(editor.wallIdRow(), 13);
    picker.pick(5, editor);
    EXPECT_EQ(editor.cell(13, WallIdColumn), "Wall  5");
    EXPECT_TRUE(picker.highlighted(5));
    EXPECT_TRUE(services.messages.shown.empty());
    picker.pick(5, editor);   // picked before: warned
    EXPECT_EQ(services.messages.shown.back().title, "Warning");

    // The door type gives a new row a door's values; Undo Select gives the whole row up.
    editor.chooseWallIdRow(10);
    picker.pick(11, editor);
    EXPECT_EQ(editor.cell(14, WallIdColumn), "Door  11");
    EXPECT_EQ(editor.cell(14, AreaColumn), " 21 ");
    EXPECT_EQ(editor.cell(14, OrientationColumn), " -- ");
    EXPECT_TRUE(picker.highlighted(11));  // in use before
    picker.undoSelect(editor);
    for (int c = 0; c < gridColumnCount; ++c)
        EXPECT_EQ(editor.cell(14, c), "") << c;
    EXPECT_TRUE(picker.highlighted(11));
    EXPECT_EQ(picker.text(11, IdColumn), " 11");   // the type keeps its id
    EXPECT_EQ(editor.cell(13, WallIdColumn), "Wall  5");
    picker.undoSelect(editor);   // nothing more to undo
    EXPECT_EQ(editor.cell(13, WallIdColumn), "Wall  5");

    // A door picked over a wall that is given up takes the wall back whole.
    editor.page(1);
    editor.chooseWallIdRow(1);
    const std::string areaBefore = editor.cell(1, AreaColumn);
    picker.pick(11, editor);
    EXPECT_EQ(editor.cell(1, AreaColumn), " 21 ");
    picker.undoSelect(editor);
    EXPECT_EQ(editor.cell(1, WallIdColumn), "Wall  6");
    EXPECT_EQ(editor.cell(1, AreaColumn), areaBefore);

    // Windows: the id as the table holds it, in the window-id cell of the marked row.
    picker.show(TypeTable::Windows);
    editor.chooseWindowIdRow(3);
    picker.pick(3, editor);
    EXPECT_EQ(editor.cell(3, WindowIdColumn), " 3");
    // A slot without a type picks nothing.
    picker.show(TypeTable::Walls);
    editor.chooseWallIdRow(2);
    picker.pick(17, editor);
    EXPECT_EQ(editor.cell(2, WallIdColumn), "Door  11");

    // Another zone opened in the editor has no marked row until one is clicked: a pick writes nothing.
    editor.open(*model, 2);
    picker.pick(5, editor);
    for (int r = 1; r <= maxSurfaces; ++r)
        EXPECT_NE(editor.cell(r, WallIdColumn), "Wall  5") << r;
}

TEST_F(TypePicker, TheDoorOfTheLastRowOfAFullZoneStaysInThatRow)
{
    auto& zone = model->zoning.zones[1];
    for (int s = 6; s <= maxSurfaces; ++s)
        model->zoning.surfaces[1][static_cast<std::size_t>(s)] = test::surface(6, 100, 90, 2, 10);
    zone.surfaceCount = maxSurfaces;
    editor.open(*model, 1);
    picker.open(*model, TypeTable::Walls);
    editor.page(lastGridPage);
    editor.chooseWallIdRow(visibleGridRows);
    ASSERT_EQ(editor.wallIdRow(), maxSurfaces);
    picker.pick(11, editor);
    EXPECT_EQ(editor.cell(maxSurfaces, WallIdColumn), "Door  11");
    EXPECT_EQ(editor.cell(maxSurfaces, AreaColumn), " 21 ");
    ASSERT_TRUE(ok());
    // OK of the picker writes no door values anywhere else; the door set in its wall, the zone
    // stores 33 surfaces.
    editor.setCell(maxSurfaces, OrientationColumn, " 90");
    ASSERT_TRUE(editor.checkForCommit(*model)) << services.lastShown();
    editor.commit(*model);
    EXPECT_EQ(model->zoning.zones[1].surfaceCount, maxSurfaces);
    EXPECT_EQ(model->zoning.surfaces[1][maxSurfaces].wallId, doorWallType);
}

}  // namespace
}  // namespace haldrix::zones
