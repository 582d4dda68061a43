#include "weather/weather_form.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace haldrix {

WeatherForm::WeatherForm(AppContext&)
{
    setWindowTitle("Weather Data");
    picture1_ = new QLabel;
    picture1_->setObjectName("Picture1");
    picture3_ = new QLabel;
    picture3_->setObjectName("Picture3");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture1_);
    layout->addWidget(picture3_);
}

bool WeatherForm::setRegionPicture(const std::string& path)
{
    const QPixmap map(QString::fromStdString(path));
    picture1_->setPixmap(map);
    picture3_->setPixmap(map);
    return !map.isNull();
}

void WeatherForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace haldrix
