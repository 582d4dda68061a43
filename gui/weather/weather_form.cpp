#include "weather/weather_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "common/shipped_pictures.h"
#include "model/data/code_assemblies.h"
#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/messages.h"
#include "weather/city_editing.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace haldrix {

namespace {

const char* const rowNames[weatherStatisticCount] = {"dbave", "avestd", "dbmax", "mxstd",
                                                     "dpave", "dpstd",  "solar", "wind"};
const char* const rowLabels[weatherStatisticCount] = {"Dry Bulb Ave:", "Ave. Std. Dev:", "Dry Bulb Max:",
                                                      "Max. Std. Dev:", "Dewpoint Ave:", "DP Std. Dev:",
                                                      "Solar Radiation:", "Wind Speed:"};
const char* const rowAccessibleNames[weatherStatisticCount] = {
    "Dry bulb average", "Average standard deviation", "Dry bulb maximum", "Maximum standard deviation",
    "Dew point average", "Dew point standard deviation", "Solar radiation", "Wind speed"};
const char* const monthShort[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const monthLong[12] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const keyKindProperty = "weatherKeyKind";
constexpr int mapWidth = 240;
constexpr int mapHeight = 160;
constexpr int smallMapWidth = 96;
constexpr int smallMapHeight = 64;

QLabel* label(const char* text, const char* name)
{
    return named(new QLabel(QString::fromLatin1(text)), name);
}

QLineEdit* box(const std::string& name, const QString& accessible, WeatherBoxKind kind, int characters)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromStdString(name));
    edit->setAccessibleName(accessible);
    edit->setProperty(keyKindProperty, static_cast<int>(kind));
    if (kind == WeatherBoxKind::Numeric)
        edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, '0')) + 12);
    return edit;
}

void showText(QLineEdit* edit, const std::string& text)
{
    const QString shown = fromLatin1(text);
    if (edit->text() != shown)
        edit->setText(shown);
}

void showText(QLabel* caption, const std::string& text)
{
    const QString shown = fromLatin1(text);
    if (caption->text() != shown)
        caption->setText(shown);
}

std::string& monthlyText(WeatherBoxes& boxes, int row, int month)
{
    return boxes.site.monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
}

// A coordinate box holds the magnitude: a screen reader names the hemisphere its caption shows.
QString coordinateName(const char* name, bool hemisphereShown, const char* hemisphere)
{
    const QString plain = QString::fromLatin1(name);
    return hemisphereShown ? plain + ' ' + QString::fromLatin1(hemisphere) : plain;
}

}  // namespace

