// Check box, radio group and memo that carry the packed id of the parameter
// they show and answer WMGetSimID with it.
#pragma once

#include "components/ControlMessages.h"
#include "editkit_export.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class EDITKIT_EXPORT TCRVCheckBox : public QCheckBox, public TMessageTarget {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE SetID)
public:
    explicit TCRVCheckBox(QWidget* parent = nullptr);
    explicit TCRVCheckBox(const QString& caption, QWidget* parent = nullptr);

    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }

    // With `used` the check mark is `checked`; without it the box is grayed
    // (partially checked), which shows a parameter absent from the file.
    void SetCheck(bool checked, bool used);

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    TPackedID FID = 0;
};

// A group of exclusive choices laid out in columns; ItemIndex -1 = none chosen.
class EDITKIT_EXPORT TCRVRadioGroup : public QGroupBox, public TMessageTarget {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE SetID)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex NOTIFY ItemIndexChanged)
public:
    explicit TCRVRadioGroup(QWidget* parent = nullptr);

    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }

    QStringList Items() const { return FItems; }
    // Replaces the buttons; the choice becomes -1.
    void SetItems(const QStringList& items);
    int ItemIndex() const;
    // An index outside the items chooses none.
    void SetItemIndex(int index);
    int Columns() const { return FColumns; }
    void SetColumns(int columns);
    QRadioButton* Button(int index) const;

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

signals:
    // The choice changed, by a click or by SetItemIndex.
    void ItemIndexChanged(int index);

private:
    void ArrangeButtons();

    TPackedID FID = 0;
    QStringList FItems;
    int FColumns = 1;
    int FItemIndex = -1;
    QButtonGroup* FGroup;
    QGridLayout* FLayout;
};

class EDITKIT_EXPORT TCRVMemo : public QPlainTextEdit, public TMessageTarget {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE SetID)
public:
    explicit TCRVMemo(QWidget* parent = nullptr);

    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    TPackedID FID = 0;
};
