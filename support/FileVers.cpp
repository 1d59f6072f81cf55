/*
 * Parses dotted version texts and answers version queries from a map built in memory. SetFileName
 * fills the map for an empty name and leaves the object invalid for other names. GetInfoProp turns
 * an index into a key name, and GetText joins that name with language and code page to look it up.
 */
#include "support/FileVers.h"

#include "support/Exception.h"

#include "CorvaneVersion.h"

#include <iterator>

namespace {

// GetInfoProp indexes this table, so its order is the numbering callers rely on.
const char* const InfoKeys[] = {
    "CompanyName", "FileDescription", "FileVersion", "InternalName",
    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion",
};

// The running program's version block, with the translation entry 0 that
// stands for US English in the Windows Latin-1 code page.
std::unique_ptr<std::map<std::string, std::string>> OwnVersionBlock(uint32_t& translation)
{
    translation = 0;
    // The prefix comes out as \StringFileInfo\040904E4\, the same form GetText builds for its
    // lookup.
    const std::string table = Format("\\StringFileInfo\\%.4X%.4X\\", 1033u, 1252u);
    auto block = std::make_unique<std::map<std::string, std::string>>();
    const std::pair<const char*, const char*> values[] = {
        {"CompanyName", "Quorlin"},
        {"FileDescription", CORVANE_PRODUCT_NAME},
        {"FileVersion", CORVANE_VERSION},
        {"InternalName", CORVANE_PRODUCT_NAME},
        {"LegalCopyright", "Copyright Quorlin"},
        {"OriginalFilename", CORVANE_PRODUCT_NAME},
        {"ProductName", CORVANE_PRODUCT_NAME},
        {"ProductVersion", CORVANE_VERSION},
    };
    for (const auto& [key, value] : values)
        (*block)[table + key] = value;
    return block;
}

}  // namespace

bool StringToVersionInfo(TNumericVersInfo& info, const std::string& text)
{
    if (text.empty())
        return false;
    // Filling starts at the most significant word and moves down at each dot: "1.2" sets Words[3]
    // to 1 and Words[2] to 2.
    int word = 3;
    uint32_t number = 0;
    bool inNumber = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Masking at each digit gives the number modulo 65536 without overflow, so 65537 ends
            // as 1.
            number = (number * 10 + static_cast<uint32_t>(c - '0')) & 0xFFFFu;
            inNumber = true;
        } else if (c == '.') {
            // An empty place between dots leaves its word alone: "1..3" sets words 3 and 1 but not
            // 2.
            if (inNumber)
                info.Words[word] = static_cast<uint16_t>(number);
            if (word == 0)
                return false;  // a fourth dot
            --word;
            number = 0;
            inNumber = false;
        } else {
            return false;
        }
    }
    // A text must end in a digit, so "1." gives false; words read before a failure are already
    // stored in info.
    if (!inNumber)
        return false;
    info.Words[word] = static_cast<uint16_t>(number);
    return true;
}

TFileVersionInfo::TFileVersionInfo(const std::string& fileName)
{
    SetFileName(fileName);
}

TFileVersionInfo::~TFileVersionInfo() = default;

void TFileVersionInfo::SetFileName(const std::string& name)
{
    // The old block goes first, so switching to a named file leaves Valid() false and the texts
    // empty.
    FreeFileInfo();
    // Only the running program has version information here.
    if (!name.empty())
        return;
    uint32_t translation = 0;
    FBlock = OwnVersionBlock(translation);
    FLanguage = static_cast<uint16_t>(translation & 0xFFFFu);
    FCodePage = static_cast<uint16_t>(translation >> 16);
    // A translation of 0 selects the pair OwnVersionBlock put into its keys; if the two differed,
    // GetText would find nothing.
    if (translation == 0) {
        FLanguage = 1033;
        FCodePage = 1252;
    }
    FValid = true;
}

void TFileVersionInfo::FreeFileInfo()
{
    FBlock.reset();
    FValid = false;
}

std::string TFileVersionInfo::GetText(const std::string& key) const
{
    if (!FValid || key.empty() || !FBlock)
        return {};
    const auto found = FBlock->find(Format("\\StringFileInfo\\%.4X%.4X\\%s", FLanguage, FCodePage, key.c_str()));
    return found == FBlock->end() ? std::string() : found->second;
}

std::string TFileVersionInfo::GetInfoProp(int index) const
{
    if (index < 0 || index >= static_cast<int>(std::size(InfoKeys)))
        return {};
    return GetText(InfoKeys[index]);
}
