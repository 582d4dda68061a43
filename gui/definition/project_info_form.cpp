#include "definition/project_info_form.h"

#include "common/app_context.h"
#include "common/common_messages.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "common/shipped_pictures.h"
#include "definition/building_type_rules.h"
#include "definition/key_filter.h"
#include "definition/menu_items.h"
#include "model/text/error_messages.h"
#include "platform/messages.h"
#include "platform/shell_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace haldrix {

namespace {

constexpr int hintBlinkMs = 500;
constexpr ProjectGroups typeChoiceGroups = ProjectGroup::Identity | ProjectGroup::Zoning | ProjectGroup::Economy |
                                           ProjectGroup::Catalog | ProjectGroup::Profiles | ProjectGroup::Envelope |
                                           ProjectGroup::Session;

const char* const notesText =
    "1. To begin a new project, choose the building type from the Building Type menu above.\n"
    "2. At first enter nothing else: click OK, and the building type's defaults are in place.\n"
    "3. The weather screen (Get Weather) adds the location and climate zone.\n"
    "4. The building sketch adds the floor area and the building's orientation.\n"
    "5. Descriptors, occupancy days and holidays can be added or changed later.";

// A label that keeps its room in the layout while hidden, so that a blinking hint does not move
// the controls around it.
QLabel* steadyLabel(const char* name)
{
    auto* label = named(new QLabel, name);
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

// The wait pointer for as long as a building type is being applied.
class WaitPointer {
public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

}  // namespace

ProjectInfoForm::ProjectInfoForm(AppContext& context) : context_(context)
{
    setWindowTitle("Project Information");
    ShippedPictures pictures(context.document().model().appPath);

    auto* menu = new QMenuBar;
    buildingType_ = addNamedMenu(*menu, "Building Type", "Btype");
    buildingType_->setEnabled(false);
    connect(buildingType_, &QMenu::aboutToShow, this, &ProjectInfoForm::buildingTypeMenuOpening);
    for (int type = 1; type <= buildingTypeCount; ++type)
        connect(addNamedItem(*buildingType_, literalCaption(buildingTypeMenuNames[static_cast<std::size_t>(type)]),
                             QString("building_%1").arg(type)),
                &QAction::triggered, this, [this, type] { chooseBuildingType(type); });
    connect(addTutorialMenu(*menu), &QAction::triggered, this, &ProjectInfoForm::tutorialWanted);

    auto* frame = named(new QGroupBox("General Project Data"), "Frame1");
    auto* grid = new QGridLayout(frame);
    const char* unitTexts[boxCount] = {"", "", "", "", "", "", "", "from North", "sq.ft", "$/sq.ft", "days", "days", "", ""};
    for (int i = 0; i < boxCount; ++i) {
        auto* label = named(new QLabel(QString::fromLatin1(infoBoxLabels[static_cast<std::size_t>(i)])),
                            QString("Label_%1").arg(i).toLatin1().constData());
        QLineEdit* box = named(new QLineEdit, QString("projectid_%1").arg(i).toLatin1().constData());
        box->setAccessibleName(QString::fromLatin1(infoBoxLabels[static_cast<std::size_t>(i)]).section(':', 0, 0).simplified());
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(44, 'n')));
        label->setBuddy(box);
        boxes_[static_cast<std::size_t>(i)] = box;
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        if (*unitTexts[i]) {
            auto* unit = named(new QLabel(unitTexts[i]), QString("units_%1").arg(i).toLatin1().constData());
            grid->addWidget(unit, i, 2);
            if (i == ProjectInfoField::FloorArea)
                areaUnit_ = unit;
            if (i == ProjectInfoField::ConstructionCost)
                costUnit_ = unit;
        }
        new KeyFilter(box, [this, i](char key, const std::string& after) { return keyTyped(i, key, after); });
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) { boxEdited(i, text); });
    }
    QLineEdit* code = boxes_[ProjectInfoField::EnergyCodeName];
    code->setReadOnly(true);
    code->setToolTip("Current energy code -- cannot be edited.");
    grid->setColumnStretch(1, 1);

    arrow_ = steadyLabel("arrow");
    arrow_->setPixmap(pictures.picture("hint-arrow-up.png"));
    arrow_->setAccessibleName("Click this pull-down menu for a new project");
    note_ = steadyLabel("Note");
    note_->setText("Click this pull-down menu for a new project");
    auto* hint = new QHBoxLayout;
    hint->addWidget(arrow_);
    hint->addWidget(note_);
    hint->addStretch();

    auto* notes = named(new QPlainTextEdit(notesText), "Text1");
    notes->setReadOnly(true);
    notes->setAccessibleName("Notes");
    notes->setMinimumHeight(notes->fontMetrics().lineSpacing() * 7 + 12);
    notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 7 + 12);

    auto* okButton = namedButton("OK", "OK");
    auto* cancelButton = namedButton("Cancel", "Cancel");
    auto* undoButton = namedButton("Undo Last", "undobutton");
    auto* weatherButton = namedButton("Get Weather", "getweather");
    connect(okButton, &QPushButton::clicked, this, &ProjectInfoForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &ProjectInfoForm::cancel);
    connect(undoButton, &QPushButton::clicked, this, &ProjectInfoForm::undoLast);
    connect(weatherButton, &QPushButton::clicked, this, &ProjectInfoForm::getWeather);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(weatherButton);
    buttons->addWidget(undoButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(hint);
    layout->addWidget(frame);
    layout->addWidget(notes);
    layout->addLayout(buttons);

    timer_.setObjectName("Timer1");
    timer_.setInterval(hintBlinkMs);
    connect(&timer_, &QTimer::timeout, this, &ProjectInfoForm::tick);
    connect(&context.document(), &ProjectDocument::changed, this, [this] {
        if (isVisible() && !closing_)
            refresh();
    });
    binding_ = new ProjectBinding(context.document(), *this, [this] { drop(); });
    showHint(false);
}

