#pragma once
// The help viewer "Learning": one help text shown whole, read-only, under its caption.
#include "shell/help_texts.h"

#include <QWidget>

#include <optional>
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
    // Shows `text` (Latin-1 bytes) of `topic` under its caption, replacing what the viewer showed.
    // A caption that names the project's file names the one open, also after another is opened.
    void showText(const std::string& text, const HelpTopic& topic);
    QString text() const;
    void back();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCaption();

    Shell& shell_;
    QPlainTextEdit* text_ = nullptr;
    std::optional<HelpTopic> topic_;
};

}  // namespace haldrix
