#include "sketch/draw_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/project/project_model.h"
#include "model/sketch/isometric_view.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/qt/qt_printer_presence.h"
#include "sketch/compass_widget.h"
#include "sketch/isometric_form.h"
#include "sketch/load_form.h"
#include "sketch/save_form.h"
#include "sketch/sketch_canvas.h"
#include "sketch/sketch_editor.h"
#include "sketch/sketch_picture.h"
#include "sketch/sketch_rules.h"
#include "sketch/zone_colours.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>

#include <cmath>

namespace haldrix {

namespace {

constexpr const char* crlf = "\r\n";

// A box that takes only the texts a rule accepts (typed or pasted).
class RuleValidator : public QValidator {
public:
    RuleValidator(bool (*rule)(std::string_view), QObject* parent) : QValidator(parent), rule_(rule) {}
    State validate(QString& input, int&) const override
    {
        return rule_(toLatin1(input)) ? Acceptable : Invalid;
    }

private:
    bool (*rule_)(std::string_view);
};

QLineEdit* numberBox(const char* name, const char* accessibleName, bool (*rule)(std::string_view))
{
    auto* box = named(new QLineEdit, name);
    box->setAccessibleName(accessibleName);
    box->setValidator(new RuleValidator(rule, box));
    box->setFixedWidth(52);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLineEdit* readout(const char* name, const char* accessibleName, const char* tip)
{
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    box->setAccessibleName(accessibleName);
    box->setToolTip(tip);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

QIcon swatchIcon(std::uint32_t colour)
{
    QPixmap square(14, 14);
    square.fill(QColor::fromRgb(static_cast<QRgb>(colour)));
    return QIcon(square);
}

}  // namespace

DrawForm::DrawForm(AppContext& context) : context_(context), printerInstalled_(anyPrinterInstalled)
{
    setWindowTitle("HALDRIX Building Sketch");
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildPanel());
    canvas_ = named(new SketchCanvas, "sheet");
    layout->addWidget(canvas_, 1);
    setCentralWidget(central);
    buildMenus();
    connect(canvas_, &SketchCanvas::pointerMoved, this, &DrawForm::showReadouts);
    connect(canvas_, &SketchCanvas::released, this, &DrawForm::released);
    connect(&context_.forms().form<LoadForm>(), &LoadForm::drawingChosen, this, &DrawForm::openDrawing);
    binding_ = new ProjectBinding(context.document(), *this, [this] { leave(); });
}

DrawForm::~DrawForm() = default;

void DrawForm::setPrinterCheck(PrinterCheck check)
{
    printerInstalled_ = std::move(check);
    context_.forms().form<IsometricForm>().setPrinterCheck(printerInstalled_);
}

// ---- Building the form ---------------------------------------------------------------------------

void DrawForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    const auto item = [this](auto* menu, const char* name, const char* caption, auto command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, command);
        return action;
    };

    QMenu* file = bar->addMenu("&File");
    item(file, "SaveItem", "&Save Dwg...", &DrawForm::saveDrawing);
    item(file, "LoadItem", "&Load Dwg...", &DrawForm::loadDrawing);
    item(file, "PrintItem", "&Print", &DrawForm::print);
    item(file, "ToItem", "Copy To Clip&board", &DrawForm::copyToClipboard);
    file->addSeparator();
    item(file, "DoneSketch", "&Finished Sketch", &DrawForm::finishSketch);
    item(file, "finish", "&Cancel Changes, Return", &DrawForm::cancelChanges);

    QMenu* mode = bar->addMenu("&Draw Mode");
    auto* toolGroup = new QActionGroup(this);
    const SketchTool tools[3] = {SketchTool::RectangularZones, SketchTool::GridFillErase, SketchTool::DashedGuidelines};
    const char* toolNames[3] = {"boxbutton", "MatrixButton", "Guidelines"};
    const char* toolCaptions[3] = {"&Rectangular Zones", "&Grid Fill/Erase", "&Dashed Guidelines"};
    for (int i = 0; i < 3; ++i) {
        const SketchTool tool = tools[i];
        tools_[i] = item(mode, toolNames[i], toolCaptions[i], [this, tool] {
            if (editor_)
                editor_->chooseTool(tool);
        });
        tools_[i]->setCheckable(true);
        toolGroup->addAction(tools_[i]);
    }
    tools_[0]->setChecked(true);

