// Version information of a program file. The running program's own comes from
// the build (product name and version); other files carry none here, so their
// texts are empty.
#pragma once

#include "corekit_export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// Four 16-bit numbers of a 64-bit version; the first number of a dotted
// version text is the most significant word, stored last.
struct TNumericVersInfo {
    uint16_t Words[4] = {0, 0, 0, 0};

    uint16_t Major() const { return Words[3]; }
    uint16_t Minor() const { return Words[2]; }
    uint16_t Release() const { return Words[1]; }
    uint16_t Build() const { return Words[0]; }
};

// Reads "1.2.3.4" (up to four numbers, each modulo 65536) into `info`, the
// first into the most significant word; words without a number keep their
// content. False for an empty text, another character or a fourth dot.
COREKIT_EXPORT bool StringToVersionInfo(TNumericVersInfo& info, const std::string& text);

class COREKIT_EXPORT TFileVersionInfo {
public:
    // An empty name reads the running program's own information.
    explicit TFileVersionInfo(const std::string& fileName = std::string());
    ~TFileVersionInfo();
    TFileVersionInfo(const TFileVersionInfo&) = delete;
    TFileVersionInfo& operator=(const TFileVersionInfo&) = delete;

    void SetFileName(const std::string& name);
    void FreeFileInfo();

    bool Valid() const { return FValid; }
    uint16_t Language() const { return FLanguage; }
    uint16_t CodePage() const { return FCodePage; }

    // The text of a key ("ProductName"); empty when invalid or unknown.
    std::string GetText(const std::string& key) const;
    // 0 CompanyName, 1 FileDescription, 2 FileVersion, 3 InternalName,
    // 4 LegalCopyright, 5 OriginalFilename, 6 ProductName, 7 ProductVersion.
    std::string GetInfoProp(int index) const;

private:
    bool FValid = false;
    uint16_t FLanguage = 0;
    uint16_t FCodePage = 0;
    // The version block: string tables by "\StringFileInfo\LLLLCCCC\Key".
    std::unique_ptr<std::map<std::string, std::string>> FBlock;
};
