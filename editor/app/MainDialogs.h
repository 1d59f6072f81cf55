// The file and folder dialogs of the main window, behind an interface so that
// tests can answer them without a modal window.
#pragma once

#include "corvaneeditor_export.h"

#include <memory>
#include <string>

class QWidget;

// Filters of the open and save dialogs, in the file dialog's notation.
CORVANEEDITOR_EXPORT extern const char* const OpenDialogFilter;
CORVANEEDITOR_EXPORT extern const char* const SaveDialogFilter;

class CORVANEEDITOR_EXPORT TMainDialogs {
public:
    virtual ~TMainDialogs();
    // An existing file picked in the open dialog, starting in `folder`
    // (empty: where it was last); empty when cancelled.
    virtual std::string OpenFileName(const std::string& folder) = 0;
    // The name confirmed in the save dialog; `filterIndex` counts from 1.
    virtual std::string SaveFileName(const std::string& folder, const std::string& fileName,
                                     const std::string& defaultExt, int filterIndex) = 0;
    // A folder picked in the folder dialog; empty when cancelled.
    virtual std::string BrowseFolder(const std::string& prompt) = 0;
};

// The dialogs as file dialogs of the toolkit, owned by `parent`.
CORVANEEDITOR_EXPORT std::unique_ptr<TMainDialogs> CreateFileDialogs(QWidget* parent);
