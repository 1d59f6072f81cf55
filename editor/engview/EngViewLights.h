// The lights page of the vehicle editor window: the list of the wagon's
// lights, the selected light's type, conditions, fading and states grid, the
// light clipboard and drag and drop between editor windows, and the AI copy
// of a player light after a check for similar AI lights.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/engview/EngViewLightsList.h"
#include "support/ColorLib.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TCRVCheckBox;
class TCRVRadioGroup;
class TCustomDataGrid;
class TDataGrid;
class TFrmEngView;
class TLight;
class TLights;
class TMeasuredEdit;
class TSettings;
class TEngViewLights;

class CORVANEEDITOR_EXPORT TEngViewLights : public QObject {
    Q_OBJECT
public:
    explicit TEngViewLights(TFrmEngView& view);
    ~TEngViewLights() override;

    // The settings whose light clipboard is used; the program's unless set.
    static void SetClipboardSettings(TSettings* settings);
    // Asks whether to create an AI light although similar ones exist (their
    // names given); the confirmation dialog unless replaced.
    std::function<bool(const QStringList& similar)> ConfirmSimilarLights;
    // Lets the user choose a colour (system order, alpha in the top byte);
    // false when cancelled. The alpha colour dialog unless replaced.
    std::function<bool(TColorValue& color)> ChooseColor;

    TLightsListBox* List() const { return FList; }
    TDataGrid* StatesGrid() const { return FGrid; }
    TLight* SelectedLight() const;

    void FillFromDocument();
    void LbxLightsClick();
    void AddLight(const TLight* source, bool select);
    void DeleteSelectedLight();
    void FillLightList(int filter);
    void EnableLightControls(bool enabled);

    void RgrpLightTypeClick();
    void CbxLightConditionChange(QComboBox* box);
    void CbxLightCycleClick();
    void EdLightFadeInChange();
    void EdLightFadeOutChange();
    void BtnAddLightStateClick();
    void BtnDelLightStateClick();
    void BtnUseLightNameClick();
    void ActLightCreateAIExecute();
    void ActLightCutExecute();
    void ActLightCopyExecute();
    void ActLightPasteExecute();
    void PopLightsPopup();
    // Adds copies of the lights and selects the last of them.
    void DropLights(const TLights& lights);
    bool AcceptsClip() const;

    QAction* Action(const char* name) const;

private:
    void BuildWidgets(QWidget* page);
    void BuildGrid(QWidget* parent);
    TLights* Lights(bool create) const;
    bool Updating() const;
    void SelectRow(int row);
    void GridSetEditText(int col, int row, const std::string& text);
    void GridOpenVector(TCustomDataGrid* popup, int col, const std::string& data);
    void GridAcceptVector(TCustomDataGrid* popup, int col, int row, std::string& data);
    void GridColorButton(int col, int row, std::string& data, bool& accept);
    void StoreClip();

    TFrmEngView& FView;
    TLightsListBox* FList = nullptr;
    QMenu* FPopup = nullptr;
    TCRVRadioGroup* FType = nullptr;
    QComboBox* FConditions[8] = {};
    TMeasuredEdit* FFadeIn = nullptr;
    TMeasuredEdit* FFadeOut = nullptr;
    TCRVCheckBox* FCycle = nullptr;
    TDataGrid* FGrid = nullptr;
    QComboBox* FComments = nullptr;
    QPushButton* FAddLight = nullptr;
    QPushButton* FDelLight = nullptr;
    QPushButton* FAddState = nullptr;
    QPushButton* FDelState = nullptr;
    QPushButton* FUseName = nullptr;
    QLabel* FStateLabel = nullptr;
    QLabel* FRenameLabel = nullptr;
    QWidget* FTypeBox = nullptr;
    QWidget* FCondBox = nullptr;
    QWidget* FFadeBox = nullptr;
};
