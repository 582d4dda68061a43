// The use-profile editor's state without a window: the row check, which rows and highlights it
// opens with, slot clicks and Undo, the keys a row takes, and OK, which stores checked profiles or
// nothing.
#include "zones/profile_editor_state.h"

#include "gui/zones/zone_fixture.h"
#include "model/files/project_file_layout.h"
#include "model/files/project_file_writer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix::zones {
namespace {

std::string rowOfValues(int count, const std::string& value = "5", const std::string& gap = "  ")
{
    std::string row;
    for (int i = 0; i < count; ++i)
        row += gap + value;
    return row;
}

TEST(ProfileRowCheck, ARowHoldsExactly24PlainNumbers)
{
    struct Case {
        std::string row;
        bool valid;
    };
    const Case cases[] = {
        {rowOfValues(24), true},
        {rowOfValues(24, "100", " ") + "   ", true},
        {rowOfValues(24, "72", "") , false},  // no blanks: one value
        {rowOfValues(24, ".5", "     "), true},
        {rowOfValues(23), false},
        {rowOfValues(25), false},
        {"", false},
        {rowOfValues(23) + "  1.2.3", false},
        {rowOfValues(23) + "  .", false},
        {rowOfValues(23) + "  -5", false},
        {rowOfValues(23) + "  5a", false},
        {rowOfValues(23) + "\t5", true},  // a tab parts the values as a blank does, as the engine reads them
        {rowOfValues(22) + "  5,5  5", false},
        {rowOfValues(23) + "  1e3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profileRowIsValid(c.row), c.valid) << "\"" << c.row << "\"";
}

TEST(ProfileRowCheck, RowsSlotsAndDayTypes)
{
    EXPECT_EQ(rowOf(1, 1), 1);
    EXPECT_EQ(rowOf(12, 3), 36);
    for (int row = 1; row <= profileValueRows; ++row)
        EXPECT_EQ(rowOf(slotOfRow(row), dayTypeOfRow(row)), row);
    EXPECT_EQ(profileFieldOfKind(ProfileKind::Receptacles), ZoneField::ReceptacleProfile);
    EXPECT_EQ(profileFieldOfKind(ProfileKind::HeatingThermostat), ZoneField::HeatingStatProfile);
}

class ProfileEditor : public ::testing::Test {
protected:
    ProfileEditor()
    {
        for (int slot = 1; slot <= profileSlotCount; ++slot) {
            LibraryProfileRecord& library = model->profiles.libraryProfiles[static_cast<std::size_t>(slot)];
            library.name = "Library " + std::to_string(slot);
            for (int kind = 1; kind <= profileKindCount; ++kind)
                for (int day = 1; day <= dayTypeCount; ++day)
                    library.textRow[static_cast<std::size_t>(kind)][static_cast<std::size_t>(day)] =
                        rowOfValues(24, std::to_string(slot));
        }
        // The project uses slot 2 of the lights with rows of its own, and no other slot.
        model->profiles.projectProfiles = {};
        UseProfile& used = model->profiles.projectProfiles[ProfileKind::Lights][2];
        used.slotNumber = " 2";
        for (int day = 1; day <= dayTypeCount; ++day)
            used.dayRows[static_cast<std::size_t>(day)] = rowOfValues(24, "90");
        model->session.profileKindInUse[ProfileKind::Lights] = 1;
    }
    // Types `text` at the end of a row key by key, as the widget does.
    void type(int row, const std::string& text)
    {
        test::typeKeys(editor.row(row), text, [&](char c) { return editor.keyPress(row, c); },
                       [&](const std::string& shown) { editor.editRow(row, shown); });
    }
    bool ok()
    {
        if (!editor.checkForStore(*model))
            return false;
        editor.store(*model);
        return true;
    }
    const UseProfile& stored(int kind, int slot) const
    {
        return model->profiles.projectProfiles[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slot)];
    }
    std::string lastText() const { return services.messages.shown.empty() ? "" : services.messages.shown.back().text; }

    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = test::zoneProject();
    ProfileEditorState editor;
};

TEST_F(ProfileEditor, OpensWithTheProjectsRowsOfItsSlotsAndTheLibrarysOthers)
{
    editor.open(*model, ProfileKind::Lights, 3, 3);
    EXPECT_EQ(editor.slotName(5), "Library 5");
    EXPECT_EQ(editor.row(rowOf(2, 1)), rowOfValues(24, "90"));
    EXPECT_EQ(editor.row(rowOf(3, 2)), rowOfValues(24, "3"));
    EXPECT_TRUE(editor.highlighted(2));
    EXPECT_TRUE(editor.highlighted(3));
    EXPECT_FALSE(editor.highlighted(4));
    EXPECT_TRUE(editor.marked(3));
    EXPECT_FALSE(editor.marked(2));

    // A kind not in use shows the library's rows, even of a slot the project uses.
    model->profiles.projectProfiles[ProfileKind::Fans][2] = stored(ProfileKind::Lights, 2);
    editor.open(*model, ProfileKind::Fans, 3, 3);
    EXPECT_EQ(editor.row(rowOf(2, 1)), rowOfValues(24, "2"));
}

TEST_F(ProfileEditor, RowsTakeNumbersAndWarnOnceWhenTheSlotIsUsed)
{
    editor.open(*model, ProfileKind::Lights, 3, 3);
    type(rowOf(4, 1), "  7");
    EXPECT_TRUE(services.messages.shown.empty());  // slot 4 is not highlighted
    type(rowOf(2, 2), "5.");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Warning");
    EXPECT_EQ(editor.row(rowOf(2, 2)), rowOfValues(24, "90") + "5.");
    for (char refused : {'-', 'a', ',', '\x16'}) {
        services.messages.shown.clear();
        EXPECT_FALSE(editor.keyPress(rowOf(2, 2), refused).accepted) << refused;
        EXPECT_EQ(lastText(), "You should use numerical value.");
    }
    EXPECT_FALSE(editor.pasteIntoRow(rowOf(2, 2), "5\t6").has_value());
    EXPECT_EQ(editor.pasteIntoRow(rowOf(2, 2), " 6 7").value_or(""), " 6 7");
}

TEST_F(ProfileEditor, OkStoresTheHighlightedSlotsWhenEveryRowIsChecked)
{
    editor.open(*model, ProfileKind::Lights, 3, 3);
    editor.clickSlot(12);
    editor.editRow(rowOf(12, 3), rowOfValues(24, "55"));
    ASSERT_TRUE(ok()) << lastText();
    for (int slot : {2, 3, 12})
        EXPECT_FALSE(stored(ProfileKind::Lights, slot).slotNumber.empty()) << slot;
    EXPECT_EQ(stored(ProfileKind::Lights, 12).slotNumber, "12");
    EXPECT_EQ(stored(ProfileKind::Lights, 3).dayRows[1], rowOfValues(24, "3"));
    EXPECT_EQ(stored(ProfileKind::Lights, 12).dayRows[3], rowOfValues(24, "55"));
    EXPECT_TRUE(stored(ProfileKind::Lights, 4).slotNumber.empty());
    EXPECT_EQ(editor.slotForZone(), 12);
}

TEST_F(ProfileEditor, ARowOfAStoredSlotThatFailsTheCheckStoresNothing)
{
    editor.open(*model, ProfileKind::Lights, 3, 3);
    editor.editRow(rowOf(3, 1), rowOfValues(24, "80"));
    editor.editRow(rowOf(2, 3), rowOfValues(23, "10"));   // 23 values
    EXPECT_FALSE(ok());
    EXPECT_EQ(services.messages.shown.back().title, "Error...");
    EXPECT_EQ(editor.failedRow(), rowOf(2, 3));
    EXPECT_EQ(stored(ProfileKind::Lights, 2).dayRows[3], rowOfValues(24, "90"));
    EXPECT_TRUE(stored(ProfileKind::Lights, 3).slotNumber.empty());

    editor.editRow(rowOf(2, 3), rowOfValues(23, "10") + "  1.2.3");
    EXPECT_FALSE(ok());
    editor.editRow(rowOf(2, 3), rowOfValues(24, "10"));
    EXPECT_TRUE(ok());
    EXPECT_EQ(stored(ProfileKind::Lights, 2).dayRows[3], rowOfValues(24, "10"));
    EXPECT_EQ(stored(ProfileKind::Lights, 3).dayRows[1], rowOfValues(24, "80"));
}

TEST_F(ProfileEditor, ATypedRowIsStoredInTheColumnsOfTheHourLabels)
{
    // The project's Saturday row of slot 2 is held out of columns; it is not edited here.
    model->profiles.projectProfiles[ProfileKind::Lights][2].dayRows[2] = rowOfValues(24, "90", " ");
    editor.open(*model, ProfileKind::Lights, 2, 2);
    editor.editRow(rowOf(2, 1), "0 0 0 0 0 0 10 20 95 95 95 95 50 95 95 95 95 30 10 10 10 10 5 100");
    ASSERT_TRUE(ok()) << lastText();
    const std::string weekday = stored(ProfileKind::Lights, 2).dayRows[1];
    EXPECT_EQ(weekday, "   0   0   0   0   0   0  10  20  95  95  95  95  50  95  95  95  95  30  10  10  10  10   5 100");
    // In the project file the row starts in column 11: every value ends under its hour label.
    const std::string line = "\"M-F\"     " + weekday;
    const std::string heading = profileHeading;
    ASSERT_EQ(line.size(), heading.size());
    for (std::size_t hour = 1; hour <= 24; ++hour) {
        const std::size_t end = 10 + 4 * hour - 1;
        EXPECT_NE(heading[end], ' ') << "hour " << hour;
        EXPECT_NE(line[end], ' ') << "hour " << hour;
        EXPECT_TRUE(end + 1 == line.size() || line[end + 1] == ' ') << "hour " << hour;
    }
    EXPECT_EQ(stored(ProfileKind::Lights, 2).dayRows[2], rowOfValues(24, "90", " "));
}

// An edited slot that is not chosen is offered for storing once, the question naming it and the
// slot the zone keeps: Yes stores its new rows in it, and the zone keeps the slot chosen last.
TEST_F(ProfileEditor, AnEditedSlotThatIsNotChosenIsOfferedOnceAndStoredOnYesWhileTheZoneKeepsItsSlot)
{
    struct Case {
        const char* what;
        int edited;
        int clicked;        // 0: none
        MessageAnswer answer;
        int zoneSlot;       // what OK gives the zone's field
        const char* question;
    };
    const Case cases[] = {
        {"slot 4 retyped, then slot 10 chosen", 4, 10, MessageAnswer::Yes, 10,
         "The profile you have just edited, slot 4 (Library 4), is not selected: the zone keeps slot 10.  Save the new "
         "data of slot 4 before leaving?"},
        {"slot 7 edited, the zone's slot 3 kept", 7, 0, MessageAnswer::Yes, 3,
         "The profile you have just edited, slot 7 (Library 7), is not selected: the zone keeps slot 3.  Save the new "
         "data of slot 7 before leaving?"},
        {"slot 8 edited and given up", 8, 0, MessageAnswer::No, 3,
         "The profile you have just edited, slot 8 (Library 8), is not selected: the zone keeps slot 3.  Save the new "
         "data of slot 8 before leaving?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.messages.shown.clear();
        editor.open(*model, ProfileKind::Lights, 3, 3);
        editor.editRow(rowOf(c.edited, 1), rowOfValues(24, "20"));
        if (c.clicked != 0)
            editor.clickSlot(c.clicked);
        services.messages.answers = {c.answer};
        ASSERT_TRUE(ok());
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].title, "Select Profile");
        EXPECT_EQ(services.messages.shown[0].text, c.question);
        EXPECT_EQ(editor.slotForZone(), c.zoneSlot);
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_EQ(stored(ProfileKind::Lights, c.edited).slotNumber, profileSlotText(c.edited));
            EXPECT_EQ(stored(ProfileKind::Lights, c.edited).dayRows[1], rowOfValues(24, "20"));
        } else {
            EXPECT_TRUE(stored(ProfileKind::Lights, c.edited).slotNumber.empty());
        }
    }

