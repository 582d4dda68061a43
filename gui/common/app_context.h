#pragma once
// What every form is handed: the project document, the message service, the shell services, the
// folder and file chooser and the registry of forms. main owns the context for the whole run; a test builds one with
// scripted services. While the context lives, its message service and shell services are the
// ones installed for the process, so the plain model code that shows a message
// (ShowErrorMessage) reaches the same boxes as the forms.
#include "common/form_registry.h"
#include "platform/installed_services.h"

#include <map>
#include <memory>
#include <typeindex>

namespace haldrix {

class FileChooser;
class Messages;
class ProjectDocument;
class ShellServices;

class AppContext {
public:
    AppContext(ProjectDocument& document, Messages& messages, ShellServices& shell, FileChooser& files);
    // The shell extends the context with its own services (Shell::of finds them).
    virtual ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    ProjectDocument& document() { return document_; }
    Messages& messages() { return messages_; }
    ShellServices& shell() { return shell_; }
    FileChooser& files() { return files_; }
    FormRegistry& forms() { return *forms_; }

    // The objects an area keeps for the whole context (the results area), reached by their type.
    // An object attaches itself for its lifetime; a context holds at most one of each type.
    template <typename Part>
    void attach(Part& part) { attachPart(typeid(Part), &part); }
    template <typename Part>
    void detach(Part& part) { detachPart(typeid(Part), &part); }
    // The attached object of a type, nullptr when none is.
    template <typename Part>
    Part* find() { return static_cast<Part*>(findPart(typeid(Part))); }

private:
    void attachPart(std::type_index type, void* part);
    void detachPart(std::type_index type, void* part);
    void* findPart(std::type_index type) const;


    ProjectDocument& document_;
    Messages& messages_;
    ShellServices& shell_;
    FileChooser& files_;
    InstalledServices installed_;
    std::map<std::type_index, void*> parts_;
    // Declared last: the forms go before the services they use.
    std::unique_ptr<FormRegistry> forms_;
};

}  // namespace haldrix