WeatherForm::WeatherForm(AppContext& context) : context_(context)
{
    setWindowTitle("Weather Data Viewing & Selection Form:");

    auto* menu = new QMenuBar;
    QMenu* help = menu->addMenu("Help");
    help->setObjectName("hlp");
    QAction* tutorial = help->addAction("Tutorial");
    tutorial->setObjectName("help");
    connect(tutorial, &QAction::triggered, this, [this] { emit tutorialWanted(); });
    QAction* alert = menu->addAction("Alert Message");
    alert->setObjectName("Alert");
    connect(alert, &QAction::triggered, this, [this] { emit noticeWanted(); });

    // The region's map, the place and city lists, the region options.
    auto* frame1 = named(new QGroupBox, "Frame1");
    picture1_ = named(new QLabel, "Picture1");
    picture1_->setAccessibleName("Map of the region");
    picture1_->setFixedSize(mapWidth, mapHeight);
    picture1_->setAlignment(Qt::AlignCenter);
    auto* frameLayout = new QVBoxLayout(frame1);
    frameLayout->addWidget(picture1_);

    auto* browse = new QGridLayout;
    browse->addWidget(label("Current View:", "Label2"), 0, 0, Qt::AlignTop);
    viewCaption_ = label("Country, Province or State", "Label1");
    viewCaption_->setWordWrap(true);
    viewCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view takes two lines over the lists and the small map, whatever it shows (a place, or a
    // region's caption), so that the lists and boxes below never move.
    viewCaption_->setFixedHeight(2 * viewCaption_->fontMetrics().lineSpacing() + 2);
    browse->addWidget(viewCaption_, 0, 1, 1, 2);
    // A list and the box below it that shows (and takes) its choice, under one caption.
    auto listAndBox = [&](int row, QLabel* caption, const char* listName, const char* listAccessible,
                          const char* boxName, const char* boxAccessible, WeatherBoxKind kind, QComboBox*& list,
                          QLineEdit*& edit) {
        browse->addWidget(caption, row, 0, 2, 1);
        list = named(new QComboBox, listName);
        list->setAccessibleName(listAccessible);
        list->setMinimumContentsLength(14);
        browse->addWidget(list, row, 1);
        edit = box(boxName, boxAccessible, kind, 14);
        edit->setPlaceholderText(boxAccessible);
        browse->addWidget(edit, row + 1, 1);
    };
    listAndBox(1, label("State, Province,or\nCountry Name", "Text2"), "Combo1", "Place list", "sttext",
               "State or Country", WeatherBoxKind::Place, placeList_, place_);
    listAndBox(3, label("City Name", "Text3"), "Combo3", "City list", "citytext", "City name",
               WeatherBoxKind::CityOrStation, cityList_, city_);
    picture3_ = named(new QLabel, "Picture3");
    picture3_->setAccessibleName("Small map of the region");
    picture3_->setFixedSize(smallMapWidth, smallMapHeight);
    picture3_->setAlignment(Qt::AlignCenter);
    browse->addWidget(picture3_, 1, 2, 4, 1, Qt::AlignTop);
    browse->setRowStretch(5, 1);

    // The region options one under the other, the total below them.
    auto* regionColumn = new QVBoxLayout;
    regionColumn->setSpacing(0);
    regionColumn->addWidget(label("Select Database from the following regions:", "Label3"));
    regions_ = new QButtonGroup(this);
    for (int r = 1; r <= weatherRegionCount; ++r) {
        auto* option = named(new QRadioButton(QString::fromLatin1(weatherRegionOptionCaptions[r])),
                             ("Option1_" + std::to_string(r - 1)).c_str());
        regions_->addButton(option, r);
        options_[static_cast<std::size_t>(r)] = option;
        regionColumn->addWidget(option);
    }
    total_ = label("Cities Total", "Label4");
    regionColumn->addWidget(total_);
    regionColumn->addStretch();
    // A region is chosen when its option becomes checked (a click, the keyboard or a screen
    // reader's toggle), and again by a click on the option already checked.
    connect(regions_, &QButtonGroup::idPressed, this,
            [this](int region) { pressedChecked_ = regions_->button(region)->isChecked(); });
    connect(regions_, &QButtonGroup::idToggled, this, [this](int region, bool checked) {
        if (checked && !showing_)
            chooseRegion(region);
    });
    connect(regions_, &QButtonGroup::idClicked, this, [this](int region) {
        if (pressedChecked_)
            chooseRegion(region);
        pressedChecked_ = false;
    });

    auto* top = new QHBoxLayout;
    top->addWidget(frame1);
    top->addLayout(browse, 1);
    top->addLayout(regionColumn);

    // The station, its degree-days and climate zone.
    auto* station = new QGridLayout;
    struct StationBox {
        QLabel* caption;
        QLineEdit** edit;
        const char* name;
        const char* accessible;
        WeatherBoxKind kind;
        int characters;
    };
    latitudeCaption_ = label("Latitude", "Text8");
    longitudeCaption_ = label("Longitude", "Text10");
    const StationBox stationBoxes[] = {
        {label("WMO or WBAN #", "Text4"), &station_, "WMO", "WMO or WBAN number", WeatherBoxKind::CityOrStation, 6},
        {latitudeCaption_, &latitude_, "latitude", "Latitude", WeatherBoxKind::Numeric, 6},
        {longitudeCaption_, &longitude_, "longitude", "Longitude", WeatherBoxKind::Numeric, 6},
        {label("Time Zone", "Text9"), &timeZone_, "timezone", "Time zone", WeatherBoxKind::Numeric, 6},
        {label("Elev.", "Text11"), &elevation_, "elev", "Elevation", WeatherBoxKind::Numeric, 7},
        {label("Htg Deg. Days", "HDDn"), &heating_, "HDDV", "Heating degree-days", WeatherBoxKind::Free, 6},
        {label("Clg Deg. Days", "CDDn"), &cooling_, "CDDV", "Cooling degree-days", WeatherBoxKind::Free, 6},
        {label("ASHRAE Climate Zone", "ASHzone"), &zone_, "CLzoneV", "ASHRAE climate zone", WeatherBoxKind::Free, 4},
    };
    int column = 0;
    for (const StationBox& s : stationBoxes) {
        *s.edit = box(s.name, QString::fromLatin1(s.accessible), s.kind, s.characters);
        station->addWidget(s.caption, 0, column);
        station->addWidget(*s.edit, 1, column);
        ++column;
    }
    station_->setMaxLength(static_cast<int>(weatherStationWidth));
    cityNumber_ = label("City #", "CityNum");
    station->addWidget(cityNumber_, 1, column);
    station->setColumnStretch(column, 1);

    // The monthly table.
    auto* frame2 = named(new QGroupBox("Climatic Data Summary"), "Frame2");
    auto* table = new QGridLayout(frame2);
    table->setVerticalSpacing(2);
    for (int m = 0; m < 12; ++m) {
        QLabel* heading = label(monthShort[m], ("Text5_" + std::to_string(m + 1)).c_str());
        heading->setAccessibleName(monthLong[m]);
        table->addWidget(heading, 0, m + 1, Qt::AlignCenter);
    }
    for (int row = 0; row < weatherStatisticCount; ++row) {
        table->addWidget(label(rowLabels[row], ("Param_" + std::to_string(row)).c_str()), row + 1, 0);
        for (int m = 0; m < 12; ++m) {
            QLineEdit* edit = box(std::string(rowNames[row]) + "_" + std::to_string(m + 1),
                                  QString("%1, %2").arg(rowAccessibleNames[row], monthLong[m]),
                                  WeatherBoxKind::Numeric, 5);
            monthly_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)] = edit;
            table->addWidget(edit, row + 1, m + 1);
        }
        units_[static_cast<std::size_t>(row + 1)] = label("Deg. F", ("unt_" + std::to_string(row + 1)).c_str());
        table->addWidget(units_[static_cast<std::size_t>(row + 1)], row + 1, 13);
    }

    // The extreme rows.
    auto* frame3 = named(new QGroupBox("For New Entries or Revisions Only"), "Frame3");
    auto* extremes = new QGridLayout(frame3);
    extremes->setVerticalSpacing(2);
    extremes->addWidget(label("Extreme Dry Bulb:", "Param_8"), 0, 0);
    extremes->addWidget(label("OR:", "Text1"), 1, 0);
    extremes->addWidget(label("Mean Ann. Extreme", "Param_9"), 2, 0);
    for (int m = 0; m < 12; ++m) {
        const std::string month = std::to_string(m + 1);
        extremeDryBulb_[static_cast<std::size_t>(m)] =
            box("extdb_" + month, QString("Extreme dry bulb, %1").arg(monthLong[m]), WeatherBoxKind::Numeric, 5);
        meanAnnualExtreme_[static_cast<std::size_t>(m)] =
            box("annext_" + month, QString("Mean annual extreme, %1").arg(monthLong[m]), WeatherBoxKind::Numeric, 5);
        extremes->addWidget(extremeDryBulb_[static_cast<std::size_t>(m)], 0, m + 1);
        extremes->addWidget(meanAnnualExtreme_[static_cast<std::size_t>(m)], 2, m + 1);
    }
    units_[9] = label("Deg. F", "unt_9");
    units_[10] = label("Deg. F", "unt_10");
    extremes->addWidget(units_[9], 0, 13);
    extremes->addWidget(units_[10], 2, 13);
    auto* notes = new QVBoxLayout;
    notes->addWidget(label("Enter monthly extreme DB's ever recorded or monthly means of annual extremes.", "Text7"));
    notes->addWidget(label("Use when Std. Deviations are unknown.", "Text6"));
    extremes->addLayout(notes, 3, 0, 1, 14);

    // The buttons.
    auto* buttons = new QHBoxLayout;
    QPushButton* saveNew = namedButton("Save As New", "savenew");
    QPushButton* saveUpdate = namedButton("Save As Update", "saveupdate");
    QPushButton* remove = namedButton("Delete this City", "CityDelete");
    QPushButton* cancelButton = namedButton("Cancel", "Command1");
    QPushButton* okButton = namedButton("OK >>", "OK");
    connect(saveNew, &QPushButton::clicked, this, &WeatherForm::saveAsNew);
    connect(saveUpdate, &QPushButton::clicked, this, &WeatherForm::saveAsUpdate);
    connect(remove, &QPushButton::clicked, this, &WeatherForm::deleteCity);
    connect(cancelButton, &QPushButton::clicked, this, &WeatherForm::cancel);
    connect(okButton, &QPushButton::clicked, this, &WeatherForm::ok);
    buttons->addWidget(saveNew);
    buttons->addWidget(saveUpdate);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addLayout(station);
    layout->addWidget(frame2);
    layout->addWidget(frame3);
    layout->addLayout(buttons);

    connect(placeList_, &QComboBox::activated, this,
            [this](int index) { choosePlace(toLatin1(placeList_->itemText(index))); });
    connect(cityList_, &QComboBox::activated, this,
            [this](int index) { chooseCity(toLatin1(cityList_->itemText(index))); });
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { boxEdited(edit); });
    }
    state_.load();
    showState();
    binding_ = new ProjectBinding(context.document(), *this, [this] {
        state_.unload();
        leave();
    });
}

