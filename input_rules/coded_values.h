#pragma once
// The coded values of the engine input: fields that hold one value of a set, as the engine reads
// and judges them and the desktop program judges them before a run. A value outside its set is an
// input error of the engine.
#include "input_rules/words.h"

#include <optional>
#include <string>
#include <string_view>

namespace input_rules {

// The upper-case form of one character: only "a" to "z" change.
char upperCase(char c);

// Exposure codes: 1 to 5 the ground cover in front of a wall (asphalt, concrete, grass, trees,
// water), 6 a roof under the sky, 7 a slab edge or shallow ground contact, 71 to 76 ground contact
// 1 to 6 depths below grade. Whole numbers only: the surface block takes the depth from the last
// digit.
bool isExposureCode(float value);

// Venetian blind settings: 0 none, 1 a blind, 5 a light shelf (whose diffuse transmittance above 1
// is the shelf's depth).
inline constexpr int kLightShelfBlind = 5;
bool isBlindSetting(int value);

// Lamp types 1 to 9 of the lamp table; 0 names none, and the load set-up warns of it.
inline constexpr int kLastLampType = 9;
bool isLampType(int value);

// A season code as a word of its line: letters S (summer), W (winter) and B (both) in any case;
// the first letter counts. A blank code is taken as both seasons.
bool isSeasonWord(std::string_view word);
// A Yes/No answer as a word of its line: Y, YES, N or NO in any case. A blank answer is taken
// as No.
bool isAnswerWord(std::string_view word);

// The words of a coded line's value that lie outside its set: from the first word to the last.
struct WordsOutside {
    Word first;
    Word last;
};
// The words of `text` as a fault when any of them fails `isMember` or there are more than
// `maxWords` of them; none for a blank text, which every coded line takes as its default.
std::optional<WordsOutside> wordsOutsideSet(std::string_view text, bool (*isMember)(std::string_view), int maxWords);
// A season line takes any number of words up to what the engine's line splitter keeps (20).
inline constexpr int kSeasonWords = 20;
std::optional<WordsOutside> seasonOutsideSet(std::string_view text);
// An answer line holds one word.
std::optional<WordsOutside> answerOutsideSet(std::string_view text);

// ---- Outdoor air ---------------------------------------------------------------------------------

// The basis of a zone's outdoor air, by the code that begins its value.
enum class OutdoorAirBasis {
    PerPerson,        // "CP", or no code: a rate per person
    PerArea,          // "CS": a rate per unit of floor area
    PercentOfSupply,  // "PA": a percentage of the supply air
    None,             // any other code: the engine takes no outdoor air and counts an input error
};

// How the engine reads an outdoor-air value (its text from column 11): the letters that begin it
// (blanks before them skipped) are its code, compared by their first three characters in upper
// case as written; the words after them must be numbers, one number in all.
struct OutdoorAirValue {
    std::optional<Word> notANumber;  // the first word after the code that is no number
    bool beyondRange = false;        // the rate is beyond single precision
    bool moreThanOneRate = false;
    int numbers = 0;                 // the numbers the words after the code hold ("5-3" holds two)
    std::string_view letters;        // the code's letters as written
    std::string code;                // their first three characters, blank-padded ("CS ")
    OutdoorAirBasis basis = OutdoorAirBasis::PerPerson;
    double rate = 0.0;               // the first number, 0 when there is none
    std::string_view rateText;       // the first number as written, empty when there is none
    // Whether the engine reads the value at all.
    bool readable() const { return !notANumber && !beyondRange && !moreThanOneRate; }
};
OutdoorAirValue readOutdoorAirValue(std::string_view text);
OutdoorAirBasis outdoorAirBasisOf(std::string_view code);

// ---- A zone's number -----------------------------------------------------------------------------

// A zone's number as the engine reads its line's value (its text from column 11): two whole numbers,
// the level and the zone's number on it, among words of numbers ("1-1", " 1-1 ", "1<tab>1": 1 and
// -1, or 1 and 1), their signs dropped. None for any other value: a word that is no numbers
// ("1-", "1e0-1"), other than two numbers ("1", "1-1-1"), a fraction ("1.5-1"), or a number beyond
// the engine's 16-bit zone fields.
struct ZoneNumber {
    int level = 0;
    int zone = 0;
};
std::optional<ZoneNumber> readZoneNumber(std::string_view text);

}  // namespace input_rules
