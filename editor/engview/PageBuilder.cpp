/*
 * Turns a page's table of rows into widgets, arranged in page columns, sections and grid rows.
 * Build takes the rows in table order; for each, AddRow finds or creates the section, has
 * CreateControl make the widget, places it and lets Connect attach the handlers, while spinners
 * take a shorter way of their own. A section remembers its next free row and the last place used,
 * so a row can continue the line before it. The order of the table therefore matters, and a
 * spinner must follow its edit. Finished controls collect by name in FControls, and mistakes in a
 * table raise an exception.
 */
#include "editor/engview/PageBuilder.h"

#include "components/MeasuredEdit.h"
#include "components/XMaskedEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVPathEdit.h"
#include "editor-controls/CRVUpDown.h"
#include "support/Exception.h"

#include <QGridLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Grid columns of one column pair: caption, control, unit and spinner.
constexpr int ColumnsPerPair = 3;

// NaN marks a number the row leaves out, so 0 stays usable as a limit or default. NaN never equals
// itself, hence the test with isnan.
bool Given(double note) { return !std::isnan(note); }

}  // namespace

QString PageText(const char* text) { return text ? QCoreApplication::translate("TPageRow", text) : QString(); }

// The whole list is translated before it is split, so a translation must keep the bars and the
// order of the items. The test for empty text matters: splitting an empty string would give one
// blank item instead of none.
QStringList SplitItems(const char* items)
{
    return items && *items ? PageText(items).split(u'|') : QStringList();
}

TPageBuilder::TPageBuilder(QWidget* page, TPageBuildContext context) : FPage(page), FContext(std::move(context))
{
    // A horizontal layout already on the page is reused and its columns are taken over, so a
    // further builder adds below what is there. Groups are not taken over: the same caption would
    // get a new box.
    FLayout = qobject_cast<QHBoxLayout*>(page->layout());
    if (!FLayout)
        FLayout = new QHBoxLayout(page);
    for (int i = 0; i < FLayout->count(); ++i)
        if (auto* column = qobject_cast<QVBoxLayout*>(FLayout->itemAt(i)->layout()))
            FColumns.push_back(column);
}

// Creates the columns up to the index as well: asking for 2 on an empty page makes 0, 1 and 2,
// which share the width equally.
QVBoxLayout* TPageBuilder::PageColumn(int index)
{
    while (static_cast<int>(FColumns.size()) <= index) {
        auto* column = new QVBoxLayout();
        // The stretch at the end keeps the sections at the top of the page.
        column->addStretch(1);
        FLayout->addLayout(column, 1);
        FColumns.push_back(column);
    }
    return FColumns[index];
}

QWidget* TPageBuilder::Group(std::string_view caption) const
{
    const auto found = FGroups.find(caption);
    return found == FGroups.end() ? nullptr : found->second.Box;
}

// Rows with the same group caption share one box, which stays in the column where it was first
// made, whatever column later rows name. Rows without a group share a frameless block until a
// named group or another column comes between them.
TPageBuilder::TSection& TPageBuilder::SectionFor(const char* group, int pageColumn)
{
    QVBoxLayout* column = PageColumn(pageColumn);
    // The place just before the closing stretch: with two sections and the stretch the count is 3,
    // and the new section goes in at 2.
    const int position = column->count() - 1;
    if (group) {
        FLoose = nullptr;
        auto found = FGroups.find(std::string_view(group));
        if (found != FGroups.end())
            return found->second;
        auto* box = new QGroupBox(PageText(group), FPage);
        auto* grid = new QGridLayout(box);
        // Two pairs fill grid columns 0 to 5; column 6 takes the spare width.
        grid->setColumnStretch(ColumnsPerPair * 2, 1);
        column->insertWidget(position, box);
        return FGroups.emplace(group, TSection{box, grid}).first->second;
    }
    if (!FLoose || FLooseColumn != pageColumn) {
        FLooseColumn = pageColumn;
        auto* block = new QWidget(FPage);
        auto* grid = new QGridLayout(block);
        grid->setColumnStretch(ColumnsPerPair * 2, 1);
        grid->setContentsMargins(0, 0, 0, 0);
        // FLoose, set below, points into FGroups, so that container must keep its elements in
        // place when it grows.
        column->insertWidget(position, block);
        // Loose blocks are kept by their position: an empty name never clashes with a group.
        FLoose = &FGroups.emplace("\x01" + std::to_string(FGroups.size()), TSection{block, grid}).first->second;
    }
    return *FLoose;
}