    QMenu* edit = bar->addMenu("&Edit");
    item(edit, "Erase_area", "Erase &Window", [this] {
        if (!editor_)
            return;
        editor_->chooseWindowErase();
        tools_[0]->setChecked(true);
    });
    item(edit, "erase_dwg", "Erase &All", &DrawForm::eraseAll);

    QMenu* view = bar->addMenu("&View");
    item(view, "Redraw", "&Cleanup", &DrawForm::cleanup);
    item(view, "Refresh_grid", "&Refresh Grid", [this] { canvas_->update(); });
    item(view, "View3D", "&3D-View", &DrawForm::view3D);

    QMenu* unitsMenu = bar->addMenu("Drawing &Units");
    auto* unitGroup = new QActionGroup(this);
    units_[1] = named(unitsMenu->addAction("I-P Units"), "draw_unit_1");
    units_[2] = named(unitsMenu->addAction("SI Units"), "draw_unit_2");
    for (int u : {1, 2}) {
        units_[u]->setCheckable(true);
        unitGroup->addAction(units_[u]);
    }

    item(bar, "Dwg_Scale", "Drawing Sheet Setup", &DrawForm::drawingSheetSetup);
    close3D_ = item(bar, "Close3D", "&Close 3D-View", &DrawForm::close3D);
    // Only an open 3-D view can be closed.
    IsometricForm& view3D = context_.forms().form<IsometricForm>();
    close3D_->setEnabled(view3D.isVisible());
    connect(&view3D, &IsometricForm::openChanged, close3D_, &QAction::setEnabled);
    QMenu* help = bar->addMenu("&Help");
    item(help, "tutorial", "Drawing &Tutorial", [this] { emit helpWanted(); });
    item(bar, "Issues", "Drawing Tips", &DrawForm::drawingTips);
    // The window sizer loads its boxes into the project as it opens: beside a run it waits.
    item(bar, "WinSizer", "Window Sizer", [this] {
        if (binding_->mayAct())
            emit windowSizerWanted();
    });
    item(bar, "Comply189", "189.1-2017 Stringency Alert!",
         [this] { Comply189_Click(context_.document().model().identity.energyCode); });
}

