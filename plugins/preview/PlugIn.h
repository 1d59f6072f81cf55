// The preview plug-in object: its action in the host's action list and the
// document it follows. One lives per loaded plug-in, between the
// registration and the unregistration call.
#pragma once

#include "documents/PlugInManager.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QWidget;
class TFrmPreview;

class TPlugIn : public QObject {
    Q_OBJECT
public:
    static constexpr int PreviewTag = 1024;

    // Creates the action (disabled) in the record's action list, or owns it
    // itself when the host gives none.
    explicit TPlugIn(const TPlugInRecord& record);
    ~TPlugIn() override;

    void Notify(TPlugInFlags flags, TDocument* document);

    QAction* ActPreview() const;
    TDocument* CurrentDocument() const { return FDocument; }
    TDocManager* DocManager() const { return FDocManager; }
    void* Module() const { return FModule; }

    // The filled preview window of the current vehicle document, owned by
    // the host's main window; none without a vehicle document.
    std::unique_ptr<TFrmPreview> CreatePreview() const;

private:
    void ActPreviewExecute();
    QWidget* MainForm() const;

    QPointer<QAction> FActPreview;
    QObject* FActionList;
    TDocument* FDocument = nullptr;
    TDocManager* FDocManager;
    void* FModule;
};

// What the three exports do, on the library-wide plug-in object.
TPlugInFlags RegisterPreviewPlugIn(TPlugInRecord* record);
void NotifyPreviewPlugIn(TPlugInFlags flags, TDocument* document, int value);
void UnregisterPreviewPlugIn();
// The library-wide plug-in object, or none.
TPlugIn* PreviewPlugIn();
