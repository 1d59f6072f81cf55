/*
 * Shows a token list as coloured text beside a gutter of line numbers, painting just the visible
 * lines. SetFiles and RefreshFiles go through FillFiles, which passes one file's list to
 * SetTokenList, as does a choice in the drop-down. SetTokenList indexes the line starts and sets
 * the scroll range, and the view's paint callback then runs PaintLines over the scrolled area. The
 * file entries, the current list and the line index hold bare pointers without owning them, so a
 * token list has to outlive its display here.
 */
#include "editor/navigation/FrmTextView.h"

#include "components/ViewCtrl.h"
#include "documents/DocManager.h"
#include "format/BaseParser.h"
#include "support/Messages.h"
#include "support/ResString.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const TResStringRec SStayOnTop = {QT_TRANSLATE_NOOP("ResString", "Na popředí")};

// The gutter with the line numbers; tokens start right of it.
constexpr int GutterWidth = 31;
// Pixel offsets: numbers are right-aligned in the 26 pixels from 2, the two edge lines take 29 and
// 30, and text and its tab stops start at 32.
constexpr int LineNumberLeft = 2;
constexpr int LineNumberRight = 28;
constexpr int EdgeLeft = 29;
constexpr int TextLeft = 32;
constexpr int MarkColour = 0xFF0000;
constexpr int TabColumns = 4;
// Lines shorter than the visible width; the view scrolls sideways only a little.
constexpr int HorzRange = 100;

TFrmTextView* GlobalTextView = nullptr;

}  // namespace

void NotifyTextViewShown(bool shown)
{
    TDocManager* manager = DocManager();
    SendMessage(manager ? manager->MainWindow() : nullptr, PM_NOTIFYMAIN, nmTextViewShown, shown ? 1 : 0);
}

TFrmTextView* FrmTextView() { return GlobalTextView; }
void SetFrmTextView(TFrmTextView* view) { GlobalTextView = view; }

TFrmTextView::TFrmTextView(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName("FrmTextView");
    resize(696, 480);

    FViewCtrl = new TViewCtrl(this);
    FViewCtrl->setObjectName("ViewCtrl1");
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    FViewCtrl->setFont(font);
    FViewCtrl->SetBorderStyle(bsSingle);
    FViewCtrl->SetHorzScrollRange(HorzRange);
    FViewCtrl->SetVertScrollRange(0);
    FViewCtrl->SetOnPaint([this](TViewCtrl&, QPainter& canvas) { ViewCtrlPaint(canvas); });

    FFonts[tfNormal] = font;
    FFonts[tfBold] = font;
    FFonts[tfBold].setBold(true);
    FFonts[tfItalic] = font;
    FFonts[tfItalic].setItalic(true);
    // Each style is measured with its own metrics, since bold or italic text may advance
    // differently from normal text.
    for (int i = 0; i < 3; ++i)
        FMetrics[static_cast<size_t>(i)] = QFontMetrics(FFonts[static_cast<size_t>(i)]);

    FFileBox = new QComboBox(this);
    FFileBox->setObjectName("CbFiles");
    FFileBox->setVisible(false);
    connect(FFileBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when nothing is chosen, hence the lower bound.
        if (index >= 0 && static_cast<size_t>(index) < FFiles.size())
            SetTokenList(FFiles[static_cast<size_t>(index)].Tokens);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FFileBox);
    layout->addWidget(FViewCtrl);

    FPopup = new QMenu(this);
    FStayOnTop = FPopup->addAction(QString::fromStdString(LoadResString(&SStayOnTop)));
    FStayOnTop->setCheckable(true);
    connect(FStayOnTop, &QAction::triggered, this, [this] { StayOnTopClick(); });
}

TFrmTextView::~TFrmTextView()
{
    // Cleared only if still this window, so that FrmTextView() never returns the destroyed one and
    // a successor already set is kept.
    if (GlobalTextView == this)
        GlobalTextView = nullptr;
}

void TFrmTextView::SetTokenList(const TBaseParser* list)
{
    // The pointer alone decides: for the same list the index is not rebuilt and the scroll
    // position stays.
    if (list == FTokenList)
        return;
    FTokenList = list;
    if (list) {
        // The text height of "Wg": ascent and descent of the view's font.
        FLineHeight = std::max(1, FMetrics[tfNormal].height());
        FLines.Build(list->First());
        FViewCtrl->SetVertScrollRange(FLineHeight * list->LineCount());
        FViewCtrl->SetIncr(FLineHeight);
    } else {
        FLines.Clear();
        FViewCtrl->SetVertScrollRange(0);
        hide();
    }
    FViewCtrl->SetScrollPos(QPoint(0, 0));
    FViewCtrl->viewport()->update();
}

