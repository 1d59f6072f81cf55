/*
 * Checks how TEngParser cuts a file into a linked list of nodes, and how the token reader then
 * walks that list. Most tests write a body behind a header into a temporary folder, parse it and
 * compare the nodes as short strings, or put them together again and compare with the source text.
 * The nodes and the header check stay usable after parsing has closed the file. Reading moves a
 * position along the list, so a second pass needs Reset first. Damaged text must still give nodes
 * with valid UTF-8, with U+FFFD for what cannot be read.
 */
#include "format/EngParser.h"
#include "format/TextNode.h"
#include "support/WinLastErr.h"
#include "format/TokenizerTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utf8cpp/utf8.h>

using testsupport::TempDir;
using testsupport::Utf16le;
using tokentest::Describe;
using tokentest::HeaderBytes;
using tokentest::ParseBody;
using tokentest::ParseBytes;
using tokentest::Rebuild;
using tokentest::Tokens;
using Strings = std::vector<std::string>;

namespace {

// Raw UTF-16LE bytes of single units, for text that UTF-8 cannot express.
std::string Units(std::initializer_list<unsigned> units)
{
    // The low byte goes first, so 0xD83D becomes 3D D8. A unit must fit into 16 bits, as higher
    // bits would be lost.
    std::string bytes;
    for (const unsigned u : units) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

const std::string FFFD = "\xEF\xBF\xBD";

}  // namespace

// Tokens are written as a kind and a value: T is a text with its quotes, S a symbol, B a run of
// blanks with its length, NL a line break with the number of the line it begins. Two blanks and a
// tab give B:3, and two breaks after the first line give NL:2 and NL:3.
struct LexCase {
    const char* body;
    Strings tokens;
};

class TokenizerLex : public testing::TestWithParam<LexCase> {};

TEST_P(TokenizerLex, SplitsIntoTokens)
{
    TempDir dir;
    const auto parser = ParseBody(dir, GetParam().body);
    EXPECT_EQ(Tokens(*parser), GetParam().tokens) << "body: " << GetParam().body;
    // Putting the nodes together again must give the body exactly, so no character may be lost or
    // counted twice, blanks and breaks included.
    EXPECT_EQ(Rebuild(*parser), GetParam().body);
    // The same rules for 8-bit text (after 64 bytes, where a UTF-16 header ends).
    std::string eightBitHeader = tokentest::VehicleHeader + "\r\n";
    // Padding with spaces puts the body at byte 64 exactly. The header line has to be shorter than
    // that, since resize would otherwise cut it.
    eightBitHeader.resize(64, ' ');
    const auto eightBit = ParseBytes(dir, eightBitHeader + GetParam().body);
    EXPECT_EQ(Tokens(*eightBit), GetParam().tokens) << "8-bit body: " << GetParam().body;
}

// A slash inside a unit does not divide, so 1e7N/m/s stays whole while 100kg/2 gives three tokens.
// A plus sign after a number is a symbol, but a minus inside a word stays in it. A quote begins a
// new text even in the middle of a word, and an unclosed quote ends at the line break. Only CR LF
// is a line break: a lone LF stays inside the word.
INSTANTIATE_TEST_SUITE_P(
    Rules, TokenizerLex,
    testing::Values(
        LexCase{"12.5kN", {"T:12.5kN"}},
        LexCase{"12.5 kN", {"T:12.5", "B:1", "T:kN"}},
        LexCase{"N/m/s", {"T:N/m/s"}},
        LexCase{"10/2", {"T:10", "S:/", "T:2"}},
        LexCase{"1e7N/m/s", {"T:1e7N/m/s"}},
        LexCase{"a /b", {"T:a", "B:1", "S:/", "T:b"}},
        LexCase{"/x", {"S:/", "T:x"}},
        // A word that begins with a number divides at a "/"; any other word
        // (a path, a name) keeps its slashes, up to a blank or a parenthesis.
        LexCase{"x/", {"T:x/"}},
        LexCase{"../Common/brakes.inc", {"T:../Common/brakes.inc"}},
        LexCase{"GP60/cab.s", {"T:GP60/cab.s"}},
        LexCase{"..\\Sound/x.sms)", {"T:..\\Sound/x.sms", "S:)"}},
        LexCase{"a//b", {"T:a//b"}},
        LexCase{"// note", {"S:/", "S:/", "B:1", "T:note"}},
        LexCase{"100kg/2", {"T:100kg", "S:/", "T:2"}},
        LexCase{"-1.5e3/2", {"T:-1.5e3", "S:/", "T:2"}},
        LexCase{".5/2", {"T:.5", "S:/", "T:2"}},
        LexCase{"2006/x.s", {"T:2006", "S:/", "T:x.s"}},
        LexCase{"2.5*176.1t+3", {"T:2.5", "S:*", "T:176.1t", "S:+", "T:3"}},
        LexCase{"a  \tb", {"T:a", "B:3", "T:b"}},
        LexCase{"Mass(2t)#x", {"T:Mass", "S:(", "T:2t", "S:)", "S:#", "T:x"}},
        LexCase{"a-b^c,d", {"T:a-b^c,d"}},
        LexCase{"\"a\\\"b\" c", {"T:\"a\\\"b\"", "B:1", "T:c"}},
        LexCase{"\"a b\"x", {"T:\"a b\"", "T:x"}},
        LexCase{"x\"y\"", {"T:x", "T:\"y\""}},
        LexCase{"\"open\r\nnext", {"T:\"open", "NL:2", "T:next"}},
        LexCase{"\"(+)#\"", {"T:\"(+)#\""}},
        LexCase{"a\r\n\r\nb", {"T:a", "NL:2", "NL:3", "T:b"}},
        LexCase{"a\nb\n", {"T:a\nb\n"}},
        LexCase{"Größe ( 😀 )", {"T:Größe", "B:1", "S:(", "B:1", "T:😀", "B:1", "S:)"}}));

TEST(Tokenizer, CountsLinesAndBytes)
{
    TempDir dir;
    const auto parser = ParseBody(dir, "\r\nWagon ( Größe\r\n\tMass ( 2t )\r\n)");
    EXPECT_EQ(parser->LineCount(), 4);
    // Line breaks and blanks count as nodes too: 3 breaks, 6 blanks and 8 words and parentheses
    // make 17.
    EXPECT_EQ(parser->Count(), 17);
    const TTextNode* word = nullptr;
    // Neither spelling is the one in the file, so a hit shows that the comparison ignores case
    // beyond ASCII as well.
    for (const TTextNode* node = parser->First(); node; node = node->Next)
        if (IsTextNodeOf(node, "GRÖSSE") || IsTextNodeOf(node, "größe"))
            word = node;
    ASSERT_NE(word, nullptr);
    // Five letters, but ö and ß take two bytes each in UTF-8: 1 + 1 + 2 + 2 + 1 = 7.
    EXPECT_EQ(word->Number, 7) << "byte length of the UTF-8 text";
    EXPECT_EQ(TBaseParser::GetLineNum(word), 2);
    EXPECT_EQ(TBaseParser::GetLineNum(parser->First()), 2) << "a line break counts for its own node";
    EXPECT_EQ(TBaseParser::GetLineNum(parser->Last()), 4);
    EXPECT_EQ(TBaseParser::GetLineNum(nullptr), 0);
    EXPECT_FALSE(parser->IsOpen()) << "the file is mapped only while it is tokenized";
}

TEST(Tokenizer, TextWithoutLineBreakIsLineOne)
{
    TempDir dir;
    const auto parser = ParseBody(dir, "Wagon ( a b c )");
    EXPECT_EQ(parser->LineCount(), 1);
    // With no line break to walk back to, the line is 1; 0 is kept for a null node.
    for (const TTextNode* node = parser->First(); node; node = node->Next)
        EXPECT_EQ(TBaseParser::GetLineNum(node), 1);
}

TEST(Tokenizer, HeaderOnlyGivesNoNodes)
{
    TempDir dir;
    // Covers a whole header, one cut off after 40 bytes, a byte-order mark alone and an empty
    // file. Each must parse without an error and leave an empty list; it is CheckHeader that
    // refuses the short ones.
    for (const std::string& bytes : {HeaderBytes(), HeaderBytes().substr(0, 40), std::string("\xFF\xFE", 2), std::string()}) {
        const auto parser = ParseBytes(dir, bytes);
        EXPECT_EQ(parser->First(), nullptr);
        if (bytes.size() < 46) {
            EXPECT_THROW(parser->CheckHeader(), Exception) << "a header too short for its marks";
        }
        EXPECT_EQ(parser->GetNextNode(), nullptr);
        EXPECT_EQ(parser->GetLookup(), nullptr);
    }
}

TEST(Tokenizer, ChecksHeader)
{
    TempDir dir;
    const auto good = ParseBytes(dir, HeaderBytes() + Utf16le("Wagon ( x )"));
    EXPECT_NO_THROW(good->CheckHeader()) << "also after the file was closed";
    // Opening again reads the header again, even when nothing is left of it.
    testsupport::WriteFile(good->FileName(), "");
    // A header kept from the first Open would let the emptied file pass here.
    good->Open();
    EXPECT_THROW(good->CheckHeader(), Exception);
    good->Close();

    // Each header breaks one mark: an F among the @ signs, W in place of D, 1 in place of 0, or an
    // end in the middle of the marks.
    for (const std::string header : {"SIMISA@F@@@@@@@@JINX0D0t______", "SIMISA@@@@@@@@@@JINX0W0t______",
                                     "SIMISA@@@@@@@@@@JINX0D1t______", "SIMISA@@@@@@@@@@JI"}) {
        const auto parser = ParseBytes(dir, HeaderBytes(header));
        try {
            parser->CheckHeader();
            // ADD_FAILURE lets the loop go on to the other headers, where FAIL would leave the
            // test.
            ADD_FAILURE() << "accepted " << header;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Ungültiges Dateiformat.");
        }
    }
}

TEST(Tokenizer, FileWithoutByteOrderMarkIsEightBitAndRefused)
{
    TempDir dir;
    const std::string body = "Wagon ( Größe 12.5kN )";
    // The 8-bit header line and empty lines fill the 64 bytes that a UTF-16
    // header would take.
    std::string bytes = tokentest::VehicleHeader + "\r\n";
    // The filling must end at exactly 64, because a break beyond it would show up as a token
    // before Wagon.
    while (bytes.size() < 64)
        bytes += "\r\n";
    const auto parser = ParseBytes(dir, bytes + body);
    EXPECT_FALSE(parser->Unicode());
    EXPECT_EQ(Tokens(*parser), (Strings{"T:Wagon", "B:1", "S:(", "B:1", "T:Größe", "B:1", "T:12.5kN", "B:1", "S:)"}));
    try {
        parser->CheckHeader();
        FAIL() << "an 8-bit header passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Ungültiges Dateiformat.");
    }
}