QWidget* DrawForm::buildPanel()
{
    auto* panel = new QWidget;
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    const auto boxRow = [&](int row, const char* labelName, const char* caption, QLineEdit* box, const char* tip) {
        auto* label = named(new QLabel(caption), labelName);
        label->setBuddy(box);
        if (tip) {
            label->setToolTip(tip);
            box->setToolTip(tip);
        }
        boxes->addWidget(label, row, 0);
        boxes->addWidget(box, row, 1, Qt::AlignRight);
        connect(box, &QLineEdit::textEdited, this, [this, box] { boxEdited(box); });
        connect(box, &QLineEdit::editingFinished, this, [this, box] { boxFinished(box); });
        box->installEventFilter(this);
    };
    gridSize_ = numberBox("gridsize", "Grid Size", numberBoxTextAccepted);
    floors_ = numberBox("num_floors", "Num.Flrs./ Level", floorsTextAccepted);
    ceiling_ = numberBox("ceiling_ht", "CeilingHt./ Floor", numberBoxTextAccepted);
    rotation_ = numberBox("Rotation", "Bldg. Rotation", rotationTextAccepted);
    boxRow(0, "Text1", "Grid Size", gridSize_, nullptr);
    boxRow(1, "Text2", "Num.Flrs./ Level", floors_,
           "This is to set the number of repetitive (identical) floors at this building level.");
    floors_->setToolTip("Enter number of repeat floors.");
    boxRow(2, "Text3", "CeilingHt./ Floor", ceiling_, nullptr);
    boxRow(3, "Text4", "Bldg. Rotation", rotation_, "The building's rotation from north, 0 to 359 degrees.");

    level_ = readout("Level", "Level",
                     "Level indicates the vertical segment in the building -- not a floor or storey number.");
    auto* up = namedButton("Up^", "LevUp");
    up->setToolTip("Jumps up to one level above this one.");
    auto* down = namedButton("Dn v", "LevDn");
    down->setToolTip("Moves view to one level below this one.");
    connect(up, &QPushButton::clicked, this, &DrawForm::levelUp);
    connect(down, &QPushButton::clicked, this, &DrawForm::levelDown);
    boxes->addWidget(level_, 4, 0);
    auto* moves = new QHBoxLayout;
    moves->setSpacing(2);
    moves->addWidget(up);
    moves->addWidget(down);
    boxes->addLayout(moves, 4, 1);
    zoneArea_ = readout("zone_area", "Zone area", "Clicking on any zone name below will show the zone area here.");
    boxes->addWidget(zoneArea_, 5, 0, 1, 2);
    column->addLayout(boxes);

    // The legend: each zone's colour (a click picks the zone) and its name (a click picks it too).
    auto* legend = new QGridLayout;
    legend->setHorizontalSpacing(3);
    legend->setVerticalSpacing(2);
    for (int i = 0; i < levelZoneCount; ++i) {
        auto* swatch = named(new QToolButton, QString("swatch_%1").arg(i).toLatin1().constData());
        swatch->setIcon(swatchIcon(zoneColors[static_cast<std::size_t>(i)]));
        swatch->setAutoRaise(true);
        const QString zoneText = QString("Draw zone %1").arg(i + 1);
        swatch->setToolTip(zoneText);
        swatch->setAccessibleName(zoneText);
        connect(swatch, &QToolButton::clicked, this, [this, i] {
            if (editor_)
                editor_->pickZone(i + 1);
            showReadouts();
        });
        auto* name = named(new QLineEdit, QString("znname_%1").arg(i).toLatin1().constData());
        name->setMaxLength(19);
        name->setAccessibleName(QString("Name of zone %1").arg(i + 1));
        name->setFixedWidth(100);
        name->installEventFilter(this);
        connect(name, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!editor_)
                return;
            editor_->sketch().setZoneName(i + 1, toLatin1(text));
            canvas_->update();
        });
        swatches_[i] = swatch;
        names_[i] = name;
        const int row = i % 13;
        const int pair = i / 13;
        legend->addWidget(swatch, row, 2 * pair);
        legend->addWidget(name, row, 2 * pair + 1);
    }
    column->addLayout(legend);

    auto* bottom = new QHBoxLayout;
    compass_ = named(new CompassWidget, "compass");
    bottom->addWidget(compass_, 0, Qt::AlignTop);
    auto* readouts = new QVBoxLayout;
    readouts->setSpacing(2);
    coordinates_[0] = readout("Coordinates_0", "Global", "Shows cursor coordinates from lower left corner.");
    coordinates_[1] = readout("Coordinates_1", "Local", "Local coordinates show when mouse is clicked and moved.");
    stories_ = readout("Stories", "Stories", "Shows number of stories in building.");
    buildingArea_ = readout("BldgArea", "Building area", "Shows total building floor area.");
    for (QLineEdit* box : {coordinates_[0], coordinates_[1], stories_, buildingArea_})
        readouts->addWidget(box);
    auto* back = namedButton("<< Back", "Exit");
    back->setToolTip("Returns to the main menu.");
    connect(back, &QPushButton::clicked, this, &DrawForm::finishSketch);
    readouts->addWidget(back);
    bottom->addLayout(readouts, 1);
    column->addLayout(bottom);
    column->addStretch(1);
    return panel;
}

// ---- Opening and leaving -------------------------------------------------------------------------

bool DrawForm::open()
{
    context_.document().edit(ProjectGroup::Identity, [](ProjectModel& m) {
        m.identity.unitDecimals = m.identity.unitSystem == UnitSystem::IP ? 0 : 1;
    });
    const ProjectModel& model = context_.document().model();
    OpenedSketch opened = BuildingSketch::open(model);
    for (const SketchNotice& notice : opened.notices)
        context_.messages().box(notice.text, notice.title, MessageButtons::Ok, MessageIcon::Exclamation);
    if (opened.failed) {
        context_.messages().box("The building sketch cannot start: its files could not be read or written (see the "
                                "message before). Nothing was changed.",
                                "Building Sketch", MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    inputSavedAtOpen_ = model.session.inputSaved;
    resketchedAtOpen_ = model.session.resketched;
    startEditor(std::move(opened.sketch));
    opened_ = std::make_unique<SketchAsOpened>(sketchAsOpened(model, editor_->sketch()));
    // The building turned since the sketch was drawn (in project information) turns the walls at
    // Finished Sketch.
    if (const auto rotation = projectRotation(model)) {
        editor_->sketch().setRotation(static_cast<float>(rotationWithinOneTurn(*rotation)));
        showLevel();
    }
    setWindowTitle(fromLatin1("HALDRIX Building Sketch:... " + model.identity.projectName + "  " +
                              model.identity.energyCodeCaption));
    const bool ip = model.identity.unitSystem != UnitSystem::SI;
    units_[1]->setEnabled(ip);
    units_[1]->setChecked(ip);
    units_[2]->setEnabled(!ip);
    units_[2]->setChecked(!ip);
    context_.document().edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.projectInfoVisited = 1; });
    if (QScreen* screen = this->screen()) {
        // The whole work area but room for a title bar above.
        const QRect area = screen->availableGeometry();
        setGeometry(area.left(), area.top() + 30, area.width(), area.height() - 40);
    }
    present(*this);
    names_[0]->setFocus();  // not the grid-size box, where a stray key would change every area
    firstRedraw();
    return true;
}

