/*
 * Delivers each message as a direct virtual call on the caller's thread and keeps one atomic exit
 * code per process.
 */
#include "support/Messages.h"

#include <atomic>

TMessageTarget::~TMessageTarget() = default;

LRESULT SendMessage(TMessageTarget* target, unsigned message, WPARAM wParam, LPARAM lParam)
{
    return target ? target->HandleMessage(message, wParam, lParam) : 0;
}

static std::atomic<int> exitCode{0};

int GetExitCode() { return exitCode.load(); }
void SetExitCode(int code) { exitCode.store(code); }