void TPageBuilder::Build(std::span<const TPageRow> rows)
{
    for (const TPageRow& row : rows)
        AddRow(row);
}

// The name must be set and unique within this builder, since spinners and the form find controls
// by it. When a row throws, the widgets of earlier rows stay on the page.
void TPageBuilder::AddRow(const TPageRow& row)
{
    if (FControls.contains(std::string_view(row.Name)))
        throw Exception(Format("Control %s is listed twice", row.Name));
    // This runs for spinners too, so a spinner row should name the group and column of its edit:
    // another group would open a section that the spinner never appears in.
    TSection& section = SectionFor(row.Group, row.Notes.PageColumn);
    TBuiltControl built;

    if (row.Kind == rkUpDown) {
        const auto buddy = FControls.find(std::string_view(row.Notes.Buddy ? row.Notes.Buddy : ""));
        if (buddy == FControls.end())
            throw Exception(Format("Spinner %s: no buddy %s", row.Name, row.Notes.Buddy ? row.Notes.Buddy : ""));
        auto* spinner = new TCRVUpDown(section.Box);
        spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        spinner->setObjectName(QString::fromUtf8(row.Name));
        spinner->SetID(row.ID);
        // The smallest int means "not given" for both limits, the upper one included.
        if (row.Notes.SpinMin != std::numeric_limits<int>::min())
            spinner->SetMin(row.Notes.SpinMin);
        if (row.Notes.SpinMax != std::numeric_limits<int>::min())
            spinner->SetMax(row.Notes.SpinMax);
        // Only number edits get a trailer, the small layout behind the edit that holds its unit
        // and spinner.
        const auto trailer = FTrailers.find(buddy->first);
        if (trailer == FTrailers.end())
            throw Exception(Format("Spinner %s: %s is no number edit", row.Name, row.Notes.Buddy));
        trailer->second->addWidget(spinner);
        spinner->SetBuddy(qobject_cast<QLineEdit*>(buddy->second.Control));
        spinner->setEnabled(!row.Notes.Disabled);
        if (row.ID && FContext.ParameterPath)
            spinner->setToolTip(QString::fromStdString(FContext.ParameterPath(row.ID)));
        // Noted with the edit as well, so that enabling or disabling the edit by name takes its
        // spinner along.
        buddy->second.Spinner = spinner;
        built.Control = spinner;
        built.Caption = buddy->second.Caption;
        FControls.emplace(row.Name, built);
        return;
    }

    if (row.Kind == rkButton) {
        // Buttons of one row sit side by side in a bar of their own.
        QPushButton* button = static_cast<QPushButton*>(CreateControl(row, section, built));
        button->setObjectName(QString::fromUtf8(row.Name));
        button->setEnabled(!row.Notes.Disabled);
        if (row.Notes.Tag != 0)
            button->setProperty("Tag", row.Notes.Tag);
        // A button joins the bar only if it asks for the same row and the row before it was a
        // button too; any other control in between has closed the bar.
        if (!row.Notes.SameRow || !section.Buttons) {
            section.Buttons = new QHBoxLayout();
            section.Buttons->addStretch(1);
            section.LastRow = section.Row++;
            section.Grid->addLayout(section.Buttons, section.LastRow, 0, 1, -1);
        }
        // Inserted before the stretch, so the buttons line up from the left in table order.
        section.Buttons->insertWidget(section.Buttons->count() - 1, button);
        built.Control = button;
        FControls.emplace(row.Name, built);
        Connect(row, button);
        return;
    }
    section.Buttons = nullptr;

    int gridRow, pair;
    // The next pair starts three grid columns further: pair 1 has its caption in column 3, its
    // control in 4 and its unit in 5. The grid is laid out for two pairs. The first row of a
    // section has nothing to continue and starts a new line.
    if (row.Notes.SameRow && section.LastRow >= 0) {
        gridRow = section.LastRow;
        pair = section.LastColumn + 1;
    } else {
        gridRow = section.Row;
        pair = 0;
    }
    if (row.Notes.ColumnTitle) {
        // A heading takes the free row and pushes its control one down: with row 4 free, the
        // heading stands in 4 and the control in 5. A neighbour on the same line puts its own
        // heading into row 4 too, but cannot open a heading row, because its line is already
        // fixed.
        if (section.TitleRow < 0 || (!row.Notes.SameRow && section.TitleRow != gridRow - 1)) {
            if (row.Notes.SameRow)
                throw Exception(Format("Control %s: a heading needs a row of its own", row.Name));
            section.TitleRow = gridRow++;
        }
        auto* title = new QLabel(PageText(row.Notes.ColumnTitle), section.Box);
        section.Grid->addWidget(title, section.TitleRow, pair * ColumnsPerPair + 1, 1, 2);
    }
    section.LastRow = gridRow;
    section.LastColumn = pair;
    // Row stays the first free row; it does not move when a control joins an existing line.
    section.Row = std::max(section.Row, gridRow + 1);

    QWidget* control = CreateControl(row, section, built);
    control->setObjectName(QString::fromUtf8(row.Name));
    control->setEnabled(!row.Notes.Disabled);
    if (row.Notes.Tag != 0)
        control->setProperty("Tag", row.Notes.Tag);
    if (row.ID && FContext.ParameterPath)
        control->setToolTip(QString::fromStdString(FContext.ParameterPath(row.ID)));

    const int column = pair * ColumnsPerPair;
    // Texts, memos and groups reach to the free column at the right.
    const int toEnd = ColumnsPerPair * 2 + 1 - column;
    const bool ownText = row.Kind == rkCheck || row.Kind == rkRadio || row.Kind == rkLabel;
    if (ownText || row.Kind == rkMemo) {
        // Controls that carry their own text take the caption's place as well.
        if (row.Kind == rkMemo && row.Caption) {
            // The caption stands above the memo: with the caption in row 2 the memo moves to row
            // 3, and row 4 is the next free one.
            built.Caption = new QLabel(PageText(row.Caption), section.Box);
            section.Grid->addWidget(built.Caption, gridRow, column, 1, toEnd);
            gridRow = section.Row++;
        }
        // A check box spans only its own pair, which leaves room for a second one beside it.
        section.Grid->addWidget(control, gridRow, column, 1, row.Kind == rkCheck ? ColumnsPerPair : toEnd);
    } else {
        // A second control on a line shows no caption of its own; its caption cell stays empty and
        // built.Caption stays null.
        if (row.Caption && !(row.Notes.SameRow && pair > 0)) {
            built.Caption = new QLabel(PageText(row.Caption), section.Box);
            built.Caption->setBuddy(control);
            section.Grid->addWidget(built.Caption, gridRow, column);
        }
        if (row.Kind == rkText || row.Kind == rkPath) {
            section.Grid->addWidget(control, gridRow, column + 1, 1, toEnd - 1);
        } else {
            section.Grid->addWidget(control, gridRow, column + 1);
            // Made even without a unit, because a later spinner row looks for it by the edit's
            // name.
            auto* trailer = new QHBoxLayout();
            trailer->setSpacing(2);
            section.Grid->addLayout(trailer, gridRow, column + 2);
            FTrailers.emplace(row.Name, trailer);
            if (built.Unit)
                trailer->addWidget(built.Unit, 0, Qt::AlignVCenter);
        }
    }
    built.Control = control;
    FControls.emplace(row.Name, built);
    // Connected last, so that setting the control up does not call the page's handlers.
    Connect(row, control);
}

