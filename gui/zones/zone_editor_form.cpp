/*
 * Builds the zone editor window and ties its widgets to a ZoneEditorState held in state_. Every
 * key, paste, edit and click on a zone box, surface cell, answer button or window fraction goes
 * first to state_, and refresh() then redraws every widget from state_, so the widgets never hold
 * values of their own. openZone loads one zone and shows the form; OK checks and commits the
 * working copy to the project, while Cancel and the title bar's close give it up. The E-Z side
 * panel runs the parameter and window copies through the document's edit, or hands them to the
 * copy dialog. closeSatellites hides the helper forms before any new zone opens and whenever the
 * editor closes.
 */
#include "zones/zone_editor_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "zones/copy_to_zone_form.h"
#include "zones/filtered_box.h"
#include "zones/profile_editor_form.h"
#include "zones/type_picker_form.h"
#include "zones/ventilation_rate_form.h"
#include "zones/zone_copies.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace haldrix::zones {

namespace {

// A caption shown over a box or a column; line breaks stand where a long caption wraps.
QLabel* caption(const QString& text, const QString& name)
{
    // The label is made without a parent; it gets one when its layout is put on a widget. Bottom
    // alignment keeps a one-line caption down against the box under it, level with the last line
    // of its multi-line neighbours.
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}

// The caption as one line, for the accessible name of the control beneath it.
QString spoken(const QString& text)
{
    // simplified() turns each line break or run of spaces into one space, so "Prof.\nNo." is read
    // out as "Prof. No.".
    return text.simplified();
}

// One entry per surface grid column. `name` gives the cells their object names ("wallarea_3") and
// the caption "caption_wallarea" unless `label` names it instead.
struct ColumnTitle {
    const char* name;
    const char* caption;
    const char* label;      // the caption's established name, where it has one
    const char* siCaption;  // the caption in SI units, where it differs
    int width;              // characters
};

// The index of an entry is the grid column number c that buildGrid passes to state_.gridKey,
// editCell and pasteIntoCell, so the entries must stay in the grid's column order. `width` is
// counted in digit widths; a cell is that many digits wide plus 10 px.
const std::array<ColumnTitle, gridColumnCount> columnTitles = {{
    {"wallid", "Surface ID.\nand type:\nwall/roof/\nflr. ***", nullptr, nullptr, 8},
    {"wallarea", "Surface\nArea\n(sq.ft)", "Label33", "  Wall\nArea\n(sq.m.)", 6},
    {"orient", "Orientation\n(degrees\nfrom North", nullptr, nullptr, 5},
    {"surf", " Outdoor\nExposure\nType(1-7)\n**", nullptr, nullptr, 7},
    {"shade", "Exterior\nShade\nRLTF fract. ", nullptr, nullptr, 10},
    {"windowid", "Window\nID.\nNo.", nullptr, nullptr, 4},
    {"winarea", " Glass\nArea\n(sq.ft.)", "Label38", " Glass\nArea\n(sq.m.)", 6},
    {"slope", "Roof-\nwall\nslope", nullptr, nullptr, 4},
    {"swb", " S/\nW/\nB", nullptr, nullptr, 2},
    {"blind", " Ven.\nBlind\n0 or 1", nullptr, nullptr, 3},
    {"diff", "Diff.\nShade\nTrans.", nullptr, nullptr, 4},
    {"sill", "Sill\nHt.\n(ft)", "Label42", "Sill\nHt.\n(m.)", 4},
    {"topwin", " Ht. of\nwindow\ntop", nullptr, nullptr, 4},
    {"reflect", "Ground\nReflec.\n(fract.)", nullptr, nullptr, 5},
}};

// The unit captions that change with the project's units.
struct UnitCaption {
    // The label's object name, then its text in IP units and its text in SI units.
    const char* label;
    const char* ip;
    const char* si;
};
// showUnitCaptions finds each label by its object name and skips any it doesn't find. Label33,
// Label38 and Label42 are grid column captions, so their text here has to agree with the captions
// in columnTitles. Label24 starts empty and gets its text only from this table.
const UnitCaption unitCaptions[] = {
    {"Label3", "lbs/sq.ft.", "kg/sq.m."},
    {"Label13", "Gal/day\n/person", "Ltr/day\n/person"},
    {"Label48", " Cost\n$/sq.ft.", " Cost\n$/sq.m."},
    {"Label17", "LPD\nW/sq.ft", "W/\nsq.m."},
    {"Label61", "W/\nsq.ft", "W/\nsq.m."},
    {"Label50", "Nat. Vent.\ncfm/sq.ft.", "Nat. Vent.\nL/s/sq.m."},
    {"Label49", "Daylighting\nDepth (ft)", "Daylighting\nDepth (m)"},
    {"Label53", "Target Ft\nCandles", "  Target\nLux"},
    {"Label54", " Cool.\nSEER", " Cool.\nCOP"},
    {"Label33", "Surface\nArea\n(sq.ft)", "  Wall\nArea\n(sq.m.)"},
    {"Label38", " Glass\nArea\n(sq.ft.)", " Glass\nArea\n(sq.m.)"},
    {"Label42", "Sill\nHt.\n(ft)", "Sill\nHt.\n(m.)"},
    // The engine puts a below-grade surface 3.27 ft (about 1 m) deeper for each step of its
    // code, from BG1 (71) to BG6+ (76). No line breaks inside an entry (no-break spaces).
    {"Label24",
     "**   Exposure legends: Edge = under slab edge; below grade: BG1\u00A0=\u00A03.3\u00A0ft, "
     "BG2\u00A0=\u00A06.5\u00A0ft, BG3\u00A0=\u00A09.8\u00A0ft, BG4\u00A0=\u00A013.1\u00A0ft, "
     "BG5\u00A0=\u00A016.4\u00A0ft, BG6+\u00A0=\u00A019.6\u00A0ft or deeper, or under mid-slab.",
     "**   Exposure legends: Edge = under slab edge; below grade: BG1\u00A0=\u00A01\u00A0m, "
     "BG2\u00A0=\u00A02\u00A0m, BG3\u00A0=\u00A03\u00A0m, BG4\u00A0=\u00A04\u00A0m, "
     "BG5\u00A0=\u00A05\u00A0m, BG6+\u00A0=\u00A06\u00A0m or deeper, or under mid-slab."},
};

// The beep comes before the box, and the box text comes from copyRefusalText, which names the
// zone, the value and its range.
void tellCopyRefused(AppContext& context, const ZoneFault& fault, const char* title)
{
    context.shell().beep();
    context.messages().box(copyRefusalText(fault), title, MessageButtons::Ok, MessageIcon::Exclamation);
}

void tellNoEditsToCopy(Messages& messages)
{
    // Shown by both copy buttons in parameter mode when hasEditsToCopy finds nothing changed.
    messages.box("No values have been changed.  No data are copied to the other zones.", "Copy Data",
                 MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

// The window is a left column (header, zone boxes, surface grid, notes, buttons) beside the
// fixed-width E-Z side panel.
ZoneEditorForm::ZoneEditorForm(AppContext& context) : context_(context)
{
    setWindowTitle("Zone Description");
    buildMenus();
    auto* central = new QWidget;
    central->setObjectName("zoneformbody");
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 4, 6, 4);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);

    auto* header = new QHBoxLayout;
    // The three header labels stay empty until openZone fills them from the project's identity.
    header->addWidget(named(new QLabel("Bldg. Type:"), "Label56"));
    buildingType_ = named(new QLabel, "builtype");
    buildingType_->setAccessibleName("Building type");
    projectName_ = named(new QLabel, "builname");
    projectName_->setAccessibleName("Project name");
    location_ = named(new QLabel, "builloc");
    location_->setAccessibleName("Location");
    header->addWidget(buildingType_);
    header->addSpacing(24);
    header->addWidget(projectName_);
    header->addSpacing(24);
    header->addWidget(location_);
    header->addStretch();
    left->addLayout(header);
    left->addWidget(buildZoneBoxes());
    left->addWidget(buildGrid());

    // Each note is an object name with its starting text.
    const char* notes[][2] = {
        {"Label16", "*    If glass areas are shown on lines with Roof 1 and Sky, they designate Skylight areas "
                    "(limited by code to 3% of roof area.)"},
        {"Label24", ""},  // by the project's units (showUnitCaptions)
        {"Label67", "***  To add a door, double-click on the next available empty cell in the Surface ID column.  "
                    "Door properties should be edited manually."}};
    for (const auto& note : notes) {
        auto* label = named(new QLabel(note[1]), note[0]);
        label->setWordWrap(true);
        left->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    auto* okey = namedButton("OK", "okey");
    auto* undo = namedButton("Undo Last", "Undo");
    auto* cancel = namedButton("Cancel", "Cancel");
    connect(okey, &QPushButton::clicked, this, &ZoneEditorForm::ok);
    connect(undo, &QPushButton::clicked, this, &ZoneEditorForm::undo);
    connect(cancel, &QPushButton::clicked, this, &ZoneEditorForm::cancel);
    buttons->addStretch();
    buttons->addWidget(okey);
    buttons->addSpacing(30);
    buttons->addWidget(undo);
    buttons->addSpacing(30);
    buttons->addWidget(cancel);
    buttons->addStretch();
    left->addLayout(buttons);

    // Stretch factor 1 gives any extra width to the left column; the side panel has a fixed width.
    columns->addLayout(left, 1);
    columns->addWidget(buildSide());
    setCentralWidget(central);
    // The callback closes the helper forms and hides the editor. Unlike ok() and cancel(), it
    // emits no closed().
    binding_ = new ProjectBinding(context.document(), *this, [this] {
        closeSatellites();
        hide();
    });
}

// ---- Building the window -------------------------------------------------------------------------

FilteredBox* ZoneEditorForm::zoneBox(int field, const QString& captionText)
{
    // The box's object name is "zone_<field>", and it is stored in boxes_ at the index of its
    // field. refresh() visits every field from 1 to zoneFieldCount through boxes_, so each field
    // in that range needs a box.
    auto* box = new FilteredBox;
    box->setObjectName(QString("zone_%1").arg(field));
    box->setAccessibleName(spoken(captionText));
    FilteredBox::Hooks hooks;
    // The key-down goes to the state before the key press that follows it.
    hooks.keyDown = [this, field] { state_.keyDown(field); };
    // The state's verdict is returned even for the outdoor air. There the click also opens the
    // entry form, which is where that value is typed.
    hooks.keyPress = [this, field](char code) {
        const KeyVerdict verdict = state_.keyPress(field, code);
        // The outdoor air takes no key: its entry form takes the value.
        if (field == ZoneField::OutdoorAir)
            clickBox(field);
        return verdict;
    };
    // For the outdoor air, a paste opens the entry form and returns no text. For any other box,
    // the state filters the pasted text, and refresh redraws every box from what it kept.
    hooks.paste = [this, field](const std::string& text) -> std::optional<std::string> {
        if (field == ZoneField::OutdoorAir) {
            clickBox(field);
            return std::nullopt;
        }
        const auto passed = state_.pasteIntoBox(field, text);
        refresh();
        return passed;
    };
    // A finished edit is stored in the state, and refresh then redraws it with any colour or
    // enabling that follows.
    hooks.edited = [this, field](const std::string& text) {
        state_.editBox(field, text);
        refresh();
    };
    box->setHooks(std::move(hooks));
    // Clicks go through clickBox, where the state decides whether a profile editor or the
    // ventilation entry opens.
    connect(box, &FilteredBox::clicked, this, [this, field] { clickBox(field); });
    boxes_[static_cast<std::size_t>(field)] = box;
    return box;
}

QWidget* ZoneEditorForm::buildZoneBoxes()
{
    auto* panel = new QWidget;
    panel->setObjectName("zoneboxes");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);

    // Line 1: number, name, floor area, internal mass.
    auto* first = new QHBoxLayout;
    QLabel* numberCaption = named(new QLabel("Zone No:"), "caption_1");
    first->addWidget(numberCaption);
    FilteredBox* number = zoneBox(ZoneField::Number, "Zone No:");
    // boxCaptions_ lists the captions that showUnitCaptions joins into a box's accessible name.
    // The name box has none, so it keeps "Zone name".
    boxCaptions_[ZoneField::Number] = {numberCaption};
    // The zone's number is shown but can't be typed into.
    number->setReadOnly(true);
    // Wide enough for "000-000" plus 12 px of frame and padding; the other boxes on this line are
    // sized the same way.
    number->setMaximumWidth(fontMetrics().horizontalAdvance("000-000") + 12);
    first->addWidget(number);
    FilteredBox* zoneName = zoneBox(ZoneField::Name, "Zone name");
    zoneName->setMinimumWidth(fontMetrics().horizontalAdvance(QString(26, 'n')));
    first->addWidget(zoneName, 1);
    first->addSpacing(12);
    QLabel* areaCaption = named(new QLabel("Floor Area:"), "caption_3");
    first->addWidget(areaCaption);
    FilteredBox* area = zoneBox(ZoneField::FloorArea, "Floor Area:");
    boxCaptions_[ZoneField::FloorArea] = {areaCaption};
    area->setMaximumWidth(fontMetrics().horizontalAdvance("000000.0") + 12);
    first->addWidget(area);
    first->addSpacing(12);
    QLabel* massCaption = named(new QLabel("Internal Floor Mass:"), "caption_4");
    first->addWidget(massCaption);
    FilteredBox* mass = zoneBox(ZoneField::InternalMass, "Internal Floor Mass:");
    mass->setMaximumWidth(fontMetrics().horizontalAdvance("00000.0") + 12);
    first->addWidget(mass);
    QLabel* massUnit = named(new QLabel("lbs/sq.ft."), "Label3");
    first->addWidget(massUnit);
    // The mass box is named by its caption and its unit label together: "Internal Floor Mass:
    // lbs/sq.ft.", or "... kg/sq.m." in SI.
    boxCaptions_[ZoneField::InternalMass] = {massCaption, massUnit};
    // The spare field has a box of its own that nothing shows.
    FilteredBox* spare = zoneBox(ZoneField::Spare, "Spare value");
    // The spare box is made, and so has its place in boxes_ for refresh, but stays hidden.
    spare->hide();

    // Line 2: fields 5 to 21 under their group headings.
    struct Column {
        // The zone field number, its caption, the caption's object name where a unit caption needs
        // one, and the box width in digits.
        int field;
        const char* caption;
        const char* label;
        int width;  // characters
    };
    const Column line2[] = {
        {5, "No. of\npeople", nullptr, 5},      {6, "Prof.\nNo.", nullptr, 3},
        {7, "Gal/day\n/person", "Label13", 5},  {8, "Prof.\nNo.", nullptr, 3},
        {9, "Outdoor Air\nIntake Rate", nullptr, 9}, {11, "Lamp\nType", nullptr, 3},
        {12, " Cost\n$/sq.ft.", "Label48", 5},  {13, "LPD\nW/sq.ft", "Label17", 5},
        {14, "Prof.\nNo.", nullptr, 3},         {15, "W/\nsq.ft", "Label61", 4},
        {16, "Prof.\nNo.", nullptr, 3},         {17, "Prof.\nNo.", nullptr, 3},
        {18, "S", nullptr, 3},                  {19, "W", nullptr, 3},
        {20, "Clg\n1 to 15", nullptr, 4},       {21, "Htg\n 1 to 3", nullptr, 4}};
    // A heading's text, its first grid column and the number of columns it spans.
    struct Heading {
        const char* text;
        int firstColumn;
        int span;
    };
    // The spans follow line2's indices. "Lighting System" starts at index 5 and spans 4 columns,
    // so it covers fields 11, 12, 13 and 14. "Plug Loads" at index 9 covers fields 15 and 16, and
    // "HVAC System" at index 14 covers fields 20 and 21.
    const Heading headings2[] = {{" Occupancy", 0, 2},       {"   Hot Water", 2, 2},  {"  Ventilation", 4, 1},
                                 {"         Lighting System", 5, 4}, {"Plug Loads", 9, 2}, {"Fans", 11, 1},
                                 {"Temp. Profiles", 12, 2},  {"HVAC System", 14, 2}};
    // The width of '0' in the form's font. A box of width 5 is five digits plus 12 px.
    const int digit = fontMetrics().horizontalAdvance('0');
    auto place = [&](QGridLayout& layout, const Column& c, int column) {
        // A unit caption must take its table name, such as Label13, so that showUnitCaptions can
        // find it. Other captions are named "caption_<field>".
        const QString name = c.label ? QString(c.label) : QString("caption_%1").arg(c.field);
        QLabel* label = caption(c.caption, name);
        layout.addWidget(label, 1, column);
        FilteredBox* box = zoneBox(c.field, c.caption);
        boxCaptions_[static_cast<std::size_t>(c.field)] = {label};
        box->setFixedWidth(digit * c.width + 12);
        layout.addWidget(box, 2, column, Qt::AlignHCenter);
    };
    auto heading = [&](QGridLayout& layout, const Heading& h, const QString& name) {
        // The leading spaces in the heading texts are trimmed off; the framed label sits in row 0
        // across its span.
        auto* label = caption(QString(h.text).trimmed(), name);
        label->setFrameShape(QFrame::StyledPanel);
        layout.addWidget(label, 0, h.firstColumn, 1, h.span);
    };
    auto lineLayout = [] {
        auto* layout = new QGridLayout;
        layout->setHorizontalSpacing(4);
        layout->setVerticalSpacing(1);
        return layout;
    };
    QGridLayout* boxes2 = lineLayout();
    for (int i = 0; i < static_cast<int>(std::size(headings2)); ++i)
        heading(*boxes2, headings2[i], QString("heading_%1").arg(i + 1));
    for (int i = 0; i < static_cast<int>(std::size(line2)); ++i)
        place(*boxes2, line2[i], i);

    // Line 3: the answers and fields 22 to 30.
    QGridLayout* boxes3 = lineLayout();
    // These three arrays run in parallel by index, and answerKinds must stay in the same order as
    // the kinds array in refresh(), which picks the button to update by that index.
    const char* answerNames[] = {"natvent", "dayt", "Econcycle"};
    const char* answerCaptions[] = {"Nat. Vent.\n(Yes/No)", " Daylight\n(Yes/No)", " Econ\nCycle"};
    const Answer answerKinds[] = {Answer::NaturalVentilation, Answer::Daylighting, Answer::Economizer};
    auto answerButton = [&](int index, int column) {
        boxes3->addWidget(caption(answerCaptions[index], QString("caption_%1").arg(answerNames[index])), 1, column);
        auto* button = named(new QToolButton, answerNames[index]);
        // "No" is only a starting text; refresh() replaces it with the state's answer.
        button->setText("No");
        button->setMinimumWidth(digit * 4 + 16);
        // The one-line caption, to which refresh() adds ": " and the current answer for the
        // button's accessible name.
        answerNames_[static_cast<std::size_t>(index)] = spoken(answerCaptions[index]);
        connect(button, &QToolButton::clicked, this, [this, which = answerKinds[index]] {
            state_.toggle(which);
            refresh();
        });
        answers_[static_cast<std::size_t>(index)] = button;
        boxes3->addWidget(button, 2, column, Qt::AlignHCenter);
    };
    answerButton(0, 0);
    place(*boxes3, {22, "Nat. Vent.\ncfm/sq.ft.", "Label50", 4}, 1);
    place(*boxes3, {23, "Infiltration\nRate (ACH)", nullptr, 4}, 2);
    answerButton(1, 3);
    place(*boxes3, {24, "Daylighting\nDepth (ft)", "Label49", 4}, 4);
    place(*boxes3, {25, "Target Ft\nCandles", "Label53", 4}, 5);
    answerButton(2, 6);
    place(*boxes3, {26, "Static\nPres.", nullptr, 4}, 7);
    place(*boxes3, {27, " Cool.\nSEER", "Label54", 4}, 8);
    place(*boxes3, {28, " Heat.\nCOP", nullptr, 4}, 9);
    place(*boxes3, {29, "First", nullptr, 6}, 10);
    place(*boxes3, {30, " Maint.\nCost", nullptr, 5}, 11);
    // The cost heading spans columns 10 and 11, over the "First" and "Maint." boxes (fields 29 and
    // 30).
    heading(*boxes3, {"Cost ($/ton)", 10, 2}, "heading_9");

    grid->addLayout(first, 0, 0);
    grid->addLayout(boxes2, 1, 0, Qt::AlignLeft);
    grid->addLayout(boxes3, 2, 0, Qt::AlignLeft);
    return panel;
}

QWidget* ZoneEditorForm::buildGrid()
{
    // Row 0 holds the column captions, rows 1 to visibleGridRows hold the cells, and the scroll
    // bar stands in the column after the last.
    auto* panel = new QWidget;
    panel->setObjectName("surfacegrid");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    const int digit = fontMetrics().horizontalAdvance('0');
    for (int c = 0; c < gridColumnCount; ++c) {
        const ColumnTitle& title = columnTitles[static_cast<std::size_t>(c)];
        // The first accessible column names come from the IP captions; showUnitCaptions replaces
        // them with the texts the captions show.
        columnNames_[static_cast<std::size_t>(c)] = spoken(title.caption);
        const QString name = title.label ? QString(title.label) : QString("caption_%1").arg(title.name);
        columnCaptions_[static_cast<std::size_t>(c)] = caption(title.caption, name);
        grid->addWidget(columnCaptions_[static_cast<std::size_t>(c)], 0, c);
        for (int i = 1; i <= visibleGridRows; ++i) {
            // A cell widget belongs to a visible row i, not to a surface. Its hooks read
            // surfaceRowOffset() when the event arrives, so after paging the same cell edits
            // another surface: with offset 5, visible row 2 is surface 7.
            auto* cell = new FilteredBox;
            cell->setObjectName(QString("%1_%2").arg(title.name).arg(i));
            cell->setFixedWidth(digit * title.width + 10);
            cell->setFrame(false);
            // The stylesheet gives each borderless cell a one-pixel border in the palette's mid
            // colour and no padding, so the cells pack tightly.
            cell->setStyleSheet("QLineEdit { border: 1px solid palette(mid); padding: 0px; }");
            FilteredBox::Hooks hooks;
            hooks.keyPress = [this, i, c](char code) {
                const KeyVerdict verdict = state_.gridKey(state_.surfaceRowOffset() + i, c, code);
                refresh();
                return verdict;
            };
            hooks.paste = [this, i, c](const std::string& text) {
                const auto passed = state_.pasteIntoCell(state_.surfaceRowOffset() + i, c, text);
                refresh();
                return passed;
            };
            hooks.edited = [this, i, c](const std::string& text) {
                state_.editCell(state_.surfaceRowOffset() + i, c, text);
                refresh();
            };
            cell->setHooks(std::move(hooks));
            // A click in a wall or window ID cell passes the visible row to the state. A
            // double-click also opens the type picker, on table 1 for walls or 2 for windows.
            if (c == WallIdColumn || c == WindowIdColumn) {
                auto choose = [this, i, c] {
                    if (c == WallIdColumn)
                        state_.chooseWallIdRow(i);
                    else
                        state_.chooseWindowIdRow(i);
                };
                connect(cell, &FilteredBox::clicked, this, choose);
                connect(cell, &FilteredBox::doubleClicked, this, [this, choose, c] {
                    choose();
                    openTypePicker(c == WallIdColumn ? 1 : 2);
                });
            } else if (c == ExposureColumn) {
                // Both a click and keyboard focus choose the exposure row, so tabbing into a cell
                // chooses it as well.
                connect(cell, &FilteredBox::clicked, this, [this, i] { state_.chooseExposureRow(i); });
                connect(cell, &FilteredBox::focused, this, [this, i] { state_.chooseExposureRow(i); });
                connect(cell, &FilteredBox::doubleClicked, this, [this] { state_.exposureDoubleClicked(); });
            }
            // cells_ is indexed from row 1, matching the grid rows the cells sit in.
            cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] = cell;
            grid->addWidget(cell, i, c);
        }
    }
    // Tab moves along a row, then to the next row.
    QWidget* previous = nullptr;
    // setTabOrder chains the cells row by row: row 1 from column 0 to the last column, then column
    // 0 of row 2.
    for (int i = 1; i <= visibleGridRows; ++i)
        for (int c = 0; c < gridColumnCount; ++c) {
            QWidget* cell = cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
            if (previous)
                setTabOrder(previous, cell);
            previous = cell;
        }
    // The scroll value is the surface offset plus one, as refresh() sets it, so value 1 shows
    // surfaces 1 onward.
    scroll_ = named(new QScrollBar(Qt::Vertical), "envscroll");
    scroll_->setAccessibleName("Surface rows");
    scroll_->setRange(1, lastGridPage);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(5);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // refresh() itself sets the value; without this guard, that would call page and refresh
        // again from inside refresh.
        if (refreshing_)
            return;
        state_.page(value);
        refresh();
    });
    // The bar spans all visible cell rows, and the stretch on the next column keeps the cells
    // packed to the left.
    grid->addWidget(scroll_, 1, gridColumnCount, visibleGridRows, 1);
    grid->setColumnStretch(gridColumnCount + 1, 1);
    return panel;
}

