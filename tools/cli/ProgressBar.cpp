/*
 * Redraws a bar over one terminal line by returning to its first column, and erases it only if it
 * was drawn, so a disabled bar writes nothing.
 */
#include "tools/cli/ProgressBar.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace cli {

namespace {
constexpr size_t BarWidth = 40;
}

TProgressBar::TProgressBar(size_t total, size_t threshold)
    : FTotal(total), FThreshold(threshold), FTerminal(::isatty(STDERR_FILENO) == 1), FEnabled(total > threshold && FTerminal)
{
}

void TProgressBar::SetTotal(size_t total)
{
    FTotal = total;
    FEnabled = total > FThreshold && FTerminal;
}

TProgressBar::~TProgressBar() { Hide(); }

void TProgressBar::Update(size_t done)
{
    FDone = done;
    Draw();
}

void TProgressBar::Hide()
{
    if (!FVisible)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    FVisible = false;
}

void TProgressBar::Show() { Draw(); }

void TProgressBar::Draw()
{
    if (!FEnabled || FTotal == 0)
        return;
    // 25 of 200 gives 25 * 40 / 200 = 5 '#' and 35 '.'. The count must stay within the total, or
    // the subtraction below could wrap.
    const size_t filled = FDone * BarWidth / FTotal;
    const std::string bar = std::string(filled, '#') + std::string(BarWidth - filled, '.');
    std::fprintf(stderr, "\r[%s] %zu/%zu files", bar.c_str(), FDone, FTotal);
    std::fflush(stderr);
    FVisible = true;
}

}  // namespace cli
