/*
 * Tests how Channel reads and writes files and how the control-byte helpers show text. Reading
 * ends a line at LF, CR LF or a lone CR and counts lines for messages. Writing ends each line with
 * CR LF and holds lines in a buffer until a flush or close. Each test writes its input into a
 * ScratchFolder, opens a Channel on that path and checks the lines, the file's bytes, or the
 * status and message of the EngineStop thrown. Write failures are forced through /dev/full where
 * the system has it.
 */
#include "io/channel.h"
#include "io/control_bytes.h"
#include "io/engine_stop.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarv {
namespace {

namespace fs = std::filesystem;

// Writes the text to lines.txt and collects lines until readLine returns false. Every case reuses
// the same name, so each case relies on write replacing the file's content.
std::vector<std::string> linesRead(const testsupport::ScratchFolder& dir, const std::string& text)
{
    Channel channel;
    channel.openExisting(dir.write("lines.txt", text).string());
    std::vector<std::string> lines;
    std::string line;
    while (channel.readLine(line))
        lines.push_back(line);
    return lines;
}

TEST(Channel, LinesEndWithCrLfLfOrALoneCr)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR followed by LF is one line end, so "a\r\r\n" gives "a" and one empty line, not two. An
    // unended last line still counts ("c"), a final line end adds no empty line, and an empty file
    // gives no lines.
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR only", "a\rb\rc", {"a", "b", "c"}},
        {"CR only, last line ended", "a\rb\r", {"a", "b"}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"empty lines", "a\r\rb\r\n\r\n\n", {"a", "", "b", "", ""}},
        {"CR then CR LF", "a\r\r\n", {"a", ""}},
        {"a lone CR", "\r", {""}},
        {"nothing", "", {}},
    };
    const testsupport::ScratchFolder dir("engine-channel-lines");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesRead(dir, c.text), c.lines);
    }
}

// lineNumber counts lines ended by a lone CR. Reading past the end throws an EngineStop whose
// message names the last line read, here 2.
TEST(Channel, CrOnlyLinesAreCounted)
{
    const testsupport::ScratchFolder dir("engine-channel-count");
    Channel channel;
    channel.openExisting(dir.write("Kcalc$.tmp", "one\rtwo\r").string());
    std::string line;
    channel.readRequiredLine(line);
    channel.readRequiredLine(line);
    EXPECT_EQ(line, "two");
    EXPECT_EQ(channel.lineNumber(), 2);
    try {
        channel.readRequiredLine(line);
        FAIL() << "read past the end";
    } catch (const EngineStop& stop) {
        EXPECT_NE(stop.message.find("after line 2"), std::string::npos) << stop.message;
    }
}

// openNew truncates an existing file as it opens and creates a missing one. Lines written get CR
// LF endings.
TEST(Channel, OpenNewEmptiesOrCreatesTheFile)
{
    const testsupport::ScratchFolder dir("engine-channel-new");
    const fs::path earlier = dir.write("Kweth$.hry", "an earlier run's hours\r\n");
    const fs::path missing = dir / "Ktemp$.hry";
    {
        Channel a, b;
        a.openNew(earlier.string());
        b.openNew(missing.string());
        EXPECT_EQ(fs::file_size(earlier), 0u);  // emptied at once, before anything is written
        EXPECT_TRUE(fs::exists(missing));
        b.writeLine("new");
        b.close();
    }
    EXPECT_EQ(testsupport::readFile(earlier), "");
    EXPECT_EQ(testsupport::readFile(missing), "new\r\n");
}

// Lines gathered in the channel's buffer reach the file whole and in order: across many buffers,
// a line longer than the buffer, parts of a line, and what a channel left unclosed still holds.
TEST(Channel, BufferedLinesReachTheFileInOrder)
{
    const testsupport::ScratchFolder dir("engine-channel-buffer");
    const fs::path path = dir / "Kcalc$.hry";
    const std::string longLine(100000, 'L');
    std::string expected;
    {
        Channel channel;
        channel.openNew(path.string());
        // 3000 lines whose lengths differ by up to 49 dots, so buffer boundaries fall at many
        // places inside lines.
        for (int k = 0; k < 3000; ++k) {
            const std::string line = "hour " + std::to_string(k) + std::string(static_cast<std::size_t>(k % 50), '.');
            channel.writeLine(line);
            expected += line + "\r\n";
        }
        channel.writeLine(longLine);
        // write adds no line end, so the following writeLine finishes the same line.
        channel.write("part one, ");
        channel.writeLine("part two");
        expected += longLine + "\r\npart one, part two\r\n";
        channel.flush();
        EXPECT_EQ(testsupport::readFile(path), expected);
        channel.writeLine("after the flush");
        expected += "after the flush\r\n";
    }  // closed quietly by the destructor, as a run that stops leaves it
    EXPECT_EQ(testsupport::readFile(path), expected);
}