QWidget* ZoneEditorForm::buildSide()
{
    auto* side = new QWidget;
    side->setObjectName("ezframes");
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both group boxes are 25 'n' widths wide, so the side panel keeps one width for every zone.
    const int width = fontMetrics().horizontalAdvance(QString(25, 'n'));

    auto* copy = named(new QGroupBox("E-Z Parameter Copy"), "Frame1");
    auto* copyLayout = new QVBoxLayout(copy);
    auto* copyNote = named(new QLabel("After changes, copy changes to:"), "Label63");
    copyNote->setWordWrap(true);
    copyLayout->addWidget(copyNote);
    auto* sizer = named(new QGroupBox("E-Z Window Sizer"), "Frame2");
    auto* sizerLayout = new QVBoxLayout(sizer);
    auto* sizerNote = named(new QLabel("To set same glazing fraction on all walls, set fractional value for each "
                                       "elevation, then click correct box below..."),
                            "Label65");
    sizerNote->setWordWrap(true);
    sizerLayout->addWidget(sizerNote);
    auto* fractions = new QGridLayout;
    // Indexed by facade. The labels for walls sit right-aligned beside their boxes.
    const char* elevations[] = {"(N)", "(E)", "(S)", "(W)", "Skylight fraction==>"};
    for (int f = 0; f < facadeCount; ++f) {
        auto* label = new QLabel(elevations[f]);
        label->setObjectName(QString("Elevation_%1").arg(f));
        // The skylight's long caption stands on a line of its own above its box.
        if (f == Facade::Roof)
            fractions->addWidget(label, f, 0, 1, 2, Qt::AlignLeft);
        else
            fractions->addWidget(label, f, 0, Qt::AlignRight);
        auto* box = new FilteredBox;
        box->setObjectName(QString("ElevArea_%1").arg(f));
        box->setAccessibleName(f == Facade::Roof ? QString("Skylight fraction")
                                                 : QString("Window fraction %1").arg(elevations[f]));
        box->setFixedWidth(fontMetrics().horizontalAdvance("0.0000") + 16);
        FilteredBox::Hooks hooks;
        // Keys and pastes in a fraction box pass only numberKey's filter; the state sees the text
        // only when the edit is finished.
        hooks.keyPress = [](char code) { return numberKey(code); };
        hooks.paste = [](const std::string& text) { return filteredText(text, numberKey); };
        hooks.edited = [this, f](const std::string& text) {
            state_.setFractionText(f, text);
            refresh();
        };
        box->setHooks(std::move(hooks));
        fractions_[static_cast<std::size_t>(f)] = box;
        fractions->addWidget(box, f == Facade::Roof ? f + 1 : f, 1);
    }
    sizerLayout->addLayout(fractions);
    auto* applyNote = named(new QLabel("Apply new window areas and shades to:"), "Label66");
    applyNote->setWordWrap(true);
    sizerLayout->addWidget(applyNote);

    // Mode 0 is the parameter copy and mode 1 the window copy. The same index is in the buttons'
    // object names (copyall_0, copyzone_1) and is passed to both copy commands.
    for (int mode = 0; mode <= 1; ++mode) {
        QVBoxLayout* target = mode == 0 ? copyLayout : sizerLayout;
        auto* all = namedButton("All Zones", mode == 0 ? "copyall_0" : "copyall_1");
        auto* chosen = namedButton("Selected Zones ...", mode == 0 ? "copyzone_0" : "copyzone_1");
        connect(all, &QPushButton::clicked, this, [this, mode] { copyToAllZones(mode); });
        connect(chosen, &QPushButton::clicked, this, [this, mode] { copyToChosenZones(mode); });
        target->addWidget(all);
        target->addWidget(chosen);
    }
    copy->setFixedWidth(width);
    sizer->setFixedWidth(width);
    layout->addWidget(copy);
    layout->addWidget(sizer);
    layout->addStretch();
    return side;
}

