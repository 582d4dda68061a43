// The zone editor's question whether a glass area below 1 is meant as a fraction of its wall,
// through the program's own windows: it is asked about a value the user typed into a glass-area
// box, never about one the program made (the drawing's or the window sizer's share of a small
// wall), which OK keeps as it stands, byte for byte in the saved project.
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "sketch/draw_form.h"
#include "model/text/text_layer.h"
#include "sketch/sketch_editor.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace haldrix {
namespace {

constexpr const char* questionTitle = "Window area alert";

// The first line in which `saved` differs from `before`, both lines shown; empty when the two are
// the same byte for byte.
std::string firstDifference(const std::string& saved, const std::string& before)
{
    if (saved == before)
        return "";
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::min(saved.size(), before.size()) && saved[i] == before[i]; ++i)
        if (saved[i] == '\n') {
            ++line;
            start = i + 1;
        }
    auto lineAt = [start](const std::string& text) { return text.substr(start, text.find('\r', start) - start); };
    return "line " + std::to_string(line) + ": \"" + lineAt(saved) + "\" saved, \"" + lineAt(before) + "\" before";
}

class WindowAreaQuestion : public test::ZoneForms {
protected:
    bool asked() const
    {
        return std::any_of(messages.shown.begin(), messages.shown.end(),
                           [](const ScriptedMessages::Shown& shown) { return shown.title == questionTitle; });
    }
    void pressOk()
    {
        messages.shown.clear();
        control<QPushButton>(editor(), "okey").click();
    }
    void backToMainMenu()
    {
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    }
    int zoneNumbered(const std::string& number) const
    {
        for (int z = 1; z <= shell->model().zoning.zoneCount; ++z)
            if (shell->model().zoning.zones[static_cast<std::size_t>(z)].number == number)
                return z;
        return 0;
    }
};