void DrawForm::startEditor(BuildingSketch sketch)
{
    sketch.setRotation(static_cast<float>(rotationWithinOneTurn(sketch.rotation())));
    editor_ = std::make_unique<SketchEditor>(std::move(sketch), context_.messages());
    editor_->redraw();
    tools_[0]->setChecked(true);
    canvas_->setEditor(editor_.get());
    showLevel();
}

// The first picture of a new drawing tells of the window sizer, and, under the stricter codes,
// of the green-building code's window limits.
void DrawForm::firstRedraw()
{
    const ProjectModel& model = context_.document().model();
    if (model.sketch.newSketch == 1) {
        context_.messages().box(
            std::string("This is a new drawing, so you can save a great amount of time if you will indicate now "
                        "the sizes rather than waiting until after you exit the drawing routine.  If you return to the "
                        "main menu without saving window sizes, you will need to go into the zone description routine "
                        "section and indicate window sizes in each zone and on each wall. Though this is possible, it "
                        "may be time-consuming and undesirable.") +
                crlf + crlf +
                "If you wish to enter the window sizes automatically while you are drawing the building plans, Click "
                "the drop-down menu called, 'Window Sizer' in the top menu bar.",
            "Window Sizer", MessageButtons::Ok, MessageIcon::None);
        // The green-building code's window limits concern only projects on that code.
        if (model.identity.energyCode == EnergyCode::Ashrae189_2017)
            Comply189_Click(EnergyCode::Ashrae189_2017);
    }
    context_.document().edit(ProjectGroup::Sketch, [](ProjectModel& m) { m.sketch.newSketch = 0; });
}

void DrawForm::leave()
{
    // The windows opened from the editor go with it; the window sizer belongs to the definition
    // area and is found by its name.
    FormRegistry& forms = context_.forms();
    for (const char* name : {IsometricForm::formName, SaveForm::formName, LoadForm::formName, "WinAreaSel"})
        if (QWidget* opened = forms.find(name))
            opened->hide();
    hide();
}

void DrawForm::finishSketch()
{
    if (!editor_ || !binding_->mayAct())
        return;
    const FinishOutcome outcome = context_.document().edit(
        ProjectGroup::Identity | ProjectGroup::Zoning | ProjectGroup::Envelope | ProjectGroup::Sketch |
            ProjectGroup::Session,
        [&](ProjectModel& m) { return FinishSketch(m, editor_->sketch(), opened_.get(), nameWidthUnits); });
    for (const SketchNotice& notice : outcome.notices)
        context_.messages().box(notice.text, notice.title, MessageButtons::Ok, MessageIcon::Exclamation);
    if (outcome.replaced)
        context_.messages().box(outcome.replaced->text, outcome.replaced->title, MessageButtons::Ok,
                                MessageIcon::Information);
    if (outcome.result == FinishOutcome::Result::Refused)
        return;  // the editor stays open: the sketch can be mended and finished again
    if (outcome.result == FinishOutcome::Result::Unchanged || outcome.result == FinishOutcome::Result::SketchFileOnly) {
        // The zones stay as they were: no re-sketch, and the run waits for nothing. With nothing
        // changed at all the project stands as saved as it did.
        if (outcome.result == FinishOutcome::Result::Unchanged) {
            const int inputSaved = inputSavedAtOpen_;
            context_.document().edit(ProjectGroup::Session, [inputSaved](ProjectModel& m) { m.session.inputSaved = inputSaved; });
        } else {
            markInputUnsaved();
        }
        leave();
        emit closed();
        return;
    }
    if (outcome.result == FinishOutcome::Result::NotDrawn) {
        if (context_.messages().box(sketchNotDrawnQuestion.text, sketchNotDrawnQuestion.title,
                                    MessageButtons::OkCancel, MessageIcon::Exclamation) != MessageAnswer::Ok)
            return;
        const bool resketched = resketchedAtOpen_;
        context_.document().edit(ProjectGroup::Session,
                                 [resketched](ProjectModel& m) { acceptSketchNotDrawn(m, resketched); });
    }
    leave();
    emit finished();
}

