// The overview page of the vehicle editor window: vehicle and engine type
// with the rules that follow them, identity, name, file references and the
// author lines with their filter and the standard text in "copyright.txt".
#include "editor/engview/FrmEngView.h"

#include "components/XMaskedEdit.h"
#include "documents/EngDocument.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"
#include "support/StringList.h"

#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The memo's text colour tells whether its lines are stored in the wagon or still differ from what
// is stored.
const QColor MemoChangedColor(0x80, 0x00, 0x00);  // maroon
const QColor MemoStoredColor(0x00, 0x80, 0x00);   // green
const QColor FlashSilver(0xC0, 0xC0, 0xC0);
// The warning changes colour every 250 ms for 5000 ms, which makes about 20 changes.
constexpr int FlashInterval = 250;
constexpr int FlashDuration = 5000;

constexpr int WagonNameId = 1202;
constexpr int AntiSlipId = 539;
constexpr int EngineWagonId = 9999;
constexpr int ThumbnailId = 543;

// clang-format off
const TPageRow OverviewRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Typ vozidla "), rkRadio, "RgrpWagonType", 581, "RgrpWagonTypeClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Lokomotiva|Nákladní vúz|Osobní vůz|Tendr"), .Columns = 2}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Typ pohonu "), rkRadio, "RgrpEngineType", 1184, "RgrpEngineTypeClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Parní|Diesel|Elektrický"), .Columns = 3}},
    {QT_TRANSLATE_NOOP("TPageRow", "Data"), QT_TRANSLATE_NOOP("TPageRow", "ID:"), rkText, "EdID", 0, "EdIDChange"},
    {QT_TRANSLATE_NOOP("TPageRow", "Data"), QT_TRANSLATE_NOOP("TPageRow", "Název:"), rkText, "EdWagonName", 0, "EdWagonNameChange"},
    {QT_TRANSLATE_NOOP("TPageRow", "Soubory"), QT_TRANSLATE_NOOP("TPageRow", "Model:"), rkPath, "EdWagonShape", 257, "EdWagonShapeChange"},
    {QT_TRANSLATE_NOOP("TPageRow", "Soubory"), QT_TRANSLATE_NOOP("TPageRow", "Wagon-Zvuk:"), rkPath, "EdWagonSound", 2009, "WagonStringValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Soubory"), QT_TRANSLATE_NOOP("TPageRow", "Loko-Zvuk:"), rkPath, "EdEngineSound", 2021, "EngineStringValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Soubory"), QT_TRANSLATE_NOOP("TPageRow", "Kabina:"), rkPath, "EdCabView", 810, "EdCabViewChange"},
    {QT_TRANSLATE_NOOP("TPageRow", "Miniatura"), nullptr, rkPath, "EdThumbnail", ThumbnailId, "EdThumbnailChange", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Copyright"), nullptr, rkMemo, "MemoCopyright", 0, "MemoCopyrightChange", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Copyright"), QT_TRANSLATE_NOOP("TPageRow", "Kulaté závorky musí být párové, jinak soubor nepůjde přečíst"), rkLabel, "LblCopyrightWarning", 0,
     nullptr},
    {QT_TRANSLATE_NOOP("TPageRow", "Copyright"), QT_TRANSLATE_NOOP("TPageRow", "Uložit"), rkButton, "BtnCopyrightSave", 0, "BtnCopyrightSaveClick", 0, {.Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Copyright"), QT_TRANSLATE_NOOP("TPageRow", "Jako standard"), rkButton, "BtnCopyrightStandard", 0, "BtnCopyrightStandardClick", 0,
     {.Disabled = true, .SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Copyright"), QT_TRANSLATE_NOOP("TPageRow", "Zrušit"), rkButton, "BtnCopyrightCancel", 0, "BtnCopyrightCancelClick", 0,
     {.Disabled = true, .SameRow = true}},
};
// clang-format on

TStrings MemoLines(const TCRVMemo* memo)
{
    TStrings lines;
    lines.SetText(memo->toPlainText().toStdString());
    return lines;
}

// Compares with the dot and without regard to case, so "car.ENG" matches ".eng".
bool SameExtension(const std::filesystem::path& path, const char* extension)
{
    const std::string own = path.extension().string();
    const std::string wanted = extension;
    if (own.size() != wanted.size())
        return false;
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which a plain char above 127 may have.
    for (size_t i = 0; i < own.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(own[i])) != std::tolower(static_cast<unsigned char>(wanted[i])))
            return false;
    return true;
}

}  // namespace

