// The sketch editor's form under the offscreen platform: drawn with the mouse, shown, printed,
// saved and loaded, left through each of its ways out.
#include "sketch/draw_form.h"

#include "common/app_context.h"
#include "common/project_document.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/support/accessibility_check.h"
#include "gui/support/list_click.h"
#include "gui/support/qt_application.h"
#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/sketch/building_sketch.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "platform/qt/folder_file_chooser.h"
#include "sketch/isometric_form.h"
#include "sketch/load_form.h"
#include "sketch/save_form.h"
#include "sketch/sketch_canvas.h"
#include "sketch/sketch_editor.h"
#include "sketch/sketch_picture.h"
#include "sketch/sketch_rules.h"
#include "sketch/zone_colours.h"
#include "support/files.h"
#include "support/scoped_services.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace haldrix {
namespace {

class DrawFormTest : public ::testing::Test {
protected:
    DrawFormTest()
    {
        test::qtApplication();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        context = std::make_unique<AppContext>(*document, services.messages, services.shell, services.files);
    }

    void writeSketch(const std::vector<SketchLevel>& levels, float grid = 2)
    {
        app.write("sketch/bld_mtx.all", crLfJoined(sketchFileLines(levels, grid, 0)));
    }

    // The editor opened on the project's sketch, with no printer installed.
    DrawForm& openForm()
    {
        DrawForm& form = context->forms().form<DrawForm>();
        form.setPrinterCheck([] { return false; });
        EXPECT_TRUE(form.open()) << services.lastShown();
        return form;
    }

    template <typename Widget>
    static Widget& control(QWidget& form, const char* name)
    {
        Widget* widget = form.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }

    const ProjectModel& model() const { return document->model(); }

