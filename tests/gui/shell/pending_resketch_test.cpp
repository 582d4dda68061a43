// A re-sketch whose zone step has not run yet: the zones hold their new floor areas and await the
// people that follow them. Neither a later sketch session left with Cancel Changes nor a run
// started from the Analysis menu lets the project be saved or run with the new floor areas and the
// old people.
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/text/text_layer.h"
#include "shell/run_form.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"

#include <QPushButton>

#include <string>
#include <vector>

namespace haldrix {
namespace {

// The value of key `key` ("No.People") in zone `number` of a project file, blanks trimmed.
std::string zoneValue(const std::string& file, const std::string& number, const std::string& key)
{
    bool inside = false;
    for (const std::string& line : splitLines(file)) {
        if (line.rfind("Zone No.", 0) == 0)
            inside = line == "Zone No.  " + number;
        if (inside && line.rfind(key, 0) == 0)
            return trimmed(line.substr(10));
    }
    return "";
}

class PendingResketch : public test::ZoneForms {
protected:
    DrawForm& sketch() { return shell->forms().form<DrawForm>(); }

    // The office's south zone drawn a row deeper and the sketch finished: 2160 sq.ft where the
    // sample has 1920 with 9.6 people, so 10.8 people once the zone step has run.
    void southZoneDrawnDeeper()
    {
        openSample("Office-Miami.inp", false);
        shell->buildingSketch();
        ASSERT_TRUE(sketch().isVisible()) << lastText();
        sketch().editor().pickZone(1);
        test::drawCells(sketch().canvas(), 11, 10, 70, 10);
        control<QPushButton>(sketch(), "Exit").click();
        ASSERT_FALSE(sketch().isVisible()) << lastText();
        ASSERT_TRUE(shell->model().session.resketched);
        ASSERT_EQ(shell->model().zoning.zones[1].floorArea, 2160);
    }
};

TEST_F(PendingResketch, CancelChangesOfALaterSketchKeepsTheZonesAwaitingTheirStep)
{
    southZoneDrawnDeeper();
    shell->buildingSketch();
    ASSERT_TRUE(sketch().isVisible()) << lastText();
    messages.answers = {MessageAnswer::Ok};
    sketch().cancelChanges();
    ASSERT_FALSE(sketch().isVisible()) << lastText();
    EXPECT_TRUE(shell->model().session.resketched);

    // The save still asks for the zone step first.
    messages.shown.clear();
    shell->saveProject();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().text.find("The building has been re-sketched."), 0u) << lastText();

    // The zone step gives the zone its people; saved, the project holds them with the floor area.
    zoneStep();
    control<QPushButton>(zoneList(), "back").click();  // Yes: to the main menu unconfirmed
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    saveAs("deeper.inp");
    EXPECT_EQ(zoneValue(app.read("deeper.inp"), "1-1", "Flr. Area"), "2160");
    EXPECT_EQ(zoneValue(app.read("deeper.inp"), "1-1", "No.People"), "10.8");
}

TEST_F(PendingResketch, ARunStartedBeforeTheZoneStepTakesThePeopleItWouldGive)
{
    southZoneDrawnDeeper();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};  // run the zones as the sketch left them, unsaved
    shell->runEnergy(RunType::HeatingAndCooling);
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    run.executeRun();
    const std::string sent = app.read("temp/Kcalc$.inp");
    EXPECT_EQ(zoneValue(sent, "1-1", "Flr. Area"), "2160");
    EXPECT_EQ(zoneValue(sent, "1-1", "No.People"), "10.8");

    // Saved after the run, the project holds the people the run took.
    EXPECT_FALSE(shell->model().session.resketched);
    saveAs("run.inp");
    EXPECT_EQ(zoneValue(app.read("run.inp"), "1-1", "No.People"), "10.8");
}

}  // namespace
}  // namespace haldrix
