#include "input/diagnostics.h"

#include "io/channel.h"
#include "io/control_bytes.h"

namespace tarv {

namespace {

// Control bytes quoted from the input show as \xNN.
void writeShown(Channel& out, std::string_view text)
{
    if (hasControlBytes(text))
        out.writeLine(showControlBytes(text));
    else
        out.writeLine(text);
}

}  // namespace

void reportInputError(Channel& out, int32_t& errorCount, std::string_view message, Spacing spacing)
{
    if (spacing == Spacing::EmptyLineFirst)
        out.writeLine("");
    writeShown(out, message);
    ++errorCount;
}

void reportInputWarning(Channel& out, std::string_view message, std::string_view consequence)
{
    out.writeLine("");
    writeShown(out, message);
    writeShown(out, consequence);
}

}  // namespace tarv
