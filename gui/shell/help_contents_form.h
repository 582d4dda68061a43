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
    Shell& shell_;
};

}  // namespace haldrix
