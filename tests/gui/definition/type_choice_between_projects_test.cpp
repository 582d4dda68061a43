// A building type chosen in one project leaves nothing of it in the next project opened in the
// same session: the type's profile slot of a project takes the shipped profiles in that project's
// units, and the window sizer shows the project's own glass. Walked as a user does, with the
// shipped samples: the school is an SI project, the office an I-P one.
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

constexpr int schoolType = 35;     // School/University: profile set 3, which the office does not use
constexpr int warehouseType = 39;  // Warehouse/Storage: a skylight default of 3 %
constexpr std::size_t schoolSlot = 3;

struct Road {
    const char* name;
    bool siSession;
    bool schoolFirst;  // the school sample open before the office
};

class TypeChoiceBetweenProjects : public test::ShellFixture, public ::testing::WithParamInterface<Road> {
protected:
    // Project Information, the building type `type` from its menu (Yes to the alert of a type
    // change), and OK.
    void chooseBuildingType(int type)
    {
        clickLabel(shell->mainMenu(), "projectinformation");
        ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
        ASSERT_TRUE(info.isVisible());
        messages.answers = {MessageAnswer::Yes};
        control<QAction>(info, ("building_" + std::to_string(type)).c_str()).trigger();
        ASSERT_EQ(lastTitle(), "Alert!  Building type change will change Code Requirements!") << lastText();
        control<QPushButton>(info, "OK").click();
        ASSERT_FALSE(info.isVisible()) << lastText();
    }
};

// The office made a school: every kind's slot 3 holds the shipped school profiles in degrees
// Fahrenheit, as saved, whether the session is SI and whether the SI school (with its slot 3 in
// degrees Celsius) was open before. The cooling set point was saved as 27 and 24.
TEST_P(TypeChoiceBetweenProjects, TheTypesProfileSlotTakesTheShippedProfilesInTheProjectsUnits)
{
    startIn(GetParam().siSession);
    if (GetParam().schoolFirst)
        openSample("School-Minneapolis.inp");
    openSample("Office-Miami.inp");
    chooseBuildingType(schoolType);

    const ProjectModel& m = shell->model();
    ASSERT_EQ(m.identity.unitSystem, UnitSystem::IP);
    for (std::size_t kind = 1; kind <= profileKindCount; ++kind) {
        const UseProfile& slot = m.profiles.projectProfiles[kind][schoolSlot];
        EXPECT_EQ(slot.slotNumber, " 3") << "kind " << kind;
        for (std::size_t day = 1; day <= dayTypeCount; ++day)
            EXPECT_EQ(slot.dayRows[day], m.profiles.libraryProfiles[schoolSlot].textRow[kind][day])
                << "kind " << kind << ", day " << day;
    }
    saveAs("office-school.inp");
    const std::string saved = app.read("office-school.inp");
    EXPECT_NE(saved.find("\"M-F\"       80  80  80  80  80  80  75  75"), std::string::npos) << "the cooling set points";
    EXPECT_NE(saved.find("\"M-F\"       60  60  60  60  60  60  70  70"), std::string::npos) << "the heating set points";
    EXPECT_EQ(saved.find("\"M-F\"       27  27"), std::string::npos) << "a cooling set point in degrees Celsius";
}

INSTANTIATE_TEST_SUITE_P(Sessions, TypeChoiceBetweenProjects,
                         ::testing::Values(Road{"IpSession", false, false}, Road{"SiSession", true, false},
                                           Road{"IpSessionAfterTheSchool", false, true},
                                           Road{"SiSessionAfterTheSchool", true, true}),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

class WindowSizerBetweenProjects : public TypeChoiceBetweenProjects {};

// The school made a warehouse (its sizer then holds a 3 % skylight), then the office opened: the
// office has no skylight, so its sizer shows 0 for the roof as in a session of its own, and a
// re-sketch would give its roofs no glass; the walls show the office's own glass.
TEST_F(WindowSizerBetweenProjects, AFacadeWithoutGlassShowsNothingOfTheProjectBefore)
{
    startIn(false);
    openSample("School-Minneapolis.inp");
    chooseBuildingType(warehouseType);
    ASSERT_EQ(shell->model().zoning.windowPercentByFacade[Facade::Roof], 3);
    openSample("Office-Miami.inp");

    WindowSizerForm& sizer = shell->forms().form<WindowSizerForm>();
    sizer.showForm();
    EXPECT_EQ(sizer.percentBox(Facade::Roof).text().trimmed().toStdString(), "0");
    EXPECT_EQ(sizer.percentBox(Facade::North).text().trimmed().toStdString(), "35");
    const ProjectModel& m = shell->model();
    EXPECT_EQ(m.zoning.windowPercentByFacade, (std::array<int, facadeCount>{35, 30, 35, 30, 0}));
    EXPECT_EQ(m.zoning.savedWindowPercentByFacade, m.zoning.windowPercentByFacade);
    EXPECT_FLOAT_EQ(m.zoning.windowRatioByFacade[Facade::Roof], 0);
}

}  // namespace
}  // namespace haldrix