    test::TempAppFolder app;
    test::ScopedServices services;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<AppContext> context;
};

// Pixels of `image` in `colour` inside a rectangle.
int pixelsOf(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

TEST_F(DrawFormTest, EveryDrawnCellShowsItsZonesColourWithTheNamesOverIt)
{
    writeSketch({blankLevel(1, 10)});
    DrawForm& form = openForm();
    SketchCanvas& canvas = form.canvas();
    form.editor().pickZone(1);
    test::drawCells(canvas, 11, 21, 30, 35);
    form.editor().pickZone(2);
    test::drawCells(canvas, 31, 21, 45, 35);
    form.editor().pickZone(16);
    test::drawCells(canvas, 25, 30, 40, 45);  // over parts of both
    const BuildingSketch& sketch = form.editor().sketch();
    ASSERT_FLOAT_EQ(sketch.zoneArea(16), 16 * 16 * 4);
    // Empty cells are white.
    const QImage drawnOnly = canvas.grab().toImage();
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (sketch.cell(row, column) == 0) {
                ASSERT_EQ(drawnOnly.pixel(cellCentrePixel(canvas.sheetRect(), row, column)) & 0xFFFFFF, 0xFFFFFFu)
                    << row << "," << column;
            }
    form.editor().chooseTool(SketchTool::DashedGuidelines);
    test::dragOnSheet(canvas, 0, 0, 890, 590);  // a guideline across every zone

    // Every drawn cell's centre shows its zone's colour, under the guideline's dots and the names
    // too, on screen and in the picture that is copied, saved and printed.
    const auto checkCells = [&](const QImage& image, const QRect& sheet, const char* what) {
        int drawn = 0;
        for (int row = 1; row <= sketchGridRows; ++row)
            for (int column = 1; column <= sketchGridColumns; ++column)
                if (const int zone = sketch.cell(row, column); zone > 0) {
                    ++drawn;
                    ASSERT_EQ(image.pixel(cellCentrePixel(sheet, row, column)) & 0xFFFFFF, zoneColour(zone))
                        << what << " " << row << "," << column;
                }
        EXPECT_EQ(drawn, 20 * 15 + 15 * 15 + 16 * 16 - (6 * 6 + 10 * 6)) << what;
    };
    const QImage shown = canvas.grab().toImage();
    checkCells(shown, canvas.sheetRect(), "on screen");
    const QImage picture = sketchPicture(form.editor());
    checkCells(picture, QRect(200, 0, 1800, 1200), "picture");

    // The zones' names are drawn (there is no printer): white letters on zone 1's black.
    const SketchZoneRecord& one = sketch.zoneRecord(1);
    const QRect nameArea(sheetPixel(canvas.sheetRect(), one.nameBoxX, one.nameBoxY).toPoint(),
                         sheetPixel(canvas.sheetRect(), one.nameBoxX + 40, one.nameBoxY - 10).toPoint());
    int light = 0;
    const QRect area = nameArea.normalized();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            light += qGray(shown.pixel(x, y)) > 160 ? 1 : 0;
    EXPECT_GT(light, 5);

    // The readouts follow: zone 16 chosen last, the building's area, the pointer.
    EXPECT_EQ(control<QLineEdit>(form, "zone_area").text(), "Zn area= 1024");
    EXPECT_EQ(control<QLineEdit>(form, "BldgArea").text().toStdString(),
              buildingAreaReadout(sketch.buildingFloorArea()));
    EXPECT_EQ(control<QLineEdit>(form, "Coordinates_0").text(), "X,Y= 178, 118");
    EXPECT_EQ(model().session.inputSaved, 0);
}

// On a level just added, the zones' names stand on the grey tracing of the rectangles copied from
// the level below: each in black (outlined in white) whatever its zone's colour, readable there;
// once the zone is drawn under it, in white on a dark zone.
TEST_F(DrawFormTest, ZoneNamesReadOverTheTracingOfALevelJustAdded)
{
    writeSketch({blankLevel(1, 10)});
    DrawForm& form = openForm();
    SketchCanvas& canvas = form.canvas();
    const int zones[] = {1, 2, 15};   // black, navy and yellow
    for (int i = 0; i < 3; ++i) {
        form.editor().pickZone(zones[i]);
        test::drawCells(canvas, 11 + 20 * i, 21, 28 + 20 * i, 35);
    }
    services.messages.answers = {MessageAnswer::Yes};
    form.levelUp();
    ASSERT_EQ(form.editor().sketch().currentLevel(), 2);
    ASSERT_EQ(form.editor().tracings().size(), 3u);

    const auto nameArea = [&](int zone) {
        const SketchZoneRecord& r = form.editor().sketch().zoneRecord(zone);
        return QRect(sheetPixel(canvas.sheetRect(), r.nameBoxX, r.nameBoxY).toPoint(),
                     sheetPixel(canvas.sheetRect(), r.nameBoxX + 40, r.nameBoxY - 10).toPoint())
            .normalized();
    };
    QImage shown = canvas.grab().toImage();
    for (int zone : zones) {
        ASSERT_GT(form.editor().sketch().zoneRecord(zone).nameBoxX, 0) << zone;
        EXPECT_GT(pixelsOf(shown, nameArea(zone), qRgb(0, 0, 0)), 10) << "zone " << zone << " on the tracing";
        EXPECT_GT(pixelsOf(shown, nameArea(zone), qRgb(255, 255, 255)), 10) << "zone " << zone << " on the tracing";
    }
    // Zone 1 drawn again on the new level: its name stands on black, in white.
    form.editor().pickZone(1);
    test::drawCells(canvas, 11, 21, 28, 35);
    shown = canvas.grab().toImage();
    const QRect one = nameArea(1);
    int light = 0;
    for (int y = one.top(); y <= one.bottom(); ++y)
        for (int x = one.left(); x <= one.right(); ++x)
            light += qGray(shown.pixel(x, y)) > 160 ? 1 : 0;
    EXPECT_GT(light, 10);
}

// Zone 1 named on level 1, a level added with "Up^" and its first zone drawn: the project's zones
// carry each level's own names, the default name where the user gave none.
TEST_F(DrawFormTest, EachLevelsZonesReachTheProjectWithThatLevelsNames)
{
    writeSketch({blankLevel(1, 10)});
    DrawForm& form = openForm();
    const auto nameBox = [&](int zone) -> QLineEdit& {
        return control<QLineEdit>(form, QString("znname_%1").arg(zone - 1).toLatin1().constData());
    };
    const auto typeName = [&](int zone, const char* name) {
        nameBox(zone).selectAll();
        QTest::keyClicks(&nameBox(zone), name);
    };
    typeName(1, "Lobby");
    form.editor().pickZone(1);
    test::drawCells(form.canvas(), 11, 11, 30, 30);
    services.messages.answers = {MessageAnswer::Yes};
    control<QPushButton>(form, "LevUp").click();
    ASSERT_EQ(form.editor().sketch().currentLevel(), 2);
    EXPECT_EQ(nameBox(1).text(), " Zone 2-1");
    form.editor().pickZone(1);
    test::drawCells(form.canvas(), 11, 11, 20, 30);
    typeName(2, "Reading Room");
    form.editor().pickZone(2);
    test::drawCells(form.canvas(), 21, 11, 30, 30);
    EXPECT_EQ(nameBox(1).text(), " Zone 2-1");
    EXPECT_EQ(nameBox(2).text(), "Reading Room");
    form.finishSketch();
    ASSERT_FALSE(form.isVisible()) << services.lastShown();

    const ProjectModel& m = model();
    ASSERT_EQ(m.zoning.zoneCount, 3);
    const std::pair<const char*, const char*> zones[] = {
        {"1-1", "Lobby"}, {"2-1", "Zone 2-1"}, {"2-2", "Reading Room"}};
    for (std::size_t z = 1; z <= 3; ++z) {
        EXPECT_EQ(m.zoning.zones[z].number, zones[z - 1].first);
        EXPECT_EQ(m.zoning.zones[z].name, zones[z - 1].second) << zones[z - 1].first;
    }
}

// Erase All asks one question, and every zone of the level erased takes its default name again,
// whether it is drawn again first or not.
TEST_F(DrawFormTest, EraseAllAsksOnceAndTreatsEveryZonesNameAlike)
{
    struct Case {
        const char* what;
        int levels;
        MessageAnswer answer;
        const char* title;
    };
    const Case cases[] = {
        {"the only level", 1, MessageAnswer::Ok, "Warning - Drawing at this floor level will be permanently removed."},
        {"the top level of two, erased and kept", 2, MessageAnswer::No,
         "Remove Top Floor?  Building Height to be Reduced!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SketchLevel> levels;
        for (int number = 1; number <= c.levels; ++number) {
            SketchLevel level = test::drawnLevel(number, {"1112223333"});
            level.zoneNames[1] = "Lobby";
            level.zoneNames[2] = "Office";
            level.zoneNames[3] = "Storage";
            levels.push_back(level);
        }
        writeSketch(levels);
        DrawForm& form = openForm();
        if (c.levels > 1)
            control<QPushButton>(form, "LevUp").click();
        ASSERT_EQ(form.editor().sketch().currentLevel(), c.levels);
        const auto name = [&](int zone) {
            return control<QLineEdit>(form, QString("znname_%1").arg(zone - 1).toLatin1().constData()).text().toStdString();
        };
        ASSERT_EQ(name(1), "Lobby");
        const std::size_t asked = services.messages.shown.size();
        services.messages.answers = {c.answer};
        form.eraseAll();
        ASSERT_EQ(services.messages.shown.size(), asked + 1);
        EXPECT_EQ(services.messages.shown.back().title, c.title);
        EXPECT_EQ(form.editor().sketch().levelCount(), c.levels);
        const std::string level = std::to_string(c.levels);
        for (int zone = 1; zone <= 3; ++zone)
            EXPECT_EQ(name(zone), " Zone " + level + "-" + std::to_string(zone)) << "zone " << zone;
        // Zone 1 drawn again takes back the name it had, as Finished Sketch gives it; the others
        // stay alike.
        form.editor().pickZone(1);
        test::drawCells(form.canvas(), 11, 11, 20, 20);
        EXPECT_EQ(name(1), "Lobby");
        for (int zone = 2; zone <= 3; ++zone)
            EXPECT_EQ(name(zone), " Zone " + level + "-" + std::to_string(zone)) << "zone " << zone;
    }
}

TEST_F(DrawFormTest, CloseThreeDViewIsOfferedOnlyWhileTheViewIsOpen)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    QAction& close = control<QAction>(form, "Close3D");
    EXPECT_FALSE(close.isEnabled());
    form.view3D();
    EXPECT_TRUE(close.isEnabled());
    close.trigger();
    EXPECT_FALSE(context->forms().form<IsometricForm>().isVisible());
    EXPECT_FALSE(close.isEnabled());
    // The view's own Close item and its title bar close it as well.
    form.view3D();
    control<QAction>(context->forms().form<IsometricForm>(), "Close3D").trigger();
    EXPECT_FALSE(close.isEnabled());
    form.view3D();
    context->forms().form<IsometricForm>().close();
    EXPECT_FALSE(close.isEnabled());
}

TEST_F(DrawFormTest, TheRotationBoxTakesZeroTo359DegreesAndTheViewShowsEveryQuarter)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5), 10, 2)});
    DrawForm& form = openForm();
    form.editor().pickZone(2);
    test::drawCells(form.canvas(), 40, 10, 60, 30);
    QLineEdit& rotation = control<QLineEdit>(form, "Rotation");
    rotation.selectAll();
    QTest::keyClicks(&rotation, "4a0.5");
    EXPECT_EQ(rotation.text(), "40.5");
    EXPECT_FLOAT_EQ(form.editor().sketch().rotation(), 40.5f);
    rotation.selectAll();
    QTest::keyClicks(&rotation, "405");  // the 5 would make 405 degrees
    EXPECT_EQ(rotation.text(), "40");
    QTest::keyClick(&rotation, Qt::Key_Return);
    EXPECT_EQ(rotation.text(), " 40");
    EXPECT_EQ(form.editor().sketch().rotationQuadrant(), 0);

    IsometricForm& view = context->forms().form<IsometricForm>();
    for (const char* degrees : {"0", "90", "359"}) {
        rotation.selectAll();
        QTest::keyClicks(&rotation, degrees);
        form.view3D();
        ASSERT_TRUE(view.isVisible()) << degrees;
        const QImage picture = view.picture();
        int drawn = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                drawn += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(drawn, 2000) << degrees;
        // The window panes are drawn in yellow on the faces.
        EXPECT_GT(pixelsOf(picture, picture.rect(), zoneColors[14]), 200) << degrees;
    }
    form.close3D();
    EXPECT_FALSE(view.isVisible());
}

