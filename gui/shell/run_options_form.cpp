#include "shell/run_options_form.h"

#include "common/named_widgets.h"
#include "common/project_binding.h"
#include "platform/qt/qt_screen.h"
#include "shell/main_menu_form.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace haldrix {

namespace {

// Twips (1/1440 inch) in the forms' logical pixels.
int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

}  // namespace

RunOptionsForm::RunOptionsForm(AppContext& context) : shell_(Shell::of(context))
{
    setWindowTitle("HALDRIX Run Options");
    auto* heading = new QLabel("Specify if you want to:");
    heading->setObjectName("Label1");
    auto* withHvac = namedButton("Run with conventional Heating and Air Conditioning", "Command1");
    auto* orLabel = new QLabel("-- or --");
    orLabel->setObjectName("Label2");
    auto* passive = namedButton("Comfort analysis with no HVAC (Passive Analysis)", "Command2");
    auto* cancel = namedButton("Cancel", "Command3");
    connect(withHvac, &QPushButton::clicked, this, [this] { choose(3); });
    connect(passive, &QPushButton::clicked, this, [this] { choose(4); });
    connect(cancel, &QPushButton::clicked, this, [this] { choose(0); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(withHvac);
    layout->addWidget(orLabel, 0, Qt::AlignHCenter);
    layout->addWidget(passive);
    layout->addSpacing(8);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    binding_ = new ProjectBinding(context.document(), *this, [this] { hide(); });
}

void RunOptionsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred across the main menu, 6000 twips from the top of the screen (kept on the screen).
    const QWidget& menu = shell_.mainMenu();
    int top = twipsToPixels(6000);
    if (QScreen* screen = this->screen())
        top = std::min(top, screen->availableGeometry().bottom() - frameSize().height());
    move(menu.x() + (menu.frameSize().width() - frameSize().width()) / 2, std::max(0, top));
}

void RunOptionsForm::choose(int runType)
{
    if (runType == 0 ? !binding_->mayCancel() : !binding_->mayAct())
        return;
    hide();
    if (runType == 0)
        shell_.showMainMenu();
    else
        shell_.runEnergy(runType);
}

void RunOptionsForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    choose(0);
}

}  // namespace haldrix
