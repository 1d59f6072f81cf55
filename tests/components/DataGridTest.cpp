/*
 * Drives TDataGrid through its own calls, synthetic key and mouse events and the host's handlers,
 * then compares cell texts, the current cell and the editor. The fixture puts a five-column grid
 * into a shown window and records each OnSetEditText call in edits, which tells edits by the user
 * from writes by the program. Cells are addressed as column, then row: row 0 is the header and
 * column 0 holds the running numbers. An emptied grid still reports two rows, so HasData, not
 * RowCount, tells whether it holds data.
 */
#include "components/GridCtrls.h"

#include "common/TestSupport.h"
#include "common/WidgetTestSupport.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::Texts;

namespace {

using widgettest::Key;
using widgettest::Type;

// One recorded OnSetEditText call. The defaulted comparison lets whole vectors of them be compared
// at once.
struct Edit {
    int col;
    int row;
    std::string text;
    bool operator==(const Edit&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Edit;
// otherwise failures would show raw bytes.
void PrintTo(const Edit& e, std::ostream* os)
{
    *os << "(" << e.col << ", " << e.row << ", \"" << e.text << "\")";
}

TStrings List(std::initializer_list<const char*> items)
{
    TStrings list;
    for (const char* item : items)
        list.Add(item);
    return list;
}

// The texts of a row after the numbering column.
std::vector<std::string> RowTexts(const TCustomDataGrid& grid, int row)
{
    std::vector<std::string> texts;
    for (int col = 1; col < grid.ColCount(); ++col)
        texts.push_back(grid.Cells(col, row));
    return texts;
}

// A grid like the intake point grid: a fixed numbering column, a float column,
// a unit drop-down, a hexadecimal column and a user button column. The grid
// sits in a shown window so that it can have the focus.
class DataGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(500, 300);
        // The window becomes the parent and deletes the grid, unless a test has deleted it before.
        grid = new TDataGrid(&window);
        grid->setGeometry(0, 0, 480, 280);
        grid->SetConsecNumStart(1);
        // A new grid already has one column, which becomes the numbering column; the four added
        // below make five.
        TGridColumn* numbers = grid->Columns().Items(0);
        numbers->SetFixed(true);
        numbers->SetWidth(24);
        TGridColumn* distance = grid->Columns().Add();
        distance->SetText("Vzdálenost");
        distance->SetEditStyle(gesFloat);
        TGridColumn* unit = grid->Columns().Add();
        unit->SetText("Jednotka");
        unit->SetButtonStyle(gbsDropDown);
        // The order matters: a number appended to this column picks the item at that index, so 2
        // means "m".
        unit->DataList() = List({"cm", "in", "m"});
        TGridColumn* colour = grid->Columns().Add();
        colour->SetText("Barva");
        colour->SetEditStyle(gesHex);
        colour->SetButtonStyle(gbsUserEdit);
        TGridColumn* note = grid->Columns().Add();
        note->SetText("Poznámka");
        note->SetButtonStyle(gbsUser);
        grid->OnSetEditText = [this](TCustomDataGrid* sender, int col, int row, const std::string& text) {
            EXPECT_EQ(sender, grid);
            edits.push_back({col, row, text});
        };
        window.show();
        grid->setFocus();
        // Lets the pending show, layout and focus events through before a test sends its own.
        QApplication::processEvents();
    }

    // Opens the editor on a cell as a click on the current cell would.
    TXInplaceEdit* EditCell(int col, int row)
    {
        // The cell must be current first, because the editor opens on the current cell.
        EXPECT_TRUE(grid->FocusCell(col, row));
        grid->SetEditorMode(true);
        TXInplaceEdit* editor = grid->InplaceEditor();
        EXPECT_NE(editor, nullptr);
        // ASSERT macros need a void function, so a missing editor is only recorded here and the
        // caller may receive null.
        EXPECT_TRUE(editor && editor->isVisible());
        return editor;
    }

