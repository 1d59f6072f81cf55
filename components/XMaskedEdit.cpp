/*
 * Line edit that holds a number as text: the text is the only store of the value, so Value()
 * parses it on each call and SetValue() writes it back through FormatValue(). Edit style, sign
 * rule and length limit feed one mask, which ApplyMask() hands to the validator that judges
 * typing. Range checks, clamping and text rewrites depend on the loading counter, so a batch of
 * property writes belongs between BeginLoad() and EndLoad(). The button is no child widget: it is
 * painted over the edit, ButtonRect() serves both drawing and hit tests, and the mouse handlers
 * keep its pressed state.
 */
#include "components/XMaskedEdit.h"

#include "support/ExceptionDisplay.h"
#include "support/Strings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <cstdio>

namespace {

// Delphi-style "0.##E-0" with |precision| optional decimals: the mantissa
// without trailing zeros, the exponent without "+" and without leading zeros.
std::string ScientificText(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", decimals, value);
    std::string text(buffer);
    const size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    if (mantissa.find('.') != std::string::npos) {
        // Only a mantissa with a point may lose zeros; with 0 decimals a bare "0" would otherwise
        // vanish. 1500000 with 6 decimals prints as "1.500000E+06" and ends as "1.5E6".
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.')
            mantissa.pop_back();
    }
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+'))
        exponent.erase(0, 1);
    // An exponent of zeros only, such as "00", has no first digit to keep and becomes "0".
    const size_t digits = exponent.find_first_not_of('0');
    exponent = digits == std::string::npos ? "0" : exponent.substr(digits);
    return mantissa + "E" + (negative ? "-" : "") + exponent;
}

// The value rounded to the decimal position `digit` (-2 = hundredths, 2 = hundreds).
double RoundToDigit(double value, int digit)
{
    // The factor is a whole power of ten for both signs of digit: 3.14159 at -2 goes through 314
    // to 3.14, and 1250 at 2 goes through 12.5 and 13 to 1300.
    const double factor = std::pow(10.0, std::abs(digit));
    return digit < 0 ? std::round(value * factor) / factor : std::round(value / factor) * factor;
}

} // namespace

TXCustomMaskedEdit::TXCustomMaskedEdit(QWidget* parent)
    : QLineEdit(parent), FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
      FValidator(new TMaskedInputValidator(this))
{
    // The line edit does not take ownership of a validator; this one is freed as a child of the
    // widget. It must exist before ApplyMask() runs.
    setValidator(FValidator);
    ApplyMask();
}

TXCustomMaskedEdit::~TXCustomMaskedEdit() = default;

void TXCustomMaskedEdit::ApplyMask()
{
    // Mask and validator rules are derived from style, signs and length, so a setter that changes
    // one of these has to end up here.
    FMask = MaskForStyle(FEditStyle, FAcceptSigns);
    FValidator->SetRules(FEditStyle, FMask, FMaxLength);
}

void TXCustomMaskedEdit::SetEditStyle(TMaskEditStyle style)
{
    FEditStyle = style;
    // The new rules go in before the text is cleared. Setting the same style again clears the text
    // too, and SetAcceptSigns() comes through here, so it also empties a float or integer edit.
    ApplyMask();
    if (!Loading() && style != gesSimple)
        clear();
}

void TXCustomMaskedEdit::SetAcceptSigns(bool accept)
{
    FAcceptSigns = accept;
    if (FEditStyle == gesFloat || FEditStyle == gesInt)
        SetEditStyle(FEditStyle);
}

void TXCustomMaskedEdit::SetMaxLength(int length)
{
    FMaxLength = length < 0 ? 0 : length;
    // The line edit has no "unlimited" setting, so 0 becomes 32767, its default limit, while the
    // validator is still given the 0.
    setMaxLength(FMaxLength == 0 ? 32767 : FMaxLength);
    ApplyMask();
}

