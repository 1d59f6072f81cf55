// The input check of the masked edits: a small mask language for numbers that
// accepts every text that can still become a valid number of the style, and the
// Qt validator that applies it to typing and pasting.
#pragma once

#include "panelkit_export.h"

#include <QValidator>

#include <string>
#include <string_view>

enum TMaskEditStyle { gesSimple, gesFloat, gesInt, gesHex };

// The decimal separator of edited numbers; the program fixes it process-wide.
inline constexpr char DecimalSeparator = '.';

// The mask of a style: "[{+-}]0*[.[0*][E[{+-}]0*]]" and the like; empty for gesSimple.
PANELKIT_EXPORT std::string MaskForStyle(TMaskEditStyle style, bool acceptSigns);

// True when `text` passes `mask` (see MaskedInput.cpp for the elements). Every
// text passes for gesSimple. With maxLength not 0 a longer text fails.
PANELKIT_EXPORT bool ValidateMaskedInput(std::string_view text, std::string_view mask, TMaskEditStyle style,
                                         int maxLength);

// Refuses every text that ValidateMaskedInput refuses; for gesFloat a ","
// becomes the decimal separator first.
class PANELKIT_EXPORT TMaskedInputValidator : public QValidator {
    Q_OBJECT
public:
    explicit TMaskedInputValidator(QObject* parent = nullptr);

    void SetRules(TMaskEditStyle style, const std::string& mask, int maxLength);

    State validate(QString& input, int& pos) const override;

private:
    TMaskEditStyle FStyle = gesSimple;
    std::string FMask;
    int FMaxLength = 0;
};
