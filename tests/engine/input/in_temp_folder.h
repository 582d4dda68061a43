#pragma once
// A scratch application folder whose "temp" is the current folder while a test runs, as it is
// the engine's; the run state has the progress log and the printed report open there.
#include "blocks/run_state.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tarv::testing {

class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(app_ / "temp");
        std::filesystem::create_directories(app_ / "Codes");
        here_.emplace(app_ / "temp");
        run_ = std::make_unique<RunState>();
        run_->files.monitor().openExistingOrNew("Monitor.txt");
        run_->files.simReport().openExistingOrNew("Sim$.out");
    }
    void TearDown() override
    {
        run_->files.closeAll();
        here_.reset();
    }

    // Writes a file below the application folder ("Codes/HTfuel.txt", "temp/detail.hry").
    void write(const std::filesystem::path& relative, const std::string& text) { app_.write(relative, text); }
    std::string monitor()
    {
        run_->files.monitor().flush();
        return testsupport::readFile(app_ / "temp" / "Monitor.txt");
    }
    std::string simReport()
    {
        run_->files.simReport().flush();
        return testsupport::readFile(app_ / "temp" / "Sim$.out");
    }

    testsupport::ScratchFolder app_{"engine-app"};
    std::optional<testsupport::CurrentFolder> here_;
    std::unique_ptr<RunState> run_;
};

}  // namespace tarv::testing
