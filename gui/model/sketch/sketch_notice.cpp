#include "model/sketch/sketch_notice.h"

#include "model/text/error_messages.h"
#include "model/text/text_layer.h"

namespace haldrix {

SketchNotice fileNotice(const FileError& error, const std::string& what)
{
    return {errorMessageTitle(error.number), errorMessageText(error) + "\n" + what + "\n" + error.what()};
}

}  // namespace haldrix
