#pragma once
// The energy-code form "CodeOption", as far as New Project needs it today: it exists and can be
// enabled. The choice of the code comes with the project definition forms.
#include <QWidget>

namespace haldrix {

class AppContext;

class CodeOptionForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* formName = "CodeOption";
    explicit CodeOptionForm(AppContext& context);
};

}  // namespace haldrix
