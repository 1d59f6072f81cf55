// The result window of the parameter search: the hits in ranges of ten with
// buttons to page through them; clicking a hit chooses its sim id.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/navigation/ParamSearch.h"

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class CORVANEEDITOR_EXPORT TFrmSearchResult : public QDialog {
    Q_OBJECT
public:
    // Copies the hits and shows the first range.
    TFrmSearchResult(const std::string& pattern, const TSearchHits& hits, QWidget* parent = nullptr);

    // The sim id of the clicked hit; 0 until one is clicked.
    int ChosenSimId() const { return FChosen; }
    // 1-based numbers of the first and last hit shown.
    int First() const { return FFirst; }
    int Last() const { return FLast; }

    QLabel* Heading() const { return FHeading; }
    QLabel* RangeLabel() const { return FRange; }
    QListWidget* List() const { return FList; }
    QPushButton* BtnBack() const { return FBtnBack; }
    QPushButton* BtnForward() const { return FBtnForward; }

    void BtnForwardClick();
    void BtnBackClick();

private:
    void MoveRange(int delta);
    void ListClick(QListWidgetItem* item);

    TSearchHits FHits;
    int FFirst = -9;
    int FLast = 0;
    int FChosen = 0;
    QLabel* FHeading;
    QListWidget* FList;
    QLabel* FRange;
    QPushButton* FBtnBack;
    QPushButton* FBtnForward;
};
