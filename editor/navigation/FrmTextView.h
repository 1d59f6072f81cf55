// The text view: the active document's file as read-only text, each token
// coloured by what the reader found in it, with line numbers in a gutter and
// the line of a chosen warning marked by a red bar.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/navigation/LineIndex.h"
#include "editor/navigation/TokenStyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QPainter;
class TBaseParser;
class TEngDocument;
class TFrmEngView;
class TViewCtrl;

// A file the text view can show, with the name its drop-down gives it.
struct TTextViewFile {
    QString Name;
    const TBaseParser* Tokens = nullptr;
    // The included file's full name, which tells it apart when the list is
    // made again; empty for the document's own file.
    QString Path;
};

class CORVANEEDITOR_EXPORT TFrmTextView : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTextView(QWidget* parent = nullptr);
    ~TFrmTextView() override;

    // The token list shown, or none (which hides the window).
    void SetTokenList(const TBaseParser* list);
    const TBaseParser* TokenList() const { return FTokenList; }
    // The files of one document: its own first, then those it includes. The
    // drop-down above the text chooses among them and shows only when there
    // is more than one; the view starts on the first.
    void SetFiles(const std::vector<TTextViewFile>& files);
    // The same document's files again, as after a save: the view stays on
    // the file it showed, at its scroll position and marked line, and goes
    // back to the first file only when the chosen one is no longer included.
    void RefreshFiles(const std::vector<TTextViewFile>& files);
    QComboBox* FileBox() const { return FFileBox; }
    // Marks the line and scrolls it to the middle of the view.
    void GotoLine(int line);
    int MarkedLine() const { return FMarkedLine; }
    int LineHeight() const { return FLineHeight; }
    // Below the region of the editor windows, full screen width, until the
    // user has resized the window once.
    void PlaceWindow(int mainWindowHeight);

    TViewCtrl* ViewCtrl() const { return FViewCtrl; }
    QAction* StayOnTop() const { return FStayOnTop; }
    // Draws the lines of the logical area `visible` as the view does.
    void PaintLines(QPainter& canvas, const QRect& visible);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ViewCtrlPaint(QPainter& canvas);
    void StayOnTopClick();
    void FillFiles(const std::vector<TTextViewFile>& files, int current);
    const QFont& FontOf(TTokenFont font) const { return FFonts[font]; }
    const QFontMetrics& MetricsOf(TTokenFont font) const { return FMetrics[font]; }
    // Measured on first use: measuring loads the font, which the window,
    // hidden at start, should not do before the first file is shown.
    int TabWidth();
    // Draws a text with its tabs expanded; returns the x after it.
    int DrawText(QPainter& canvas, int x, int baseline, const QString& text, const QFontMetrics& metrics, bool draw);

    TViewCtrl* FViewCtrl;
    QComboBox* FFileBox;
    std::vector<TTextViewFile> FFiles;
    QMenu* FPopup;
    QAction* FStayOnTop;
    const TBaseParser* FTokenList = nullptr;
    TLineIndex FLines;
    int FLineHeight = 0;
    int FMarkedLine = 0;
    int FTabWidth = 0;  // 0: not measured yet
    std::array<QFont, 3> FFonts;
    std::array<QFontMetrics, 3> FMetrics{QFontMetrics(QFont()), QFontMetrics(QFont()), QFontMetrics(QFont())};
    QSize FPlacedSize;
    bool FUserResized = false;
};

// The program-wide text view; none before start-up created it.
CORVANEEDITOR_EXPORT TFrmTextView* FrmTextView();
CORVANEEDITOR_EXPORT void SetFrmTextView(TFrmTextView* view);

// The document's own file and every file it includes, named relative to its folder.
CORVANEEDITOR_EXPORT std::vector<TTextViewFile> TextViewFiles(const TEngDocument& document);

// Tells the main window that the text view was shown or hidden.
CORVANEEDITOR_EXPORT void NotifyTextViewShown(bool shown);

// The warnings list's double click: shows the text view (made when missing)
// with the window's document at the line, captioned like the window.
CORVANEEDITOR_EXPORT void ShowTextViewAt(TFrmEngView& view, int line);