// ---- Showing the state ---------------------------------------------------------------------------

void ZoneEditorForm::refresh()
{
    // refreshing_ stays set for the whole redraw, so widget signals raised by setting texts and
    // values are ignored.
    refreshing_ = true;
    for (int field = 1; field <= zoneFieldCount; ++field) {
        FilteredBox* box = boxes_[static_cast<std::size_t>(field)];
        box->showText(state_.boxText(field));
        box->setEnabled(state_.boxEnabled(field));
        box->showColour(state_.boxColour(field));
    }
    const Answer kinds[] = {Answer::NaturalVentilation, Answer::Daylighting, Answer::Economizer};
    for (int i = 0; i < 3; ++i) {
        QToolButton* answer = answers_[static_cast<std::size_t>(i)];
        // The state keeps its texts in Latin-1 and the buttons take a QString.
        answer->setText(fromLatin1(state_.answer(kinds[i])));
        answer->setAccessibleName(answerNames_[static_cast<std::size_t>(i)] + ": " + answer->text());
    }
    for (int f = 0; f < facadeCount; ++f)
        fractions_[static_cast<std::size_t>(f)]->showText(state_.fractionText(f));
    // The visible rows show surfaces offset + 1 to offset + visibleGridRows. Each cell is named by
    // its column and surface, such as "Glass Area (sq.ft.), surface 7".
    const int offset = state_.surfaceRowOffset();
    for (int i = 1; i <= visibleGridRows; ++i)
        for (int c = 0; c < gridColumnCount; ++c) {
            FilteredBox* cell = cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
            cell->showText(state_.cell(offset + i, c));
            cell->showColour(state_.cellColour(offset + i, c));
            cell->setAccessibleName(QString("%1, surface %2").arg(columnNames_[static_cast<std::size_t>(c)]).arg(offset + i));
        }
    scroll_->setValue(offset + 1);
    refreshing_ = false;
}

