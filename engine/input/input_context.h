#pragma once
#include "blocks/building.h"
#include "input/diagnostics.h"
#include "io/free_format.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarv {

struct RunState;

// What the main program keeps while it reads the engine input: the run's error total, the
// daylighting flag, the header's seed, the line buffer and the free-format results that every
// reader reuses.
struct InputContext {
    explicit InputContext(RunState& state) : run(state) {}

    RunState& run;
    int TOTERR = 0;     // input error total of the run
    int DAYLIT = 0;     // 1 when a zone uses daylighting
    // Input errors of items beyond the engine's tables (zones, surfaces, assemblies, profile
    // sets): the run then ends with a non-zero status once the whole input has been checked.
    int tableOverflows = 0;
    double seed = 0.0;  // first number of the header line
    std::string line;   // the line last read from the engine input
    // Each day row of the use profiles read, its hours as written (from column 11), by kind, set
    // number and day type: the zones' checks quote their set points from it.
    std::string profileRows[kProfileKinds + 1][kProfileSets + 1][kDayTypes + 1];
    FreadResult fields;  // results of the last FREAD

    // Reads the next line of the engine input; its end ends the run (EngineStop).
    const std::string& nextLine();
    // Reads the next line when there is one; false at the end of the engine input.
    bool nextLineIfAny();
    // Hands the current line back: the next read returns it again.
    void unread() { pushedBack_ = true; }
    // Columns 1-4 of the current line, blank-padded.
    std::string key() const;
    // Splits columns `first` to `first` + 131 of the current line with FREAD. A number beyond
    // single precision ends the run as an unreadable field does (EngineStop), naming the value it
    // stands for: `valueName(k)` for the k-th number of the split text.
    const FreadResult& splitFrom(int first, const std::function<std::string(int)>& valueName);
    // Splits `text`, which stands in the current line from column `firstColumn`, likewise.
    const FreadResult& splitText(const std::string& text, int firstColumn,
                                 const std::function<std::string(int)>& valueName);
    // Reads the next line, whose columns 1-10 must hold `key` (such as "Flr. Area "): the lines
    // are read by their place, so a line whose key is cut short or that stands out of place ends
    // the run (EngineStop) naming it: "Kcalc$.inp line 134 reads "Flr. Ar" where the line
    // "Flr. Area" belongs."
    const std::string& keyedLine(std::string_view key);
    // Reads the next line (keyedLine) and returns the real in its columns 11-20. A field that holds
    // no number, or characters after a comma (the line holds no field after it: "0,12" is no
    // number, where the comma alone would end it at 0), ends the run (EngineStop) naming the line
    // by its key: "Kcalc$.inp line 134, columns 11-20: "1920-1" is not a number (Flr. Area)."
    float realValue(std::string_view key);
    // The real in `width` columns of the current line from `column`, a field that is its line's one
    // value, read as realValue reads columns 11-20: characters after a comma in it, or a value
    // that runs past it, end the run naming the value by `name`.
    float fieldReal(int column, int width, std::string_view name);
    // That field as the line writes it, for messages: up to a comma.
    std::string fieldText(int column, int width) const;
    // Reads the next line (keyedLine) and returns the whole number in its columns 11-20, likewise.
    int16_t integerValue(std::string_view key);
    // The value of the keyed line last read as the line writes it, for messages: its columns 11 to
    // 20 up to a comma.
    std::string keyedText() const;
    // Reads the next line (keyedLine) and returns `width` columns of text from column 11.
    std::string textValue(std::string_view key, int width);
    // Reads the next line (keyedLine) and splits its columns 11-142 with FREAD; a number beyond
    // single precision is named as `valueName(k)` names the k-th number, or else by the line's key.
    const FreadResult& freeValue(std::string_view key, const std::function<std::string(int)>& valueName = {});
    // Ends the run (EngineStop) when a word of `text`, which stands in the current line from column
    // `firstColumn`, is no number (FREAD would take its digits and drop or keep its other
    // characters as a text): "Kcalc$.inp line 27, columns 12-14: "abc" is not a number (the
    // summer design dry bulb)." `valueName(k)` names the value of the k-th word.
    void refuseWordsNotNumbers(std::string_view text, int firstColumn,
                               const std::function<std::string(int)>& valueName);
    // splitText, then refuseWordsNotNumbers.
    const FreadResult& splitNumbers(const std::string& text, int firstColumn,
                                    const std::function<std::string(int)>& valueName);
    // Ends the run (EngineStop) when a word of the current line reaches past column `lastColumn`,
    // where its free-format values are read to (input_rules::wordPast): a number cut there would be
    // read as another. "Kcalc$.inp line 17, columns 95-99: "12345" runs past column 96, where " +
    // `what` + " end."
    void refuseWordPast(int lastColumn, std::string_view what) const;
    // Ends the run when the line last split holds other than `count` numbers: "Kcalc$.inp line 27
    // holds 2 numbers where 3 belong (" + `which` + ")."
    void requireNumberCount(int count, std::string_view which) const;
    // The same for a line that holds `held` numbers as its own rule reads them.
    void requireNumberCount(int held, int count, std::string_view which) const;
    // Ends the run (input that cannot be read) with "Kcalc$.inp line n" and `what`.
    [[noreturn]] void refuseLine(std::string_view what) const;
    // Reports the current line's key as wrong where the section keyword `expected` belongs.
    void wrongKeyword(std::string_view expected);
    // An input error in the progress log, counted in NERR.
    void error(std::string_view message, Spacing spacing);
    // An input error for an item beyond the engine's tables: also counted in tableOverflows.
    void tableOverflow(std::string_view message);
    // "Kcalc$.inp line n", for messages.
    std::string where() const;
    // "Kcalc$.inp line n, columns first-last" ("column n" for one): where a value stands in the
    // current line.
    std::string whereColumns(int first, int last) const;
    // The progress log.
    void monitor(std::string_view text);

private:
    bool pushedBack_ = false;
};

}  // namespace tarv
