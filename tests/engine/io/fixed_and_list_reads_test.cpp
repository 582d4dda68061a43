/*
 * Tests FixedRecord, which reads fields of given widths from a cursor that moves field by field.
 * Also tests ListDirectedReader, which reads comma- or blank-separated values over a Channel,
 * record by record, and some Channel opening rules. A bad value throws EngineStop with
 * kExitUnreadableInput. Its message gives the location passed in, the field's columns, the field
 * in quotes, and the field name when one was set.
 */
#include "io/channel.h"
#include "io/engine_stop.h"
#include "io/fixed_record.h"
#include "io/list_directed.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarv {
namespace {

// The field's text, the implied decimal places, and the value expected.
struct RealFieldCase {
    const char* field;
    int implied;
    float value;
};

// With implied decimals, a field without a point is divided by ten per place: "123" with 1 gives
// 12.3. A field with its own point ignores it ("5.5" stays 5.5). D and d act as exponent letters
// like E, and a blank field reads as 0.
TEST(FixedRecord, RealFields)
{
    const std::vector<RealFieldCase> cases = {
        {"      12.5", 0, 12.5f}, {"          ", 0, 0.0f}, {" 12  ", 0, 12.0f},     {"  -3", 0, -3.0f},
        {"1.5E2", 0, 150.0f},     {"1.5e-1", 0, 0.15f},    {"2.5D1", 0, 25.0f},      {"1.5d+2", 0, 150.0f},
        {"5.", 0, 5.0f},          {"\t-2.5\t", 0, -2.5f},
        {".5", 0, 0.5f},          {"+.25", 0, 0.25f},      {"55", 1, 5.5f},          {"5.5", 1, 5.5f},
        {"123", 1, 12.3f},        {"  ", 1, 0.0f},         {"-7", 1, -0.7f},         {"12", 0, 12.0f},
    };
    for (const RealFieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        // The second argument is the location that error messages begin with.
        FixedRecord record(c.field, "test");
        EXPECT_FLOAT_EQ(record.real(10, c.implied), c.value);
    }
}

// A number field holds blanks before and after its number and between them an optional sign,
// digits with at most one point and an exponent only with its letter; anything else ends the run
// quoting the field as written. A sign inside a number was once read as an exponent ("1920-1" as
// 192, "75+7" as 750000000) and blanks between digits were dropped ("1920 5" as 19205).
TEST(FixedRecord, LettersInNumericFieldsEndTheRun)
{
    // The cursor starts at column 1, so every message names columns 1-10 even when the text is
    // shorter.
    for (const char* field : {"12a", "1.2.3", "E5", "--1", "1e", "x", ".3+1", "1920-1", "19+2", ".48-1", "19-20",
                              "75+7", "1920 5", "9 .9", "- 5", "-", "+", "1.5E 3", "1.5E-", "1 2"}) {
        SCOPED_TRACE(field);
        FixedRecord record(field, "Kcalc$.inp line 9");
        try {
            record.real(10);
            FAIL() << "no stop";
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.status, kExitUnreadableInput);
            EXPECT_EQ(stop.message, "Kcalc$.inp line 9, columns 1-10: \"" + std::string(field) + "\" is not a number.");
        }
    }
    // integer refuses a point, blanks between digits, a trailing sign and a sign alone.
    for (const char* field : {"1.5", "1 2", "12-", "-", "+ 7", "7+1"}) {
        SCOPED_TRACE(field);
        FixedRecord record(field, "Kcalc$.tmp line 1");
        EXPECT_THROW(record.integer(10), EngineStop);
    }
    EXPECT_EQ(FixedRecord("  -12   ", "x").integer(8), -12);
    EXPECT_EQ(FixedRecord("    +7", "x").integer(6), 7);
    // A whole number beyond 16 bits is quoted as written, not as read ("+040000" was shown as "40000").
    for (const char* field : {"99999", "+040000", "  -0099999"}) {
        SCOPED_TRACE(field);
        try {
            // column(11) moves the cursor, and integer16 refuses values outside 16 bits. The quote
            // is columns 11-20 as they stand, cut at the line end, so "  -0099999" keeps its
            // blanks and zeros.
            FixedRecord("Occ. Prof " + std::string(field), "Kcalc$.inp line 137").column(11).field("Occ. Prof").integer16(10);
            FAIL() << "no stop";
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.message, "Kcalc$.inp line 137, columns 11-20: \"" + std::string(field) +
                                        "\" is out of range (Occ. Prof).");
        }
    }

    // A reader that knows the field names it.
    try {
        FixedRecord("Flr. Area 1920-1", "Kcalc$.inp line 134").column(11).field("Flr. Area").real(10);
        FAIL() << "no stop";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.message, "Kcalc$.inp line 134, columns 11-20: \"1920-1\" is not a number (Flr. Area).");
    }
}

