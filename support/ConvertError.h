// The conversion error of the number and unit conversions: raised for a text
// that is not a number and for a conversion between incompatible units.
#pragma once

#include "support/Exception.h"

class COREKIT_EXPORT EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& message);
    ~EConvertError() override;
};