void DrawForm::cancelChanges()
{
    if (!binding_->forOpenProject()) {
        leave();
        return;
    }
    if (context_.messages().box("Are you sure?  Drawing will revert to original status!  New sketching will not be "
                                "added!",
                                "Warning - Drawing update will not occur", MessageButtons::OkCancel,
                                MessageIcon::Exclamation) != MessageAnswer::Ok)
        return;
    // Beside a run the editor goes, its drawing given up, and the project stays as it is.
    if (!binding_->mayCancel())
        return;
    // The sketch file was not touched: the next opening shows the sketch as it was.
    const int inputSaved = inputSavedAtOpen_;
    const bool resketched = resketchedAtOpen_;
    context_.document().edit(ProjectGroup::Session, [inputSaved, resketched](ProjectModel& m) {
        m.session.resketched = resketched;
        m.session.inputSaved = inputSaved;
    });
    leave();
    emit closed();
}

void DrawForm::closeEvent(QCloseEvent* event)
{
    // The title bar's close is Cancel Changes, with its question (a hidden editor just closes).
    if (isVisible())
        cancelChanges();
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

// ---- The level on screen ---------------------------------------------------------------------

void DrawForm::showLevel()
{
    if (!editor_)
        return;
    const BuildingSketch& sketch = editor_->sketch();
    gridSize_->setText(fromLatin1(boxText(sketch.gridSize())));
    floors_->setText(fromLatin1(boxText(sketch.floorCount())));
    ceiling_->setText(fromLatin1(boxText(sketch.ceilingHeight())));
    rotation_->setText(fromLatin1(sketch.rotationText()));
    level_->setText(fromLatin1(levelReadout(sketch.currentLevel())));
    compass_->setRotation(sketch.rotation());
    showNames();
    showReadouts();
    canvas_->update();
}

void DrawForm::showNames()
{
    // Only a name that changed is set, so that a name being typed keeps its cursor.
    for (int i = 0; i < levelZoneCount; ++i)
        if (const QString name = fromLatin1(editor_->sketch().zoneName(i + 1)); names_[i]->text() != name)
            names_[i]->setText(name);
}

void DrawForm::showReadouts()
{
    if (!editor_)
        return;
    const BuildingSketch& sketch = editor_->sketch();
    zoneArea_->setText(fromLatin1(zoneAreaReadout(sketch.zoneArea(editor_->zone()))));
    buildingArea_->setText(fromLatin1(buildingAreaReadout(sketch.buildingFloorArea())));
    stories_->setText(fromLatin1(storiesReadout(sketch.storyCount())));
    coordinates_[0]->setText(fromLatin1(editor_->positionText()));
    coordinates_[1]->setText(fromLatin1(editor_->dragText()));
}

void DrawForm::markInputUnsaved()
{
    // Beside a run the drawing is the editor's alone: Finished Sketch, after the run, says what
    // becomes of the project's saved state.
    if (!binding_->reachesProject())
        return;
    context_.document().edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.inputSaved = 0; });
}

void DrawForm::released(bool changed)
{
    if (changed) {
        markInputUnsaved();
        giveBackDrawnZones(context_.document().model(), editor_->sketch(), opened_.get(), nameWidthUnits);
    }
    showNames();
    showReadouts();
}

void DrawForm::levelUp()
{
    editor_->levelUp();
    showLevel();
}

void DrawForm::levelDown()
{
    editor_->levelDown();
    showLevel();
}

void DrawForm::eraseAll()
{
    if (editor_ && editor_->eraseAll())
        showLevel();
}

void DrawForm::cleanup()
{
    editor_->redraw();
    canvas_->update();
}

// ---- The boxes -----------------------------------------------------------------------------------

