/*
 * Lights up a widget for a moment and then gives it back its former look. The saved palette and
 * fill setting travel on the widget itself as dynamic properties, so no separate list of lit
 * widgets is needed. A single-shot timer restores both and removes the properties, which also ends
 * the lit state.
 */
#include "editor/engview/FoundHighlight.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

// Doubles as the lit flag: IsHighlightedAsFound asks only whether this property is present.
constexpr const char* FoundProperty = "corvaneFoundPalette";
constexpr const char* FillProperty = "corvaneFoundFill";

void SelectText(QWidget& control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control))
        spin->selectAll();
}

}  // namespace

void HighlightFoundControl(QWidget& control)
{
    SelectText(control);
    // The control's own palette comes back when the light goes out; a second
    // search before then keeps the first saved palette.
    if (!IsHighlightedAsFound(control)) {
        control.setProperty(FoundProperty, QVariant::fromValue(control.palette()));
        control.setProperty(FillProperty, control.autoFillBackground());
    }
    // On a repeated search this palette is already lit, but the Highlight role is not among the
    // three replaced, so the same light colour results.
    QPalette lit = control.palette();
    const QColor light = lit.color(QPalette::Highlight).lighter(180);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        lit.setColor(role, light);
    control.setPalette(lit);
    // Without this many plain widgets would not paint their Window colour at all.
    control.setAutoFillBackground(true);
    QPointer<QWidget> guarded(&control);
    // With the control as context, the timer's call is dropped if the control is destroyed first.
    QTimer::singleShot(FoundHighlightMs, &control, [guarded] {
        // Two quick searches leave two timers running. The first to fire restores the look, and
        // the other finds no saved palette and does nothing.
        if (!guarded || !IsHighlightedAsFound(*guarded))
            return;
        guarded->setPalette(guarded->property(FoundProperty).value<QPalette>());
        guarded->setAutoFillBackground(guarded->property(FillProperty).toBool());
        // Setting an invalid QVariant removes a dynamic property, so the next search saves the
        // palette afresh.
        guarded->setProperty(FoundProperty, QVariant());
        guarded->setProperty(FillProperty, QVariant());
    });
}

bool IsHighlightedAsFound(const QWidget& control) { return control.property(FoundProperty).isValid(); }