TEST_F(DrawFormTest, ABuildingTooTallForTheViewIsDrawnOnlyWhenTheUserSaysSo)
{
    SketchLevel tower = test::drawnLevel(1, test::block(5, 5), 13, 20);  // 260 feet
    tower.zoneRecords[1] = {210, 380, 200, 400, 250, 350};
    writeSketch({tower});
    DrawForm& form = openForm();
    IsometricForm& view = context->forms().form<IsometricForm>();
    services.messages.answers = {MessageAnswer::No};
    form.view3D();
    EXPECT_EQ(services.messages.shown.back().title, "!Building Height Alert!");
    EXPECT_NE(services.lastShown().find("building height of  260 Feet."), std::string::npos) << services.lastShown();
    EXPECT_FALSE(view.isVisible());
    form.view3D();  // Yes
    EXPECT_TRUE(view.isVisible());
}

TEST_F(DrawFormTest, PrintingWithoutAPrinterWritesAPdfFile)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    const std::string sketchPdf = app.file("sketch.pdf");
    const std::string viewPdf = app.file("view.pdf");
    services.files.answers = {sketchPdf, viewPdf};
    form.print();
    ASSERT_EQ(services.files.requests.size(), 1u);
    EXPECT_EQ(services.files.requests[0].pattern, "*.pdf");
    // Offered beside the project (a new one: the projects folder) under a short name.
    EXPECT_EQ(services.files.requests[0].folder, app.file("projects"));
    EXPECT_EQ(services.files.requests[0].suggestedName, "Building Sketch.pdf");
    EXPECT_EQ(app.read("sketch.pdf").substr(0, 4), "%PDF");
    EXPECT_NE(services.lastShown().find("the drawing was written to the file " + sketchPdf), std::string::npos);
    EXPECT_EQ(model().session.printerMissing, 1);

    form.view3D();
    context->forms().form<IsometricForm>().printDrawing();
    EXPECT_EQ(app.read("view.pdf").substr(0, 4), "%PDF");
    // Cancelled: nothing printed, and said so.
    form.print();
    EXPECT_EQ(services.lastShown(), "Printing was cancelled: nothing was printed.");
}

TEST_F(DrawFormTest, ASavedPictureIsInTheFormatItsNameSays)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    SaveForm& save = context->forms().form<SaveForm>();
    form.saveDrawing();
    ASSERT_TRUE(save.isVisible());
    save.option(2).click();
    EXPECT_EQ(save.nameBox().text(), "New_Project.jpg");  // named for the project file
    save.chooser().setFolder(QString::fromStdString(app.path()));
    for (const auto& [name, format] : std::vector<std::pair<std::string, QByteArray>>{
             {"plan.jpg", "jpeg"}, {"plan.JPEG", "jpeg"}, {"plan.png", "png"}, {"plan.bmp", "bmp"}}) {
        form.saveDrawing();
        save.nameBox().setText(QString::fromStdString(name));
        save.save();
        EXPECT_FALSE(save.isVisible()) << services.lastShown();
        QImageReader reader(QString::fromStdString(app.file(name)));
        EXPECT_EQ(reader.format(), format) << name;
        EXPECT_EQ(reader.size(), QSize(2000, 1200)) << name;
    }
    // A name of no picture format is refused and the form stays open.
    form.saveDrawing();
    save.nameBox().setText("plan.gif");
    save.save();
    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(services.messages.shown.back().title, "Paint");
    EXPECT_FALSE(std::filesystem::exists(app.file("plan.gif")));
    save.cancel();

    // The 3-D view saves only its picture.
    form.view3D();
    context->forms().form<IsometricForm>().saveDrawing();
    EXPECT_FALSE(save.option(1).isVisible());
    EXPECT_FALSE(save.option(2).isVisible());
    save.nameBox().setText("view.jpg");
    save.save();
    EXPECT_EQ(QImageReader(QString::fromStdString(app.file("view.jpg"))).format(), "jpeg");
}

TEST_F(DrawFormTest, DrawingsAreListedBesideTheProjectsOwnFileElseInTheProjectsFolder)
{
    const auto listedIn = [this](const std::string& folder) {
        const QString listed = QDir(QString::fromStdString(drawingsFolder(model()))).canonicalPath();  // made when missing
        return listed == QDir(QString::fromStdString(app.file(folder))).canonicalPath();
    };
    EXPECT_TRUE(listedIn("projects"));  // a new project

    std::filesystem::create_directories(app.file("work"));
    app.write("work/office.inp", "x\n");
    document->edit(ProjectGroup::Identity | ProjectGroup::Session, [this](ProjectModel& m) {
        m.identity.projectFilePath = app.file("work/office.inp");
        m.session.projectFromFile = true;
        m.session.projectFromSample = true;
    });
    EXPECT_TRUE(listedIn("projects"));  // a sample: never the sample folder

    document->edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.projectFromSample = false; });
    EXPECT_TRUE(listedIn("work"));
}

TEST_F(DrawFormTest, SaveDwgSavesTheSketchOnScreenAndLoadDwgBringsItBack)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    const std::string sketchFile = app.read("sketch/bld_mtx.all");
    document->edit(ProjectGroup::Session, [](ProjectModel& m) {
        m.session.resketched = 1;
        m.session.inputSaved = 1;
    });
    DrawForm& form = openForm();
    form.editor().pickZone(4);
    test::drawCells(form.canvas(), 60, 10, 70, 20);  // not finished yet
    EXPECT_EQ(model().session.inputSaved, 0);

    SaveForm& save = context->forms().form<SaveForm>();
    form.saveDrawing();
    save.chooser().setFolder(QString::fromStdString(app.path()));
    save.option(1).click();
    save.nameBox().setText("plan.wri");
    save.save();
    EXPECT_EQ(app.read("plan.wri"), crLfJoined(form.editor().sketch().sketchFileLines()));
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchFile);
    // Saving a drawing is not saving the project.
    EXPECT_EQ(model().session.inputSaved, 0);
    EXPECT_EQ(model().session.resketched, 1);

    // Erased, then loaded back from the drawing.
    services.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    form.eraseAll();
    EXPECT_FLOAT_EQ(form.editor().sketch().buildingFloorArea(), 0);
    LoadForm& load = context->forms().form<LoadForm>();
    form.loadDrawing();
    ASSERT_TRUE(load.isVisible());
    load.chooser().setFolder(QString::fromStdString(app.path()));
    load.choose("plan.wri");
    load.load();
    EXPECT_FALSE(load.isVisible());
    EXPECT_EQ(form.editor().sketch().cell(10, 60), 4);
    EXPECT_FLOAT_EQ(form.editor().sketch().zoneArea(4), 121 * 4);
    // OK with no file chosen, or a file that is no drawing: "File Error", the sketch stays.
    form.loadDrawing();
    load.load();
    EXPECT_EQ(services.messages.shown.back().title, "Editor");
    app.write("notes.wri", "Not a drawing\r\n");
    form.openDrawing(app.file("notes.wri"));
    EXPECT_EQ(services.messages.shown.back().title, "Editor");
    EXPECT_EQ(form.editor().sketch().cell(10, 60), 4);
}

