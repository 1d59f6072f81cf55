/*
 * Adds an alpha column to Qt's colour dialog and keeps one alpha value in three places: FAlpha,
 * the slider and the edit. A user's change arrives through AlphaEdited or SliderMoved, a caller's
 * through SetColor. Whichever side changes writes the others with FGuard raised, so the signals
 * this causes are not answered with another write. The slider's range does the limiting, which is
 * why FAlpha is read back from it.
 */
#include "editor-controls/AlphaClrDlg.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>

TAlphaColorDialog::TAlphaColorDialog(QWidget* parent) : QColorDialog(parent)
{
    // A native dialog has no Qt layout to put the column into, so this must come before layout()
    // is used below.
    setOption(QColorDialog::DontUseNativeDialog);
    setWindowTitle(QCoreApplication::translate("TAlphaColorDialog", "Color"));

    auto* column = new QGroupBox(this);
    column->setObjectName("AlphaFrame");
    auto* layout = new QVBoxLayout(column);
    auto* caption = new QLabel(QCoreApplication::translate("TAlphaColorDialog", "&Alpha:"), column);
    layout->addWidget(caption);
    layout->addWidget(new QLabel("0", column), 0, Qt::AlignHCenter);
    FSlider = new QSlider(Qt::Vertical, column);
    FSlider->setObjectName("TrkAlpha");
    FSlider->setRange(0, 255);
    FSlider->setTickPosition(QSlider::TicksBothSides);
    FSlider->setTickInterval(16);
    FSlider->setPageStep(16);
    // The top of the track is 0 as the label above it says.
    FSlider->setInvertedAppearance(true);
    // Page Up now lowers the value, which moves the handle up on the inverted track.
    FSlider->setInvertedControls(true);
    layout->addWidget(FSlider, 1, Qt::AlignHCenter);
    layout->addWidget(new QLabel("255", column), 0, Qt::AlignHCenter);
    FEdit = new QLineEdit(column);
    FEdit->setObjectName("EdAlpha");
    FEdit->setMaximumWidth(48);
    // The pattern admits digits and an empty text but sets no upper bound; AlphaEdited deals with
    // numbers above 255.
    FEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), FEdit));
    layout->addWidget(FEdit);
    caption->setBuddy(FEdit);

    // The dialog's top row holds the colour grids and the picker; the alpha
    // column goes to its right end, or below everything when the toolkit lays
    // its dialog out differently.
    auto* main = qobject_cast<QBoxLayout*>(this->layout());
    QBoxLayout* top = nullptr;
    // An item that holds a widget has no layout, and then top stays null.
    if (main && main->count() > 0 && main->itemAt(0)->layout())
        top = qobject_cast<QBoxLayout*>(main->itemAt(0)->layout());
    if (top)
        top->addWidget(column);
    else if (main)
        main->insertWidget(main->count() - 1, column);

    // Set before the signals are connected, so no handler runs; the slider and FAlpha start at 0
    // too.
    FEdit->setText("0");
    connect(FEdit, &QLineEdit::textChanged, this, &TAlphaColorDialog::AlphaEdited);
    connect(FSlider, &QSlider::valueChanged, this, &TAlphaColorDialog::SliderMoved);
}

TColorValue TAlphaColorDialog::Color() const
{
    const QColor c = currentColor();
    // Red 255, green 128 and blue 0 pack to 0x0080FF. The alpha comes from FAlpha, not from the
    // QColor.
    const TColorValue rgb = static_cast<TColorValue>(c.red()) | (static_cast<TColorValue>(c.green()) << 8) |
                            (static_cast<TColorValue>(c.blue()) << 16);
    return SetAlpha(rgb, FAlpha);
}

void TAlphaColorDialog::SetColor(TColorValue color)
{
    setCurrentColor(QColor(GetRed(color), GetGreen(color), GetBlue(color)));
    SetAlphaValue(GetAlpha(color));
}

bool TAlphaColorDialog::Execute()
{
    return exec() == QDialog::Accepted;
}

int TAlphaColorDialog::GetSliderPos() const
{
    return FSlider->value();
}

void TAlphaColorDialog::SetAlphaValue(int value)
{
    // Both setters emit their signals at once, so the guard spans them.
    ++FGuard;
    FSlider->setValue(value);
    FAlpha = FSlider->value();
    FEdit->setText(QString::number(FAlpha));
    --FGuard;
}

void TAlphaColorDialog::AlphaEdited(const QString& text)
{
    if (FGuard > 0)
        return;
    bool ok = false;
    const int typed = text.toInt(&ok);
    // Empty text, or a number too large for an int, leaves the last alpha in force.
    if (!ok)
        return;
    ++FGuard;
    FSlider->setValue(typed);
    --FGuard;
    FAlpha = FSlider->value();
    // Typing 300 stops the slider at 255, and the edit is rewritten to 255. Typing 007 gives 7,
    // which matches, so the text stays as typed.
    if (FAlpha != typed) {
        ++FGuard;
        FEdit->setText(QString::number(FAlpha));
        --FGuard;
    }
}

void TAlphaColorDialog::SliderMoved(int position)
{
    // Stored before the guard is tested, so FAlpha follows the slider during the dialog's own
    // writes as well.
    FAlpha = position;
    if (FGuard > 0)
        return;
    ++FGuard;
    FEdit->setText(QString::number(position));
    --FGuard;
}