void TXCustomMaskedEdit::SetPrecision(int precision)
{
    FPrecision = precision;
    // An empty edit stands for an absent value and free text has no value:
    // neither is re-written.
    if (!Loading() && FEditStyle != gesSimple && !text().isEmpty())
        SetValue(Value());
}

void TXCustomMaskedEdit::SetTextFormat(TTextFormat format)
{
    FTextFormat = format;
    if (!Loading() && FEditStyle == gesFloat) {
        // A value of 0 is left alone, which also keeps an empty edit from turning into a written
        // zero.
        const double value = Value();
        if (value != 0)
            SetValue(value);
    }
}

double TXCustomMaskedEdit::Value() const
{
    if (FEditStyle == gesSimple)
        return 0;
    const std::string current = text().toStdString();
    // A lone sign is a normal stage of typing and must not reach the conversion, which would
    // report it as an error.
    if (current.empty() || current == "-" || current == "+")
        return 0;
    try {
        if (FEditStyle == gesHex)
            return SafeStrToHex(current);
        return SafeStrToFloat(current);
    } catch (const std::exception& error) {
        // Although const, this can bring up the exception display, and so can the setters that
        // read the value back.
        ShowException(error);
        return 0;
    }
}

double TXCustomMaskedEdit::ClampToRange(double value) const
{
    // Both bounds start at 0, so with checking switched on and no bounds set, each value clamps to
    // 0.
    if (!FRangeChecking)
        return value;
    if (value < FMinValue)
        return FMinValue;
    if (value > FMaxValue)
        return FMaxValue;
    return value;
}

void TXCustomMaskedEdit::SetValue(double value)
{
    // The handler gets the value by reference and may replace it. If it leaves allowed false, the
    // result is still clamped: with a range of 0 to 10, 12 becomes 10, but a replacement of 7
    // stays 7. If it sets allowed, the value is written even when out of range. Loading skips this
    // check, yet the text is still set.
    if (!Loading() && FRangeChecking && (value < FMinValue || value > FMaxValue)) {
        bool allowed = false;
        if (OnOutOfRange)
            OnOutOfRange(this, value, FMinValue, FMaxValue, allowed);
        if (!allowed)
            value = ClampToRange(value);
    }
    setText(FormatValue(value));
}

QString TXCustomMaskedEdit::FormatValue(double value) const
{
    switch (FEditStyle) {
    case gesInt:
        // Halves round away from zero: 2.5 shows as 3 and -2.5 as -3.
        return QString::number(std::llround(value));
    case gesHex:
        // Negative values show as their 32-bit pattern, which reads back the same.
        return QString::number(static_cast<uint32_t>(std::llround(value)), 16).toUpper();
    case gesFloat:
    case gesSimple:
        break;
    }
    // In scientific form the sign of the precision is dropped and it counts decimals of the
    // mantissa.
    const int decimals = std::abs(FPrecision);
    if (std::fabs(value) >= 1000000.0 && FTextFormat == tfExtended)
        return QString::fromStdString(ScientificText(value, decimals));
    // A double carries about 15 significant decimal digits, so rounding is skipped where digits
    // before the point plus decimals would reach that. At precision -6, 123456.789 gives about 5.1
    // + 6 and is rounded; 1E10 gives 16 and is left as it is. The test for 0 comes first because
    // log10 of 0 is minus infinity. Precision 0 means no rounding, not whole numbers.
    if (value != 0 && FPrecision != 0 && std::log10(std::fabs(value)) + decimals < 15)
        value = RoundToDigit(value, FPrecision);
    return QString::fromStdString(FloatToStrG(value));
}

void TXCustomMaskedEdit::SetMinValue(double value)
{
    if (value == FMinValue)
        return;
    FMinValue = value;
    if (FRangeChecking && !Loading()) {
        FDefaultValue = ClampToRange(FDefaultValue);
        // This bypasses SetValue(), so a moved bound clamps the shown value without asking
        // OnOutOfRange. With a maximum of 10, raising the minimum from 0 to 5 turns 3 into 5, and
        // an empty edit, which reads as 0, also gets 5.
        setText(FormatValue(ClampToRange(Value())));
    }
}

