/*
 * Runs reader code against small input texts in a scratch folder. InputHarness writes the text as
 * Kcalc$.inp, opens it as the run's project file and opens the monitor, report and weather summary
 * channels beside it. It then lends out the run state, its building and an input context bound to
 * that run, and its output getters flush before reading a file back. The free helpers build input
 * as CR LF lines: KeyedBlock holds key and value pairs whose key sets the column where each value
 * starts. The block builders give each section's lines with plain defaults that a test overrides
 * by key.
 */
#pragma once
// Runs the engine's input readers on small inputs in a scratch folder.
#include "blocks/run_state.h"
#include "input/input_context.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarv::testing {

using testsupport::readFile;

// Lines joined with CR LF.
inline std::string crlf(const std::vector<std::string>& lines)
{
    // Every line, the last included, ends in CR LF; an empty vector gives an empty text.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Members are built in declaration order, so run_ holds its RunState before input_ is bound to
// *run_; declaring input_ above run_ would dereference an empty pointer.
class InputHarness {
public:
    explicit InputHarness(const std::string& inputText)
        : folder_("engine-input"), run_(std::make_unique<RunState>()), input_(*run_)
    {
        // The text is on disk before it is opened as the project file.
        folder_.write("Kcalc$.inp", inputText);
        run_->files.project().openExisting((folder_ / "Kcalc$.inp").string());
        run_->files.monitor().openExistingOrNew((folder_ / "Monitor.txt").string());
        run_->files.simReport().openExistingOrNew((folder_ / "Sim$.out").string());
        run_->files.weatherSummary().openExistingOrNew((folder_ / "Kweth$.sum").string());
    }
    // The body runs before any member is destroyed, so the channels are closed while the run state
    // and the scratch folder still exist.
    ~InputHarness() { run_->files.closeAll(); }

    RunState& run() { return *run_; }
    BLDG& bldg() { return run_->bldg; }
    InputContext& input() { return input_; }

    std::string monitor()
    {
        // Flushing first puts everything written so far into the file the text is read from.
        run_->files.monitor().flush();
        return readFile(folder_ / "Monitor.txt");
    }
    std::string simReport()
    {
        run_->files.simReport().flush();
        return readFile(folder_ / "Sim$.out");
    }
    std::string weatherSummary()
    {
        run_->files.weatherSummary().flush();
        return readFile(folder_ / "Kweth$.sum");
    }

private:
    testsupport::ScratchFolder folder_;
    std::unique_ptr<RunState> run_;
    InputContext input_;
};

// Keyed lines with defaults that a test can override by key.
class KeyedBlock {
public:
    explicit KeyedBlock(std::vector<std::pair<std::string, std::string>> lines) : lines_(std::move(lines)) {}
    // Changes every pair whose key matches exactly, trailing spaces included; an unknown key
    // changes nothing and raises no error. Returns the block so calls chain.
    KeyedBlock& set(const std::string& key, const std::string& value)
    {
        for (auto& line : lines_)
            if (line.first == key)
                line.second = value;
        return *this;
    }
    void appendTo(std::vector<std::string>& out) const
    {
        // Key and value are joined without a separator, so a ten-character key puts its value at
        // column 11.
        for (const auto& line : lines_)
            out.push_back(line.first + line.second);
    }

private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

inline KeyedBlock zoneBlock(const std::string& number, const std::string& area = "1000")
{
    // The number, such as "1-2", also names the zone ("Office 1-2"); area is the floor area, 1000
    // unless passed.
    return KeyedBlock({{"Zone No.  ", number}, {"Zone Name ", "Office " + number}, {"Flr. Area ", area},
                       {"Int. Mass ", "12"}, {"No.People ", "10"}, {"Occ. Prof ", "1"}, {"HW/person ", "1"},
                       {"HW.  Prof ", "1"}, {"OA CFM    ", "CP15"}, {"Lite Type ", "5"}, {"Cost/sqft ", "2.5"},
                       {"Watt/sqft ", "1.2"}, {"Lite Prof ", "1"}, {"Receptacle", ".75"}, {"Recep.Prof", "1"},
                       {"Fan Prof  ", "1"}, {"Clg. Stat ", "1"}, {"Htg. Stat ", "1"}, {"HVAC Type ", "4"},
                       {"Htg. Type ", "1"}, {"Nat. Vent ", "No"}, {"CFM/sqft. ", "4"}, {"Inf. Rate ", ".3"},
                       {"Daylight  ", "No"}, {"DL Depth  ", "12"}, {"Target FC ", "40"}, {"Econ.Cycle", "No"},
                       {"Stat.Pres ", "2.5"}, {"Cool SEER ", "11"}, {"Heat COP  ", ".8"}, {"1st Cost  ", "2800"},
                       {"Maint Cost", "112"}});
}

inline KeyedBlock surfaceBlock()
{
    return KeyedBlock({{"Wall ID.  ", " 6 "}, {"Wall Area ", " 400 "}, {"WallOrien ", " 180 "},
                       {"Surf Exp. ", " 2 "}, {"Ext. Shd. ", "N0. N0. N0."}, {"Window ID ", " 1 "},
                       {"Win. Area ", " 100 "}, {"Rf/Wl Slp ", " 90 "}, {"S/W/B     ", "B"},
                       {"Ven. Blnd ", " 0 "}, {"DiffTrans ", " 0 "}, {"Sill High ", " 3 "},
                       {"Window Ht ", " 7 "}, {"Grnd Refl ", " .2 "}});
}

inline void wallEntry(std::vector<std::string>& out, int id, const std::string& u = ".1",
                      const std::string& lag = "3", const std::string& decrement = ".5")
{
    // The id is written after one space, so 7 becomes " 7"; U-factor, time lag and decrement
    // factor are passed as text, so a test can write "7.49" or "0".
    KeyedBlock({{"ID. #     ", " " + std::to_string(id)}, {"Descript. ", "Wall"}, {"U-Factor  ", u},
                {"Solar Abs ", ".75"}, {"Time Lag  ", lag}, {"Dec. Fact ", decrement}, {"Ins. Cost ", "10"}})
        .appendTo(out);
}

inline void windowEntry(std::vector<std::string>& out, int id, const std::string& emissivity = ".1",
                        const std::string& transmittance = ".37", const std::string& shgc = ".25")
{
    KeyedBlock({{"ID. #     ", " " + std::to_string(id)}, {"Descript. ", "Window"}, {"U-Factor  ", ".5"},
                {"S.H.G.C.  ", shgc}, {"Emissiv.  ", emissivity}, {"DL. Trans ", transmittance},
                {"Ins. Cost ", "55"}})
        .appendTo(out);
}

// A profile section with one set of each kind, numbered 1, with flat values.
inline void profileSection(std::vector<std::string>& out)
{
    out.push_back("PROFILES    1a  2a");
    // Indexed by kind 1 to 7, so kind 2's three day lines each hold 24 copies of 10.
    const int values[8] = {0, 50, 10, 80, 50, 1, 75, 70};
    // Each kind is a title, one entry numbered 1 with its M-F, Sat and Sun lines, then the kind's
    // closing "99".
    for (int kind = 1; kind <= 7; ++kind) {
        out.push_back("Kind " + std::to_string(kind));
        out.push_back(" 1  \"Flat\"");
        for (const char* day : {"\"M-F\"     ", "\"Sat\"     ", "\"Sun\"     "}) {
            std::string line = day;
            for (int h = 0; h < 24; ++h)
                line += " " + std::to_string(values[kind]);
            out.push_back(line);
        }
        out.push_back("99");
    }
}

inline void sketchLevel(std::vector<std::string>& out, const std::string& floors, const std::string& height,
                        int zoneLines)
{
    // One sketch level: its header lines, zoneLines zone lines and three grid rows; floors and
    // height are text so a test can write values such as "1.".
    out.push_back("Grid Size   : 2");
    out.push_back("Rotation    : 0");
    out.push_back("No. of Flrs : " + floors);
    out.push_back("Room Height : " + height);
    out.push_back("Floor Area  : 2000");
    out.push_back("Section Area: 2000");
    for (int k = 1; k <= zoneLines; ++k)
        out.push_back("ZoneName[" + std::to_string(k) + " ]:Zone                  380    140    12     100");
    for (int k = 0; k < 3; ++k)
        out.push_back("0000000000");
}

}  // namespace tarv::testing
