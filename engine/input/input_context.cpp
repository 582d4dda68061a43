#include "input/input_context.h"

#include "blocks/run_state.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"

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
    return splitText(fixedText(line, first, kFreadLineLength), first);
}

const FreadResult& InputContext::splitText(const std::string& text, int firstColumn)
{
    FREAD(text, fields);
    refuseOverflow(fields, text, firstColumn, where());
    return fields;
}

float InputContext::realValue()
{
    nextLine();
    return FixedRecord(line, where()).column(11).real(10);
}

int16_t InputContext::integerValue()
{
    nextLine();
    return FixedRecord(line, where()).column(11).integer16(10);
}

const FreadResult& InputContext::freeValue()
{
    nextLine();
    return splitFrom(11);
}

void InputContext::wrongKeyword(std::string_view expected)
{
    FortranLine message;
    error(message.a("   ** ERROR ** ").a(key()).a(" IS WRONG KEYWORD;  SHOULD BE ").a(expected),
          Spacing::NoEmptyLine);
}

void InputContext::error(std::string_view message, Spacing spacing)
{
    reportInputError(run.files.monitor(), run.bldg.NERR, message, spacing);
}

void InputContext::tableOverflow(std::string_view message)
{
    error(message, Spacing::NoEmptyLine);
    ++tableOverflows;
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