void TXCustomMaskedEdit::SetMaxValue(double value)
{
    if (value == FMaxValue)
        return;
    FMaxValue = value;
    if (FRangeChecking && !Loading()) {
        FDefaultValue = ClampToRange(FDefaultValue);
        setText(FormatValue(ClampToRange(Value())));
    }
}

void TXCustomMaskedEdit::SetDefaultValue(double value)
{
    FDefaultValue = Loading() ? value : ClampToRange(value);
}

void TXCustomMaskedEdit::EndLoad()
{
    // Loads may nest: Loaded() runs once, when the outermost one ends, and a surplus EndLoad()
    // does nothing.
    if (FLoading > 0 && --FLoading == 0)
        Loaded();
}

LRESULT TXCustomMaskedEdit::HandleMessage(unsigned message, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (message == WMGetSimID)
        return FID;
    return 0;
}

void TXCustomMaskedEdit::Changed(TChangedReason reason)
{
    if (!Loading() && OnChanged)
        OnChanged(this, FDataInterface, reason);
}

void TXCustomMaskedEdit::DoButtonClick()
{
    if (OnButtonClick)
        OnButtonClick(this);
}

// --- Button ------------------------------------------------------------

void TXCustomMaskedEdit::SetButtonStyle(TXButtonStyle style)
{
    if (style == FButtonStyle)
        return;
    FButtonStyle = style;
    // A press in progress is dropped, so a release after the style change does not count as a
    // click.
    FButtonPressed = FButtonTracking = false;
    // Without tracking, move events come only while a mouse button is held, and the cursor could
    // not change on hover.
    setMouseTracking(style != xbsNone);
    UpdateButtonMargin();
}

void TXCustomMaskedEdit::SetButtonText(const QString& text)
{
    FButtonText = text;
    update();
}

void TXCustomMaskedEdit::SetButtonImage(const QPixmap& image)
{
    FButtonImage = image;
    update();
}

void TXCustomMaskedEdit::SetButtonWidth(int width)
{
    FButtonWidth = width < 0 ? 0 : width;
    UpdateButtonMargin();
}

void TXCustomMaskedEdit::SetButtonEnabled(bool enabled)
{
    FButtonEnabled = enabled;
    update();
}

void TXCustomMaskedEdit::UpdateButtonMargin()
{
    // The margin keeps text and caret out from under the button. Both sides are written, so a
    // change of layout direction frees the side used before.
    const int width = FButtonStyle == xbsNone ? 0 : FButtonWidth;
    if (layoutDirection() == Qt::RightToLeft)
        setTextMargins(width, 0, 0, 0);
    else
        setTextMargins(0, 0, width, 0);
    update();
}

QRect TXCustomMaskedEdit::ButtonRect() const
{
    // An empty rectangle contains no point, so without a button the mouse handlers fall through to
    // the line edit.
    if (FButtonStyle == xbsNone)
        return {};
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    // For a 120 by 24 edit with a frame of 2 and a button width of 16, the button is at x 102, y 2
    // and measures 16 by 20.
    const int left = layoutDirection() == Qt::RightToLeft ? frame : width() - frame - FButtonWidth;
    return QRect(left, frame, FButtonWidth, height() - 2 * frame);
}

void TXCustomMaskedEdit::paintEvent(QPaintEvent* event)
{
    // The edit paints first, since the button goes on top of it.
    QLineEdit::paintEvent(event);
    if (FButtonStyle != xbsNone)
        PaintButton();
}

void TXCustomMaskedEdit::PaintButton()
{
    const QRect area = ButtonRect();
    const bool enabled = isEnabled() && FButtonEnabled;
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = area;
    // This replaces the state taken from the widget, so the edit's focus and hover do not show on
    // the button.
    option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    option.state |= FButtonPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    QRect face = area;
    if (FButtonPressed)
        face.translate(1, 1);
    PaintButtonFace(painter, face, enabled);
}