TEST(Tokenizer, MissingFileRaisesWithItsName)
{
    TempDir dir;
    TEngParser parser(dir.File("missing.eng"));
    try {
        parser.Open();
        FAIL() << "opened a missing file";
    } catch (const EWinLastError& e) {
        EXPECT_EQ(e.Code(), ENOENT);
        // rfind with position 0 only looks at the start, so the message must begin with the file
        // name. The rest is left open because it is the system's text.
        EXPECT_EQ(e.Message().rfind(dir.File("missing.eng") + ": ", 0), 0u) << e.Message();
    }
    EXPECT_EQ(parser.First(), nullptr);
}

TEST(TokenReader, LooksAheadAndSkips)
{
    TempDir dir;
    const auto parser = ParseBody(dir, "Wagon ( x\r\n\tComment ( c ) y )");
    ASSERT_TRUE(parser->SkipBlanks()) << "the vehicle parser skips blanks from the start";
    Strings seen;
    for (TTextNode* node = parser->GetNextNode(); node; node = parser->GetNextNode())
        seen.push_back(Describe(node) + "@" + std::to_string(parser->GetCurrentLine()));
    // The number after the @ is the line of the node just read. The break and the tab before
    // Comment are skipped, yet the line still moves on to 2.
    EXPECT_EQ(seen, (Strings{"T:Wagon@1", "S:(@1", "T:x@1", "T:Comment@2", "S:(@2", "T:c@2", "S:)@2", "T:y@2",
                             "S:)@2"}));

    // Skipping drops the word Comment together with its parentheses and what they hold. Reset is
    // needed because the loop above has read to the end.
    parser->SetSkipComments(true);
    parser->Reset();
    seen.clear();
    while (TTextNode* node = parser->GetNextNode()) {
        EXPECT_EQ(parser->GetCurrent(), node);
        seen.push_back(Describe(node));
    }
    EXPECT_EQ(seen, (Strings{"T:Wagon", "S:(", "T:x", "T:y", "S:)"}));

    parser->SetSkipBlanks(false);
    parser->Reset();
    // Looking ahead does not consume: the same Wagon is returned by the next GetNextNode, and only
    // then does the lookup show the blank behind it.
    EXPECT_EQ(Describe(parser->GetLookup()), "T:Wagon");
    parser->GetNextNode();
    EXPECT_EQ(Describe(parser->GetLookup()), "B:1");
}

