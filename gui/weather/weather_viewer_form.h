#pragma once
// The viewer "viewweather": the first lines of a weather file in a fixed-pitch, read-only text
// box, with OK and Cancel. The recorded-weather dialog fills and shows it and acts on its buttons.
#include <QWidget>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace haldrix {

class AppContext;

// The read-only, fixed-pitch text box "Text1" of the viewer and the sample form.
QPlainTextEdit* fixedTextBox(const QString& accessibleName);
// Lines as the text of such a box.
QString linesText(const std::vector<std::string>& lines);

class WeatherViewerForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "viewweather";
    explicit WeatherViewerForm(AppContext& context);

    // Shows the lines under the caption, centred, without waiting.
    void showLines(const std::vector<std::string>& lines, const std::string& caption);
    QString text() const;

signals:
    void accepted();
    // Cancel or the title bar's close.
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace haldrix
