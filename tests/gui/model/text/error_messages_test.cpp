/*
 * Error messages are shown through the services that collect them. A bare number picks a fixed
 * text, title and icon, and a FileError adds its own text after a blank line. A file refused for
 * what it holds is told by a first sentence naming the file, while other failures keep their
 * number's text. Each test reads back services.messages.shown, so the order of the
 * ShowErrorMessage calls fixes the order of what is checked.
 */
#include "model/text/error_messages.h"

#include "model/data/hvac_table.h"
#include "model/text/text_layer.h"
#include "results/report_reader.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <functional>

namespace haldrix {
namespace {

TEST(ErrorMessages, ErrorMessagesByNumber)
{
    // Collects every message shown while it lives; the six calls below become six entries in the
    // order they were made.
    test::ScopedServices services;
    ShowErrorMessage(57);
    ShowErrorMessage(72);
    ShowErrorMessage(53);
    ShowErrorMessage(5);
    ShowErrorMessage(482);
    ShowErrorMessage(FileError(61, "/x/y.inp: cannot write"));
    const auto& shown = services.messages.shown;
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].text, "Disk error. Please check the disk and try again.");
    // Numbers 57 and 72 share one disk text.
    EXPECT_EQ(shown[1].text, shown[0].text);
    EXPECT_EQ(shown[0].title, "Haldrix Error #  57");
    EXPECT_EQ(shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown[2].title, "Haldrix Error #  53");
    EXPECT_EQ(shown[2].text.substr(0, 22), "Bad file name, or some");
    // The title keeps two spaces after '#' whatever the number's width: '#  57' and '#  5'.
    EXPECT_EQ(shown[3].title, "Haldrix Error #  5");
    EXPECT_EQ(shown[3].text, "Invalid procedure call or argument");
    // 482 is shown with no icon, where 57 has the exclamation.
    EXPECT_EQ(shown[4].icon, MessageIcon::None);
    EXPECT_EQ(shown[4].text.substr(0, 22), "No printers were found");
    // A FileError shows its number's text, a blank line, then its own text.
    EXPECT_EQ(shown[5].text, "Disk is full.  Save to another disk.\n\n/x/y.inp: cannot write");
}

// A table or project file refused for what it holds is told by its own first sentence, which names
// the file, under the title and number of its error; a file error of any other kind (a results
// file read by the result views, a disk that is full) keeps the text of its number.
TEST(ErrorMessages, ARefusedFileIsToldFirstAndOtherFailuresKeepTheirNumbersText)
{
    // fails must throw the FileError under test; number is the one it carries and firstLine is
    // what errorMessageText gives for it.
    const struct {
        const char* what;
        std::function<void()> fails;
        int number;
        const char* firstLine;
    } cases[] = {
        {"a shipped table that ends early",
         [] { ShippedTextReader("", "/app/Codes/BType10.8-Defaults.txt").readLine(); }, 62,
         "The file BType10.8-Defaults.txt could not be read."},
        {"a table value that is no number",
         [] { ShippedTextReader("\"abc\"\r\n", "/app/profiles/Schedules-Tarv10.8.txt").readTableNumber(); }, 13,
         "The file Schedules-Tarv10.8.txt could not be read."},
        {"an HVAC table of its headings alone",
         [] { parseHvacTable({"heading", "heading", "heading"}, "/app/temp/HVAC-Eff-90.txt"); }, 62,
         "The file HVAC-Eff-90.txt could not be read."},
        {"a results file read by a result view",
         [] { results::ReportCursor({"III."}).nextStartingWith("IV."); }, 62,
         "HALDRIX is unable to open one of the results files because it had a wrong format. Suggestion: Restart "
         "this project, and reload the state and city weather data."},
        {"a full disk", [] { throw FileError(61, "/x/y.inp: cannot write"); }, 61,
         "Disk is full.  Save to another disk."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh collector for each case, so the single message checked is this case's own.
        test::ScopedServices services;
        try {
            c.fails();
            // Reached only if fails did not throw.
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_EQ(errorMessageText(e), c.firstLine);
            // The extra sentence follows the first line after a space, and e.what() follows after
            // a blank line, as checked below.
            ShowErrorMessage(e, "Nothing was done.");
            ASSERT_EQ(services.messages.shown.size(), 1u);
            const std::string& text = services.messages.shown[0].text;
            EXPECT_EQ(services.messages.shown[0].title, errorMessageTitle(c.number));
            EXPECT_EQ(text, std::string(c.firstLine) + " Nothing was done.\n\n" + e.what());
        }
    }
}

// A project file that cannot be opened: its own text, then that nothing was loaded.
TEST(ErrorMessages, AProjectFileThatCannotBeOpenedSaysNothingWasLoaded)
{
    test::ScopedServices services;
    // invalidFileFormatError shows under number 321; nothingLoaded is the sentence added after its
    // text.
    ShowErrorMessage(FileError(invalidFileFormatError, "/p/x.inp, line 3: the title was expected."), nothingLoaded);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Haldrix Error #  321");
    EXPECT_EQ(services.messages.shown[0].text, "The file is damaged or is not a HALDRIX project file. Nothing was "
                                               "loaded.\n\n/p/x.inp, line 3: the title was expected.");
}

}  // namespace
}  // namespace haldrix
