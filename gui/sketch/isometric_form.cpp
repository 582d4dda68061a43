#include "sketch/isometric_form.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/owned_window.h"
#include "model/sketch/isometric_view.h"
#include "platform/messages.h"
#include "platform/qt/qt_printer_presence.h"
#include "sketch/isometric_picture.h"
#include "sketch/save_form.h"

#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace haldrix {

namespace {

// The picture, scaled to the window with its proportions kept.
class PictureView : public QWidget {
public:
    explicit PictureView(const QImage& picture) : picture_(picture)
    {
        setAccessibleName("3D view of the building");
        setMinimumSize(320, 280);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (picture_.isNull())
            return;
        QSize size = picture_.size();
        size.scale(this->size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), picture_);
    }

private:
    const QImage& picture_;
};

}  // namespace

IsometricForm::IsometricForm(AppContext& context) : context_(context), printerInstalled_(anyPrinterInstalled)
{
    setWindowTitle("3D View");
    view_ = new PictureView(picture_);
    view_->setObjectName("Picture");
    setCentralWidget(view_);
    QMenuBar* bar = menuBar();
    const auto item = [&](const char* name, const char* caption, void (IsometricForm::*command)()) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    item("SaveDWG", "Save Drawing", &IsometricForm::saveDrawing);
    bar->addSeparator();
    item("PrintDWG", "Print Drawing", &IsometricForm::printDrawing);
    bar->addSeparator();
    item("About3D", "About 3D", &IsometricForm::about);
    bar->addSeparator();
    QAction* close3D = bar->addAction("Close 3D view");
    close3D->setObjectName("Close3D");
    connect(close3D, &QAction::triggered, this, &QWidget::hide);
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(area.left() + area.width() / 5, area.top() + area.height() / 5, area.width() * 7 / 10,
                    area.height() * 7 / 10);
    }
}

void IsometricForm::showView(const IsometricView& view, const std::array<float, 6>& windowRatioByFacade)
{
    picture_ = isometricPicture(view, windowRatioByFacade);
    view_->update();
    present(*this);
}

void IsometricForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    emit openChanged(isVisible());
}

void IsometricForm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    emit openChanged(isVisible());
}

void IsometricForm::saveDrawing()
{
    SaveForm& save = context_.forms().form<SaveForm>();
    ownBy(save, *this);  // modal: the view waits beneath it
    save.showFor(PictureSource::View3D, [this] { return picture_; }, nullptr);
}

void IsometricForm::printDrawing()
{
    printPictureAndTell(context_, picture_, "3D View", printerInstalled_, this);
}

void IsometricForm::about()
{
    context_.messages().box("The 3D feature is a way to have a schematic view of your building exterior. It is not a "
                            "CAD model, but it does allow for a general visualization of your building. You can save "
                            "this as a JPEG file or print it out on your printer.",
                            "About 3D.", MessageButtons::Ok, MessageIcon::None);
}

}  // namespace haldrix
