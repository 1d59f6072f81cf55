/*
 * Keeps one process-wide handler and sends exceptions to it, or to stderr while it is empty.
 */
#include "support/ExceptionDisplay.h"

#include <cstdio>
#include <utility>

static TExceptionHandler& Handler()
{
    // Constructed on first use, so static initialisers may call in.
    static TExceptionHandler handler;
    return handler;
}

void ShowException(const std::exception& error)
{
    if (Handler())
        Handler()(error);
    else
        std::fprintf(stderr, "%s\n", error.what());
}

TExceptionHandler SetExceptionHandler(TExceptionHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}
