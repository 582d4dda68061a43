#pragma once
// The help contents "Content": the general help topics.
#include <QWidget>

namespace haldrix {

class AppContext;
class Shell;

class HelpContentsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "Content";
    explicit HelpContentsForm(AppContext& context);
    // Caption and place, on every showing.
    void prepare();

private:
    // "HALDRIX-10 Help -- " and the open project's file title, also after another is opened.
    void showCaption();

    Shell& shell_;
};

}  // namespace haldrix
