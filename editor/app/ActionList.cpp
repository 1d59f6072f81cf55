/*
 * Looks up and labels actions through Qt's own object tree: the list keeps no container, so an
 * action joins by being made a child and drops out when it is deleted.
 */
#include "editor/app/ActionList.h"

#include <QAction>
#include <QVariant>

TActionList::TActionList(QObject* owner) : QObject(owner) {}

TActionList::~TActionList() = default;

QList<QAction*> TActionList::Actions() const
{
    return findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
}

QAction* TActionList::FindByTag(int tag) const
{
    for (QAction* action : Actions())
        if (Tag(action) == tag)
            return action;
    return nullptr;
}

QAction* TActionList::Find(const void* action) const
{
    for (QAction* candidate : Actions())
        if (candidate == action)
            return candidate;
    return nullptr;
}

// An action without the property gives 0, so to FindByTag(0) a plug-in's action that never set a
// Tag counts as a match.
int TActionList::Tag(const QAction* action) { return action->property("Tag").toInt(); }

void TActionList::SetTag(QAction* action, int tag) { action->setProperty("Tag", tag); }

QString TActionList::Category(const QAction* action) { return action->property("Category").toString(); }

void TActionList::SetCategory(QAction* action, const QString& category) { action->setProperty("Category", category); }
