/*
 * Exercises a view over a file or a memory buffer: opening, seeking, line counting, bookmarks,
 * character sizes and text output, and the UTF-16 files with a fixed header built on top of it.
 * Tests write known bytes to a temporary folder, open them through the view and compare positions
 * and line numbers worked out by hand. Errors are compared by their message text, which MessageOf
 * extracts. Where the written file is read back, the view is closed or destroyed first.
 */
#include "support/MapView.h"

#include "support/Exception.h"
#include "support/WinLastErr.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace {

// 30 characters, which take 60 bytes in UTF-16. With the two-byte byte-order mark in front, the
// header ends at offset 62, the number used in several tests below.
const std::string kVehicleHeader = "SIMISA@@@@@@@@@@JINX0D0t______";

// The byte-order mark is added as raw bytes, outside the conversion. The CR LF after the header
// belongs to the file's first line, not to the header.
std::string VehicleFile(const std::string& body)
{
    return "\xFF\xFE" + testsupport::Utf16le(kVehicleHeader + "\r\n" + body);
}

// Only Exception is caught; another type escapes and fails the test. The text returned when
// nothing is thrown equals none of the expected messages, so a missing error fails the comparison.
std::string MessageOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}

}  // namespace

TEST(TUCSimFile, OpensAVehicleFileAndStopsBeforeTheHeaderLineEnd)
{
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("Loco.eng"), VehicleFile("Wagon ( x )\r\n"));
    TUCSimFile file(dir.File("Loco.eng"), u'0', u'D', u'@');
    file.Open(TMapView::fmOpenRead | TMapView::fmShareDenyWrite);
    EXPECT_TRUE(file.IsOpen());
    // Two bytes of byte-order mark and 60 of header. The line feed has not been passed yet, so the
    // line is still 1 until SkipWhiteSpace steps over the CR LF.
    EXPECT_EQ(file.GetPosition(), 2 + 60);
    EXPECT_EQ(file.CurrentChar(), uint32_t('\r'));
    EXPECT_EQ(file.GetLineNum(), 1);
    file.SkipWhiteSpace();
    EXPECT_EQ(file.CurrentChar(), uint32_t('W'));
    EXPECT_EQ(file.GetLineNum(), 2);
}

TEST(TUCSimFile, RefusesFilesThatAreNotOfItsKind)
{
    testsupport::TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"header without byte-order mark", testsupport::Utf16le(kVehicleHeader + "\r\n")},
        {"8-bit header", "\xFF\xFE" + kVehicleHeader + "\r\n"},
        {"other file kind", "\xFF\xFE" + testsupport::Utf16le("SIMISA@@@@@@@@@@JINX0W0t______\r\n")},
        {"compressed storage mark", "\xFF\xFE" + testsupport::Utf16le("SIMISA@F@@@@@@@@JINX0D0t______\r\n")},
        {"not SIMIS", "\xFF\xFE" + testsupport::Utf16le("SIMIZA@@@@@@@@@@JINX0D0t______\r\n")},
        {"header cut short", "\xFF\xFE" + testsupport::Utf16le("SIMISA@@@@@@@@@@JINX0D0")},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        const std::string name = dir.File("Loco.eng");
        testsupport::WriteFile(name, c.bytes);
        // A new object for each case, because a refused file stays open, as the last check of the
        // loop shows.
        TUCSimFile file(name, u'0', u'D', u'@');
        EXPECT_EQ(MessageOf([&] { file.Open(TMapView::fmOpenRead); }), file.FileName() + ": format violation")
            << c.name;
        EXPECT_TRUE(file.IsOpen()) << "the file itself was opened: " << c.name;
    }
}

TEST(TMapView, OpeningAMissingFileRaisesTheSystemError)
{
    testsupport::TempDir dir;
    TMapView view(dir.File("missing.txt"));
    EXPECT_EQ(MessageOf([&] { view.Open(TMapView::fmOpenRead); }),
              view.FileName() + ": " + std::strerror(ENOENT));
    EXPECT_FALSE(view.IsOpen());
}

TEST(TMapView, LinesCountAfterEachLineFeedPassed)
{
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("t.txt"), "a\r\n\r\n \t\r\nb\r\nc");
    TMapView view(dir.File("t.txt"));
    view.Open(TMapView::fmOpenRead);
    EXPECT_EQ(view.GetLineNum(), 1);
    view.Seek(1, 0);
    view.SkipWhiteSpace();
    EXPECT_EQ(view.CurrentChar(), uint32_t('b'));
    EXPECT_EQ(view.GetLineNum(), 4);
    // Seeking recounts: after the fourth line feed is line 5.
    EXPECT_EQ(view.Seek(-1, 2), 12);
    EXPECT_EQ(view.CurrentChar(), uint32_t('c'));
    EXPECT_EQ(view.GetLineNum(), 5);
    view.Rewind();
    EXPECT_EQ(view.GetPosition(), 0);
    EXPECT_EQ(view.GetLineNum(), 1);
}

