/*
 * Builds and drives the wall and window type picker window: a header of read-only building boxes,
 * a grid of id buttons and filtered property boxes beside a vertical scroll bar, and the OK and
 * Undo Select buttons. The widgets hold no data of their own. Each one forwards to TypePickerState
 * with the slot its grid row shows at that moment, and refresh then repaints every row from the
 * state. Picks and Undo Select also change the zone editor's state and refresh that form. OK asks
 * the state to check its edits, stores them through the project document and closes the state, so
 * the next opening reloads the tables.
 */
#include "zones/type_picker_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/project/project_codes.h"
#include "model/text/text_layer.h"
#include "zones/filtered_box.h"
#include "zones/zone_editor_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace haldrix::zones {

namespace {

// Turns an int index into the size_t that std::array subscripts take.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// The column boxes' established names and their widths in characters.
struct PickerColumnBox {
    const char* name;
    const char* spoken;
    int width;
};
// One entry per grid column, indexed by PickerColumn. The name prefixes each box's object name, so
// row 3's U-factor box is "UF_3". The width makes the box that many digit widths plus 12 pixels
// wide.
const PickerColumnBox columnBoxes[pickerColumnCount] = {
    {"id", "ID", 4},        {"Des", "Description", 34}, {"UF", "U-factor", 7}, {"Absp", "", 7},
    {"lag", "", 7},         {"decr", "", 7},            {"cost", "Installed cost", 8}};

// The headings of the columns that change with the table and the units.
QString heading(int column, TypeTable table, bool si)
{
    // The third to fifth columns hold different properties for walls and windows, so their
    // headings follow the table; the unit-bearing headings are two lines.
    const bool walls = table == TypeTable::Walls;
    switch (column) {
    case IdColumn: return "ID #";
    case DescriptionColumn: return "Description";
    case UFactorColumn: return si ? "U-Factor\n(Watt/sq.m.C)" : "U-Factor\n(Btu/sq.ft.F)";
    case ThirdColumn: return walls ? "Solar Abs." : "SHGC";
    case FourthColumn: return walls ? "Time Lag" : "Emissivity";
    case FifthColumn: return walls ? "Decr. Fac." : "Visible Trans";
    default: return si ? "Installed Cost\n($/sq.m.)" : "Installed Cost\n($/sq.ft.)";
    }
}

// The asterisk that marks what follows the energy code.
QLabel* redAsterisk(const QString& name)
{
    auto* asterisk = new QLabel("*");
    asterisk->setObjectName(name);
    asterisk->setAccessibleName("Follows the energy code");
    QPalette palette = asterisk->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    asterisk->setPalette(palette);
    return asterisk;
}

}  // namespace

