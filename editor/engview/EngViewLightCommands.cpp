/*
 * Carries out the commands of the light list: making an AI light from the selected one, copy, cut,
 * paste, and enabling the popup menu's entries. Copy puts a TLightClip into the clipboard
 * settings. Paste checks it with AcceptsClip and hands its lights to DropLights, which adds them,
 * selects the last row and marks the document modified. Cut is a copy followed by a delete.
 */
#include "editor/engview/EngViewLights.h"

#include "editor/app/Application.h"
#include "editor/engview/EngViewLightsList.h"
#include "editor/engview/FrmEngView.h"
#include "model/Lights.h"
#include "support/Settings.h"

#include <QAction>

namespace {

// While this is null, the clipboard lives in the application's Settings().
TSettings* ClipboardSettingsOverride = nullptr;

TSettings* ClipboardSettings()
{
    return ClipboardSettingsOverride ? ClipboardSettingsOverride : Settings();
}

}  // namespace

void TEngViewLights::SetClipboardSettings(TSettings* settings)
{
    ClipboardSettingsOverride = settings;
}

void TEngViewLights::ActLightCreateAIExecute()
{
    TLight* selected = SelectedLight();
    if (Updating() || !selected)
        return;
    TLights* lights = Lights(false);
    QStringList similar;
    for (int i = 0; i < lights->GetCount(); ++i) {
        const TLight* other = lights->GetItem(i);
        // Only other AI lights count, and any result but lctDifferent is similar enough to ask the
        // user before a light is added.
        if (other != selected && other->IsAILight() && selected->Compare(other) != lctDifferent)
            similar.append(QString::fromStdString(other->GetLightName()));
    }
    if (!similar.isEmpty() && !ConfirmSimilarLights(similar))
        return;
    TLight* light = lights->Add();
    light->Assign(selected);
    // Set after Assign, so the copied light cannot overwrite these three conditions.
    FView.SetIntValueNoUnit(light->Conditions()->Condition("Control"), 1, true);
    FView.SetIntValueNoUnit(light->Conditions()->Condition("Headlight"), 0, false);
    FView.SetIntValueNoUnit(light->Conditions()->Condition("Service"), 2, true);
    auto* entry = new QListWidgetItem(QString::fromStdString(light->GetLightName()), FList);
    entry->setData(Qt::UserRole, QVariant::fromValue<void*>(light));
    FView.SetModified();
}

void TEngViewLights::StoreClip()
{
    if (TSettings* settings = ClipboardSettings())
        settings->SetLightClipboard(std::make_unique<TLightClip>(*FList));
}

void TEngViewLights::ActLightCopyExecute()
{
    if (!SelectedLight())
        return;
    StoreClip();
}

void TEngViewLights::ActLightCutExecute()
{
    // Without clipboard settings StoreClip would keep nothing, so the light must not be deleted.
    if (!SelectedLight() || !ClipboardSettings())
        return;
    StoreClip();
    DeleteSelectedLight();
}

bool TEngViewLights::AcceptsClip() const
{
    const TSettings* settings = ClipboardSettings();
    const auto* clip = settings ? static_cast<const TLightClip*>(settings->LightClipboard()) : nullptr;
    // A clip taken from this same list is refused.
    return clip && clip->Source() != FList && clip->Lights().GetCount() > 0;
}

void TEngViewLights::ActLightPasteExecute()
{
    if (Updating() || !AcceptsClip())
        return;
    DropLights(static_cast<const TLightClip*>(ClipboardSettings()->LightClipboard())->Lights());
}

void TEngViewLights::DropLights(const TLights& lights)
{
    if (Updating() || lights.GetCount() == 0)
        return;
    for (int i = 0; i < lights.GetCount(); ++i)
        AddLight(lights.GetItem(i), false);
    EnableLightControls(true);
    SelectRow(FList->count() - 1);
    FView.SetModified();
}

void TEngViewLights::PopLightsPopup()
{
    const bool selected = SelectedLight() != nullptr;
    Action("ActLightCut")->setEnabled(selected);
    Action("ActLightCopy")->setEnabled(selected);
    Action("ActLightDel")->setEnabled(selected);
    Action("ActLightPaste")->setEnabled(AcceptsClip());
}
