// Parameters that only Open Rails reads: the catalogue of their names for
// each block, and the node that keeps one of them as the text it was read
// with, so that saving writes it back unchanged.
#pragma once

#include "corvane1_export.h"
#include "model/SimObj.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One catalogued parameter: the block it stands in ("Wagon", "Engine"), its
// token and what its values are (marked for translation, context "OrtsParams").
struct TOrtsParamRow {
    const char* block;
    const char* token;
    const char* hint;
};

CORVANE1_EXPORT std::span<const TOrtsParamRow> OrtsParamRows();
// The row of that token in that block (both compared without case), or none.
CORVANE1_EXPORT const TOrtsParamRow* FindOrtsParam(std::string_view block, std::string_view token);

// A catalogued parameter as read: its token as the file spells it and the
// text between its parentheses. It answers to no name, so the reader never
// reads values into it; a removed one writes nothing.
class CORVANE1_EXPORT TOrtsParam : public TSimObjBase {
public:
    TOrtsParam(TSimObjBase* parent, const std::string& name, const std::string& text);

    const std::string& Text() const { return FText; }
    // Takes the text (without its parentheses, trimmed); one with line breaks
    // is written as a block.
    void SetText(const std::string& text);
    bool Removed() const { return FRemoved; }
    void SetRemoved(bool removed) { FRemoved = removed; }

    bool IsUsed() const override { return !FRemoved; }
    TSimObjBase* QueryValueByName(std::string_view name) override;
    void DoSave(TCfgFile* file, int indent) const override;

private:
    std::string FText;
    bool FRemoved = false;
};

// The parameters of that block that are kept, in the order read or added.
CORVANE1_EXPORT std::vector<TOrtsParam*> OrtsParamsOf(const TSimObjBase* block);
// The kept parameter of that token (compared without case), removed or not.
CORVANE1_EXPORT TOrtsParam* FindOrtsParamNode(const TSimObjBase* block, std::string_view token);
// Writes the block's kept parameters in their order (at the end of the block).
CORVANE1_EXPORT void SaveOrtsParams(const TSimObjBase* block, TCfgFile* file, int indent);
