// The engine controllers page of the vehicle editor window: the list of cab
// controls present (its slide-out container offers those that may still be
// added), the values of the selected control by behaviour class, the two
// controls a combined control links, and the notch grid of a continuous
// control with the evenly stepped notches.
#include "editor/engview/FrmEngView.h"

#include "components/ContainerListbox.h"
#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "model/EngineControllers.h"
#include "model/Engine.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Translate.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The grid's columns from left to right. Setup adds the columns in this order, and NotchEdit and
// BeforeTokenList tell the cells apart by these numbers, so a new column has to go into the same
// position in both places.
enum TNotchColumn { ncNumber, ncValue, ncSmooth, ncToken };

// The entries of both link boxes, separated by bars. An entry's position is the number stored in
// the combined control, so the second entry is stored as 1 and reordering the text would change
// what stored numbers mean.
const char* const LinkItems = QT_TRANSLATE_NOOP("TPageRow", "Ovl. rychlosti|Dynamická br.|Vlaková br.|Nezávislá br.");

// clang-format off
const TPageRow EngineControllersRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Vypnutí"), rkButton, "BtnDelEngineController", 0, "BtnDelEngineControllerClick", 0,
     {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Hodnota"), QT_TRANSLATE_NOOP("TPageRow", "&Min:"), rkMeasured, "EdCtrlMinOrOff", 0, "EdCtrlMinOrOffChange", NoUnit,
     {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Hodnota"), QT_TRANSLATE_NOOP("TPageRow", "Ma&x:"), rkMeasured, "EdCtrlMaxOrOn", 0, "EdCtrlMaxOrOnChange", NoUnit,
     {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Hodnota"), QT_TRANSLATE_NOOP("TPageRow", "Krok:"), rkMeasured, "EdCtrlStepOrSplit", 0, "EdCtrlStepOrSplitChange", NoUnit,
     {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Hodnota"), QT_TRANSLATE_NOOP("TPageRow", "Start:"), rkMeasured, "EdCtrlDef", 0, "EdCtrlDefChange", NoUnit, {.Disabled = true, .PageColumn = 1}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", ""), rkLabel, "LblControlType", 0, nullptr, NoUnit, {.PageColumn = 1}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Řadící stupně:"), rkInteger, "EdNumNotches", 0, "EdNumNotchesChange", NoUnit,
     {.Disabled = true, .PageColumn = 2}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Řadící stupně:"), rkUpDown, "UpdNumNotches", 0, nullptr, 0,
     {.Buddy = "EdNumNotches", .SpinMin = 0, .Disabled = true, .PageColumn = 2}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Zachov. hodnoty"), rkCheck, "CbxKeepNotchValues", 0, nullptr, 0, {.Disabled = true, .PageColumn = 2}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Vypočítat Krok/Rozsah "), rkButton, "BtnCalcStepNotches", 0, "BtnCalcStepNotchesClick", 0,
     {.Disabled = true, .PageColumn = 2}},
};
// clang-format on

// The caption labels of the value group by behaviour class: minimum, maximum, step.
struct TValueLabels {
    const char* Min;
    const char* Max;
    const char* Step;
};
// ShowSelected indexes this table with the control's TControllerType, so the rows must keep the
// order of that enumeration; ControlClassNames below depends on the same order. The digits of the
// second row are not marked for translation, and translate returns a text it has no entry for
// unchanged.
const TValueLabels ValueLabels[] = {
    {QT_TRANSLATE_NOOP("TFrmEngView", "&Vypnuto:"), QT_TRANSLATE_NOOP("TFrmEngView", "&Zapnuto:"), QT_TRANSLATE_NOOP("TFrmEngView", "n/a")},
    {"&1:", "&2:", "&3:"},
    {QT_TRANSLATE_NOOP("TFrmEngView", "&min:"), QT_TRANSLATE_NOOP("TFrmEngView", "m&ax:"), QT_TRANSLATE_NOOP("TFrmEngView", "&Krok:")},
    {QT_TRANSLATE_NOOP("TFrmEngView", "&min:"), QT_TRANSLATE_NOOP("TFrmEngView", "m&ax:"), QT_TRANSLATE_NOOP("TFrmEngView", "&Dělení:")},
};
const char* const ControlClassNames[] = {"TwoStateControl", "TriStateControl", "VarControl", "CombinedControl"};

