/*
 * Keeps a list of file names, newest first, and mirrors it in up to two menus and in the registry.
 * Each change edits FList, then RenewItems brings the menu entries in line and Changed stores the
 * list if FAutoSave is set. Menu entries are matched to names by position and reused, so an
 * entry's name is looked up only when it is clicked. Registry errors end in a message box and do
 * not reach the caller.
 */
#include "components/MRUList.h"

#include "support/Exception.h"
#include "support/MsgDlgs.h"
#include "support/Registry.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QMenu>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const Separators = "\\/";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

QString MenuText(const std::string& text)
{
    // A file name may hold "&", which a menu would take for an accelerator.
    return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

TRegRoot RegRoot(TMRURootKey root) { return root == rkLocalMachine ? rrLocalMachine : rrCurrentUser; }

}  // namespace

std::string AbbreviateName(const std::string& name, int maxLength, bool keepFileName)
{
    // A limit of zero or less counts as 0, so a name that is not empty then ends as its bare file
    // part or as empty text. For "C:\Work\Projects\Alpha\main.cpp" and a limit of 27, the prefix
    // is "C:\Work\..." with 11 characters; "\Projects" is dropped, and
    // "C:\Work\...\Alpha\main.cpp" fits with 26.
    const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 0;
    if (name.size() <= limit)
        return name;
    const size_t last = name.find_last_of("\\/:");
    const size_t filePos = last == std::string::npos ? 0 : last + 1;
    const std::string file = name.substr(filePos);
    if (file.size() > limit)
        return keepFileName ? file : std::string();
    // At most a root such as "C:\" stands before the file, so there is no folder to shorten.
    if (filePos <= 3)
        return file;

    const char sep = IsSeparator(name[filePos - 1]) ? name[filePos - 1] : '\\';
    // The root: a drive, or the server of a network name; then the first folder.
    size_t rootEnd = 0;
    // For a network name the search starts behind the two leading backslashes, so the server is
    // the root and the share counts as the first folder.
    if (name.compare(0, 2, "\\\\") == 0) {
        rootEnd = name.find_first_of(Separators, 2);
        if (rootEnd == std::string::npos || rootEnd >= filePos)
            return file;
    } else if (name.size() > 1 && name[1] == ':') {
        rootEnd = 2;
    }
    size_t folderStart = rootEnd;
    if (folderStart < filePos && IsSeparator(name[folderStart]))
        ++folderStart;
    const size_t prefixEnd = name.find_first_of(Separators, folderStart);
    if (prefixEnd == std::string::npos || prefixEnd >= filePos)
        return file;

    const std::string prefix = name.substr(0, prefixEnd) + sep + "...";
    // The extra 1 is the separator before the file part. Passing this test means that the loop
    // below reaches a fitting length at the latest when only the file part is left.
    if (prefix.size() + 1 + file.size() > limit)
        return file;
    std::string rest = name.substr(prefixEnd);
    while (prefix.size() + rest.size() > limit) {
        // The search starts at 1 to skip the separator that `rest` begins with, so each round
        // removes one leading folder.
        const size_t next = rest.find_first_of(Separators, 1);
        if (next == std::string::npos)
            break;
        rest.erase(0, next);
    }
    return prefix + rest;
}

TMRUList::TMRUList(QObject* owner) : QObject(owner) {}

TMRUList::~TMRUList()
{
    if (FAutoSave)
        WriteList();
}

void TMRUList::SetCapacity(int value)
{
    // At least one name is always allowed. Surplus names go from the end, where the oldest stand.
    FCapacity = std::max(value, 1);
    while (FList.Count() > FCapacity)
        FList.Delete(FList.Count() - 1);
    RenewItems();
}

void TMRUList::SetDisplayLength(int value)
{
    FDisplayLength = value;
    RenewItems();
}

void TMRUList::SetShowClearList(bool value)
{
    FShowClearList = value;
    // The entries exist only once a menu is set; until then the flag is just kept, and
    // CreateFixedItems applies it later.
    if (FClearItem) {
        FClearItem->setVisible(value);
        FSeparator->setVisible(value);
    }
}

void TMRUList::SetClearListCaption(const std::string& caption)
{
    FClearListCaption = caption;
    if (FClearItem)
        FClearItem->setText(QString::fromStdString(caption));
}

