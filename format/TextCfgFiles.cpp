#include "format/TextCfgFiles.h"

TStringCfgFile::TStringCfgFile() : TCfgFile(std::string()) {}

void TStringCfgFile::Write(const void* data, unsigned size) { FText.append(static_cast<const char*>(data), size); }

// Like the Unicode writer's, so that a text collected here is what a save writes.
void TStringCfgFile::WriteEndOfObj(int indent) { WriteLnStr(indent, ")"); }

void TRawCfgFile::WriteEndOfObj(int indent) { WriteLnStr(indent, ")"); }