// Makes the widget and sets what belongs to its kind; placing it, naming it and filling in
// built.Control are left to AddRow. Only number edits add something to built, their unit.
QWidget* TPageBuilder::CreateControl(const TPageRow& row, TSection& section, TBuiltControl& built)
{
    const QString caption = PageText(row.Caption);
    switch (row.Kind) {
    case rkMeasured:
    case rkInteger: {
        auto* edit = new TMeasuredEdit(section.Box);
        // Numbers keep the edit's designed width; texts take what the row leaves.
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        edit->SetEditStyle(row.Kind == rkInteger ? gesInt : gesFloat);
        edit->SetID(row.ID);
        TConvType unit = row.Unit;
        // A unit of 0 means the parameter's own default, asked from the context; NoUnit suppresses
        // the unit even if the parameter has one.
        if (unit == 0 && row.ID && FContext.DefaultUnit)
            unit = FContext.DefaultUnit(row.ID);
        if (unit != 0 && unit != NoUnit) {
            built.Unit = new TMeasure(section.Box);
            built.Unit->setObjectName(QString::fromUtf8(row.Name) + QStringLiteral("Unit"));
            // Family and unit are designed values: set before the edit is linked.
            built.Unit->SetFamily(ConvFamily(unit));
            built.Unit->SetMeasure(unit);
            edit->SetMeasureControl(built.Unit);
        }
        if (Given(row.Notes.Min))
            edit->SetMinValue(row.Notes.Min);
        if (Given(row.Notes.Max))
            edit->SetMaxValue(row.Notes.Max);
        edit->SetRangeChecking(row.Notes.RangeChecking);
        if (Given(row.Notes.Default)) {
            edit->SetDefaultValue(row.Notes.Default);
            edit->SetHasDefaultValue(dvFixed);
        }
        // This only shows the button; Connect attaches its click.
        if (row.Notes.Button)
            edit->SetHasButton(true);
        return edit;
    }
    case rkText: {
        auto* edit = new TXMaskedEdit(section.Box);
        edit->SetID(row.ID);
        if (row.Notes.Button)
            edit->SetHasButton(true);
        return edit;
    }
    case rkPath: {
        auto* edit = new TCRVPathEdit(section.Box);
        edit->SetID(row.ID);
        return edit;
    }
    case rkCheck: {
        auto* box = new TCRVCheckBox(caption, section.Box);
        box->SetID(row.ID);
        box->setTristate(row.Notes.AllowGrayed);
        return box;
    }
    case rkRadio: {
        auto* group = new TCRVRadioGroup(caption, section.Box);
        group->SetID(row.ID);
        group->SetColumns(row.Notes.Columns);
        group->SetItems(SplitItems(row.Notes.Items));
        return group;
    }
    case rkMemo: {
        auto* memo = new TCRVMemo(section.Box);
        memo->SetID(row.ID);
        return memo;
    }
    case rkButton:
        return new QPushButton(caption, section.Box);
    case rkLabel:
        return new QLabel(caption, section.Box);
    // AddRow makes spinners itself, so one arriving here ends in the exception below.
    case rkUpDown:
        break;
    }
    throw Exception(Format("Control %s: unknown kind", row.Name));
}