void TMRUList::SetEmptyCaption(const std::string& caption)
{
    FEmptyCaption = caption;
    if (FEmptyItem)
        FEmptyItem->setText(QString::fromStdString(caption));
}

void TMRUList::SetOnClick(TMRUListClickEvent handler)
{
    FOnClick = std::move(handler);
    // Entries are enabled only while there is a handler, so they have to be refreshed.
    RenewItems();
}

void TMRUList::SetMenuItem(QMenu* menu)
{
    if (FMenuItem == menu)
        return;
    FMenuItem = menu;
    CreateFixedItems();
}

void TMRUList::SetDropDownMenu(QMenu* menu)
{
    FDropDownMenu = menu;
    SyncDropDown();
}

void TMRUList::CreateFixedItems()
{
    // The actions belong to this object, not to the menu, so they are deleted here; a deleted
    // QAction leaves its menus by itself. The pointers are cleared because other methods test them
    // to see whether the entries exist.
    for (QAction* item : FFileItems)
        delete item;
    FFileItems.clear();
    delete FClearItem;
    delete FSeparator;
    delete FEmptyItem;
    FClearItem = FSeparator = FEmptyItem = nullptr;
    if (!FMenuItem)
        return;
    FMenuItem->clear();
    FClearItem = new QAction(QString::fromStdString(FClearListCaption), this);
    connect(FClearItem, &QAction::triggered, this, [this] { Clear(); });
    FSeparator = new QAction(this);
    FSeparator->setSeparator(true);
    FEmptyItem = new QAction(QString::fromStdString(FEmptyCaption), this);
    FEmptyItem->setEnabled(false);
    FMenuItem->addAction(FClearItem);
    FMenuItem->addAction(FSeparator);
    FMenuItem->addAction(FEmptyItem);
    SetShowClearList(FShowClearList);
    RenewItems();
}

void TMRUList::RenewItems()
{
    // FMenuItem turns null by itself if the menu is destroyed. Existing entries are kept and
    // relabelled; only the difference in number is created or deleted.
    if (FMenuItem && FClearItem) {
        // One entry per name, newest first, numbered from 0 so that the
        // accelerators run 0 to 9.
        while (static_cast<int>(FFileItems.size()) > FList.Count()) {
            delete FFileItems.back();
            FFileItems.pop_back();
        }
        while (static_cast<int>(FFileItems.size()) < FList.Count()) {
            QAction* item = new QAction(this);
            // The name is read from the entry's data at the time of the click, because a later
            // renewal may give the same entry another name.
            connect(item, &QAction::triggered, this, [this, item] { ItemClicked(item, item->data().toString().toStdString()); });
            // Inserting before the empty mark keeps the entries behind the separator and in list
            // order.
            FMenuItem->insertAction(FEmptyItem, item);
            FFileItems.push_back(item);
        }
        for (int i = 0; i < FList.Count(); ++i) {
            QAction* item = FFileItems[static_cast<size_t>(i)];
            const std::string& name = FList.Strings(i);
            item->setText(QStringLiteral("&%1 %2").arg(i).arg(MenuText(AbbreviateName(name, FDisplayLength, true))));
            item->setData(QString::fromStdString(name));
            item->setEnabled(static_cast<bool>(FOnClick));
        }
        FEmptyItem->setVisible(FList.Empty());
        FClearItem->setEnabled(!FList.Empty());
    }
    SyncDropDown();
}

void TMRUList::SyncDropDown()
{
    if (!FDropDownMenu)
        return;
    QList<QAction*> items = FDropDownMenu->actions();
    while (items.size() > FList.Count()) {
        QAction* surplus = items.takeLast();
        FDropDownMenu->removeAction(surplus);
        // Only entries created by this object are deleted; one put in by somebody else is merely
        // taken out of the menu.
        if (surplus->parent() == this)
            delete surplus;
    }
    while (items.size() < FList.Count()) {
        QAction* item = new QAction(this);
        connect(item, &QAction::triggered, this, [this, item] { ItemClicked(item, item->data().toString().toStdString()); });
        FDropDownMenu->addAction(item);
        items.append(item);
    }
    for (int i = 0; i < FList.Count(); ++i) {
        const std::string& name = FList.Strings(i);
        items[i]->setText(MenuText(AbbreviateName(name, FDisplayLength, true)));
        items[i]->setData(QString::fromStdString(name));
        items[i]->setEnabled(static_cast<bool>(FOnClick));
    }
}

