// The question before a run with zones the sketch changed and no zone form confirmed: it says what
// the run takes, and the engine input holds those zones as the sketch left them.
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/text/text_layer.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"

#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// The lines of zone `number` in a project file, from its "Zone No." line to the next zone's.
std::vector<std::string> zoneLines(const std::string& file, const std::string& number)
{
    std::vector<std::string> found;
    bool inside = false;
    for (const std::string& line : splitLines(file)) {
        if (line.rfind("Zone No.", 0) == 0)
            inside = line == "Zone No.  " + number;
        if (inside)
            found.push_back(line);
    }
    return found;
}

std::vector<std::string> startingWith(const std::vector<std::string>& lines, const std::string& key)
{
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.rfind(key, 0) == 0; });
    return found;
}

class ResketchRunQuestion : public test::ZoneForms {};

// The office's south zone drawn a row deeper, the zone step left without opening a zone form, the
// project saved: the run asks, says the zones are taken as the sketch left them, and the engine
// input holds the zone's new floor area (2160 sq.ft where the sample has 1920), its people with
// it, and its new walls.
TEST_F(ResketchRunQuestion, TheRunTakesTheZonesAsTheSketchLeftThem)
{
    openSample("Office-Miami.inp", false);
    shell->buildingSketch();
    DrawForm& sketch = shell->forms().form<DrawForm>();
    ASSERT_TRUE(sketch.isVisible()) << lastText();
    sketch.editor().pickZone(1);
    test::drawCells(sketch.canvas(), 11, 10, 70, 10);  // a row below the south zone
    control<QPushButton>(sketch, "Exit").click();
    ASSERT_FALSE(sketch.isVisible()) << lastText();
    zoneStep();
    control<QPushButton>(zoneList(), "back").click();  // Yes: to the main menu unconfirmed
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    saveAs("grown.inp");
    messages.shown.clear();

    shell->runEnergy(RunType::HeatingAndCooling);  // Yes to the question
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning...");
    EXPECT_NE(messages.shown[0].text.find("Otherwise, the simulation takes those zones as the sketch left them: with "
                                          "the new floor areas and walls, but unchecked in their zone forms."),
              std::string::npos)
        << messages.shown[0].text;
    EXPECT_EQ(messages.shown[0].text.find("old data"), std::string::npos) << messages.shown[0].text;
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    run.executeRun();

    const std::vector<std::string> sent = zoneLines(app.read("temp/Kcalc$.inp"), "1-1");
    const std::vector<std::string> shipped = zoneLines(app.read("sample/Office-Miami.inp"), "1-1");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(startingWith(sent, "Flr. Area"), std::vector<std::string>{"Flr. Area 2160"});
    EXPECT_EQ(startingWith(sent, "No.People"), std::vector<std::string>{"No.People 10.8"});
    EXPECT_NE(startingWith(sent, "Wall Area"), startingWith(shipped, "Wall Area"));
    EXPECT_EQ(shell->model().zoning.zones[1].opened, 0);  // never confirmed in its zone form
}

}  // namespace
}  // namespace haldrix
