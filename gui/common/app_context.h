#pragma once
// What every form is handed: the project document, the message service, the shell services and
// the registry of forms. main owns the context for the whole run; a test builds one with
// scripted services. While the context lives, its message service and shell services are the
// ones installed for the process, so the plain model code that shows a message
// (ShowErrorMessage) reaches the same boxes as the forms.
#include "common/form_registry.h"
#include "platform/installed_services.h"

#include <memory>

namespace haldrix {

class Messages;
class ProjectDocument;
class ShellServices;

class AppContext {
public:
    AppContext(ProjectDocument& document, Messages& messages, ShellServices& shell);
    // The shell extends the context with its own services (Shell::of finds them).
    virtual ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    ProjectDocument& document() { return document_; }
    Messages& messages() { return messages_; }
    ShellServices& shell() { return shell_; }
    FormRegistry& forms() { return *forms_; }

private:
    ProjectDocument& document_;
    Messages& messages_;
    ShellServices& shell_;
    InstalledServices installed_;
    // Declared last: the forms go before the services they use.
    std::unique_ptr<FormRegistry> forms_;
};

}  // namespace haldrix
