/*
 * Frame, panel and group widgets that draw with the active theme when their visual style is on,
 * and in a classic look otherwise. The frame control and the panel also need a theme class name;
 * the two group boxes do not, and share one classic painter. The theme state is asked for at each
 * paint, while the frame control's border style and margins are computed ahead in UpdateFrame(),
 * which therefore runs after each property or style change. The radio group keeps its buttons,
 * their ids and the item index in step, with -1 for no choice.
 */
#include "components/XPControls.h"

#include "components/XPTheme.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The group frame without a theme: an etched line with the caption set into it.
void PaintClassicGroupBox(QGroupBox& box, QPainter& painter)
{
    const QFontMetrics metrics = box.fontMetrics();
    const QString caption = box.title();
    // The line starts at half the caption height so that it runs through the middle of the text:
    // at a height of 16 the frame begins at y 8.
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    const QPalette& palette = box.palette();
    qDrawShadeRect(&painter, QRect(0, top, box.width(), box.height() - top), palette, true, 1, 0);
    if (caption.isEmpty())
        return;
    // The mnemonic marker is not drawn, so it must go before the width is measured.
    const QString text = QString(caption).remove(QLatin1Char('&'));
    const QRect textRect(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    // Filling after the frame and before the text cuts the gap in the line; the 4 extra pixels
    // leave 2 on either side of the centred caption.
    painter.fillRect(textRect, palette.window());
    const QColor colour = palette.color(box.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.setPen(colour);
    painter.drawText(textRect, Qt::AlignCenter, text);
}

}  // namespace

// --- TXPCustomControl -------------------------------------------------------

TXPCustomControl::TXPCustomControl(QWidget* parent) : QFrame(parent)
{
    UpdateFrame();
}

TXPCustomControl::~TXPCustomControl() = default;

void TXPCustomControl::SetBorderStyle(TBorderStyle style)
{
    FBorderStyle = style;
    UpdateFrame();
}

void TXPCustomControl::SetVisualStyle(bool value)
{
    FVisualStyle = value;
    UpdateFrame();
}

void TXPCustomControl::SetXPClassName(const std::string& name)
{
    FXPClassName = name;
    UpdateFrame();
}

// An empty class name counts as unthemed even while themes are active.
bool TXPCustomControl::Themed() const { return FVisualStyle && ThemesActive() && !FXPClassName.empty(); }

void TXPCustomControl::UpdateFrame()
{
    if (FBorderStyle == bsNone) {
        setFrameStyle(QFrame::NoFrame);
        setContentsMargins(0, 0, 0, 0);
    } else if (Themed()) {
        // The theme draws the border; the contents sit inside its width.
        setFrameStyle(QFrame::NoFrame);
        // The frame's own border is off here, so the margins alone keep the contents clear of the
        // theme border; a width of 2 insets them by 2 on each side.
        const int width = ThemeFrameWidth(this, FXPClassName);
        setContentsMargins(width, width, width, width);
    } else {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setContentsMargins(0, 0, 0, 0);
    }
    update();
}

void TXPCustomControl::paintEvent(QPaintEvent* event)
{
    // This condition has to match the themed branch of UpdateFrame(), which turned the frame's own
    // border off and counts on the border being drawn here.
    if (FBorderStyle == bsSingle && Themed()) {
        QPainter painter(this);
        DrawThemeBorder(painter, this, FXPClassName, rect());
        return;
    }
    QFrame::paintEvent(event);
}

void TXPCustomControl::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // A new style can change both the theme state and the border width, so margins are worked out
    // again, not just repainted.
    if (event->type() == QEvent::StyleChange)
        UpdateFrame();
}

// --- TXPPanel ---------------------------------------------------------------

TXPPanel::TXPPanel(QWidget* parent) : QFrame(parent) {}

TXPPanel::~TXPPanel() = default;

void TXPPanel::SetVisualStyle(bool value)
{
    FVisualStyle = value;
    update();
}

void TXPPanel::SetXPClassName(const std::string& name)
{
    FXPClassName = name;
    update();
}

void TXPPanel::paintEvent(QPaintEvent* event)
{
    if (FVisualStyle && ThemesActive() && !FXPClassName.empty()) {
        QPainter painter(this);
        if (DrawThemeBackground(painter, this, FXPClassName, rect())) {
            // Only one painter may be active on a widget, and the base class opens its own, so
            // this one ends first. When no background was drawn, it is destroyed with the block
            // and the plain frame is painted below.
            painter.end();
            QFrame::paintEvent(event);
            return;
        }
    }
    QFrame::paintEvent(event);
}

