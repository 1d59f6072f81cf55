// The about box: name, version, build and rights of the program from its own
// version information, thanks, the licence notice, contacts, and the way to
// the licence text.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/dialogs/FrmGPL.h"

#include <QDialog>
#include <QLabel>

#include <string>

class QPushButton;

// A label that links to the address in its tool tip: underlined and blue
// while the mouse is over it, opened in the desktop's browser when clicked.
class CORVANEEDITOR_EXPORT TLinkLabel : public QLabel {
    Q_OBJECT
public:
    TLinkLabel(const QString& text, const QString& address, QWidget* parent);
    bool Hot() const { return FHot; }
    void SetHot(bool hot);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FHot = false;
};

class CORVANEEDITOR_EXPORT TAboutDlg : public QDialog {
    Q_OBJECT
public:
    // "Číst GPL" is enabled when the licence text can be read; otherwise the
    // failure goes to the exception box.
    explicit TAboutDlg(QWidget* owner = nullptr, const std::string& licenceFile = DefaultLicenceFile);
    ~TAboutDlg() override;

    void BtnGPLClick();

    QLabel* LblName;
    QLabel* LblRights;
    QLabel* LblBuild;
    TLinkLabel* LblThanks;
    QLabel* LblLicence;
    QLabel* ImgIcon;
    QPushButton* BtnClose;
    QPushButton* BtnGPL;

private:
    std::string FLicenceFile;
};

// Shows the about box modally, owned by `owner`; exceptions go to the exception box.
CORVANEEDITOR_EXPORT void ShowAboutDialog(QWidget* owner);
