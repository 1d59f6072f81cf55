// The `EngineControllers` block of an engine: which cab controls exist for
// which engine type, the behaviour class each control gets, and the controls.
#pragma once

#include "corvane1_export.h"
#include "model/Notches.h"
#include "model/SimObj.h"
#include "model/SimTypes.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <optional>
#include <string_view>

enum TEngineController {
    ecAWS,
    ecBailOffButton,
    ecBellToggle,
    ecBlower,
    ecBrake_Dynamic,
    ecBrake_Engine,
    ecBrake_Hand,
    ecBrake_Train,
    ecThrottle,
    ecCombined_Control,
    ecCutoff,
    ecCylinderCocks,
    ecDampersFront,
    ecDampersBack,
    ecDirControl,
    ecEmergencyStopToggle,
    ecEmergencyStopResetToggle,
    ecEngineBrakingButton,
    ecFiredoor,
    ecGear,
    ecHeadlights,
    ecHeatingTap,
    ecHorn,
    ecInjector1Steam,
    ecInjector1Water,
    ecInjector2Steam,
    ecInjector2Water,
    ecPantographToggle1,
    ecRegulator,
    ecSanding,
    ecShovel,
    ecSimple_Control,
    ecSmallEjectorOrCompressor,
    ecTaillights,
    ecVigilance,
    ecWaterScoop,
    ecWhistle,
    ecHighLowAcceleration,
    ecWipers,
};

constexpr int EngineControllerCount = ecWipers + 1;
using TEngineControllerSet = std::bitset<EngineControllerCount>;

enum TControllerType { ctTwoState, ctTriState, ctVarControl, ctCombinedControl };

enum TLinkControl { lcThrottle, lcDynamic, lcTrain, lcIndependent };

constexpr int LinkControlCount = lcIndependent + 1;

// File tokens and display names (translation context "EngineControllers"),
// indexed by controller.
extern CORVANE1_EXPORT const std::array<const char*, EngineControllerCount> EngineControllerStrings;
extern CORVANE1_EXPORT const std::array<const char*, EngineControllerCount> EngineControllerNames;
extern CORVANE1_EXPORT const std::array<const char*, LinkControlCount> LinkControlStrings;

// The behaviour class a control of that controller gets when it is created on
// an engine of that type; none when the engine type has no such control.
CORVANE1_EXPORT std::optional<TControllerType> ControllerTypeFor(TEngineController controller, TEngineType type);

// One cab control: a one-line list of plain numbers under the controller's token.
class CORVANE1_EXPORT TEngineControl : public TSimObjArray {
public:
    TEngineControl(TSimObjBase* parent, int simId, TEngineController controller,
                   std::initializer_list<TSimValType> types);

    TEngineController GetController() const { return FController; }
    TControllerType GetControlType() const { return FControlType; }

    // The number at index (hides the node's access to the value object, which
    // GetItemValue gives).
    double GetValue(int index) const;
    void SetValue(int index, double value);

    virtual double GetDefValue() const = 0;
    virtual void SetDefValue(double value) = 0;

protected:
    TEngineController FController;
    TControllerType FControlType;
};

// Off, on and default.
class CORVANE1_EXPORT TTwoStateControl : public TEngineControl {
public:
    TTwoStateControl(TSimObjBase* parent, TEngineController controller, double def, double value0, double value1);

    double GetDefValue() const override;
    void SetDefValue(double value) override;
};

// Three positions and the default.
class CORVANE1_EXPORT TTriStateControl : public TEngineControl {
public:
    TTriStateControl(TSimObjBase* parent, TEngineController controller, double def, double value0,
                     double value1, double value2);

    double GetDefValue() const override;
    void SetDefValue(double value) override;
};

// Minimum, maximum, step and default, with a notch list.
class CORVANE1_EXPORT TVarControl : public TEngineControl {
public:
    TVarControl(TSimObjBase* parent, TEngineController controller, double def, double value0, double value1,
                int numNotches);
    TVarControl(TSimObjBase* parent, TEngineController controller, double def, double value0, double value1,
                double value2, std::initializer_list<double> notchValues);

    double GetDefValue() const override;
    void SetDefValue(double value) override;

    TNotches* GetNotches() const { return FNotches; }
    void AssignNotchValues(const double values[], int high);

    // The tokens that notch number `index` may take: those after the token of
    // the notch before it, so that brake notches rise along the token order.
    TNotchTokens PossibleNotchTokens(int index) const;

    // Used, and written, only while one of its own values is assigned: the
    // notch list alone (which always counts as used) does not make it so.
    bool IsUsed() const override;
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;

private:
    TNotches* FNotches;
};

// Minimum, maximum, split and default, and the two controls it links.
class CORVANE1_EXPORT TCombinedControl : public TEngineControl {
public:
    TCombinedControl(TSimObjBase* parent, TEngineController controller, double def, double value0, double value1,
                     double value2, TLinkControl link1, TLinkControl link2);

    double GetDefValue() const override;
    void SetDefValue(double value) override;

    TLinkControl GetControl(int index) const;
    void SetControl(int index, TLinkControl link);
};

// The `EngineControllers` block: one slot per controller, filled as far as the
// engine type allows.
class CORVANE1_EXPORT TEngineControllers : public TSimObj {
public:
    TEngineControllers(TSimObjBase* parent, TEngineType type);

    TEngineControl* Add(TEngineController controller);
    void Delete(TEngineController controller);
    TEngineControl* GetItem(TEngineController controller) const { return FItems[controller]; }

    TEngineControllerSet GetControls() const;
    TEngineControllerSet GetAvailables() const;

    TEngineType GetEngineType() const { return FEngineType; }
    void SetEngineType(TEngineType type);

    TSimObjBase* QueryValueByName(std::string_view name) override;
    void DoSave(TCfgFile* file, int indent) const override;

private:
    TEngineControl* FItems[EngineControllerCount] = {};
    TEngineType FEngineType;
};
