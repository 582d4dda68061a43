#pragma once
// The recorded-weather dialog "selectweth", opened by the run form's "Recorded Weather:" choice:
// a weather file chosen by name or from the folder lists, its layout (TMY2, WYEC2, Custom,
// IWEC), its first lines previewed in the viewer "viewweather", the layout samples of the
// "filesamp" form. OK tests the file's layout (and a custom file's year against the evaluation
// year), previews it first, and then copies it to the engine's weather input; only a completed
// copy marks the recorded weather as picked, with its layout.
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace haldrix {

class AppContext;
class ProjectBinding;
class FolderFileChooser;

class SelectWeatherForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "selectweth";
    explicit SelectWeatherForm(AppContext& context);

    // Loads the dialog when it is not loaded (an empty name, no layout chosen, the folder of the
    // project's file when it came from one) and shows it. A custom file's year is checked against
    // `runYear`, the year the run dialog holds (the project's evaluation year when it holds none).
    // It is unloaded when another project takes the place of the one it was shown for, and copies
    // nothing for that one.
    void open(const std::string& runYear = {});
    bool isLoaded() const { return loaded_; }

    // The buttons and choices, as a click does them.
    void view();
    void ok();
    void cancel();
    void chooseLayout(int layout);  // WeatherSource 1 to 4
    void showSample(int item);      // menu item 1 TMY2, 2 WYEC2, 3 IWEC, 4 Custom
    FolderFileChooser& chooser() { return *chooser_; }

signals:
    // The dialog went (Cancel, the title bar, or a completed copy): the run form is enabled again.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string fullPath();
    // The file's lines; none (told) when it cannot be read.
    bool readChosen(std::vector<std::string>& lines);
    bool previewChosen();
    bool layoutAccepted(const std::vector<std::string>& lines);
    // The custom year test on a line; false when the user answers No to the question.
    bool yearAccepted(const std::vector<std::string>& lines, std::size_t lineNumber);
    void viewerAccepted();
    void copyChosen();
    void unload();
    void setYearChecked(int checked);
    int yearChecked() const;

    AppContext& context_;
    ProjectBinding* binding_ = nullptr;
    QLineEdit* name_ = nullptr;
    FolderFileChooser* chooser_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    std::array<QRadioButton*, 5> layouts_{};
    int layout_ = 0;
    std::string recordedWeatherPath_;
    std::string runYear_;
    bool loaded_ = false;
};

}  // namespace haldrix