// The position is the stored flag: 0 for the first entry, 1 for the second. NotchEdit recognises
// the choice by its translated text, so the list and the comparison both go through SmoothItem.
const char* const SmoothItems[] = {QT_TRANSLATE_NOOP("TFrmEngView", "aretace"), QT_TRANSLATE_NOOP("TFrmEngView", "plynulý")};

std::string SmoothItem(int index) { return QCoreApplication::translate("TFrmEngView", SmoothItems[index]).toStdString(); }

std::string ControllerName(int controller)
{
    return QCoreApplication::translate("EngineControllers", EngineControllerNames[static_cast<size_t>(controller)]).toStdString();
}

// Packs the enumeration value itself into pointer-sized item data, so the result must not be
// dereferenced. Container entries carry this value, whereas entries of the list carry a
// TEngineControl pointer; InsertController and BtnDelEngineControllerClick exchange one for the
// other.
void* ControllerObject(TEngineController controller)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(controller));
}

// The caption label that names a control.
QLabel* CaptionOf(QWidget* control)
{
    if (!control || !control->parentWidget())
        return nullptr;
    // Only labels in the control's own parent are examined, and the buddy decides, not the
    // position. Without a match the result is null, which the callers test before using it.
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == control)
            return label;
    return nullptr;
}

// A number as the grid and the edits show it.
QString NumberText(double value) { return QString::number(value, 'g', 15); }

// Keeps the page in step with the control selected in the list. An entry's item data points to the
// control, and edits are written to that control at once. When code rather than the user changes
// the widgets, it holds a TUpdateGuard: the change handlers return while Updating() is above zero,
// otherwise showing a value would be taken for an edit.
class TEngineControllersPage : public QObject {
public:
    // Registers the page's handlers; Setup adds the controls the table cannot describe.
    explicit TEngineControllersPage(TFrmEngView& view);
    // Needs the controls that BuildPage makes from the table, and has to run before Fill, which
    // uses the list, grid and groups made here.
    void Setup(QWidget* page);

    // Rebuilds the list and the container from the engine and selects the first control; an
    // earlier selection is not restored.
    void Fill();

private:
    void FillAvailables();
    TEngineControllers* Controllers() const { return FView.Engine()->GetControllers(); }
    TEngineControl* Selected() const;
    void SetValueGroupEnabled(bool enabled);
    void SetNotchAreaEnabled(bool enabled);
    void SetCombinedEnabled(bool enabled);
    void ShowSelected();
    void FillNotchRow(const TNotch* notch, double value);

    void LbxEngineControllersClick();
    void InsertController(void* object);
    void BtnDelEngineControllerClick();
    void ValueChange(QObject* sender, int index);
    void EdCtrlDefChange(QObject* sender);
    void CbxComCtrlLinkChange(QComboBox* box);
    void EdNumNotchesChange();
    void BtnCalcStepNotchesClick();
    void NotchEdit(int col, int row, const std::string& text);
    void BeforeTokenList(int row, TStrings& items);

    TMeasuredEdit* Edit(const char* name) const { return FView.ControlAs<TMeasuredEdit>(name); }

    TFrmEngView& FView;
    TContainerListbox* FList = nullptr;
    TDataGrid* FGrid = nullptr;
    QGroupBox* FValueGroup = nullptr;
    QGroupBox* FCombined = nullptr;
    // Positions 0 and 1 match the argument of TCombinedControl::GetControl.
    QComboBox* FLinks[2] = {};
};

