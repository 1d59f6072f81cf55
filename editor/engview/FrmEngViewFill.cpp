// Filling the editor window from the document: the index of bound controls
// by sim id, each control's value from the trees, and the controls that stand
// for parameters without one of their own.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "components/XMaskedEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVPathEdit.h"
#include "editor-controls/CRVUpDown.h"
#include "editor-controls/FrictionGrid.h"
#include "editor/engview/BoundControl.h"
#include "model/Engine.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"
#include "support/Strings.h"

#include <QGroupBox>

#include <cstdint>

namespace {

// The bound controls answer their id; their children are not bound on their own.
bool IsBoundClass(const QWidget* widget)
{
    // These casts accept subclasses too, unlike IsExactly, with which FillControl tells the edit
    // classes apart.
    return qobject_cast<const TXCustomMaskedEdit*>(widget) || qobject_cast<const TCRVCheckBox*>(widget) ||
           qobject_cast<const TCRVRadioGroup*>(widget) || qobject_cast<const TCRVMemo*>(widget) ||
           qobject_cast<const TCRVUpDown*>(widget) || qobject_cast<const TFrictionGrid*>(widget);
}

template <class T>
bool IsExactly(const QObject* object)
{
    // Every class with Q_OBJECT has a meta object of its own, so comparing addresses leaves out
    // subclasses, which qobject_cast would let through.
    return object->metaObject() == &T::staticMetaObject;
}

// Callers let only integer, cardinal and double parameters through; whatever is not one of the
// first two is read as a double.
double NumberOf(const TSimValue* value)
{
    switch (value->GetValueType()) {
    case vttInt:
        return value->GetIntVal();
    case vttCardinal:
        return value->GetCardinalVal();
    default:
        return value->GetDoubleVal();
    }
}

// The unit label of a measured edit switches to the value's unit, converting
// the edit's default and range as a user's choice of the unit does.
void FollowUnit(TMeasuredEdit* edit, const TSimValue* value)
{
    // The edit may be null, as when a spinner's buddy is no measured edit. Callers switch the unit
    // before they set the number, so that the number meets a range already converted to its unit.
    // A value with unit 0 leaves the label alone.
    TMeasure* label = edit ? edit->MeasureControl() : nullptr;
    if (label && value->Measure() != 0 && value->Measure() != label->Measure())
        label->SetMeasure(value->Measure());
}

}  // namespace

// ---- Control list and filling ----------------------------------------------

void TFrmEngView::CollectControls(QWidget* parent)
{
    // Walks the widget tree depth first. Layouts and other children that are no widgets are passed
    // over.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (IsBoundClass(widget)) {
            // Id 0 means not bound. Such a control is left out of the list, and its children are
            // still not searched.
            if (const TPackedID id = SimIDOf(widget))
                FControlList.Insert(widget, id);
        } else {
            CollectControls(widget);
        }
    }
}

void TFrmEngView::UpdateControls(int flags)
{
    if (flags & 1) {
        FFilled = true;
        {
            // The guard ends with this block, also when the filling throws, so the counter cannot
            // stay raised and keep later edits from marking the document.
            TUpdateGuard guard(*this);
            if (Navigation())
                Navigation()->BeginUpdate(*this);
            try {
                FillControls();
                ApplyPreferredUnits();
            } catch (...) {
                // BeginUpdate has no guard object, so the failing path must pair it by hand;
                // otherwise the bar would go on deferring the rebuilding of its tree.
                if (Navigation())
                    Navigation()->EndUpdate(*this);
                throw;
            }
            if (Navigation())
                Navigation()->EndUpdate(*this);
        }
        InsertNavigationTargets();
    }
    if (flags & 2)
        FillWarnings();
    // A filling has applied the units already; this flag alone switches them without reading the
    // document again.
    if (flags & UpdatePreferredUnits) {
        TUpdateGuard guard(*this);
        ApplyPreferredUnits();
    }
}

