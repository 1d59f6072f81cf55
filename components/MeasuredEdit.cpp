/*
 * Ties a number edit to the label that names its unit, through two raw pointers, FMeasureControl
 * and FEdit, that are set and cleared in pairs. A unit picked from the label's menu goes to
 * SetMeasure, which sends MMUnitChanged to the edit; the edit converts its numbers and answers 1,
 * or answers 0 and the label returns to its old unit. A new family travels as MMFamilyChanged,
 * which the edit cannot refuse. Unit 0 means no unit on both sides. The label paints its caption
 * itself, so that the character after "^" can be raised.
 */
#include "components/MeasuredEdit.h"

#include "support/Exception.h"
#include "support/ExceptionDisplay.h"
#include "support/Translate.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// Only marks the text for the translation tools. The lookup happens in the translate calls, which
// must use the same "TMeasure" context to find it.
const char* const NoUnitCaption = QT_TRANSLATE_NOOP("TMeasure", "<none>");

// A caption split at its superscript mark: "m^3" = "m", "3", "".
struct CaptionParts {
    QString base;
    QString superscript;
    QString rest;
    bool hasSuperscript = false;
};

// Exactly one character after the first "^" is raised: "m^3/h" gives "m", "3", "/h", while "m^10"
// gives "m", "1", "0". A "^" at the very end gives an empty superscript and rest, since mid past
// the end returns an empty string.
CaptionParts SplitCaption(const QString& caption)
{
    CaptionParts parts;
    const qsizetype mark = caption.indexOf(QLatin1Char('^'));
    if (mark < 0) {
        parts.base = caption;
        return parts;
    }
    parts.hasSuperscript = true;
    parts.base = caption.left(mark);
    parts.superscript = caption.mid(mark + 1, 1);
    parts.rest = caption.mid(mark + 2);
    return parts;
}

} // namespace

// --- TMeasuredEdit --------------------------------------------------------

TMeasuredEdit::TMeasuredEdit(QWidget* parent) : TXMaskedEdit(parent) {}

// The label outlives its edit in some orders of destruction, so its pointer back must be cleared
// or its next change would send a message to a destroyed edit.
TMeasuredEdit::~TMeasuredEdit()
{
    if (FMeasureControl)
        FMeasureControl->FEdit = nullptr;
}

// The widest number an edit shows in practice: a sign, seven integer digits
// and the six decimals that values are rounded to; whole numbers up to 1E9
// and the scientific form of larger ones are shorter.
const char* const WidestShownValue = "-0000000.000000";

QSize TMeasuredEdit::sizeHint() const
{
    // Wide enough that the longest value shows whole, the edit's button included.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins() + contentsMargins();
    // The style adds its frame to this width below. The height is taken from the base class
    // unchanged, so only the width differs from an ordinary edit.
    const int text = fontMetrics().horizontalAdvance(QString::fromLatin1(WidestShownValue)) + margins.left() + margins.right() + 4;
    const int height = TXMaskedEdit::sizeHint().height();
    return QSize(style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, height), this).width(), height);
}

// The check for a rival edit comes before any pointer is changed, so an exception leaves the
// present link as it was. After that the old label is released first, and a null label or one of
// another parent simply ends there.
void TMeasuredEdit::SetMeasureControl(TMeasure* label)
{
    if (label == FMeasureControl)
        return;
    if (label && parentWidget()) {
        for (TMeasuredEdit* other : parentWidget()->findChildren<TMeasuredEdit*>(Qt::FindDirectChildrenOnly))
            if (other != this && other->FMeasureControl == label)
                throw Exception(Filled(QCoreApplication::translate("TMeasuredEdit", "%1 ist bereits mit %2 verknüpft"),
                                       label->objectName(), other->objectName()));
    }
    if (FMeasureControl)
        FMeasureControl->FEdit = nullptr;
    FMeasureControl = nullptr;
    if (!label || label->parentWidget() != parentWidget())
        return;
    // Without a parent the search above does not run, so the label may still belong to another
    // edit here. That edit loses its pointer, which keeps the links one to one.
    if (label->FEdit && label->FEdit != this)
        label->FEdit->FMeasureControl = nullptr;
    FMeasureControl = label;
    label->FEdit = this;
}

