// The document window of files without an editor window: the file name and
// the warnings of reading it, in a list docked at the bottom.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/app/View.h"

class QLabel;
class TDockListBox;

class CORVANEEDITOR_EXPORT TPlainView : public TView {
    Q_OBJECT
public:
    TPlainView(TDocument& document, QWidget* owner);
    ~TPlainView() override;

    // PM_UPDATEVIEW refills the name (bit 1) and the warnings (bit 2);
    // PM_NOTIFYMAIN with nmWarningsShown shows or hides the warnings.
    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    bool WarningsVisible() const override;
    TDockListBox* WarningsList() const { return FWarnings; }
    QString FileNameText() const;

private:
    QLabel* FFileName;
    TDockListBox* FWarnings;
};