// Every widget is built once here; opening, showHeader and refresh only change texts, styles,
// palettes and visibility.
TypePickerForm::TypePickerForm(AppContext& context) : context_(context)
{
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->menuAction()->setObjectName("ed");
    QAction* copyItem = edit->addAction("Copy");
    copyItem->setObjectName("edit_1");
    QAction* pasteItem = edit->addAction("Paste");
    pasteItem->setObjectName("edit_2");
    connect(copyItem, &QAction::triggered, this, &TypePickerForm::copy);
    connect(pasteItem, &QAction::triggered, this, &TypePickerForm::paste);
    QMenu* help = menuBar()->addMenu("Help");
    help->menuAction()->setObjectName("hlp");
    QAction* tutorial = help->addAction("Tutorial");
    tutorial->setObjectName("help");
    // The tutorial asked for is the one of the table shown when the item is chosen, not the one
    // shown at construction.
    connect(tutorial, &QAction::triggered, this, [this] { emit helpWanted(state_.table()); });

    auto* central = new QWidget;
    central->setObjectName("wallwinbody");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 6, 8, 6);

    auto* header = new QHBoxLayout;
    const std::tuple<const char*, const char*, const char*, const char*, int> heads[] = {
        {"BldgLabel", "Bldg Type", "Btype", "Building type", 36},
        {"Category", "Category", "Cat", "Category", 15},
        {"ClimZone", "Climate Zone", "CZone", "Climate zone", 4}};
    for (const auto& [labelName, caption, boxName, spoken, width] : heads) {
        header->addWidget(named(new QLabel(caption), labelName));
        auto* box = named(new QLineEdit, boxName);
        box->setReadOnly(true);
        box->setAccessibleName(spoken);
        // Each header box is as wide as its count of 'n' characters plus 12 pixels; for example,
        // the climate zone box holds 4.
        box->setFixedWidth(fontMetrics().horizontalAdvance(QString(width, 'n')) + 12);
        header->addWidget(box);
        header->addSpacing(12);
    }
    header->addStretch();
    layout->addLayout(header);

    auto* gridPanel = new QWidget;
    gridPanel->setObjectName("typegrid");
    auto* grid = new QGridLayout(gridPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    // Grid boxes are sized in digit widths. Row 0 of the grid holds the headings and rows 1 to
    // pickerRows hold the slots.
    const int digit = fontMetrics().horizontalAdvance('0');
    for (int c = 0; c < pickerColumnCount; ++c) {
        auto* title = new QLabel;
        title->setObjectName(QString("Label1_%1").arg(c));
        title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        if (c == UFactorColumn || c == ThirdColumn) {
            // The columns whose values follow the energy code carry a red asterisk.
            auto* cell = new QWidget;
            cell->setObjectName(QString("heading_%1").arg(c));
            auto* line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(1);
            line->addWidget(title);
            QLabel* asterisk = redAsterisk(QString("Label2_%1").arg(c == UFactorColumn ? 0 : 1));
            asterisk->setAlignment(Qt::AlignTop);
            line->addWidget(asterisk);
            grid->addWidget(cell, 0, c, Qt::AlignHCenter | Qt::AlignBottom);
        } else {
            grid->addWidget(title, 0, c);
        }
        for (int r = 0; r < pickerRows; ++r) {
            // The id column is a flat button rather than a box: clicking it picks that slot's type
            // into the zone editor.
            if (c == IdColumn) {
                auto* id = new QToolButton;
                id->setObjectName(QString("id_%1").arg(r));
                id->setFixedWidth(digit * columnBoxes[c].width + 12);
                id->setAutoRaise(true);
                connect(id, &QToolButton::clicked, this, [this, r] {
                    // slotOfRow is read when the click comes, so the button picks whatever slot
                    // the current page puts in row r. The zone editor is refreshed too, because
                    // the pick wrote into its marked surface row.
                    state_.pick(state_.slotOfRow(r), context_.forms().form<ZoneEditorForm>().state());
                    context_.forms().form<ZoneEditorForm>().refresh();
                    refresh();
                    boxes_[at(r)][DescriptionColumn]->setFocus();
                });
                ids_[at(r)] = id;
                grid->addWidget(id, r + 1, c);
                continue;
            }
            auto* box = new FilteredBox;
            box->setObjectName(QString("%1_%2").arg(columnBoxes[c].name).arg(r));
            box->setFixedWidth(digit * columnBoxes[c].width + 12);
            FilteredBox::Hooks hooks;
            // These hooks also work out the slot at call time, so after paging the same box edits
            // a different slot.
            hooks.keyPress = [this, r, c](char code) { return state_.keyPress(state_.slotOfRow(r), c, code); };
            hooks.paste = [this, r, c](const std::string& text) {
                return state_.paste(state_.slotOfRow(r), c, text);
            };
            hooks.edited = [this, r, c](const std::string& text) { state_.edit(state_.slotOfRow(r), c, text); };
            box->setHooks(std::move(hooks));
            // The box that last had the focus is the one the Edit menu copies from and pastes
            // into.
            connect(box, &FilteredBox::focused, this, [this, r, c] {
                focusRow_ = r;
                focusColumn_ = c;
            });
            boxes_[at(r)][at(c)] = box;
            grid->addWidget(box, r + 1, c);
        }
    }
    scroll_ = named(new QScrollBar(Qt::Vertical), "envscroll");
    scroll_->setAccessibleName("Type rows");
    // Scroll values run from 1 to pickerLastPage. With 20 slots and 12 rows that gives 9 values,
    // and value v shows slots v to v + 11. A page step moves half the rows.
    scroll_->setRange(1, pickerLastPage);
    scroll_->setPageStep(pickerRows / 2);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // refresh itself sets the scroll value; without this guard that would page the state again
        // and re-enter refresh.
        if (refreshing_)
            return;
        state_.page(value);
        refresh();
    });
    // The scroll bar spans all the slot rows, in the column after the last property.
    grid->addWidget(scroll_, 1, pickerColumnCount, pickerRows, 1);
    layout->addWidget(gridPanel);

    note_ = named(new QLabel("NOTE:  Drecrement Factors shown as zero will be derived during the execution mode."),
                  "Label3");
    layout->addWidget(note_);
    auto* codeLine = new QHBoxLayout;
    codeLine->addWidget(redAsterisk("Label2_2"));
    codeLine->addWidget(named(new QLabel, "Code"));
    codeLine->addStretch();
    layout->addLayout(codeLine);

    auto* buttons = new QHBoxLayout;
    auto* okButton = namedButton("OK", "OK");
    auto* undo = namedButton("Undo Select", "Undo");
    connect(okButton, &QPushButton::clicked, this, &TypePickerForm::ok);
    connect(undo, &QPushButton::clicked, this, &TypePickerForm::undoSelect);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addSpacing(40);
    buttons->addWidget(undo);
    buttons->addStretch();
    layout->addLayout(buttons);
    setCentralWidget(central);
    // The binding's callback closes the state and hides the window, so any edits are dropped and
    // the next opening reloads from the project.
    binding_ = new ProjectBinding(context.document(), *this, [this] {
        state_.close();
        hide();
    });
}

