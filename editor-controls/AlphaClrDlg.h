// The colour dialog with an alpha channel that light colours are chosen in:
// the toolkit's full colour dialog with a column on the right holding an
// alpha slider (0 to 255) and an edit of its number.
#pragma once

#include "editkit_export.h"
#include "support/ColorLib.h"

#include <QColorDialog>

class QLineEdit;
class QSlider;

class EDITKIT_EXPORT TAlphaColorDialog : public QColorDialog {
    Q_OBJECT
public:
    explicit TAlphaColorDialog(QWidget* parent = nullptr);

    // Red in bits 0-7, green 8-15, blue 16-23, the alpha value in 24-31.
    TColorValue Color() const;
    // The low 24 bits become the dialog's colour, bits 24-31 the alpha value.
    void SetColor(TColorValue color);
    // Shows the dialog modally; true when it was confirmed.
    bool Execute();
    int GetSliderPos() const;

    QSlider* AlphaSlider() const { return FSlider; }
    QLineEdit* AlphaEdit() const { return FEdit; }

private:
    void SetAlphaValue(int value);
    void AlphaEdited(const QString& text);
    void SliderMoved(int position);

    int FAlpha = 0;
    QSlider* FSlider = nullptr;
    QLineEdit* FEdit = nullptr;
    int FGuard = 0;  // raised while the dialog itself writes the edit or slider
};
