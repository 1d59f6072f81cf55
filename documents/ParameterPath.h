// Parameters addressed by path, as the command line's get and set name them:
// the file's own block and parameter names from the section down, separated
// by ".", without regard to case; "[N]" picks the N-th of repeated blocks
// (from 1), as in Wagon.Coupling[2].Spring.Stiffness.
#pragma once

#include "corvane1_export.h"

#include <string>

class TEngDocument;
class TSimObjBase;

// The node of the path, or none with the reason in error.
CORVANE1_EXPORT TSimObjBase* FindParameter(const TEngDocument& document, const std::string& path, std::string& error);

// A node with values of its own that a path may read and set (no section,
// no block without values, no collection).
CORVANE1_EXPORT bool IsParameter(const TSimObjBase* node);

// The parameter's values as saving writes them ("180t"); empty when it is not set.
CORVANE1_EXPORT std::string ParameterText(const TSimObjBase* node);

// Reads the values of the parameter from text in the file's own notation
// (numbers with units, expressions, quoted formulas, names) as reading the
// file would. Returns empty on success; otherwise the reason, and the
// parameter keeps its values.
CORVANE1_EXPORT std::string SetParameterText(TSimObjBase* node, const std::string& text);
