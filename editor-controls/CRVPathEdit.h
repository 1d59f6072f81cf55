// The path edit: shows a file name of the vehicle, resolves it against the
// vehicle's and the simulator's folders, colours it red when the file is
// missing and shows the resolved path of a relative name in a hint below it.
#pragma once

#include "components/XMaskedEdit.h"
#include "editkit_export.h"

#include <QLabel>

#include <string>

// The two folder questions asked of the main window (PM_GETFOLDER's WParam).
enum TFolderQuery { qfDocumentDir, qfGlobalDir };
enum TDefaultFolder { dfTrainSet, dfSound, dfCabView, dfGlobalSound };

// The floating window that shows a path edit's resolved path.
class EDITKIT_EXPORT TPathHint : public QLabel {
    Q_OBJECT
public:
    explicit TPathHint(QWidget* owner);

    // Slides open downwards from `topLeft` (screen coordinates) in 200 ms.
    void SlideOpen(const QPoint& topLeft);
    // Slides closed upwards in 200 ms, then hides.
    void SlideClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class EDITKIT_EXPORT TCRVPathEdit : public TXMaskedEdit {
    Q_OBJECT
public:
    explicit TCRVPathEdit(QWidget* parent = nullptr);
    ~TCRVPathEdit() override;

    // The window that answers PM_GETFOLDER for every path edit (not owned).
    static void SetFolderSource(TMessageTarget* source);
    static TMessageTarget* FolderSource();
    // The window this edit asks instead (not owned); nullptr: the common one.
    void SetFolders(TMessageTarget* folders) { FFolders = folders; }

    TDefaultFolder DefaultFolder() const { return FDefaultFolder; }
    void SetDefaultFolder(TDefaultFolder folder);
    bool ShowPathHint() const { return FShowPathHint; }
    void SetShowPathHint(bool show) { FShowPathHint = show; }

    // Resolves the text against the folders and colours it.
    void BuildPath();
    // The resolved path of the text (disk form), and its folder part.
    const std::string& FullPath() const { return FFullPath; }
    std::string GetFullPath() const;
    bool FileFound() const { return FFound; }
    bool HintShown() const { return FHintShown; }
    TPathHint* Hint() const { return FHint; }

    void ShowHint();
    void HideHint();

protected:
    void DoButtonClick() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool ResolveAgainst(const std::string& base);

    TMessageTarget* FFolders = nullptr;
    TDefaultFolder FDefaultFolder = dfTrainSet;
    bool FShowPathHint = true;
    std::string FFullPath;
    bool FDotted = false;
    bool FFound = false;
    TPathHint* FHint = nullptr;
    bool FHintShown = false;
};