// The grid size, floors or ceiling height as the sketch holds it, for its box.
float DrawForm::headerValue(const QLineEdit* box) const
{
    const BuildingSketch& sketch = editor_->sketch();
    return box == gridSize_ ? sketch.gridSize() : box == floors_ ? sketch.floorCount() : sketch.ceilingHeight();
}

// Sets the value of the grid size, floors or ceiling height box; a grid size not above 0 is
// refused with its notice.
std::optional<SketchNotice> DrawForm::setHeaderValue(const QLineEdit* box, float value)
{
    BuildingSketch& sketch = editor_->sketch();
    if (box == gridSize_)
        return sketch.setGridSize(value);
    if (box == floors_)
        sketch.setFloorCount(value);
    else
        sketch.setCeilingHeight(value);
    return std::nullopt;
}

// Every change of a box's text takes effect at once, a number the sketch file cannot hold (and a
// grid size not above 0) aside; the box is tidied when it is left.
void DrawForm::boxEdited(QLineEdit* box)
{
    if (!editor_)
        return;
    const double value = numberOf(toLatin1(box->text()));
    if (box == rotation_) {
        editor_->sketch().setRotation(static_cast<float>(value));
        compass_->setRotation(value);
    } else if (box == gridSize_ || box == floors_ || box == ceiling_) {
        valueBeforeEdit_ = valueBeforeEdit_.value_or(headerValue(box));
        if (sketchHeaderValueText(value) && (box != gridSize_ || value > 0))
            setHeaderValue(box, static_cast<float>(value));
    }
    showReadouts();
}

void DrawForm::boxFinished(QLineEdit* box)
{
    if (!editor_)
        return;
    const std::optional<float> before = std::exchange(valueBeforeEdit_, std::nullopt);
    if (box == rotation_) {
        rotation_->setText(fromLatin1(editor_->sketch().rotationText()));
    } else if (box == gridSize_ || box == floors_ || box == ceiling_) {
        // A number the sketch file cannot hold is refused as typed, and the box keeps its value.
        const std::string typed = toLatin1(box->text());
        const bool grid = box == gridSize_;
        const float kept = before.value_or(headerValue(box));
        SketchNotice refused{grid ? "Drawing Grid Size" : box == floors_ ? "Number of Floors" : "Ceiling Height",
                             sketchBoxRefusal(grid ? "grid size" : box == floors_ ? "number of floors" : "ceiling height",
                                              typed, kept)};
        if (!refused.text.empty())
            setHeaderValue(box, kept);
        else if (grid)
            refused = setHeaderValue(box, static_cast<float>(numberOf(typed))).value_or(SketchNotice{});
        box->setText(fromLatin1(boxText(headerValue(box))));
        if (!refused.text.empty())
            context_.messages().box(refused.text, refused.title, MessageButtons::Ok, MessageIcon::Exclamation);
    }
    showReadouts();
}

// A click on a box (or its accessibility's focus) does what a click always did.
void DrawForm::boxClicked(QLineEdit* box)
{
    if (!editor_)
        return;
    for (int i = 0; i < levelZoneCount; ++i)
        if (box == names_[i]) {
            editor_->pickZone(i + 1);
            showReadouts();
            return;
        }
    if (editor_->sketch().currentLevel() <= 1)
        return;
    if (box == rotation_)
        context_.messages().box("This will rotate the entire building and zones equally on all floor levels.",
                                "Rotation Change", MessageButtons::Ok, MessageIcon::Information);
    else if (box == gridSize_)
        context_.messages().box("Grid size change can only be made from first level", "Grid Size Change",
                                MessageButtons::Ok, MessageIcon::Information);
}

bool DrawForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* box = qobject_cast<QLineEdit*>(watched);
        const bool isName = std::find(std::begin(names_), std::end(names_), box) != std::end(names_);
        if (box && (reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason ||
                    (isName && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))))
            boxClicked(box);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- The other commands --------------------------------------------------------------------------

void DrawForm::Comply189_Click(int)
{
    // A notice: in the editor the code can no longer be changed, so there is nothing to cancel.
    context_.messages().box(greenCodeAlertText, greenCodeAlertTitle, MessageButtons::Ok, MessageIcon::None);
}

