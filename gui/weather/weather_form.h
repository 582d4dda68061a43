#pragma once
// The weather database form "weather", as far as the start-up needs it today: its two map
// pictures. The database forms come with the weather work.
#include <QWidget>

#include <string>

class QLabel;

namespace haldrix {

class AppContext;

class WeatherForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "weather";
    explicit WeatherForm(AppContext& context);
    // Loads a region's map into Picture1 and Picture3; false when the picture cannot be read.
    bool setRegionPicture(const std::string& path);

signals:
    // The form was closed: the shell brings the main menu back.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* picture1_ = nullptr;
    QLabel* picture3_ = nullptr;
};

}  // namespace haldrix
