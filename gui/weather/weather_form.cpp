#include "weather/weather_form.h"

#include "common/app_context.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace haldrix {

WeatherForm::WeatherForm(AppContext& context) : context_(context)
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
    // The main menu comes back when the form closes.
    if (QWidget* menu = context_.forms().find("mainmenu"))
        menu->show();
}

}  // namespace haldrix