void TFrmTextView::SetFiles(const std::vector<TTextViewFile>& files) { FillFiles(files, 0); }

void TFrmTextView::RefreshFiles(const std::vector<TTextViewFile>& files)
{
    const int chosen = FFileBox->currentIndex();
    int current = 0;
    // Index 0 is the document's own file, which needs no search because it is first in the new
    // list too.
    if (chosen > 0 && static_cast<size_t>(chosen) < FFiles.size()) {
        // Matched by the full name: a save under another folder renames the
        // included files as the drop-down shows them.
        const QString& path = FFiles[static_cast<size_t>(chosen)].Path;
        // Starting at 1 lets current == 0 mean "not found". If the third of three files was chosen
        // and the second is no longer included, its path is found at index 1.
        for (size_t i = 1; i < files.size() && !current; ++i)
            if (!path.isEmpty() && files[i].Path == path)
                current = static_cast<int>(i);
        if (!current) {
            FillFiles(files, 0);
            return;
        }
    }
    // Read before FillFiles, because SetTokenList scrolls to the origin when it gets a new list.
    const QPoint scroll = FViewCtrl->GetScrollPos();
    FillFiles(files, current);
    FViewCtrl->SetScrollPos(scroll);
}

void TFrmTextView::FillFiles(const std::vector<TTextViewFile>& files, int current)
{
    FFiles = files;
    {
        // Clearing and refilling the box changes its index; unblocked, that would load lists on
        // the way to the wanted one.
        const QSignalBlocker blocker(FFileBox);
        FFileBox->clear();
        for (const TTextViewFile& file : FFiles)
            FFileBox->addItem(file.Name);
        FFileBox->setCurrentIndex(FFiles.empty() ? -1 : current);
    }
    FFileBox->setVisible(FFiles.size() > 1);
    SetTokenList(FFiles.empty() ? nullptr : FFiles[static_cast<size_t>(current)].Tokens);
}

void TFrmTextView::GotoLine(int line)
{
    // Line numbers start at 1, so 0 means no mark.
    FMarkedLine = line;
    const int top = line * FLineHeight - FViewCtrl->viewport()->height() / 2;
    FViewCtrl->SetScrollPos(QPoint(FViewCtrl->GetScrollPos().x(), std::max(0, top)));
    FViewCtrl->viewport()->update();
}

void TFrmTextView::PlaceWindow(int mainWindowHeight)
{
    if (FUserResized)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int top = caption + 2 * frame + mainWindowHeight + 556;
    // On a low screen the window keeps a usable height rather than none.
    const int height = std::max(area.height() - top, 120);
    // Stored before resize() so that resizeEvent recognises this size as the window's own
    // placement.
    FPlacedSize = QSize(area.width(), height);
    // With top 684 on a screen 768 high starting at 0, the remaining 84 is raised to 120, and the
    // window moves up to 767 - 120 = 647 to fit.
    move(area.left(), std::min(top, area.bottom() - height));
    resize(FPlacedSize);
}

void TFrmTextView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Counts as the user's doing only while the window is visible and has been placed before; from
    // then on PlaceWindow leaves it alone.
    if (isVisible() && FPlacedSize.isValid() && size() != FPlacedSize)
        FUserResized = true;
}

void TFrmTextView::closeEvent(QCloseEvent* event)
{
    // The close is refused and the window merely hidden, so the pointers others hold to it stay
    // valid and it can be shown again.
    event->ignore();
    hide();
    NotifyTextViewShown(false);
}

void TFrmTextView::contextMenuEvent(QContextMenuEvent* event) { FPopup->popup(event->globalPos()); }

void TFrmTextView::StayOnTopClick()
{
    // Changing a window flag makes Qt hide the window, so its visibility is noted first and
    // restored afterwards.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, FStayOnTop->isChecked());
    if (visible)
        show();
    if (FMarkedLine > 0)
        GotoLine(FMarkedLine);
}

void TFrmTextView::ViewCtrlPaint(QPainter& canvas)
{
    const QPoint scroll = FViewCtrl->GetScrollPos();
    PaintLines(canvas, QRect(scroll, FViewCtrl->viewport()->size()));
}

int TFrmTextView::TabWidth()
{
    if (!FTabWidth)
        FTabWidth = TabColumns * FMetrics[tfNormal].horizontalAdvance(QLatin1Char('W'));
    return FTabWidth;
}