bool WeatherForm::setRegionPicture(const std::string& path)
{
    const QPixmap map = pictureFile(path);
    picture1_->setPixmap(map.scaled(picture1_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture3_->setPixmap(map.scaled(picture3_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picturePath_ = path;
    return !map.isNull();
}

// ---- Opening and leaving ---------------------------------------------------------------------

void WeatherForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activate();
}

// Each opening fills the form from the project, except right after its own OK, when it keeps
// what it showed. Returning to the open form (from the help viewer or a message) changes nothing.
void WeatherForm::activate()
{
    if (!state_.loaded())
        state_.load();
    ProjectDocument& document = context_.document();
    if (document.model().session.weatherJustChosen == 1) {
        document.edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.weatherJustChosen = 0; });
    } else {
        state_.showProject(document.model());
    }
    const ProjectModel& m = document.model();
    const std::array<std::string, 11> units = weatherUnitCaptions(m.identity.unitSystem);
    for (std::size_t i = 1; i < units.size(); ++i)
        showText(units_[i], units[i]);
    showText(total_, std::to_string(m.vocabulary.cityCountTotal) + " Total Cities");
    centreOnScreen(*this);
    showState();
    tellProblems();
}

void WeatherForm::cancel()
{
    if (!binding_->mayCancel())
        return;
    state_.unload();
    leave();
    emit closed();
}

void WeatherForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void WeatherForm::leave()
{
    hide();
}

// ---- Browsing --------------------------------------------------------------------------------

void WeatherForm::chooseRegion(int region)
{
    state_.chooseRegion(context_.document().model(), region);
    showState();
    tellProblems();
}

void WeatherForm::choosePlace(const std::string& place)
{
    state_.choosePlace(context_.document().model(), place);
    showState();
    tellProblems();
}

void WeatherForm::chooseCity(const std::string& city)
{
    state_.chooseCity(context_.document().model(), city);
    showState();
}

void WeatherForm::tellProblems()
{
    if (const auto problem = state_.takeProblem())
        context_.messages().box(*problem, "Weather Data", MessageButtons::Ok, MessageIcon::Exclamation);
}

void WeatherForm::showState()
{
    const WeatherBoxes& b = state_.boxes();
    const WeatherChoiceBoxes& site = b.site;
    showing_ = true;
    if (QAbstractButton* option = regions_->button(state_.region()))
        option->setChecked(true);
    showing_ = false;
    showText(viewCaption_, state_.viewCaption());
    showLists();
    for (const auto& [edit, text] : siteBoxes())
        showText(edit, *text);
    for (int row = 0; row < weatherStatisticCount; ++row)
        for (int m = 0; m < 12; ++m)
            showText(monthly_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)],
                     site.monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)]);
    for (std::size_t m = 0; m < 12; ++m) {
        showText(extremeDryBulb_[m], b.extremeDryBulb[m]);
        showText(meanAnnualExtreme_[m], b.meanAnnualExtreme[m]);
    }
    const WeatherCaptions& captions = state_.captions();
    showText(latitudeCaption_, captions.latitude);
    showText(longitudeCaption_, captions.longitude);
    const WeatherCaptions designed;
    latitude_->setAccessibleName(coordinateName("Latitude", captions.latitude != designed.latitude,
                                                site.southLatitude ? "south" : "north"));
    longitude_->setAccessibleName(coordinateName("Longitude", captions.longitude != designed.longitude,
                                                 site.eastLongitude ? "east" : "west"));
    showText(cityNumber_, captions.cityNumber);
    showPicture();
}

