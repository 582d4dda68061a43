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

QPlainTextEdit* fixedTextBox(const QString& accessibleName)
{
    auto* text = named(new QPlainTextEdit, "Text1");
    text->setAccessibleName(accessibleName);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return text;
}

QString linesText(const std::vector<std::string>& lines)
{
    QString all;
    for (const std::string& line : lines)
        all += fromLatin1(line) + '\n';
    return all;
}

WeatherViewerForm::WeatherViewerForm(AppContext&)
{
    setWindowTitle("Weather Data Viewer");
    text_ = fixedTextBox("Weather file preview");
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
    text_->setPlainText(linesText(lines));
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