void TFrmEngView::BuildOverviewPage()
{
    BuildPage(piOverview, OverviewRows);
    // These pointers are valid only after BuildPage has created the controls, and the handlers
    // below use them without looking the controls up again.
    FWagonType = ControlAs<TCRVRadioGroup>("RgrpWagonType");
    FEngineType = ControlAs<TCRVRadioGroup>("RgrpEngineType");
    FEdID = ControlAs<TXMaskedEdit>("EdID");
    FEdWagonName = ControlAs<TXMaskedEdit>("EdWagonName");
    FMemoCopyright = ControlAs<TCRVMemo>("MemoCopyright");
    FCopyrightWarning = ControlAs<QLabel>("LblCopyrightWarning");
    FBtnCopyrightSave = ControlAs<QPushButton>("BtnCopyrightSave");
    FBtnCopyrightStandard = ControlAs<QPushButton>("BtnCopyrightStandard");
    FBtnCopyrightCancel = ControlAs<QPushButton>("BtnCopyrightCancel");

    // Tab leaves the memo for the next control and puts no tab character into the author lines.
    FMemoCopyright->setTabChangesFocus(true);
    FFlashTimer = new QTimer(this);
    FFlashTimer->setInterval(FlashInterval);
    connect(FFlashTimer, &QTimer::timeout, this, [this] {
        FFlashRed = !FFlashRed;
        QPalette palette = FCopyrightWarning->palette();
        palette.setColor(QPalette::WindowText, FFlashRed ? QColor(Qt::red) : FlashSilver);
        FCopyrightWarning->setPalette(palette);
    });
    // Two timers share the work: the first repeats and swaps the colours, the second fires once
    // and ends the flashing.
    FFlashStopTimer = new QTimer(this);
    FFlashStopTimer->setSingleShot(true);
    FFlashStopTimer->setInterval(FlashDuration);
    connect(FFlashStopTimer, &QTimer::timeout, this, [this] { StopCopyrightFlash(); });
}

// ---- Vehicle and engine type -------------------------------------------------

