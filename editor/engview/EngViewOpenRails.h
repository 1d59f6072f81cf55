// The "Open Rails" page of the vehicle editor window: the parameters that
// only Open Rails reads, as the file gives them (block, name, value text).
// The value text is edited in place; a parameter of the catalogue can be
// added to the wagon or engine block, and one removed.
#pragma once

#include "corvaneeditor_export.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;
class TFrmEngView;
class TOrtsParam;
class TSimObjBase;

class CORVANEEDITOR_EXPORT TEngViewOpenRails : public QWidget {
    Q_OBJECT
public:
    // Builds itself into the window's Open Rails page.
    explicit TEngViewOpenRails(TFrmEngView& view);

    void FillFromDocument();

    QTableWidget* Table() const { return FTable; }
    QComboBox* BlockBox() const { return FBlock; }
    QComboBox* ParamBox() const { return FParam; }
    QPushButton* AddButton() const { return FAdd; }
    QPushButton* RemoveButton() const { return FRemove; }

private:
    TSimObjBase* BlockNode(int index) const;
    void FillParamBox();
    void ValueEdited(int row, int column);
    void AddClick();
    void RemoveClick();

    TFrmEngView& FView;
    QTableWidget* FTable;
    QComboBox* FBlock;
    QComboBox* FParam;
    QPushButton* FAdd;
    QPushButton* FRemove;
    std::vector<TOrtsParam*> FRows;
    bool FFilling = false;
};