// A drawing named with letters beyond ASCII, in a folder so named: the file bears the name as
// typed (UTF-8, the file system's encoding), Load Dwg lists it so and picking it loads it; a
// picture is saved under such a name too.
TEST_F(DrawFormTest, DrawingsNamedBeyondAsciiAreSavedListedAndLoadedUnderTheirNames)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    form.editor().pickZone(4);
    test::drawCells(form.canvas(), 60, 10, 70, 20);
    const std::string folder = app.file("B\xC3\xBCro");  // "Büro"
    const std::string drawing = "plan \xC3\xA9t\xC3\xA9.wri";  // "plan été.wri"
    std::filesystem::create_directories(folder);

    SaveForm& save = context->forms().form<SaveForm>();
    form.saveDrawing();
    ASSERT_TRUE(save.chooser().setFolderPath(folder));
    save.option(1).click();
    save.nameBox().setText(QString::fromUtf8(drawing.c_str()));
    save.save();
    EXPECT_FALSE(save.isVisible()) << services.lastShown();
    EXPECT_EQ(testsupport::readFile(folder + "/" + drawing), crLfJoined(form.editor().sketch().sketchFileLines()));
    form.saveDrawing();
    save.option(2).click();
    save.nameBox().setText(QString::fromUtf8("plan \xC3\xA9t\xC3\xA9.png"));
    save.save();
    EXPECT_EQ(QImageReader(QString::fromUtf8((folder + "/plan \xC3\xA9t\xC3\xA9.png").c_str())).format(), "png");

    services.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    form.eraseAll();
    LoadForm& load = context->forms().form<LoadForm>();
    form.loadDrawing();
    ASSERT_TRUE(load.chooser().setFolderPath(folder));
    ASSERT_TRUE(test::clickListItem(control<QListWidget>(load, "File1"), QString::fromUtf8(drawing.c_str())));
    control<QPushButton>(load, "OKButton").click();
    EXPECT_EQ(form.editor().sketch().cell(10, 60), 4) << services.lastShown();
}

// A drawing is the user's whole text: named without ".wri" (or with points of its own) it gets
// ".wri", so that Load Dwg lists it and loads it back.
TEST_F(DrawFormTest, ADrawingNamedWithoutItsExtensionGetsItAndIsListedByLoadDwg)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    form.editor().pickZone(4);
    test::drawCells(form.canvas(), 60, 10, 70, 20);
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"plan caf\xC3\xA9", "plan caf\xC3\xA9.wri"},
        {"plan v1.2 final", "plan v1.2 final.wri"},
        {"plan.WRI", "plan.WRI"},
        {"plan.txt", "plan.txt.wri"},
    };
    SaveForm& save = context->forms().form<SaveForm>();
    LoadForm& load = context->forms().form<LoadForm>();
    for (const auto& c : cases) {
        form.saveDrawing();
        ASSERT_TRUE(save.chooser().setFolderPath(app.path()));
        save.option(1).click();
        save.nameBox().setText(QString::fromUtf8(c.typed));
        save.save();
        EXPECT_FALSE(save.isVisible()) << services.lastShown();
        EXPECT_EQ(app.read(c.saved), crLfJoined(form.editor().sketch().sketchFileLines())) << c.typed;
        if (std::string(c.typed) != c.saved) {
            EXPECT_FALSE(std::filesystem::exists(app.file(c.typed))) << c.typed;
        }

        services.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
        form.eraseAll();
        form.loadDrawing();
        ASSERT_TRUE(load.chooser().setFolderPath(app.path()));
        ASSERT_TRUE(test::clickListItem(control<QListWidget>(load, "File1"), QString::fromUtf8(c.saved))) << c.saved;
        control<QPushButton>(load, "OKButton").click();
        EXPECT_EQ(form.editor().sketch().cell(10, 60), 4) << c.saved << ": " << services.lastShown();
    }
}

// The drawings of a project another program named in Latin-1, in a folder so named (made here
// byte for byte): the save and load forms list that folder, the drawing is offered under the
// project's own bytes and saved so, and a PDF print of the sketch goes into that folder.
TEST_F(DrawFormTest, DrawingsOfAProjectNamedInLatin1StayBesideItUnderItsBytes)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    const std::string folder = app.file("Dossier \xE9t\xE9");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string project = folder + "/caf\xE9 latin1.inp";
    app.write("Dossier \xE9t\xE9/caf\xE9 latin1.inp", "x\r\n");
    document->edit(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
        m.identity.projectFilePath = project;
        m.session.projectFromFile = true;
        m.session.projectFromSample = false;
    });
    DrawForm& form = openForm();
    SaveForm& save = context->forms().form<SaveForm>();
    form.saveDrawing();
    EXPECT_EQ(save.chooser().folderPath(), folder);
    EXPECT_EQ(save.nameBox().text(), QString::fromUtf8("caf\xC3\xA9 latin1.wri"));
    save.save();
    EXPECT_FALSE(save.isVisible()) << services.lastShown();
    EXPECT_TRUE(std::filesystem::exists(folder + "/caf\xE9 latin1.wri"));
    LoadForm& load = context->forms().form<LoadForm>();
    form.loadDrawing();
    EXPECT_EQ(load.chooser().folderPath(), folder);
    load.cancel();

    // Printed without a printer: the PDF file offered beside the project, written there.
    services.files.answers = {folder + "/caf\xE9 latin1 - Building Sketch.pdf"};
    form.print();
    ASSERT_EQ(services.files.requests.size(), 1u);
    EXPECT_EQ(services.files.requests[0].folder, folder);
    EXPECT_EQ(services.files.requests[0].suggestedName, "caf\xE9 latin1 - Building Sketch.pdf");
    EXPECT_EQ(testsupport::readFile(folder + "/caf\xE9 latin1 - Building Sketch.pdf").substr(0, 4), "%PDF")
        << services.lastShown();
    EXPECT_EQ(services.lastShown(),
              "No printer is installed: the drawing was written to the file " + paths::pathText(folder) +
                  "/caf\xE9 latin1 - Building Sketch.pdf.");
}

