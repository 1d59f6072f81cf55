/*
 * Builds the lights page, fills it from the wagon and writes each change of a control back to the
 * selected light. Every list entry carries a pointer to its light, and the current row decides
 * which light the handlers work on. A fill rebuilds the list, SelectRow picks a row, and
 * LbxLightsClick loads that light into the controls. Loading runs under an update guard, and the
 * change handlers return while Updating is true, so shown values are not written back as edits. As
 * the entries hold plain pointers, an entry has to be removed before its light is deleted.
 */
#include "editor/engview/EngViewLights.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/AlphaClrDlg.h"
#include "editor-controls/CRVControls.h"
#include "editor/engview/FrmEngView.h"
#include "model/Lights.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"
#include "support/Strings.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One condition of the light. The place of a row in the table is also the Tag of its combo box,
// and the place of a text in Items, split at "|", is the number stored for the condition. The
// first text therefore has to stay the one for "ignore".
struct TConditionBox {
    const char* Name;
    const char* Caption;
    const char* Token;
    const char* Items;
};

// clang-format off
const TConditionBox ConditionBoxes[] = {
    {"CbxLightCondHeadlight", QT_TRANSLATE_NOOP("TFrmEngView", "Přepínač sv.:"), "Headlight", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |vypnuto|tlumená|dálková|tlum+dálk")},
    {"CbxLightCondUnit", QT_TRANSLATE_NOOP("TFrmEngView", "Souprava:"), "Unit", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |v soupravě|první|poslední|prvni pro rev.|posledni pro rev.")},
    {"CbxLightCondPenalty", QT_TRANSLATE_NOOP("TFrmEngView", "Nouzový stav:"), "Penalty", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |vypnuto|zapnuto")},
    {"CbxLightCondControl", QT_TRANSLATE_NOOP("TFrmEngView", "Ovládaní:"), "Control", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |počítač|hráč")},
    {"CbxLightCondService", QT_TRANSLATE_NOOP("TFrmEngView", "Provoz:"), "Service", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |vypnuto|zapnuto")},
    {"CbxLightCondTimeOfDay", QT_TRANSLATE_NOOP("TFrmEngView", "Denní doba:"), "TimeOfDay", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |den|noc")},
    {"CbxLightCondWeather", QT_TRANSLATE_NOOP("TFrmEngView", "Počasí:"), "Weather", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |jasno|déšť|sníh")},
    {"CbxLightCondCoupling", QT_TRANSLATE_NOOP("TFrmEngView", "Spřáhlo:"), "Coupling", QT_TRANSLATE_NOOP("TPageRow", "ignoruj |vpředu|vzadu|obě")},
};
// clang-format on

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Writes a vector as cell text, such as "(0, 1.5, -2)". A missing or unassigned value gives "()",
// the same text GridAcceptVector leaves when all three components are empty.
std::string VectorText(const TSimValue* value)
{
    if (!value || !value->Assigned() || !value->GetObjVal())
        return "()";
    const TSimValObj* vector = value->GetObjVal();
    return Format("(%g, %g, %g)", vector->GetValue(0), vector->GetValue(1), vector->GetValue(2));
}

// A null value gives an empty text. Otherwise the assigned flag goes along with the number, so the
// conversion can tell an unset parameter from a real 0.
std::string FloatText(const TSimValue* value)
{
    return value ? SafeFloatToStr(value->GetDoubleVal(), value->Assigned()) : std::string();
}

QIcon FilterIcon(const QColor& color)
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined contents, so it has to be filled before the circle is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawEllipse(2, 2, 11, 11);
    return QIcon(picture);
}

// The question before an AI light is created beside similar ones.
bool ShowConfirmLights(QWidget* owner, const QStringList& names)
{
    QDialog dialog(owner);
    dialog.setObjectName("DlgConfirmLights");
    dialog.setWindowTitle(QCoreApplication::translate("TFrmEngView", "Potvrdit"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("TFrmEngView", "JIž existuje jedno nebo více světel  s podobnými vlastnostmi:"), &dialog));
    auto* list = new QListWidget(&dialog);
    list->setObjectName("ListBox1");
    list->setSortingEnabled(true);
    list->addItems(names);
    layout->addWidget(list);
    layout->addWidget(new QLabel(QCoreApplication::translate("TFrmEngView", "Chcete přesto světlo vytvořit?"), &dialog));
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* yes = buttons->addButton(QCoreApplication::translate("TFrmEngView", "&Ano"), QDialogButtonBox::YesRole);
    QPushButton* no = buttons->addButton(QCoreApplication::translate("TFrmEngView", "&Ne"), QDialogButtonBox::NoRole);
    // "No" is the default button and also gets the focus below, so pressing Enter at once does not
    // create the light.
    no->setDefault(true);
    QObject::connect(yes, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    no->setFocus();
    // Closing the window or pressing Escape rejects the dialog and so counts as "No".
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

// The view becomes the Qt parent and deletes this object along with itself. Both dialog hooks get
// a default here and can be replaced afterwards by the owner of the page.
TEngViewLights::TEngViewLights(TFrmEngView& view) : QObject(&view), FView(view)
{
    setObjectName("EngViewLights");
    ConfirmSimilarLights = [this](const QStringList& names) { return ShowConfirmLights(&FView, names); };
    ChooseColor = [this](TColorValue& color) {
        TAlphaColorDialog dialog(&FView);
        dialog.SetColor(color);
        // On cancel the caller's colour stays as it was, and false tells GridColorButton to keep
        // the cell.
        if (!dialog.Execute())
            return false;
        color = dialog.Color();
        return true;
    };
    // The widgets have to exist before EnableLightControls, which uses them without a null check.
    BuildWidgets(view.PageContent(piLights));
    EnableLightControls(false);
}

TEngViewLights::~TEngViewLights() = default;

// Searches all children of the view by object name and gives null for an unknown one. Callers use
// the result without a check, so the names here and in BuildWidgets have to match.
QAction* TEngViewLights::Action(const char* name) const
{
    return FView.findChild<QAction*>(QString::fromLatin1(name));
}

void TEngViewLights::BuildWidgets(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);

    // The list column: tool bar, list, "+" and "-".
    auto* listColumn = new QVBoxLayout;
    layout->addLayout(listColumn, 0);
    auto* tools = new QToolBar(page);
    tools->setIconSize(QSize(16, 16));
    // The group is exclusive, so checking one filter unchecks the one before.
    auto* filters = new QActionGroup(page);
    struct TFilter {
        const char* Name;
        const char* Hint;
        QColor Color;
    };
    const TFilter filterActions[] = {{"ActLightFilterOff", QT_TRANSLATE_NOOP("TFrmEngView", "Alle anzeigen"), Qt::yellow},
                                     {"ActLightFilterPlayer", QT_TRANSLATE_NOOP("TFrmEngView", "Světla ovládaná hráčem"), Qt::green},
                                     {"ActLightFilterComputer", QT_TRANSLATE_NOOP("TFrmEngView", "AI-světla"), Qt::blue}};
    for (int tag = 0; tag < 3; ++tag) {
        QAction* action = tools->addAction(FilterIcon(filterActions[tag].Color), QString());
        action->setObjectName(filterActions[tag].Name);
        action->setToolTip(QCoreApplication::translate("TFrmEngView", filterActions[tag].Hint));
        action->setCheckable(true);
        action->setChecked(tag == 0);
        // The tag is the number FillLightList expects: 0 shows all lights, 1 leaves out the AI
        // lights, 2 shows only them.
        action->setProperty("Tag", tag);
        filters->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] {
            action->setChecked(true);
            FillLightList(action->property("Tag").toInt());
        });
    }
    listColumn->addWidget(tools);
    FList = new TLightsListBox(*this, page);
    FList->setObjectName("LbxLights");
    FList->setFixedWidth(190);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    listColumn->addWidget(FList, 1);
    // This also fires when code changes the row, not just on a click. With no current row
    // LbxLightsClick returns without touching the controls.
    connect(FList, &QListWidget::currentRowChanged, this, [this] { LbxLightsClick(); });

    auto* listButtons = new QHBoxLayout;
    FAddLight = new QPushButton("+", page);
    FAddLight->setObjectName("BtnAddLight");
    FDelLight = new QPushButton("-", page);
    FDelLight->setObjectName("BtnDelLight");
    for (QPushButton* button : {FAddLight, FDelLight})
        button->setFixedWidth(28);
    listButtons->addWidget(FAddLight);
    listButtons->addWidget(FDelLight);
    listButtons->addStretch();
    listColumn->addLayout(listButtons);
    connect(FAddLight, &QPushButton::clicked, this, [this] { AddLight(nullptr, true); });
    connect(FDelLight, &QPushButton::clicked, this, [this] { DeleteSelectedLight(); });

    // Actions of the popup menu and the AI button.
    FPopup = new QMenu(FList);
    FPopup->setObjectName("PopLights");
    // The actions are created as children of the view rather than of the menu, and Action finds
    // them there by name.
    auto addAction = [this](const char* name, const char* caption, void (TEngViewLights::*handler)()) {
        auto* action = new QAction(QCoreApplication::translate("TFrmEngView", caption), &FView);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    FPopup->addAction(addAction("ActLightCut", QT_TRANSLATE_NOOP("TFrmEngView", "Vystřihnout"), &TEngViewLights::ActLightCutExecute));
    FPopup->addAction(addAction("ActLightCopy", QT_TRANSLATE_NOOP("TFrmEngView", "Kopírovat"), &TEngViewLights::ActLightCopyExecute));
    FPopup->addAction(addAction("ActLightPaste", QT_TRANSLATE_NOOP("TFrmEngView", "Vložit"), &TEngViewLights::ActLightPasteExecute));
    FPopup->addAction(addAction("ActLightDel", QT_TRANSLATE_NOOP("TFrmEngView", "Smazat"), &TEngViewLights::DeleteSelectedLight));
    FPopup->addSeparator();
    QAction* createAI = addAction("ActLightCreateAI", QT_TRANSLATE_NOOP("TFrmEngView", "Přidat AI Světlo"), &TEngViewLights::ActLightCreateAIExecute);
    FPopup->addAction(createAI);
    connect(FList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Runs before the menu opens, so the menu appears with whatever state this call sets.
        PopLightsPopup();
        // For a scrolling widget the position is given in viewport coordinates, so the viewport
        // has to do the mapping.
        FPopup->popup(FList->viewport()->mapToGlobal(at));
    });

    // The light's own values.
    auto* details = new QVBoxLayout;
    layout->addLayout(details, 1);
    auto* topRow = new QHBoxLayout;
    details->addLayout(topRow);
    auto* leftOfConditions = new QVBoxLayout;
    topRow->addLayout(leftOfConditions);
    FType = new TCRVRadioGroup(QCoreApplication::translate("TFrmEngView", " T&yp "), page);
    FType->setObjectName("RgrpLightType");
    FType->SetItems({QCoreApplication::translate("TFrmEngView", "Normální"), QCoreApplication::translate("TFrmEngView", "Sv. kužel")});
    FType->SetOnClick([this](TXPRadioGroup&) { RgrpLightTypeClick(); });
    // The same widget under a second pointer, used where EnableLightControls goes through the
    // controls as plain widgets.
    FTypeBox = FType;
    leftOfConditions->addWidget(FType);

    auto* fade = new QGroupBox(QCoreApplication::translate("TFrmEngView", " Přechod (v sec) "), page);
    FFadeBox = fade;
    auto* fadeGrid = new QGridLayout(fade);
    FFadeIn = new TMeasuredEdit(fade);
    FFadeIn->setObjectName("EdLightFadeIn");
    FFadeOut = new TMeasuredEdit(fade);
    FFadeOut->setObjectName("EdLightFadeOut");
    for (TMeasuredEdit* edit : {FFadeIn, FFadeOut}) {
        edit->SetEditStyle(gesFloat);
        edit->setMaximumWidth(64);
    }
    fadeGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmEngView", "Rozsvícení:"), fade), 0, 0);
    fadeGrid->addWidget(FFadeIn, 0, 1);
    fadeGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmEngView", "Zhasnutí:"), fade), 1, 0);
    fadeGrid->addWidget(FFadeOut, 1, 1);
    FCycle = new TCRVCheckBox(QCoreApplication::translate("TFrmEngView", "Cyklus:"), fade);
    FCycle->setObjectName("CbxLightCycle");
    // The third state stands for a Cycle that is not assigned, which differs from an assigned 0.
    FCycle->setTristate(true);
    FCycle->setLayoutDirection(Qt::RightToLeft);
    FCycle->setCheckState(Qt::PartiallyChecked);
    fadeGrid->addWidget(FCycle, 2, 0, 1, 2);
    leftOfConditions->addWidget(fade);
    leftOfConditions->addStretch();
    connect(FFadeIn, &QLineEdit::textChanged, this, [this] { EdLightFadeInChange(); });
    connect(FFadeOut, &QLineEdit::textChanged, this, [this] { EdLightFadeOutChange(); });
    // The clicked signal comes from the user's action and not from setCheckState, so loading a
    // light does not raise it.
    connect(FCycle, &QCheckBox::clicked, this, [this] { CbxLightCycleClick(); });

    auto* conditions = new QGroupBox(QCoreApplication::translate("TPageRow", " Svítí když..: "), page);
    FCondBox = conditions;
    auto* condGrid = new QGridLayout(conditions);
    condGrid->setVerticalSpacing(2);
    for (int tag = 0; tag < 8; ++tag) {
        const TConditionBox& row = ConditionBoxes[tag];
        auto* box = new QComboBox(conditions);
        box->setObjectName(row.Name);
        box->setProperty("Tag", tag);
        box->addItems(SplitItems(row.Items));
        // No condition is shown until a light is loaded. As the signal is connected further down,
        // this does not reach the handler.
        box->setCurrentIndex(-1);
        condGrid->addWidget(new QLabel(QCoreApplication::translate("TFrmEngView", row.Caption), conditions), tag, 0);
        condGrid->addWidget(box, tag, 1);
        FConditions[tag] = box;
        // Index changes made by code raise this signal too; the Updating check in the handler
        // filters them out while a light is loaded.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { CbxLightConditionChange(box); });
    }
    topRow->addWidget(conditions, 1);

    // The states and the AI button.
    auto* stateRow = new QHBoxLayout;
    details->addLayout(stateRow);
    FStateLabel = new QLabel(QCoreApplication::translate("TFrmEngView", "Stav:"), page);
    FAddState = new QPushButton("+", page);
    FAddState->setObjectName("BtnAddLightState");
    FDelState = new QPushButton("-", page);
    FDelState->setObjectName("BtnDelLightState");
    for (QPushButton* button : {FAddState, FDelState})
        button->setFixedWidth(28);
    auto* createButton = new QPushButton(QCoreApplication::translate("TFrmEngView", "Přidat AI Světlo"), page);
    createButton->setObjectName("BtnCreateAILight");
    // The button only triggers the menu action and copies its enabled state. Code that switches
    // the AI copy on or off therefore needs to change just the action.
    connect(createButton, &QPushButton::clicked, createAI, &QAction::trigger);
    connect(createAI, &QAction::enabledChanged, createButton, &QWidget::setEnabled);
    stateRow->addWidget(FStateLabel);
    stateRow->addWidget(FAddState);
    stateRow->addWidget(FDelState);
    stateRow->addStretch();
    stateRow->addWidget(createButton);
    connect(FAddState, &QPushButton::clicked, this, [this] { BtnAddLightStateClick(); });
    connect(FDelState, &QPushButton::clicked, this, [this] { BtnDelLightStateClick(); });
    // Creates FGrid, so it has to come before the line that adds the grid to the layout.
    BuildGrid(page);
    details->addWidget(FGrid, 1);

    FRenameLabel = new QLabel(QCoreApplication::translate("TFrmEngView", "Přejmenování světla (Budou vloženy komentáře):"), page);
    details->addWidget(FRenameLabel);
    auto* renameRow = new QHBoxLayout;
    details->addLayout(renameRow);
    FComments = new QComboBox(page);
    FComments->setObjectName("CbxLightComments");
    FComments->setEditable(true);
    FUseName = new QPushButton(QCoreApplication::translate("TFrmEngView", "Použij"), page);
    FUseName->setObjectName("BtnUseLightName");
    renameRow->addWidget(FComments, 1);
    renameRow->addWidget(FUseName);
    connect(FUseName, &QPushButton::clicked, this, [this] { BtnUseLightNameClick(); });
}

// Gives the wagon's lights, or null without a wagon or without lights. Reading callers pass false
// and have to cope with null; AddLight passes true, so that a wagon without lights can get its
// first one.
TLights* TEngViewLights::Lights(bool create) const
{
    TWagon* wagon = FView.Wagon();
    if (!wagon)
        return nullptr;
    if (!wagon->Lights() && create)
        wagon->QueryValueByName("Lights");
    // Read again after the query, since the earlier result was null; the caller still has to check
    // it.
    return wagon->Lights();
}

bool TEngViewLights::Updating() const
{
    // The view keeps a count rather than a flag, because guards nest: LbxLightsClick opens its own
    // inside the one held by FillFromDocument.
    return FView.Updating() > 0;
}

// Returns null when no row is current, which is the case for an empty list.
TLight* TEngViewLights::SelectedLight() const
{
    return FList->currentRow() >= 0 ? FList->LightAt(FList->currentRow()) : nullptr;
}

// Qt signals a row change only if the number differs. After a deletion the same row may already be
// current while the controls need a new light, so the load is called directly. If the signal does
// fire, the light is simply loaded twice.
void TEngViewLights::SelectRow(int row)
{
    FList->setCurrentRow(row);
    LbxLightsClick();
}

void TEngViewLights::FillFromDocument()
{
    // Held until the method ends, so it also covers the selection of the first light.
    TFrmEngView::TUpdateGuard guard(FView);
    FList->clear();
    if (TLights* lights = Lights(false))
        for (int i = 0; i < lights->GetCount(); ++i) {
            auto* entry = new QListWidgetItem(Q(lights->GetItem(i)->GetLightName()), FList);
            // The entry keeps the light itself rather than its index, as rows and indexes differ
            // once a filter is on.
            entry->setData(Qt::UserRole, QVariant::fromValue<void*>(lights->GetItem(i)));
        }
    // Called for an empty list as well, since that is what blanks the controls of the light shown
    // before.
    EnableLightControls(FList->count() > 0);
    if (FList->count() > 0)
        SelectRow(0);
}

// Switches the controls of the selected light on or off. Switching off also empties them, so
// nothing of the former light stays visible.
void TEngViewLights::EnableLightControls(bool enabled)
{
    if (!enabled) {
        // Clearing the edits and combo boxes raises their change signals, and without the guard
        // the handlers could store the blanks in a light that is still selected.
        TFrmEngView::TUpdateGuard guard(FView);
        FType->SetItemIndex(-1);
        FFadeIn->clear();
        FFadeOut->clear();
        FCycle->setCheckState(Qt::Unchecked);
        for (QComboBox* box : FConditions)
            box->setCurrentIndex(-1);
        FGrid->Clear();
        FComments->clear();
        FComments->setEditText(QString());
    }
    FDelLight->setEnabled(enabled && FList->count() > 0);
    for (QWidget* control : {FTypeBox, FFadeBox, FCondBox, static_cast<QWidget*>(FStateLabel),
                             static_cast<QWidget*>(FGrid), static_cast<QWidget*>(FAddState),
                             static_cast<QWidget*>(FRenameLabel), static_cast<QWidget*>(FComments),
                             static_cast<QWidget*>(FUseName)})
        control->setEnabled(enabled);
    // Deleting a state needs at least one row, so enabling the page is not enough for this button.
    FDelState->setEnabled(enabled && FGrid->HasData());
    // Only switched off here. Whether it may be switched on depends on the light, which
    // LbxLightsClick decides.
    if (!enabled)
        Action("ActLightCreateAI")->setEnabled(false);
}

// Loads the selected light into all controls. The guard is what keeps the values set here from
// coming back through the change handlers. Parameters that are not assigned show as empty or as
// the neutral choice, not as 0.
void TEngViewLights::LbxLightsClick()
{
    TLight* light = SelectedLight();
    if (!light)
        return;
    TFrmEngView::TUpdateGuard guard(FView);
    const TSimValue* type = light->Param("Type");
    // An index of -1 leaves both types unmarked, so an unset type is not mistaken for type 0.
    FType->SetItemIndex(type->Assigned() ? type->GetEnumVal() : -1);
    FFadeIn->SetValueUsed(light->Param("FadeIn")->GetDoubleVal(), light->Param("FadeIn")->Assigned());
    FFadeOut->SetValueUsed(light->Param("FadeOut")->GetDoubleVal(), light->Param("FadeOut")->Assigned());
    const TSimValue* cycle = light->Param("Cycle");
    FCycle->SetCheck(cycle->GetIntVal() != 0, cycle->Assigned());
    FComments->clear();
    const TStrings& comments = light->Comments();
    for (int i = 0; i < comments.Count(); ++i)
        FComments->addItem(Q(comments.Strings(i)));
    FComments->setCurrentIndex(comments.Count() > 0 ? 0 : -1);
    if (comments.Count() == 0)
        FComments->setEditText(QString());
    for (int tag = 0; tag < 8; ++tag) {
        const int index = light->Conditions()->Get(ConditionBoxes[tag].Token);
        // A stored number beyond the list shows an empty box instead. Headlight has five texts, so
        // 4 is the last valid index and 5 gives -1.
        FConditions[tag]->setCurrentIndex(index < FConditions[tag]->count() ? index : -1);
    }
    FGrid->BeginUpdate();
    FGrid->Clear();
    TLightStates* states = light->States();
    // State i becomes row i + 1, and the grid handlers count back by one to find it.
    for (int i = 0; i < states->GetCount(); ++i) {
        const TLightState* state = states->GetItem(i);
        const TSimValue* colour = state->Param("LightColour");
        const TSimValue* transition = state->Param("Transition");
        // The cells are in the order of TStateCol. Transition is shown one higher than stored, 0
        // as item 1 and 1 as item 2, because item 0 means not assigned. GridSetEditText undoes
        // that shift.
        FGrid->AppendDataRow({Q(FloatText(state->Param("Duration"))),
                              Q(SafeHexToStr(colour->GetCardinalVal(), colour->Assigned())),
                              Q(VectorText(state->Position())), Q(FloatText(state->Param("Radius"))),
                              Q(VectorText(state->Param("Azimuth"))), Q(VectorText(state->Param("Elevation"))),
                              transition->Assigned() ? transition->GetIntVal() + 1 : 0,
                              Q(FloatText(state->Param("Angle")))});
    }
    FGrid->EndUpdate();
    FDelState->setEnabled(states->GetCount() > 0);
    // An AI copy is offered for a light that is not an AI light itself and has type 0.
    // RgrpLightTypeClick repeats this test when the type changes.
    Action("ActLightCreateAI")->setEnabled(!light->IsAILight() && light->Param("Type")->GetEnumVal() == 0);
}

// Adds a light to the wagon and to the end of the list, as a copy if a source is given. With
// select false neither the selection nor the modified mark is touched, so a caller adding several
// lights has to see to both afterwards.
void TEngViewLights::AddLight(const TLight* source, bool select)
{
    TLights* lights = Lights(true);
    if (!lights)
        return;
    TLight* light = lights->Add();
    if (source)
        light->Assign(source);
    // The name is read after Assign, so a copy is listed under the name it took over.
    auto* entry = new QListWidgetItem(Q(light->GetLightName()), FList);
    entry->setData(Qt::UserRole, QVariant::fromValue<void*>(light));
    if (select) {
        // Needed for the first light, as the controls are switched off while the list is empty.
        EnableLightControls(true);
        SelectRow(FList->count() - 1);
        FView.SetModified();
    }
}

// Removes the selected light from the list and then from the wagon. The order matters: taking out
// the entry can move the current row and load a neighbour, and no entry may point to a deleted
// light by then.
void TEngViewLights::DeleteSelectedLight()
{
    TLight* light = SelectedLight();
    if (!light)
        return;
    const int row = FList->currentRow();
    {
        TFrmEngView::TUpdateGuard guard(FView);
        // takeItem gives the entry over to the caller, so it has to be deleted here.
        delete FList->takeItem(row);
    }
    Lights(false)->Delete(light);
    // The selection stays at the same row, or moves to the new last one. With three lights,
    // deleting row 2 leaves two and selects min(2, 1) = 1, while deleting row 0 selects the light
    // that moved up into it.
    if (FList->count() == 0)
        EnableLightControls(false);
    else
        SelectRow(std::min(row, FList->count() - 1));
    FView.SetModified();
}

// Rebuilds the list for a filter and selects the first light shown. The wagon's lights are not
// changed, so a light left out of the list is still there.
void TEngViewLights::FillLightList(int filter)
{
    {
        TFrmEngView::TUpdateGuard guard(FView);
        FList->clear();
        if (TLights* lights = Lights(false))
            for (int i = 0; i < lights->GetCount(); ++i) {
                TLight* light = lights->GetItem(i);
                // Filter 1 skips the AI lights and filter 2 skips all others; with 0 neither test
                // applies.
                if ((filter == 1 && light->IsAILight()) || (filter == 2 && !light->IsAILight()))
                    continue;
                auto* entry = new QListWidgetItem(Q(light->GetLightName()), FList);
                entry->setData(Qt::UserRole, QVariant::fromValue<void*>(light));
            }
    }
    // The guard has ended here; the calls below open their own where they change the controls.
    EnableLightControls(FList->count() > 0);
    if (FList->count() > 0)
        SelectRow(0);
}

void TEngViewLights::RgrpLightTypeClick()
{
    TLight* light = SelectedLight();
    // An index below 0 means no type is marked, so there is nothing to store.
    if (Updating() || !light || FType->ItemIndex() < 0)
        return;
    FView.SetIntValueNoUnit(light->Param("Type"), FType->ItemIndex(), true);
    Action("ActLightCreateAI")->setEnabled(!light->IsAILight() && FType->ItemIndex() == 0);
}

void TEngViewLights::CbxLightConditionChange(QComboBox* box)
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    const int tag = box->property("Tag").toInt();
    const int index = box->currentIndex();
    // Index 0, "ignore", and -1 both store 0 with a false flag. For Weather the last text has
    // index 3, so 3 is stored with true.
    FView.SetIntValueNoUnit(light->Conditions()->Condition(ConditionBoxes[tag].Token), std::max(index, 0), index > 0);
}

// The middle state of the box passes 0 with a false flag, so the light goes back to having no
// Cycle of its own.
void TEngViewLights::CbxLightCycleClick()
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    // Cycle is an integer in the file: 1 for on, 0 for off.
    FView.SetIntValueNoUnit(light->Param("Cycle"), FCycle->checkState() == Qt::Checked ? 1 : 0,
                            FCycle->checkState() != Qt::PartiallyChecked);
}

// Runs at every change of the text, so the parameter follows while the user types. An emptied
// field passes a false flag, which keeps it apart from a typed 0.
void TEngViewLights::EdLightFadeInChange()
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    FView.SetDoubleValue(light->Param("FadeIn"), FFadeIn->Value(), !FFadeIn->text().isEmpty(), 0);
}

// Takes the same path as the fade-in time, with FadeOut as the target.
void TEngViewLights::EdLightFadeOutChange()
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    FView.SetDoubleValue(light->Param("FadeOut"), FFadeOut->Value(), !FFadeOut->text().isEmpty(), 0);
}

// Gives the light the name from the combo box, which may be one of its comments or freely typed
// text.
void TEngViewLights::BtnUseLightNameClick()
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    const std::string name = FComments->currentText().toStdString();
    light->SetLightName(name);
    // For an empty name the light is asked again after the change, so the entry shows what the
    // light now reports as its name. A selected light implies a current item, so the pointer is
    // valid here.
    FList->currentItem()->setText(Q(name.empty() ? light->GetLightName() : name));
    FView.SetModified();
}

void TFrmEngView::BuildLightsPage()
{
    // The view owns the page as its Qt parent, so nothing deletes it here, and the pointer kept by
    // the fill step lasts as long as the view's child does.
    auto* page = new TEngViewLights(*this);
    AddFillStep([page] { page->FillFromDocument(); });
}
