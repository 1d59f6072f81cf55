// The text of the preview window, laid out from the engine's description lines.
#pragma once

#include <string>

class TStrings;

// Every line but the last is followed by a line break, and each empty line
// right after it by one more (the empty lines themselves add nothing); the
// last line has no break. No lines (or none at all) give an empty text.
std::string DescriptionText(const TStrings* lines);