void TFrmEngView::FillControls(int page)
{
    for (const TControlList::TNode& node : FControlList) {
        // Ids that a page fills itself are left to its fill steps below. A page of -1 takes the
        // controls of all built pages.
        if (IsFilledByPage(LOINT(node.ID)) || (page >= 0 && PageOf(node.Control) != page))
            continue;
        // The wagon goes first: the engine is asked only for ids the wagon does not know, not for
        // those it knows but has unassigned.
        TSimValue* value = Wagon()->QueryValue(node.ID);
        if (!value)
            value = Engine()->QueryValue(node.ID);
        // An unassigned parameter leaves its control as it was; emptying is the work of
        // ClearUnassignedControls.
        if (value && value->Assigned())
            FillControl(node.Control, node.ID, value);
    }

    // FillOverview uses its edits without a null test, so the overview page must be built before
    // the first filling of the whole window.
    if (page < 0 || page == piOverview)
        FillOverview();
    // A whole filling runs the steps of page -1 and of built pages; testing for a negative page
    // first keeps -1 from being used as an index into FBuilt. Filling page 5 alone runs the steps
    // of page 5 only, not those of page -1.
    for (const TPageStep& step : FFillSteps)
        if (page < 0 ? step.Page < 0 || FBuilt[step.Page] : step.Page == page)
            step.Step();
    if (page >= 0)
        return;
    // A file without a type token fills no type group: the window still has
    // to follow the type the trees report.
    ApplyTypeRules();
}

void TFrmEngView::FillOverview()
{
    FEdID->setText(QString::fromStdString(Wagon()->GetInternalIdent()));
    std::string name;
    // An engine shows the name from the engine tree. When that is missing or empty, or the vehicle
    // is no engine, the wagon's name under the same id 1202 is taken. The text is set even when
    // both are empty, so no earlier name stays in the edit.
    if (Wagon()->GetType() == wtEngine)
        if (const TSimValue* engineName = Engine()->QueryValue(1202))
            name = engineName->GetStringVal();
    if (name.empty())
        if (const TSimValue* wagonName = Wagon()->QueryValue(1202))
            name = wagonName->GetStringVal();
    FEdWagonName->setText(QString::fromStdString(name));

    FillCopyright();
}

// Chooses by the control's class and then by the parameter's type; a pair that does not match
// leaves the control untouched. The upper half of the id, HIINT, picks a part of the parameter:
// the element of an object, or the bit mask of a set. With a set value of 6, a box with mask 4 is
// checked and one with mask 1 is not.
void TFrmEngView::FillControl(QWidget* control, TPackedID id, TSimValue* value)
{
    const TSimValType type = value->GetValueType();
    if (auto* spinner = qobject_cast<TCRVUpDown*>(control)) {
        if (type == vttInt || type == vttDouble) {
            FollowUnit(qobject_cast<TMeasuredEdit*>(spinner->Buddy()), value);
            // A spinner shows whole numbers, so a double of 2.9 becomes 2. The unit belongs to the
            // edit beside it, its buddy, and is switched there.
            const int number = type == vttInt ? value->GetIntVal() : static_cast<int>(value->GetDoubleVal());
            spinner->SetValue(static_cast<int16_t>(number), true);
        }
    } else if (IsExactly<TMeasuredEdit>(control)) {
        auto* edit = static_cast<TMeasuredEdit*>(control);
        if (type == vttInt || type == vttCardinal || type == vttDouble) {
            FollowUnit(edit, value);
            edit->SetValue(NumberOf(value));
        } else if (type == vttObject && value->GetObjVal()) {
            // Several edits can share one object parameter, each showing the element that the
            // upper half of its id names.
            FollowUnit(edit, value);
            edit->SetValue(value->GetObjVal()->GetValue(HIINT(id)));
        }
    } else if (IsExactly<TXMaskedEdit>(control)) {
        if (type == vttString)
            static_cast<TXMaskedEdit*>(control)->setText(QString::fromStdString(value->GetStringVal()));
    } else if (auto* path = qobject_cast<TCRVPathEdit*>(control)) {
        if (type == vttString)
            path->setText(QString::fromStdString(MakePascalStylePath(value->GetStringVal())));
    } else if (auto* box = qobject_cast<TCRVCheckBox*>(control)) {
        // Flags the catalogue keeps as integers (IsTenderRequired, DoesBrakeCutPower) show as well.
        if (type == vttBool || type == vttInt)
            box->SetCheck(value->GetBoolVal(), true);
        else if (type == vttSet)
            box->SetCheck((value->GetSetVal() & static_cast<unsigned>(HIINT(id))) != 0, true);
    } else if (auto* group = qobject_cast<TCRVRadioGroup*>(control)) {
        // The stored number is used directly as the item index, so the order of a group's items
        // must match the parameter's numbers.
        if (type == vttInt || type == vttEnum)
            group->SetItemIndex(type == vttInt ? value->GetIntVal() : value->GetEnumVal());
    } else if (auto* memo = qobject_cast<TCRVMemo*>(control)) {
        if (type == vttText && value->GetTextVal()) {
            // All line breaks at the end go, so "a", a break, "b" and two breaks show as two
            // lines, without an empty one below.
            std::string text = value->GetTextVal()->Text();
            // The lines, without the line break after the last one.
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            memo->setPlainText(QString::fromStdString(text));
        }
    }
}