// Save Dwg asks before it replaces a file, as every save does: a drawing or picture named as a
// file there, or alike but for the case of any letter (any script, or Latin-1 bytes another
// program wrote), is that file; No leaves it and the form with what was typed, Yes replaces it
// under its own name and makes no second file. A name is the user's whole text, spaces at its
// start included, and a name without its kind's extension gets it.
TEST_F(DrawFormTest, SaveDwgAsksBeforeReplacingAFileOfTheNameOrAlikeButForCase)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    form.editor().pickZone(4);
    test::drawCells(form.canvas(), 60, 10, 70, 20);
    const std::string drawing = crLfJoined(form.editor().sketch().sketchFileLines());
    const std::string jpeg = "\xFF\xD8", png = "\x89PNG";
    const struct {
        const char* there;  // a file there before ("" none)
        const char* typed;
        const char* saved;
        std::string picture;  // how the picture file begins; empty for a drawing
    } cases[] = {
        {"Dwg.WRI", "dwg", "Dwg.WRI", ""},
        {"plan caf\xC3\xA9.wri", "PLAN CAF\xC3\x89", "plan caf\xC3\xA9.wri", ""},  // PLAN CAFÉ
        {"caf\xE9.wri", "CAF\xC3\x89.WRI", "caf\xE9.wri", ""},                     // Latin-1 café
        {"Office v1.2 final.jpg", "OFFICE V1.2 FINAL.JPG", "Office v1.2 final.jpg", jpeg},
        {"\xC3\xA9" "cole.jpg", "\xC3\x89" "COLE", "\xC3\xA9" "cole.jpg", jpeg},    // ÉCOLE
        {"  lead.wri", "  lead", "  lead.wri", ""},
        {"", "  lead", "  lead.wri", ""},
        {"", "  lead", "  lead.jpg", jpeg},
        {"", "plan v1.2", "plan v1.2.jpg", jpeg},
        {"", "plan.PNG", "plan.PNG", png},
    };
    SaveForm& save = context->forms().form<SaveForm>();
    int number = 0;
    for (const auto& c : cases) {
        const std::string folder = "case" + std::to_string(++number);
        std::filesystem::create_directories(app.file(folder));
        const std::string there = c.there, path = app.file(folder + "/" + c.saved);
        if (!there.empty())
            app.write(folder + "/" + there, "older\r\n");
        const auto saveTyped = [&](MessageAnswer answer) {
            services.messages.shown.clear();
            services.messages.answers = {answer};
            form.saveDrawing();
            EXPECT_TRUE(save.chooser().setFolderPath(app.file(folder)));
            save.option(c.picture.empty() ? 1 : 2).click();
            save.nameBox().setText(QString::fromUtf8(c.typed));
            save.save();
        };
        if (!there.empty()) {
            saveTyped(MessageAnswer::No);
            ASSERT_EQ(services.messages.shown.size(), 1u) << c.typed;
            EXPECT_EQ(services.messages.shown[0].title, "Save File");
            EXPECT_EQ(services.messages.shown[0].text,
                      "The file " + paths::pathText(path) + " already exists.  Do you want to replace it?");
            EXPECT_EQ(testsupport::readFile(path), "older\r\n") << c.typed;
            EXPECT_TRUE(save.isVisible()) << c.typed;
            EXPECT_EQ(save.nameBox().text(), QString::fromUtf8(c.typed));
            save.cancel();
        }
        saveTyped(MessageAnswer::Yes);
        EXPECT_EQ(services.messages.shown.size(), there.empty() ? 0u : 1u) << c.typed << ": " << services.lastShown();
        EXPECT_FALSE(save.isVisible()) << c.typed << ": " << services.lastShown();
        const std::string written = testsupport::readFile(path);
        if (c.picture.empty())
            EXPECT_EQ(written, drawing) << c.typed;
        else
            EXPECT_EQ(written.substr(0, c.picture.size()), c.picture) << c.typed;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.file(folder)),
                                std::filesystem::directory_iterator()),
                  1)
            << c.typed;
    }
}

// On this system "\" is a character of a name: a drawing and a picture saved into the folder
// "a\b" (beside the folder a with b in it) are written there and Load Dwg brings the drawing back
// from there; "x\y.wri" beside the folder x with y.wri in it is its own file, asked about and
// replaced when picked, and loaded when picked, while the other is never read or replaced.
TEST_F(DrawFormTest, ABackslashIsACharacterOfADrawingsName)
{
    namespace fs = std::filesystem;
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    form.editor().pickZone(4);
    test::drawCells(form.canvas(), 60, 10, 70, 20);
    const std::string drawing = crLfJoined(form.editor().sketch().sketchFileLines());
    fs::create_directories(app.file("a/b"));
    fs::create_directories(app.file("a\\b"));
    fs::create_directories(app.file("x"));
    const std::string slashed = "the drawing of the folder x\r\n";
    app.write("x/y.wri", slashed);
    app.write("x\\y.wri", "older\r\n");

    SaveForm& save = context->forms().form<SaveForm>();
    for (int option : {1, 2}) {
        form.saveDrawing();
        ASSERT_TRUE(save.chooser().setFolderPath(app.file("a\\b")));
        save.option(option).click();
        save.nameBox().setText("plan");
        save.save();
        EXPECT_FALSE(save.isVisible()) << services.lastShown();
    }
    EXPECT_EQ(app.read("a\\b/plan.wri"), drawing);
    EXPECT_EQ(app.read("a\\b/plan.jpg").substr(0, 2), "\xFF\xD8");
    EXPECT_TRUE(fs::is_empty(app.file("a/b")));

    services.messages.answers = {MessageAnswer::Yes};
    form.saveDrawing();
    ASSERT_TRUE(save.chooser().setFolderPath(app.path()));
    save.option(1).click();
    ASSERT_TRUE(test::clickListItem(control<QListWidget>(save, "File1"), "x\\y.wri"));
    save.save();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              "The file " + app.file("x\\y.wri") + " already exists.  Do you want to replace it?");
    EXPECT_EQ(app.read("x\\y.wri"), drawing);
    EXPECT_EQ(app.read("x/y.wri"), slashed);

    // Erased, then loaded back from each drawing.
    LoadForm& load = context->forms().form<LoadForm>();
    for (const std::string& folder : {app.path(), app.file("a\\b")}) {
        services.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
        form.eraseAll();
        ASSERT_FLOAT_EQ(form.editor().sketch().buildingFloorArea(), 0);
        form.loadDrawing();
        ASSERT_TRUE(load.chooser().setFolderPath(folder));
        ASSERT_TRUE(test::clickListItem(control<QListWidget>(load, "File1"),
                                        folder == app.path() ? "x\\y.wri" : "plan.wri"));
        control<QPushButton>(load, "OKButton").click();
        EXPECT_EQ(form.editor().sketch().cell(10, 60), 4) << folder << ": " << services.lastShown();
    }
}

// A drawing or picture named as a folder that is there is refused at once, naming the folder:
// no question to replace it, and the form keeps what the user typed.
TEST_F(DrawFormTest, SaveDwgRefusesANameThatIsAFolder)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    std::filesystem::create_directories(app.file("fold.wri"));
    std::filesystem::create_directories(app.file("fold.jpg"));
    SaveForm& save = context->forms().form<SaveForm>();
    for (int option : {1, 2}) {
        services.messages.shown.clear();
        form.saveDrawing();
        ASSERT_TRUE(save.chooser().setFolderPath(app.path()));
        save.option(option).click();
        save.nameBox().setText("fold");
        save.save();
        const std::string folder = app.file(option == 1 ? "fold.wri" : "fold.jpg");
        ASSERT_EQ(services.messages.shown.size(), 1u) << option;
        EXPECT_EQ(services.messages.shown[0].title, "Paint");
        EXPECT_EQ(services.messages.shown[0].text,
                  "File Error\n\n" + folder + " is a folder.  Please choose another name for the file.");
        EXPECT_TRUE(save.isVisible());
        EXPECT_EQ(save.nameBox().text(), "fold");
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        save.cancel();
    }
}

