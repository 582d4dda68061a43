#include "definition/code_option_form.h"

#include <QLabel>
#include <QVBoxLayout>

namespace haldrix {

CodeOptionForm::CodeOptionForm(AppContext&)
{
    setWindowTitle("Energy Code Options");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("Energy code selection");
    label->setObjectName("Label1");
    layout->addWidget(label);
}

}  // namespace haldrix
