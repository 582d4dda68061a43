/*
 * Lists the project's zones, one table row each, and hands the chosen zone to the zone editor. A
 * click, a keyboard activation, an assistive selection or a double click records the zone in
 * currentZone_ (row plus one). OK or the double click then checks that the zone exists, opens
 * ZoneEditorForm on it and hides the list; the editor's closed signal brings the list back with
 * that zone current. openFromMainMenu prepares the zone data before the list shows, and back()
 * ends the zone step and emits zoneStepEnded.
 */
#include "zones/zone_list_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_table.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace haldrix::zones {

ZoneListForm::ZoneListForm(AppContext& context) : context_(context)
{
    setWindowTitle("ZONE NAMES");
    table_ = new ZoneListTable(context.document(), this);
    grid_ = named(new QTableView, "MSFlexGrid1");
    grid_->setModel(table_);
    grid_->setAccessibleName("Zones");
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // Sizes follow the font: the name column is as wide as 84 blanks, each column gets 12 pixels
    // past its sample, and the minimum height shows 14 rows.
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    grid_->setWordWrap(false);
    const QFontMetrics metrics = fontMetrics();
    grid_->setColumnWidth(0, metrics.horizontalAdvance("Zone Number  ") + 12);
    grid_->setColumnWidth(1, metrics.horizontalAdvance(QString(84, ' ')) + 12);
    grid_->setColumnWidth(2, metrics.horizontalAdvance("Zone Sequence   ") + 12);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumWidth(grid_->columnWidth(0) + grid_->columnWidth(1) + grid_->columnWidth(2) + 40);
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * 14);
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { selectZone(index.row() + 1); });
    // An assistive tool selects a row without moving the current cell: the selected row becomes
    // the current one, so that OK opens the zone the user chose.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList selected = grid_->selectionModel()->selectedRows();
        // Nothing is done unless exactly one row is selected and it is not already current, as it
        // is after an ordinary click. NoUpdate moves the current row without touching the
        // selection.
        if (selected.size() != 1 || selected.front().row() == grid_->currentIndex().row())
            return;
        grid_->selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
        selectZone(selected.front().row() + 1);
    });
    connect(grid_, &QTableView::activated, this, [this](const QModelIndex& index) { selectZone(index.row() + 1); });
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        selectZone(index.row() + 1);
        openZone();
    });

    projectName_ = named(new QLabel, "proname");
    projectName_->setAccessibleName("Project name");
    location_ = named(new QLabel, "proloc");
    location_->setAccessibleName("Project location");
    auto* note = named(new QLabel("NOTE:  Double Click on the Zone Number, or Click on the Zone Number and then click "
                                  "OK for further input, or Press Menu to go to Main Menu."),
                       "Label2");
    note->setWordWrap(true);

    auto* ok = namedButton("OK >>", "OK");
    connect(ok, &QPushButton::clicked, this, &ZoneListForm::openZone);
    auto* back = namedButton("<< Menu", "back");
    connect(back, &QPushButton::clicked, this, &ZoneListForm::back);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(projectName_);
    layout->addWidget(location_);
    layout->addWidget(grid_, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // The binding is given a callback that hides the list; openZone and back ask it whether the
    // list may act.
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void ZoneListForm::activate()
{
    const ProjectModel& m = context_.document().model();
    setWindowTitle(fromLatin1("ZONE NAMES:... " + m.identity.projectName + "  " + m.identity.energyCodeCaption));
    projectName_->setText(fromLatin1(m.identity.projectInfo[ProjectInfoField::ProjectName]));
    location_->setText(fromLatin1(m.identity.projectInfo[ProjectInfoField::Location]));
}

ZonePreparation ZoneListForm::openFromMainMenu()
{
    // The preparation runs inside a document edit over the whole project; a refused one goes back
    // to the caller without showing the list.
    const ZonePreparation prepared =
        context_.document().edit(wholeProject, [](ProjectModel& m) { return prepareZoneData(m); });
    if (prepared.refused)
        return prepared;
    showAgain();
    return prepared;
}

void ZoneListForm::showAgain()
{
    activate();
    resize(sizeHint());
    centreOnScreen(*this);
    present(*this);
    // The zone chosen before the editor opened becomes the current row again; for example, zone 5
    // is row 4.
    if (currentZone_ >= 1) {
        const QModelIndex index = table_->index(currentZone_ - 1, 0);
        grid_->setCurrentIndex(index);
        grid_->scrollTo(index);
    }
    grid_->setFocus();
}

void ZoneListForm::selectZone(int zone)
{
    currentZone_ = zone;
}

void ZoneListForm::openZone()
{
    if (!binding_->mayAct())
        return;
    const QModelIndex current = grid_->currentIndex();
    // The current cell wins over the last recorded choice, so a row reached by arrow keys alone is
    // the one opened.
    if (current.isValid())
        currentZone_ = current.row() + 1;
    const ProjectModel& m = context_.document().model();
    // A zone outside 1 to maxZones, past the zone count or without a number is refused with a
    // beep, and the list stays shown.
    if (currentZone_ < 1 || currentZone_ > maxZones || currentZone_ > m.zoning.zoneCount ||
        m.zoning.zones[static_cast<std::size_t>(currentZone_)].number.empty()) {
        context_.shell().beep();
        context_.messages().box("Zone does not exist.  Select another zone.", "Error", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    ZoneEditorForm& editor = context_.forms().form<ZoneEditorForm>();
    // UniqueConnection keeps repeated openings from stacking connections, which would run
    // showAgain once per opening when the editor closes.
    connect(&editor, &ZoneEditorForm::closed, this, &ZoneListForm::showAgain, Qt::UniqueConnection);
    editor.openZone(currentZone_);
    hide();
}

void ZoneListForm::back()
{
    // A list not bound to the open project only hides; it neither finishes the step nor emits
    // zoneStepEnded.
    if (!binding_->forOpenProject()) {
        hide();
        return;
    }
    if (!binding_->mayAct())
        return;
    const std::vector<std::string> unconfirmed =
        context_.document().edit(ProjectGroup::Zoning | ProjectGroup::Identity | ProjectGroup::Session,
                                 [](ProjectModel& m) { return leaveZoneList(m); });
    // If leaveZoneList names unconfirmed zones, any answer but Yes keeps the list open, and
    // finishZoneStep does not run.
    if (!unconfirmed.empty()) {
        context_.shell().beep();
        const MessageAnswer answer = context_.messages().box(unconfirmedZonesQuestion(unconfirmed), "Warning",
                                                             MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer != MessageAnswer::Yes)
            return;
    }
    // Its result decides the save reminder and is passed on with zoneStepEnded, which is emitted
    // only after that message is dismissed.
    const bool resketched = context_.document().edit(ProjectGroup::Session, [](ProjectModel& m) {
        return finishZoneStep(m);
    });
    hide();
    if (resketched)
        context_.messages().box("Please be sure to save your building input file before attempting to execute the "
                                "run.",
                                "Haldrix-10", MessageButtons::Ok, MessageIcon::None);
    emit zoneStepEnded(resketched);
}

void ZoneListForm::closeEvent(QCloseEvent* event)
{
    // Closing the list is going back to the main menu (which may ask and keep the list open);
    // beside a run the list goes, leaving the zone step as it stands.
    event->ignore();
    // When mayCancel refuses, the ignored close leaves the list shown.
    if (binding_->mayCancel())
        back();
}

}  // namespace haldrix::zones
