#pragma once
// The desktop's side of the shell services and the screen measurements the forms are fitted to.
#include "model/text/error_messages.h"
#include "shell/main_menu_rules.h"

class QWidget;

namespace haldrix {

class QtShellServices : public ShellServices {
public:
    // Ends the event loop; the program then closes.
    void endProgram() override;
    // Puts the wait cursor set while saving back to the default.
    void restoreSaveDialogPointer() override;
    // Opens a web address with the desktop's default handler.
    void openUrl(const std::string& url) override;
    // The desktop's warning sound.
    void beep() override;
};

// The screen of `form` (or the primary screen) in twips (15 per pixel at 96 dpi) and its
// available area in pixels.
ScreenMetrics screenMetricsFor(const QWidget* form);
// Sizes and places a form as FitFormToWorkArea computes it.
void fitFormToWorkArea(QWidget& form);

}  // namespace haldrix
