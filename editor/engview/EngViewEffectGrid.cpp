/*
 * Moves runs of three effect values between the model, grid cells and a small drop-down grid.
 * VectorText makes the cell text from the values, OpenVectorGrid splits that text into three rows,
 * and AcceptVectorGrid reads the rows back, hands the numbers to the window and rebuilds the text.
 * SetVectorColumn has to run first on a column, because the drop-down grid takes its row names
 * from the list stored there. No state is kept here between calls; the cell text itself carries
 * the numbers into the drop-down grid.
 */
#include "editor/engview/EngViewEffectGrid.h"

#include "components/GridCtrls.h"
#include "editor/engview/FrmEngView.h"
#include "model/Effects.h"
#include "support/Exception.h"
#include "support/Strings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>
#include <cctype>

namespace effectgrid {

namespace {

const char* const AxisNames[] = {"x", "y", "z"};

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The cast picks the GetValue of TSimObjArray, which yields the value object SetDoubleValue needs;
// VectorText calls the one of TEffect, which yields a plain number.
TSimValue* EffectValue(TEffect* effect, int index)
{
    return static_cast<TSimObjArray*>(effect)->GetValue(index);
}

}  // namespace

std::string VectorText(const TEffect* effect, int first)
{
    // %g drops trailing zeros and keeps six significant digits, so 0.5, 0 and 12 give "(0.5, 0,
    // 12)".
    return Format("(%g, %g, %g)", effect->GetValue(first), effect->GetValue(first + 1), effect->GetValue(first + 2));
}

void SetVectorColumn(TDataGrid* grid, int col, const char* title)
{
    TGridColumn* column = grid->Columns().Items(col);
    column->SetText(QCoreApplication::translate("TFrmEngView", title).toStdString());
    column->SetButtonStyle(gbsEllipsis);
    column->SetWidth(120);
    column->DataList().Clear();
    for (const char* name : AxisNames)
        column->DataList().Add(name);
}

void OpenVectorGrid(TCustomDataGrid* grid, int col, TCustomDataGrid* popup, const std::string& cellText)
{
    popup->ResetColumns();
    TGridColumn* names = popup->Columns().Items(0);
    names->SetFixed(true);
    names->SetWidth(24);
    TGridColumn* numbers = popup->Columns().Add();
    numbers->SetEditStyle(gesFloat);
    numbers->SetAutoSize(true);
    popup->SetRowCount(4);
    const TStrings& rowNames = grid->Columns().Items(col)->DataList();
    // The numbers between the parentheses, split at the commas.
    std::string inner = cellText;
    inner.erase(std::remove_if(inner.begin(), inner.end(), [](char c) { return c == '(' || c == ')'; }),
                inner.end());
    std::vector<std::string> parts;
    // "(1, 2, 3)" gives "1", "2" and "3"; "()" gives a single empty part, which leaves the three
    // rows blank.
    for (size_t start = 0;;) {
        const size_t comma = inner.find(',', start);
        parts.push_back(Trim(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Numbers start in row 1, so part n lands in row n + 1; missing parts become blank cells and
    // parts after the third are ignored.
    for (int row = 1; row <= 3; ++row) {
        popup->SetCells(0, row, row - 1 < rowNames.Count() ? rowNames.Strings(row - 1) : std::string());
        popup->SetCells(1, row, row - 1 < static_cast<int>(parts.size()) ? parts[row - 1] : std::string());
    }
}

void AcceptVectorGrid(TFrmEngView& view, TEffect* effect, int col, TCustomDataGrid* popup, std::string& text)
{
    std::string texts[3];
    bool anyDigit = false;
    for (int row = 1; row <= 3; ++row) {
        texts[row - 1] = Trim(popup->Cells(1, row));
        // The index runs from 0 for column 1, row 1 (3 + 1 - 4) to 5 for column 2, row 3 (6 + 3 -
        // 4). The flag tells a blank cell from a typed 0, since both arrive as the number 0.
        if (effect)
            view.SetDoubleValue(EffectValue(effect, 3 * col + row - 4), NumberOrZero(texts[row - 1]),
                                !texts[row - 1].empty(), 0);
        anyDigit = anyDigit || std::any_of(texts[row - 1].begin(), texts[row - 1].end(),
                                           [](unsigned char c) { return std::isdigit(c) != 0; });
    }
    // A partly filled vector keeps its blanks, as in "(1, , )", and reopens with the same rows
    // empty.
    text = anyDigit ? "(" + texts[0] + ", " + texts[1] + ", " + texts[2] + ")" : "()";
}

double NumberOrZero(const std::string& text)
{
    try {
        return SafeStrToFloat(Trim(text));
    } catch (const std::exception&) {
        return 0;
    }
}

void PlaceInGroup(TFrmEngView& view, int page, const char* group, QWidget* grid)
{
    // The search also reaches nested boxes, and the first one with the translated caption and a
    // grid layout wins, so the page's groups must exist before this call.
    for (QGroupBox* box : view.PageContent(page)->findChildren<QGroupBox*>())
        if (box->title() == PageText(group))
            if (auto* layout = qobject_cast<QGridLayout*>(box->layout())) {
                grid->setParent(box);
                // rowCount() is the first row below the existing ones, and the span of -1
                // stretches the grid to the right edge.
                layout->addWidget(grid, layout->rowCount(), 0, 1, -1);
                return;
            }
    throw Exception(Format("No group %s on page %d", group, page));
}

}  // namespace effectgrid