TConvType TMeasuredEdit::GetMeasure() const
{
    return FMeasureControl ? FMeasureControl->Measure() : 0;
}

void TMeasuredEdit::SetValueUsed(double value, bool used)
{
    if (used)
        SetValue(value);
    else
        clear();
}

// With a default of 0.5 and a base of 200, dvFixed writes 0.5, dvDynamic 200 and dvCalculated 100;
// dvNone empties the text.
void TMeasuredEdit::ApplyDefValue(double base)
{
    switch (FHasDefaultValue) {
    case dvFixed: SetValue(DefaultValue()); break;
    case dvDynamic: SetValue(base); break;
    case dvCalculated: SetValue(DefaultValue() * base); break;
    case dvNone: clear(); break;
    }
}

// All conversions go into local variables first, so a failure in the last one still leaves the
// edit untouched. When either unit is 0 there is nothing to convert between: the change is allowed
// and the numbers stay as they are.
bool TMeasuredEdit::UnitChanged(TConvType oldUnit, TConvType newUnit)
{
    if (oldUnit == 0 || newUnit == 0)
        return true;
    // An empty edit stays empty: its value is neither converted nor written back, though default
    // and range still are.
    const bool hasText = !text().isEmpty();
    double defaultValue, maxValue, minValue, value = 0;
    try {
        defaultValue = Convert(DefaultValue(), oldUnit, newUnit);
        maxValue = Convert(MaxValue(), oldUnit, newUnit);
        minValue = Convert(MinValue(), oldUnit, newUnit);
        if (hasText)
            value = Convert(Value(), oldUnit, newUnit);
    } catch (const std::exception&) {
        return false;
    }
    // Stored together, so that the new bounds do not clamp the old numbers.
    BeginLoad();
    SetMinValue(minValue);
    SetMaxValue(maxValue);
    SetDefaultValue(defaultValue);
    EndLoad();
    if (hasText) {
        const QString before = text();
        SetValue(value);
        // A number that reads the same in the new unit (0, say) still means
        // something else now: tell the edit's listeners as for any new text.
        if (text() == before)
            emit textChanged(text());
    }
    Changed(crUnit);
    return true;
}

LRESULT TMeasuredEdit::HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The number is replaced by the default value instead of being converted, and the default
    // itself is kept as it is.
    case MMFamilyChanged:
        SetValue(DefaultValue());
        Changed(crUnit);
        return 0;
    // Both units arrive in the low 16 bits of their parameters. The 1 or 0 returned here is what
    // TMeasure::SetMeasure tests to keep or undo the change.
    case MMUnitChanged:
        return UnitChanged(static_cast<TConvType>(wParam & 0xFFFF), static_cast<TConvType>(lParam & 0xFFFF)) ? 1 : 0;
    case MMApplyDefValue:
        ApplyDefValue(ParamDouble(wParam));
        return 0;
    default:
        return TXMaskedEdit::HandleMessage(message, wParam, lParam);
    }
}

// --- TMeasure -------------------------------------------------------------

TMeasure::TMeasure(QWidget* parent) : QLabel(parent), FPopupMenu(new QMenu(this))
{
    QFont labelFont = font();
    labelFont.setFamilies({QStringLiteral("Microsoft Sans Serif"), labelFont.family()});
    setFont(labelFont);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
    setText(QCoreApplication::translate("TMeasure", NoUnitCaption));
    // FValidUnits is still 0 at this point, so the menu starts empty and a right click shows
    // nothing until a family or a mask is set.
    BuildPopupMenu();
}

TMeasure::~TMeasure()
{
    if (FEdit)
        FEdit->FMeasureControl = nullptr;
}