TEST(TMapView, SeekOutsideTheViewChangesNothing)
{
    const std::string text = "abc\ndef";
    TMapView view(text.data(), text.size(), false);
    EXPECT_EQ(view.Seek(4, 0), 4);
    EXPECT_EQ(view.GetLineNum(), 2);  // the line feed has been passed
    // Targets 104, -5 and 8 lie outside the seven bytes, so the old position 4 is returned each
    // time. Offset 7, just past the last byte, is still allowed and is the end of the file.
    EXPECT_EQ(view.Seek(100, 1), 4);
    EXPECT_EQ(view.Seek(-5, 0), 4);
    EXPECT_EQ(view.Seek(1, 2), 4);
    EXPECT_EQ(view.Seek(0, 2), 7);
    EXPECT_TRUE(view.EoF());
}

TEST(TMapView, BookmarksAndLookAhead)
{
    const std::string text = "ab\ncd\nef";
    TMapView view(text.data(), text.size(), false);
    view.Seek(4, 0);
    const uint8_t* mark = view.GetBookmark();
    const int line = view.GetLineNum();
    char buffer[8] = {};
    EXPECT_EQ(view.LookAhead(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "d\ne");
    EXPECT_EQ(view.GetPosition(), 4);
    EXPECT_EQ(view.Read(buffer, 100), 4u);
    EXPECT_EQ(view.GetLineNum(), 3);
    EXPECT_TRUE(view.EoF());
    // A bookmark is a bare pointer into the view without a line number, yet the line goes back
    // from 3 to 2 with it.
    view.SetBookmark(mark);
    EXPECT_EQ(view.GetPosition(), 4);
    EXPECT_EQ(view.GetLineNum(), line);

    const std::string other = "x";
    // A pointer into another buffer is refused, and the position stays where it was.
    EXPECT_EQ(MessageOf([&] { view.SetBookmark(reinterpret_cast<const uint8_t*>(other.data())); }),
              "Invalid bookmark");
    EXPECT_EQ(view.GetPosition(), 4);
}

TEST(TMapView, CharacterSizes)
{
    const std::string wide = testsupport::Utf16le("a \nb");
    TMapView view(wide.data(), wide.size(), true);
    EXPECT_EQ(view.CharSize(), 2);
    // Seek counts bytes, not characters: 2 is the blank after the a. Skipping then goes on in
    // steps of two bytes.
    view.Seek(2, 0);
    view.SkipWhiteSpace();
    EXPECT_EQ(view.CurrentChar(), uint32_t('b'));
    EXPECT_EQ(view.GetLineNum(), 2);
    EXPECT_EQ(MessageOf([&] { view.SetCharSize(3); }), "Internal error 167");
    EXPECT_EQ(view.CharSize(), 2);
}

TEST(TMapView, WritingThroughAReadOnlyViewIsRefusedBeforeAnythingIsWritten)
{
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("t.txt"), "keep");
    TMapView view(dir.File("t.txt"));
    view.Open(TMapView::fmOpenRead);
    // An indent of 1 would put a tab out before the text, so the refusal has to come before the
    // indent as well.
    EXPECT_EQ(MessageOf([&] { view.WriteStr(1, "x"); }), view.FileName() + " is readonly.");
    EXPECT_EQ(testsupport::ReadFile(dir.File("t.txt")), "keep");

    const std::string text = "abc";
    TMapView buffer(text.data(), text.size(), false);
    // The message starts with a blank because a view over a buffer has no file name to put in
    // front.
    EXPECT_EQ(MessageOf([&] { buffer.Write("x", 1); }), " is readonly.");
}

TEST(TMapView, TextOutputIndentsWithTabsAndEndsLinesWithCrLf)
{
    testsupport::TempDir dir;
    {
        // The inner scope destroys the view before the file is read back.
        TMapView view(dir.File("t.txt"));
        view.Open(TMapView::fmCreate);
        // Indent 0 with empty text writes nothing. The later calls write 4, 15, 3 and 5 bytes,
        // which makes the 27 checked below.
        view.WriteStr(0, "");
        view.WriteLn(2);
        view.WriteLnStr(1, "Mass ( 20t )");
        view.WriteFmtStr(0, "%s=%d", "n", 3);
        view.WriteLnFmtStr(3, "%s", "");
        // Read-write after creating: the written text is in the view.
        EXPECT_EQ(view.Seek(0, 2), 27);
    }
    EXPECT_EQ(testsupport::ReadFile(dir.File("t.txt")), "\t\t\r\n\tMass ( 20t )\r\nn=3\t\t\t\r\n");
}