// The casts are unchecked and rely on the classes CreateControl picks for each kind, so the two
// switches must change together.
void TPageBuilder::Connect(const TPageRow& row, QWidget* control)
{
    if (row.Notes.Button) {
        const TControlHandler click = FContext.Handler(row.Notes.Button);
        // Notes.Button names the click's handler and may stand only on rows whose control is a
        // TXCustomMaskedEdit.
        static_cast<TXCustomMaskedEdit*>(control)->OnButtonClick = click;
    }
    if (!row.Handler)
        return;
    const TControlHandler handler = FContext.Handler(row.Handler);
    switch (row.Kind) {
    case rkMeasured:
    case rkInteger:
    case rkText:
    case rkPath:
        // The lambda holds its own copy of the handler, so it outlives the builder, and the
        // connection ends with the control. textChanged also fires when code sets the text, so
        // filling the page calls the handler too.
        QObject::connect(static_cast<QLineEdit*>(control), &QLineEdit::textChanged, control,
                         [handler, control] { handler(control); });
        break;
    case rkCheck:
        QObject::connect(static_cast<QCheckBox*>(control), &QCheckBox::stateChanged, control,
                         [handler, control] { handler(control); });
        break;
    case rkRadio:
        static_cast<TCRVRadioGroup*>(control)->SetOnClick([handler, control](TXPRadioGroup&) { handler(control); });
        break;
    case rkMemo:
        QObject::connect(static_cast<QPlainTextEdit*>(control), &QPlainTextEdit::textChanged, control,
                         [handler, control] { handler(control); });
        break;
    case rkButton:
        QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, control,
                         [handler, control] { handler(control); });
        break;
    // A label has no event to attach to, so a handler in its row is reported while the page is
    // built.
    case rkLabel:
    case rkUpDown:
        throw Exception(Format("Control %s takes no handler", row.Name));
    }
}
