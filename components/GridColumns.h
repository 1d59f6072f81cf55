// The column descriptions of the data grid: title, width and bounds, alignment,
// fixed state, the in-place editor's input style and button, and the items of
// a drop-down list. The grid has exactly as many columns as its collection.
#pragma once

#include "components/MaskedInput.h"
#include "panelkit_export.h"
#include "support/StringList.h"

#include <memory>
#include <string>
#include <vector>

class TCustomDataGrid;
class TGridColumns;

enum TGridButtonStyle {
    gbsNone,      // no button, typing allowed
    gbsDropDown,  // a list of DataList; no typing
    gbsEllipsis,  // a drop-down grid; no typing
    gbsUser,      // OnUserButtonClick; no typing
    gbsUserEdit,  // OnUserButtonClick; typing allowed
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class PANELKIT_EXPORT TGridColumn {
public:
    explicit TGridColumn(TGridColumns* owner);

    int Index() const;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& text);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    int MinWidth() const { return FMinWidth; }
    // At most MaxWidth.
    void SetMinWidth(int width);
    int MaxWidth() const { return FMaxWidth; }
    // At least MinWidth and at most 10000.
    void SetMaxWidth(int width);
    // Width kept within [MinWidth, MaxWidth].
    int EffectiveWidth() const;
    // For the last column only: it takes the client width the others leave.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool Fixed() const { return FFixed; }
    void SetFixed(bool fixed);
    TMaskEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TMaskEditStyle style) { FEditStyle = style; }
    TGridButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TGridButtonStyle style) { FButtonStyle = style; }
    // Items of the drop-down list; free for the host's use with a drop-down grid.
    TStrings& DataList() { return FDataList; }
    const TStrings& DataList() const { return FDataList; }

private:
    void Changed();

    TGridColumns* FOwner;
    std::string FText;
    int FWidth = 64;
    int FMinWidth = -1;
    int FMaxWidth = 10000;
    bool FAutoSize = false;
    TAlignment FAlignment = taLeftJustify;
    bool FFixed = false;
    TMaskEditStyle FEditStyle = gesSimple;
    TGridButtonStyle FButtonStyle = gbsNone;
    TStrings FDataList;
};

class PANELKIT_EXPORT TGridColumns {
public:
    explicit TGridColumns(TCustomDataGrid* grid);
    ~TGridColumns();

    int Count() const { return static_cast<int>(FItems.size()); }
    // EInvalidGridOperation for an index out of range.
    TGridColumn* Items(int index) const;
    TGridColumn* Add();
    void Delete(int index);
    void Clear();
    int IndexOf(const TGridColumn* column) const;
    TCustomDataGrid* Grid() const { return FGrid; }

private:
    friend class TGridColumn;
    friend class TCustomDataGrid;
    TCustomDataGrid* FGrid;
    std::vector<std::unique_ptr<TGridColumn>> FItems;
};
