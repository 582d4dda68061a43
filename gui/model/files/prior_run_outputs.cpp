#include "model/files/prior_run_outputs.h"

#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace haldrix {
namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<fs::path> runOutputsIn(const fs::path& folder)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isRunOutputName(it->path().filename().string()))
            found.push_back(it->path());
    return found;
}

}  // namespace

bool isRunOutputName(const std::string& fileName)
{
    static const char* const names[] = {"sim$.out",   "monitor.txt", "kcalc$.wth", "kweth$.sum", "kcalc$.hry",
                                        "kcalc$.tst", "kweth$.hry",  "ktemp$.hry", "kcalc$.out"};
    const std::string name = lowerCase(fileName);
    if (std::find(std::begin(names), std::end(names), name) != std::end(names))
        return true;
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".flt") == 0;
}

KeptRunFiles keptRunFiles(const std::string& folder)
{
    KeptRunFiles kept;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code size;
        if (it->is_regular_file(size) && it->file_size(size) == 0)
            continue;
        const std::string name = it->path().filename().string();
        const std::string lower = lowerCase(name);
        if (lower == "kcalc$.inp" || lower == "kcalc$.tmp")
            kept.input.push_back(name);
        else if (lower == "monitor.txt")
            kept.progressLog.push_back(name);
        else
            kept.reports.push_back(name);
    }
    for (std::vector<std::string>* group : {&kept.input, &kept.progressLog, &kept.reports})
        std::sort(group->begin(), group->end());
    return kept;
}

PriorRunOutputs::PriorRunOutputs(std::string tempFolder)
    : temp_(std::move(tempFolder)), aside_(temp_ + "/prior-run"), failed_(temp_ + "/failed-run")
{
}

void PriorRunOutputs::moveAside()
{
    std::error_code ec;
    fs::remove_all(aside_, ec);
    fs::create_directories(aside_, ec);
    if (ec)
        throw FileError(error_number::pathAccess, paths::pathText(aside_) + ": " + ec.message());
    std::vector<fs::path> moved;
    for (const fs::path& file : runOutputsIn(temp_)) {
        fs::rename(file, fs::path(aside_) / file.filename(), ec);
        if (ec) {
            const std::string why = paths::pathText(file.string()) + ": " + ec.message();
            for (const fs::path& back : moved) {
                std::error_code ignored;
                fs::rename(fs::path(aside_) / back.filename(), back, ignored);
            }
            throw FileError(error_number::pathAccess, why);
        }
        moved.push_back(file);
    }
}

void PriorRunOutputs::restore()
{
    std::error_code ec;
    for (const fs::path& file : runOutputsIn(temp_))
        fs::remove(file, ec);
    for (const fs::path& file : runOutputsIn(aside_))
        fs::rename(file, fs::path(temp_) / file.filename(), ec);
    fs::remove_all(aside_, ec);
}

FailedRunFolder PriorRunOutputs::restoreKeepingFailedRun()
{
    FailedRunFolder kept;
    std::error_code ec;
    fs::remove_all(failed_, ec);
    fs::create_directories(failed_, ec);
    if (ec) {
        restore();
        return kept;
    }
    kept.folder = failed_;
    for (const fs::path& file : runOutputsIn(temp_))
        fs::rename(file, fs::path(failed_) / file.filename(), ec);
    for (const char* input : runInputNames) {
        const fs::path copy = fs::path(failed_) / input;
        std::error_code failed;
        fs::copy_file(fs::path(temp_) / input, copy, fs::copy_options::overwrite_existing, failed);
        if (failed) {
            // A copy cut short is no copy: nothing of it stays to be taken for the input.
            std::error_code ignored;
            fs::remove(copy, ignored);
            kept.notCopied.push_back(input);
            if (kept.whyNotCopied.empty())
                kept.whyNotCopied = failed.message();
        }
    }
    restore();
    return kept;
}

void PriorRunOutputs::discard()
{
    std::error_code ec;
    fs::remove_all(aside_, ec);
}

}  // namespace haldrix
