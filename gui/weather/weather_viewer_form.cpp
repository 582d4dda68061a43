#include "weather/weather_viewer_form.h"

#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace haldrix {

WeatherViewerForm::WeatherViewerForm(AppContext&)
{
    setWindowTitle("Weather Data Viewer");
    text_ = named(new QPlainTextEdit, "Text1");
    text_->setAccessibleName("Weather file preview");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPushButton* ok = namedButton("OK", "OK");
    QPushButton* cancel = namedButton("Cancel", "Cancel");
    connect(ok, &QPushButton::clicked, this, [this] { emit accepted(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        hide();
        emit cancelled();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    // About 90 characters by the preview's 25 lines.
    const QFontMetrics metrics(text_->font());
    resize(metrics.horizontalAdvance(QString(90, 'M')) + 60, metrics.lineSpacing() * 27 + 80);
}

void WeatherViewerForm::showLines(const std::vector<std::string>& lines, const std::string& caption)
{
    QString all;
    for (const std::string& line : lines)
        all += fromLatin1(line) + '\n';
    text_->setPlainText(all);
    setWindowTitle(fromLatin1(caption));
    centreOnScreen(*this);
    present(*this);
}

QString WeatherViewerForm::text() const
{
    return text_->toPlainText();
}

void WeatherViewerForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit cancelled();
}

}  // namespace haldrix