// The view is the parent, so it deletes this object along with itself and the pointer captured by
// the handlers remains usable while the view exists.
TEngineControllersPage::TEngineControllersPage(TFrmEngView& view) : QObject(&view), FView(view)
{
    view.RegisterHandler("BtnDelEngineControllerClick", [this](QObject*) { BtnDelEngineControllerClick(); });
    // The number passed on is the position of the item value in the control: 0 for the minimum or
    // off value, 1 for the maximum or on value, 2 for the step or split.
    view.RegisterHandler("EdCtrlMinOrOffChange", [this](QObject* sender) { ValueChange(sender, 0); });
    view.RegisterHandler("EdCtrlMaxOrOnChange", [this](QObject* sender) { ValueChange(sender, 1); });
    view.RegisterHandler("EdCtrlStepOrSplitChange", [this](QObject* sender) {
        // A two-state control has no step: its value 2 is the start.
        if (Selected() && Selected()->GetControlType() != ctTwoState)
            ValueChange(sender, 2);
    });
    view.RegisterHandler("EdCtrlDefChange", [this](QObject* sender) { EdCtrlDefChange(sender); });
    view.RegisterHandler("EdNumNotchesChange", [this](QObject*) { EdNumNotchesChange(); });
    view.RegisterHandler("BtnCalcStepNotchesClick", [this](QObject*) { BtnCalcStepNotchesClick(); });
}