// The school (SI) with the east wall of its first zone made 7 sq.m with a window of .7 sq.m, as a
// drawing or the window sizer gives a small wall: the project saved so, then the zone opened and
// confirmed with OK, its glass box typed into or not.
TEST_F(WindowAreaQuestion, IsAskedOnlyAboutAGlassAreaTypedBelowOne)
{
    const struct Case {
        const char* name;
        const char* typed;                   // into the east wall's glass box, or nothing
        std::deque<MessageAnswer> answers;   // to the question
        bool asked;
        float stored;                        // the east wall's glass area, saved and read back
    } cases[] = {
        {"made by the program", nullptr, {}, false, 0.7f},
        {"typed, Yes: a fraction of the wall", ".7", {MessageAnswer::Yes}, true, 4.9f},
        {"typed, No: as typed", ".7", {MessageAnswer::No}, true, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSample("School-Minneapolis.inp", true);
        shell->change(ProjectGroup::Zoning, [](ProjectModel& m) {
            SurfaceRecord& east = m.zoning.surfaces[1][2];
            east.area = 7;
            east.glassArea = 0.7f;
        });
        saveAs("made.inp");
        zoneStep();
        doubleClickZone(1);
        ASSERT_EQ(box("winarea_2").text().toStdString(), " .7");
        if (c.typed)
            typeOver("winarea_2", c.typed);
        messages.answers = c.answers;
        pressOk();
        EXPECT_EQ(asked(), c.asked);
        if (c.asked && c.answers.front() == MessageAnswer::No) {
            // The editor stays open for a correction; OK again stores the area as typed.
            ASSERT_TRUE(editor().isVisible());
            pressOk();
            EXPECT_FALSE(asked());
        }
        ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
        backToMainMenu();
        saveAs("confirmed.inp");
        EXPECT_FLOAT_EQ(readBack("confirmed.inp")->zoning.surfaces[1][2].glassArea, c.stored);
        if (!c.typed) {
            EXPECT_EQ(firstDifference(app.read("confirmed.inp"), app.read("made.inp")), "");
        }
    }
}

// A strip of 60 by 2 m drawn on the school's first level: its end walls of 2 m by the level's
// 3.5 m take the drawing's .7 sq.m of glass, which OK keeps without a question (a Yes would have
// made 4.9 sq.m of them, more than the wall's band between sill and window top holds).
TEST_F(WindowAreaQuestion, IsNotAskedAboutTheDrawingsWindowsOfASmallWall)
{
    openSample("School-Minneapolis.inp", true);
    shell->buildingSketch();
    DrawForm& sketch = shell->forms().form<DrawForm>();
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    sketch.editor().pickZone(5);
    test::drawCells(sketch.canvas(), 21, 55, 80, 56);  // away from the building
    control<QPushButton>(sketch, "Exit").click();
    ASSERT_FALSE(sketch.isVisible()) << lastText();

    zoneStep();
    const int strip = zoneNumbered("1-5");
    ASSERT_GT(strip, 0);
    doubleClickZone(strip);
    std::vector<int> endWalls;
    for (int row = 1; row <= shell->model().zoning.zones[static_cast<std::size_t>(strip)].surfaceCount; ++row)
        if (editor().state().cell(row, AreaColumn) == " 7")
            endWalls.push_back(row);
    ASSERT_EQ(endWalls.size(), 2u);
    for (int row : endWalls)
        ASSERT_EQ(editor().state().cell(row, GlassAreaColumn), " .7") << "row " << row;

    pressOk();
    EXPECT_FALSE(asked());
    ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
    for (int row : endWalls)
        EXPECT_FLOAT_EQ(shell->model().zoning.surfaces[static_cast<std::size_t>(strip)][static_cast<std::size_t>(row)]
                            .glassArea,
                        0.7f)
            << "row " << row;
}

// "No" to the question in one zone, then Cancel: the next zone opened asks about a glass area
// below 1 made in its own box (the digits before the point selected and deleted, no digit typed),
// and with Yes stores the area the fraction stands for. The answer belongs to the zone it was
// given in.
TEST_F(WindowAreaQuestion, IsAskedInTheNextZoneAfterNoAndCancelInOne)
{
    openSample("School-Minneapolis.inp", true);
    zoneStep();
    doubleClickZone(1);
    typeOver("winarea_2", ".7");
    messages.answers = {MessageAnswer::No};
    pressOk();
    ASSERT_TRUE(asked());
    ASSERT_TRUE(editor().isVisible());
    control<QPushButton>(editor(), "Cancel").click();
    ASSERT_FALSE(editor().isVisible()) << lastText();

    doubleClickZone(2);
    int row = 0;
    for (int i = 1; i <= zones::visibleGridRows && row == 0; ++i) {
        const std::string glass = box(QString("winarea_%1").arg(i)).text().toStdString();
        const std::size_t point = glass.find('.');
        if (point != std::string::npos && point > 1 && glass.find_first_not_of(' ') < point)
            row = i;
    }
    ASSERT_GT(row, 0) << "zone 2 has no glass area with digits before its point";
    QLineEdit& glass = box(QString("winarea_%1").arg(row));
    const std::string was = glass.text().toStdString();
    const int first = static_cast<int>(was.find_first_not_of(' '));
    glass.setFocus();
    glass.setSelection(first, static_cast<int>(was.find('.')) - first);
    QTest::keyClick(&glass, Qt::Key_Delete);
    const std::string fraction = glass.text().toStdString();
    ASSERT_LT(numberOf(fraction), 1) << fraction;
    ASSERT_GT(numberOf(fraction), 0) << fraction;
    const double area = numberOf(editor().state().cell(row, AreaColumn));

    messages.answers = {MessageAnswer::Yes};
    pressOk();
    EXPECT_TRUE(asked()) << "\"" << fraction << "\" made from \"" << was << "\"";
    ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_NEAR(shell->model().zoning.surfaces[2][static_cast<std::size_t>(row)].glassArea,
                numberOf(fraction) * area, 0.05);
}

}  // namespace
}  // namespace haldrix