    // After an Undo the zone keeps the slot its field names, and the question says so.
    services.messages.shown.clear();
    editor.open(*model, ProfileKind::Lights, 3, 3);
    editor.clickSlot(5);
    editor.undo();
    editor.editRow(rowOf(6, 2), rowOfValues(24, "20"));
    services.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(ok());
    EXPECT_NE(lastText().find("the zone keeps slot 3."), std::string::npos) << lastText();
    EXPECT_EQ(editor.slotForZone(), std::nullopt);

    // A rejected row of a slot answered Yes is checked like any other.
    editor.open(*model, ProfileKind::Lights, 3, 3);
    editor.editRow(rowOf(9, 1), "1 2 3");
    services.messages.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(ok());
    EXPECT_TRUE(stored(ProfileKind::Lights, 9).slotNumber.empty());
}

// OK has something to store only after a row was edited or a slot chosen (and not withdrawn).
TEST_F(ProfileEditor, OkHasChangesOnlyAfterAnEditOrAChosenSlot)
{
    editor.open(*model, ProfileKind::Lights, 3, 3);
    EXPECT_FALSE(editor.hasChanges());
    editor.clickSlot(3);  // the slot the zone names already: chosen all the same
    EXPECT_TRUE(editor.slotChosen());
    EXPECT_TRUE(editor.hasChanges());
    editor.undo();
    EXPECT_FALSE(editor.slotChosen());
    EXPECT_FALSE(editor.hasChanges());
    editor.editRow(rowOf(5, 1), rowOfValues(24, "20"));
    EXPECT_TRUE(editor.hasChanges());
    editor.open(*model, ProfileKind::Lights, 3, 3);
    EXPECT_FALSE(editor.hasChanges());
}

