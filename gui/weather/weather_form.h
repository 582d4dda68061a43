#pragma once
// The weather form "weather": the site chosen from the city weather database by region, place
// and city (or on the region's map), the station's data, degree-days, climate zone and monthly
// statistics in the project's units, OK committing them into the project, the database buttons
// (Save As New, Save As Update, Delete this City) and the extreme rows that derive deviations.
// Loaded at start-up and kept; its state (weather_form_state.h) holds what it shows until OK.
#include "weather/city_editing.h"
#include "weather/weather_form_state.h"

#include <QWidget>

#include <array>
#include <string>
#include <utility>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace haldrix {

class AppContext;
class ProjectBinding;

class WeatherForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "weather";
    explicit WeatherForm(AppContext& context);
    // Loads a region's map into Picture1 and Picture3; false when the picture cannot be read.
    bool setRegionPicture(const std::string& path);

    // The buttons and choices, as a click does them. The form goes when another project takes the
    // place of the one it was shown for, forgetting what it showed: its OK then commits nothing
    // and its database buttons change no city record.
    void ok();
    void cancel();
    void saveAsNew();
    void saveAsUpdate();
    void deleteCity();
    void chooseRegion(int region);
    void choosePlace(const std::string& place);
    void chooseCity(const std::string& city);

    const WeatherFormState& state() const { return state_; }

signals:
    // Cancel, the title bar's close, or a database change that ends with the main menu.
    void closed();
    // OK committed the site: the shell enables project information and shows the main menu.
    void committed();
    void tutorialWanted();
    void noticeWanted();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    void leave();
    void showState();
    void showLists();
    void showPicture();
    // The boxes of the site's place, city and station, each with the text of the state it shows
    // and takes.
    std::array<std::pair<QLineEdit*, std::string*>, 10> siteBoxes();
    void boxEdited(QLineEdit* box);
    void tellProblems();
    bool changeDatabase(CityChange change);
    void recount(int cityCount);

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    WeatherFormState state_;
    QButtonGroup* regions_ = nullptr;
    std::array<QRadioButton*, weatherRegionCount + 1> options_{};
    QLabel* viewCaption_ = nullptr;
    QLabel* total_ = nullptr;
    QComboBox* placeList_ = nullptr;
    QComboBox* cityList_ = nullptr;
    QLineEdit* place_ = nullptr;
    QLineEdit* city_ = nullptr;
    QLabel* picture1_ = nullptr;
    QLabel* picture3_ = nullptr;
    std::string picturePath_;
    QLineEdit* station_ = nullptr;
    QLineEdit* latitude_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    QLineEdit* timeZone_ = nullptr;
    QLineEdit* elevation_ = nullptr;
    QLineEdit* heating_ = nullptr;
    QLineEdit* cooling_ = nullptr;
    QLineEdit* zone_ = nullptr;
    QLabel* latitudeCaption_ = nullptr;
    QLabel* longitudeCaption_ = nullptr;
    QLabel* cityNumber_ = nullptr;
    std::array<std::array<QLineEdit*, 12>, weatherStatisticCount> monthly_{};
    std::array<QLineEdit*, 12> extremeDryBulb_{};
    std::array<QLineEdit*, 12> meanAnnualExtreme_{};
    std::array<QLabel*, 11> units_{};
    bool showing_ = false;          // the form sets its own controls
    bool pressedChecked_ = false;  // the region option pressed was checked already
    std::vector<std::string> shownPlaces_;
    std::vector<std::string> shownCities_;
};

}  // namespace haldrix
