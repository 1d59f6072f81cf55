// Writers that do not format a file themselves: one collects what a save
// would write as UTF-8 text in memory, the other writes bytes that are
// already encoded, with the temporary file and backups of every save.
#pragma once

#include "format/CfgFile.h"

#include <string>

class CORVANE1_EXPORT TStringCfgFile : public TCfgFile {
public:
    TStringCfgFile();

    void Open() override {}
    void Write(const void* data, unsigned size) override;
    void WriteEndOfObj(int indent) override;

    const std::string& Text() const { return FText; }
    void Reset() { FText.clear(); }

private:
    std::string FText;
};

class CORVANE1_EXPORT TRawCfgFile : public TCfgFile {
public:
    explicit TRawCfgFile(const std::string& targetFileName) : TCfgFile(targetFileName) {}

    void WriteEndOfObj(int indent) override;
};
