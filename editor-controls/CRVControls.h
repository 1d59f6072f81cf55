// Check box, radio group and memo that carry the packed id of the parameter
// they show and answer WMGetSimID with it.
#pragma once

#include "components/ControlMessages.h"
#include "components/XPControls.h"
#include "editkit_export.h"

#include <QCheckBox>
#include <QPlainTextEdit>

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

// The themed radio group carrying a packed id.
class EDITKIT_EXPORT TCRVRadioGroup : public TXPRadioGroup, public TMessageTarget {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE SetID)
public:
    explicit TCRVRadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);

    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    TPackedID FID = 0;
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