void ZoneEditorForm::showUnitCaptions()
{
    // It reads the unit system from state_, so it must run after state_.open, as openZone does.
    const bool si = state_.unitSystem() == UnitSystem::SI;
    for (const UnitCaption& unit : unitCaptions)
        if (auto* label = findChild<QLabel*>(unit.label))
            label->setText(si ? unit.si : unit.ip);
    // Assistive tools name each box and column by the captions the screen shows, in the
    // project's units.
    for (int field = 1; field <= zoneFieldCount; ++field) {
        // A box's accessible name is its caption texts joined with spaces, then put on one line.
        QStringList words;
        for (const QLabel* label : boxCaptions_[static_cast<std::size_t>(field)])
            words << label->text();
        // A box with no registered captions keeps the name zoneBox gave it.
        if (!words.isEmpty())
            boxes_[static_cast<std::size_t>(field)]->setAccessibleName(spoken(words.join(' ')));
    }
    // refresh() reads columnNames_ for the cell names, so the new names appear at the next redraw.
    for (int c = 0; c < gridColumnCount; ++c)
        columnNames_[static_cast<std::size_t>(c)] = spoken(columnCaptions_[static_cast<std::size_t>(c)]->text());
}

// ---- Commands ------------------------------------------------------------------------------------

void ZoneEditorForm::openZone(int zone)
{
    const ProjectModel& m = context_.document().model();
    // The header shows the project's building type, name and location, converted from Latin-1.
    buildingType_->setText(fromLatin1(m.identity.projectInfo[ProjectInfoField::BuildingType]));
    projectName_->setText(fromLatin1(m.identity.projectInfo[ProjectInfoField::ProjectName]));
    location_->setText(fromLatin1(m.identity.projectInfo[ProjectInfoField::Location]));
    // The helper forms are closed before the state loads the new zone, so none is left open on the
    // previous zone's values.
    closeSatellites();
    state_.open(m, zone);
    showUnitCaptions();
    showLampCaptions();
    setWindowTitle(fromLatin1("Zone Description:... " + m.identity.projectName + "  " + m.identity.energyCodeCaption));
    refresh();
    // The size is fitted again because the unit captions just set can change the width of their
    // columns.
    resize(sizeHint());
    centreOnScreen(*this);
    present(*this);
    boxes_[ZoneField::Name]->setFocus();
}