std::array<std::pair<QLineEdit*, std::string*>, 10> WeatherForm::siteBoxes()
{
    WeatherChoiceBoxes& site = state_.boxes().site;
    return {{{place_, &site.place},
             {city_, &site.city},
             {station_, &site.station},
             {latitude_, &site.latitude},
             {longitude_, &site.longitude},
             {timeZone_, &site.timeZone},
             {elevation_, &site.elevation},
             {heating_, &site.heatingDegreeDays},
             {cooling_, &site.coolingDegreeDays},
             {zone_, &site.climateZone}}};
}

void WeatherForm::showLists()
{
    auto fill = [](QComboBox* list, std::vector<std::string>& shown, const std::vector<std::string>& items,
                   const std::string& current) {
        const QSignalBlocker block(list);
        if (shown != items) {
            list->clear();
            for (const std::string& item : items)
                list->addItem(fromLatin1(item));
            shown = items;
        }
        list->setCurrentIndex(current.empty() ? -1 : list->findText(fromLatin1(current)));
    };
    fill(placeList_, shownPlaces_, state_.places(), state_.listedPlace());
    fill(cityList_, shownCities_, state_.cities(), state_.listedCity());
}

void WeatherForm::showPicture()
{
    const std::string path = paths::appFile(context_.document().model().appPath,
                                            regionPicturePath(state_.region(), state_.boxes().site.place));
    // Regions 1 and 2 keep their map whatever the place; a place without a map shows none.
    if (path != picturePath_)
        setRegionPicture(path);
}