// A drawing or picture saved over a file the user made read-only is refused at once, saying so, and
// the file keeps its bytes; one saved under a name that is a link is asked about, and the file the
// link leads to takes it while the link stays.
TEST_F(DrawFormTest, SaveDwgKeepsAReadOnlyFileAndWritesThroughALink)
{
    namespace fs = std::filesystem;
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    DrawForm& form = openForm();
    SaveForm& save = context->forms().form<SaveForm>();
    fs::create_directories(app.file("elsewhere"));
    for (const char* extension : {".wri", ".jpg"}) {
        app.write(std::string("locked") + extension, "kept");
        ASSERT_EQ(::chmod(app.file(std::string("locked") + extension).c_str(), 0444), 0);
        app.write(std::string("elsewhere/aimed") + extension, "earlier");
        fs::create_symlink(std::string("elsewhere/aimed") + extension, app.file(std::string("linked") + extension));
    }
    for (int option : {1, 2}) {
        const std::string extension = option == 1 ? ".wri" : ".jpg";
        SCOPED_TRACE(extension);
        const auto saveAs = [&](const char* name) {
            services.messages.shown.clear();
            form.saveDrawing();
            ASSERT_TRUE(save.chooser().setFolderPath(app.path()));
            save.option(option).click();
            save.nameBox().setText(name);
            save.save();
        };
        saveAs("locked");
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, "File Error\n\n" + app.file("locked" + extension) +
                                                       " is read-only.  Please choose another name for the file.");
        EXPECT_TRUE(save.isVisible());
        EXPECT_EQ(app.read("locked" + extension), "kept");
        save.cancel();

        services.messages.answers = {MessageAnswer::Yes};
        saveAs("linked");
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].text, replaceQuestion(app.file("linked" + extension)));
        EXPECT_FALSE(save.isVisible()) << services.lastShown();
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(app.file("linked" + extension))));
        EXPECT_NE(app.read("elsewhere/aimed" + extension), "earlier");
    }
    EXPECT_EQ(app.read("elsewhere/aimed.wri"), crLfJoined(form.editor().sketch().sketchFileLines()));
}

// The grid size, floors and ceiling height boxes take a number the sketch file holds within the 10
// characters of its line, as typed where it fits them (a grid size typed 9999999999, which single
// precision holds as 1e10, is shown and written as typed), and refuse one it cannot hold, quoting
// it as typed, the box and the sketch keeping the value they had.
TEST_F(DrawFormTest, ABoxTakesWhatTheSketchFileHoldsAndQuotesWhatItRefusesAsTyped)
{
    writeSketch({test::drawnLevel(1, test::block(3, 3))});
    DrawForm& form = openForm();
    const std::string huge = "1" + std::string(29, '0');
    const struct {
        const char* box;
        std::string typed;
        const char* title;  // of the refusal; empty: taken
        std::string refusal;
        const char* shown;  // the box once left
    } cases[] = {
        {"gridsize", "9999999999", "", "", "9999999999"},
        {"gridsize", huge, "Drawing Grid Size",
         "The grid size \"" + huge + "\" does not fit the 10 characters the sketch file holds for it.  The grid size "
         "stays 9999999999.", "9999999999"},
        {"ceiling_ht", "12.5", "", "", "12.5"},
        {"ceiling_ht", "123456789012", "Ceiling Height",
         "The ceiling height \"123456789012\" does not fit the 10 characters the sketch file holds for it.  The "
         "ceiling height stays 12.5.", "12.5"},
        {"num_floors", "123456789012", "Number of Floors",
         "The number of floors \"123456789012\" does not fit the 10 characters the sketch file holds for it.  The "
         "number of floors stays 1.", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        QLineEdit& box = control<QLineEdit>(form, c.box);
        services.messages.shown.clear();
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, QString::fromStdString(c.typed));
        QTest::keyClick(&box, Qt::Key_Return);
        if (*c.title) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].title, c.title);
            EXPECT_EQ(services.messages.shown[0].text, c.refusal);
        } else {
            EXPECT_TRUE(services.messages.shown.empty()) << services.lastShown();
        }
        EXPECT_EQ(box.text().toStdString(), c.shown);
    }
    const std::vector<std::string> lines = form.editor().sketch().sketchFileLines();
    EXPECT_EQ(lines[0], "Grid Size   :9999999999");
    EXPECT_EQ(lines[2], "No. of Flrs : 1");
    EXPECT_EQ(lines[3], "Room Height : 12.5");
}

// What Save Dwg writes, Load Dwg opens again: a grid size of 15000 (typed "1e5000", the key filter
// dropping the "e") makes a floor area of 135,000,000,000, which does not fit the ten characters the
// drawing holds for it. Save Dwg refuses it naming the value and writes nothing; at a grid size
// whose areas fit, the same drawing is saved and opens again.
TEST_F(DrawFormTest, SaveDwgRefusesADrawingLoadDwgCouldNotOpen)
{
    writeSketch({test::drawnLevel(1, test::block(30, 20))});
    DrawForm& form = openForm();
    QLineEdit& grid = control<QLineEdit>(form, "gridsize");
    grid.selectAll();
    QTest::keyClicks(&grid, "1e5000");
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_FLOAT_EQ(form.editor().sketch().gridSize(), 15000);
    SaveForm& save = context->forms().form<SaveForm>();
    const auto saveAsBig = [&] {
        services.messages.shown.clear();
        form.saveDrawing();
        ASSERT_TRUE(save.chooser().setFolderPath(app.path()));
        save.option(1).click();
        save.nameBox().setText("big");
        save.save();
    };
    saveAsBig();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Paint");
    EXPECT_EQ(services.messages.shown[0].text,
              "File Error\n\n" + app.file("big.wri") +
                  " was not saved, as Load Dwg could not open it again.\n\nIn level 1 of the drawing, the floor area "
                  "\"135000000000\" does not fit the 10 characters read from column 14.");
    EXPECT_TRUE(save.isVisible());
    EXPECT_FALSE(std::filesystem::exists(app.file("big.wri")));
    save.cancel();

    grid.selectAll();
    QTest::keyClicks(&grid, "130");
    QTest::keyClick(&grid, Qt::Key_Return);
    ASSERT_FLOAT_EQ(form.editor().sketch().gridSize(), 130);
    saveAsBig();
    EXPECT_FALSE(save.isVisible()) << services.lastShown();
    const OpenedSketch reopened = BuildingSketch::openDrawing(document->model(), app.file("big.wri"));
    EXPECT_FALSE(reopened.failed) << (reopened.notices.empty() ? "" : reopened.notices[0].text);
    EXPECT_FLOAT_EQ(reopened.sketch.gridSize(), 130);
}

// The drawing and the picture of a project are offered under the project file's whole name: a
// point, a colon or a backslash in it is the user's text, and only ".inp" in any case is left off.
TEST_F(DrawFormTest, TheDrawingAndPictureAreOfferedUnderTheProjectsWholeName)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    const struct {
        const char* project;
        const char* offered;  // without the kind's extension
    } cases[] = {
        {"Meeting 10:30 v1.2.inp", "Meeting 10:30 v1.2"},
        {"mixed.Inp", "mixed"},
        {"C:plan\\v2.INP", "C:plan\\v2"},
    };
    DrawForm& form = openForm();
    SaveForm& save = context->forms().form<SaveForm>();
    for (const auto& c : cases) {
        app.write(c.project, "x\r\n");
        document->edit(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
            m.identity.projectFilePath = app.file(c.project);
            m.session.projectFromFile = true;
            m.session.projectFromSample = false;
        });
        form.saveDrawing();
        ASSERT_TRUE(save.isVisible()) << c.project;
        EXPECT_EQ(save.chooser().folderPath(), app.path()) << c.project;
        save.option(2).click();
        EXPECT_EQ(save.nameBox().text(), QString::fromUtf8(c.offered) + ".jpg") << c.project;
        save.option(1).click();
        EXPECT_EQ(save.nameBox().text(), QString::fromUtf8(c.offered) + ".wri") << c.project;
        save.save();
        EXPECT_FALSE(save.isVisible()) << c.project << ": " << services.lastShown();
        EXPECT_EQ(app.read(std::string(c.offered) + ".wri"), crLfJoined(form.editor().sketch().sketchFileLines()))
            << c.project;
    }
}

