#include "input/diagnostics.h"

#include "io/channel.h"

namespace tarv {

void reportInputError(Channel& out, int32_t& errorCount, std::string_view message, Spacing spacing)
{
    if (spacing == Spacing::EmptyLineFirst)
        out.writeLine("");
    out.writeLine(message);
    ++errorCount;
}

void reportInputWarning(Channel& out, std::string_view message, std::string_view consequence)
{
    out.writeLine("");
    out.writeLine(message);
    out.writeLine(consequence);
}

}  // namespace tarv
