#include "weather/select_weather_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/file_chooser.h"
#include "platform/messages.h"
#include "platform/qt/file_names.h"
#include "platform/qt/folder_file_chooser.h"
#include "platform/shell_services.h"
#include "weather/format_sample_form.h"
#include "weather/recorded_weather.h"
#include "weather/weather_viewer_form.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace haldrix {

namespace {

constexpr std::size_t dialogYearLine = 10;
constexpr std::size_t viewerYearLine = 5;

// The sample menu's items in their order: TMY2, WYEC2, IWEC, Custom.
const char* const sampleItems[5] = {"", "TMY2", "WYEC2", "IWEC", "Custom"};

}  // namespace

SelectWeatherForm::SelectWeatherForm(AppContext& context) : context_(context)
{
    setWindowTitle("Select Weather File");

    auto* menu = new QMenuBar;
    QMenu* samples = menu->addMenu("View Sample Format");
    samples->setObjectName("LookAtSample");
    for (int item = 1; item <= 4; ++item) {
        QAction* action = samples->addAction(sampleItems[item]);
        action->setObjectName(QString("fileform_%1").arg(item));
        connect(action, &QAction::triggered, this, [this, item] { showSample(item); });
    }

    name_ = named(new QLineEdit, "Text1");
    name_->setAccessibleName("Enter weather file:");
    chooser_ = new FolderFileChooser;
    chooser_->setPattern("*");
    formats_ = new QButtonGroup(this);
    auto* formatRow = new QHBoxLayout;
    for (int layout = 1; layout <= 4; ++layout) {
        auto* option = named(new QRadioButton(QString::fromLatin1(recordedLayoutNames[layout])),
                             ("fileformat_" + std::to_string(layout - 1)).c_str());
        formats_->addButton(option, layout);
        layouts_[static_cast<std::size_t>(layout)] = option;
        formatRow->addWidget(option);
    }
    formatRow->addStretch();
    connect(formats_, &QButtonGroup::idToggled, this, [this](int layout, bool checked) {
        if (checked)
            chooseLayout(layout);
    });

    QPushButton* viewButton = namedButton("View", "view");
    QPushButton* okButton = namedButton("OK", "OK");
    QPushButton* cancelButton = namedButton("Cancel", "Cancel");
    connect(viewButton, &QPushButton::clicked, this, &SelectWeatherForm::view);
    connect(okButton, &QPushButton::clicked, this, &SelectWeatherForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &SelectWeatherForm::cancel);

    auto* grid = new QGridLayout;
    grid->addWidget(named(new QLabel("Enter weather file:"), "Label1_0"), 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(named(new QLabel("Format:"), "Label1_1"), 1, 0);
    grid->addLayout(formatRow, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(grid);
    layout->addWidget(chooser_, 1);
    layout->addLayout(buttons);
    resize(600, 440);

    connect(chooser_, &FolderFileChooser::filePicked, this, [this](const QString& file) { name_->setText(file); });
    connect(chooser_, &FolderFileChooser::fileActivated, this, [this](const QString& file) {
        name_->setText(file);
        ok();
    });
    // A new name must be previewed again before it is copied.
    connect(name_, &QLineEdit::textChanged, this, [this] {
        if (binding_->forOpenProject())
            setYearChecked(0);
    });
    connect(name_, &QLineEdit::returnPressed, this, &SelectWeatherForm::ok);

    WeatherViewerForm& viewer = context_.forms().form<WeatherViewerForm>();
    connect(&viewer, &WeatherViewerForm::accepted, this, &SelectWeatherForm::viewerAccepted);
    connect(&viewer, &WeatherViewerForm::cancelled, this, [this] {
        if (binding_->forOpenProject())
            setYearChecked(0);
    });
    binding_ = new ProjectBinding(context.document(), *this, [this] { unload(); });
}

// ---- Loading and leaving ---------------------------------------------------------------------

void SelectWeatherForm::open(const std::string& runYear)
{
    runYear_ = runYear;
    if (!loaded_) {
        loaded_ = true;
        layout_ = 0;
        recordedWeatherPath_.clear();
        name_->clear();
        formats_->setExclusive(false);
        for (QAbstractButton* option : formats_->buttons())
            option->setChecked(false);
        formats_->setExclusive(true);
        const ProjectModel& m = context_.document().model();
        // A project read from a file: its folder, where its weather files are likely to be.
        if (m.session.projectFromFile && !m.identity.projectFilePath.empty())
            chooser_->setFolderPath(std::filesystem::path(m.identity.projectFilePath).parent_path().string());
        chooser_->refresh();
    }
    placeBelowMiddle(*this);
    present(*this);
}

void SelectWeatherForm::cancel()
{
    unload();
}

void SelectWeatherForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void SelectWeatherForm::unload()
{
    loaded_ = false;
    context_.forms().form<WeatherViewerForm>().hide();
    hide();
    emit unloaded();
}

// ---- Choices ----------------------------------------------------------------------------------

void SelectWeatherForm::chooseLayout(int layout)
{
    if (layout < 1 || layout > 4)
        return;
    layout_ = layout;
    layouts_[static_cast<std::size_t>(layout)]->setChecked(true);
}

void SelectWeatherForm::showSample(int item)
{
    // Above this dialog, which stays usable beside it.
    FormatSampleForm& sample = context_.forms().form<FormatSampleForm>();
    ownBy(sample, *this);
    sample.showSample(item);
}

void SelectWeatherForm::setYearChecked(int checked)
{
    if (yearChecked() != checked)
        context_.document().edit(ProjectGroup::Session,
                                 [checked](ProjectModel& m) { m.session.weatherYearChecked = checked; });
}

int SelectWeatherForm::yearChecked() const
{
    return context_.document().model().session.weatherYearChecked;
}

// ---- The file ---------------------------------------------------------------------------------

// The typed name as a path: an absolute name as it is, any other in the folder listed; the name
// box then shows the whole path.
std::string SelectWeatherForm::fullPath()
{
    // The box already shows the path taken last: it stays that file (whose name the screen may not
    // show whole).
    if (!recordedWeatherPath_.empty() && name_->text() == fromFilePath(recordedWeatherPath_))
        return recordedWeatherPath_;
    const std::string path = chooser_->pathOf(name_->text());
    if (name_->text() != fromFilePath(path))
        name_->setText(fromFilePath(path));
    recordedWeatherPath_ = path;
    return path;
}

bool SelectWeatherForm::readChosen(std::vector<std::string>& lines)
{
    try {
        lines = readTextLines(recordedWeatherPath_);
    } catch (const FileError& error) {
        ShowErrorMessage(error);
        return false;
    }
    return true;
}

bool SelectWeatherForm::previewChosen()
{
    std::vector<std::string> lines;
    if (!readChosen(lines))
        return false;
    WeatherViewerForm& viewer = context_.forms().form<WeatherViewerForm>();
    ownBy(viewer, *this);
    viewer.showLines(weatherPreviewLines(lines),
                     "Weather Selection:...  Energy Code = " + context_.document().model().identity.energyCodeCaption);
    return true;
}

bool SelectWeatherForm::layoutAccepted(const std::vector<std::string>& lines)
{
    const auto refusal = recordedLayoutRefusal(layout_, lines, recordedWeatherPath_);
    if (!refusal)
        return true;
    context_.messages().box(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
}

bool SelectWeatherForm::yearAccepted(const std::vector<std::string>& lines, std::size_t lineNumber)
{
    if (layout_ != 3)
        return true;
    const ProjectModel& m = context_.document().model();
    const std::string year =
        !trimmed(runYear_).empty() ? runYear_ : m.identity.projectInfo[ProjectInfoField::EvaluationYear];
    if (customFileYearMatches(lines, lineNumber, year))
        return true;
    context_.shell().beep();
    const MessageAnswer answer =
        context_.messages().box(weatherYearQuestion, weatherYearTitle, MessageButtons::YesNo, MessageIcon::Exclamation);
    return answer == MessageAnswer::Yes;
}

// ---- The buttons ------------------------------------------------------------------------------

void SelectWeatherForm::view()
{
    if (name_->text().isEmpty()) {
        context_.shell().beep();
        context_.messages().box("Please enter the weather file name.", "Weather File Name", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    fullPath();
    previewChosen();
}

// The first OK tests the file and previews it; the next OK (or the viewer's) copies it.
void SelectWeatherForm::ok()
{
    if (!binding_->mayAct())
        return;
    if (name_->text().isEmpty()) {
        context_.messages().box("Please enter the weather data file name.", "Weather Data File", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    if (layout_ == 0) {
        context_.messages().box("Please select the weather file format.", "Weather File Format", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    fullPath();
    std::vector<std::string> lines;
    if (!readChosen(lines) || !layoutAccepted(lines) || !yearAccepted(lines, dialogYearLine))
        return;
    if (yearChecked() == 0) {
        if (previewChosen())
            setYearChecked(1);
        return;
    }
    copyChosen();
}

void SelectWeatherForm::viewerAccepted()
{
    if (!binding_->mayAct())
        return;
    WeatherViewerForm& viewer = context_.forms().form<WeatherViewerForm>();
    std::vector<std::string> lines;
    if (layout_ == 3 && (!readChosen(lines) || !yearAccepted(lines, viewerYearLine)))
        return;
    if (yearChecked() == 1) {
        copyChosen();
        return;
    }
    setYearChecked(1);
    viewer.hide();
}

// The copy of the tested file to the engine's weather input; only a completed copy marks the
// recorded weather as picked, with the file's layout.
void SelectWeatherForm::copyChosen()
{
    if (!binding_->mayAct())
        return;
    if (layout_ == 0) {
        context_.messages().box("Please select the weather file format.", "Weather File Format", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    std::vector<std::string> lines;
    if (!readChosen(lines) || !layoutAccepted(lines))
        return;
    const std::string& appPath = context_.document().model().appPath;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        copyRecordedWeatherFile(recordedWeatherPath_, appPath);
    } catch (const FileError& error) {
        QApplication::restoreOverrideCursor();
        ShowErrorMessage(error);
        return;
    }
    QApplication::restoreOverrideCursor();
    const int layout = layout_;
    context_.document().edit(ProjectGroup::Session | ProjectGroup::Run, [layout](ProjectModel& m) {
        m.session.recordedWeatherPicked = 1;
        m.session.weatherYearChecked = 1;
        m.run.recordedWeatherFormat = layout;
    });
    unload();
}

}  // namespace haldrix
