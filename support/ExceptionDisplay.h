// The application's standard exception box. Lower layers report an exception
// they cannot handle through here; the editor installs a message box, the
// command-line tool and tests install their own or keep the default (stderr).
#pragma once

#include "corekit_export.h"

#include <exception>
#include <functional>

using TExceptionHandler = std::function<void(const std::exception&)>;

COREKIT_EXPORT void ShowException(const std::exception& error);
// Returns the previous handler; an empty handler restores the default.
COREKIT_EXPORT TExceptionHandler SetExceptionHandler(TExceptionHandler handler);