void TFrmEngView::RgrpWagonTypeClick(QObject*)
{
    // The index is used directly as a TWagonType, so the order of the radio items must follow the
    // enum. It is -1 while nothing is chosen.
    const int type = FWagonType->ItemIndex();
    if (type < 0)
        return;
    // The handler also runs while a document is being loaded. The controls then still follow the
    // type, but the document, its file name and its modified state are left alone.
    const bool loading = DocumentLoading();
    try {
        if (!loading)
            Wagon()->SetType(static_cast<TWagonType>(type));
        if (type != wtEngine) {
            if (!loading) {
                // A vehicle that is not an engine is stored as ".wag" and loses its anti-slip
                // value, which is set to unassigned here.
                ChangeFileExtension(".wag");
                if (TSimValue* antiSlip = Wagon()->QueryValue(AntiSlipId))
                    antiSlip->ChangeValue(nullptr, false, 0, 0);
            }
            // Emptied edits unassign their engine parameters through their
            // handlers: the user's choice builds their page for it, the
            // filling's leaves an unbuilt page to the document.
            for (const char* name : {"EdWheelRadius1", "EdAdheasionDivider"})
                if (auto* edit = qobject_cast<QLineEdit*>(loading ? BuiltControl(name) : Control(name)))
                    edit->clear();
        } else if (!loading) {
            ChangeFileExtension(".eng");
        }
        // The rules read the type from the wagon, so this has to follow SetType.
        ApplyTypeRules();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    // Reached after an exception too, when part of the change may already have been made.
    if (!loading)
        SetModified();
}

void TFrmEngView::RgrpEngineTypeClick(QObject*)
{
    // As with the vehicle type, the item's position is the enum's value.
    const int type = FEngineType->ItemIndex();
    if (type < 0)
        return;
    const bool loading = DocumentLoading();
    try {
        if (!loading)
            Engine()->SetEngineType(static_cast<TEngineType>(type));
        ApplyTypeRules();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    if (!loading)
        SetModified();
}

void TFrmEngView::ApplyTypeRules()
{
    // The user's choice of type also takes equipment off the brake system
    // page's boxes, which the document follows: that needs the page.
    if (!DocumentLoading() && Updating() == 0)
        BuildPageNow(piBrakeSys);
    ApplyCommonTypeRules();
    // The steps in FTypeRules run after the common rules, so they can override them; the pages are
    // updated last, when all the rules are applied.
    for (const TPageStep& rule : FTypeRules)
        rule.Step();
    UpdatePagesForType();
}

void TFrmEngView::ApplyCommonTypeRules()
{
    const bool isEngine = Wagon()->GetType() == wtEngine;
    const TEngineType engineType = Engine()->GetEngineType();
    // Steam holds only for a real engine, while the plain engine type is read whatever the vehicle
    // is.
    const bool steam = isEngine && engineType == etSteam;
    const bool dieselOrElectric = engineType == etDiesel || engineType == etElectric;

    for (const char* name : {"RgrpEngineType", "EdEngineSound", "EdCabView", "EdWheelRadius1",
                             "EdAdheasionDivider", "CbxAntislip", "CbxDoesBrakeCutPower"})
        EnableControl(name, isEngine);
    // The group box is found by its translated title. The title is trimmed because group titles
    // may be padded with spaces.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        if (group->title().trimmed() == PageText("Ovladač loko brzdy"))
            group->setEnabled(isEngine);
    for (const char* name : {"CbxBECCombined", "CbxBECDynamic", "CbxBECBlended", "EdMaxCurrent"})
        EnableControl(name, dieselOrElectric);
    EnableControl("CbxBECSteam", engineType == etSteam);
    // The retainer boxes are offered to freight wagons only (the brake system page reads the Tag).
    for (const char* name : {"CbxBERetainer3Pos", "CbxBERetainer4Pos"})
        if (QWidget* box = BuiltControl(name))
            box->setProperty("Tag", Wagon()->GetType() == wtFreight ? 1 : 0);
    EnableControl("EdAirBrakesSteamUsageRate", steam);
    // Carriages and electric engines take in nothing: their intake points go,
    // whether or not the freight page that lists them was built.
    if (Wagon()->GetType() == wtCarriage || (isEngine && engineType == etElectric))
        Wagon()->IntakePoints()->Clear();
}

// Changes only the name held by the document. A document without a name stays so, and an extension
// that differs only in case keeps its spelling: "car.eng" becomes "car.wag", but "car.ENG" stays
// for ".eng".
void TFrmEngView::ChangeFileExtension(const char* extension)
{
    std::filesystem::path name(FEngDocument->GetFileName());
    if (name.empty() || SameExtension(name, extension))
        return;
    name.replace_extension(extension);
    FEngDocument->SetFileName(name.string());
}

// ---- Identity and name ----------------------------------------------------------

void TFrmEngView::EdIDChange(QObject*)
{
    // While loading, the edit only shows what the document already holds.
    if (DocumentLoading())
        return;
    const std::string ident = FEdID->text().toStdString();
    try {
        // The wagon and the engine each hold the ident, and the engine also has it as a value, so
        // all three are set together. An empty ident makes that value unassigned.
        Wagon()->SetInternalIdent(ident);
        Engine()->SetInternalIdent(ident);
        Engine()->ChangeValue(EngineWagonId, &ident, !ident.empty(), 0);
    } catch (const std::exception& error) {
        ShowException(error);
    }
    SetModified();
}

void TFrmEngView::EdWagonNameChange(QObject*)
{
    const std::string name = FEdWagonName->text().toStdString();
    // Both blocks carry the name under the same ID and have to stay equal.
    SetStringValue(Wagon()->QueryValue(WagonNameId), name);
    SetStringValue(Engine()->QueryValue(WagonNameId), name);
}

void TFrmEngView::EdThumbnailChange(QObject* sender)
{
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        return;
    const std::string name = edit->text().toStdString();
    SetStringValue(Wagon()->QueryValue(ThumbnailId), name);
    // Also while the window is being filled.
    ShowThumbnail(name);
}

// ---- Author lines ---------------------------------------------------------------

// The lines travel in a comment block of the file: any character the file
// holds may stand in them, but a parenthesis without its partner would end the
// block early or swallow what follows.
bool TFrmEngView::CopyrightTextStorable(const QString& text)
{
    // Counts open parentheses. "a(b)c" goes 1, 0 and is accepted; "(a" ends at 1 and is refused;
    // ")(" falls to -1 at its first character and is refused although the numbers match.
    int depth = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')') && --depth < 0)
            return false;
    }
    return depth == 0;
}

void TFrmEngView::FlashCopyrightWarning()
{
    // Starting a running timer begins its interval again, so another refused save gives the
    // warning its full time once more.
    FFlashTimer->start();
    FFlashStopTimer->start();
}

void TFrmEngView::StopCopyrightFlash()
{
    // The timers exist only after the page has been built, and before that there is nothing to
    // stop.
    if (!FFlashTimer)
        return;
    FFlashTimer->stop();
    FFlashStopTimer->stop();
    FFlashRed = false;
    // An empty palette drops the flashing colour and lets the label inherit its normal one.
    FCopyrightWarning->setPalette(QPalette());
}