void ZoneEditorForm::clickBox(int field)
{
    // The state first decides what the click wants, and refresh shows any change that decision
    // made before another form opens.
    const BoxClick wanted = state_.clickBox(field);
    refresh();
    switch (wanted) {
    case BoxClick::ProfileEditor:
        // Only the profile kind whose profile field is the clicked field opens the profile editor,
        // on that kind.
        for (int kind = 1; kind <= profileKindCount; ++kind)
            if (profileFieldOfKind(kind) == field) {
                // The editor stays usable beside it; the profile editor stays above it.
                ProfileEditorForm& profiles = context_.forms().form<ProfileEditorForm>();
                ownBy(profiles, *this);
                profiles.open(kind);
            }
        break;
    case BoxClick::VentilationEntry:
        openVentilationEntry();
        break;
    case BoxClick::Nothing:
        break;
    }
}

void ZoneEditorForm::openVentilationEntry()
{
    // The entry form starts from the box's current text.
    context_.forms().form<VentilationRateForm>().open(state_.boxText(ZoneField::OutdoorAir));
}

void ZoneEditorForm::openTypePicker(int table)
{
    // mayAct is asked before anything is opened or written to the project.
    if (!binding_->mayAct())
        return;
    TypePickerForm& picker = context_.forms().form<TypePickerForm>();
    // The picker is one shared form, so its signals are connected once; a second connection would
    // repeat each help request and refresh.
    if (!pickerConnected_) {
        pickerConnected_ = true;
        connect(&picker, &TypePickerForm::helpWanted, this,
                [this](TypeTable shown) { emit typeHelpWanted(static_cast<int>(shown)); });
        // When the picker stores a type, the editor redraws to show it.
        connect(&picker, &TypePickerForm::stored, this, &ZoneEditorForm::refresh);
    }
    // Any table other than 2 opens the wall table, kind 1.
    const int kind = table == 2 ? 2 : 1;
    // The opened table is marked in the session group, at index 1 for walls or 2 for windows.
    context_.document().edit(ProjectGroup::Session,
                             [kind](ProjectModel& m) { m.session.envelopeTableOpened[static_cast<std::size_t>(kind)] = 1; });
    ownBy(picker, *this);  // above the editor, which stays usable beside it
    picker.open(kind == 1 ? TypeTable::Walls : TypeTable::Windows);
}

