#pragma once
// The sample form "filesamp": a shipped example of one recorded weather layout, read whole from
// the Helpinfo folder into a fixed-pitch, read-only text box, with OK.
#include <QWidget>

class QPlainTextEdit;

namespace haldrix {

class AppContext;

class FormatSampleForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "filesamp";
    explicit FormatSampleForm(AppContext& context);

    // The sample of a menu item (1 TMY2, 2 WYEC2, 3 IWEC, any other the custom layout), shown
    // without waiting; a sample that cannot be read is told and nothing is shown.
    void showSample(int item);
    QString text() const;

private:
    AppContext& context_;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace haldrix
