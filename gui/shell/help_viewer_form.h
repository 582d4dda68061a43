#pragma once
// The help viewer "Learning": one help text shown whole, read-only, under its caption.
#include <QWidget>

#include <string>

class QPlainTextEdit;

namespace haldrix {

class AppContext;
class Shell;

class HelpViewerForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "Learning";
    explicit HelpViewerForm(AppContext& context);
    // Shows `text` (Latin-1 bytes) under `caption`, replacing what the viewer showed.
    void showText(const std::string& text, const std::string& caption);
    QString text() const;
    void back();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Shell& shell_;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace haldrix