    // Built together with the fixture, before SetUp runs. A QWidget needs the application object,
    // which this fixture does not make, so it must exist by then.
    QWidget window;
    TDataGrid* grid = nullptr;
    std::vector<Edit> edits;
};

TEST(DataGrid, ANewGridIsEmpty)
{
    TDataGrid grid;
    // The header and one hidden row, whose height below reads as -1.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_FALSE(grid.HasData());
    EXPECT_EQ(grid.RowHeights(1), -1);
    EXPECT_EQ(grid.Options(), 511u);
    EXPECT_TRUE(grid.ConsecNums());
    EXPECT_EQ(grid.size(), QSize(209, 97));
    EXPECT_TRUE(grid.GetCols(0).Empty());
    EXPECT_EQ(grid.Cells(0, 1), "");
    EXPECT_EQ(grid.Cells(7, 40), "") << "cells outside the grid read empty";
    // The grid has only column 0. Reading outside it gives an empty text, while writing there
    // throws.
    EXPECT_THROW(grid.SetCells(1, 1, "x"), EInvalidGridOperation);
}

TEST_F(DataGridTest, HeaderRowComesFromTheColumns)
{
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->Cells(1, 0), "Vzdálenost");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString().toStdString(), "Jednotka");
    grid->Columns().Items(1)->SetText("Délka");
    // A later change to the column's text shows in the header without a further call.
    EXPECT_EQ(grid->Cells(1, 0), "Délka");
    grid->Columns().Items(1)->SetMaxWidth(40);
    grid->Columns().Items(1)->SetWidth(100);
    EXPECT_EQ(grid->ColWidths(1), 40) << "the width stays within the bounds";
    EXPECT_EQ(grid->ColWidths(0), 24);

    // An automatically sized last column takes what the others leave.
    TGridColumn* last = grid->Columns().Items(4);
    last->SetAutoSize(true);
    int others = 0;
    for (int col = 0; col < 4; ++col)
        others += grid->ColWidths(col);
    // Measured against the viewport, which leaves out the frame and any scroll bar.
    EXPECT_EQ(grid->ColWidths(4), grid->viewport()->width() - others);

    grid->ResetColumns();
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->Cells(0, 0), "");
}

TEST_F(DataGridTest, AppendedRowsConvertTheirValuesPerColumn)
{
    // Values start at column 1, as the numbering column fills itself. Each follows its column: 1.5
    // stays a decimal number, 2 is an index into the unit list and gives "m", 255 becomes
    // hexadecimal FF, and the text is taken as it is.
    grid->AppendDataRow({1.5, 2, 255, QString("Uhlí")});
    EXPECT_TRUE(grid->HasData());
    EXPECT_EQ(grid->RowCount(), 2) << "the first row takes the hidden row's place";
    EXPECT_EQ(RowTexts(*grid, 1), (std::vector<std::string>{"1.5", "m", "FF", "Uhlí"}));
    EXPECT_EQ(grid->Cells(0, 1), "1");
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1) << "the first non-fixed column";

    // An item number beyond the list, and kinds without text, leave their cells empty.
    grid->AppendDataRow({QVariant(), 5, -1});
    EXPECT_EQ(grid->RowCount(), 3);
    // The hexadecimal column shows -1 as its 32-bit pattern, and the fourth value, which was not
    // given, leaves its cell empty.
    EXPECT_EQ(RowTexts(*grid, 2), (std::vector<std::string>{"", "", "FFFFFFFF", ""}));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(edits.empty()) << "filling is not an edit";
}