// A damaged drawing chosen in the Load Dwg form is refused with a message naming the file and the
// line; the sketch on screen, its level files and the project's sketch file stay as they were.
TEST_F(DrawFormTest, LoadDwgRefusesADamagedDrawingAndKeepsTheSketch)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5)), test::drawnLevel(2, test::block(4, 4))});
    const std::string sketchFile = app.read("sketch/bld_mtx.all");
    DrawForm& form = openForm();
    form.editor().pickZone(4);
    test::drawCells(form.canvas(), 60, 10, 70, 20);  // not finished yet
    const std::vector<SketchLevel> onScreen = form.editor().sketch().levels();
    const std::string levelFiles = app.read("sketch/bld_mtx.i1") + app.read("sketch/bld_mtx.i2");

    // The office sample's drawing without the line of zone 3 on level 2.
    app.copyFixture("drawings/office.wri", "office.wri");
    std::vector<std::string> lines = readTextLines(app.file("office.wri"));
    lines.erase(lines.begin() + 99);
    app.write("office.wri", crLfJoined(lines));
    LoadForm& load = context->forms().form<LoadForm>();
    form.loadDrawing();
    ASSERT_TRUE(load.isVisible());
    load.chooser().setFolder(QString::fromStdString(app.path()));
    load.choose("office.wri");
    const std::size_t shown = services.messages.shown.size();
    load.load();
    ASSERT_EQ(services.messages.shown.size(), shown + 1);
    const auto& refusal = services.messages.shown.back();
    EXPECT_EQ(refusal.title, "Editor");
    EXPECT_EQ(refusal.text.rfind("File Error\n\n", 0), 0u) << refusal.text;
    EXPECT_NE(refusal.text.find("office.wri, line 100: level 2 of the building matrix: the line of zone 3 is missing "
                                "or out of place: this line holds zone \"4\" in columns 10 and 11.\n\nThe sketch on "
                                "screen is unchanged."),
              std::string::npos)
        << refusal.text;
    EXPECT_FALSE(load.isVisible());
    ASSERT_TRUE(form.isVisible());

    const BuildingSketch& sketch = form.editor().sketch();
    ASSERT_EQ(sketch.levels().size(), onScreen.size());
    for (std::size_t l = 0; l < onScreen.size(); ++l) {
        EXPECT_EQ(sketch.levels()[l].cells, onScreen[l].cells) << "level " << l + 1;
        EXPECT_EQ(sketch.levels()[l].zoneNames, onScreen[l].zoneNames) << "level " << l + 1;
    }
    EXPECT_EQ(sketch.cell(15, 65), 4);
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchFile);
    EXPECT_EQ(app.read("sketch/bld_mtx.i1") + app.read("sketch/bld_mtx.i2"), levelFiles);
}

TEST_F(DrawFormTest, CancelChangesLeavesTheSketchAsTheEditorOpenedIt)
{
    writeSketch({test::drawnLevel(1, test::block(10, 5))});
    const std::string sketchFile = app.read("sketch/bld_mtx.all");
    app.write("other.wri", crLfJoined(sketchFileLines({test::drawnLevel(1, test::block(3, 3), 10, 1, 20, 70)}, 2, 0)));
    document->edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.inputSaved = 1; });
    DrawForm& form = openForm();
    QSignalSpy closed(&form, &DrawForm::closed);
    form.openDrawing(app.file("other.wri"));
    test::drawCells(form.canvas(), 1, 1, 5, 5);

    // Cancel answered Cancel, and the title bar's close answered Cancel: the editor stays.
    services.messages.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
    form.cancelChanges();
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(closed.count(), 0);
    services.messages.answers = {MessageAnswer::Ok};
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(services.messages.shown.back().title, "Warning - Drawing update will not occur");
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchFile);
    EXPECT_EQ(model().session.inputSaved, 1);
    EXPECT_EQ(model().session.resketched, 0);

    // Opened again: the sketch it had.
    openForm();
    EXPECT_FLOAT_EQ(form.editor().sketch().buildingFloorArea(), 50 * 4);
    EXPECT_EQ(form.editor().sketch().cell(40, 20), 1);
    EXPECT_EQ(form.editor().sketch().cell(1, 1), 0);
}

TEST_F(DrawFormTest, FinishedSketch)
{
    writeSketch({blankLevel(1, 10)});
    DrawForm& form = openForm();
    QSignalSpy finished(&form, &DrawForm::finished);
    // Nothing drawn: Cancel keeps drawing; OK returns without a building plan.
    services.messages.answers = {MessageAnswer::Cancel};
    form.finishSketch();
    EXPECT_EQ(services.messages.shown.back().title, "Building plan not drawn.");
    EXPECT_TRUE(form.isVisible());
    services.messages.answers = {MessageAnswer::Ok};
    control<QPushButton>(form, "Exit").click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(model().zoning.zoneCount, 0);

    // 4 levels of 25 zones are more than the 98 zones a project holds: refused, the editor stays.
    std::vector<SketchLevel> levels;
    for (int number = 1; number <= 4; ++number) {
        SketchLevel level = blankLevel(number, 10);
        for (int z = 1; z <= 25; ++z)
            level.cells[static_cast<std::size_t>(2 * z)][5] = static_cast<std::uint8_t>(z);
        levels.push_back(level);
    }
    writeSketch(levels);
    openForm();
    form.finishSketch();  // nothing changed: nothing to turn into zones
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(model().zoning.zoneCount, 0);
    openForm();
    form.editor().sketch().setRotation(10);
    form.finishSketch();
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(services.lastShown().find("98"), std::string::npos) << services.lastShown();
    EXPECT_EQ(finished.count(), 1);

    // Drawn: the zones of the sketch.
    services.messages.answers = {MessageAnswer::Ok};
    form.eraseAll();  // level 1's 25 zones go
    form.finishSketch();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(model().zoning.zoneCount, 75);
    EXPECT_EQ(model().session.resketched, 1);
}

// A zone drawn over part of its own cells stands where it stood: its label shows at the place the
// project holds, which is what Finished Sketch keeps, nothing changed. Drawn onto new cells, its
// label follows the rectangle drawn.
TEST_F(DrawFormTest, AZoneDrawnOverItsOwnCellsShowsItsLabelWhereTheProjectHoldsIt)
{
    SketchLevel level = test::drawnLevel(1, test::block(10, 10));  // columns 20-29, rows 31-40
    const SketchZoneRecord held{236, 360, 190, 400, 290, 300};
    level.zoneRecords[1] = held;
    writeSketch({level});
    const std::string fileBefore = app.read("sketch/bld_mtx.all");
    DrawForm& form = openForm();
    QSignalSpy closed(&form, &DrawForm::closed);
    form.editor().pickZone(1);
    test::drawCells(form.canvas(), 20, 31, 24, 35);
    EXPECT_EQ(form.editor().sketch().zoneRecord(1), held);
    form.finishSketch();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), fileBefore);

    openForm();
    form.editor().pickZone(1);
    test::drawCells(form.canvas(), 20, 31, 34, 35);
    const SketchZoneRecord drawn = form.editor().sketch().zoneRecord(1);
    EXPECT_EQ(drawn.rectX2, 340);
    EXPECT_EQ(drawn.rectY1, 350);
    EXPECT_NE(drawn.nameBoxX, held.nameBoxX);
}

