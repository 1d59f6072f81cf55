/*
 * Locates the simulator's folder and supplies small value, geometry and memory helpers.
 * FindMSTSPath tries the installed path in the registry first, then the folder cut out of the
 * uninstall command. The array helpers take the highest index, not a count, so -1 means an empty
 * array. Rectangles exclude their Right and Bottom edges, which is why width is a plain
 * difference.
 */
#include "support/FuncLib.h"

#include "support/Exception.h"
#include "support/Registry.h"

#include <QCoreApplication>
#include <cstring>
#include <exception>
#include <string_view>
#include <utility>

namespace {

const char* const SimulatorKey = "Software\\Microsoft\\Microsoft Games\\Train Simulator\\1.0";
const char* const UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Train Simulator 1.0";

std::string_view Trim(std::string_view text)
{
    // Control characters are trimmed along with blanks. The unsigned cast keeps bytes from 0x80 up
    // from comparing as negative and being cut off.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

std::string ReadSimulatorValue(const char* key, const char* name)
{
    try {
        TRegistry registry(rrLocalMachine);
        if (registry.OpenKeyReadOnly(key))
            return registry.ReadString(name);
    } catch (const std::exception&) {
        // An unreadable value counts as no installation found.
    }
    return {};
}

// The folder of the program an uninstall command line starts: the quoted
// program, or the text before the first "/" switch.
std::string FolderOfUninstallString(std::string_view command)
{
    std::string_view text = Trim(command);
    if (!text.empty() && text.front() == '"') {
        const size_t closing = text.find('"', 1);
        if (closing != std::string_view::npos)
            text = text.substr(1, closing - 1);
    } else {
        // With no slash, find returns npos and the whole text is kept.
        text = text.substr(0, text.find('/'));
    }
    text = Trim(text);
    const size_t delimiter = text.find_last_of("\\:");
    return delimiter == std::string_view::npos ? std::string() : std::string(text.substr(0, delimiter + 1));
}

}  // namespace

std::string FindMSTSPath()
{
    std::string path = ReadSimulatorValue(SimulatorKey, "Path");
    if (path.empty())
        path = FolderOfUninstallString(ReadSimulatorValue(UninstallKey, "UninstallString"));
    if (!path.empty() && path.back() != '\\')
        path.push_back('\\');
    return path;
}

// Both ends are included, and low must not exceed high: with low 9 and high 1 no value matches.
// BetweenEx accepts the ends in either order.
bool Between(int32_t value, int32_t low, int32_t high) { return low <= value && value <= high; }
bool Between(double value, double low, double high) { return low <= value && value <= high; }
bool BetweenEx(int32_t value, int32_t a, int32_t b) { return a <= b ? Between(value, a, b) : Between(value, b, a); }
bool BetweenEx(double value, double a, double b) { return a <= b ? Between(value, a, b) : Between(value, b, a); }

int ModDiv(int a, int b, int* remainder)
{
    // Checked before the remainder is taken, as both % and / are undefined for a zero divisor.
    if (b == 0)
        throw Exception(QCoreApplication::translate("Errors", "Division by zero").toStdString());
    if (remainder)
        *remainder = a % b;
    return a / b;
}

void SwapVal(int32_t& a, int32_t& b)
{
    std::swap(a, b);
}

unsigned SafeDec(unsigned& x)
{
    // The result is the value before the step, so 1 returns 1 and leaves 0, while 0 returns 0 and
    // does not wrap.
    const unsigned old = x;
    if (x != 0)
        --x;
    return old;
}

bool ReplacePointer(void*& target, void* value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}

void CopyArray(int32_t* dst, int dstHigh, const int32_t* src, int srcHigh)
{
    if (!dst || !src)
        return;
    const int high = dstHigh < srcHigh ? dstHigh : srcHigh;
    // Highest indices 4 and 2 copy three values. memmove allows the two arrays to overlap.
    if (high >= 0)
        std::memmove(dst, src, static_cast<size_t>(high + 1) * sizeof(int32_t));
}

bool EqualArray(const int32_t* a, int aHigh, const int32_t* b, int bHigh)
{
    if (aHigh != bHigh)
        return false;
    // Two empty arrays are equal whatever their pointers; beyond this point a missing array equals
    // only another missing one.
    if (aHigh < 0)
        return true;
    if (!a || !b)
        return a == b;
    return std::memcmp(a, b, static_cast<size_t>(aHigh + 1) * sizeof(int32_t)) == 0;
}

bool EqualPoint(const TPoint& p, const TPoint& q)
{
    return p.X == q.X && p.Y == q.Y;
}

bool EqualVertex(const double* a, const double* b)
{
    // Comparing bits makes 0.0 and -0.0 differ, while a NaN equals one with the same bits.
    return std::memcmp(a, b, 3 * sizeof(double)) == 0;
}

void FillDWord(void* p, uint32_t value, size_t count)
{
    auto* bytes = static_cast<unsigned char*>(p);
    // memcpy lets p have any alignment; count is in 4-byte values, not bytes.
    for (size_t i = 0; i < count; ++i)
        std::memcpy(bytes + i * sizeof value, &value, sizeof value);
}

void MemZero(void* p, size_t n)
{
    // A zero size returns before memset, which must not get a null pointer even then.
    if (n != 0)
        std::memset(p, 0, n);
}

int RectWidth(const TRect& r) { return r.Right - r.Left; }
int RectHeight(const TRect& r) { return r.Bottom - r.Top; }

void EnsureValidRect(TRect& r)
{
    if (r.Right < r.Left)
        std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top)
        std::swap(r.Top, r.Bottom);
}

void RectToPoints(const TRect& r, TPoint points[5])
{
    points[0] = {r.Left, r.Top};
    // The last column and row inside are Right - 1 and Bottom - 1: Left 0 and Right 10 give
    // corners at 0 and 9. The fifth point repeats the first to close the line.
    points[1] = {r.Right - 1, r.Top};
    points[2] = {r.Right - 1, r.Bottom - 1};
    points[3] = {r.Left, r.Bottom - 1};
    points[4] = {r.Left, r.Top};
}

void OffsetPoint(TPoint& p, int dx, int dy)
{
    p.X += dx;
    p.Y += dy;
}

TPoint PointFromSmallInt(int16_t x, int16_t y)
{
    return {x, y};
}

TSize ASIZE(int cx, int cy)
{
    return {cx, cy};
}

bool NullSize(const TSize& s)
{
    return s.CX == 0 && s.CY == 0;
}

int Quadrant(const TPoint& p)
{
    // Zero counts as positive on both axes, so (0, -1) is in quadrant 4.
    if (p.Y >= 0)
        return p.X >= 0 ? 1 : 2;
    return p.X < 0 ? 3 : 4;
}

// Rounding happens before the choice of storage: 1021 becomes 1024 and still fits inline, 1025
// becomes 1028 and goes to the heap. FData may point into the object itself, so a member-wise copy
// would refer to the wrong buffer.
TStackAlloc::TStackAlloc(size_t size) : FData(FInline), FSize((size + 3) & ~size_t(3))
{
    if (FSize > InlineSize) {
        // make_unique zeroes the array, so only the inline buffer needs the memset.
        FHeap = std::make_unique<char[]>(FSize);
        FData = FHeap.get();
    } else {
        std::memset(FInline, 0, FSize);
    }
}

TStackAlloc::~TStackAlloc() = default;
