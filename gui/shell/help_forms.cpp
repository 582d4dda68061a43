/*
 * Builds two help windows. HelpViewer shows one help text read-only in a fixed-pitch, unwrapped
 * text box. HelpContents lists four help topics as clickable pictures and captions, and each click
 * asks the shell to show that topic. The viewer reports its end to the shell through helpClosed,
 * whether it is left by its Back button or by the title bar. HelpContents sets its caption only in
 * prepare(), from the project file title at that moment.
 */
#include "shell/help_forms.h"

#include "common/clickable_label.h"
#include "common/latin1.h"
#include "common/shipped_pictures.h"
#include "model/project/project_model.h"
#include "shell/help_texts.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace haldrix {

HelpViewer::HelpViewer(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    auto* picture = new QLabel;
    picture->setObjectName("Picture1");
    picture->setPixmap(shell.pictures().picture("help-viewer.png"));
    auto* hint = new QLabel("Use the scroll bar to read the entire Tutorial:");
    hint->setObjectName("Label2");
    auto* back = new QPushButton("<< Back");
    back->setObjectName("okey");
    connect(back, &QPushButton::clicked, this, &HelpViewer::back);
    text_ = new QPlainTextEdit;
    text_->setObjectName("Text2");
    text_->setReadOnly(true);  // typing is refused
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Without wrapping, the help files keep their own line layout, and long lines scroll sideways.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(hint, 1);
    top->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(text_, 1);
    // The text is 0.845 of the screen high; as wide as a help line needs.
    const int width = text_->fontMetrics().horizontalAdvance(QString(84, 'M')) + 40;
    // 600 is used only while the widget has no screen. Otherwise an available height of 1000 gives
    // 845.
    int height = 600;
    if (QScreen* screen = this->screen())
        height = static_cast<int>(screen->availableGeometry().height() * 0.845);
    resize(width, height);
}

void HelpViewer::showText(const std::string& text, const std::string& caption)
{
    text_->setPlainText(fromLatin1(text));
    setWindowTitle(fromLatin1(caption));
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Never grows the window. Each side keeps its size unless the available area is smaller,
        // and 40 pixels of height are kept free. For example, an 845 high window stays 845 on a
        // 1000 high area, but becomes 760 on an 800 high area.
        resize(std::min(width(), area.width()), std::min(height(), area.height() - 40));
        // Centred across by its frame width, and placed 10 pixels below the top of the available
        // area rather than centred down.
        move(area.left() + (area.width() - frameSize().width()) / 2, area.top() + 10);
    }
    // Showing, raising and activating together bring an already open viewer to the front again
    // when another text is chosen.
    show();
    raise();
    activateWindow();
}

QString HelpViewer::text() const
{
    return text_->toPlainText();
}

void HelpViewer::back()
{
    // Back only hides the window. The shell is told in the same way as for a title-bar close, so
    // it learns of the viewer's end however the viewer was left.
    hide();
    shell_.helpClosed();
}

void HelpViewer::closeEvent(QCloseEvent* event)
{
    // The base handler accepts the close, and the shell is then told, as on Back.
    QWidget::closeEvent(event);
    shell_.helpClosed();
}

HelpContents::HelpContents(AppContext& context) : shell_(Shell::of(context))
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
        auto* picture = new ClickableLabel;
        picture->setObjectName(choices[i].pictureName);
        picture->setPixmap(shell.pictures().picture(choices[i].picture));
        auto* label = new ClickableLabel(choices[i].caption);
        label->setObjectName(choices[i].label);
        // Copied per entry, so each pair of lambdas keeps its own topic after the loop moves on.
        const HelpTopic topic = *choices[i].topic;
        connect(picture, &ClickableLabel::clicked, this, [&shell, topic] { shell.showHelp(topic); });
        connect(label, &ClickableLabel::clicked, this, [&shell, topic] { shell.showHelp(topic); });
        // Picture in column 0 and caption in column 1 of the even rows. The odd rows between them
        // hold the rules.
        grid->addWidget(picture, 2 * i, 0);
        grid->addWidget(label, 2 * i, 1);
        // Three rules, one between each pair of entries, named Label5 to Label7 and spanning both
        // columns.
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
}

void HelpContents::prepare()
{
    // The caption reflects the project file title only at the time of this call.
    setWindowTitle(fromLatin1("HALDRIX-10 Help -- " + shell_.model().identity.projectFileTitle));
    adjustSize();
    // Centres the frame, title bar included, in the screen's available area. With no screen, the
    // window keeps its place.
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - frameSize().width()) / 2,
             area.top() + (area.height() - frameSize().height()) / 2);
    }
}

}  // namespace haldrix
