#include "documents/ParameterPath.h"

#include "documents/EngDocument.h"
#include "documents/SourceMap.h"
#include "model/Engine.h"
#include "model/SimObj.h"
#include "model/Wagon.h"
#include "support/Strings.h"

#include <charconv>
#include <memory>
#include <vector>

namespace {

// Children of that file name, looking through containers that have no
// name of their own in the file (brakes, monitors, intake points).
void Collect(TSimObjBase* node, std::string_view name, std::vector<TSimObjBase*>& found)
{
    for (int i = 0; i < node->ChildCount(); ++i) {
        TSimObjBase* child = node->GetChild(i);
        if (child->HasName(name))
            found.push_back(child);
        else if (child->Name().empty())
            Collect(child, name, found);
    }
}

}  // namespace

TSimObjBase* FindParameter(const TEngDocument& document, const std::string& path, std::string& error)
{
    TSimObjBase* node = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t dot = path.find('.', start);
        std::string segment = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        start = dot == std::string::npos ? path.size() + 1 : dot + 1;
        int index = 1;
        if (const size_t open = segment.find('['); open != std::string::npos) {
            const size_t close = segment.find(']', open);
            const char* first = segment.data() + open + 1;
            const char* last = segment.data() + (close == std::string::npos ? segment.size() : close);
            const auto [end, code] = std::from_chars(first, last, index);
            if (close != segment.size() - 1 || code != std::errc() || end != last || index < 1) {
                error = Format("%s: bad index in «%s»", path.c_str(), segment.c_str());
                return nullptr;
            }
            segment.resize(open);
        }
        std::vector<TSimObjBase*> found;
        if (!node) {
            if (SameText(segment, "Wagon"))
                found.push_back(document.Wagon());
            else if (SameText(segment, "Engine") && document.IsEngineFile())
                found.push_back(document.Engine());
        } else {
            Collect(node, segment, found);
        }
        if (found.size() < static_cast<size_t>(index)) {
            error = Format("%s: no parameter «%s»%s", path.c_str(), segment.c_str(),
                           found.empty() ? "" : Format(" number %d", index).c_str());
            return nullptr;
        }
        node = found[static_cast<size_t>(index - 1)];
    }
    if (!node)
        error = Format("%s: no parameter", path.c_str());
    return node;
}

bool IsParameter(const TSimObjBase* node)
{
    if (!node->GetParent() || TSourceMap::IsCollection(node))
        return false;
    // Blocks carry a value of no type.
    for (int i = 0; i < node->ValueCount(); ++i)
        if (node->GetValue(i)->GetValueType() != vttNone)
            return true;
    return false;
}

std::string ParameterText(const TSimObjBase* node)
{
    return node->IsUsed() ? TSourceMap::LeafValuesText(node) : std::string();
}

std::string SetParameterText(TSimObjBase* node, const std::string& text)
{
    // A block's own values (a controller's range) can be set, not a block
    // without values nor the count of a collection, which its items give.
    if (!IsParameter(node))
        return Format("«%s» is a block, not a parameter", node->GetName().c_str());
    // Kept aside, so that a refused text leaves the parameter as it was.
    std::vector<std::unique_ptr<TSimValue>> before;
    for (int i = 0; i < node->ValueCount(); ++i) {
        before.push_back(std::make_unique<TSimValue>());
        before.back()->Assign(node->GetValue(i));
        node->GetValue(i)->ClearAssigned();
    }
    const int countBefore = node->ValueCount();
    std::string error;
    const std::vector<std::string> warnings = TEngDocument::ReadValuesFromText(node, text);
    if (!warnings.empty()) {
        // The reader's words without its "[Chyba] (Řádek 1): " prefix: the
        // line is that of the given text.
        error = warnings.front();
        if (const size_t prefix = error.find("): "); !error.empty() && error[0] == '[' && prefix != std::string::npos)
            error.erase(0, prefix + 3);
        else if (const size_t kind = error.find("] "); !error.empty() && error[0] == '[' && kind != std::string::npos)
            error.erase(0, kind + 2);
    } else {
        // A list that starts with its length grows with it; every other
        // parameter needs all of its values.
        const bool counted = dynamic_cast<TSimObjArrayEx*>(node) != nullptr;
        for (int i = 0; i < node->ValueCount() && error.empty(); ++i)
            if (!node->GetValue(i)->Assigned() && !counted)
                error = Format("%s: %d values expected", node->GetName().c_str(), node->ValueCount());
    }
    if (error.empty())
        return error;
    if (auto* array = dynamic_cast<TSimObjArray*>(node); array && array->ValueCount() != countBefore)
        array->GrowTo(countBefore, {});
    for (int i = 0; i < countBefore && i < node->ValueCount(); ++i)
        node->GetValue(i)->Assign(before[static_cast<size_t>(i)].get());
    return error;
}
