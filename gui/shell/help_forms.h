#pragma once
// The help viewer "Learning", which shows one help text whole, and the help contents "Content".
#include <QWidget>

#include <string>

class QLabel;
class QPlainTextEdit;

namespace haldrix {

class AppContext;
class Shell;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "Learning";
    explicit HelpViewer(AppContext& context);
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

class HelpContents : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "Content";
    explicit HelpContents(AppContext& context);
    // Caption and place, on every showing.
    void prepare();

private:
    Shell& shell_;
};

}  // namespace haldrix