void TypePickerForm::open(TypeTable table)
{
    // A first opening loads both tables. While the picker is open, switching table keeps the edits
    // of both.
    if (!state_.isOpen())
        state_.open(context_.document().model(), table);
    else
        state_.show(table);
    showHeader();
    refresh();
    // Size and position are set only when the window is not already shown, so a table switch
    // leaves it where it was.
    if (!isVisible()) {
        resize(sizeHint());
        centreOnScreen(*this);
    }
    present(*this);
}

void TypePickerForm::showHeader()
{
    const ProjectModel& m = context_.document().model();
    const bool walls = state_.table() == TypeTable::Walls;
    const bool si = m.identity.unitSystem == UnitSystem::SI;
    setWindowTitle(fromLatin1(typePickerCaption(state_.table(), m)));
    // The note about decrement factors applies only to the wall table.
    note_->setVisible(walls);
    const int type = m.identity.buildingType;
    // A building type outside First to Last shows its number with an empty name.
    const std::string typeName =
        type >= BuildingType::First && type <= BuildingType::Last ? m.catalog.buildingTypeNames[at(type)] : "";
    findChild<QLineEdit*>("Btype")->setText(fromLatin1(signedText(type) + ".  " + typeName));
    findChild<QLineEdit*>("Cat")->setText(fromLatin1(buildingCategoryCaption(type)));
    findChild<QLineEdit*>("CZone")->setText(fromLatin1(m.weather.climateZone));
    auto* code = findChild<QLabel*>("Code");
    // The energy code is clamped to 0 to 3 before it indexes the name and colour tables, so a code
    // of 5 shows entry 3.
    const int energyCode = std::clamp(m.identity.energyCode, 0, 3);
    code->setText(fromLatin1("Values based on " + m.vocabulary.energyCodeNames[at(energyCode)]));
    QPalette palette = code->palette();
    palette.setColor(QPalette::WindowText, QColor(QRgb(m.vocabulary.energyCodeColours[at(energyCode)])));
    code->setPalette(palette);
    for (int c = 0; c < pickerColumnCount; ++c)
        findChild<QLabel*>(QString("Label1_%1").arg(c))->setText(heading(c, state_.table(), si));
}