void TEngineControllersPage::Setup(QWidget* page)
{
    auto* columns = qobject_cast<QBoxLayout*>(page->layout());

    // The list of present controls heads the first column, above its delete button.
    FList = new TContainerListbox(page);
    FList->setObjectName(QStringLiteral("LbxEngineControllers"));
    FList->SetSorted(false);
    FList->setMinimumWidth(130);
    FList->setMaximumWidth(170);
    // The list gets stretch 1 and the column's last item gets 0, so the list takes the spare
    // height.
    if (auto* first = qobject_cast<QBoxLayout*>(columns->itemAt(0)->layout())) {
        first->insertWidget(0, FList, 1);
        first->setStretch(first->count() - 1, 0);
    }
    connect(FList, &QListWidget::currentRowChanged, this, [this] { LbxEngineControllersClick(); });
    // The callback receives the entry's item data, from which InsertController reads the
    // controller to create.
    FList->SetOnInsertItem(
        [this](TContainerListbox&, const std::string&, void* object) { InsertController(object); });

    // The group box comes from the table's caption and has no member of its own, so it is reached
    // through one of the edits inside it.
    FValueGroup = qobject_cast<QGroupBox*>(FView.Control("EdCtrlMinOrOff")->parentWidget());
    FValueGroup->setObjectName(QStringLiteral("GrpCtrlValues"));
    const std::pair<const char*, const char*> labels[] = {{"EdCtrlMinOrOff", "LblCtrlMinOrOn"},
                                                          {"EdCtrlMaxOrOn", "LblCtrlMaxOrOff"},
                                                          {"EdCtrlStepOrSplit", "LblCtrlStepOrSplit"},
                                                          {"EdCtrlDef", "LblCtrlDef"}};
    for (const auto& [edit, label] : labels)
        if (QLabel* caption = CaptionOf(FView.Control(edit)))
            caption->setObjectName(QString::fromUtf8(label));
    if (QLabel* caption = CaptionOf(FView.Control("EdNumNotches")))
        caption->setObjectName(QStringLiteral("LblNotches"));
    FView.ControlAs<QCheckBox>("CbxKeepNotchValues")->setChecked(true);

    // The combined control's two links, below the class label.
    FCombined = new QGroupBox(QCoreApplication::translate("TFrmEngView", "Kombinovaný ovl."), page);
    FCombined->setObjectName(QStringLiteral("GrpCombinedControl"));
    FCombined->setEnabled(false);
    auto* linkGrid = new QGridLayout(FCombined);
    const char* const linkCaptions[] = {QT_TRANSLATE_NOOP("TFrmEngView", "C&ontrol 1:"), QT_TRANSLATE_NOOP("TFrmEngView", "Co&ntrol 2:")};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox(FCombined);
        box->setObjectName(QStringLiteral("CbxComCtrlLink%1").arg(i + 1));
        // Tells CbxComCtrlLinkChange which of the two links the box stands for.
        box->setProperty("Tag", i);
        box->addItems(SplitItems(LinkItems));
        // Adding items to an empty combo box selects the first one, so the selection is taken
        // back. The change signal is connected further down, after this, and none of it reaches
        // the handler.
        box->setCurrentIndex(-1);
        box->setEnabled(false);
        auto* caption = new QLabel(QCoreApplication::translate("TFrmEngView", linkCaptions[i]), FCombined);
        caption->setBuddy(box);
        linkGrid->addWidget(caption, i, 0);
        linkGrid->addWidget(box, i, 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { CbxComCtrlLinkChange(box); });
        FLinks[i] = box;
    }
    // Inserting at count minus one puts the group before the column's last item, which stays at
    // the end.
    if (auto* second = qobject_cast<QBoxLayout*>(columns->itemAt(1)->layout()))
        second->insertWidget(second->count() - 1, FCombined);

    // The notch grid below the notch count.
    FGrid = new TDataGrid(page);
    FGrid->setObjectName(QStringLiteral("GrdNotches"));
    FGrid->setEnabled(false);
    FGrid->SetConsecNumStart(1);
    // The number column already exists in the new grid; the other three are added after it, in the
    // order of TNotchColumn.
    TGridColumn* number = FGrid->Columns().Items(ncNumber);
    number->SetFixed(true);
    number->SetWidth(24);
    TGridColumn* value = FGrid->Columns().Add();
    value->SetText(QCoreApplication::translate("TFrmEngView", "Hodnota").toStdString());
    value->SetEditStyle(gesFloat);
    TGridColumn* smooth = FGrid->Columns().Add();
    smooth->SetText(QCoreApplication::translate("TFrmEngView", "Typ").toStdString());
    smooth->SetButtonStyle(gbsDropDown);
    for (int item = 0; item < 2; ++item)
        smooth->DataList().Add(SmoothItem(item));
    TGridColumn* token = FGrid->Columns().Add();
    token->SetText(QCoreApplication::translate("TFrmEngView", "Funkce").toStdString());
    token->SetButtonStyle(gbsDropDown);
    token->SetWidth(150);
    token->SetAutoSize(true);
    FGrid->setMinimumWidth(280);
    FGrid->OnSetEditText = [this](TCustomDataGrid*, int col, int row, const std::string& text) {
        NotchEdit(col, row, text);
    };
    // The token list depends on the notch, so it is rebuilt each time it opens. The smooth column
    // keeps the two fixed entries added above.
    FGrid->BeforePopupList = [this](TCustomDataGrid*, int col, int row, TStrings& items) {
        if (col == ncToken)
            BeforeTokenList(row, items);
    };
    if (auto* third = qobject_cast<QBoxLayout*>(columns->itemAt(2)->layout())) {
        third->insertWidget(third->count() - 1, FGrid, 1);
        third->setStretch(third->count() - 1, 0);
    }
}

// Offers the controllers the engine reports as available. Each item carries its controller number,
// which InsertController casts back.
void TEngineControllersPage::FillAvailables()
{
    TStrings items;
    const TEngineControllerSet availables = Controllers()->GetAvailables();
    for (int i = 0; i < EngineControllerCount; ++i)
        if (availables.test(i))
            items.Add(ControllerName(i), ControllerObject(static_cast<TEngineController>(i)));
    FList->SetContainerItems(items);
}

void TEngineControllersPage::Fill()
{
    // Clearing and filling the list changes the current row; under the guard
    // LbxEngineControllersClick ignores that, and ShowSelected is called once at the end.
    TFrmEngView::TUpdateGuard guard(FView);
    FList->clear();
    FillAvailables();
    const TEngineControllerSet present = Controllers()->GetControls();
    // The list follows the order of the enumeration, not the order in which controls were added.
    for (int i = 0; i < EngineControllerCount; ++i)
        if (present.test(i))
            FList->AddItem(ControllerName(i), Controllers()->GetItem(static_cast<TEngineController>(i)));
    const bool any = FList->count() > 0;
    SetValueGroupEnabled(any);
    FView.EnableControl("BtnDelEngineController", any);
    if (any) {
        FList->setCurrentRow(0);
        ShowSelected();
    } else {
        // With no control left, ShowSelected would return without touching anything, so these
        // areas are disabled here.
        SetCombinedEnabled(false);
        SetNotchAreaEnabled(false);
    }
}

