#pragma once
// The building sketch editor "DrawForm": the level on screen drawn on a sheet of 90 by 60 cells,
// each zone in its colour, with the boxes of the sketch (grid size, floors and ceiling height of
// the level, building rotation), the zones' names and colours, the moves between levels, the
// readouts, the compass and the menus of the sketch (drawings, printing, drawing tools, erasing,
// display, 3-D view, units, help, window sizer, code alert). The drawing itself is the sketch
// (model/sketch): the sheet shows it and the tools change it, never a copy of the editor's own.
//
// The editor opens on the project's sketch file and leaves through Finished Sketch (or "<< Back"),
// which turns the sketch into the project's zones when something the zones come from changed
// since it opened (and otherwise leaves the project as it was), or through Cancel Changes (or the
// title bar), which leaves the project and its sketch file as they were when the editor opened.
// The windows it opened (3-D view, window sizer, drawing save and load) go with it. When another
// project takes the place of the one it was opened for, the editor goes with them and changes
// nothing of that project.
#include "model/sketch/sketch_notice.h"
#include "sketch/picture_printing.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

class QAction;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace haldrix {

class AppContext;
class BuildingSketch;
class ProjectBinding;
class CompassWidget;
class SketchCanvas;
class SketchEditor;
struct SketchAsOpened;

class DrawForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* formName = "DrawForm";
    explicit DrawForm(AppContext& context);
    ~DrawForm() override;

    // Opens the editor on the project's sketch and shows it. A sketch that cannot be read, or
    // whose levels cannot be written to their files, is told and the editor does not open
    // (false): the caller goes back to the main menu.
    bool open();

    // The green-building code's stringency alert, a notice with OK alone.
    void Comply189_Click(int index);

    // ---- Commands of the menus and buttons ----------------------------------------------------
    void finishSketch();        // "&Finished Sketch" and "<< Back"
    void cancelChanges();       // "&Cancel Changes, Return"
    void levelUp();             // "Up^"
    void levelDown();           // "Dn v"
    void eraseAll();            // "Erase &All"
    void cleanup();             // "&Cleanup"
    void view3D();              // "&3D-View"
    void close3D();             // "&Close 3D-View"
    void saveDrawing();         // "&Save Dwg..."
    void loadDrawing();         // "&Load Dwg..."
    void print();               // "&Print"
    void copyToClipboard();     // "Copy To Clip&board"
    void drawingSheetSetup();   // "Drawing Sheet Setup"
    void drawingTips();         // "Drawing Tips"
    // Opens a drawing file in place of the sketch on screen (the project's sketch file is
    // replaced only when the sketch is finished); a file that cannot be read is told and the
    // sketch on screen stays.
    void openDrawing(const std::string& path);

    SketchEditor& editor() { return *editor_; }
    SketchCanvas& canvas() { return *canvas_; }
    // Printing looks for the desktop's printers unless a test says otherwise.
    void setPrinterCheck(PrinterCheck check);

signals:
    // The editor closed without changing the project's zones (Cancel Changes, or a finish with
    // nothing to turn into zones): the main menu comes back as it was.
    void closed();
    // The editor closed through Finished Sketch: the main menu comes back with its run step
    // disabled until the zones have been described.
    void finished();
    // "Drawing &Tutorial": the sketch's help text in the help viewer.
    void helpWanted();
    // "Window Sizer": the window sizer.
    void windowSizerWanted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QWidget* buildPanel();
    void startEditor(BuildingSketch sketch);
    void firstRedraw();
    void leave();
    // What the form shows of the level on screen: its boxes, names and readouts.
    void showLevel();
    void showNames();
    void showReadouts();
    void released(bool changed);
    void boxEdited(QLineEdit* box);
    void boxFinished(QLineEdit* box);
    float headerValue(const QLineEdit* box) const;
    std::optional<SketchNotice> setHeaderValue(const QLineEdit* box, float value);
    void boxClicked(QLineEdit* box);
    void markInputUnsaved();

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    std::unique_ptr<SketchEditor> editor_;
    std::unique_ptr<SketchAsOpened> opened_;   // the project's sketch as the editor opened on it
    SketchCanvas* canvas_ = nullptr;
    CompassWidget* compass_ = nullptr;
    QLineEdit* names_[25] = {};
    QToolButton* swatches_[25] = {};
    QLineEdit* gridSize_ = nullptr;
    QLineEdit* floors_ = nullptr;
    QLineEdit* ceiling_ = nullptr;
    QLineEdit* rotation_ = nullptr;
    // The value of the grid size, floors or ceiling height box as its editing began: what the box
    // keeps when the number typed does not fit the sketch file.
    std::optional<float> valueBeforeEdit_;
    QLineEdit* level_ = nullptr;
    QLineEdit* zoneArea_ = nullptr;
    QLineEdit* coordinates_[2] = {};
    QLineEdit* stories_ = nullptr;
    QLineEdit* buildingArea_ = nullptr;
    QAction* tools_[3] = {};
    QAction* units_[3] = {};
    QAction* close3D_ = nullptr;
    PrinterCheck printerInstalled_;
    int inputSavedAtOpen_ = 0;
    // The zones awaited the zone step of a re-sketch finished before the editor opened: a way out
    // that converts nothing leaves them awaiting it.
    bool resketchedAtOpen_ = false;
    int sheetWidth_ = 0;    // what "Drawing Sheet Setup" last set the sheet's width to
};

}  // namespace haldrix
