// Test helpers for the parameter model: a writer that collects the text it is
// given instead of writing a file, so that saved nodes can be compared as text.
#pragma once

#include "format/CfgFile.h"
#include "model/SimObj.h"
#include "model/SimValue.h"

#include <string>

namespace modeltest {

class TStringCfgFile : public TCfgFile {
public:
    TStringCfgFile() : TCfgFile("unused-target") {}

    void Write(const void* data, unsigned size) override { FText.append(static_cast<const char*>(data), size); }
    void WriteEndOfObj(int indent) override { WriteLnStr(indent, ")"); }

    const std::string& Text() const { return FText; }
    void Clear() { FText.clear(); }

private:
    std::string FText;
};

// The text that a value writes.
inline std::string Saved(const TSimValue& value, int indent = 0)
{
    TStringCfgFile file;
    value.Save(&file, indent);
    return file.Text();
}

// The text that a node writes.
inline std::string Saved(const TSimObjBase& node, int indent = 0, bool blankLineAfter = false)
{
    TStringCfgFile file;
    node.Save(&file, indent, blankLineAfter);
    return file.Text();
}

// A plain container node (sim id 0 unless given) for building test trees.
class TTestNode : public TSimObjArray {
public:
    explicit TTestNode(TSimObjBase* parent, const std::string& name = "", int simId = 0, bool isInline = false)
        : TSimObjArray(parent, name, simId, isInline, 0, {})
    {
    }
};

}  // namespace modeltest