// Null when no row is current. The cast relies on each list entry holding a TEngineControl
// pointer, which Fill and InsertController store. Passing a null result to dynamic_cast gives null
// again, so one test in the handlers covers both no selection and another class of control.
TEngineControl* TEngineControllersPage::Selected() const
{
    const int row = FList->currentRow();
    return row < 0 ? nullptr : static_cast<TEngineControl*>(FList->ItemObject(row));
}

void TEngineControllersPage::SetValueGroupEnabled(bool enabled)
{
    FValueGroup->setEnabled(enabled);
    for (const char* name : {"EdCtrlMinOrOff", "EdCtrlMaxOrOn", "EdCtrlStepOrSplit", "EdCtrlDef"})
        FView.EnableControl(name, enabled);
}

void TEngineControllersPage::SetNotchAreaEnabled(bool enabled)
{
    for (const char* name : {"EdNumNotches", "UpdNumNotches", "CbxKeepNotchValues", "BtnCalcStepNotches"})
        FView.EnableControl(name, enabled);
    FGrid->setEnabled(enabled);
}

void TEngineControllersPage::SetCombinedEnabled(bool enabled)
{
    FCombined->setEnabled(enabled);
    for (QComboBox* box : FLinks)
        box->setEnabled(enabled);
}

// Reacts to a row chosen by the user; code that moves the row under a guard calls ShowSelected
// itself.
void TEngineControllersPage::LbxEngineControllersClick()
{
    if (FView.Updating() == 0)
        ShowSelected();
}

// Copies the selected control into the widgets and enables the parts its class uses. The order
// matters: the areas are switched as a whole first and single controls corrected afterwards.
void TEngineControllersPage::ShowSelected()
{
    TEngineControl* control = Selected();
    if (!control)
        return;
    TFrmEngView::TUpdateGuard guard(FView);
    const TControllerType type = control->GetControlType();
    const TValueLabels& labels = ValueLabels[type];
    const std::pair<const char*, const char*> captions[] = {
        {"EdCtrlMinOrOff", labels.Min}, {"EdCtrlMaxOrOn", labels.Max}, {"EdCtrlStepOrSplit", labels.Step}};
    for (const auto& [edit, text] : captions)
        if (QLabel* caption = CaptionOf(FView.Control(edit)))
            caption->setText(QCoreApplication::translate("TFrmEngView", text));
    FView.EnableControl("EdCtrlStepOrSplit", type != ctTwoState);
    SetNotchAreaEnabled(type == ctVarControl);
    SetCombinedEnabled(type == ctCombinedControl);
    FGrid->Clear();

    TMeasuredEdit* minEdit = Edit("EdCtrlMinOrOff");
    TMeasuredEdit* maxEdit = Edit("EdCtrlMaxOrOn");
    TMeasuredEdit* stepEdit = Edit("EdCtrlStepOrSplit");
    minEdit->SetValue(control->GetValue(0));
    maxEdit->SetValue(control->GetValue(1));
    Edit("EdCtrlDef")->SetValue(control->GetDefValue());
    // A two-state control keeps its start value at position 2, so the step edit is emptied instead
    // of showing that number as a step.
    if (type == ctTwoState)
        stepEdit->clear();
    else
        stepEdit->SetValue(control->GetValue(2));
    // Clears the links of the previously shown control; only a combined control sets them again
    // below.
    for (QComboBox* box : FLinks)
        box->setCurrentIndex(-1);
    // SetNotchAreaEnabled has switched this button on for a continuous control. It is usable only
    // from two notches upwards, because the step divides by the count minus one.
    FView.EnableControl("BtnCalcStepNotches", false);
    if (type == ctVarControl) {
        const TNotches* notches = static_cast<TVarControl*>(control)->GetNotches();
        Edit("EdNumNotches")->SetValue(notches->GetCount());
        FView.EnableControl("BtnCalcStepNotches", notches->GetCount() > 1);
        FGrid->BeginUpdate();
        for (int i = 0; i < notches->GetCount(); ++i)
            FillNotchRow(notches->GetItem(i), notches->GetItem(i)->GetNotchValue());
        FGrid->EndUpdate();
    } else if (type == ctCombinedControl) {
        const auto* combined = static_cast<TCombinedControl*>(control);
        FLinks[0]->setCurrentIndex(combined->GetControl(0));
        FLinks[1]->setCurrentIndex(combined->GetControl(1));
    }
    FView.ControlAs<QLabel>("LblControlType")->setText(QString::fromUtf8(ControlClassNames[type]));
}

