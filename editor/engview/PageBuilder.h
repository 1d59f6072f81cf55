// Builds the widgets of an editor page from a table of rows (group, caption,
// control kind, packed id, handler, unit, notes), so that a page is data: each
// row becomes its control with caption label, unit label or spinner, bound to
// its parameter by ID and connected to its change handler by name.
#pragma once

#include "corvaneeditor_export.h"
#include "model/SimTypes.h"
#include "support/Units.h"

#include <QString>

#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QObject;
class QVBoxLayout;
class QWidget;
class TMeasure;

enum TRowKind {
    rkMeasured,  // TMeasuredEdit, floating point
    rkInteger,   // TMeasuredEdit, integer
    rkText,      // TXMaskedEdit, free text
    rkPath,      // edit of a file name
    rkCheck,     // TCRVCheckBox, the caption is its text
    rkRadio,     // TCRVRadioGroup, the caption is its title
    rkMemo,      // TCRVMemo
    rkUpDown,    // TCRVUpDown beside the edit named by Buddy
    rkButton,    // push button, the caption is its text
    rkLabel,     // a text of its own
};

// A unit column value: no unit label at all.
inline constexpr TConvType NoUnit = 0xFFFF;

struct TRowNotes {
    static constexpr double None = std::numeric_limits<double>::quiet_NaN();
    double Min = None;
    double Max = None;
    double Default = None;  // the unit label's designed default (dvFixed)
    bool RangeChecking = false;
    const char* Button = nullptr;  // handler of the edit's push button
    const char* Buddy = nullptr;   // spinner: the edit it steps
    int SpinMin = std::numeric_limits<int>::min();
    int SpinMax = std::numeric_limits<int>::min();
    bool Disabled = false;      // disabled at start
    bool AllowGrayed = false;   // check box with a third state for "not in the file"
    const char* Items = nullptr;  // radio group items, separated by "|"
    int Columns = 1;              // radio group columns
    bool SameRow = false;         // beside the previous row instead of below it
    const char* ColumnTitle = nullptr;  // heading above the column the control opens
    int PageColumn = 0;                 // the page column of a group the row opens
    int Tag = 0;
};

struct TPageRow {
    const char* Group;    // group box caption; nullptr: on the page itself
    const char* Caption;  // label caption, or the control's own text
    TRowKind Kind;
    const char* Name;     // the control's object name
    TPackedID ID;         // 0: not bound
    const char* Handler;  // change (or click) handler by name; nullptr: none
    TConvType Unit = 0;   // designed unit; 0: the parameter's default unit
    TRowNotes Notes = {};
};

using TControlHandler = std::function<void(QObject* sender)>;

struct TPageBuildContext {
    // The handler of that name; an unknown name raises an Exception.
    std::function<TControlHandler(std::string_view name)> Handler;
    // The default unit of the parameter behind a packed id (0: none or unknown).
    std::function<TConvType(TPackedID id)> DefaultUnit;
    // The parameter's path in the file for the tooltip, such as "Wagon\MaxBrakeForce".
    std::function<std::string(TPackedID id)> ParameterPath;
};

// What a row produced: the control and the labels that are enabled with it.
struct TBuiltControl {
    QWidget* Control = nullptr;
    QLabel* Caption = nullptr;
    TMeasure* Unit = nullptr;
    QWidget* Spinner = nullptr;
};

class CORVANEEDITOR_EXPORT TPageBuilder {
public:
    // Adds the rows' widgets to `page`, in columns of sections from the top down.
    TPageBuilder(QWidget* page, TPageBuildContext context);

    void Build(std::span<const TPageRow> rows);
    // Rows built so far, by control name.
    const std::map<std::string, TBuiltControl, std::less<>>& Controls() const { return FControls; }
    // The group box of a caption, or none.
    QWidget* Group(std::string_view caption) const;

private:
    struct TSection {
        QWidget* Box;
        QGridLayout* Grid;
        int Row = 0;       // next free grid row
        int LastRow = -1;  // row of the last control
        int LastColumn = 0;
        int TitleRow = -1;  // the row of column headings, once there is one
        QHBoxLayout* Buttons = nullptr;  // the bar that buttons of one row share
    };

    TSection& SectionFor(const char* group, int pageColumn);
    QVBoxLayout* PageColumn(int index);
    void AddRow(const TPageRow& row);
    QWidget* CreateControl(const TPageRow& row, TSection& section, TBuiltControl& built);
    void Connect(const TPageRow& row, QWidget* control);

    QWidget* FPage;
    QHBoxLayout* FLayout;
    std::vector<QVBoxLayout*> FColumns;
    TPageBuildContext FContext;
    std::map<std::string, TSection, std::less<>> FGroups;
    TSection* FLoose = nullptr;  // the open block of rows outside groups
    int FLooseColumn = 0;
    std::map<std::string, TBuiltControl, std::less<>> FControls;
    std::map<std::string, QHBoxLayout*, std::less<>> FTrailers;  // unit and spinner beside a control
};

// A text of a page table (marked QT_TRANSLATE_NOOP("TPageRow", ...)) in the
// user-interface language; empty for none.
CORVANEEDITOR_EXPORT QString PageText(const char* text);
// "Lokomotiva|Tendr" as separate items, translated as one page-table text.
CORVANEEDITOR_EXPORT QStringList SplitItems(const char* items);
