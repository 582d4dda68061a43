#include "definition/code_option_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "common/shipped_pictures.h"
#include "definition/energy_code_rules.h"
#include "platform/messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace haldrix {

namespace {

QLabel* wrappedLabel(const QString& text, const char* name)
{
    auto* label = named(new QLabel(text), name);
    label->setWordWrap(true);
    return label;
}

}  // namespace

CodeOptionForm::CodeOptionForm(AppContext& context) : context_(context)
{
    setWindowTitle("Energy Code Selection Form");
    ShippedPictures pictures(context.document().model().appPath);

    auto* menu = new QMenuBar;
    QAction* help = menu->addAction("CODE SELECTION TUTORIAL");
    help->setObjectName("Codehelp");
    connect(help, &QAction::triggered, this, &CodeOptionForm::tutorialWanted);

    auto* choices = new QGridLayout;
    struct Choice {
        const char* picture;
        const char* tip;
        const char* caption;
    };
    const Choice choiceList[2] = {
        {"code-901.png", "ASHRAE Standard 90.1 (2010 or 2016)",
         "Click this icon to select ASHRAE Standard 90.1-2010 or 2016 version -->"},
        {"code-189.png", "ASHRAE Standard 189.1-2017 (green buildings)",
         "Click this icon to select ASHRAE Standard 189.1 for high-performance    green buildings -->"},
    };
    choices->addWidget(named(new QLabel("Your Selection:"), "Label2"), 0, 0, 1, 2);
    for (int family = 0; family < 2; ++family) {
        auto* caption = named(new QLabel(choiceList[family].caption), family == 0 ? "Label3" : "Label4");
        caption->setWordWrap(true);
        auto* button = named(new QToolButton, family == 0 ? "Image1_0" : "Image1_1");
        button->setIcon(QIcon(pictures.picture(choiceList[family].picture)));
        button->setIconSize(QSize(96, 64));
        button->setToolTip(choiceList[family].tip);
        button->setAccessibleName(choiceList[family].tip);
        connect(button, &QToolButton::clicked, this, [this, family] { choose(family); });
        choices->addWidget(caption, family + 1, 0);
        choices->addWidget(button, family + 1, 1);
    }
    choices->setColumnStretch(0, 1);

    auto* caution = wrappedLabel(
        "Caution: the energy code is chosen at the beginning of a new project.  It can be changed until the building "
        "has been drawn in the sketch; after that it stays as chosen.  A project opened from a file keeps the code it "
        "was saved with.",
        "Label1_0");
    auto* note = wrappedLabel(
        "The standard you choose decides the defaults of the whole project: the thermal properties of walls, roofs "
        "and windows for the climate zone, the minimum efficiencies of the HVAC systems, the lighting power and the "
        "limits on window areas.",
        "Label1_1");
    auto* disclaimer = wrappedLabel(
        "This software is neither supported by nor affiliated with ASHRAE; the defaults follow the published "
        "standards as closely as this program can, and do not certify compliance.",
        "Label5");
    auto* back = namedButton("<< Main Menu", "okey");
    connect(back, &QPushButton::clicked, this, &CodeOptionForm::backToMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(choices);
    layout->addWidget(caution);
    layout->addWidget(note);
    layout->addWidget(disclaimer);
    layout->addWidget(back, 0, Qt::AlignRight);
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(70, 'n')));
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void CodeOptionForm::choose(int family)
{
    if (!binding_->mayAct())
        return;
    Messages& boxes = context_.messages();
    ProjectDocument& document = context_.document();
    MessageAnswer version = MessageAnswer::No;
    if (family == CodeFamily::Ashrae901)
        version = boxes.box(versionQuestion, versionQuestionTitle, MessageButtons::YesNo, MessageIcon::None);
    const int code = codeOfFamily(family, version);
    const MessageAnswer confirmed = boxes.box(confirmationQuestion(document.model(), code), confirmationTitle,
                                              MessageButtons::YesNo, MessageIcon::None);
    // Answering No leaves the project with the code it had, so the screen and the project agree.
    if (confirmed != MessageAnswer::Yes)
        return;
    boxes.box(codeSelectedNotice, codeSelectedTitle, MessageButtons::Ok, MessageIcon::None);
    document.edit(ProjectGroup::Identity | ProjectGroup::Session,
                  [code](ProjectModel& m) { applyEnergyCodeChoice(m, code); });
    emit codeChosen(family);
}

void CodeOptionForm::backToMenu()
{
    if (!binding_->mayCancel())
        return;
    hide();
    emit closed();
}

void CodeOptionForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    backToMenu();
}

}  // namespace haldrix
