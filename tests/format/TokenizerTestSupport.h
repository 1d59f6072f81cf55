// Building simulator files in a scratch folder and describing token lists,
// for the tokenizer and value parser tests.
#pragma once

#include "common/TestSupport.h"
#include "format/EngParser.h"

#include <memory>
#include <string>
#include <vector>

namespace tokentest {

inline const std::string VehicleHeader = "SIMISA@@@@@@@@@@JINX0D0t______";

// Byte-order mark, the header line and CR LF, as UTF-16LE bytes.
inline std::string HeaderBytes(const std::string& header = VehicleHeader)
{
    return std::string("\xFF\xFE", 2) + testsupport::Utf16le(header + "\r\n");
}

inline std::string VehicleBytes(const std::string& body) { return HeaderBytes() + testsupport::Utf16le(body); }

// Writes the bytes as a file and tokenizes it.
inline std::unique_ptr<TEngParser> ParseBytes(const testsupport::TempDir& dir, const std::string& bytes)
{
    const std::string path = dir.File("test.eng");
    testsupport::WriteFile(path, bytes);
    auto parser = std::make_unique<TEngParser>(path);
    parser->Open();
    parser->Parse();
    return parser;
}

inline std::unique_ptr<TEngParser> ParseBody(const testsupport::TempDir& dir, const std::string& body)
{
    return ParseBytes(dir, VehicleBytes(body));
}

// One short text per node: "T:word", "B:3" (blank of length 3), "NL:2"
// (line break, number of the next line), "S:(".
inline std::string Describe(const TTextNode* node)
{
    switch (node->NodeType) {
    case ntBlank:
        return "B:" + std::to_string(node->Number);
    case ntCRLF:
        return "NL:" + std::to_string(node->Number);
    case ntSymbol:
        return "S:" + std::string(1, static_cast<char>(node->Number));
    case ntText:
        return "T:" + std::string(node->TextView());
    }
    return "?";
}

inline std::vector<std::string> Tokens(const TBaseParser& parser)
{
    std::vector<std::string> tokens;
    for (const TTextNode* node = parser.First(); node; node = node->Next)
        tokens.push_back(Describe(node));
    return tokens;
}

// The text the nodes stand for, put together again.
inline std::string Rebuild(const TBaseParser& parser)
{
    std::string text;
    for (const TTextNode* node = parser.First(); node; node = node->Next) {
        switch (node->NodeType) {
        case ntCRLF:
            text += "\r\n";
            break;
        case ntSymbol:
            text += static_cast<char>(node->Number);
            break;
        default:
            text += node->Text;
        }
    }
    return text;
}

}  // namespace tokentest