bool TFrmEngView::CopyrightWarningFlashing() const { return FFlashTimer->isActive(); }

QColor TFrmEngView::CopyrightWarningColor() const { return FCopyrightWarning->palette().color(QPalette::WindowText); }

void TFrmEngView::SetMemoColor(const QColor& color)
{
    // Works on a copy of the palette, so the memo's other colours stay as they are.
    QPalette palette = FMemoCopyright->palette();
    palette.setColor(QPalette::Text, color);
    FMemoCopyright->setPalette(palette);
}

QColor TFrmEngView::CopyrightMemoColor() const { return FMemoCopyright->palette().color(QPalette::Text); }

bool TFrmEngView::LoadCopyright()
{
    // Opened as binary so that the line ends arrive unchanged. A file that cannot be opened gives
    // false and leaves the memo untouched.
    std::ifstream file(CopyrightFileName(), std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    TStrings lines;
    lines.SetText(text.str());
    ShowCopyrightLines(lines);
    return true;
}

void TFrmEngView::ShowCopyrightLines(const TStrings& lines)
{
    // The text ends with a two-character line break, which would show as an empty last line:
    // "a\r\nb\r\n" is cut to "a\r\nb". The size test keeps an empty list from making the unsigned
    // length wrap round.
    std::string shown = lines.Text();
    if (shown.size() >= 2)
        shown.resize(shown.size() - 2);  // no line break after the last line
    // Without the guard MemoCopyrightChange would take the new text for the user's and colour it
    // as changed.
    TUpdateGuard guard(*this);
    FMemoCopyright->setPlainText(QString::fromStdString(shown));
}

void TFrmEngView::FillCopyright()
{
    // The file's own lines come first; "copyright.txt" offers the author's usual ones.
    if (!Wagon()->GetCopyright().Empty()) {
        ShowCopyrightLines(Wagon()->GetCopyright());
        SetMemoColor(MemoStoredColor);
        FBtnCopyrightSave->setEnabled(false);
    } else if (LoadCopyright()) {
        // Lines from the standard file are only a proposal and not yet in the document, so they
        // can be saved at once.
        FBtnCopyrightSave->setEnabled(true);
    }
    // Cancelling removes stored lines, so it is offered only when there are some.
    FBtnCopyrightCancel->setEnabled(!Wagon()->GetCopyright().Empty());
}

void TFrmEngView::MemoCopyrightChange(QObject*)
{
    if (FUpdating > 0 || DocumentLoading())
        return;
    SetMemoColor(MemoChangedColor);
    FBtnCopyrightSave->setEnabled(true);
    FBtnCopyrightStandard->setEnabled(true);
}

void TFrmEngView::BtnCopyrightSaveClick(QObject*)
{
    // Text with unpaired parentheses is refused before the document is touched. The memo keeps it,
    // so the user can correct it while the warning flashes.
    if (!CopyrightTextStorable(FMemoCopyright->toPlainText())) {
        FlashCopyrightWarning();
        return;
    }
    Wagon()->SetCopyright(MemoLines(FMemoCopyright));
    SetMemoColor(MemoStoredColor);
    FBtnCopyrightSave->setEnabled(false);
    FBtnCopyrightCancel->setEnabled(true);
    SetModified();
}

void TFrmEngView::BtnCopyrightStandardClick(QObject*)
{
    try {
        std::ofstream file(CopyrightFileName(), std::ios::binary | std::ios::trunc);
        file << MemoLines(FMemoCopyright).Text();
        // Closing writes out what is still buffered, so the stream must be tested after it to
        // notice a failed write, such as on a full disk.
        file.close();
        if (!file)
            throw Exception(Format("Cannot write %s", CopyrightFileName().c_str()));
        // Reached only on success; after an error the button stays enabled for another try.
        FBtnCopyrightStandard->setEnabled(false);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmEngView::BtnCopyrightCancelClick(QObject*)
{
    if (!Wagon()->GetCopyright().Empty()) {
        // The stored lines go first. The memo then falls back to the standard text, or to nothing
        // if that cannot be read.
        Wagon()->SetCopyright(TStrings());
        SetModified();
    }
    {
        // Otherwise setting or clearing the memo would run MemoCopyrightChange and enable the save
        // button whatever was loaded.
        TUpdateGuard guard(*this);
        const bool loaded = LoadCopyright();
        if (!loaded)
            FMemoCopyright->clear();
        FBtnCopyrightSave->setEnabled(loaded);
    }
    // What the memo shows now is not stored in the wagon, so it gets the changed colour.
    SetMemoColor(MemoChangedColor);
    FBtnCopyrightCancel->setEnabled(false);
}
