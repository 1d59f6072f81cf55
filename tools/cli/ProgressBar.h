// A one-line progress bar on standard error, drawn only when standard error
// is a terminal and there are enough files for it to be worth it.
#pragma once

#include <cstddef>

namespace cli {

class TProgressBar {
public:
    // Shown for more than `threshold` items when standard error is a terminal.
    explicit TProgressBar(size_t total = 0, size_t threshold = 50);
    ~TProgressBar();
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    bool Enabled() const { return FEnabled; }
    // Whether a bar may be drawn at all, before the total is known.
    bool MayShow() const { return FTerminal; }
    // For a list made while the work is under way: the total once known.
    void SetTotal(size_t total);
    void Update(size_t done);
    // Removes the bar from the line, e.g. before other output is written.
    void Hide();
    void Show();

private:
    void Draw();

    size_t FTotal;
    size_t FThreshold;
    size_t FDone = 0;
    bool FTerminal;
    bool FEnabled;
    bool FVisible = false;
};

}  // namespace cli
