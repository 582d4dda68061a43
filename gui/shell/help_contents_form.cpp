/*
 * Builds the help contents window: four clickable picture-and-caption pairs, each opening one help
 * topic through the shell, with horizontal rules between them and a button back to the main menu.
 * The window title names the open project's file title. It is set on each prepare() and again
 * whenever the document reports a change that includes the project's identity, so a shown window
 * follows a newly opened project.
 */
#include "shell/help_contents_form.h"

#include "common/clickable_label.h"
#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/shipped_pictures.h"
#include "model/project/project_model.h"
#include "shell/help_texts.h"
#include "shell/shell.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace haldrix {

HelpContentsForm::HelpContentsForm(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    auto* title = new QLabel("Help Menu:");
    title->setObjectName("Label1");
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(18);
    title->setFont(bold);
    auto* hint = new QLabel("(Click your choice : )");
    hint->setObjectName("Label8");
    auto* grid = new QGridLayout;
    // Each entry holds a shipped picture file and its object name, the caption label's object name
    // and text, and the help topic that both the picture and the caption open.
    struct Choice {
        const char* picture;
        const char* pictureName;
        const char* label;
        const char* caption;
        const HelpTopic* topic;
    };
    const Choice choices[4] = {
        {"help-introduction.png", "Picture1", "Label2", "- Introduction to HALDRIX-10", &help::introductionFromContents},
        {"help-learn.png", "learn", "Label3", "- Learning HALDRIX: a guided first project", &help::learningFromContents},
        {"help-about.png", "abouticon", "Label4", "- About HALDRIX Software", &help::aboutFromContents},
        {"help-license.png", "Picture2", "Label10", "- View License Agreement", &help::license},
    };
    for (int i = 0; i < 4; ++i) {
        const PictureChoice choice = addPictureChoice(*grid, 2 * i, shell.pictures().picture(choices[i].picture),
                                                      choices[i].pictureName, choices[i].caption, choices[i].label);
        // The topic is copied into each lambda by value, so a connection never refers back to the
        // local choices array, which ends with the constructor.
        const HelpTopic topic = *choices[i].topic;
        // Picture and caption open the same topic. The choices take the even grid rows 0, 2, 4 and
        // 6, and the odd rows between them hold the rules.
        connect(choice.picture, &ClickableLabel::clicked, this, [&shell, topic] { shell.showHelp(topic); });
        connect(choice.caption, &ClickableLabel::clicked, this, [&shell, topic] { shell.showHelp(topic); });
        // Rules go only between entries: three of them, named Label5 to Label7, in rows 1, 3 and
        // 5, each spanning both columns.
        if (i < 3) {
            auto* rule = new QFrame;
            rule->setObjectName(QString("Label%1").arg(5 + i));
            rule->setFrameShape(QFrame::HLine);
            grid->addWidget(rule, 2 * i + 1, 0, 1, 2);
        }
    }
    auto* back = new QPushButton("<< Main Menu");
    back->setObjectName("okey");
    connect(back, &QPushButton::clicked, this, [this, &shell] {
        shell.showMainMenu();
        hide();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addLayout(grid);
    layout->addWidget(back, 0, Qt::AlignRight);
    // Only a change that includes the Identity group re-sets the caption, for example when another
    // project is opened. Other document changes leave the title alone.
    connect(&shell.document(), &ProjectDocument::changed, this, [this](ProjectGroups groups) {
        if (groups & ProjectGroup::Identity)
            showCaption();
    });
}

void HelpContentsForm::showCaption()
{
    setWindowTitle(fromLatin1("HALDRIX-10 Help -- " + shell_.model().identity.projectFileTitle));
}

void HelpContentsForm::prepare()
{
    // Sets the caption first, then fits the window to its contents, then centres it, so the
    // centring uses the size after adjustSize.
    showCaption();
    adjustSize();
    centreOnScreen(*this);
}

}  // namespace haldrix