TEST_F(ProfileEditor, UndoWithdrawsTheLastClickSoThatTheZoneKeepsItsSlot)
{
    editor.open(*model, ProfileKind::Lights, 3, 3);
    editor.clickSlot(4);
    EXPECT_TRUE(editor.highlighted(4));
    EXPECT_TRUE(editor.marked(4));
    editor.undo();
    EXPECT_FALSE(editor.highlighted(4));
    EXPECT_FALSE(editor.marked(4));
    EXPECT_EQ(editor.slotName(4), "Library 4");  // the name stays
    ASSERT_TRUE(ok());
    EXPECT_TRUE(stored(ProfileKind::Lights, 4).slotNumber.empty());
    EXPECT_EQ(editor.slotForZone(), std::nullopt);

    // Withdrawing slot 1 works alike; a click after an Undo chooses again.
    editor.open(*model, ProfileKind::Lights, 3, 3);
    editor.clickSlot(1);
    editor.undo();
    EXPECT_EQ(editor.slotForZone(), std::nullopt);
    editor.clickSlot(5);
    EXPECT_EQ(editor.slotForZone(), 5);
    // Undo of a slot that was highlighted before the click keeps it highlighted.
    editor.clickSlot(2);
    editor.undo();
    EXPECT_TRUE(editor.highlighted(2));
    EXPECT_EQ(editor.chosenSlot(), 5);
}

}  // namespace
}  // namespace haldrix::zones