void TXPPanel::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        update();
}

// --- TXPGroupBox ------------------------------------------------------------

TXPGroupBox::TXPGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

TXPGroupBox::~TXPGroupBox() = default;

void TXPGroupBox::SetVisualStyle(bool value)
{
    FVisualStyle = value;
    update();
}

void TXPGroupBox::paintEvent(QPaintEvent* event)
{
    if (FVisualStyle && ThemesActive()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintClassicGroupBox(*this, painter);
}

void TXPGroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    // setEnabled(false) marks a child as disabled in its own right, so it would not come back with
    // the box by itself; the loop has to run in both directions. Child windows such as dialogs
    // keep their own state.
    if (event->type() == QEvent::EnabledChange) {
        // Whole groups of fields are switched on and off through their box,
        // also those that had been switched off one by one.
        for (QObject* child : children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                widget->setEnabled(isEnabled());
        update();
    } else if (event->type() == QEvent::StyleChange) {
        update();
    }
}

// --- TXPRadioGroup ----------------------------------------------------------

TXPRadioGroup::TXPRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), FGroup(new QButtonGroup(this)), FLayout(new QGridLayout(this))
{
    FGroup->setExclusive(true);
    // The signal comes from clicks, not from setChecked(), so setting the index in code does not
    // call the handler. The index is stored first, so the handler already reads the new one.
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int id) {
        FItemIndex = id;
        if (FOnClick)
            FOnClick(*this);
    });
}

TXPRadioGroup::~TXPRadioGroup() = default;

void TXPRadioGroup::SetVisualStyle(bool value)
{
    FVisualStyle = value;
    update();
}

void TXPRadioGroup::SetItems(const QStringList& items)
{
    FItems = items;
    // A deleted button leaves the button group and the layout by itself; only the list has to be
    // cleared.
    for (QRadioButton* button : FButtons)
        delete button;
    FButtons.clear();
    for (int i = 0; i < FItems.size(); ++i) {
        auto* button = new QRadioButton(FItems[i], this);
        // The id is the item's position, which lets the click handler use it directly as the
        // index.
        FGroup->addButton(button, i);
        FButtons.push_back(button);
    }
    // The choice is kept by position, not by text: index 2 survives a change to five items but
    // becomes -1 with two.
    if (FItemIndex >= static_cast<int>(FButtons.size()))
        FItemIndex = -1;
    SetItemIndex(FItemIndex);
    ArrangeButtons();
}

void TXPRadioGroup::SetColumns(int columns)
{
    // At least one column, since ArrangeButtons() divides by this number.
    FColumns = std::max(columns, 1);
    ArrangeButtons();
}

void TXPRadioGroup::ArrangeButtons()
{
    for (QRadioButton* button : FButtons)
        FLayout->removeWidget(button);
    const int count = static_cast<int>(FButtons.size());
    // Rounds up, and items then run down each column: five items in two columns give three rows,
    // with items 0 to 2 in the first column and 3 and 4 in the second. Five items in four columns
    // give two rows and fill only three columns.
    const int rows = (count + FColumns - 1) / FColumns;
    for (int i = 0; i < count; ++i)
        FLayout->addWidget(FButtons[static_cast<size_t>(i)], rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
}

void TXPRadioGroup::SetItemIndex(int index)
{
    // An index out of range clears the choice instead of failing.
    if (index < -1 || index >= static_cast<int>(FButtons.size()))
        index = -1;
    FItemIndex = index;
    if (index < 0) {
        // An exclusive group keeps one button checked; lift that for a moment.
        FGroup->setExclusive(false);
        for (QRadioButton* button : FButtons)
            button->setChecked(false);
        FGroup->setExclusive(true);
    } else {
        // The exclusive group unchecks the previous button.
        FButtons[static_cast<size_t>(index)]->setChecked(true);
    }
}

QRadioButton* TXPRadioGroup::Button(int index) const
{
    // The pointer is valid only until the next SetItems(), which deletes the buttons.
    return index >= 0 && index < static_cast<int>(FButtons.size()) ? FButtons[static_cast<size_t>(index)] : nullptr;
}

void TXPRadioGroup::paintEvent(QPaintEvent* event)
{
    if (FVisualStyle && ThemesActive()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Only frame and caption are drawn here; the radio buttons are child widgets and paint
    // themselves.
    PaintClassicGroupBox(*this, painter);
}

void TXPRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    // Unlike TXPGroupBox, the buttons' own enabled flags are not touched; Qt disables them along
    // with the box.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::StyleChange)
        update();
}
