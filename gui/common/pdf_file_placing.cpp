#include "common/pdf_file_placing.h"

#include "model/text/error_messages.h"
#include "model/text/text_layer.h"

namespace haldrix {

namespace {

// What a failed save says first (errorMessageText), then which file and why, as the error box of
// every save tells it.
std::string failureText(const FileError& error)
{
    return errorMessageText(error) + "\n\n" + error.what();
}

}  // namespace

PdfFilePlacing pdfFilePlacing()
{
    PdfFilePlacing placing;
    placing.place = [](const std::string& path, std::string_view bytes) -> std::string {
        try {
            replaceFileAtomically(path, bytes);
        } catch (const FileError& error) {
            return failureText(error);
        }
        return {};
    };
    placing.failure = [](const std::string& path, int err) { return failureText(writeFailure(path, err)); };
    return placing;
}

}  // namespace haldrix