// Loads may nest; the menu is rebuilt once, when the outermost one ends, because SetFamily and
// SetMeasure leave it alone while loading. A call without a matching BeginLoad does nothing.
void TMeasure::EndLoad()
{
    if (FLoading > 0 && --FLoading == 0)
        BuildPopupMenu();
}

// Three units give (1 << 3) - 1 = 7, the lowest three bits. Shifting a 64-bit number by 64 is
// undefined, hence the separate answer for 64 units or more.
uint64_t TMeasure::CalcValids() const
{
    const size_t count = GetConvTypes(FFamily).size();
    if (count >= 64)
        return ~uint64_t(0);
    return (uint64_t(1) << count) - 1;
}

// While loading only the family is stored; mask, unit and listeners are left alone. Otherwise the
// unit is already 0 when the edit or a handler hears of the change. Setting the same family again
// runs the whole reset too.
void TMeasure::SetFamily(TConvFamily family)
{
    const TConvFamily oldFamily = FFamily;
    FFamily = family;
    if (Loading())
        return;
    FValidUnits = CalcValids();
    BuildPopupMenu();
    FMeasure = 0;
    UpdateCaption();
    if (FEdit)
        SendMessage(FEdit, MMFamilyChanged, oldFamily, family);
    else if (OnChangeFamily)
        OnChangeFamily(this, family);
    if (OnChanged)
        OnChanged(this, nullptr, crFamily);
}

// While loading the unit is taken over without asking anyone, so the edit's numbers are not
// converted.
void TMeasure::SetMeasure(TConvType unit)
{
    if (Loading()) {
        FMeasure = unit;
        UpdateCaption();
        return;
    }
    if (unit == FMeasure)
        return;
    const TConvType oldUnit = FMeasure;
    // The new unit holds while the edit converts its number: whoever hears of
    // the new number must read it together with the unit it is in.
    FMeasure = unit;
    // Stays true when there is neither an edit nor a handler, so an unlinked label accepts the
    // change.
    bool allowed = true;
    try {
        if (FEdit)
            allowed = SendMessage(FEdit, MMUnitChanged, oldUnit, unit) > 0;
        else if (OnChangeUnit)
            OnChangeUnit(this, oldUnit, unit, allowed);
    } catch (...) {
        // Menu and caption have not been touched yet, so the unit is all that has to be put back
        // before the exception goes on.
        FMeasure = oldUnit;
        throw;
    }
    if (!allowed) {
        FMeasure = oldUnit;
        return;
    }
    EnableMenuEntries();
    UpdateCaption();
    if (OnChanged)
        OnChanged(this, nullptr, crUnit);
}

// With three units, mask 5 (binary 101) offers the first and the third. If the second is the
// current unit, it is given up for 0, which a linked edit accepts without converting its number.
// While loading the current unit is not checked against the mask.
void TMeasure::SetValidUnits(uint64_t mask)
{
    FValidUnits = mask;
    BuildPopupMenu();
    if (Loading() || FMeasure == 0)
        return;
    const std::vector<TConvType> units = GetConvTypes(FFamily);
    for (size_t i = 0; i < units.size() && i < 64; ++i)
        if (units[i] == FMeasure && (FValidUnits & (uint64_t(1) << i)))
            return;
    SetMeasure(0);
}

// Bits are matched to positions in GetConvTypes, so units after the 64th have no bit and get no
// entry. Each entry carries its unit as data, which EnableMenuEntries compares later.
void TMeasure::BuildPopupMenu()
{
    FPopupMenu->clear();
    const std::vector<TConvType> units = GetConvTypes(FFamily);
    for (size_t i = 0; i < units.size() && i < 64; ++i) {
        if (!(FValidUnits & (uint64_t(1) << i)))
            continue;
        const TConvType unit = units[i];
        QAction* entry = FPopupMenu->addAction(QString::fromStdString(ConvTypeToDescription(unit)));
        entry->setData(static_cast<int>(unit));
        // Changing the unit runs listeners that may throw, and an exception must not travel
        // through Qt's signal code, so it is shown here.
        connect(entry, &QAction::triggered, this, [this, unit] {
            try {
                SetMeasure(unit);
            } catch (const std::exception& error) {
                ShowException(error);
            }
        });
    }
    EnableMenuEntries();
}

