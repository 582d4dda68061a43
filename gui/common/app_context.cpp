#include "common/app_context.h"

namespace haldrix {

AppContext::AppContext(ProjectDocument& document, Messages& messages, ShellServices& shell)
    : document_(document),
      messages_(messages),
      shell_(shell),
      installed_(messages, shell),
      forms_(std::make_unique<FormRegistry>(*this))
{
}

AppContext::~AppContext() = default;

}  // namespace haldrix