// A full device: every way of handing the lines on fails, and says which file.
TEST(Channel, WritesToAFullDeviceEndTheRunNamingTheFile)
{
    // Opening /dev/full succeeds, but writes to it fail with "No space left on device".
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    auto expectWriteFailure = [](const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitWriteFailed);
        EXPECT_NE(stop.message.find("File /dev/full could not be written"), std::string::npos) << stop.message;
        EXPECT_NE(stop.message.find("No space left on device"), std::string::npos) << stop.message;
    };
    const std::string line(120, 'x');

    {
        SCOPED_TRACE("100,000 lines");
        Channel channel;
        channel.openNew("/dev/full");
        int written = 0;
        try {
            for (; written < 100000; ++written)
                channel.writeLine(line);
            ADD_FAILURE() << "100,000 lines written to a full device";
        } catch (const EngineStop& stop) {
            expectWriteFailure(stop);
        }
        // 1000 lines of 122 bytes are about 122,000 bytes. The failure must surface while lines
        // are written, not only at close.
        EXPECT_LT(written, 1000);  // the first buffer that reaches the device fails
    }
    // A few lines stay in the buffer: handing them on fails.
    const std::pair<const char*, void (*)(Channel&)> handings[] = {
        {"close", [](Channel& channel) { channel.close(); }},
        {"flush", [](Channel& channel) { channel.flush(); }},
    };
    // With one line still buffered, close and flush must each throw. closeQuietly must then close
    // the channel without throwing.
    for (const auto& [name, handOn] : handings) {
        SCOPED_TRACE(name);
        Channel channel;
        channel.openNew("/dev/full");
        channel.writeLine(line);
        try {
            handOn(channel);
            ADD_FAILURE() << "handed on without an error";
        } catch (const EngineStop& stop) {
            expectWriteFailure(stop);
        }
        channel.closeQuietly();  // a run that is ending already looks no further
        EXPECT_FALSE(channel.isOpen());
    }
    {
        // The pending write fails inside the destructor. An exception leaving a destructor ends
        // the program, so this block passes only if the destructor lets none out.
        SCOPED_TRACE("left to the destructor");
        Channel channel;
        channel.openNew("/dev/full");
        channel.writeLine(line);
    }
}

TEST(Channel, ReadingOrNothingWrittenClosesWithoutError)
{
    const testsupport::ScratchFolder dir("engine-channel-close");
    Channel reading;
    reading.openExisting(dir.write("Kcalc$.inp", "x\r\n").string());
    EXPECT_NO_THROW(reading.close());
    Channel unused;
    EXPECT_NO_THROW(unused.close());
}

TEST(ControlBytes, AreShownAsHexEscapes)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    // Bytes below 0x20 and 0x7f become \x and two lowercase hex digits. Printable ASCII and bytes
    // from 0x80 up pass unchanged. The NUL case gives its length, 14, so the embedded NUL stays in
    // the string.
    const Case cases[] = {
        {"plain text, \"quoted\" and 1.5", "plain text, \"quoted\" and 1.5"},
        {"bell\a", "bell\\x07"},
        {std::string("NUL\0 then more", 14), "NUL\\x00 then more"},
        {"tab\tCR\rLF\nESC\x1b DEL\x7f", "tab\\x09CR\\x0dLF\\x0aESC\\x1b DEL\\x7f"},
        {"Latin-1 \xe9 stays", "Latin-1 \xe9 stays"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(showControlBytes(c.text), c.shown);
        // hasControlBytes must be true exactly when showControlBytes changes the text.
        EXPECT_EQ(hasControlBytes(c.text), c.shown != c.text) << c.shown;
    }
}

}  // namespace
}  // namespace tarv