// The current unit's entry is greyed out. With unit 0 every entry for a real unit can be chosen.
void TMeasure::EnableMenuEntries()
{
    for (QAction* entry : FPopupMenu->actions())
        entry->setEnabled(entry->data().toInt() != FMeasure);
}

void TMeasure::UpdateCaption()
{
    if (FMeasure == 0) {
        setText(QCoreApplication::translate("TMeasure", NoUnitCaption));
        return;
    }
    const std::string caption = ConvShortDescription(FMeasure);
    setText(caption.empty() ? QStringLiteral("???") : QString::fromStdString(caption));
}

void TMeasure::contextMenuEvent(QContextMenuEvent* event)
{
    if (!FPopupMenu->actions().isEmpty())
        FPopupMenu->exec(event->globalPos());
    // Accepted even when the menu is empty, so that the parent does not open its own menu instead.
    event->accept();
}

// A font set in pixels reports a point size of -1, so its pixel size is reduced instead. 8 points
// become 6, and neither size falls below 1.
QFont TMeasure::SmallFont() const
{
    QFont small = font();
    if (small.pointSizeF() > 0)
        small.setPointSizeF(std::max(1.0, small.pointSizeF() - 2));
    else
        small.setPixelSize(std::max(1, small.pixelSize() - 2));
    return small;
}

// Must add up the same pieces as paintEvent, or the caption is cut off. For "m^3/h" these are "m",
// the small "3", a gap as wide as a small "3", and "/h"; without a rest there is no gap.
QSize TMeasure::sizeHint() const
{
    const CaptionParts parts = SplitCaption(text());
    const QFontMetrics normal(font());
    const QFontMetrics small(SmallFont());
    int width = normal.horizontalAdvance(parts.base);
    if (parts.hasSuperscript) {
        width += small.horizontalAdvance(parts.superscript);
        if (!parts.rest.isEmpty())
            width += small.horizontalAdvance(QLatin1Char('3')) + normal.horizontalAdvance(parts.rest);
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right() + 2 * margin(),
                 normal.height() + margins.top() + margins.bottom() + 2 * margin());
}

void TMeasure::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const CaptionParts parts = SplitCaption(text());
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics normal(font());
    const QFont smallFont = SmallFont();
    const QFontMetrics small(smallFont);
    const int baseline = area.top() + normal.ascent();

    // drawText takes the baseline, not the top, as its y. With ascents of 12 and 9 the
    // superscript's baseline lies 3 pixels higher than that of the base.
    auto drawCaption = [&](QPoint offset) {
        int x = area.left() + offset.x();
        const int y = baseline + offset.y();
        painter.setFont(font());
        painter.drawText(x, y, parts.base);
        x += normal.horizontalAdvance(parts.base);
        if (!parts.hasSuperscript)
            return;
        painter.setFont(smallFont);
        // Raised so that the small glyph's top meets the normal glyphs' top.
        painter.drawText(x, y - (normal.ascent() - small.ascent()), parts.superscript);
        x += small.horizontalAdvance(parts.superscript);
        if (parts.rest.isEmpty())
            return;
        x += small.horizontalAdvance(QLatin1Char('3'));
        painter.setFont(font());
        painter.drawText(x, y, parts.rest);
    };

    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::WindowText));
        drawCaption(QPoint(0, 0));
    } else {
        // The light copy goes first, one pixel down and right, so that the dark text covers it and
        // leaves an engraved look.
        painter.setPen(palette().color(QPalette::Light));
        drawCaption(QPoint(1, 1));
        painter.setPen(palette().color(QPalette::Dark));
        drawCaption(QPoint(0, 0));
    }
}
