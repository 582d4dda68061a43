#include "shell/view_output_form.h"

#include "common/clickable_label.h"
#include "common/shipped_pictures.h"
#include "platform/qt/qt_screen.h"
#include "shell/main_menu_form.h"
#include "shell/shell.h"

#include <QGridLayout>

namespace haldrix {

namespace {

// Twips (1/1440 inch) in the forms' logical pixels.
int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

}  // namespace

ViewOutputForm::ViewOutputForm(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("View Output");
    auto* grid = new QGridLayout(this);
    const char* pictures[2] = {"view-current.png", "view-retrieve.png"};
    const char* captions[2] = {"Current Project Results", "Retrieve Previous Output File"};
    const char* labels[2] = {"Label1", "Label3"};
    for (int i = 0; i < 2; ++i) {
        const PictureChoice choice = addPictureChoice(*grid, i, shell.pictures().picture(pictures[i]),
                                                      ("view_" + std::to_string(i)).c_str(), captions[i], labels[i]);
        auto command = [&shell, i] {
            if (i == 0)
                shell.graph(results::GraphView::MonthlyEnergy);
            else
                shell.view(results::OutputViewKind::Retrieve);
        };
        connect(choice.picture, &ClickableLabel::clicked, this, command);
        connect(choice.caption, &ClickableLabel::clicked, this, command);
    }
}

void ViewOutputForm::place()
{
    const QWidget& menu = shell_.mainMenu();
    move(menu.x() + twipsToPixels(2000), menu.y() + twipsToPixels(1600));
}

}  // namespace haldrix