void ProjectInfoForm::drop()
{
    state_.close();
    closing_ = true;
    hide();
}

// ---- What the shell and a project load set ---------------------------------------------------

void ProjectInfoForm::setBoxText(int box, const std::string& text)
{
    if (box < 0 || box >= boxCount)
        return;
    state_.setBox(box, text);
    boxes_[static_cast<std::size_t>(box)]->setText(fromLatin1(text));
}

void ProjectInfoForm::setFloorAreaText(const std::string& text)
{
    setBoxText(ProjectInfoField::FloorArea, text);
}

void ProjectInfoForm::setEnergyCodeText(const std::string& text)
{
    boxes_[ProjectInfoField::EnergyCodeName]->setEnabled(true);
    setBoxText(ProjectInfoField::EnergyCodeName, text);
}

std::string ProjectInfoForm::boxText(int box) const
{
    return box >= 0 && box < boxCount ? toLatin1(boxes_[static_cast<std::size_t>(box)]->text()) : std::string();
}

void ProjectInfoForm::setEnergyCodeColour(std::uint32_t colour)
{
    QLineEdit* box = boxes_[ProjectInfoField::EnergyCodeName];
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(0xFF000000u | colour));
    box->setPalette(palette);
}

void ProjectInfoForm::enableBuildingTypeMenu()
{
    buildingType_->setEnabled(true);
}

bool ProjectInfoForm::buildingTypeMenuEnabled() const
{
    return buildingType_->isEnabled();
}

// ---- Showing ---------------------------------------------------------------------------------

void ProjectInfoForm::showForm()
{
    state_.close();
    closing_ = false;
    present(*this);
    refresh();
}

void ProjectInfoForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    timer_.start();
    centreOnScreen(*this);
}

void ProjectInfoForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    timer_.stop();
}

void ProjectInfoForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && !closing_)
        refresh();
}

// The form's activation: captions, units, the hint and every box the project changed.
void ProjectInfoForm::refresh()
{
    // The activation changes the project itself (the energy-code box's text), which must not
    // start it again; a form of the project before changes nothing, nor one beside a run, whose
    // boxes keep what was typed.
    if (refreshing_ || !binding_->reachesProject())
        return;
    refreshing_ = true;
    const InfoActivation view = context_.document().edit(ProjectGroup::Identity,
                                                         [this](ProjectModel& m) { return state_.activate(m); });
    setWindowTitle(fromLatin1(view.caption));
    areaUnit_->setText(QString::fromLatin1(view.areaUnit));
    costUnit_->setText(QString::fromLatin1(view.costUnit));
    setEnergyCodeColour(view.codeColour);
    boxes_[ProjectInfoField::BuildingType]->setReadOnly(context_.document().model().session.projectFromFile == 0);
    if (!view.hintVisible)
        showHint(false);
    showBoxes();
    refreshing_ = false;
}

void ProjectInfoForm::showBoxes()
{
    for (int i = 0; i < boxCount; ++i) {
        QLineEdit* box = boxes_[static_cast<std::size_t>(i)];
        const QString text = fromLatin1(state_.box(i));
        if (box->text() != text)
            box->setText(text);
    }
}

void ProjectInfoForm::showHint(bool shown)
{
    arrow_->setVisible(shown);
    note_->setVisible(shown);
}

bool ProjectInfoForm::hintShown() const
{
    return arrow_->isVisible();
}

void ProjectInfoForm::tick()
{
    if (infoHintBlinks(context_.document().model()))
        showHint(!arrow_->isVisible());
    else
        showHint(false);
}

// ---- The boxes -------------------------------------------------------------------------------

void ProjectInfoForm::showNotice(const InfoNotice& notice)
{
    context_.messages().box(notice.text, notice.title, MessageButtons::Ok,
                            notice.exclamation ? MessageIcon::Exclamation : MessageIcon::Information);
}

bool ProjectInfoForm::keyTyped(int box, char key, const std::string& textAfter)
{
    const InfoKeyVerdict verdict = state_.key(context_.document().model(), box, key, textAfter);
    if (verdict.beep)
        context_.shell().beep();
    if (verdict.numericMessage)
        ShowNumericValueMessage();
    if (verdict.notice)
        showNotice(*verdict.notice);
    return verdict.accepted;
}

