#include "platform/text_printer.h"

namespace haldrix {

std::string printFailureText(const std::string& detail)
{
    return !detail.empty() && detail.back() == '.' ? detail : detail + ".";
}

std::vector<std::vector<std::string>> textPages(const std::string& text, int linesPerPage)
{
    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> page;
    auto finishPage = [&] {
        if (!page.empty())
            pages.push_back(std::move(page));
        page.clear();
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        if (line == "\f") {
            finishPage();
            continue;
        }
        if (static_cast<int>(page.size()) >= linesPerPage)
            finishPage();
        page.push_back(std::move(line));
    }
    finishPage();
    return pages;
}

}  // namespace haldrix