TEST(FixedRecord, ColumnsCommasAndShortLines)
{
    // A comma ends a field early; the next field begins after it.
    FixedRecord comfort("Comfort   : 68,79", "x");
    // The comma stops the first field at 68, and the second read begins just after it, at 79.
    comfort.column(12);
    EXPECT_FLOAT_EQ(comfort.real(10), 68.0f);
    EXPECT_FLOAT_EQ(comfort.real(10), 79.0f);

    FixedRecord runType("Run type  : 3,4", "x");
    EXPECT_EQ(runType.column(12).integer(10), 3);

    // "DB Ave:" fills columns 1-7, so columns 11-16 hold "   68 " and 17-22 hold " 69.4". Columns
    // 23-28 lie past the line end and read as 0.
    FixedRecord stats("DB Ave:      68  69.4", "x");
    stats.column(11);
    EXPECT_FLOAT_EQ(stats.real(6), 68.0f);
    EXPECT_FLOAT_EQ(stats.real(6), 69.4f);
    EXPECT_FLOAT_EQ(stats.real(6), 0.0f);  // beyond the line end

    // A text field past the line end is filled with blanks. fixedText(text, first, width) pads to
    // the width, and columns(text, first, last) takes an inclusive range.
    FixedRecord text("ID. #      12", "x");
    EXPECT_EQ(text.text(4), "ID. ");
    EXPECT_EQ(text.column(11).integer(10), 12);
    EXPECT_EQ(text.column(20).text(3), "   ");
    EXPECT_EQ(fixedText("abc", 2, 4), "bc  ");
    EXPECT_EQ(columns("abcdef", 2, 3), "bc");

    int32_t value = 5;
    // tryFixedInteger reports failure by returning false instead of throwing.
    EXPECT_TRUE(tryFixedInteger("99", 1, 2, value));
    EXPECT_EQ(value, 99);
    EXPECT_FALSE(tryFixedInteger("\"M-F\"", 1, 2, value));
}

// Each open writes list.txt again and reopens channel_ on it, so a test can give the reader new
// input.
class ListDirected : public ::testing::Test {
protected:
    void open(const std::string& text) { channel_.openExisting(dir_.write("list.txt", text).string()); }

    testsupport::ScratchFolder dir_{"engine-list-directed"};
    Channel channel_;
};

TEST_F(ListDirected, ReadsRecordsOverSeveralLines)
{
    open(" 1, \"VAV, reheat\", 'It''s', 4.0\r\n  995 21.9\r\n 2,'B' / 7 8\r\n 3 , , 6\r\n2*5 1.5E1\r\n");
    ListDirectedReader reader(channel_);
    using S = ListDirectedReader::Status;
    int32_t n = 0;
    std::string text;
    float x = 0.0f;

    // A record may span lines: after 4.0 the line is used up, and the next readReal takes 995 from
    // the following line. Texts may be in either quote, and a doubled quote inside gives one
    // quote.
    reader.startRecord();
    ASSERT_EQ(reader.readInteger(n), S::Value);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(reader.readText(text), S::Value);
    EXPECT_EQ(text, "VAV, reheat");
    ASSERT_EQ(reader.readText(text), S::Value);
    EXPECT_EQ(text, "It's");
    ASSERT_EQ(reader.readReal(x), S::Value);
    EXPECT_FLOAT_EQ(x, 4.0f);
    ASSERT_EQ(reader.readReal(x), S::Value);  // continues on the next line
    EXPECT_FLOAT_EQ(x, 995.0f);

    // startRecord drops what is left of the current line and starts at the next one.
    reader.startRecord();  // the rest of the line (21.9) is skipped
    ASSERT_EQ(reader.readInteger(n), S::Value);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(reader.readText(text), S::Value);
    EXPECT_EQ(text, "B");
    // After a slash, every read returns EndOfRecord until the next startRecord.
    EXPECT_EQ(reader.readInteger(n), S::EndOfRecord);  // the slash ends the record
    EXPECT_EQ(reader.readInteger(n), S::EndOfRecord);

    reader.startRecord();
    ASSERT_EQ(reader.readInteger(n), S::Value);
    EXPECT_EQ(n, 3);
    // Two commas with nothing between give Null, and the target keeps its value, 42.
    n = 42;
    EXPECT_EQ(reader.readInteger(n), S::Null);
    EXPECT_EQ(n, 42);
    ASSERT_EQ(reader.readInteger(n), S::Value);
    EXPECT_EQ(n, 6);

    // "2*5" repeats the value: it yields 5 twice before 1.5E1 gives 15.
    reader.startRecord();
    ASSERT_EQ(reader.readReal(x), S::Value);
    EXPECT_FLOAT_EQ(x, 5.0f);
    ASSERT_EQ(reader.readReal(x), S::Value);
    EXPECT_FLOAT_EQ(x, 5.0f);
    ASSERT_EQ(reader.readReal(x), S::Value);
    EXPECT_FLOAT_EQ(x, 15.0f);

    // With no line left, startRecord and a read report EndOfFile.
    reader.startRecord();
    EXPECT_EQ(reader.readInteger(n), S::EndOfFile);
}