TEST_F(DrawFormTest, TheBoxesOfTheSketch)
{
    writeSketch({test::drawnLevel(1, test::block(10, 10))});
    DrawForm& form = openForm();
    const BuildingSketch& sketch = form.editor().sketch();
    // Typed in order, 3.5 is 3.5.
    QLineEdit& ceiling = control<QLineEdit>(form, "ceiling_ht");
    ceiling.selectAll();
    QTest::keyClicks(&ceiling, "3.5");
    EXPECT_FLOAT_EQ(sketch.ceilingHeight(), 3.5f);
    QLineEdit& floors = control<QLineEdit>(form, "num_floors");
    floors.selectAll();
    QTest::keyClicks(&floors, "3.");
    EXPECT_EQ(floors.text(), "3");
    EXPECT_EQ(control<QLineEdit>(form, "Stories").text(), "Stories= 3");
    EXPECT_EQ(control<QLineEdit>(form, "BldgArea").text(), "BldArea= 1200");
    // A grid size of 0 is refused when the box is left; the size before stays.
    QLineEdit& grid = control<QLineEdit>(form, "gridsize");
    grid.selectAll();
    QTest::keyClicks(&grid, "0");
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(services.messages.shown.back().title, "Drawing Grid Size");
    EXPECT_EQ(grid.text(), "2");
    EXPECT_FLOAT_EQ(sketch.gridSize(), 2);

    // Drawing Sheet Setup: 200 feet across gives a grid of 2.5; 0 is refused; Cancel does nothing.
    services.messages.inputs = {std::string("200"), std::string("0"), std::nullopt};
    form.drawingSheetSetup();
    EXPECT_FLOAT_EQ(sketch.gridSize(), 2.5f);
    EXPECT_EQ(grid.text(), "2.5");
    EXPECT_NE(services.lastShown().find("will be 2.5 units per grid"), std::string::npos);
    form.drawingSheetSetup();
    EXPECT_FLOAT_EQ(sketch.gridSize(), 2.5f);
    EXPECT_EQ(services.messages.shown.back().title, "Drawing Grid Size");
    const std::size_t shown = services.messages.shown.size();
    form.drawingSheetSetup();
    EXPECT_EQ(services.messages.shown.size(), shown + 1);  // the question only
    EXPECT_EQ(services.messages.shown.back().title, "Drawing Scale");
}

TEST_F(DrawFormTest, EveryControlIsNamedAndItsAccessibleActionDoesWhatAClickDoes)
{
    writeSketch({test::drawnLevel(1, test::block(10, 10)), test::drawnLevel(2, test::block(5, 5))});
    DrawForm& form = openForm();
    form.view3D();
    form.saveDrawing();
    context->forms().form<SaveForm>().cancel();
    form.loadDrawing();
    context->forms().form<LoadForm>().cancel();
    for (QWidget* window : std::initializer_list<QWidget*>{&form, &context->forms().form<IsometricForm>(),
                                                         &context->forms().form<SaveForm>(),
                                                         &context->forms().form<LoadForm>()})
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << window->objectName().toStdString() << " " << widget->objectName().toStdString();
        }

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto act = [](QWidget& widget, const QString& action) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        ASSERT_TRUE(accessible && accessible->actionInterface());
        ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(action));
        accessible->actionInterface()->doAction(action);
        test::waitForAnimatedClick(widget);
    };
    // A swatch and a zone's name box pick the zone.
    act(control<QToolButton>(form, "swatch_6"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.editor().zone(), 7);
    act(control<QLineEdit>(form, "znname_11"), QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(form.editor().zone(), 12);
    // "Up^" moves up a level; on it, the rotation box tells what a rotation does.
    act(control<QPushButton>(form, "LevUp"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.editor().sketch().currentLevel(), 2);
    EXPECT_EQ(control<QLineEdit>(form, "znname_0").text(), " Zone 2-1");
    act(control<QLineEdit>(form, "Rotation"), QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(services.messages.shown.back().title, "Rotation Change");
    act(control<QLineEdit>(form, "gridsize"), QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(services.messages.shown.back().title, "Grid Size Change");
    act(control<QPushButton>(form, "LevDn"), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.editor().sketch().currentLevel(), 1);
    // "<< Back" finishes the sketch (the building turned, so that there is something to finish).
    form.editor().sketch().setRotation(10);
    act(control<QPushButton>(form, "Exit"), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(model().zoning.zoneCount, 2);
}

TEST_F(DrawFormTest, ANewDrawingTellsOfTheWindowSizerOnceAndTheMenusReachTheirForms)
{
    writeSketch({blankLevel(1, 10)});
    document->edit(ProjectGroup::Sketch | ProjectGroup::Identity, [](ProjectModel& m) {
        m.sketch.newSketch = 1;
        m.identity.energyCode = EnergyCode::Ashrae901_2016;
    });
    DrawForm& form = openForm();
    // Under 90.1-2016 the green-building code's window limits are not told.
    ASSERT_FALSE(services.messages.shown.empty());
    EXPECT_EQ(services.messages.shown.back().title, "Window Sizer");
    EXPECT_EQ(model().sketch.newSketch, 0);
    // The units menu shows only the project's units.
    EXPECT_TRUE(control<QWidget>(form, "sheet").isVisible());
    QAction* ip = form.findChild<QAction*>("draw_unit_1");
    QAction* si = form.findChild<QAction*>("draw_unit_2");
    ASSERT_TRUE(ip && si);
    EXPECT_TRUE(ip->isChecked() && ip->isEnabled());
    EXPECT_FALSE(si->isChecked() || si->isEnabled());

    QSignalSpy help(&form, &DrawForm::helpWanted);
    QSignalSpy sizer(&form, &DrawForm::windowSizerWanted);
    form.findChild<QAction*>("tutorial")->trigger();
    form.findChild<QAction*>("WinSizer")->trigger();
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(sizer.count(), 1);
    form.findChild<QAction*>("Issues")->trigger();
    EXPECT_EQ(services.messages.shown.back().title, "Drawing Tips");
    form.copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(2000, 1200));
}

TEST_F(DrawFormTest, ANewDrawingUnderTheGreenBuildingCodeTellsOfItsWindowLimits)
{
    writeSketch({blankLevel(1, 10)});
    document->edit(ProjectGroup::Sketch | ProjectGroup::Identity, [](ProjectModel& m) {
        m.sketch.newSketch = 1;
        m.identity.energyCode = EnergyCode::Ashrae189_2017;
    });
    openForm();
    ASSERT_GE(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[services.messages.shown.size() - 2].title, "Window Sizer");
    // A notice: the code is fixed in the editor, so it has nothing to cancel.
    EXPECT_EQ(services.messages.shown.back().title, "Green Buildings Standard Stringency Alert!");
    EXPECT_EQ(services.messages.shown.back().buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace haldrix