TEST(TMapView, ReadWriteFileKeepsItsViewAcrossWrites)
{
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("t.txt"), "0123456789");
    TMapView view(dir.File("t.txt"));
    view.Open(TMapView::fmOpenReadWrite);
    view.Seek(5, 0);
    view.Write("ab", 2);  // at the file pointer, the start
    // Seek moved only the view's position, not the file pointer, and the write in turn leaves the
    // view's position at 5. Going back to 0 shows the new bytes without reopening.
    EXPECT_EQ(view.GetPosition(), 5);
    EXPECT_EQ(view.CurrentChar(), uint32_t('5'));
    view.Seek(0, 0);
    EXPECT_EQ(view.CurrentChar(), uint32_t('a'));
    view.Close();
    EXPECT_EQ(testsupport::ReadFile(dir.File("t.txt")), "ab23456789");
}

TEST(TUCSimFile, WritesHeaderAndUtf16TextThatReadsBack)
{
    testsupport::TempDir dir;
    const std::string name = dir.File("Wagon1.wag");
    {
        TUCSimFile file(name, u'0', u'D', u'@');
        file.Open(TMapView::fmCreate);
        file.WriteHeader();
        // Ends the header line, which WriteHeader leaves open.
        file.WriteLn(0);
        // The UTF-8 text has a character outside ASCII, so the comparison also covers the
        // conversion to UTF-16.
        file.WriteLnStr(1, "Name ( \"Vůz\" )");
    }
    EXPECT_EQ(testsupport::ReadFile(name), VehicleFile("\tName ( \"Vůz\" )\r\n"));

    TUCSimFile file(name, u'0', u'D', u'@');
    file.Open(TMapView::fmOpenRead);
    EXPECT_EQ(file.GetPosition(), 62);
    TSimFileHeader header;
    file.InitHeader(header);
    // The length is given explicitly, so the comparison does not depend on a terminating zero.
    EXPECT_EQ(std::u16string(header.Chars, 30), u"SIMISA@@@@@@@@@@JINX0D0t______");
}

TEST(TMapView, EmptyFileHasNoViewAndSetFileNameClosesOnlyForAnotherFile)
{
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("empty.txt"), "");
    TMapView view(dir.File("empty.txt"));
    view.Open(TMapView::fmOpenRead);
    EXPECT_TRUE(view.EoF());
    EXPECT_EQ(view.GetPosition(), 0);

    std::string upper = view.FileName();
    // Replaces the nine characters of "empty.txt". A name that differs only in case counts as the
    // same file and leaves the view open.
    upper.replace(upper.size() - 9, 9, "EMPTY.TXT");
    view.SetFileName(upper);
    EXPECT_TRUE(view.IsOpen());
    view.SetFileName(dir.File("other.txt"));
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(view.FileName(), dir.File("other.txt"));

    TUniCodeFile unicode(dir.File("empty.txt"));
    // An empty file opens as a plain view, but here it lacks the byte-order mark.
    EXPECT_EQ(MessageOf([&] { unicode.Open(TMapView::fmOpenRead); }), unicode.FileName() + ": format violation");
}

TEST(TUCSimFile, CorpusVehicleFilesOpenAndCountTheirLines)
{
    const auto files = testsupport::CorpusFiles({".wag", ".eng"});
    if (files.empty())
        GTEST_SKIP() << "corpus not present";
    int opened = 0;
    for (const auto& path : files) {
        const std::string bytes = testsupport::ReadFile(path);
        const std::string header = "\xFF\xFE" + testsupport::Utf16le("SIMISA@@@@@@@@@@JINX0D0t");
        // Skips files of another kind or storage form; a file shorter than the header also
        // compares unequal.
        if (bytes.compare(0, header.size(), header) != 0)
            continue;
        TUCSimFile file(path.string(), u'0', u'D', u'@');
        file.Open(TMapView::fmOpenRead);
        ++opened;
        int lineFeeds = 0;
        // Starts after the 62 bytes of mark and header and goes in steps of two, so that a 0x0A
        // byte inside another character is not counted.
        for (size_t i = 62; i + 1 < bytes.size(); i += 2)
            lineFeeds += bytes[i] == '\n' && bytes[i + 1] == '\0';
        file.Seek(0, 2);
        EXPECT_EQ(file.GetLineNum(), 1 + lineFeeds) << path;
    }
    // Fails when a corpus is present but each of its files was skipped, which would otherwise pass
    // unnoticed.
    EXPECT_GT(opened, 0);
}
