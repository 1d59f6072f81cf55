/*
 * Lists search hits ten at a time and lets a click pick one. The constructor builds the window and
 * calls MoveRange, which the two paging buttons use as well: it shifts the one-based bounds FFirst
 * and FLast, refills the list and updates the buttons. A click stores the hit's SimId in FChosen
 * and accepts the dialog, so the caller reads the choice after exec returns Accepted.
 */
#include "editor/navigation/FrmSearchResult.h"

#include "support/Exception.h"
#include "support/ResString.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const TResStringRec SSearchResultCaption = {QT_TRANSLATE_NOOP("ResString", "Výsledky hledání")};
const TResStringRec SSearchResultHeading = {QT_TRANSLATE_NOOP("ResString", "Vyhledávání <%s> zjistilo %d výskyt(ů)")};
const TResStringRec SSearchResultRange = {QT_TRANSLATE_NOOP("ResString", "Výsledky %d až %d")};

constexpr int RangeSize = 10;
// Keeping the id on the item spares ListClick from working out an index into FHits.
constexpr int HitSimIdRole = Qt::UserRole;

// Hot tracking: the item under the mouse is underlined.
class THotTrackDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Must run first, as it fills the option from the item; the underline is then added on
        // top.
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_MouseOver)
            option->font.setUnderline(true);
    }
};

}  // namespace

TFrmSearchResult::TFrmSearchResult(const std::string& pattern, const TSearchHits& hits, QWidget* parent)
    : QDialog(parent), FHits(hits)
{
    setWindowTitle(QString::fromStdString(LoadResString(&SSearchResultCaption)));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    // Set on the dialog, these tooltip colours pass to the child widgets as well.
    QPalette info = palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    setPalette(info);
    setAutoFillBackground(true);

    FHeading = new QLabel(this);
    QFont bold = FHeading->font();
    bold.setBold(true);
    FHeading->setFont(bold);

    FList = new QListWidget(this);
    FList->setFrameShape(QFrame::NoFrame);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setMouseTracking(true);
    FList->viewport()->setAttribute(Qt::WA_Hover);
    FList->setItemDelegate(new THotTrackDelegate(FList));

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    FRange = new QLabel(this);
    FBtnBack = new QPushButton("<<", this);
    FBtnForward = new QPushButton(">>", this);
    FBtnBack->setEnabled(false);
    FBtnForward->setEnabled(false);
    // Push buttons in a dialog are auto-default, so Return could otherwise turn the page.
    FBtnBack->setAutoDefault(false);
    FBtnForward->setAutoDefault(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FRange, 1);
    bottom->addWidget(FBtnBack);
    bottom->addWidget(FBtnForward);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FHeading);
    layout->addWidget(FList, 1);
    layout->addWidget(separator);
    layout->addLayout(bottom);

    setFixedSize(489, 248);
    // Needs the fixed size set above, since rect() supplies the half width and height to subtract.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(FBtnForward, &QPushButton::clicked, this, [this] { BtnForwardClick(); });
    connect(FBtnBack, &QPushButton::clicked, this, [this] { BtnBackClick(); });
    connect(FList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListClick(item); });

    // The first range is reached by a step forward, so FFirst has to start at -9 for the list to
    // open at hit 1.
    MoveRange(RangeSize);
    FHeading->setText(QString::fromStdString(
        Format(LoadResString(&SSearchResultHeading).c_str(), pattern.c_str(), FHits.Count())));
}

void TFrmSearchResult::BtnForwardClick() { MoveRange(RangeSize); }

void TFrmSearchResult::BtnBackClick() { MoveRange(-RangeSize); }

void TFrmSearchResult::MoveRange(int delta)
{
    FFirst += delta;
    // With 23 hits the third range starts at 21 and ends at min(30, 23) = 23.
    FLast = std::min(FFirst + RangeSize - 1, FHits.Count());
    FRange->setText(QString::fromStdString(Format(LoadResString(&SSearchResultRange).c_str(), FFirst, FLast)));
    // These two states are what keeps FFirst in range, as the step itself is not checked: back is
    // off at 1 and on from 11.
    FBtnForward->setEnabled(FLast < FHits.Count());
    FBtnBack->setEnabled(FFirst > RangeSize);
    FList->clear();
    for (int i = FFirst; i <= FLast; ++i) {
        // The bounds count from 1, the hits from 0.
        const TSearchHit& hit = FHits[i - 1];
        auto* item = new QListWidgetItem(QString::fromStdString(hit.NamePath), FList);
        item->setData(HitSimIdRole, hit.SimId);
    }
}

void TFrmSearchResult::ListClick(QListWidgetItem* item)
{
    // A Ctrl+click can deselect the item it hits; that is not a choice.
    if (!item || !item->isSelected())
        return;
    // Stored before accept(), which ends the dialog and returns control to the caller.
    FChosen = item->data(HitSimIdRole).toInt();
    accept();
}
