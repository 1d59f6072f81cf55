// The notch list of a continuous cab control and the notch tokens that brake
// controllers give their notches.
#pragma once

#include "corvane1_export.h"
#include "model/SimObj.h"

#include <bitset>
#include <string_view>

enum TNotchToken {
    ntDummy,
    ntDirectControlExponent,
    ntFullQuickReleaseStart,
    ntGraduatedQuickReleaseStart,
    ntReleaseStart,
    ntReleaseLappedStart,
    ntHoldLappedStart,
    ntHoldStart,
    ntEPApplyStart,
    ntEPHoldStart,
    ntRunningStart,
    ntSelfLapStart,
    ntGraduatedSelfLapStart,
    ntGraduatedSelfLapLimitedStart,
    ntGraduatedSelfLapLimitedHoldingStart,
    ntGraduatedSelfLapLimitedKeepPsiStart,
    ntNeutralhandleOffStart,
    ntMinimalReductionStart,
    ntApplyStart,
    ntFullServiceStart,
    ntSuppressionStart,
    ntContinuousServiceStart,
    ntEmergencyStart,
};

constexpr int NotchTokenCount = ntEmergencyStart + 1;
using TNotchTokens = std::bitset<NotchTokenCount>;

extern CORVANE1_EXPORT const char* const NotchTokenStrings[NotchTokenCount];

// One `Notch ( value smooth token )` line.
class CORVANE1_EXPORT TNotch : public TSimObjArray {
public:
    TNotch(TSimObjBase* parent, bool smooth, TNotchToken token);

    double GetNotchValue() const;
    void SetNotchValue(double value);
    bool GetSmooth() const;
    void SetSmooth(bool smooth);
    TNotchToken GetToken() const;
    void SetToken(TNotchToken token);
};

// `NumNotches ( n` with one notch per line; written even when empty.
class CORVANE1_EXPORT TNotches : public TSimObjCollection {
public:
    explicit TNotches(TSimObjBase* parent);

    TNotch* Add();
    TNotch* GetItem(int index) const;
    void SetCount(int count);

    // An empty list counts as used, so that it is always written.
    bool IsUsed() const override;
    // The item token appends a new notch.
    TSimObjBase* QueryValueByName(std::string_view name) override;
};
