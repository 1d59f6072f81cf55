// Containers and controls with the themed look: a custom control with a
// themed border, a panel, a group box that switches its controls on and off
// with itself, and a radio group.
#pragma once

#include "components/ViewCtrl.h"
#include "panelkit_export.h"

#include <QFrame>
#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// The base of controls that draw their own contents inside a border of a
// theme class ("edit" unless told otherwise).
class PANELKIT_EXPORT TXPCustomControl : public QFrame {
    Q_OBJECT
public:
    explicit TXPCustomControl(QWidget* parent = nullptr);
    ~TXPCustomControl() override;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(bool value);
    const std::string& XPClassName() const { return FXPClassName; }
    void SetXPClassName(const std::string& name);
    // Whether the border is drawn through the theme.
    bool Themed() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateFrame();

    TBorderStyle FBorderStyle = bsSingle;
    bool FVisualStyle = true;
    std::string FXPClassName = "edit";
};

// A panel whose background is drawn with a theme class when one is set.
class PANELKIT_EXPORT TXPPanel : public QFrame {
    Q_OBJECT
public:
    explicit TXPPanel(QWidget* parent = nullptr);
    ~TXPPanel() override;

    bool VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(bool value);
    const std::string& XPClassName() const { return FXPClassName; }
    void SetXPClassName(const std::string& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool FVisualStyle = true;
    std::string FXPClassName;
};

// A group box; when its enabled state changes, every control it directly
// holds takes the same state.
class PANELKIT_EXPORT TXPGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TXPGroupBox(const QString& caption = QString(), QWidget* parent = nullptr);
    ~TXPGroupBox() override;

    bool VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool FVisualStyle = true;
};

// A group of radio buttons, one per item, filled column by column.
class PANELKIT_EXPORT TXPRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TXPRadioGroup& sender)>;

    explicit TXPRadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);
    ~TXPRadioGroup() override;

    bool VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(bool value);

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& items);
    int Columns() const { return FColumns; }
    void SetColumns(int columns);
    // -1: no button checked.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;
    // Called when the user checks a button.
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeButtons();

    bool FVisualStyle = true;
    QStringList FItems;
    int FColumns = 1;
    int FItemIndex = -1;
    std::vector<QRadioButton*> FButtons;
    QButtonGroup* FGroup;
    QGridLayout* FLayout;
    TNotifyEvent FOnClick;
};