void TypePickerForm::refresh()
{
    // Set for the whole repaint so the scroll bar's valueChanged, fired by setValue below, is
    // ignored.
    refreshing_ = true;
    const char* kind = state_.table() == TypeTable::Walls ? "wall" : "window";
    for (int r = 0; r < pickerRows; ++r) {
        const int slot = state_.slotOfRow(r);
        // A highlighted slot gets a yellow background on its id button and on every box in its
        // row. The slot is highlighted either because the project had it in use or because it was
        // picked.
        const QString highlight = state_.highlighted(slot) ? "background-color: yellow;" : QString();
        QToolButton* id = ids_[at(r)];
        id->setText(literalCaption(state_.text(slot, IdColumn)));
        id->setStyleSheet(highlight);
        id->setAccessibleName(state_.holdsType(slot) ? QString("Pick %1 type %2").arg(kind).arg(slot)
                                                     : QString("Slot %1 holds no type").arg(slot));
        // Starts after the id column, whose widget is the button already filled above.
        for (int c = DescriptionColumn; c < pickerColumnCount; ++c) {
            FilteredBox* box = boxes_[at(r)][at(c)];
            box->showText(state_.text(slot, c));
            box->showColour(state_.colour(slot, c));
            // An empty style sheet clears a yellow background left in this row by the slot a
            // previous page showed.
            box->setStyleSheet(highlight.isEmpty() ? QString() : "QLineEdit { " + highlight + " }");
            box->setAccessibleName(QString("%1 of %2 type %3")
                                       .arg(heading(c, state_.table(), false).section('\n', 0, 0))
                                       .arg(kind)
                                       .arg(slot));
        }
    }
    // Row offsets 0 to 8 map back to scroll values 1 to 9.
    scroll_->setValue(state_.rowOffset() + 1);
    refreshing_ = false;
}

void TypePickerForm::undoSelect()
{
    // Undo Select puts the zone editor's surface row back, so that form is refreshed as well.
    state_.undoSelect(context_.forms().form<ZoneEditorForm>().state());
    context_.forms().form<ZoneEditorForm>().refresh();
    refresh();
}

void TypePickerForm::ok()
{
    // Nothing happens while the project binding's mayAct is false.
    if (!binding_->mayAct())
        return;
    // A failed check may have switched the table, paged to the bad slot and turned its box red.
    // The caption, headings and rows are therefore redrawn, and the window stays open.
    if (!state_.checkForStore()) {
        showHeader();
        refresh();
        return;
    }
    // The store runs as an edit of the project's Envelope group. Closing the state afterwards
    // makes the next opening load the stored types.
    context_.document().edit(ProjectGroup::Envelope, [this](ProjectModel& m) { state_.store(m); });
    state_.close();
    hide();
    emit stored();
}

void TypePickerForm::closeEvent(QCloseEvent* event)
{
    // The close box drops the edits; the picks stay in the zone editor.
    state_.close();
    event->accept();
}

// ---- Edit menu: the box that last had the focus ---------------------------------------------------

void TypePickerForm::copy()
{
    // focusRow_ stays at -1 until a box first takes the focus, so Copy does nothing before then.
    // The text comes from the box now in that row, whichever slot the page shows.
    if (focusRow_ >= 0)
        copyText_ = toLatin1(boxes_[at(focusRow_)][at(focusColumn_)]->text());
}

void TypePickerForm::paste()
{
    if (focusRow_ < 0)
        return;
    // The paste goes into the slot the focused row shows now, through the same key filter as
    // typing. When the state yields no text, nothing is edited or redrawn.
    const int slot = state_.slotOfRow(focusRow_);
    if (const auto passed = state_.paste(slot, focusColumn_, copyText_)) {
        state_.edit(slot, focusColumn_, *passed);
        refresh();
    }
}

}  // namespace haldrix::zones
