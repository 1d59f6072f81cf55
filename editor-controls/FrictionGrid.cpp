/*
 * A read-only table of numbers in which each data cell has a value, a default and limits, kept in
 * arrays under one index per cell. Numbers enter through SetValue, which rounds, limits, shows and
 * reports them; ApplyDefValue fills the whole table through it, usually on a message that carries
 * a base value. Table column 0 holds the captions, so data column n is table column n + 1
 * throughout.
 */
#include "editor-controls/FrictionGrid.h"

#include "support/Strings.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DefaultColWidth = 49;
constexpr int DefaultRowHeight = 18;

// Rounds to six decimals: 0.1234567 becomes 0.123457.
double RoundTo6(double value) { return std::round(value * 1e6) / 1e6; }

}  // namespace

TFrictionGrid::TFrictionGrid(QWidget* parent) : QTableWidget(Rows, DataCols + 1, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    // The style's own minimum may exceed this height, and the rows would then outgrow the fixed
    // size set below.
    verticalHeader()->setMinimumSectionSize(DefaultRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char* const captions[Rows] = {QT_TRANSLATE_NOOP("TFrictionGrid", "gerade"), QT_TRANSLATE_NOOP("TFrictionGrid", "seitlich")};
    for (int row = 0; row < Rows; ++row) {
        auto* caption = new QTableWidgetItem(QCoreApplication::translate("TFrictionGrid", captions[row]));
        caption->setFlags(Qt::ItemIsEnabled);
        caption->setBackground(palette().button());
        setItem(row, 0, caption);
        for (int col = 0; col < DataCols; ++col) {
            // Every data cell gets its item here; the other methods use item() without checking
            // for null.
            auto* cell = new QTableWidgetItem;
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, col + 1, cell);
        }
    }
    // The caption column is as wide as its captions need in the current font.
    int captionWidth = DefaultColWidth;
    for (int row = 0; row < Rows; ++row)
        captionWidth = std::max(captionWidth, fontMetrics().horizontalAdvance(item(row, 0)->text()) + 8);
    setColumnWidth(0, captionWidth);
    // The scroll bars are off, so the widget must be exactly as large as its cells and frame.
    setFixedSize(captionWidth + DefaultColWidth * DataCols + 2 * frameWidth(), DefaultRowHeight * Rows + 2 * frameWidth());
    setCurrentCell(0, 1);
}

TFrictionGrid::~TFrictionGrid() = default;

void TFrictionGrid::SetHasDefaultValue(TDefaultValueType type)
{
    // dvDynamic is ignored and the earlier type stays in force.
    if (type != dvDynamic)
        FHasDefaultValue = type;
}

double TFrictionGrid::Limit(int index, double value) const
{
    if (!Limited(index))
        return value;
    // If the limits cross, the maximum wins: 5 with minimum 8 and maximum 3 becomes 8, then 3.
    return std::min(std::max(value, FMinima[index]), FMaxima[index]);
}

QString TFrictionGrid::CellText(int row, int col) const { return item(row, col + 1)->text(); }

void TFrictionGrid::SetValue(int row, int col, double value)
{
    const int index = Index(row, col);
    // The stored, shown and reported numbers are the same: a limited value is
    // never shown or handed on unlimited.
    const double stored = Limit(index, RoundTo6(value));
    const QString text = QString::fromStdString(FloatToStrG(stored));
    QTableWidgetItem* cell = item(row, col + 1);
    // An equal number alone is not enough to skip the work. ClearText empties a cell but keeps its
    // value, and LimitCell changes the value but not the text; in both cases the cell must be
    // written again.
    if (!cell->text().isEmpty() && FValues[index] == stored && cell->text() == text)
        return;
    // Stored before the callback runs, so a handler that reads the grid finds the new number.
    FValues[index] = stored;
    cell->setText(text);
    if (OnValueChanged)
        OnValueChanged(this, row, col, stored);
}

void TFrictionGrid::ClearText(int row, int col) { item(row, col + 1)->setText(QString()); }

void TFrictionGrid::SetDefVal(int row, int col, double value)
{
    const int index = Index(row, col);
    // Limited but not rounded; rounding happens when SetValue takes the default over.
    FDefaults[index] = Limit(index, value);
}

void TFrictionGrid::LimitCell(int index)
{
    // The default is limited too, so a later ApplyDefValue starts from a number within the new
    // bounds.
    FDefaults[index] = Limit(index, FDefaults[index]);
    FValues[index] = Limit(index, FValues[index]);
}

void TFrictionGrid::SetMinVal(int row, int col, double value)
{
    const int index = Index(row, col);
    // The new bound must be in place first, since LimitCell reads it.
    FMinima[index] = value;
    LimitCell(index);
}

void TFrictionGrid::SetMaxVal(int row, int col, double value)
{
    const int index = Index(row, col);
    FMaxima[index] = value;
    LimitCell(index);
}

void TFrictionGrid::ApplyDefValue(double base)
{
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < DataCols; ++col) {
            const double def = FDefaults[Index(row, col)];
            // A default of 0.5 with base 20 gives 0.5 when fixed and 10 when calculated, before
            // the cell's limits apply. Any other type empties the cells without reporting a
            // change.
            switch (FHasDefaultValue) {
            case dvFixed:
                SetValue(row, col, def);
                break;
            case dvCalculated:
                SetValue(row, col, def * base);
                break;
            default:
                ClearText(row, col);
                break;
            }
        }
}

LRESULT TFrictionGrid::HandleMessage(unsigned message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case MMApplyDefValue:
        // The base is a double carried in the integer message parameter, so it has to be unpacked
        // rather than cast.
        ApplyDefValue(ParamDouble(wParam));
        return 0;
    case WMGetSimID:
        return FID;
    default:
        return 0;
    }
}