void ZoneEditorForm::closeSatellites()
{
    // Each form is checked with isLoaded first, so only forms already in the registry are touched.
    FormRegistry& forms = context_.forms();
    if (forms.isLoaded<ProfileEditorForm>())
        forms.form<ProfileEditorForm>().hide();
    if (forms.isLoaded<TypePickerForm>()) {
        // The picker's state is closed as well as its window hidden.
        forms.form<TypePickerForm>().state().close();
        forms.form<TypePickerForm>().hide();
    }
    if (forms.isLoaded<CopyToZoneForm>())
        forms.form<CopyToZoneForm>().hide();
    // The editor is disabled beneath the ventilation entry, but the window manager's close still
    // reaches it.
    if (forms.isLoaded<VentilationRateForm>() && forms.form<VentilationRateForm>().isVisible())
        forms.form<VentilationRateForm>().cancel();
}

// ---- E-Z copies ----------------------------------------------------------------------------------

void ZoneEditorForm::copyToAllZones(int mode)
{
    // The list holds every zone from 1 to zoneCount, and zoneCount 0 gives an empty list.
    if (!binding_->mayAct())
        return;
    const ProjectModel& m = context_.document().model();
    std::vector<int> zones;
    for (int z = 1; z <= m.zoning.zoneCount; ++z)
        zones.push_back(z);
    if (mode == 0) {
        if (!hasEditsToCopy(state_)) {
            tellNoEditsToCopy(context_.messages());
            return;
        }
        // The copy runs inside the document's edit of the zoning group, and its optional fault is
        // the edit's result. The copy writes into no zone when any zone would refuse.
        const auto refused = context_.document().edit(
            ProjectGroup::Zoning, [&](ProjectModel& model) { return copyEditsToZones(model, state_, zones); });
        if (refused) {
            tellCopyRefused(context_, *refused, "Copy Data");
            return;
        }
        // Only a copy that went through clears the change flags; after a refusal they stay set.
        state_.clearChangeFlags();
        return;
    }
    // The fractions must be in range before copyWindowFractions is called, as it requires.
    if (!state_.fractionsInRange()) {
        tellFractionOutOfRange();
        return;
    }
    const WindowCopy copy = context_.document().edit(
        ProjectGroup::Zoning, [&](ProjectModel& model) { return copyWindowFractions(model, state_, zones); });
    if (copy.refused) {
        tellCopyRefused(context_, *copy.refused, "Copy Window Data");
        return;
    }
    // The count adds the surfaces sized in other zones to those the editor's own working copy
    // takes from applyFractions, which runs only once the project copy has gone through. With 3
    // and 0 the user hears nothing; only 0 and 0 gives the message.
    const int sized = copy.sized + state_.applyFractions();
    refresh();
    if (sized == 0)
        context_.messages().box("No window data have been entered.  No data are being copied.", "Copy Window Data",
                                MessageButtons::Ok, MessageIcon::Exclamation);
}