// Appends one row without its number, which the grid supplies. The value is passed separately, so
// EdNumNotchesChange can hand over the one it has just computed.
void TEngineControllersPage::FillNotchRow(const TNotch* notch, double value)
{
    FGrid->AppendDataRow({value, notch->GetSmooth() ? 1 : 0, QString::fromUtf8(NotchTokenStrings[notch->GetToken()])});
}

// Turns an entry taken from the container into a control of the engine. The item data is still the
// controller number on entry and the new control's pointer afterwards.
void TEngineControllersPage::InsertController(void* object)
{
    const auto controller = static_cast<TEngineController>(reinterpret_cast<intptr_t>(object));
    TEngineControl* control;
    try {
        control = Controllers()->Add(controller);
    } catch (const std::exception& error) {
        ShowException(error);
        return;
    }
    // Finds the entry just inserted by its item data and its text, because the number is compared
    // with entries that hold real pointers. The last row is the fallback.
    int row = FList->count() - 1;
    for (int i = 0; i < FList->count(); ++i)
        if (FList->ItemObject(i) == object && FList->ItemText(i) == ControllerName(controller))
            row = i;
    // From here on Selected() may read the entry. This has to precede ShowSelected, which would
    // otherwise treat the controller number as an object.
    FList->item(row)->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(control)));
    SetValueGroupEnabled(true);
    FView.EnableControl("BtnDelEngineController", true);
    {
        TFrmEngView::TUpdateGuard guard(FView);
        // Selecting under the guard keeps the row signal from showing the control as well. The
        // explicit call below also covers a row that was already current, for which no signal is
        // sent.
        FList->setCurrentRow(row);
    }
    ShowSelected();
    FView.SetModified();
}

void TEngineControllersPage::BtnDelEngineControllerClick()
{
    const int row = FList->currentRow();
    TEngineControl* control = Selected();
    if (!control)
        return;
    // Read before Delete, since the control is not to be used afterwards; the number is needed to
    // restore the entry's item data.
    const TEngineController controller = control->GetController();
    Controllers()->Delete(controller);
    FView.EnableControl("BtnDelEngineController", Controllers()->GetControls().any());
    {
        TFrmEngView::TUpdateGuard guard(FView);
        // The entry goes back into the container carrying its controller again.
        FList->item(row)->setData(Qt::UserRole,
                                  QVariant::fromValue(reinterpret_cast<quintptr>(ControllerObject(controller))));
        FList->DeleteItem(row);
        // The selection stays at the same position, or moves to the new last row. Deleting row 3
        // of four entries leaves three, so min(3, 2) selects row 2.
        if (FList->count() > 0)
            FList->setCurrentRow(std::min(row, FList->count() - 1));
    }
    if (FList->currentRow() < 0) {
        SetValueGroupEnabled(false);
        SetCombinedEnabled(false);
        SetNotchAreaEnabled(false);
    } else {
        ShowSelected();
    }
    FView.SetModified();
}