TEST_F(ListDirected, ReportsValuesOfTheWrongKind)
{
    open("4, \"text\", SEER\r\n");
    ListDirectedReader reader(channel_);
    using S = ListDirectedReader::Status;
    int32_t n = 0;
    float x = 0.0f;
    reader.startRecord();
    EXPECT_EQ(reader.readInteger(n), S::Value);
    // An Unreadable value is still consumed, so the next read moves on to SEER, which lastToken
    // then returns.
    EXPECT_EQ(reader.readReal(x), S::Unreadable);  // a quoted text is not a number
    EXPECT_EQ(reader.readReal(x), S::Unreadable);
    EXPECT_EQ(reader.lastToken(), "SEER");

    // An exponent comes with its letter: a sign inside a number is no exponent.
    open("7.2E-1 72-1 4.2.4 2.5d1\r\n");
    ListDirectedReader numbers(channel_);
    numbers.startRecord();
    ASSERT_EQ(numbers.readReal(x), S::Value);
    EXPECT_FLOAT_EQ(x, 0.72f);
    EXPECT_EQ(numbers.readReal(x), S::Unreadable);
    EXPECT_EQ(numbers.lastToken(), "72-1");
    EXPECT_EQ(numbers.readReal(x), S::Unreadable);
    ASSERT_EQ(numbers.readReal(x), S::Value);
    EXPECT_FLOAT_EQ(x, 25.0f);

    // One sign only: "+-5" was read as -5 and "++5" as 5.
    open("+-5 ++5 -+5 +-5 ++5\r\n");
    ListDirectedReader signs(channel_);
    signs.startRecord();
    for (const char* token : {"+-5", "++5", "-+5"}) {
        EXPECT_EQ(signs.readReal(x), S::Unreadable) << token;
        EXPECT_EQ(signs.lastToken(), token);
    }
    EXPECT_EQ(signs.readInteger(n), S::Unreadable);
    EXPECT_EQ(signs.readInteger(n), S::Unreadable);
}

TEST_F(ListDirected, ChannelAcceptsLfAndCrLfAndReportsEarlyEnd)
{
    // The last line has no ending and is still read. where() gives the path and the number of the
    // line last read.
    open("a\r\nb\nc");
    std::string line;
    ASSERT_TRUE(channel_.readLine(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(channel_.readLine(line));
    EXPECT_EQ(line, "b");
    channel_.readRequiredLine(line);
    EXPECT_EQ(line, "c");
    EXPECT_EQ(channel_.where(), (dir_ / "list.txt").string() + " line 3");
    EXPECT_THROW(channel_.readRequiredLine(line), EngineStop);
}

TEST(Channel, MissingRequiredFileEndsTheRun)
{
    Channel channel;
    try {
        // A missing file throws at open with kExitUnreadableInput, and the message names the file.
        channel.openExisting("/nonexistent-folder/Kcalc$.inp");
        FAIL();
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitUnreadableInput);
        EXPECT_NE(stop.message.find("Kcalc$.inp"), std::string::npos);
    }
}

// openExistingOrNew leaves a file as it is until the first write, which replaces its content. It
// creates a missing file. kept keeps "old\r\n"; written holds only "new\r\n".
TEST(Channel, ExistingOrNewKeepsContentUntilWritten)
{
    const testsupport::ScratchFolder dir("engine-channel");
    const auto kept = dir / "kept.hry";
    const auto written = dir / "written.out";
    const auto created = dir / "created.out";
    std::ofstream(kept, std::ios::binary) << "old\r\n";
    std::ofstream(written, std::ios::binary) << "old old old\r\n";
    {
        Channel a, b, c;
        a.openExistingOrNew(kept.string());
        b.openExistingOrNew(written.string());
        c.openExistingOrNew(created.string());
        b.writeLine("new");
    }
    EXPECT_EQ(std::filesystem::file_size(kept), 5u);
    EXPECT_EQ(std::filesystem::file_size(written), 5u);  // "new" CR LF
    EXPECT_TRUE(std::filesystem::exists(created));
}

}  // namespace
}  // namespace tarv
