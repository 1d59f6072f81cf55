// Painting one screen of the text view near the end of a 20,000-line file
// against the same near its start: with the index of line starts both cost
// the same. Also times walking the token list from its head to the last
// screen, the work that the index saves. Prints the ratio end / start.
#include "editor/navigation/FrmTextView.h"

#include "components/ViewCtrl.h"
#include "format/StringParser.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace {

constexpr int FileLines = 20000;
const QSize Screen(1200, 800);

const char* const SectionLines[] = {
    "Engine ( BR232_001",
    "\tWagon ( BR232_001 )",
    "\tType ( Diesel )",
    "\tMaxPower ( 2200kW )",
    "\tMaxForce ( 340kN )",
    "\tMaxVelocity ( 120kmh )",
    "\tBrakesEngineBrakeType ( \"Air_single_pipe\" )",
    "\tWheelRadius ( 0.625m )",
    "\tComment ( Tractive effort follows the manufacturer's sheet )",
    "\tHeadOut ( 1.2m 3.4m 5.1m )",
    "\t\tNotch ( 0.125 0 Dummy )",
    ")",
};

// An in-memory token list with the attributes a read file would carry.
class TBenchParser : public TStringParser {
public:
    TBenchParser()
    {
        for (int line = 0; line < FileLines; ++line) {
            FText += SectionLines[line % std::size(SectionLines)];
            FText += "\r\n";
        }
        SetBuffer(FText.data(), FText.size());
        Parse();
        for (TTextNode* node = First(); node; node = node->Next) {
            if (node->NodeType != ntText)
                continue;
            const unsigned char c = static_cast<unsigned char>(node->Text[0]);
            if (std::isupper(c))
                node->Include(naKeyword);
            else if (std::isdigit(c))
                node->Include(naNumber);
            else if (c == '"')
                node->Include(naString);
        }
    }
    bool IsSymbol(const char* position) const override { return *position == '(' || *position == ')'; }

private:
    std::string FText;
};

TBenchParser& Parser()
{
    static TBenchParser parser;
    return parser;
}

TFrmTextView& View()
{
    static TFrmTextView* view = [] {
        auto* v = new TFrmTextView;
        v->resize(Screen);
        v->SetTokenList(&Parser());
        // One paint first, so that neither measurement pays for filling the glyph cache.
        QImage image(Screen, QImage::Format_RGB32);
        QPainter canvas(&image);
        v->PaintLines(canvas, QRect(QPoint(0, 0), Screen));
        return v;
    }();
    return *view;
}

void PaintScreenAt(benchmark::State& state, int firstLine)
{
    TFrmTextView& view = View();
    QImage image(Screen, QImage::Format_RGB32);
    const QRect visible(0, (firstLine - 1) * view.LineHeight(), Screen.width(), Screen.height());
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter canvas(&image);
        canvas.translate(0, -visible.top());
        view.PaintLines(canvas, visible);
    }
    state.counters["lines"] = Screen.height() / view.LineHeight() + 1;
}

void BM_PaintScreenNearStart(benchmark::State& state) { PaintScreenAt(state, 1); }
BENCHMARK(BM_PaintScreenNearStart)->Unit(benchmark::kMicrosecond);

void BM_PaintScreenNearEnd(benchmark::State& state) { PaintScreenAt(state, FileLines - 40); }
BENCHMARK(BM_PaintScreenNearEnd)->Unit(benchmark::kMicrosecond);

// What a walk from the head of the list to the last screen costs by itself.
void BM_WalkListToNearEnd(benchmark::State& state)
{
    const int target = FileLines - 40;
    for (auto _ : state) {
        int line = 1;
        const TTextNode* node = Parser().First();
        for (; node && line < target; node = node->Next)
            if (node->NodeType == ntCRLF)
                ++line;
        benchmark::DoNotOptimize(node);
    }
}
BENCHMARK(BM_WalkListToNearEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double start = reporter.Time("BM_PaintScreenNearStart");
    const double end = reporter.Time("BM_PaintScreenNearEnd");
    if (start > 0 && end > 0)
        std::printf("ratio paint near end / near start of %d lines: %.2f\n", FileLines, end / start);
    benchmark::Shutdown();
    return 0;
}