void TFrmEngView::InsertNavigationTargets(int page)
{
    // Parameters without a bound control of their own lead to the control,
    // group or page that edits them: a control by name, else a group by its
    // caption on the page, else the page itself. Targets that no page has
    // built yet are left out.
    struct TTarget {
        // Both ends belong to the range: 839 to 840 enters two ids for the same control.
        int First, Last;
        int Page;
        const char* Control;
        const char* Group;
    };
    // QT_TRANSLATE_NOOP only marks a caption for translation and leaves the text as it is;
    // PageText translates it when compared. The plain "Pero" rows rely on the marked row with the
    // same text. Three pages have a target with this caption, which is why a group is searched on
    // its own page only.
    static const TTarget targets[] = {
        {35, 35, piLights, nullptr, nullptr},
        {38, 38, piLights, "GrdLightStates", nullptr},
        {134, 134, piLights, "GrdLightStates", nullptr},
        {839, 840, piLights, "GrdLightStates", nullptr},
        {1108, 1111, piLights, "GrdLightStates", nullptr},
        {2000, 2001, piLights, "GrdLightStates", nullptr},
        {198, 199, piEngineControllers, nullptr, nullptr},
        {208, 209, piDieselGearbox, "GrdGearParams", nullptr},
        {237, 237, piPhysicals, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Setrvačnost")},
        {243, 243, piCoupling1, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Pero")},
        {244, 244, piCoupling1, nullptr, nullptr},
        {251, 251, piBuffers, nullptr, nullptr},
        {321, 321, piDrives, "GrdFriction", nullptr},
        {345, 345, piBrakeSys, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Brzdy")},
        {496, 496, piEngineControllers, nullptr, nullptr},
        {497, 497, piBrakeSys, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy")},
        {540, 540, piInside, nullptr, nullptr},
        {598, 606, piSteamEffects, nullptr, nullptr},
        {608, 609, piSteamEffects, nullptr, nullptr},
        {607, 607, piDieselEffects, nullptr, nullptr},
        {821, 824, piEngineControllers, "LbxEngineControllers", nullptr},
        {893, 893, piLights, "CbxLightCondWeather", nullptr},
        {1082, 1085, piMonitors, nullptr, nullptr},
        {1096, 1096, piLights, nullptr, nullptr},
        {1097, 1097, piLights, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Svítí když..:")},
        {1098, 1098, piLights, "CbxLightCondHeadlight", nullptr},
        {1099, 1099, piLights, "CbxLightCondUnit", nullptr},
        {1100, 1100, piLights, "CbxLightCondPenalty", nullptr},
        {1101, 1101, piLights, "CbxLightCondControl", nullptr},
        {1102, 1102, piLights, "CbxLightCondService", nullptr},
        {1103, 1103, piLights, "CbxLightCondTimeOfDay", nullptr},
        {1197, 1197, piLights, "CbxLightCondCoupling", nullptr},
        {2243, 2243, piBuffers, nullptr, "Pero"},
        {9999, 9999, piOverview, "EdID", nullptr},
        {10243, 10243, piCoupling2, nullptr, "Pero"},
        {10244, 10244, piCoupling2, nullptr, nullptr},
    };
    for (const TTarget& target : targets) {
        // The container of a page may exist before its controls do, so FBuilt decides, not FPages.
        if (!FBuilt[target.Page] || (page >= 0 && target.Page != page))
            continue;
        QWidget* control = nullptr;
        if (target.Control) {
            // BuiltControl is used because Control would build further pages until one has the
            // name. Controls missing from the page tables are then looked for by their Qt object
            // name.
            control = BuiltControl(target.Control);
            if (!control)
                control = FPages[target.Page]->findChild<QWidget*>(QString::fromUtf8(target.Control));
        } else if (target.Group) {
            // Captions are compared in the language shown, without surrounding spaces. If several
            // groups match, the last one found is taken.
            for (QGroupBox* group : FPages[target.Page]->findChildren<QGroupBox*>())
                if (group->title().trimmed() == PageText(target.Group))
                    control = group;
        } else {
            control = FPages[target.Page];
        }
        // A name or caption that is not found drops its target silently; there is no falling back
        // to the page.
        if (!control)
            continue;
        for (int id = target.First; id <= target.Last; ++id)
            FControlList.Insert(control, id);
    }
}