void ZoneEditorForm::copyToChosenZones(int mode)
{
    if (!binding_->mayAct())
        return;
    // Mode 0 checks for edits before the dialog opens, as the all-zones copy does.
    if (mode == 0) {
        if (!hasEditsToCopy(state_)) {
            tellNoEditsToCopy(context_.messages());
            return;
        }
        context_.forms().form<CopyToZoneForm>().open(ZoneCopyMode::Parameters);
        return;
    }
    for (int f = 0; f < facadeCount; ++f) {
        const double fraction = numberOf(state_.fractionText(f));
        // A fraction counts as out of range below 0 or above 1; 0 and 1 themselves pass.
        if (fraction < 0 || fraction > 1)
            tellFractionOutOfRange();
    }
    context_.forms().form<CopyToZoneForm>().open(ZoneCopyMode::Windows);
}

void ZoneEditorForm::ok()
{
    if (!binding_->mayAct())
        return;
    // The check runs against the project as it stands, and refresh shows whatever the check left
    // in the state, whether it passed or not.
    const bool passed = state_.checkForCommit(context_.document().model());
    refresh();
    if (!passed)
        return;
    // The commit writes the zoning and envelope groups in one document edit.
    context_.document().edit(ProjectGroup::Zoning | ProjectGroup::Envelope,
                             [this](ProjectModel& m) { state_.commit(m); });
    closeSatellites();
    hide();
    emit closed();
}

void ZoneEditorForm::cancel()
{
    // mayCancel can keep the editor open; then nothing is closed and no signal is sent.
    if (!binding_->mayCancel())
        return;
    // Nothing is written to the project; the working copy is left behind.
    closeSatellites();
    hide();
    emit closed();
}

void ZoneEditorForm::undo()
{
    // The state undoes its last change, and the redraw shows it.
    state_.undo();
    refresh();
}

void ZoneEditorForm::closeEvent(QCloseEvent* event)
{
    // The title bar's close gives the edit up, as Cancel does.
    event->ignore();
    cancel();
}

}  // namespace haldrix::zones