TEST(TokenReader, SkipCommentStepsOverOneComment)
{
    TempDir dir;
    const auto parser = ParseBody(dir, "a Comment ( c ) b");
    EXPECT_EQ(Describe(parser->GetNextNode()), "T:a");
    TTextNode* comment = parser->GetNextNode();
    ASSERT_TRUE(IsCommentNode(comment));
    // The reader stands on the word Comment, and this call moves it behind the closing
    // parenthesis. It works while the general skipping of comments is off and leaves that setting
    // alone.
    parser->SkipComment();
    EXPECT_FALSE(parser->SkipComments());
    EXPECT_EQ(Describe(parser->GetLookup()), "T:b");
}

struct CommentCase {
    const char* body;
    const char* commented;  // one letter per node of the body without blanks: c = comment, - = not
};

class CommentMarking : public testing::TestWithParam<CommentCase> {};

TEST_P(CommentMarking, MarksComments)
{
    TempDir dir;
    const auto parser = ParseBody(dir, GetParam().body);
    std::string marks;
    // Blanks and line breaks get no letter, so the marks line up with the visible tokens of the
    // body.
    for (const TTextNode* node = parser->First(); node; node = node->Next)
        if (!IsSpaceNode(node))
            marks += IsCommentNode(node) ? 'c' : '-';
    EXPECT_EQ(marks, GetParam().commented) << GetParam().body;
}

