#include "definition/catalog_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "common/shipped_pictures.h"
#include "definition/catalog_header.h"
#include "definition/catalog_widgets.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/qt/qt_screen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace haldrix {

namespace {

const char* const notAvailableText =
    "The Materials Properties update feature will be added in a future software upgrade, but you can still revise "
    "your wall and window properties by entering  the Zone Description Form and clicking on Envelope Properties. "
    "Revised properties can be applied to single zones or the entire project.";

}  // namespace

CatalogForm::CatalogForm(AppContext& context) : context_(context)
{
    setWindowTitle("WALL,ROOF,FLOOR,DOOR CATALOG");
    const CatalogMenus menus = addCatalogMenus();
    connect(menus.copy, &QAction::triggered, this, &CatalogForm::copyCell);
    connect(menus.paste, &QAction::triggered, this, &CatalogForm::pasteCell);
    connect(menus.tutorial, &QAction::triggered, this, [this] { emit tutorialWanted(state_.kind()); });

    header_ = new CatalogHeaderView;
    grid_ = new CatalogGrid({{"id", 3}, {"Des", 34, 40, true}, {"UF", 7}, {"Absp", 7}, {"lag", 7}, {"decr", 7}, {"cost", 7}},
                            catalogGridRows, "Label1", catalogScrollMax);
    grid_->setHooks({
        [this](int, int column, char key) { return takeCatalogKey(context_, isCatalogNumberColumn(column), key); },
        [this](int row, int column, const std::string& text) { state_.setCell(row, column, text, true); },
        [this](int row, int column) { state_.activate(row, column); },
        [this] { copyCell(); },
        [this] { pasteCell(); },
        [this](int value) {
            state_.scrollTo(value);
            showGrid();
        },
    });
    note_ = named(new QLabel("NOTE:  Drecrement Factors shown as zero will be derived later in the execution run."),
                  "Label3");

    const CatalogButtons commands = catalogButtons();
    connect(commands.ok, &QPushButton::clicked, this, &CatalogForm::ok);
    connect(commands.update, &QPushButton::clicked, this, &CatalogForm::updateDatabase);
    connect(commands.cancel, &QPushButton::clicked, this, &CatalogForm::cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note_);
    buttons->addStretch(1);
    buttons->addWidget(commands.ok);
    buttons->addWidget(commands.update);
    buttons->addWidget(commands.cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus.bar);
    layout->addWidget(header_);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    binding_ = new ProjectBinding(context.document(), *this, [this] {
        state_.clear();
        showGrid();
        hide();
    });
}

void CatalogForm::showCatalog(int kind)
{
    const ProjectModel& model = context_.document().model();
    const std::string missing = catalogMissingSpecifications(model);
    if (!missing.empty()) {
        context_.messages().box(missing, "Missing specifications.", MessageButtons::Ok, MessageIcon::None);
        emit closed();
        return;
    }
    std::string economizer;
    try {
        economizer = state_.load(model, kind);
    } catch (const FileError& error) {
        ShowErrorMessage(error, "The catalog was not opened.");
        state_.clear();
        emit closed();
        return;
    }
    context_.document().edit(ProjectGroup::Envelope,
                             [&economizer](ProjectModel& m) { m.envelope.economizerDefault = economizer; });

    setWindowTitle(fromLatin1(catalogCaption(kind, model.identity.projectName)));
    header_->show(catalogHeader(model));
    std::vector<QString> headings;
    for (const std::string& heading : catalogHeadings(kind, model.identity.unitSystem))
        headings.push_back(fromLatin1(heading));
    grid_->setHeadings(headings);
    note_->setVisible(kind == CatalogKind::Walls);
    grid_->scrollToTop();
    showGrid();
    presentCatalogForm(*this);
    grid_->cell(0, CatalogColumn::Description).setFocus();
}

void CatalogForm::showRow(int row)
{
    const int entry = state_.topEntry() + row;
    const bool takesText = state_.rowTakesText(row);
    for (int c = 0; c < catalogColumnCount; ++c) {
        CatalogCell& cell = grid_->cell(row, c);
        cell.showText(state_.cell(row, c));
        cell.setReadOnly(!takesText);
        cell.setAccessibleName(grid_->heading(c).text().simplified() + QString(", entry %1").arg(entry));
    }
}

void CatalogForm::showGrid()
{
    for (int r = 0; r < catalogGridRows; ++r)
        showRow(r);
}

void CatalogForm::copyCell()
{
    state_.copy();
}

void CatalogForm::pasteCell()
{
    if (const auto row = state_.paste())
        showRow(*row);
}

void CatalogForm::ok()
{
    if (!binding_->mayAct())
        return;
    context_.document().edit(ProjectGroup::Envelope, [this](ProjectModel& m) { state_.applyToTypes(m); });
    if (state_.edited()) {
        const CatalogNotice question = state_.updateQuestion();
        if (context_.messages().box(question.text, question.title, MessageButtons::YesNo, MessageIcon::Exclamation) ==
            MessageAnswer::Yes) {
            try {
                const CatalogNotice done = state_.writeExport(context_.document().model());
                context_.messages().box(done.text, done.title, MessageButtons::Ok, MessageIcon::None);
            } catch (const FileError& error) {
                ShowErrorMessage(error, "The catalog was not updated.");
            }
            return;  // the form stays open: a second OK closes it
        }
    }
    leave();
}

void CatalogForm::updateDatabase()
{
    context_.messages().box(notAvailableText, "Not available.", MessageButtons::Ok, MessageIcon::None);
}

void CatalogForm::cancel()
{
    if (binding_->mayCancel())
        leave();
}

void CatalogForm::leave()
{
    state_.clear();
    showGrid();
    hide();
    emit closed();
}

void CatalogForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

// ---- The materials chooser ---------------------------------------------------------------------

MaterialsForm::MaterialsForm(AppContext& context)
{
    setWindowTitle("Materials Catalogs");
    ShippedPictures pictures(context.document().model().appPath);
    auto* layout = new QHBoxLayout(this);
    const struct {
        const char* picture;
        const char* caption;
        const char* label;
    } choices[2] = {{"materials-opaque.png", "Opaque Materials Database", "Label1"},
                    {"materials-window.png", "Window Properties Database", "Label2"}};
    for (int i = 0; i < 2; ++i) {
        auto* column = new QVBoxLayout;
        auto* button = named(new QToolButton, i == 0 ? "MBase_0" : "MBase_1");
        button->setIcon(QIcon(pictures.picture(choices[i].picture)));
        button->setIconSize(QSize(96, 64));
        button->setToolTip(choices[i].caption);
        button->setAccessibleName(choices[i].caption);
        connect(button, &QToolButton::clicked, this, [this, i] { choose(i); });
        auto* caption = named(new QLabel(choices[i].caption), choices[i].label);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setBuddy(button);
        column->addWidget(button, 0, Qt::AlignHCenter);
        column->addWidget(caption);
        layout->addLayout(column);
    }
}

void MaterialsForm::showBeside(const QWidget& mainMenu)
{
    adjustSize();
    const QPoint corner = mainMenu.frameGeometry().topLeft();
    move(corner.x() + 3500 / twipsPerPixel, corner.y() + 1600 / twipsPerPixel);
    present(*this);
}

void MaterialsForm::choose(int picture)
{
    emit catalogWanted(picture + 1);
    hide();
}

}  // namespace haldrix