void TXCustomMaskedEdit::PaintButtonFace(QPainter& painter, const QRect& face, bool enabled)
{
    const QRect area = ButtonRect();
    const QColor textColor = palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // A picture button without a picture falls back to the text, and without text to the ellipsis.
    if (FButtonStyle == xbsPicture && !FButtonImage.isNull()) {
        QPixmap picture = FButtonImage;
        // Larger pictures shrink to leave 5 pixels spare: a 16 by 20 button has room for 11 by 15,
        // so a 32 by 32 picture becomes 11 by 11. Smaller ones are not enlarged, and a button
        // under 5 pixels gives an invalid size and no scaling.
        const QSize room = area.size() - QSize(5, 5);
        if (room.isValid() && (picture.width() > room.width() || picture.height() > room.height()))
            picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!enabled) {
            QStyleOption plain;
            plain.initFrom(this);
            picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &plain);
        }
        // Pixmap sizes are in device pixels; dividing by the ratio gives the logical size the
        // painter works in.
        QRect target(QPoint(0, 0), picture.size() / picture.devicePixelRatio());
        target.moveCenter(face.center());
        painter.drawPixmap(target, picture);
    } else if (!FButtonText.isEmpty()) {
        painter.setPen(textColor);
        painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, FButtonText);
    } else {
        // Three small squares as an ellipsis.
        const int size = 2;
        const int gap = 2;
        // The total is 10 pixels, so around a centre of x 50 the squares start at 46, 50 and 54.
        const int total = 3 * size + 2 * gap;
        const int x = face.center().x() - total / 2 + 1;
        const int y = face.center().y();
        for (int i = 0; i < 3; ++i)
            painter.fillRect(x + i * (size + gap), y, size, size, textColor);
    }
}

void TXCustomMaskedEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && ButtonRect().contains(event->position().toPoint())) {
        if (isEnabled() && FButtonEnabled) {
            FButtonTracking = true;
            FButtonPressed = true;
            update();
        }
        // A disabled button still swallows the press, so the caret does not move beneath it.
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TXCustomMaskedEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (ButtonRect().contains(event->position().toPoint())) {
        // Qt sends a double click in place of the second press; treating it as a press makes two
        // quick clicks count twice.
        mousePressEvent(event);
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void TXCustomMaskedEdit::mouseMoveEvent(QMouseEvent* event)
{
    const bool onButton = ButtonRect().contains(event->position().toPoint());
    if (FButtonStyle != xbsNone)
        setCursor(onButton ? Qt::ArrowCursor : Qt::IBeamCursor);
    // While the press is held, the button rises when the pointer leaves and sinks when it returns.
    // The edit does not see these moves, so no text gets selected.
    if (FButtonTracking) {
        if (onButton != FButtonPressed) {
            FButtonPressed = onButton;
            update();
        }
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void TXCustomMaskedEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (FButtonTracking && event->button() == Qt::LeftButton) {
        const bool click = ButtonRect().contains(event->position().toPoint());
        // The state is reset before the handler runs, so a handler that opens a dialog does not
        // leave the button sunken. Releasing outside the button cancels the click.
        FButtonTracking = false;
        FButtonPressed = false;
        update();
        event->accept();
        if (click)
            DoButtonClick();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TXCustomMaskedEdit::focusInEvent(QFocusEvent* event)
{
    // The line edit makes its own selection on keyboard focus, so this has to run first for
    // deselect() to undo it. Focus by mouse is left alone, and focus set by code selects with
    // AutoSelect but never deselects.
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (byKeyboard || reason == Qt::OtherFocusReason) {
        if (FAutoSelect)
            selectAll();
        else if (byKeyboard)
            deselect();
    }
}

void TXCustomMaskedEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        UpdateButtonMargin();
    else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::StyleChange)
        update();
}