// Comment, skip or a word that begins with an underscore starts a comment only when a parenthesis
// follows, blanks and breaks aside; a quoted "comment" does not. A # covers everything up to the
// end of the next group, even across a line break, so in "# x y ( 1 ) z" only z is left. It stops
// earlier at the parenthesis that closes the block around it. Groups inside are counted, and a
// comment that is never closed runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Rules, CommentMarking,
    testing::Values(
        CommentCase{"Comment ( ( nested ) text ) x", "ccccccc-"},
        CommentCase{"a comment\r\n( x ) b", "-cccc-"},
        CommentCase{"SKIP ( x ) _Light ( y ( z ) ) b", "ccccccccccc-"},
        CommentCase{"Comment x ( y )", "-----"},
        CommentCase{"Name ( \"comment\" ( x ) )", "-------"},
        CommentCase{"# Name ( 1 2 ) b", "cccccc-"},
        CommentCase{"Block ( a # note ) b", "---cc--"},
        CommentCase{"Block ( # x ( y ( z ) ) w ) b", "--cccccccc---"},
        CommentCase{"# x\r\ny ( 1 ) z", "cccccc-"},
        CommentCase{"Comment ( never closed", "cccc"},
        CommentCase{"a # open ( b", "-cccc"}));

TEST(DamagedInput, LoneCarriageReturnIsATokenOfItsOwn)
{
    TempDir dir;
    const auto parser = ParseBody(dir, "a\rb \r\r\n\rc");
    // In CR CR LF the first CR stands alone and the second one pairs with the LF, so only one line
    // break is counted.
    EXPECT_EQ(Tokens(*parser), (Strings{"T:a", "T:\r", "T:b", "B:1", "T:\r", "NL:2", "T:\r", "T:c"}));
}

