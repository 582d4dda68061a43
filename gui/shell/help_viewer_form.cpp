/*
 * Shows one help topic's text read-only and keeps its caption in step with the open project. The
 * form remembers the topic last shown, and rebuilds the caption from it whenever the document
 * reports a change to the project's identity. Sizing shrinks the window to the screen before it is
 * centred and presented. Back and the title-bar close both report the viewer's end to the shell.
 */
#include "shell/help_viewer_form.h"

#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "common/shipped_pictures.h"
#include "model/project/project_model.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace haldrix {

HelpViewerForm::HelpViewerForm(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    auto* picture = new QLabel;
    picture->setObjectName("Picture1");
    picture->setPixmap(shell.pictures().picture("help-viewer.png"));
    auto* hint = new QLabel("Use the scroll bar to read the entire Tutorial:");
    hint->setObjectName("Label2");
    auto* back = new QPushButton("<< Back");
    back->setObjectName("okey");
    connect(back, &QPushButton::clicked, this, &HelpViewerForm::back);
    text_ = new QPlainTextEdit;
    text_->setObjectName("Text2");
    text_->setAccessibleName("Help text");
    text_->setReadOnly(true);  // typing is refused
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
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
    int height = 600;
    if (QScreen* screen = this->screen())
        height = static_cast<int>(screen->availableGeometry().height() * 0.845);
    resize(width, height);
    // Before the first showText there is no topic, so an identity change sets nothing until a text
    // has been shown.
    connect(&shell.document(), &ProjectDocument::changed, this, [this](ProjectGroups groups) {
        if (groups & ProjectGroup::Identity)
            showCaption();
    });
}

void HelpViewerForm::showText(const std::string& text, const HelpTopic& topic)
{
    text_->setPlainText(fromLatin1(text));
    // The topic is kept so that a later project change can rebuild the caption without the caller.
    topic_ = topic;
    showCaption();
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Only shrinks: each side is capped by the available area, with 40 pixels of height kept
        // free. The window is then centred rather than pinned near the top.
        resize(std::min(width(), area.width()), std::min(height(), area.height() - 40));
    }
    centreOnScreen(*this);
    present(*this);
}

void HelpViewerForm::showCaption()
{
    // Topics marked withProjectTitle gain " -- " and the current file title. Others show their
    // fixed caption, so an identity change leaves them as they were.
    if (topic_)
        setWindowTitle(fromLatin1(helpCaption(*topic_, shell_.model().identity.projectFileTitle)));
}

QString HelpViewerForm::text() const
{
    return text_->toPlainText();
}

void HelpViewerForm::back()
{
    // Hiding, not closing. The shell is told here and in closeEvent alike, so it learns of the
    // viewer's end on either path.
    hide();
    shell_.helpClosed();
}

void HelpViewerForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    shell_.helpClosed();
}

}  // namespace haldrix
