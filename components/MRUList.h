// The list of recently used files of a window: a submenu (and optionally a
// drop-down menu, for instance of a tool button) that mirrors the list, kept
// in the registry layer between runs.
#pragma once

#include "panelkit_export.h"
#include "support/StringList.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>

enum TMRURootKey { rkCurrentUser, rkLocalMachine };

// Shortens a path to at most `maxLength` characters for a menu: the root and
// the first folder, "\..." and as many trailing folders as fit, always with
// the file part. When even the file part is too long, the file part with
// `keepFileName`, else an empty text.
PANELKIT_EXPORT std::string AbbreviateName(const std::string& name, int maxLength, bool keepFileName);

class PANELKIT_EXPORT TMRUList : public QObject {
    Q_OBJECT
public:
    using TMRUListClickEvent = std::function<void(TMRUList& sender, QAction* menuItem, const std::string& fileName)>;

    explicit TMRUList(QObject* owner = nullptr);
    // With AutoSave the list is written at each change and when destroyed.
    ~TMRUList() override;

    bool AutoLoad() const { return FAutoLoad; }
    void SetAutoLoad(bool value) { FAutoLoad = value; }
    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool value) { FAutoSave = value; }
    int Capacity() const { return FCapacity; }
    void SetCapacity(int value);
    int DisplayLength() const { return FDisplayLength; }
    void SetDisplayLength(int value);
    const std::string& Key() const { return FKey; }
    void SetKey(const std::string& key) { FKey = key; }
    TMRURootKey RootKey() const { return FRootKey; }
    void SetRootKey(TMRURootKey root) { FRootKey = root; }
    bool ShowClearList() const { return FShowClearList; }
    void SetShowClearList(bool value);

    // The menu whose entries show the list: emptied, then given the clear
    // entry, a separator and the empty mark.
    QMenu* MenuItem() const { return FMenuItem; }
    void SetMenuItem(QMenu* menu);
    // A pop-up menu with one entry per file, without numbers.
    QMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(QMenu* menu);

    // Texts of the fixed entries ("&Liste löschen", "<leer>" unless set).
    void SetClearListCaption(const std::string& caption);
    void SetEmptyCaption(const std::string& caption);

    void SetOnClick(TMRUListClickEvent handler);

    // To be called once the properties are set: reads the list with AutoLoad
    // while it is still empty.
    void Loaded();

    void Add(const std::string& fileName);
    void Delete(const std::string& fileName);
    void Delete(int index);
    // Empties the list and removes every value under the registry key.
    void Clear();
    QAction* Find(const std::string& fileName) const;
    int Count() const { return FList.Count(); }
    const TStrings& Items() const { return FList; }

    void ReadList();
    void WriteList();
    void Changed();

    // The registry key of the list: "Software\<Key>\Recent File List".
    std::string RegistryKey() const;

private:
    void CreateFixedItems();
    void RenewItems();
    void SyncDropDown();
    void ItemClicked(QAction* item, const std::string& fileName);
    void ShowRegistryError(const std::exception& error) const;

    bool FAutoLoad = true;
    bool FAutoSave = true;
    bool FReading = false;
    int FCapacity = 10;
    int FDisplayLength = 64;
    std::string FKey;
    TMRURootKey FRootKey = rkCurrentUser;
    bool FShowClearList = true;
    QPointer<QMenu> FMenuItem;
    QPointer<QMenu> FDropDownMenu;
    QAction* FClearItem = nullptr;
    QAction* FSeparator = nullptr;
    QAction* FEmptyItem = nullptr;
    std::vector<QAction*> FFileItems;
    std::string FClearListCaption = QCoreApplication::translate("TMRUList", "&Liste löschen").toStdString();
    std::string FEmptyCaption = QCoreApplication::translate("TMRUList", "<leer>").toStdString();
    TMRUListClickEvent FOnClick;
    TStrings FList;
};
