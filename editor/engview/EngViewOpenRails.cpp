/*
 * Shows the parameters of the wagon and engine blocks in a table and writes edits straight into
 * the parameter objects. FillFromDocument rebuilds the table and FRows together, so a row's number
 * in the table is also its index in FRows. Adding and removing change the document first and then
 * rebuild everything. FFilling keeps the table's own filling from being taken for edits, and a
 * parameter marked as removed counts as absent throughout.
 */
#include "editor/engview/EngViewOpenRails.h"

#include "editor/engview/EngViewPages.h"
#include "editor/engview/FrmEngView.h"
#include "model/Engine.h"
#include "model/OrtsParams.h"
#include "model/Wagon.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The order must match the header labels and the three columns given to the table in the
// constructor.
enum TColumn { colBlock, colName, colValue };

// A parameter that is not in the catalogue has no row there, and its tool tip stays empty.
QString Hint(const TOrtsParamRow* row)
{
    return row ? QCoreApplication::translate("OrtsParams", row->hint) : QString();
}

}  // namespace

TEngViewOpenRails::TEngViewOpenRails(TFrmEngView& view)
    : QWidget(view.PageContent(piOpenRails)), FView(view), FTable(new QTableWidget(0, 3, this)),
      FBlock(new QComboBox(this)), FParam(new QComboBox(this)), FAdd(new QPushButton(tr("Přidat"), this)),
      FRemove(new QPushButton(tr("Odebrat"), this))
{
    setObjectName(QStringLiteral("OpenRailsParams"));
    auto* pageLayout = new QVBoxLayout(view.PageContent(piOpenRails));
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(this);

    FTable->setObjectName(QStringLiteral("GrdOpenRails"));
    FTable->setHorizontalHeaderLabels({tr("Blok"), tr("Název"), tr("Hodnota")});
    FTable->horizontalHeader()->setSectionResizeMode(colValue, QHeaderView::Stretch);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->verticalHeader()->hide();
    FBlock->setObjectName(QStringLiteral("CbxOpenRailsBlock"));
    FParam->setObjectName(QStringLiteral("CbxOpenRailsParam"));
    FAdd->setObjectName(QStringLiteral("BtnOpenRailsAdd"));
    FRemove->setObjectName(QStringLiteral("BtnOpenRailsRemove"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTable, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(FBlock);
    buttons->addWidget(FParam, 1);
    buttons->addWidget(FAdd);
    buttons->addWidget(FRemove);
    layout->addLayout(buttons);

    connect(FTable, &QTableWidget::cellChanged, this, &TEngViewOpenRails::ValueEdited);
    // Rebuilding the block box in FillFromDocument also fires this, even with index -1 after
    // clear(); BlockNode then gives null.
    connect(FBlock, &QComboBox::currentIndexChanged, this, [this] { FillParamBox(); });
    connect(FAdd, &QPushButton::clicked, this, &TEngViewOpenRails::AddClick);
    connect(FRemove, &QPushButton::clicked, this, &TEngViewOpenRails::RemoveClick);
}

// Index 0 is the wagon and 1 the engine, which exists only for a vehicle of engine type. Other
// indexes, -1 included, give null, and that null also ends the loop over the blocks in
// FillFromDocument.
TSimObjBase* TEngViewOpenRails::BlockNode(int index) const
{
    if (index == 0)
        return FView.Wagon();
    return index == 1 && FView.Wagon()->GetType() == wtEngine ? static_cast<TSimObjBase*>(FView.Engine()) : nullptr;
}

void TEngViewOpenRails::FillFromDocument()
{
    FFilling = true;
    // Clearing the box loses the choice, so it is remembered here; an empty box reports -1, which
    // becomes 0.
    const int block = std::max(FBlock->currentIndex(), 0);
    FBlock->clear();
    FBlock->addItem(QStringLiteral("Wagon"));
    if (FView.Wagon()->GetType() == wtEngine)
        FBlock->addItem(QStringLiteral("Engine"));
    // If "Engine" (1) was chosen and the vehicle is no longer an engine, min(1, 0) falls back to
    // the wagon.
    FBlock->setCurrentIndex(std::min(block, FBlock->count() - 1));

    // The rows are borrowed pointers into the document. They must be gathered again after each
    // addition or removal, or the row numbers no longer fit.
    FRows.clear();
    for (int b = 0; BlockNode(b); ++b)
        for (TOrtsParam* param : OrtsParamsOf(BlockNode(b)))
            if (!param->Removed())
                FRows.push_back(param);
    FTable->setRowCount(static_cast<int>(FRows.size()));
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row) {
        const TOrtsParam* param = FRows[row];
        const QString hint = Hint(FindOrtsParam(param->GetParent()->GetName(), param->Name()));
        auto* block = new QTableWidgetItem(QString::fromStdString(param->GetParent()->GetName()));
        // A string_view need not end in a zero byte, so the length is passed along.
        const std::string_view token = param->Name();
        auto* name = new QTableWidgetItem(QString::fromUtf8(token.data(), static_cast<qsizetype>(token.size())));
        for (QTableWidgetItem* fixed : {block, name}) {
            // Only the value column can be edited; the block and the name identify the parameter.
            fixed->setFlags(fixed->flags() & ~Qt::ItemIsEditable);
            fixed->setToolTip(hint);
        }
        auto* value = new QTableWidgetItem(QString::fromStdString(param->Text()));
        value->setToolTip(hint);
        FTable->setItem(row, colBlock, block);
        FTable->setItem(row, colName, name);
        FTable->setItem(row, colValue, value);
    }
    FTable->resizeColumnToContents(colBlock);
    FTable->resizeColumnToContents(colName);
    FFilling = false;
    FillParamBox();
}

void TEngViewOpenRails::FillParamBox()
{
    FParam->clear();
    const TSimObjBase* block = BlockNode(FBlock->currentIndex());
    if (!block)
        return;
    // The catalogue's parameters for the block that it does not have yet.
    for (const TOrtsParamRow& row : OrtsParamRows()) {
        if (row.block != block->GetName())
            continue;
        // A removed parameter is offered again, and AddClick then brings its old node back.
        const TOrtsParam* present = FindOrtsParamNode(block, row.token);
        if (present && !present->Removed())
            continue;
        // The bare token is the item's text because AddClick reads it back from there; the
        // translated hint is only a tool tip.
        FParam->addItem(QString::fromUtf8(row.token));
        FParam->setItemData(FParam->count() - 1, Hint(&row), Qt::ToolTipRole);
    }
    FAdd->setEnabled(FParam->count() > 0);
}

void TEngViewOpenRails::ValueEdited(int row, int column)
{
    // setItem() reports cell changes as well, and FFilling filters those out.
    if (FFilling || column != colValue || row < 0 || row >= static_cast<int>(FRows.size()))
        return;
    TOrtsParam* param = FRows[row];
    const std::string text = FTable->item(row, column)->text().toStdString();
    // Leaving the editor without a change must not mark the document as modified.
    if (text == param->Text())
        return;
    param->SetText(text);
    FView.SetModified();
}

void TEngViewOpenRails::AddClick()
{
    TSimObjBase* block = BlockNode(FBlock->currentIndex());
    const std::string token = FParam->currentText().toStdString();
    if (!block || token.empty())
        return;
    // A node found here is normally a removed one. It is reused with an empty value, so the block
    // does not get a second node of the same name.
    TOrtsParam* param = FindOrtsParamNode(block, token);
    if (param) {
        param->SetText(std::string());
        param->SetRemoved(false);
    } else {
        param = new TOrtsParam(block, token, std::string());
    }
    FView.SetModified();
    // The rebuild may put the parameter in any row, so it is looked up afterwards by its pointer.
    FillFromDocument();
    // The new parameter's value is edited next.
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row)
        if (FRows[row] == param) {
            FTable->setCurrentCell(row, colValue);
            FTable->editItem(FTable->item(row, colValue));
        }
}

void TEngViewOpenRails::RemoveClick()
{
    const int row = FTable->currentRow();
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return;
    // The node is only marked and stays in its block; the rebuild then leaves it out of the table.
    FRows[row]->SetRemoved(true);
    FView.SetModified();
    FillFromDocument();
}

void TFrmEngView::BuildOpenRailsPage()
{
    auto* page = new TEngViewOpenRails(*this);
    AddFillStep([page] { page->FillFromDocument(); });
}
