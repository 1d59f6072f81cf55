// The licence text window: the GNU General Public License in a read-only text
// box, and where that text comes from.
#pragma once

#include "corvaneeditor_export.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTextEdit;

// The licence text the system keeps for every program under the GPL.
CORVANEEDITOR_EXPORT extern const char* const DefaultLicenceFile;

// The licence document; raises Exception when it cannot be read or is empty.
CORVANEEDITOR_EXPORT std::string LoadLicenceText(const std::string& fileName);

class CORVANEEDITOR_EXPORT TFrmGPL : public QDialog {
    Q_OBJECT
public:
    // Loads the text; a failure goes to the exception box and leaves Loaded() false.
    explicit TFrmGPL(QWidget* owner = nullptr, const std::string& licenceFile = DefaultLicenceFile);
    ~TFrmGPL() override;

    bool Loaded() const { return FLoaded; }

    QTextEdit* RedGPL;
    QPushButton* BtnClose;

private:
    bool FLoaded = false;
};

// Shows the window modally, centred at a reading size; closes at once when the text failed to load.
CORVANEEDITOR_EXPORT void ShowLicenceWindow(QWidget* owner, const std::string& licenceFile = DefaultLicenceFile);
