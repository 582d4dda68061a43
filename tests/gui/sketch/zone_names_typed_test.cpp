// Names typed into the sketch editor's zone-name boxes before their zones are drawn: drawing other
// zones leaves them as typed, and a zone drawn afterwards takes its name into the project, in a new
// project of either units and in a sample's sketch drawn again; the names of zones already drawn
// stay as they are.
#include "gui/sketch/sheet_mouse.h"
#include "gui/zones/zone_form_fixture.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <string>

namespace haldrix {
namespace {

class ZoneNamesTyped : public test::ZoneForms {
protected:
    DrawForm& sketch() { return shell->forms().form<DrawForm>(); }
    QLineEdit& nameBox(int zone)
    {
        return control<QLineEdit>(sketch(), QString("znname_%1").arg(zone - 1).toLatin1().constData());
    }
    // Types a zone's name into its box, as a user does (a click into the box picks the zone too).
    void typeName(int zone, const char* name)
    {
        QLineEdit& box = nameBox(zone);
        QTest::mouseClick(&box, Qt::LeftButton);
        box.selectAll();
        QTest::keyClicks(&box, name);
    }
    // A zone picked by its colour and drawn from one cell corner to the other.
    void drawZone(int zone, int column1, int row1, int column2, int row2)
    {
        QTest::mouseClick(&control<QToolButton>(sketch(), QString("swatch_%1").arg(zone - 1).toLatin1().constData()),
                          Qt::LeftButton);
        test::drawCells(sketch().canvas(), column1, row1, column2, row2);
    }
    std::string shownName(int zone) { return nameBox(zone).text().toStdString(); }
    std::map<std::string, std::string> projectNames()
    {
        std::map<std::string, std::string> names;
        for (int z = 1; z <= shell->model().zoning.zoneCount; ++z) {
            const ZoneRecord& zone = shell->model().zoning.zones[static_cast<std::size_t>(z)];
            names[zone.number] = zone.name;
        }
        return names;
    }
    void finish()
    {
        control<QPushButton>(sketch(), "Exit").click();
        ASSERT_FALSE(sketch().isVisible()) << lastTitle() << ": " << lastText();
    }
};

// A new project's sketch: names typed for zones 3, 4 and 5 stay while zones 1 and 2 are drawn,
// and zones 3 and 5 drawn afterwards carry theirs into the project.
TEST_F(ZoneNamesTyped, ANewProjectsZonesKeepTheNamesTypedBeforeTheyAreDrawn)
{
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "I-P");
        startIn(si);
        shell->buildingSketch();
        ASSERT_TRUE(sketch().isVisible()) << lastText();
        typeName(3, "AAA");
        typeName(4, "BBB");
        drawZone(1, 11, 11, 30, 30);
        typeName(1, "Hall");
        drawZone(2, 31, 11, 50, 30);
        EXPECT_EQ(shownName(3), "AAA");
        EXPECT_EQ(shownName(4), "BBB");
        typeName(5, "Stock");
        drawZone(2, 51, 11, 52, 12);  // more of zone 2
        EXPECT_EQ(shownName(5), "Stock");
        EXPECT_EQ(shownName(1), "Hall");
        EXPECT_EQ(shownName(2), " Zone 1-2");
        drawZone(3, 11, 31, 30, 40);
        drawZone(5, 31, 31, 50, 40);
        EXPECT_EQ(shownName(3), "AAA");
        EXPECT_EQ(shownName(4), "BBB");
        EXPECT_EQ(shownName(5), "Stock");

        finish();
        EXPECT_EQ(projectNames(), (std::map<std::string, std::string>{
                                      {"1-1", "Hall"}, {"1-2", "Zone 1-2"}, {"1-3", "AAA"}, {"1-5", "Stock"}}));
    }
}

// A sample's sketch drawn again: a name typed for a zone not drawn stays while another new zone is
// drawn, and goes into the project with its zone; the sample's zones keep their names.
TEST_F(ZoneNamesTyped, ASamplesNewZonesKeepTheNamesTypedBeforeTheyAreDrawn)
{
    const struct {
        const char* sample;
        bool si;
        int drawnZone;  // a new zone drawn first
        int namedZone;  // named, then drawn
    } cases[] = {
        {"Office-Miami.inp", false, 6, 7},
        {"School-Minneapolis.inp", true, 5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        openSample(c.sample, c.si);
        std::map<std::string, std::string> names = projectNames();
        shell->buildingSketch();
        ASSERT_TRUE(sketch().isVisible()) << lastText();
        typeName(c.namedZone, "Stock");
        drawZone(c.drawnZone, 85, 55, 86, 56);  // away from the building
        EXPECT_EQ(shownName(c.namedZone), "Stock");
        drawZone(c.namedZone, 88, 55, 89, 56);
        EXPECT_EQ(shownName(c.namedZone), "Stock");

        finish();
        names["1-" + std::to_string(c.drawnZone)] = "Zone 1-" + std::to_string(c.drawnZone);
        names["1-" + std::to_string(c.namedZone)] = "Stock";
        EXPECT_EQ(projectNames(), names);
    }
}

}  // namespace
}  // namespace haldrix
