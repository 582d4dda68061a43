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

// Moves every file of `from` into `to`, replacing files of the same name, and removes `from`
// once it is empty; false when a file could not be moved (`from` then keeps what is left).
bool moveAllInto(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    bool all = !ec;
    for (const fs::path& file : files) {
        std::error_code moved;
        fs::rename(file, to / file.filename(), moved);
        all = all && !moved;
    }
    if (all)
        fs::remove_all(from, ec);
    return all;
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
    : temp_(std::move(tempFolder)), aside_(temp_ + "/prior-run"), moving_(temp_ + "/prior-run.part"),
      dropped_(temp_ + "/prior-run.old"), failed_(temp_ + "/failed-run")
{
}

void PriorRunOutputs::moveAside()
{
    // What a run that never ended set aside is the run before this one.
    if (const InterruptedRun left = putBackInterruptedRun(); !left.keptIn.empty())
        throw FileError(error_number::pathAccess,
                        paths::pathText(left.keptIn) + ": the outputs of an earlier run are kept there and could not be put back");
    std::error_code ec;
    fs::create_directories(moving_, ec);
    if (ec)
        throw FileError(error_number::pathAccess, paths::pathText(moving_) + ": " + ec.message());
    for (const fs::path& file : runOutputsIn(temp_)) {
        fs::rename(file, fs::path(moving_) / file.filename(), ec);
        if (ec) {
            const std::string why = "cannot set aside " + paths::pathText(file.string()) +
                                    ", an output of the last run: " + ec.message();
            const bool back = moveAllInto(moving_, temp_);
            throw FileError(error_number::pathAccess,
                            why + (back ? ". Every output of the last run was left as it was."
                                        : ". Some outputs of the last run are kept in " + paths::pathText(moving_) +
                                              "."));
        }
    }
    // Only a whole set is named as one.
    fs::rename(moving_, aside_, ec);
    if (ec) {
        const std::string why = paths::pathText(aside_) + ": " + ec.message();
        moveAllInto(moving_, temp_);
        throw FileError(error_number::pathAccess, why);
    }
}

bool PriorRunOutputs::putBack()
{
    std::error_code ec;
    for (const fs::path& file : runOutputsIn(temp_))
        fs::remove(file, ec);
    // From here on every file of the set belongs in temp, whenever the program ends.
    fs::rename(aside_, moving_, ec);
    return moveAllInto(ec ? aside_ : moving_, temp_);
}

void PriorRunOutputs::restore()
{
    putBack();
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
    // Renamed first: a set half removed is never taken for one to put back.
    std::error_code ec;
    fs::remove_all(dropped_, ec);
    fs::rename(aside_, dropped_, ec);
    fs::remove_all(ec ? aside_ : dropped_, ec);
}

InterruptedRun PriorRunOutputs::putBackInterruptedRun()
{
    InterruptedRun found;
    std::error_code ec;
    fs::remove_all(dropped_, ec);
    if (fs::exists(moving_, ec)) {
        // A move was under way: the rest of its set is in temp, and nothing there is the run's.
        found.found = true;
        if (!moveAllInto(moving_, temp_))
            found.keptIn = moving_;
    } else if (fs::exists(aside_, ec)) {
        found.found = true;
        if (!putBack())
            found.keptIn = fs::exists(moving_, ec) ? moving_ : aside_;
    }
    return found;
}

}  // namespace haldrix
