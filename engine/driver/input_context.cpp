#include "driver/input_context.h"

#include "driver/run_state.h"
#include "io/fixed_record.h"

namespace tarv {

const std::string& InputContext::nextLine()
{
    if (pushedBack_) {
        pushedBack_ = false;
        return line;
    }
    run.files.project().readRequiredLine(line);
    return line;
}

bool InputContext::nextLineIfAny()
{
    if (pushedBack_) {
        pushedBack_ = false;
        return true;
    }
    return run.files.project().readLine(line);
}

std::string InputContext::key() const
{
    return fixedText(line, 1, 4);
}

const FreadResult& InputContext::splitFrom(int first)
{
    FREAD(fixedText(line, first, kFreadLineLength), fields);
    return fields;
}

std::string InputContext::where() const
{
    return run.files.project().where();
}

void InputContext::monitor(std::string_view text)
{
    run.files.monitor().writeLine(text);
}

}  // namespace tarv
