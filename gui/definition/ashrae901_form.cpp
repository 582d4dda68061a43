#include "definition/ashrae901_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "common/shipped_pictures.h"
#include "definition/energy_code_rules.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace haldrix {

Ashrae901Form::Ashrae901Form(AppContext& context) : context_(context)
{
    setWindowTitle("Select code version");
    ShippedPictures pictures(context.document().model().appPath);
    auto* heading = named(new QLabel("ASHRAE 90.1 Code Selection: Choose version 2010 or 2016"), "Label1");
    auto* badge = named(new QLabel, "Image1");
    badge->setPixmap(pictures.picture("badge-901.png"));
    badge->setAccessibleName("ASHRAE 90.1");
    const char* captions[2] = {"Version 2010 && older", "Version 2016"};
    auto* options = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        options_[i] = named(new QRadioButton(captions[i]), i == 0 ? "Option1_0" : "Option1_1");
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { choose(i); });
        options->addWidget(options_[i]);
    }
    auto* back = namedButton("<< Return", "Return");
    connect(back, &QPushButton::clicked, this, &Ashrae901Form::returnToMenu);

    auto* top = new QHBoxLayout;
    top->addWidget(badge);
    top->addWidget(heading, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addWidget(back, 0, Qt::AlignRight);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void Ashrae901Form::showForm()
{
    const int code = context_.document().model().identity.energyCode;
    options_[0]->setChecked(code == EnergyCode::Ashrae901_2010);
    options_[1]->setChecked(code == EnergyCode::Ashrae901_2016);
    adjustSize();
    centreOnScreen(*this);
    present(*this);
}

void Ashrae901Form::choose(int index)
{
    if (!binding_->mayAct())
        return;
    const int code = index == 0 ? EnergyCode::Ashrae901_2010 : EnergyCode::Ashrae901_2016;
    options_[index]->setChecked(true);
    context_.document().edit(ProjectGroup::Identity | ProjectGroup::Session,
                             [code](ProjectModel& m) { applyEnergyCodeChoice(m, code); });
    emit versionChosen();
}

void Ashrae901Form::returnToMenu()
{
    if (!binding_->mayCancel())
        return;
    hide();
    emit returned();
}

void Ashrae901Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    returnToMenu();
}

}  // namespace haldrix