// ---- Typing ----------------------------------------------------------------------------------

bool WeatherForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!edit || text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 255)
        return QWidget::eventFilter(watched, event);
    const auto kind = static_cast<WeatherBoxKind>(edit->property(keyKindProperty).toInt());
    const WeatherKeyVerdict verdict = weatherKey(kind, static_cast<char>(text[0].unicode()));
    if (!verdict.accepted) {
        context_.messages().box(verdict.refusal->text, verdict.refusal->title, MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return true;
    }
    if (verdict.replacement != 0) {
        edit->insert(QString(QChar(verdict.replacement)));
        boxEdited(edit);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WeatherForm::boxEdited(QLineEdit* edit)
{
    WeatherBoxes& b = state_.boxes();
    const std::string text = toLatin1(edit->text());
    for (const auto& [candidate, held] : siteBoxes())
        if (candidate == edit)
            *held = text;
    for (int row = 0; row < weatherStatisticCount; ++row)
        for (int m = 0; m < 12; ++m)
            if (monthly_[static_cast<std::size_t>(row)][static_cast<std::size_t>(m)] == edit)
                monthlyText(b, row, m) = text;
    for (int m = 0; m < 12; ++m) {
        const auto at = static_cast<std::size_t>(m);
        const bool extreme = extremeDryBulb_[at] == edit;
        const bool annual = meanAnnualExtreme_[at] == edit;
        if (extreme || annual) {
            (annual ? b.meanAnnualExtreme : b.extremeDryBulb)[at] = text;
            deriveDeviations(b, annual, m);
            showState();
        }
    }
    if (static_cast<WeatherBoxKind>(edit->property(keyKindProperty).toInt()) != WeatherBoxKind::Free)
        state_.markEdited();
}

// ---- OK --------------------------------------------------------------------------------------

void WeatherForm::ok()
{
    if (!binding_->mayAct())
        return;
    const auto checked = state_.choice(context_.document().model());
    if (const auto* refusal = std::get_if<WeatherRefusal>(&checked)) {
        context_.messages().box(refusal->text, refusal->title, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (state_.edited()) {
        const MessageAnswer answer = context_.messages().box(
            "You have edited some values of the weather data.  Click 'Save As New' to save the data into a new "
            "record, or 'Save As Update' to update the weather file.  Save new data now?",
            "Save Weather Data", MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer == MessageAnswer::Yes)
            return;
        state_.clearEdited();
    }
    const WeatherChoice& choice = std::get<WeatherChoice>(checked);
    ProjectDocument& document = context_.document();
    // The code-default assemblies belong to the climate zone: a site in the zone the project
    // already stood in keeps the project's own walls, windows and economizer answers.
    const ProjectModel& before = document.model();
    const bool sameClimateZone = holdsWeatherLines(before.weather) && before.weather.climateZone == choice.climateZone;
    document.edit(ProjectGroup::Identity | ProjectGroup::Weather | ProjectGroup::Session,
                  [&](ProjectModel& m) { commitWeatherChoice(m, choice); });
    state_.committed(document.model());
    leave();
    emit committed();
    // The code-default assemblies of a new climate zone come last; a failure is told by the loader.
    if (!sameClimateZone)
        document.edit(ProjectGroup::Envelope | ProjectGroup::Zoning, [](ProjectModel& m) { LoadCodeAssemblies(m); });
}

// ---- The database buttons ----------------------------------------------------------------------

namespace {

bool nothingEdited(AppContext& context, const WeatherFormState& state)
{
    if (state.edited())
        return false;
    context.messages().box("No new data have been entered.  Current data will not be saved into the database.",
                           "Message", MessageButtons::Ok, MessageIcon::Exclamation);
    return true;
}

}  // namespace

void WeatherForm::saveAsNew()
{
    if (!binding_->mayAct())
        return;
    if (nothingEdited(context_, state_) || !changeDatabase(CityChange::AddNew))
        return;
    context_.messages().box("City File has been added to database", "City added confirmation.", MessageButtons::Ok,
                            MessageIcon::None);
    cancel();
}

void WeatherForm::saveAsUpdate()
{
    if (!binding_->mayAct())
        return;
    if (nothingEdited(context_, state_) || !changeDatabase(CityChange::Update))
        return;
    state_.clearEdited();
    state_.showFileAfterUpdate(context_.document().model());
    showState();
    tellProblems();
}

void WeatherForm::deleteCity()
{
    if (!binding_->mayAct())
        return;
    const MessageAnswer answer =
        context_.messages().box("Are you sure you want to delete this city?", "Caution: City data will be removed.",
                                MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer != MessageAnswer::Yes || !changeDatabase(CityChange::Delete))
        return;
    context_.messages().box("City File has been deleted", "City delete confirmation.", MessageButtons::Ok,
                            MessageIcon::None);
    cancel();
}

// Rewrites the region file; false (told) when the change was refused or could not be written.
bool WeatherForm::changeDatabase(CityChange change)
{
    const ProjectModel& m = context_.document().model();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CityChangeResult result =
        changeCityDatabase(regionCityFilePath(m, state_.region()), change,
                           {state_.shownRecord(), state_.shownCity()}, state_.boxes().site, m.identity.unitSystem);
    QApplication::restoreOverrideCursor();
    if (result.refusal) {
        context_.messages().box(result.refusal->text, result.refusal->title, MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return false;
    }
    recount(result.cityCount);
    return true;
}

// The region's new city count and the total, as the start-up counted them.
void WeatherForm::recount(int cityCount)
{
    const int region = state_.region();
    context_.document().edit(ProjectGroup::Vocabulary, [&](ProjectModel& m) {
        m.vocabulary.weatherRegions[static_cast<std::size_t>(region)].cityCount = static_cast<std::int16_t>(cityCount);
        int total = 0;
        for (int r = 1; r <= weatherRegionCount; ++r)
            total += m.vocabulary.weatherRegions[static_cast<std::size_t>(r)].cityCount;
        m.vocabulary.cityCountTotal = static_cast<std::int16_t>(total);
    });
}

}  // namespace haldrix
