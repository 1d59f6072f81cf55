// The measured edit and its unit label: the label shows the unit of the number
// in the edit and lets the user switch units from its context menu; switching
// converts the edit's value, default and range into the new unit.
#pragma once

#include "components/XMaskedEdit.h"
#include "panelkit_export.h"
#include "support/Units.h"

#include <QLabel>

#include <cstdint>

class QMenu;
class TMeasure;

enum TDefaultValueType { dvNone, dvFixed, dvDynamic, dvCalculated };

using TChangeFamilyEvent = std::function<void(TMeasure* sender, TConvFamily newFamily)>;
using TChangeUnitEvent = std::function<void(TMeasure* sender, TConvType oldUnit, TConvType newUnit, bool& allowed)>;

class PANELKIT_EXPORT TMeasuredEdit : public TXMaskedEdit {
    Q_OBJECT
public:
    explicit TMeasuredEdit(QWidget* parent = nullptr);
    ~TMeasuredEdit() override;

    TDefaultValueType HasDefaultValue() const { return FHasDefaultValue; }
    void SetHasDefaultValue(TDefaultValueType type) { FHasDefaultValue = type; }

    TMeasure* MeasureControl() const { return FMeasureControl; }
    // Links a label of the same parent both ways; a label that another edit of
    // this parent already uses raises "%s ist bereits mit %s verknüpft".
    // Nullptr or a label of another parent leaves the edit unlinked.
    void SetMeasureControl(TMeasure* label);
    // The unit of the linked label, 0 without one.
    TConvType GetMeasure() const;

    // Writes `value` when `used`, otherwise empties the text.
    void SetValueUsed(double value, bool used);
    // What MMApplyDefValue does with `base` as the dynamic base.
    void ApplyDefValue(double base);

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    QSize sizeHint() const override;

private:
    friend class TMeasure;
    // Converts default, range and value; false (nothing stored) when a conversion fails.
    bool UnitChanged(TConvType oldUnit, TConvType newUnit);

    TDefaultValueType FHasDefaultValue = dvNone;
    TMeasure* FMeasureControl = nullptr;
};

class PANELKIT_EXPORT TMeasure : public QLabel {
    Q_OBJECT
public:
    explicit TMeasure(QWidget* parent = nullptr);
    ~TMeasure() override;

    TConvFamily Family() const { return FFamily; }
    // Makes every unit of the family valid and the unit 0, then tells the
    // linked edit (or OnChangeFamily) and fires OnChanged(crFamily).
    void SetFamily(TConvFamily family);
    TConvType Measure() const { return FMeasure; }
    // Asks the linked edit (or OnChangeUnit) first; a refused change keeps the old unit.
    void SetMeasure(TConvType unit);
    // Bit i stands for the i-th unit of the family in registry order.
    uint64_t ValidUnits() const { return FValidUnits; }
    void SetValidUnits(uint64_t mask);

    TMeasuredEdit* EditControl() const { return FEdit; }
    QMenu* PopupMenu() const { return FPopupMenu; }

    void BuildPopupMenu();
    void EnableMenuEntries();
    // The mask with every unit of the family set.
    uint64_t CalcValids() const;

    void BeginLoad() { ++FLoading; }
    void EndLoad();
    bool Loading() const { return FLoading > 0; }

    TChangedEvent OnChanged;
    TChangeFamilyEvent OnChangeFamily;
    TChangeUnitEvent OnChangeUnit;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TMeasuredEdit;
    void UpdateCaption();
    QFont SmallFont() const;

    TConvFamily FFamily = 0;
    TConvType FMeasure = 0;
    uint64_t FValidUnits = 0;
    TMeasuredEdit* FEdit = nullptr;
    QMenu* FPopupMenu;
    int FLoading = 0;
};