// Writes the edit's value to the item value at the given position of the selected control. Changes
// made while the page is being filled are ignored.
void TEngineControllersPage::ValueChange(QObject* sender, int index)
{
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    TEngineControl* control = Selected();
    if (!edit || !control || FView.Updating() > 0)
        return;
    FView.SetDoubleValue(control->GetItemValue(index), edit->Value(), true, 0);
}

void TEngineControllersPage::EdCtrlDefChange(QObject* sender)
{
    TEngineControl* control = Selected();
    // The start value follows the others: position 2 for a two-state control, which has no step,
    // and position 3 for the other classes.
    if (control)
        ValueChange(sender, control->GetControlType() == ctTwoState ? 2 : 3);
}

void TEngineControllersPage::CbxComCtrlLinkChange(QComboBox* box)
{
    auto* combined = dynamic_cast<TCombinedControl*>(Selected());
    // An index of -1 means the box was cleared, not that a link was chosen.
    if (!combined || FView.Updating() > 0 || box->currentIndex() < 0)
        return;
    // The links are item values 4 and 5, after the four numeric values.
    FView.SetIntValueNoUnit(combined->GetItemValue(box->property("Tag").toInt() == 0 ? 4 : 5), box->currentIndex(),
                            true);
}

// Resizes the notch list and rebuilds the grid from it. With the check box on, the notches keep
// the values they hold; otherwise all are numbered afresh from the minimum in steps.
void TEngineControllersPage::EdNumNotchesChange()
{
    if (FView.Updating() > 0)
        return;
    // Fractions are cut off and negative numbers count as zero, which empties the list.
    const int count = std::max(0, static_cast<int>(Edit("EdNumNotches")->Value()));
    FView.EnableControl("BtnCalcStepNotches", count > 1);
    auto* control = dynamic_cast<TVarControl*>(Selected());
    if (!control)
        return;
    TNotches* notches = control->GetNotches();
    notches->SetCount(count);
    {
        TFrmEngView::TUpdateGuard guard(FView);
        const bool keep = FView.ControlAs<QCheckBox>("CbxKeepNotchValues")->isChecked();
        // The range and step come from the edits here, while BtnCalcStepNotchesClick reads them
        // from the control.
        const double maximum = Edit("EdCtrlMaxOrOn")->Value();
        const double step = Edit("EdCtrlStepOrSplit")->Value();
        double v = Edit("EdCtrlMinOrOff")->Value();
        FGrid->Clear();
        FGrid->BeginUpdate();
        for (int i = 0; i < notches->GetCount(); ++i) {
            TNotch* notch = notches->GetItem(i);
            // When values are kept, v is replaced on every pass, so the addition at the end of the
            // loop has no effect.
            if (keep)
                v = notch->GetNotchValue();
            else
                notch->SetNotchValue(v);
            FillNotchRow(notch, v);
            // The maximum caps the sequence: with minimum 0, maximum 1 and step 0.3, five notches
            // get 0, 0.3, 0.6, 0.9 and 1.
            v = std::min(maximum, v + step);
        }
        FGrid->EndUpdate();
    }
    FView.SetModified();
}

// Spreads the existing notches evenly from minimum to maximum and stores the resulting step in the
// control. The notch count is unchanged.
void TEngineControllersPage::BtnCalcStepNotchesClick()
{
    auto* control = dynamic_cast<TVarControl*>(Selected());
    if (!control)
        return;
    TNotches* notches = control->GetNotches();
    const int n = notches->GetCount();
    if (n < 2)
        return;
    const double minimum = control->GetValue(0);
    const double maximum = control->GetValue(1);
    // n notches have n - 1 gaps. For 0 to 1 with four notches the step is 0.3333..., and the
    // notches become 0, 0.333333, 0.666667 and 1.
    const double step = (maximum - minimum) / (n - 1);
    // Each notch takes its value rounded to six decimals; the steps add up
    // unrounded, so that rounding errors do not pile up towards the maximum.
    double v = minimum;
    for (int i = 0; i < n; ++i) {
        notches->GetItem(i)->SetNotchValue(std::round(v * 1e6) / 1e6);
        v = std::min(maximum, v + step);
    }
    // Stored unrounded and directly in the control; the edit is updated under the guard, so
    // ValueChange does not write it a second time.
    control->SetValue(2, step);
    {
        TFrmEngView::TUpdateGuard guard(FView);
        Edit("EdCtrlStepOrSplit")->SetValue(step);
        // Grid row 0 is the header, so notch i is in row i + 1. The second condition stops at the
        // last row the grid has.
        for (int i = 0; i < n && i + 1 < FGrid->RowCount(); ++i)
            FGrid->SetCells(ncValue, i + 1, NumberText(notches->GetItem(i)->GetNotchValue()).toStdString());
    }
    FView.SetModified();
}

