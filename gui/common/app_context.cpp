#include "common/app_context.h"

#include "common/accessible_controls.h"

#include <stdexcept>
#include <string>

namespace haldrix {

AppContext::AppContext(ProjectDocument& document, Messages& messages, ShellServices& shell, FileChooser& files)
    : document_(document),
      messages_(messages),
      shell_(shell),
      files_(files),
      installed_(messages, shell),
      forms_(std::make_unique<FormRegistry>(*this))
{
    installAccessibleControls();
}

AppContext::~AppContext() = default;

}  // namespace haldrix

namespace haldrix {

void AppContext::attachPart(std::type_index type, void* part)
{
    if (!parts_.emplace(type, part).second)
        throw std::logic_error(std::string("the application context already holds a ") + type.name());
}

void AppContext::detachPart(std::type_index type, void* part)
{
    const auto found = parts_.find(type);
    if (found != parts_.end() && found->second == part)
        parts_.erase(found);
}

void* AppContext::findPart(std::type_index type) const
{
    const auto found = parts_.find(type);
    return found == parts_.end() ? nullptr : found->second;
}

}  // namespace haldrix