TEST(DamagedInput, NulIsAReplacementCharacter)
{
    TempDir dir;
    const auto parser = ParseBytes(dir, HeaderBytes() + Units({'a', 0, 'b', ' ', 0, 0, '"', 'q', 0, '"'}));
    // Node texts end with a zero, so a NUL cannot be kept as it is. Outside quotes each one
    // becomes a token of its own; inside quotes it stays part of the string.
    EXPECT_EQ(Tokens(*parser), (Strings{"T:a", "T:" + FFFD, "T:b", "B:1", "T:" + FFFD, "T:" + FFFD,
                                        "T:\"q" + FFFD + "\""}));
}

TEST(DamagedInput, OddByteCountEndsWithAReplacementCharacter)
{
    TempDir dir;
    // The x is half of a UTF-16 unit. It must neither be dropped nor lead to a read beyond the end
    // of the file.
    const auto parser = ParseBytes(dir, HeaderBytes() + Utf16le("ab )") + "x");
    EXPECT_EQ(Tokens(*parser), (Strings{"T:ab", "B:1", "S:)", "T:" + FFFD}));
    const auto single = ParseBytes(dir, HeaderBytes() + "x");
    EXPECT_EQ(Tokens(*single), (Strings{"T:" + FFFD}));
}

TEST(DamagedInput, UnpairedSurrogatesAreReplacementCharacters)
{
    TempDir dir;
    const auto parser = ParseBytes(dir, HeaderBytes()
                                            + Units({'a', 0xD83D, 'b', ' ', 0xDE00, 'c', ' ', 0xD83D, 0xDE00, ' ',
                                                     0xDE00, 0xD83D, ' ', 0xD83D}));
    // Unlike a NUL, a replaced surrogate does not split the word. D83D DE00 is a pair and gives
    // 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, the same units in reverse order give two
    // replacements, and the last D83D has no unit after it.
    EXPECT_EQ(Tokens(*parser), (Strings{"T:a" + FFFD + "b", "B:1", "T:" + FFFD + "c", "B:1", "T:😀", "B:1",
                                        "T:" + FFFD + FFFD, "B:1", "T:" + FFFD}));
}

TEST(DamagedInput, InvalidUtf8InAnEightBitFileIsReplaced)
{
    TempDir dir;
    const auto parser = ParseBytes(dir, std::string(64, '\n') + "ok \xC3( \xFF\xFEz \xE2\x82");
    EXPECT_FALSE(parser->Unicode());
    const Strings tokens = Tokens(*parser);
    // Eight tokens mean that the parenthesis after the stray C3 is still a symbol and is not
    // swallowed as the second byte of a character.
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(tokens[0], "T:ok");
    for (const std::string& token : tokens)
        EXPECT_TRUE(utf8::is_valid(token.begin(), token.end())) << token;
}

TEST(DamagedInput, RandomBytesAlwaysMakeProgress)
{
    TempDir dir;
    // The fixed seed gives the same bytes in every run, so a failing round can be repeated.
    std::mt19937 random(4711);
    const std::string alphabet = std::string("()#+*/\"\\ \t\r\nab1.E-", 19) + std::string(1, '\0');
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        const size_t length = random() % 300;
        // About a third are arbitrary bytes and the rest characters that the tokenizer treats
        // specially, so that quotes, breaks and comments meet often. With lengths from 0 to 299
        // some files end inside the header.
        for (size_t i = 0; i < length; ++i)
            bytes.push_back(random() % 3 == 0 ? static_cast<char>(random() & 0xFF)
                                              : alphabet[random() % alphabet.size()]);
        const bool unicode = round % 2 == 0;
        // The leading x keeps random bytes from forming a byte-order mark, so the kind of the file
        // is known.
        const std::string file = unicode ? std::string("\xFF\xFE", 2) + bytes : "x" + bytes;
        const auto parser = ParseBytes(dir, file);
        ASSERT_EQ(parser->Unicode(), unicode);
        const size_t skipped = unicode ? 66 : 64;
        // The sizes are unsigned: without the test a 10-byte file would wrap round to a huge body
        // and the limit below would mean nothing.
        const size_t body = file.size() > skipped ? file.size() - skipped : 0;
        // Every node stands for at least one character of the body.
        EXPECT_LE(static_cast<size_t>(parser->Count()), body) << "round " << round;
        for (const TTextNode* node = parser->First(); node; node = node->Next) {
            if (node->NodeType == ntText || node->NodeType == ntBlank) {
                const std::string_view text = node->TextView();
                EXPECT_FALSE(text.empty());
                // A NUL left inside the text would make strlen stop early.
                EXPECT_EQ(std::strlen(node->Text), text.size()) << "zero-terminated at its length";
                EXPECT_TRUE(utf8::is_valid(text.begin(), text.end()));
            }
        }
    }
}

