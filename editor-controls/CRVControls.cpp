#include "editor-controls/CRVControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

// --- TCRVCheckBox ---------------------------------------------------------

TCRVCheckBox::TCRVCheckBox(QWidget* parent) : QCheckBox(parent) {}

TCRVCheckBox::TCRVCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void TCRVCheckBox::SetCheck(bool checked, bool used)
{
    if (used)
        setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    else
        setCheckState(Qt::PartiallyChecked);
}

LRESULT TCRVCheckBox::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}

// --- TCRVRadioGroup -------------------------------------------------------

TCRVRadioGroup::TCRVRadioGroup(QWidget* parent)
    : QGroupBox(parent), FGroup(new QButtonGroup(this)), FLayout(new QGridLayout(this))
{
    FGroup->setExclusive(true);
    connect(FGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && id != FItemIndex) {
            FItemIndex = id;
            emit ItemIndexChanged(id);
        }
    });
}

void TCRVRadioGroup::SetItems(const QStringList& items)
{
    for (QAbstractButton* button : FGroup->buttons()) {
        FGroup->removeButton(button);
        delete button;
    }
    FItems = items;
    const bool hadChoice = FItemIndex != -1;
    FItemIndex = -1;
    for (int i = 0; i < FItems.size(); ++i)
        FGroup->addButton(new QRadioButton(FItems[i], this), i);
    ArrangeButtons();
    if (hadChoice)
        emit ItemIndexChanged(-1);
}

void TCRVRadioGroup::SetColumns(int columns)
{
    FColumns = std::max(1, columns);
    ArrangeButtons();
}

// Column by column, as many rows as the fullest column needs.
void TCRVRadioGroup::ArrangeButtons()
{
    const QList<QAbstractButton*> buttons = FGroup->buttons();
    for (QAbstractButton* button : buttons)
        FLayout->removeWidget(button);
    const int count = static_cast<int>(FItems.size());
    const int rows = count == 0 ? 0 : (count + FColumns - 1) / FColumns;
    for (int i = 0; i < count; ++i)
        FLayout->addWidget(FGroup->button(i), i % rows, i / rows);
}

int TCRVRadioGroup::ItemIndex() const
{
    return FItemIndex;
}

void TCRVRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= FItems.size())
        index = -1;
    if (index == FItemIndex)
        return;
    if (index >= 0) {
        FGroup->button(index)->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    FGroup->setExclusive(false);
    if (QAbstractButton* checked = FGroup->checkedButton())
        checked->setChecked(false);
    FGroup->setExclusive(true);
    FItemIndex = -1;
    emit ItemIndexChanged(-1);
}

QRadioButton* TCRVRadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton*>(FGroup->button(index));
}

LRESULT TCRVRadioGroup::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}

// --- TCRVMemo -------------------------------------------------------------

TCRVMemo::TCRVMemo(QWidget* parent) : QPlainTextEdit(parent) {}

LRESULT TCRVMemo::HandleMessage(unsigned message, WPARAM, LPARAM)
{
    return message == WMGetSimID ? FID : 0;
}