void TMRUList::ItemClicked(QAction* item, const std::string& fileName)
{
    if (FOnClick)
        FOnClick(*this, item, fileName);
}

void TMRUList::Loaded()
{
    // A list that already holds names is left as it is.
    if (FAutoLoad && FList.Empty())
        ReadList();
}

void TMRUList::Add(const std::string& fileName)
{
    if (fileName.empty())
        return;
    // A known name moves to the front instead of appearing twice. With a capacity of 3 and the
    // list a, b, c, adding b gives b, a, c; adding d then gives d, b, a, and c drops out.
    const int index = FList.IndexOf(fileName);
    if (index >= 0)
        FList.Delete(index);
    FList.Insert(0, fileName);
    while (FList.Count() > FCapacity)
        FList.Delete(FList.Count() - 1);
    RenewItems();
    Changed();
}

void TMRUList::Changed()
{
    // Kept in the registry at once, so that a crash does not lose the list.
    if (FAutoSave && !FReading)
        WriteList();
}

void TMRUList::Delete(const std::string& fileName)
{
    const int index = FList.IndexOf(fileName);
    if (index >= 0)
        Delete(index);
}

void TMRUList::Delete(int index)
{
    if (index < 0 || index >= FList.Count())
        return;
    FList.Delete(index);
    RenewItems();
    Changed();
}

void TMRUList::Clear()
{
    FList.Clear();
    RenewItems();
    try {
        // The stored values are removed directly rather than through Changed, so they go even when
        // FAutoSave is off.
        TRegistry registry(RegRoot(FRootKey));
        if (registry.OpenKey(RegistryKey(), false))
            for (const std::string& name : registry.GetValueNames())
                registry.DeleteValue(name);
    } catch (const std::exception& e) {
        ShowRegistryError(e);
    }
}

QAction* TMRUList::Find(const std::string& fileName) const
{
    const int index = FList.IndexOf(fileName);
    // FFileItems runs parallel to FList but is empty while no menu is set; the size check then
    // gives null for a known name.
    return index >= 0 && index < static_cast<int>(FFileItems.size()) ? FFileItems[static_cast<size_t>(index)] : nullptr;
}

std::string TMRUList::RegistryKey() const
{
    return "Software\\" + FKey + "\\Recent File List";
}

void TMRUList::ReadList()
{
    try {
        TRegistry registry(RegRoot(FRootKey));
        if (!registry.OpenKeyReadOnly(RegistryKey()))
            return;
        // Without this flag, each Add would save the half-read list: the name from the highest
        // position would be written as File1, and the positions still to be read would be
        // overwritten or deleted.
        const QScopedValueRollback<bool> reading(FReading, true);
        // Read from the highest position down, because Add puts each name in front: File3, File2,
        // File1 end up with File1 first. Missing positions come back empty and are skipped.
        for (int position = FCapacity; position >= 1; --position) {
            const std::string name = registry.ReadString(Format("File%d", position));
            if (!name.empty())
                Add(name);
        }
    } catch (const std::exception& e) {
        ShowRegistryError(e);
    }
}

void TMRUList::WriteList()
{
    try {
        TRegistry registry(RegRoot(FRootKey));
        if (!registry.OpenKey(RegistryKey(), true))
            return;
        for (int i = 0; i < FList.Count(); ++i)
            registry.WriteString(Format("File%d", i + 1), FList.Strings(i));
        // Positions beyond the list would bring removed names back on the next start.
        for (const std::string& name : registry.GetValueNames()) {
            // Only "File" followed by nothing but a number is considered. With three names in the
            // list, "File4" is deleted, while "File3" and "File2x" stay.
            if (name.size() > 4 && name.compare(0, 4, "File") == 0) {
                char* end = nullptr;
                const long position = std::strtol(name.c_str() + 4, &end, 10);
                if (end && *end == '\0' && position > FList.Count())
                    registry.DeleteValue(name);
            }
        }
    } catch (const std::exception& e) {
        ShowRegistryError(e);
    }
}

void TMRUList::ShowRegistryError(const std::exception& error) const
{
    // The error text is passed as an argument, so a percent sign in it is not read as a format.
    MessageResDlg(mtError, mbOK, "%s", error.what());
}
