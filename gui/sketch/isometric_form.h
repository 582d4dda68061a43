#pragma once
// The 3-D view "Isometric" (caption "3D View"): the picture of the building drawn by the sketch
// editor's "3D-View", with its menu to save it as a picture, print it, read about it and close
// it. Closing only hides it; the picture stays for the next showing.
#include "sketch/picture_printing.h"

#include <QImage>
#include <QMainWindow>

#include <array>

namespace haldrix {

class AppContext;
struct IsometricView;

class IsometricForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* formName = "Isometric";
    explicit IsometricForm(AppContext& context);

    // Draws the view afresh and shows the form.
    void showView(const IsometricView& view, const std::array<float, 6>& windowRatioByFacade);
    const QImage& picture() const { return picture_; }
    // Where printing goes when no printer is installed is asked of the file chooser (the
    // desktop's printers are looked for unless a test says otherwise).
    void setPrinterCheck(PrinterCheck check) { printerInstalled_ = std::move(check); }

    void saveDrawing();    // SaveDWG
    void printDrawing();   // PrintDWG
    void about();          // About3D

signals:
    // The view was shown or closed (`open` is whether it is on screen now).
    void openChanged(bool open);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    AppContext& context_;
    QWidget* view_ = nullptr;
    QImage picture_;
    PrinterCheck printerInstalled_;
};

}  // namespace haldrix
