// The spinner of integer parameters: two arrows beside an edit of its own
// parent (the buddy), with an in-use state so that an absent parameter shows
// as an empty buddy rather than as 0.
#pragma once

#include "components/ControlMessages.h"
#include "editkit_export.h"

#include <QWidget>

#include <cstdint>

class QLineEdit;
class QToolButton;

class EDITKIT_EXPORT TCRVUpDown : public QWidget, public TMessageTarget {
    Q_OBJECT
    Q_PROPERTY(int ID READ ID WRITE SetID)
    Q_PROPERTY(bool Used READ Used WRITE SetUsed)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
public:
    explicit TCRVUpDown(QWidget* parent = nullptr);
    ~TCRVUpDown() override;

    TPackedID ID() const { return FID; }
    void SetID(TPackedID id) { FID = id; }

    QLineEdit* Buddy() const { return FBuddy; }
    // Links an edit of the same parent and places the spinner at its right.
    // An edit that another spinner of this parent uses raises an Exception and
    // changes nothing; nullptr or an edit of another parent unlinks.
    void SetBuddy(QLineEdit* edit);

    bool Used() const { return FUsed; }
    // When changed, rewrites the buddy (the position, or empty when not used).
    void SetUsed(bool used);

    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool wrap) { FWrap = wrap; }

    int Position() const { return FPosition; }
    // Clamps into [Min, Max] and rewrites the buddy.
    void SetPosition(int position);

    // Shows `value`, empty when not `used`; rewrites the buddy even when
    // neither the position nor the state changed but its text differs.
    void SetValue(int16_t value, bool used);

    // One click on the up (true) or down arrow.
    void ArrowClick(bool up);

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;

    QSize sizeHint() const override;

signals:
    // After an arrow click was handled.
    void Clicked(bool up);

private:
    void Unhook();
    void SetBuddyValue(int position);
    void BuddyTextChanged(const QString& text);
    int Clamped(int position) const;

    TPackedID FID = 0;
    QLineEdit* FBuddy = nullptr;
    QMetaObject::Connection FTextHook;
    QMetaObject::Connection FDestroyWatch;
    bool FUsed = false;
    int FMin = 0;
    int FMax = 100;
    int FIncrement = 1;
    bool FWrap = false;
    int FPosition = 0;
    // Raised while the spinner itself writes the buddy's text.
    int FGuard = 0;
    QToolButton* FUp;
    QToolButton* FDown;
};
