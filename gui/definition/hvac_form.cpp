#include "definition/hvac_form.h"

#include "common/app_context.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "definition/catalog_header.h"
#include "definition/catalog_widgets.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace haldrix {

namespace {

const char* const legendText =
    "*  Symbol  KEY:  CT = Cooling Tower,  CV = Constant Volume Fan,  CW = Chilled Water,  DS = Dual Speed,  "
    "DX = Direct Expansion Air-cooled,  ER = Electric Resistance heat,  EVC = Evaporative Cooler,  "
    "FF = Fossil Fuel heat,  Grd = Ground Sink,  HP = Heat Pump,  LR = Low-rise Residential,  MZ = Multizone,  "
    "NR = Non-Residential (commercial),  PFP = Parallel Fan Powered,  PTAC = Packaged Terminal AC,  "
    "PTHP = Packaged Terminal heat pump,  Res = Residential highrise,  VAV = Variable Air Volume,  "
    "WC = Water Cooled";

const char* const notesText =
    "NOTES: SEER values for CW and CT systems are for the water chiller only. Software will add energy use for fans "
    "and pumps during execution.          Also,  Haldrix 10 has added four systems to the 11 default systems shown "
    "in the ASHRAE Standard 90.1, ECB Chapter.";

QLabel* wrapped(const char* text, const char* name)
{
    auto* label = named(new QLabel(text), name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

HvacForm::HvacForm(AppContext& context) : context_(context)
{
    setWindowTitle("HVAC SYSTEM SELECTIONS");
    const CatalogMenus menus = addCatalogMenus();
    connect(menus.copy, &QAction::triggered, this, &HvacForm::copyCell);
    connect(menus.paste, &QAction::triggered, this, &HvacForm::pasteCell);
    connect(menus.tutorial, &QAction::triggered, this, &HvacForm::tutorialWanted);

    header_ = new CatalogHeaderView;
    grid_ = new CatalogGrid({{"id", 3},
                             {"Des", 28, 50, true},
                             {"Feature", 11, 17},
                             {"BldApp", 11, 17},
                             {"stpres", 5},
                             {"seer", 5},
                             {"temp", 5},
                             {"fcost", 5},
                             {"mcost", 5},
                             {"Heater", 11, 16},
                             {"HTCOP", 4}},
                            hvacGridRows, "Label1", hvacScrollMax);
    grid_->setHooks({
        [this](int, int column, char key) { return takeCatalogKey(context_, isHvacNumberColumn(column), key); },
        [this](int row, int column, const std::string& text) { state_.edit(row, column, text); },
        [this](int row, int column) { state_.activate(row, column); },
        [this] { copyCell(); },
        [this] { pasteCell(); },
        [this](int value) {
            state_.scrollTo(value);
            showGrid();
        },
    });
    for (int r = 0; r < hvacGridRows; ++r)
        grid_->cell(r, HvacColumn::Id).setReadOnly(true);  // the system number is the record's place

    source_ = named(new QLabel, "TableSource");
    source_->setWordWrap(true);
    const CatalogButtons commands = catalogButtons();
    connect(commands.ok, &QPushButton::clicked, this, &HvacForm::ok);
    connect(commands.update, &QPushButton::clicked, this, &HvacForm::updateDatabase);
    connect(commands.cancel, &QPushButton::clicked, this, &HvacForm::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(source_, 1);
    buttons->addWidget(commands.ok);
    buttons->addWidget(commands.update);
    buttons->addWidget(commands.cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus.bar);
    layout->addWidget(header_);
    layout->addWidget(grid_);
    layout->addWidget(wrapped(legendText, "Key"));
    layout->addWidget(wrapped(notesText, "Notes"));
    layout->addLayout(buttons);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void HvacForm::showCatalog()
{
    const ProjectModel& model = context_.document().model();
    const std::string missing = hvacMissingSpecification(model);
    if (!missing.empty()) {
        context_.messages().box(missing, "Missing specifications.", MessageButtons::Ok, MessageIcon::None);
        emit closed();
        return;
    }
    try {
        state_.load(model);
    } catch (const FileError& error) {
        ShowErrorMessage(error, "The HVAC systems catalog was not opened.");
        emit closed();
        return;
    }
    setWindowTitle(fromLatin1(hvacCaption(model)));
    header_->show(catalogHeader(model));
    source_->setText(fromLatin1(hvacTableSource(model)));
    std::vector<QString> headings;
    for (int c = 0; c < hvacColumnCount; ++c)
        headings.push_back(fromLatin1(hvacHeading(c, state_.unitSystem())));
    grid_->setHeadings(headings);
    grid_->scrollToTop();
    showGrid();
    presentCatalogForm(*this);
    grid_->cell(0, HvacColumn::StaticPressure).setFocus();
    state_.activate(0, HvacColumn::StaticPressure);
}

void HvacForm::showRow(int row)
{
    const auto tableRow = state_.tableRow(row);
    for (int c = 0; c < hvacColumnCount; ++c) {
        CatalogCell& cell = grid_->cell(row, c);
        cell.showText(state_.cell(row, c));
        // A text longer than its box shows whole in the box's tip.
        cell.setToolTip(c >= HvacColumn::Description && c <= HvacColumn::Application ? cell.text() : QString());
        if (c != HvacColumn::Id)
            cell.setReadOnly(!tableRow);
        const QString heading = grid_->heading(c).text().simplified();
        cell.setAccessibleName(tableRow ? heading + QString(", system %1").arg(*tableRow + 1)
                                        : heading + QString(", empty row %1").arg(row + 1));
    }
}

void HvacForm::showGrid()
{
    for (int r = 0; r < hvacGridRows; ++r)
        showRow(r);
}

void HvacForm::copyCell()
{
    state_.copy();
}

void HvacForm::pasteCell()
{
    if (const auto row = state_.paste())
        showRow(*row);
}

bool HvacForm::save()
{
    const HvacFormState::SaveResult result = state_.save(context_.document().model());
    context_.messages().box(result.notice.text, result.notice.title, MessageButtons::Ok,
                            result.exclamation ? MessageIcon::Exclamation : MessageIcon::None);
    if (result.saved)
        source_->setText(fromLatin1(hvacTableSource(context_.document().model())));
    return result.saved;
}

void HvacForm::ok()
{
    if (!binding_->mayAct())
        return;
    if (state_.edited()) {
        const MessageAnswer answer =
            context_.messages().box("The data you have just edited have not been saved.  Update the database now?",
                                    "Update Database", MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer == MessageAnswer::Yes) {
            save();
            return;  // the form stays open: a second OK closes it
        }
    }
    leave();
}

void HvacForm::updateDatabase()
{
    if (!binding_->mayAct())
        return;
    if (!state_.edited()) {
        context_.messages().box("No value of the HVAC system table has been edited, so there is nothing to update.",
                                "Update HVAC System Database", MessageButtons::Ok, MessageIcon::None);
        return;
    }
    save();
}

void HvacForm::cancel()
{
    if (binding_->mayCancel())
        leave();
}

void HvacForm::leave()
{
    hide();
    emit closed();
}

void HvacForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

}  // namespace haldrix
