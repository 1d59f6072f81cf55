// The masked edit: a single-line edit that accepts only what can still become a
// number of its style, formats the values it is given, keeps a range, carries a
// packed parameter id and can show a push button at its right edge.
#pragma once

#include "components/ControlMessages.h"
#include "components/MaskedInput.h"
#include "panelkit_export.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <string>

enum TChangedReason { crUnknown, crText, crValue, crUnit, crFamily };
enum TTextFormat { tfStandard, tfExtended };
enum TXButtonStyle { xbsNone, xbsText, xbsPicture };

class TXCustomMaskedEdit;

using TChangedEvent = std::function<void(QObject* sender, void* dataInterface, TChangedReason reason)>;
using TOutOfRangeEvent =
    std::function<void(TXCustomMaskedEdit* sender, double& curVal, double minVal, double maxVal, bool& allowed)>;
using TNotifyEvent = std::function<void(QObject* sender)>;

class PANELKIT_EXPORT TXCustomMaskedEdit : public QLineEdit, public TMessageTarget {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE SetID)
    Q_PROPERTY(double Value READ Value WRITE SetValue)

public:
    explicit TXCustomMaskedEdit(QWidget* parent = nullptr);
    ~TXCustomMaskedEdit() override;

    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }

    TMaskEditStyle EditStyle() const { return FEditStyle; }
    // Chooses the mask; outside loading any style but gesSimple empties the text.
    void SetEditStyle(TMaskEditStyle style);
    bool AcceptSigns() const { return FAcceptSigns; }
    void SetAcceptSigns(bool accept);
    const std::string& EditMask() const { return FMask; }
    // 0 = unlimited.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int length);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool autoSelect) { FAutoSelect = autoSelect; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    // Decimal position of formatted values: -6 = six decimals, 2 = hundreds, 0 = none.
    int Precision() const { return FPrecision; }
    void SetPrecision(int precision);
    TTextFormat TextFormat() const { return FTextFormat; }
    void SetTextFormat(TTextFormat format);

    // 0 for an empty text, a lone sign and gesSimple; a text that does not
    // convert is reported through the exception display and reads 0.
    double Value() const;
    // Range check, then formatting into the text.
    void SetValue(double value);
    // The text the edit shows for `value` in its style.
    QString FormatValue(double value) const;

    bool RangeChecking() const { return FRangeChecking; }
    void SetRangeChecking(bool checking) { FRangeChecking = checking; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double value);
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double value);
    double DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(double value);

    TXButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TXButtonStyle style);
    // True only for xbsText; writing true sets xbsText, false xbsNone.
    bool HasButton() const { return FButtonStyle == xbsText; }
    void SetHasButton(bool hasButton) { SetButtonStyle(hasButton ? xbsText : xbsNone); }
    const QString& ButtonText() const { return FButtonText; }
    void SetButtonText(const QString& text);
    const QPixmap& ButtonImage() const { return FButtonImage; }
    void SetButtonImage(const QPixmap& image);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int width);
    bool ButtonEnabled() const { return FButtonEnabled; }
    void SetButtonEnabled(bool enabled);
    // The button's area in widget coordinates; empty without a button.
    QRect ButtonRect() const;

    // While loading, property writes only store (no clamping, no text changes).
    void BeginLoad() { ++FLoading; }
    void EndLoad();
    bool Loading() const { return FLoading > 0; }

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // OnChange is Qt's textChanged signal.
    TNotifyEvent OnButtonClick;
    TChangedEvent OnChanged;
    TOutOfRangeEvent OnOutOfRange;

protected:
    // Fires OnChanged unless loading.
    virtual void Changed(TChangedReason reason);
    virtual void DoButtonClick();
    virtual void Loaded() {}
    // The value clamped into the range when range checking is on.
    double ClampToRange(double value) const;
    // Draws what the button shows (picture, text or an ellipsis) into `face`.
    virtual void PaintButtonFace(QPainter& painter, const QRect& face, bool enabled);
    bool ButtonPressed() const { return FButtonPressed; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyMask();
    void UpdateButtonMargin();
    void PaintButton();

    TPackedID FID = 0;
    TMaskEditStyle FEditStyle = gesSimple;
    bool FAcceptSigns = true;
    std::string FMask;
    int FMaxLength = 0;
    bool FAutoSelect = true;
    int FPrecision = -6;
    TTextFormat FTextFormat = tfStandard;
    bool FRangeChecking = false;
    double FMinValue = 0;
    double FMaxValue = 0;
    double FDefaultValue = 0;
    TXButtonStyle FButtonStyle = xbsNone;
    QString FButtonText;
    QPixmap FButtonImage;
    int FButtonWidth;
    bool FButtonEnabled = true;
    bool FButtonPressed = false;
    bool FButtonTracking = false;
    int FLoading = 0;
    // Reserved for the owner and passed on by OnChanged; nothing sets it.
    void* FDataInterface = nullptr;
    TMaskedInputValidator* FValidator;
};

// The masked edit as forms use it.
class PANELKIT_EXPORT TXMaskedEdit : public TXCustomMaskedEdit {
    Q_OBJECT
public:
    using TXCustomMaskedEdit::TXCustomMaskedEdit;
};
