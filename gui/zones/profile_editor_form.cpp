#include "zones/profile_editor_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/text/text_layer.h"
#include "zones/filtered_box.h"
#include "zones/zone_editor_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace haldrix::zones {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

const char* const ruler = "Time>>  1a  2a  3a  4a  5a  6a  7a  8a  9a 10a 11a 12N  1p  2p  3p  4p  5p  6p  7p  8p  "
                          "9p 10p 11p 12M   ";
constexpr int rulerLead = 6;  // "Time>>" stands left of the values
const char* const dayNames[] = {"", "weekdays", "Saturday", "Sunday"};

QString background(const char* colour)
{
    return QString("background-color: %1;").arg(colour);
}

}  // namespace

ProfileEditorForm::ProfileEditorForm(AppContext& context) : context_(context)
{
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->menuAction()->setObjectName("Editmenu");
    const std::pair<const char*, const char*> items[] = {{"copy", "Copy"}, {"cut", "Cut"}, {"paste", "Paste"}};
    for (const auto& [name, caption] : items) {
        QAction* item = edit->addAction(caption);
        item->setObjectName(name);
    }
    connect(findChild<QAction*>("copy"), &QAction::triggered, this, &ProfileEditorForm::copy);
    connect(findChild<QAction*>("cut"), &QAction::triggered, this, &ProfileEditorForm::cut);
    connect(findChild<QAction*>("paste"), &QAction::triggered, this, &ProfileEditorForm::paste);

    auto* central = new QWidget;
    central->setObjectName("occupprofbody");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 6, 8, 6);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics fixedMetrics(fixed);
    const int digit = fixedMetrics.horizontalAdvance('0');
    const int firstColumn = digit * 8;
    // A row of 24 values in their columns of 4 characters, three-digit values included, with room
    // to spare; measured on the whole text, as characters of the font need not be whole pixels.
    const int valueWidth = fixedMetrics.horizontalAdvance(QString(4 * profileHours + 2, '0')) + 8;

    kindName_ = named(new QLineEdit, "ProfileName");
    kindName_->setReadOnly(true);
    kindName_->setAccessibleName("Profile kind");
    kindName_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, 'n')));
    auto* top = new QHBoxLayout;
    top->addWidget(kindName_);
    top->addStretch();
    layout->addLayout(top);

    auto* timeOfDay = named(new QLabel(ruler), "TimeOfDay");
    timeOfDay->setFont(fixed);
    auto* rulerLine = new QHBoxLayout;
    // The hour labels stand over the values: "Time>>" reaches into the first column.
    rulerLine->addSpacing(firstColumn + 10 - digit * rulerLead);
    rulerLine->addWidget(timeOfDay);
    rulerLine->addStretch();
    layout->addLayout(rulerLine);

    auto* slotPanel = new QWidget;  // scrolled: it reaches beyond the window
    auto* grid = new QGridLayout(slotPanel);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    int line = 0;
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        auto* number = new QToolButton;
        number->setObjectName(QString("Pnum_%1").arg(slot));
        number->setAccessibleName(QString("Choose slot %1").arg(slot));
        number->setFixedWidth(firstColumn);
        connect(number, &QToolButton::clicked, this, [this, slot] {
            state_.clickSlot(slot);
            refresh();
        });
        numbers_[at(slot)] = number;
        auto* name = new QLineEdit;
        name->setObjectName(QString("SchedType_%1").arg(slot));
        name->setAccessibleName(QString("Slot %1 name").arg(slot));
        name->setReadOnly(true);
        name->setFixedWidth(valueWidth);
        names_[at(slot)] = name;
        grid->addWidget(number, line, 0);
        grid->addWidget(name, line, 1);
        ++line;
        for (int day = 1; day <= dayTypeCount; ++day) {
            const int r = rowOf(slot, day);
            auto* label = named(new QLabel(fromLatin1(context_.document().model().vocabulary.dayTypeLabels[at(day)])),
                                QString("DayType_%1").arg(r).toLatin1().constData());
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* values = new FilteredBox;
            values->setObjectName(QString("ProfVal_%1").arg(r));
            values->setAccessibleName(QString("Slot %1 %2 values").arg(slot).arg(dayNames[day]));
            values->setFont(fixed);
            values->setFixedWidth(valueWidth);
            FilteredBox::Hooks hooks;
            hooks.keyPress = [this, r](char code) { return state_.keyPress(r, code); };
            hooks.paste = [this, r](const std::string& text) { return state_.pasteIntoRow(r, text); };
            hooks.edited = [this, r](const std::string& text) { state_.editRow(r, text); };
            values->setHooks(std::move(hooks));
            connect(values, &FilteredBox::clicked, this, [this, r] { state_.pressRow(r); });
            rows_[at(r)] = values;
            grid->addWidget(label, line, 0);
            grid->addWidget(values, line, 1);
            ++line;
        }
    }
    auto* scroll = named(new QScrollArea, "profilescroll");
    scroll->setWidget(slotPanel);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(slotPanel->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 4);
    scroll->setMinimumHeight(fontMetrics().height() * 14);
    layout->addWidget(scroll, 1);

    auto* note = named(new QLabel("Select profile by clicking on number at left.  Current selection is highlighted "
                                  "in Magenta. You may edit any of the 24 values in the profile."),
                       "Label4");
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* undoButton = namedButton("Undo Last", "Undo");
    auto* okButton = namedButton("OK", "okey");
    connect(undoButton, &QPushButton::clicked, this, &ProfileEditorForm::undo);
    connect(okButton, &QPushButton::clicked, this, &ProfileEditorForm::ok);
    buttons->addStretch();
    buttons->addWidget(undoButton);
    buttons->addSpacing(40);
    buttons->addWidget(okButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    setCentralWidget(central);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void ProfileEditorForm::open(int kind)
{
    const ProjectModel& m = context_.document().model();
    ZoneEditorState& editor = context_.forms().form<ZoneEditorForm>().state();
    const int field = profileFieldOfKind(kind);
    const int slot = integerOf(numberOf(editor.boxText(field))).value_or(0);
    state_.open(m, kind, slot, slot);
    if (kind == ProfileKind::CoolingThermostat || kind == ProfileKind::HeatingThermostat) {
        const int other = profileFieldOfKind(kind == ProfileKind::CoolingThermostat ? ProfileKind::HeatingThermostat
                                                                                   : ProfileKind::CoolingThermostat);
        state_.setEditedZone(editor.zone(), integerOf(numberOf(editor.boxText(other))).value_or(0));
    }
    const std::string& title = m.profiles.profileKindTitles[at(state_.kind())];
    setWindowTitle(fromLatin1(leftText(title, 37) + " ...   " + m.identity.projectName + " ...   Code = " +
                              m.identity.energyCodeCaption));
    kindName_->setText(fromLatin1(title));
    refresh();
    if (!isVisible()) {
        resize(sizeHint().width(), std::min(sizeHint().height() + fontMetrics().height() * 20, 700));
        centreOnScreen(*this);
    }
    present(*this);
}

void ProfileEditorForm::refresh()
{
    for (int slot = 1; slot <= profileSlotCount; ++slot) {
        QToolButton* number = numbers_[at(slot)];
        number->setText(QString("%1.").arg(slot, 2));
        number->setStyleSheet(state_.marked(slot)        ? background("magenta")
                              : state_.highlighted(slot) ? background("yellow")
                                                         : QString());
        QLineEdit* name = names_[at(slot)];
        name->setText(fromLatin1(state_.slotName(slot)));
        name->setStyleSheet(state_.highlighted(slot) ? background("yellow") : background("white"));
        for (int day = 1; day <= dayTypeCount; ++day) {
            const int r = rowOf(slot, day);
            rows_[at(r)]->showText(state_.row(r));
        }
    }
}

void ProfileEditorForm::undo()
{
    state_.undo();
    refresh();
}

void ProfileEditorForm::ok()
{
    if (!binding_->mayAct())
        return;
    // Nothing edited and no slot chosen: the profiles and the zone's field stay as they are held.
    if (!state_.hasChanges()) {
        hide();
        return;
    }
    if (!state_.checkForStore(context_.document().model())) {
        refresh();
        if (state_.failedRow() != 0)
            rows_[at(state_.failedRow())]->setFocus();
        return;
    }
    if (state_.hasChanges())  // a "No" to storing an unchosen slot may have given up every edit
        context_.document().edit(ProjectGroup::Profiles | ProjectGroup::Session,
                                 [this](ProjectModel& m) { state_.store(m); });
    if (const auto slot = state_.slotForZone(); slot && state_.slotChosen()) {
        // The slot chosen counts as the zone's edit; the field keeps its text when it names that
        // slot already ("1" stays "1").
        ZoneEditorForm& editor = context_.forms().form<ZoneEditorForm>();
        const int field = profileFieldOfKind(state_.kind());
        if (integerOf(numberOf(editor.state().boxText(field))) != *slot)
            editor.state().applyChoice(field, {{field, signedText(*slot)}});
        editor.state().markFieldChanged(field);
        editor.refresh();
    }
    hide();
}

void ProfileEditorForm::closeEvent(QCloseEvent* event)
{
    // The close box gives the edit up: the profiles and the zone stay as they were.
    event->accept();
}

// ---- The Edit menu: on the value row last pressed, with the editor's own clipboard ---------------

void ProfileEditorForm::copy()
{
    if (state_.currentRow() != 0)
        state_.copySelection(toLatin1(rows_[at(state_.currentRow())]->selectedText()));
}

void ProfileEditorForm::cut()
{
    if (state_.currentRow() == 0)
        return;
    FilteredBox* box = rows_[at(state_.currentRow())];
    state_.copySelection(toLatin1(box->selectedText()));
    if (box->hasSelectedText())
        box->del();  // the box reports its edit
}

void ProfileEditorForm::paste()
{
    if (state_.currentRow() == 0)
        return;
    FilteredBox* box = rows_[at(state_.currentRow())];
    box->pasteText(fromLatin1(state_.clipboard()));  // through the row's filter
}

}  // namespace haldrix::zones
