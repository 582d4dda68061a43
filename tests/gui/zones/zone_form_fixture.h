#pragma once
// The zone area's windows on a shell on a copy of the application folder: a sample opened with its
// units, the zone step, a zone opened from the list, boxes and cells typed into key by key, the
// grid paged, the project saved and read back, and a run of the real engine.
#include "gui/support/shell_fixture.h"
#include "model/files/project_file_reader.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/save_project_form.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>
#include <string>

namespace haldrix::test {

using zones::ZoneEditorForm;
using zones::ZoneListForm;

class ZoneForms : public ShellFixture {
protected:
    void openSample(const char* sample, bool si)
    {
        startIn(si);
        ShellFixture::openSample(sample);
    }
    ZoneListForm& zoneList() { return shell->forms().form<ZoneListForm>(); }
    ZoneEditorForm& editor() { return shell->forms().form<ZoneEditorForm>(); }

    void zoneStep()
    {
        clickLabel(shell->mainMenu(), "zonedescription");
        ASSERT_TRUE(zoneList().isVisible()) << lastText();
        EXPECT_FALSE(shell->mainMenu().isVisible());
    }
    // The zone step with every zone opened and confirmed with OK, back to the main menu.
    void confirmZones()
    {
        zoneStep();
        for (int z = 1; z <= shell->model().zoning.zoneCount; ++z) {
            doubleClickZone(z);
            control<QPushButton>(editor(), "okey").click();
            ASSERT_FALSE(editor().isVisible()) << "zone " << z << ": " << lastText();
        }
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    }
    void doubleClickZone(int zone)
    {
        QTableView& grid = control<QTableView>(zoneList(), "MSFlexGrid1");
        const QRect cell = grid.visualRect(grid.model()->index(zone - 1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_TRUE(editor().isVisible()) << lastText();
    }
    QLineEdit& box(const QString& name) { return control<QLineEdit>(editor(), name.toLatin1().constData()); }
    // Selects what a box holds and types over it, key by key.
    void typeOver(const QString& name, const char* text) { typeOver(editor(), name, text); }
    void typeOver(QWidget& form, const QString& name, const char* text)
    {
        QLineEdit& edit = control<QLineEdit>(form, name.toLatin1().constData());
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
    }
    // A wall of `area` facing south on grass, without a window, typed into visible row i.
    void typeRow(int i, const char* area)
    {
        const std::pair<const char*, const char*> cells[] = {
            {"wallid", "6"},      {"wallarea", area}, {"orient", "180"},     {"shade", "N0. N0. N0."},
            {"windowid", "1"},    {"winarea", "0"},   {"slope", "90"},       {"swb", "b"},
            {"blind", "0"},       {"diff", "0"},      {"sill", "0"},         {"topwin", "0"},
            {"reflect", ".2"}};
        for (const auto& [column, text] : cells)
            typeOver(QString("%1_%2").arg(column).arg(i), text);
        chooseExposure(i, 2);
    }
    void chooseExposure(int visibleRow, int item)
    {
        QTest::mouseClick(&box(QString("surf_%1").arg(visibleRow)), Qt::LeftButton);
        editor().findChild<QAction*>(QString("surface_%1").arg(item))->trigger();
    }
    void page(int value) { control<QScrollBar>(editor(), "envscroll").setValue(value); }
    std::unique_ptr<ProjectModel> readBack(const char* name)
    {
        auto reread = std::make_unique<ProjectModel>();
        reread->appPath = app.path();
        LoadProjectFile(*reread, app.file(name));
        return reread;
    }

    // Runs the engine on the project from the main menu, through Run Anyway when the results of
    // a run before are not saved, and waits for its end; false when the run did not complete.
    bool runFromMainMenu()
    {
        if (shell->inputUnsaved())
            messages.answers.push_back(MessageAnswer::No);  // run the input as it stands: asked once
        clickLabel(shell->mainMenu(), "executerun");
        control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
        if (QWidget* save = shell->forms().find("saveoutform"); save && save->isVisible())
            control<QPushButton>(*save, "nosave").click();
        RunForm& run = shell->forms().form<RunForm>();
        if (!run.isVisible())
            return false;
        QTest::mouseClick(&control<QPushButton>(run, "Command1"), Qt::LeftButton);
        return control<QPushButton>(run, "Command3").isEnabled();
    }
};

}  // namespace haldrix::test
