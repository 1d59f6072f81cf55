/*
 * Hands the message to Exception, whose what() then returns it.
 */
#include "support/ConvertError.h"

EConvertError::EConvertError(const std::string& message) : Exception(message) {}

EConvertError::~EConvertError() = default;