void DrawForm::view3D()
{
    const ProjectModel& model = context_.document().model();
    const IsometricView view = isometricView(editor_->sketch(), model.identity.unitSystem);
    if (view.heightAlert) {
        const std::string unit = model.identity.unitSystem == UnitSystem::SI ? " Metres" : " Feet";
        const std::string text =
            "The vertical screen resolution may be less than required for your building height of " +
            signedText(view.buildingHeight) + unit +
            ".  This might cause lower portions of your building to be cut off or may cause the program to freeze and "
            "lose your project data." + "\r\r" +
            "It would be advisable to exit this 3-D drawing now, save the project and then come back to draw the 3-D "
            "later.  Do you wish to proceed with the attempt to draw the 3-D now?  Click NO if you want to exit and "
            "save your project." + "\r\r" + "If you click YES, please allow extra time for the drawing to plot.";
        if (context_.messages().box(text, "!Building Height Alert!", MessageButtons::YesNo, MessageIcon::None) !=
            MessageAnswer::Yes)
            return;
    }
    // Above the sketch, which stays usable beside it.
    IsometricForm& view3D = context_.forms().form<IsometricForm>();
    ownBy(view3D, *this);
    view3D.showView(view, model.zoning.windowRatioByFacade);
}

void DrawForm::close3D()
{
    context_.forms().form<IsometricForm>().hide();
}

void DrawForm::saveDrawing()
{
    SaveForm& save = context_.forms().form<SaveForm>();
    ownBy(save, *this);  // modal: the sketch waits beneath it
    save.showFor(PictureSource::Sketch, [this] { return sketchPicture(*editor_); }, &editor_->sketch());
}

void DrawForm::loadDrawing()
{
    LoadForm& load = context_.forms().form<LoadForm>();
    ownBy(load, *this);  // modal: the sketch waits beneath it
    load.showDialog();
}

void DrawForm::openDrawing(const std::string& path)
{
    if (!binding_->mayAct())
        return;
    OpenedSketch opened = BuildingSketch::openDrawing(context_.document().model(), path);
    if (opened.failed) {
        std::string text = "File Error";
        for (const SketchNotice& notice : opened.notices)
            text += "\n\n" + notice.text;
        context_.messages().box(text + "\n\nThe sketch on screen is unchanged.", "Editor", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    for (const SketchNotice& notice : opened.notices)
        context_.messages().box(notice.text, notice.title, MessageButtons::Ok, MessageIcon::Exclamation);
    startEditor(std::move(opened.sketch));
    markInputUnsaved();
}

void DrawForm::print()
{
    printPictureAndTell(context_, sketchPicture(*editor_), "Building Sketch", printerInstalled_, this);
}

void DrawForm::copyToClipboard()
{
    QGuiApplication::clipboard()->setImage(sketchPicture(*editor_));
}

void DrawForm::drawingSheetSetup()
{
    const std::optional<std::string> answer = context_.messages().input(
        "Enter the horizontal dimension represented by your drawing sheet.  Must be at least the maximum outside "
        "dimension of your planned building.",
        "Drawing Scale", signedText(sheetWidth_));
    if (!answer || answer->empty())
        return;
    const std::optional<float> size = gridSizeForSheetWidth(numberOf(*answer));
    if (!size) {
        const SketchNotice refused = *editor_->sketch().setGridSize(0);
        context_.messages().box(refused.text, refused.title, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (const std::string refused = sheetWidthRefusal(*answer, *size, editor_->sketch().gridSize()); !refused.empty()) {
        context_.messages().box(refused, "Drawing Grid Size", MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    sheetWidth_ = static_cast<int>(std::lround(sketchGridColumns * *size));
    editor_->sketch().setGridSize(*size);
    showLevel();
    context_.messages().box(gridSizeMessage(*size), "Drawing Grid Size", MessageButtons::Ok, MessageIcon::None);
}

void DrawForm::drawingTips()
{
    context_.messages().box(
        "Sketch Routine Issues:\r1. If you create any zone that has more than one rectangle, there will be multiple "
        "boxes showing the zone name. The program can use only one of these, so it is best to click on View and then "
        "click Cleanup.  Only the most recently drawn name box one will remain. This only affects the appearance of "
        "the drawing and does not affect any of the floor area calculations\r2. Printing this view to the printer has "
        "been known to overflow the page size.  As an option, you could save the drawing as a JPEG file and later "
        "print it out with other software. ",
        "Drawing Tips", MessageButtons::Ok, MessageIcon::None);
}

}  // namespace haldrix