TEST_F(DataGridTest, RunningNumbersFollowAppendedAndDeletedRows)
{
    for (int i = 0; i < 3; ++i)
        grid->AppendDataRow({10.0 * (i + 1), 2, 0, QString("long note %1").arg(i)});
    EXPECT_EQ(Texts(grid->GetCols(0)), (std::vector<std::string>{"1", "2", "3"}));
    // Removes the row holding 20. The row with 30 moves up and is renumbered from 3 to 2.
    grid->DeleteDataRow(2);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(Texts(grid->GetCols(0)), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Texts(grid->GetCols(1)), (std::vector<std::string>{"10", "30"}));

    // The deleted row's cells do not come back in a row appended later.
    grid->AppendDataRow({4.0});
    EXPECT_EQ(Texts(grid->GetCols(0)), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(RowTexts(*grid, 3), (std::vector<std::string>{"4", "", "", ""}));

    // The remaining rows move up after each deletion, so row 1 three times empties the three-row
    // grid.
    grid->DeleteDataRow(1);
    grid->DeleteDataRow(1);
    grid->DeleteDataRow(1);
    EXPECT_FALSE(grid->HasData());
    EXPECT_EQ(grid->RowCount(), 2);
    // Even without values this makes a real row with a running number.
    grid->AppendDataRow({});
    EXPECT_EQ(RowTexts(*grid, 1), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(grid->Cells(0, 1), "1");
}

TEST_F(DataGridTest, DeletingOutsideTheDataRowsFails)
{
    grid->AppendDataRow({1.0});
    // With one data row only 1 is valid: 0 is the header, 2 lies past the end.
    for (int row : {0, 2, -1}) {
        try {
            grid->DeleteDataRow(row);
            ADD_FAILURE() << "no error for row " << row;
        } catch (const EInvalidGridOperation& e) {
            EXPECT_EQ(e.Message(), "Grid index out of range");
        }
    }
    // The failed calls must leave the data row untouched.
    EXPECT_EQ(grid->Cells(1, 1), "1");
}

TEST_F(DataGridTest, RowCountBelowTwoLeavesAnEmptyGrid)
{
    grid->AppendDataRow({1.0});
    grid->AppendDataRow({2.0});
    // The count cannot fall below the header and the hidden row, so 0 ends up as 2.
    grid->SetRowCount(0);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_FALSE(grid->HasData());
    EXPECT_EQ(grid->RowHeights(1), -1);
    EXPECT_TRUE(grid->GetCols(1).Empty());
    // Growing again turns the hidden row into a data row: 3 rows are the header and two empty data
    // rows.
    grid->SetRowCount(3);
    EXPECT_TRUE(grid->HasData());
    EXPECT_EQ(grid->RowHeights(1), grid->DefaultRowHeight());
    EXPECT_EQ(Texts(grid->GetCols(1)), (std::vector<std::string>{"", ""})) << "nothing survives an emptied grid";

    grid->Clear();
    EXPECT_FALSE(grid->HasData());
    EXPECT_EQ(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(grid->Cells(1, 0), "Vzdálenost") << "the header stays";
}

TEST_F(DataGridTest, FillingByColumnsAndByRows)
{
    // The header counts too, so this gives three data rows.
    grid->SetRowCount(4);
    int object = 0;
    TStrings column = List({"1", "2"});
    // The object belongs to item 1, which lands in row 2 because item 0 goes to row 1.
    column.SetObject(1, &object);
    grid->SetCols(1, column);
    EXPECT_EQ(Texts(grid->GetCols(1)), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(grid->Objects(1, 2), &object);

    // More values than rows: the rest is dropped; a shorter list leaves the rest.
    grid->SetCols(1, List({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Texts(grid->GetCols(1)), (std::vector<std::string>{"a", "b", "c"}));
    grid->SetCols(1, List({"x"}));
    EXPECT_EQ(Texts(grid->GetCols(1)), (std::vector<std::string>{"x", "b", "c"}));

    // Rows start after the numbering column.
    grid->SetRows(2, List({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(grid->Cells(0, 2), "");
    EXPECT_EQ(RowTexts(*grid, 2), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Without running numbers column 0 is ordinary data, and the row fills from there.
    grid->SetConsecNums(false);
    grid->SetRows(3, List({"n"}));
    EXPECT_EQ(grid->Cells(0, 3), "n");
    grid->SetConsecNums(true);

    // An empty list clears the row or column.
    grid->SetRows(2, TStrings());
    EXPECT_EQ(RowTexts(*grid, 2), (std::vector<std::string>{"", "", "", ""}));
    grid->SetCols(1, TStrings());
    EXPECT_EQ(Texts(grid->GetCols(1)), (std::vector<std::string>{"", "", ""}));
    // Clearing the column drops the objects along with the texts.
    EXPECT_EQ(grid->Objects(1, 2), nullptr);
    // The columns run from 0 to 4, so 5 is the first one outside.
    EXPECT_THROW(grid->SetCols(5, column), EInvalidGridOperation);
}

TEST_F(DataGridTest, FloatColumnRefusesLettersInTheEditor)
{
    grid->AppendDataRow({});
    TXInplaceEdit* editor = EditCell(1, 1);
    EXPECT_EQ(editor->EditStyle(), gesFloat);
    EXPECT_FALSE(editor->isReadOnly());
    // Of these seven keys the "x" and the second point are refused. The "e" passes, as an exponent
    // may follow, which leaves five changes to the text.
    Type(editor, "1x2.5.e");
    EXPECT_EQ(editor->text(), "12.5e");
    // The unfinished number reaches the cell as typed, without waiting for the editor to close.
    EXPECT_EQ(grid->Cells(1, 1), "12.5e");
    // Every keystroke that changed the text reached the host.
    ASSERT_EQ(edits.size(), 5u);
    EXPECT_EQ(edits.front(), (Edit{1, 1, "1"}));
    EXPECT_EQ(edits.back(), (Edit{1, 1, "12.5e"}));
}

TEST_F(DataGridTest, TypingInTheGridOpensTheEditorWithTheKey)
{
    // With this option the editor would already be open on the current cell, and the typed key
    // could not be seen to open it.
    grid->SetOptions(grid->Options() & ~GridOption(goAlwaysShowEditor));
    grid->SetEditorMode(false);
    grid->AppendDataRow({7.0});
    ASSERT_TRUE(grid->FocusCell(1, 1));
    EXPECT_FALSE(grid->EditorMode());
    // The editor may not have been created yet, so both no editor and a hidden one count as
    // closed.
    EXPECT_TRUE(grid->InplaceEditor() == nullptr || !grid->InplaceEditor()->isVisible());
    Type(grid, "3");
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(grid->InplaceEditor()->isVisible());
    EXPECT_EQ(grid->Cells(1, 1), "3") << "the typed key replaced the selected text";
    EXPECT_EQ(edits, (std::vector<Edit>{{1, 1, "3"}}));

    // Enter leaves editor mode; writing the current cell refreshes an open editor.
    Key(grid->InplaceEditor(), Qt::Key_Escape);
    // Escape went to the editor, while this goes to the grid itself; only the state after both is
    // checked.
    Key(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_FALSE(grid->InplaceEditor()->isVisible());
    // F2 opens the editor again, so that the write below has an open editor to refresh.
    Key(grid, Qt::Key_F2);
    grid->SetCells(1, 1, "8.25");
    EXPECT_EQ(grid->InplaceEditor()->text(), "8.25");
    EXPECT_EQ(edits.size(), 1u) << "writing a cell is no edit";
}

TEST_F(DataGridTest, F2BelongsToTheFocusedGridBeforeAnyCommandKey)
{
    // The shortcut map asks the focused widget first: accepting keeps an
    // application-wide F2 command from taking the key.
    QKeyEvent f2(QEvent::ShortcutOverride, Qt::Key_F2, Qt::NoModifier);
    // Key events start out accepted. Clearing that first means an accepted event was accepted by
    // the grid.
    f2.ignore();
    QApplication::sendEvent(grid, &f2);
    EXPECT_TRUE(f2.isAccepted());
    QKeyEvent saveAs(QEvent::ShortcutOverride, Qt::Key_F2, Qt::ShiftModifier);
    saveAs.ignore();
    QApplication::sendEvent(grid, &saveAs);
    // F2 with Shift stays free for a command of the application.
    EXPECT_FALSE(saveAs.isAccepted());
}

TEST_F(DataGridTest, DropDownColumnOffersItsItemsAndReportsTheChoice)
{
    // The second value is the index of "cm" in the unit list.
    grid->AppendDataRow({1.0, 0});
    int opened = 0;
    grid->BeforePopupList = [&](TCustomDataGrid*, int col, int row, TStrings& items) {
        EXPECT_EQ(col, 2);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(Texts(items), (std::vector<std::string>{"cm", "in", "m"}));
        ++opened;
    };
    TXInplaceEdit* editor = EditCell(2, 1);
    // Read-only for the keyboard, so that a choice can come only from the list.
    EXPECT_TRUE(editor->isReadOnly());
    Type(editor, "mm");
    EXPECT_EQ(editor->text(), "cm") << "typing does not change a drop-down cell";

    editor->DropDown();
    ASSERT_TRUE(editor->ListVisible());
    QListWidget* list = editor->PopupList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "m");
    EXPECT_EQ(list->currentRow(), 0) << "the cell's item is selected";
    EXPECT_LE(list->height(), 8 * list->sizeHintForRow(0) + 4);
    list->setCurrentRow(2);
    // True takes the selected item into the cell and reports it as an edit; false closes without
    // taking it.
    editor->CloseUp(true);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(grid->Cells(2, 1), "m");
    EXPECT_EQ(edits, (std::vector<Edit>{{2, 1, "m"}}));

    // Esc closes without taking the selection.
    editor->DropDown();
    editor->PopupList()->setCurrentRow(1);
    Key(editor->PopupList(), Qt::Key_Escape);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(grid->Cells(2, 1), "m");

    // With the list closed, Up and Down step through the items at once.
    Key(editor, Qt::Key_Up);
    // One step up from "m" in the order cm, in, m. It counts as an edit like a choice from the
    // open list.
    EXPECT_EQ(grid->Cells(2, 1), "in");
    EXPECT_EQ(edits.back(), (Edit{2, 1, "in"}));
}

TEST_F(DataGridTest, HostMayRefillTheListBeforeItOpens)
{
    grid->AppendDataRow({1.0});
    grid->BeforePopupList = [](TCustomDataGrid*, int, int, TStrings& items) {
        // The handler gets the items by reference, so its twenty entries replace the column's
        // three for this opening.
        items.Clear();
        for (int i = 0; i < 20; ++i)
            items.Add("Function " + std::to_string(i));
    };
    TXInplaceEdit* editor = EditCell(2, 1);
    editor->DropDown();
    QListWidget* list = editor->PopupList();
    ASSERT_EQ(list->count(), 20);
    EXPECT_EQ(list->height(), 8 * list->sizeHintForRow(0) + 4) << "at most eight items show";
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The list is placed in screen coordinates, so the editor's lower edge is mapped to them
    // first.
    EXPECT_EQ(list->geometry().top(), editor->mapToGlobal(QPoint(0, editor->height())).y()) << "below the cell";
    editor->CloseUp(false);

    // Near the bottom of the screen the list opens above the cell.
    const QRect screen = editor->screen()->availableGeometry();
    // Moves the window so that the cell's lower edge ends about 10 pixels above the bottom of the
    // screen, by subtracting the grid's offset, the header and the row's bottom edge. Eight list
    // rows no longer fit below it. Model row 0 is grid row 1, as the model has no header row.
    window.move(window.x(), screen.bottom() - grid->y() - grid->visualRect(grid->model()->index(0, 2)).bottom() -
                                grid->horizontalHeader()->height() - 10);
    QApplication::processEvents();
    editor->DropDown();
    // QRect::bottom() is top + height - 1, hence the 1.
    EXPECT_EQ(list->geometry().bottom() + 1, editor->mapToGlobal(QPoint(0, 0)).y()) << "above the cell";
    editor->CloseUp(false);
}

TEST_F(DataGridTest, UserButtonShowsTheTextBeforeTheBar)
{
    grid->AppendDataRow({1.0, 0, 0xFF});
    grid->OnUserButtonClick = [](TCustomDataGrid*, int col, int row, std::string& data, bool& accept) {
        EXPECT_EQ(col, 3);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(data, "FF");
        data = "FF0000FF|Red";
        accept = true;
    };
    TXInplaceEdit* editor = EditCell(3, 1);
    EXPECT_FALSE(editor->isReadOnly()) << "a user-edit cell can be typed in";
    // Ctrl+Enter presses the cell's button from the keyboard.
    Key(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(3, 1), "FF0000FF");
    EXPECT_EQ(editor->text(), "FF0000FF");
    // The host is told the whole text, including the part behind the bar that the cell and editor
    // leave out.
    EXPECT_EQ(edits, (std::vector<Edit>{{3, 1, "FF0000FF|Red"}}));

    // Typing in a hexadecimal user-edit cell takes only hexadecimal digits.
    editor->selectAll();
    Type(editor, "a1g");
    // The "g" is refused, and the accepted letter keeps its lower case.
    EXPECT_EQ(grid->Cells(3, 1), "a1");

    // A refused click changes nothing; a gbsUser cell cannot be typed in.
    grid->OnUserButtonClick = [](TCustomDataGrid*, int, int, std::string& data, bool& accept) {
        data = "00";
        // The changed data must be thrown away when accept is false.
        accept = false;
    };
    Key(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(grid->Cells(3, 1), "a1");
    editor = EditCell(4, 1);
    EXPECT_TRUE(editor->isReadOnly());
    Type(editor, "abc");
    EXPECT_EQ(grid->Cells(4, 1), "");
}

TEST_F(DataGridTest, DropDownGridExchangesItsDataThroughTheOwnersEvents)
{
    TGridColumn* position = grid->Columns().Items(4);
    // Turns the note column into one that opens a drop-down grid, which OnSetGridData fills on
    // opening and OnGetGridData reads back when the entry is taken.
    position->SetButtonStyle(gbsEllipsis);
    grid->AppendDataRow({1.0, 0, 0, QString("(1, 2, 3)")});
    std::vector<TCustomDataGrid*> senders;
    grid->OnSetGridData = [&](TCustomDataGrid* popup, int col, int row, const std::string& data) {
        senders.push_back(popup);
        EXPECT_EQ(col, 4);
        EXPECT_EQ(row, 1);
        EXPECT_EQ(data, "(1, 2, 3)");
        popup->ResetColumns();
        popup->Columns().Items(0)->SetFixed(true);
        popup->Columns().Items(0)->SetWidth(24);
        popup->Columns().Add()->SetEditStyle(gesFloat);
        // The header row counts even though it is not shown, so three values need four rows.
        popup->SetRowCount(4);
        const char* names[] = {"x", "y", "z"};
        for (int r = 1; r <= 3; ++r) {
            popup->SetCells(0, r, names[r - 1]);
            popup->SetCells(1, r, std::to_string(r));
        }
    };
    grid->OnGetGridData = [&](TCustomDataGrid* popup, int, int, std::string& data) {
        senders.push_back(popup);
        data = "(" + popup->Cells(1, 1) + ", " + popup->Cells(1, 2) + ", " + popup->Cells(1, 3) + ")";
    };
    TXInplaceEdit* editor = EditCell(4, 1);
    ASSERT_NE(grid->PopupGrid(), nullptr);
    grid->TogglePopupGrid();
    ASSERT_TRUE(grid->PopupGridVisible());
    TPopupGrid* popup = grid->PopupGrid();
    // The drop-down grid is a child of the window, so the editor's lower edge is mapped to the
    // window and not to the screen.
    EXPECT_EQ(popup->geometry().top(), editor->mapTo(&window, QPoint(0, editor->height())).y());
    EXPECT_FALSE(popup->HasOption(goHeaderVisible));

    // The drop-down grid's own editor is open on its first value.
    TXInplaceEdit* inner = popup->InplaceEditor();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(popup->Col(), 1);
    inner->selectAll();
    Type(inner, "7.5");
    // Enter in the inner editor takes the values and closes the drop-down grid.
    Key(inner, Qt::Key_Return);
    EXPECT_FALSE(grid->PopupGridVisible());
    EXPECT_EQ(grid->Cells(4, 1), "(7.5, 2, 3)");
    // The keys typed inside the drop-down grid are not reported one by one: the host sees a single
    // edit with the complete text.
    EXPECT_EQ(edits, (std::vector<Edit>{{4, 1, "(7.5, 2, 3)"}}));
    // One call for filling and one for reading back, both with the drop-down grid as sender.
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], popup);
    EXPECT_EQ(senders[1], popup);

    // Esc closes without change.
    grid->TogglePopupGrid();
    ASSERT_TRUE(grid->PopupGridVisible());
    Key(popup->InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid->PopupGridVisible());
    EXPECT_EQ(edits.size(), 1u);
}

TEST_F(DataGridTest, TheDropDownGridGoesWithItsGrid)
{
    grid->Columns().Items(4)->SetButtonStyle(gbsEllipsis);
    grid->AppendDataRow({1.0});
    EditCell(4, 1);
    grid->TogglePopupGrid();
    // A QPointer turns null when its object is destroyed, which makes the deletion visible below.
    QPointer<TPopupGrid> popup = grid->PopupGrid();
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(popup->parentWidget(), &window) << "a control of the form";
    // The drop-down grid's parent is the window, which lives on, so Qt's parent rule would not
    // remove it here: the grid has to do so itself.
    delete grid;
    grid = nullptr;
    EXPECT_TRUE(popup.isNull());
}

TEST_F(DataGridTest, KeyboardNavigationStaysInTheDataCells)
{
    for (int i = 0; i < 3; ++i)
        grid->AppendDataRow({double(i)});
    // Lets Tab and Shift+Tab move between cells.
    grid->SetOptions(grid->Options() | GridOption(goTabs));
    ASSERT_TRUE(grid->FocusCell(1, 1));
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int col;
        int row;
    };
    // Each step starts where the one before it ended, so the order is part of the test. The data
    // cells are columns 1 to 4 and rows 1 to 3: Tab at (4, 2) goes on to (1, 3), and Shift+Tab
    // returns from there.
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 1, 1},      // not into the fixed column
        {Qt::Key_Up, Qt::NoModifier, 1, 1},        // not into the header
        {Qt::Key_Down, Qt::NoModifier, 1, 2},
        {Qt::Key_End, Qt::NoModifier, 4, 2},
        {Qt::Key_Tab, Qt::NoModifier, 1, 3},       // wraps to the next row
        {Qt::Key_Backtab, Qt::ShiftModifier, 4, 2},
        {Qt::Key_Home, Qt::NoModifier, 1, 2},
        {Qt::Key_End, Qt::ControlModifier, 4, 3},
        {Qt::Key_Tab, Qt::NoModifier, 1, 1},       // after the last row to row 1
        {Qt::Key_PageDown, Qt::NoModifier, 1, 3},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1},
    };
    for (const Step& step : steps) {
        Key(grid, step.key, step.modifiers);
        EXPECT_EQ(grid->Col(), step.col) << "key " << std::hex << step.key;
        EXPECT_EQ(grid->Row(), step.row) << "key " << std::hex << step.key;
    }

    // The host may refuse a move.
    grid->OnSelectCell = [](TCustomDataGrid*, int, int row, bool& canSelect) { canSelect = row != 2; };
    // Row 2 is refused, and the grid stays in row 1 instead of skipping on to row 3.
    Key(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(DataGridTest, EditorKeysPassNavigationToTheGrid)
{
    grid->AppendDataRow({1.0});
    grid->AppendDataRow({2.0});
    TXInplaceEdit* editor = EditCell(1, 1);
    // Sent to the editor, which has no use for Down in its single line and hands it to the grid.
    Key(editor, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(editor->isVisible()) << "the editor moved with the cell";
    EXPECT_EQ(editor->text(), "2");
    // Right at the end of the text moves on; within the text it moves the caret.
    editor->setCursorPosition(0);
    // Moves the caret from 0 to 1, the end of "2"; only the second press leaves the cell.
    Key(editor, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 1);
    Key(editor, Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(DataGridTest, ClicksMoveTheCurrentCellAndOpenTheEditor)
{
    // An editor that is always shown would hide the difference between the first and second click
    // below.
    grid->SetOptions(grid->Options() & ~GridOption(goAlwaysShowEditor));
    grid->SetEditorMode(false);
    grid->AppendDataRow({1.0});
    grid->AppendDataRow({2.0});
    ASSERT_TRUE(grid->FocusCell(1, 1));
    auto click = [this](int col, int row) {
        // The model leaves out the header, so grid row 2 is model row 1. The rectangle is in
        // viewport coordinates, where the events are sent.
        const QPoint point = grid->visualRect(grid->model()->index(row - 1, col)).center();
        QMouseEvent press(QEvent::MouseButtonPress, point, grid->viewport()->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, grid->viewport()->mapToGlobal(point), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &release);
    };
    click(0, 2);
    EXPECT_EQ(grid->Col(), 1) << "a fixed cell does not become current";
    EXPECT_EQ(grid->Row(), 1);
    // The first click only makes the cell current; the second, on what is now the current cell,
    // opens the editor.
    click(1, 2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(grid->EditorMode());
    click(1, 2);
    ASSERT_TRUE(grid->EditorMode());
    TXInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(editor->text(), "2");
    // An open editor moves with a click on another cell.
    click(1, 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "1");
    // The editor has to lie exactly over the cell it edits, here grid row 1.
    EXPECT_EQ(editor->geometry().topLeft(), grid->visualRect(grid->model()->index(0, 1)).topLeft());
}

TEST_F(DataGridTest, HostCanForbidEditing)
{
    grid->AppendDataRow({1.0});
    // Refuses column 1 only. The refusal must hold both for opening the editor by call and for
    // opening it by typing.
    grid->OnCanEditModify = [](TCustomDataGrid*, int col, int, bool& canModify) { canModify = col != 1; };
    ASSERT_TRUE(grid->FocusCell(1, 1));
    grid->SetEditorMode(true);
    EXPECT_TRUE(grid->InplaceEditor() == nullptr || !grid->InplaceEditor()->isVisible());
    // The key goes to the grid, as no editor is open, and must neither change the cell nor be
    // reported.
    Type(grid, "5");
    EXPECT_EQ(grid->Cells(1, 1), "1");
    EXPECT_TRUE(edits.empty());
}

} // namespace