TEST(Tokenizer, RebuildsEveryCorpusFile)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        TEngParser parser(path.string());
        parser.Open();
        const bool unicode = parser.Unicode();
        parser.Parse();
        EXPECT_FALSE(parser.IsOpen());
        const std::string bytes = testsupport::ReadFile(path);
        // The comparison below decodes the file as UTF-16, so for 8-bit files it is enough that
        // they parse.
        if (!unicode)
            continue;
        // Some files of the corpus are include files without the header line:
        // their body starts right after the byte-order mark.
        const bool vehicleHeader = testsupport::FromUtf16le(bytes.substr(2, 60)).rfind("SIMISA@@", 0) == 0;
        EXPECT_EQ(parser.IsIncludeFile(), !vehicleHeader);
        // Valid UTF-16 comes back unchanged from the nodes.
        const size_t bodyStart = vehicleHeader ? 66 : 2;
        // substr throws when the start lies beyond the end, so the start is limited to the size
        // and a file shorter than its header gives an empty body.
        const std::string body = testsupport::FromUtf16le(bytes.substr(std::min<size_t>(bytes.size(), bodyStart)));
        EXPECT_EQ(Rebuild(parser), body);
        EXPECT_NO_THROW(parser.CheckHeader());
    }
}

TEST(Tokenizer, IncludeFilesNeedNoHeaderLine)
{
    // Only a file whose first word is "include" may do without the header.
    const struct {
        std::string text;
        bool unicode;
        bool include;
        // Null where the file must be refused, since its tokens are not looked at then.
        const char* firstToken;
    } cases[] = {
        {"include ( \"../a.eng\" )\r\n", true, true, "include"},
        {"\r\n\t INCLUDE(a.eng)", true, true, "INCLUDE"},
        {"include ( a.eng )", false, true, "include"},
        {"included ( a.eng )", true, false, nullptr},
        {"Wagon ( W )", true, false, nullptr},
        {"", true, false, nullptr},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string bytes = c.unicode ? std::string("\xFF\xFE", 2) + testsupport::Utf16le(c.text) : c.text;
        auto parser = tokentest::ParseBytes(dir, bytes);
        // The word must match as a whole, so "included" fails, but case, blanks and breaks before
        // it do not matter. An 8-bit include file passes as well, although an 8-bit file with a
        // vehicle header is refused.
        EXPECT_EQ(parser->IsIncludeFile(), c.include);
        if (c.include) {
            EXPECT_NO_THROW(parser->CheckHeader());
            parser->Reset();
            EXPECT_EQ(NodeText(parser->GetNextNode()), c.firstToken);
        } else {
            EXPECT_THROW(parser->CheckHeader(), Exception);
        }
    }
}

// Whether any token's text goes beyond ASCII, which decides whether a
// document must look for stand-ins of unreadable text at all.
TEST(DamagedInput, AsciiOnlyTellsWhetherAnyTextGoesBeyondAscii)
{
    const struct {
        const char* name;
        std::string body;  // after the header
        // NUL, a lone surrogate and an odd last byte turn into U+FFFD, which is itself beyond
        // ASCII, so replaced text always makes this false.
        bool asciiOnly;
    } cases[] = {
        {"plain", Utf16le("Wagon ( \"a b\" # c\r\n)"), true},
        {"a letter beyond ASCII", Utf16le("Mass ( 5t ) \xC3\xA9"), false},
        {"a written U+FFFD", Units({'a', 0xFFFD}), false},
        {"NUL", Units({'a', 0}), false},
        {"an unpaired surrogate", Units({0xD800, 'a'}), false},
        {"a pair of surrogates", Units({0xD83D, 0xDE00}), false},
        {"an odd last byte", Utf16le("ab") + "x", false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseBytes(dir, HeaderBytes() + c.body)->AsciiOnly(), c.asciiOnly);
    }
}