// With draw false it only measures, which is how blanks move x along without being painted. An
// empty text returns x unchanged.
int TFrmTextView::DrawText(QPainter& canvas, int x, int baseline, const QString& text, const QFontMetrics& metrics,
                           bool draw)
{
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        if (end > start) {
            const QString part = text.mid(start, end - start);
            if (draw)
                canvas.drawText(x, baseline, part);
            x += metrics.horizontalAdvance(part);
        }
        if (tab < 0)
            break;
        const int tabWidth = TabWidth();
        // Advances to the next stop, counted from TextLeft: with a tab width of 32, x 48 goes to
        // 64. An x already on a stop moves a full width, 64 to 96.
        x = TextLeft + ((x - TextLeft) / tabWidth + 1) * tabWidth;
        start = tab + 1;
    }
    return x;
}

void TFrmTextView::PaintLines(QPainter& canvas, const QRect& visible)
{
    if (!FTokenList || FLineHeight <= 0)
        return;
    const QPalette& colours = palette();
    const int left = visible.left();
    const int right = visible.right();

    // Gutter positions are relative to the visible left edge, so the gutter stays put when the
    // text scrolls sideways.
    canvas.fillRect(QRect(left, visible.top(), GutterWidth, visible.height()), colours.color(QPalette::Button));
    canvas.setPen(colours.color(QPalette::Light));
    canvas.drawLine(left + EdgeLeft, visible.top(), left + EdgeLeft, visible.bottom());
    canvas.setPen(colours.color(QPalette::Mid));
    canvas.drawLine(left + EdgeLeft + 1, visible.top(), left + EdgeLeft + 1, visible.bottom());

    const int firstLine = std::max(1, visible.top() / FLineHeight + 1);
    const int lastLine = std::min(FLines.LineCount(), visible.bottom() / FLineHeight + 1);
    const QColor windowText = colours.color(QPalette::Text);
    const QColor highlightText = colours.color(QPalette::HighlightedText);

    const QRect textArea(left + TextLeft, visible.top(), right - left - TextLeft + 1, visible.height());
    // Numbers and the red bar are finished before any token is drawn; the bar reaches one pixel
    // into the next line and would otherwise cover its text.
    for (int line = firstLine; line <= lastLine; ++line) {
        const int y = (line - 1) * FLineHeight;
        canvas.setFont(FontOf(tfNormal));
        canvas.setPen(windowText);
        canvas.drawText(QRect(left + LineNumberLeft, y, LineNumberRight - LineNumberLeft, FLineHeight),
                        Qt::AlignRight | Qt::AlignVCenter, QString::number(line));
        if (line == FMarkedLine)
            canvas.fillRect(QRect(left + TextLeft, y, right - left - TextLeft + 1, FLineHeight + 1),
                            QColor::fromRgb(MarkColour));
    }

    // Tokens scrolled sideways stay out of the gutter.
    canvas.save();
    canvas.setClipRect(textArea, Qt::IntersectClip);
    // Matches the font the loop above left on the canvas, so setFont is called only when the
    // style's font changes.
    TTokenFont font = tfNormal;
    for (int line = firstLine; line <= lastLine; ++line) {
        const int y = (line - 1) * FLineHeight;
        const bool marked = line == FMarkedLine;
        // Unlike the gutter this does not add left, so tokens scroll sideways. Drawing starts at
        // the line's first node even if that is scrolled out, as each x depends on the tokens
        // before it.
        int x = TextLeft;
        for (const TTextNode* node = FLines.LineStart(line); node && node->NodeType != ntCRLF && x <= right;
             node = node->Next) {
            const TTokenStyle style = TokenStyle(*node);
            const QFontMetrics& metrics = MetricsOf(style.Font);
            const int baseline = y + metrics.ascent();
            const bool blank = node->NodeType == ntBlank;
            if (!blank) {
                if (style.Font != font) {
                    font = style.Font;
                    canvas.setFont(FontOf(font));
                }
                // On the marked line one highlight colour replaces the token colours, to be read
                // against the red bar.
                const QColor colour =
                    marked ? highlightText : (style.WindowText ? windowText : QColor::fromRgb(style.Colour));
                if (canvas.pen().color() != colour)
                    canvas.setPen(colour);
            }
            if (node->NodeType == ntSymbol) {
                // A symbol node carries its character code in Number rather than in its text.
                const QString symbol(QChar(static_cast<char16_t>(node->Number)));
                canvas.drawText(x, baseline, symbol);
                x += metrics.horizontalAdvance(symbol);
            } else {
                const std::string_view text = node->TextView();
                x = DrawText(canvas, x, baseline, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                             metrics, !blank);
            }
        }
    }
    canvas.restore();
}
