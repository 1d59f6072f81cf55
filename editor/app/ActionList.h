// The main window's action list: the QActions that are its children, in the
// order they were made, each with a Tag and a category. Plug-ins get it as
// the opaque action list of their registration record; they add an action by
// creating a QAction whose parent is that QObject, and may set the dynamic
// properties "Tag" (int) and "Category" (string) on it.
#pragma once

#include "corvaneeditor_export.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;

class CORVANEEDITOR_EXPORT TActionList : public QObject {
    Q_OBJECT
public:
    explicit TActionList(QObject* owner = nullptr);
    ~TActionList() override;

    QList<QAction*> Actions() const;
    // The first action carrying the Tag, or none.
    QAction* FindByTag(int tag) const;
    // The action itself when it is one of the list's actions, else none; the
    // pointer is compared, never followed.
    QAction* Find(const void* action) const;

    static int Tag(const QAction* action);
    static void SetTag(QAction* action, int tag);
    static QString Category(const QAction* action);
    static void SetCategory(QAction* action, const QString& category);
};
