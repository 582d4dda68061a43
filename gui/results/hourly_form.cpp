#include "results/hourly_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/form_registry.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "platform/messages.h"
#include "paths/file_path.h"
#include "platform/spreadsheet_program.h"
#include "results/result_form.h"
#include "results/results_area.h"
#include "results/results_files.h"
#include "results/tabular_form.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace haldrix::results {

std::string hourlyFileName(int choice)
{
    switch (choice) {
    case 1: return hourlyEnergyName;
    case 2: return hourlyTemperatureName;
    case 3: return hourlyWeatherName;
    default: return {};
    }
}

HourlyForm::HourlyForm(AppContext& context) : context_(context), area_(ResultsArea::of(context))
{
    setWindowTitle("Hourly Data Output");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Spreadsheet Display of Hourly Data", this);
    frame->setObjectName("Frame1");
    auto* inner = new QVBoxLayout(frame);
    auto* note = new QLabel(
        "The hourly data are shown in a spreadsheet program.  Select a display option and click "
        "\"Display it Now\": the spreadsheet program starts and loads the selected data for plotting.  "
        "Keep the data with the spreadsheet's own \"Save As\".  Close the spreadsheet program after "
        "the review, since every use starts a new copy of it.",
        frame);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    inner->addWidget(note);
    auto* heading = new QLabel("DISPLAY OPTION", frame);
    heading->setObjectName("Label5");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    inner->addWidget(heading);
    auto* grid = new QGridLayout;
    const char* descriptions[] = {
        "(kcalc$.hry)  Spreadsheet for  abbreviated hourly weather and whole-building energy data.",
        "(ktemp$.hry)  Spreadsheet for hourly outdoor/indoor temperatures and RH by zones.  (This could be an "
        "extremely large file.)",
        "(kweth$.hry) Spreadsheet for only hourly weather data."};
    optionGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(frame);
        options_[i]->setObjectName(QString("HryDisplay_%1").arg(i));
        options_[i]->setAccessibleName(descriptions[i]);
        optionGroup_->addButton(options_[i], i);
        auto* text = new QLabel(descriptions[i], frame);
        text->setObjectName(QString("Label%1").arg(i + 2));
        text->setWordWrap(true);
        text->setBuddy(options_[i]);
        grid->addWidget(options_[i], i, 0, Qt::AlignTop);
        grid->addWidget(text, i, 1);
        // Toggled, not clicked: the choice follows the button however it was ticked (mouse,
        // keyboard or an accessibility action).
        connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                choice_ = i + 1;
        });
    }
    grid->setColumnStretch(1, 1);
    inner->addLayout(grid);
    auto* actions = new QGroupBox("Display Options ", frame);
    actions->setObjectName("Frame2");
    auto* row = new QHBoxLayout(actions);
    const char* captions[] = {"Display it Now", "Return to Tabular Menu", "Cancel"};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(captions[i], actions);
        buttons[i]->setObjectName(QString("Action_%1").arg(i));
        row->addWidget(buttons[i]);
    }
    inner->addWidget(actions);
    layout->addWidget(frame);

    connect(buttons[0], &QPushButton::clicked, this, [this] {
        displayNow();
        clearChoice();
    });
    connect(buttons[1], &QPushButton::clicked, this, &HourlyForm::returnToTable);
    connect(buttons[2], &QPushButton::clicked, this, [this] { clearChoice(); });
    resize(640, sizeHint().height());
    binding_ = new ResultsBinding(context.document(), *this, [this] {
        hide();
        clearChoice();
    });
}

void HourlyForm::returnToTable()
{
    hide();
    context_.forms().form<TabularForm>().showViewer();
    clearChoice();
}

void HourlyForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    returnToTable();
}

void HourlyForm::clearChoice()
{
    // An exclusive group keeps one option ticked: it lets go of them while they are unticked.
    optionGroup_->setExclusive(false);
    for (QRadioButton* option : options_)
        option->setChecked(false);
    optionGroup_->setExclusive(true);
    choice_ = 0;
}

void HourlyForm::showLauncher()
{
    setWindowTitle(widgetText("HALDRIX Hourly Data Output -- " + reportFileTitle(context_.document().model())));
    clearChoice();
    centreOnScreen(*this);
    present(*this);
}

void HourlyForm::displayNow()
{
    if (!binding_->forShownResults())
        return;
    const std::string name = hourlyFileName(choice_);
    if (name.empty()) {
        context_.messages().box("You must first select a display option", "Display Option", MessageButtons::Ok,
                                MessageIcon::Information);
        return;
    }
    std::optional<SpreadsheetProgram>& found = area_.state().spreadsheet;
    if (!found || !found->found())
        found = LocateExcel();
    if (!found->found())
        return;  // the user has been told what was looked for
    const SpreadsheetProgram& program = *found;
    const std::string appPath = context_.document().model().appPath;
    std::vector<std::string> arguments = program.leadingArguments;
    arguments.push_back(tempFilePath(appPath, name));
    const std::string tempFolder = tempFolderPath(appPath);
    const bool started = area_.programs().startDetached(program.program, arguments, tempFolder);
    if (!started)
        context_.messages().box(
            "This function cannot be performed: the spreadsheet program " + paths::pathText(program.program) +
                " could not be started.  You may still open the three hourly files (" + hourlyEnergyName + ", " +
                hourlyTemperatureName + ", " + hourlyWeatherName + ") in the folder " + paths::pathText(tempFolder) +
                " with a spreadsheet program started another way.",
            "Spreadsheet Access Error", MessageButtons::Ok, MessageIcon::Critical);
}

}  // namespace haldrix::results
