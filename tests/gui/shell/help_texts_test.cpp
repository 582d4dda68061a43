// The shipped help texts say what the program does: the economics form's fractions and units, how
// a new project is named and saved, what the guide's "<< Back" does, what the repeated weather
// sequence repeats, where a failed run's log is kept, the files of a saved output set, when the
// steps and the code-default assemblies come; in lines the help viewer shows whole.
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// One help file's check: the phrases it must contain and the phrases it must no longer contain.
// Both are matched against the file's text with line breaks and runs of blanks collapsed to single
// spaces, so a phrase may run across lines of the file.
struct HelpText {
    const char* file;
    // Each phrase must occur somewhere in the joined text. It is a plain substring match, so a
    // phrase need not begin or end on a word boundary.
    std::vector<const char*> said;
    // Wordings that must be absent. They often differ from a "said" phrase only by a prefix: "8.
    // File > Save Project File" must be gone, while "File > Save Project File stays greyed out"
    // must be present.
    std::vector<const char*> notSaid;
};

TEST(HelpTexts, SayWhatTheProgramDoes)
{
    // Entries are checked one by one and their order does not matter. The same file may appear in
    // more than one entry, as Help10-6.txt does.
    const HelpText texts[] = {
        {"Help10-3.txt",
         {"Rates and escalations are fractions of 1 a year, not percents: type 0.05 for 5 %. The form refuses a rate "
          "of 1 or more.",
          "Discount rate A fraction a year;",
          "Price per therm ($/Therm, I-P) or per gigajoule ($/GJoule, SI)",
          "per 1000 litres ($/1000 L, SI)",
          "Building cost escalation A fraction a year. It escalates the maintenance costs over the economic life",
          "Click the answer beside \"Demand Charge Schedule\" to turn it to Y"},
         {"Percent a year", "percent a year", "cubic metre", "is replaced"}},
        {"Help10-1.txt",
         {"8. Save the project: the first button of the tool bar (\"Loads or saves a file.\") opens the file actions, "
          "where \"Save Active Project\" asks for a file name (before the weather and the sketch are in, it tells "
          "you what is missing). File > Save Project File stays greyed out for a new project until it has been saved "
          "once, at start-up and after File > New Project alike.",
          "on a project never saved, step 7 tells you to save it first and opens the same dialog.",
          "step 7 reminds you before the run dialog opens.",
          "with \"Save Output\" in the result windows; a new run offers to save them before it replaces them.",
          "the \"<< Back\" button closes the guide and leaves every other window as it is: a step you have open "
          "stays open.",
          "Until you save it the project is called New_Project.inp in the window captions, as at start-up."},
         {"8. File > Save Project File", "the run dialog reminds you", "View Output offers it",
          "returns you to the main menu", "NewProject.inp"}},
        {"Help10-6.txt",
         {"Simulated weather is a new year drawn for every run, unless \"Repeat previously run weather sequence\" is "
          "ticked: then it is one fixed year, the same in every run made with the tick,",
          "A run made without the tick is not repeated by a later one."},
         {"repeats the synthetic year of earlier runs"}},
        {"Help10-5.txt",
         {"every run draws a new year. With \"Repeat previously run weather sequence\" ticked in the run dialog the "
          "run takes one fixed year instead, the same in every run made with the tick."},
         {"sequence\" in the run dialog keeps it"}},
        {"MainHelp10-2.txt",
         {"\"Save Active Project\" among the file actions (the first button of the tool bar) writes the project",
          "for a new project it becomes available once it has been saved."},
         {"\"Save Project File\" in the File menu writes the project"}},
        {"Help10-6.txt",
         {"The failed run's progress log (Monitor.txt), its reports and its input are kept in the folder "
          "\"failed-run\" of the temp folder, which the message names."},
         {"Monitor.txt in the temp folder"}},
        {"Help10-2.txt",
         {"After OK the sketch step of the main menu becomes available (once the weather is chosen); the zone step "
          "follows once the building has been sketched."},
         {"sketch and zone steps of the main menu become available"}},
        {"Help10-11.txt",
         {"beside them name-ot1.flt, the space comfort report,",
          "A set saved under a name ending .fl1 is saved as .ot1 all the same."},
         {"*.fl1 saved comfort report"}},
        {"CodeHelp.txt",
         {"assemblies of the climate zone are loaded when the building type is chosen or the weather step changes "
          "the climate zone, at the latest when the zones are first prepared."},
         {"assemblies of the zone are loaded when"}},
    };
    for (const HelpText& help : texts) {
        // The file name is attached to every failure below, since a failed phrase alone does not
        // tell which entry or file it came from.
        SCOPED_TRACE(help.file);
        const std::string text = testsupport::readFile(std::filesystem::path(APP_DIR) / "Helpinfo" / help.file);
        std::string words;  // the text as one line, runs of blanks as one
        // Each word is appended with a space before it, so the joined text starts with a blank.
        // For example, the lines "Discount  rate A" and "fraction a year;" join as " Discount rate
        // A fraction a year;", which holds the phrase "Discount rate A fraction a year;".
        for (const std::string& line : splitLines(text)) {
            // Each raw line of the file is limited to 85 characters before it is joined; size()
            // counts bytes, not characters.
            EXPECT_LE(line.size(), 85u) << line;
            for (std::string_view word : blankSeparatedWords(line))
                words += " " + std::string(word);
        }
        for (const char* said : help.said)
            EXPECT_NE(words.find(said), std::string::npos) << said;
        // This absence check is what catches an old wording left standing beside the new one.
        for (const char* wrong : help.notSaid)
            EXPECT_EQ(words.find(wrong), std::string::npos) << wrong;
    }
}

}  // namespace
}  // namespace haldrix