void ProjectInfoForm::boxEdited(int box, const QString& text)
{
    if (!binding_->forOpenProject())
        return;
    const std::string typed = toLatin1(text);
    const bool reached = binding_->reachesProject();
    state_.edited(box, typed, reached);
    if (reached && ProjectInfoFormState::reachesProject(box))
        context_.document().edit(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Sketch,
                                 [&](ProjectModel& m) { ProjectInfoFormState::applyToProject(m, box, typed); });
}

bool ProjectInfoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int box : {ProjectInfoField::BuildingType, ProjectInfoField::EnergyCodeName})
            if (watched == boxes_[static_cast<std::size_t>(box)])
                if (const auto notice = ProjectInfoFormState::clicked(box))
                    showNotice(*notice);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Menus and buttons -----------------------------------------------------------------------

void ProjectInfoForm::buildingTypeMenuOpening()
{
    if (const auto notice = buildingTypeMenuNotice(context_.document().model()))
        showNotice(*notice);
}

void ProjectInfoForm::chooseBuildingType(int type)
{
    if (!binding_->mayAct())
        return;
    ProjectDocument& document = context_.document();
    Messages& boxes = context_.messages();
    const ProjectModel& m = document.model();
    // Only a type already applied to this project is the same type: after New Project the
    // previous project's type gives its defaults again. The notice says that nothing changes and
    // that it goes back to the main menu: the form goes as Cancel leaves it.
    if (type == m.identity.buildingType && m.session.typeDefaultsApplied == 1) {
        boxes.box(sameTypeText, sameTypeTitle, MessageButtons::Ok, MessageIcon::None);
        cancel();
        return;
    }

    // All three shipped files are read before anything is asked or changed: a choice that cannot
    // be made is told first, and a choice applies whole or not at all.
    BuildingTypeChoice choice;
    try {
        WaitPointer wait;
        choice = readBuildingTypeChoice(m, type);
    } catch (const BuildingTypeFileError& failure) {
        ShowErrorMessage(failure.error, "The building type's defaults were not applied.");
        return;
    }
    const bool changesType = m.session.workflowSteps[WorkflowStep::ZoneDescription] == 1 ||
                             m.session.typeDefaultsApplied == 1;
    // A choice that would leave a zone holding what its OK refuses is told before anything is asked.
    if (const auto refused = typeChoiceZoneFault(m, choice, state_.boxes(), changesType)) {
        context_.shell().beep();
        boxes.box(typeChoiceRefusalText(*refused, m, choice), typeChoiceRefusalTitle, MessageButtons::Ok,
                  MessageIcon::Exclamation);
        return;
    }
    if (changesType && boxes.box(typeChangeAlertText(), typeChangeTitle, MessageButtons::YesNo,
                                 MessageIcon::None) != MessageAnswer::Yes)
        return;

    InfoBoxes filled = state_.boxes();
    {
        WaitPointer wait;
        document.edit(typeChoiceGroups, [&](ProjectModel& edited) {
            if (changesType) {
                edited.session.buildingTypeUnset = 0;
                edited.session.typeDefaultsApplied = 1;
            }
            applyBuildingTypeChoice(edited, choice, filled);
            loadCodeAssembliesForType(edited);
        });
    }
    state_.takeBoxes(filled);
    showHint(false);
    showBoxes();
    if (changesType)
        emit buildingTypeChangeConfirmed();
    emit buildingTypeApplied();
}

void ProjectInfoForm::ok()
{
    if (!binding_->mayAct())
        return;
    const auto refusal = context_.document().edit(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Sketch,
                                                  [this](ProjectModel& m) { return state_.confirm(m); });
    if (refusal) {
        context_.shell().beep();
        showNotice(*refusal);
        return;
    }
    closing_ = true;
    hide();
    emit closed();
}

void ProjectInfoForm::cancel()
{
    if (!binding_->mayCancel())
        return;
    context_.document().edit(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Sketch,
                             [this](ProjectModel& m) { state_.cancel(m); });
    showBoxes();
    closing_ = true;
    hide();
    emit closed();
}

// Undo Last changes a box as typing does: beside a run the box's text waits for OK.
void ProjectInfoForm::undoLast()
{
    if (!binding_->forOpenProject())
        return;
    const bool reached = binding_->reachesProject();
    const auto box = state_.undo(reached);
    if (!box)
        return;
    const std::string& restored = state_.box(*box);
    boxes_[static_cast<std::size_t>(*box)]->setText(fromLatin1(restored));
    if (reached && ProjectInfoFormState::reachesProject(*box))
        context_.document().edit(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Sketch,
                                 [&](ProjectModel& m) { ProjectInfoFormState::applyToProject(m, *box, restored); });
}

void ProjectInfoForm::getWeather()
{
    if (!binding_->mayAct())
        return;
    context_.document().edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.weatherToProjectInfo = 1; });
    if (QWidget* weather = context_.forms().find("weather"))
        present(*weather);
}

void ProjectInfoForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

}  // namespace haldrix