// Takes over the text of one cell. Data rows count from 1 and notches from 0, so row 1 edits notch
// 0; the header and rows beyond the last notch are ignored.
void TEngineControllersPage::NotchEdit(int col, int row, const std::string& text)
{
    auto* control = dynamic_cast<TVarControl*>(Selected());
    if (!control || FView.Updating() > 0 || row < 1 || row > control->GetNotches()->GetCount())
        return;
    TNotch* notch = control->GetNotches()->GetItem(row - 1);
    switch (col) {
    case ncValue: {
        if (text.empty())
            return;
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The whole text must be a number: for "0.5x" strtod stops at the x, so the text is
        // refused and the notch keeps its value.
        if (end == text.c_str() || *end != '\0') {
            ShowException(Exception(Filled(QCoreApplication::translate("Errors", "'%1' is not a valid floating point value"), text)));
            return;
        }
        // The limit is the control's stored maximum. A larger number brings a warning and is not
        // stored; an equal one is accepted.
        const double maximum = control->GetValue(1);
        if (number > maximum) {
            DisplayWarning("%s", Filled(QCoreApplication::translate("TFrmEngView", "Hodnota %1 je větší než maximální %2."),
                                        Format("%g", number), Format("%g", maximum))
                                     .c_str());
            return;
        }
        FView.SetDoubleValue(notch->GetItemValue(0), number, true, 0);
        break;
    }
    case ncSmooth:
        // Item values 0, 1 and 2 of a notch are its value, smooth flag and token. Any text other
        // than the second entry is stored as 0.
        FView.SetIntValueNoUnit(notch->GetItemValue(1), text == SmoothItem(1) ? 1 : 0, true);
        FView.SetModified();
        break;
    case ncToken:
        // The position in NotchTokenStrings is the stored number. A text that matches none leaves
        // the token as it was.
        for (int token = 0; token < NotchTokenCount; ++token)
            if (text == NotchTokenStrings[token]) {
                FView.SetIntValueNoUnit(notch->GetItemValue(2), token, true);
                break;
            }
        FView.SetModified();
        break;
    default:
        break;
    }
}

void TEngineControllersPage::BeforeTokenList(int row, TStrings& items)
{
    const auto* control = dynamic_cast<const TVarControl*>(Selected());
    // Cleared before the test, so the list opens empty when the selection is not a continuous
    // control.
    items.Clear();
    if (!control)
        return;
    // Which tokens are allowed depends on the notch, counted from 0, hence the row minus one.
    const TNotchTokens possible = control->PossibleNotchTokens(row - 1);
    for (int token = 0; token < NotchTokenCount; ++token)
        if (possible.test(token))
            items.Add(NotchTokenStrings[token]);
}

}  // namespace

void TFrmEngView::BuildEngineControllersPage()
{
    // Made before BuildPage, so that its handlers are registered by the time the table's rows name
    // them.
    auto* page = new TEngineControllersPage(*this);
    BuildPage(piEngineControllers, EngineControllersRows);
    page->Setup(PageContent(piEngineControllers));
    AddFillStep([page] { page->Fill(); });
    // Another engine type drops the controls it does not have and offers others.
    AddTypeRule([page] { page->Fill(); });
}
