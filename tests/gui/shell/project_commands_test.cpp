#include "shell/project_commands.h"

#include "common/project_document.h"
#include "definition/project_info_view.h"
#include "gui/support/project_fixture.h"
#include "shell/main_menu_rules.h"
#include "shell/main_menu_view.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

struct RecordingMenu : MainMenuView {
    void setMenuVisible(bool v) override { visible.push_back(v); }
    void setToolbarIconEnabled(int index, bool enabled) override { icons.push_back({index, enabled}); }
    void showEnergyCode(const EnergyCodeDisplay& d) override { code = d; }
    void setCodeMenuEnabled(bool enabled) override { codeMenu.push_back(enabled); }
    void setUnitsCaption(const std::string& c) override { units = c; }
    std::vector<bool> visible;
    std::vector<std::pair<int, bool>> icons;
    EnergyCodeDisplay code;
    std::vector<bool> codeMenu;
    std::string units;
};

struct RecordingInfo : ProjectInfoView {
    void setFloorAreaText(const std::string& t) override { floorArea = t; }
    void setEnergyCodeText(const std::string& t) override { energyCode = t; }
    std::string floorArea;
    std::string energyCode;
};

TEST(ProjectCommands, LoadedStateIsShownInTheViews)
{
    test::ScopedServices services;
    test::ProjectApp app;
    RecordingMenu menu;
    RecordingInfo info;
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    test::savedBytes(*model, app.file("shown.inp"));
    auto loaded = std::make_unique<ProjectModel>();
    loaded->appPath = app.path();
    ProjectDocument document(std::move(loaded));
    int changes = 0;
    QObject::connect(&document, &ProjectDocument::changed, [&](ProjectGroups groups) {
        EXPECT_EQ(groups, wholeProject);
        ++changes;
    });
    EXPECT_TRUE(openProjectFile(document, ProjectSource::File, app.file("shown.inp"), menu, info))
        << services.lastShown();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(document.model().zoning.zoneCount, 2);
    EXPECT_EQ(menu.visible, (std::vector<bool>{false, true}));
    EXPECT_EQ(menu.icons, (std::vector<std::pair<int, bool>>{{3, true}, {4, true}, {5, false}, {6, false}}));
    EXPECT_EQ(menu.codeMenu, std::vector<bool>{false});
    EXPECT_EQ(menu.code.labelCaption, "90.1-2016 (Latest Version) is specified.");
    EXPECT_EQ(menu.code.pictureLeft, 440);
    EXPECT_EQ(menu.code.labelLeft, 475);
    EXPECT_EQ(menu.units, "Project Units = IP");
    EXPECT_EQ(info.floorArea, " 2400");
    EXPECT_EQ(info.energyCode, "90.1-2016 (Latest Version)");

    // A failed load shows its error, shows the main menu again and leaves the views alone.
    menu.units.clear();
    EXPECT_FALSE(openProjectFile(document, ProjectSource::File, app.file("missing.inp"), menu, info));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(document.model().zoning.zoneCount, 2);
    EXPECT_EQ(menu.visible, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(menu.units.empty());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Haldrix Error #  53");
}

}  // namespace
}  // namespace haldrix
