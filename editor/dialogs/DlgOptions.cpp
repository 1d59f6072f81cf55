/*
 * Builds the options dialog in three tab pages, fills it from the settings and writes the accepted
 * choices back. Each radio button, edit field and unit label reports its changes through a signal
 * or callback that ends in CheckValidity(), which decides whether "Přijmout" is enabled;
 * FInitialising silences that while the controls are created and filled. The mode fields follow
 * the radio buttons, so the setters only check a button and leave the rest to its handler. Closing
 * passes through done(), and ExecuteOptionsDialog() calls StoreSettings() afterwards. The default
 * units and the language are exceptions: their buttons change the settings at once.
 */
#include "editor/dialogs/DlgOptions.h"

#include "components/MeasuredEdit.h"
#include "editor/dialogs/DialogPlacement.h"
#include "support/MsgDlgs.h"
#include "support/Settings.h"
#include "support/Units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Names the option by the label the user sees beside it.
const char* const InvalidPathText = QT_TRANSLATE_NOOP("TDlgOptions", "Musíte zadat platnou cestu nebo vybrat «ptát se pokaždé»");
const char* const UnitHint = QT_TRANSLATE_NOOP("TDlgOptions", "Klikněte pravou myší na jednotku, a zvolte jinou.");

// One row of the units page. The pointer to member lets a single loop create the labels and still
// store each in its named field of the dialog; Units lists what the user may choose from Family.
struct TUnitRow {
    TMeasure* TDlgOptions::*Control;
    const char* Caption;
    TConvFamily Family;
    std::initializer_list<TConvType> Units;
};

// In the order of the preferred units.
const TUnitRow UnitRows[] = {
    {&TDlgOptions::MDistance, QT_TRANSLATE_NOOP("TDlgOptions", "&Velikost/Délka:"), cbDistance, {duCentimeters, duMeters, duInches, duFeet}},
    {&TDlgOptions::MPressure, QT_TRANSLATE_NOOP("TDlgOptions", "&Tlak:"), cbPressure, {puPascal, puMmHg, puKiloPascal, puPsi, puKgCm2, puBar, puInHg}},
    {&TDlgOptions::MVelocity, QT_TRANSLATE_NOOP("TDlgOptions", "Rychlost:"), cbVelocity, {suMeterPerSec, suKmh, suMilesPerHour}},
    {&TDlgOptions::MVolume, QT_TRANSLATE_NOOP("TDlgOptions", "&Objem:"), cbVolume, {vuCubicMeters, vuCubicInches, vuCubicFeet, vuLiters}},
    {&TDlgOptions::MForce, QT_TRANSLATE_NOOP("TDlgOptions", "&Síla:"), cbForce, {fuNewton, fuPoundsForce, fuKiloNewton}},
    {&TDlgOptions::MPower, QT_TRANSLATE_NOOP("TDlgOptions", "&Výkon:"), cbPower, {puWatts, puHorsePower, puKiloWatts}},
    {&TDlgOptions::MWeight, QT_TRANSLATE_NOOP("TDlgOptions", "Hmotnost:"), cbMass, {muKilograms, muMetricTons, muPounds}},
};
// Stops the build when a row is added or dropped without a matching change to the preferred units.
// It checks only the count: the order must also agree with UnitLabels().
static_assert(std::size(UnitRows) == PreferUnitCount);

// The label's mask of valid units: bit i for the i-th unit of the family.
uint64_t UnitMask(TConvFamily family, std::initializer_list<TConvType> offered)
{
    // Bit positions follow GetConvTypes(), not the order of `offered`. In a family of five units
    // with the second and fourth offered, bits 1 and 3 are set, so the mask is 2 + 8 = 10. An
    // offered unit outside the family sets no bit.
    const std::vector<TConvType> units = GetConvTypes(family);
    uint64_t mask = 0;
    // The limit of 64 keeps the shift defined: shifting a uint64_t by 64 or more is undefined
    // behaviour.
    for (size_t i = 0; i < units.size() && i < 64; ++i)
        if (std::find(offered.begin(), offered.end(), units[i]) != offered.end())
            mask |= uint64_t(1) << i;
    return mask;
}

// Makes a group box with its explanation as a word-wrapped label inside, since a box title does
// not wrap. The layout is handed back through `layout`, so that the caller can append its controls
// below the text.
QGroupBox* TextGroup(QWidget* parent, const QString& text, QVBoxLayout*& layout)
{
    auto* group = new QGroupBox(parent);
    layout = new QVBoxLayout(group);
    // Close rows leave room for the third group of the data page.
    layout->setSpacing(2);
    auto* label = new QLabel(text, group);
    label->setWordWrap(true);
    layout->addWidget(label);
    return group;
}

}  // namespace

// The order of the steps matters: the pages create the controls, the buttons must exist before
// FillControls() may enable BtnOK, and the size is fixed after filling so that the layout's
// minimum takes the final contents into account. Centring then uses that size.
TDlgOptions::TDlgOptions(TSettings& settings, bool firstRun, QWidget* owner)
    : QDialog(owner), FSettings(settings), FFirstRun(firstRun)
{
    setObjectName(QStringLiteral("DlgOptions"));
    setWindowTitle(QCoreApplication::translate("TDlgOptions", "Nastavení"));
    // Qt returns a null string when the user cancels; it becomes the empty std::string that
    // EdUserPathButtonClick() takes as no choice.
    FolderBrowser = [](QWidget* browserOwner, const std::string& title, const std::string& start) {
        return QFileDialog::getExistingDirectory(browserOwner, QString::fromStdString(title), QString::fromStdString(start))
            .toStdString();
    };

    PgcOptions = new QTabWidget(this);
    TbsData = CreateDataPage();
    TbsUnits = CreateUnitsPage();
    TbsLanguage = CreateLanguagePage();
    PgcOptions->addTab(TbsData, QCoreApplication::translate("TDlgOptions", "&Data"));
    PgcOptions->addTab(TbsUnits, QCoreApplication::translate("TDlgOptions", "&Jednotky"));
    PgcOptions->addTab(TbsLanguage, QCoreApplication::translate("TDlgOptions", "&Volba jazyka"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BtnOK = buttons->button(QDialogButtonBox::Ok);
    BtnOK->setText(QCoreApplication::translate("TDlgOptions", "Přijmout"));
    BtnOK->setDefault(true);
    // Stays disabled until a change runs CheckValidity() with a usable folder choice, except on a
    // first run, where FillControls() enables it.
    BtnOK->setEnabled(false);
    BtnCancel = buttons->button(QDialogButtonBox::Cancel);
    BtnCancel->setText(QCoreApplication::translate("TDlgOptions", "Zrušit"));
    // accept() and reject() both end in done(), so the check made there applies however the dialog
    // is closed.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PgcOptions);
    layout->addWidget(buttons);

    FillControls();
    FixedDialogSize(*this, QSize(564, 401));
    CenterOnDesktop(*this);
}

TDlgOptions::~TDlgOptions() = default;

QWidget* TDlgOptions::CreateDataPage()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);

    QVBoxLayout* pathLayout = nullptr;
    QGroupBox* pathGroup = TextGroup(page, tr("Určete, v kterém adresáři má být vagón/lokomotiva vytvořen:"), pathLayout);
    auto* pathGrid = new QGridLayout;
    RbtnPathMSTS = new QRadioButton(QCoreApplication::translate("TDlgOptions", "v Trainset-adresáři MSTS:"), pathGroup);
    // Checked before any signal is connected, so no handler runs; the state matches the initial
    // FPathMode of 0.
    RbtnPathMSTS->setChecked(true);
    RbtnPathMSTS->setEnabled(false);
    EdMSTSPath = new QLineEdit(pathGroup);
    EdMSTSPath->setReadOnly(true);
    RbtnPathUser = new QRadioButton(QCoreApplication::translate("TDlgOptions", "v adresáři:"), pathGroup);
    EdUserPath = new QLineEdit(pathGroup);
    EdUserPath->setEnabled(false);
    BtnUserPath = new QToolButton(pathGroup);
    BtnUserPath->setText(QStringLiteral(">>"));
    BtnUserPath->setEnabled(false);
    RbtnPathQuestion = new QRadioButton(QCoreApplication::translate("TDlgOptions", "ptát se pokaždé"), pathGroup);
    auto* userRow = new QHBoxLayout;
    userRow->setSpacing(2);
    userRow->addWidget(EdUserPath);
    userRow->addWidget(BtnUserPath);
    pathGrid->addWidget(RbtnPathMSTS, 0, 0);
    pathGrid->addWidget(EdMSTSPath, 0, 1);
    pathGrid->addWidget(RbtnPathUser, 1, 0);
    pathGrid->addLayout(userRow, 1, 1);
    pathGrid->addWidget(RbtnPathQuestion, 2, 0, 1, 2);
    pathGrid->setColumnStretch(1, 1);
    pathLayout->addLayout(pathGrid);

    QVBoxLayout* copyLayout = nullptr;
    QGroupBox* copyGroup = TextGroup(
        page, tr("Vyberte co se má udělat se zvukovými soubory na kterése odkazuje konfigurační soubor:"), copyLayout);
    // Radio buttons exclude one another among children of the same parent. Each set therefore
    // needs its own group box: with the page as parent, the eight buttons would form a single
    // choice.
    RbtnCopyAuto = new QRadioButton(QCoreApplication::translate("TDlgOptions", "automaticky kopírovat data do Sound-adresáře"), copyGroup);
    RbtnCopyAuto->setChecked(true);
    RbtnCopyLink = new QRadioButton(QCoreApplication::translate("TDlgOptions", "data nekopírovat, nastavit odkaz"), copyGroup);
    RbtnCopyQuestion = new QRadioButton(QCoreApplication::translate("TDlgOptions", "ptát se pokaždé"), copyGroup);
    for (QRadioButton* radio : {RbtnCopyAuto, RbtnCopyLink, RbtnCopyQuestion})
        copyLayout->addWidget(radio);

    // The dialog's fixed size leaves little room below the other two groups:
    // this one is flat and the page's margins are narrow.
    auto* saveGroup = new QGroupBox(tr("Ukládání"), page);
    saveGroup->setFlat(true);
    auto* saveLayout = new QVBoxLayout(saveGroup);
    saveLayout->setContentsMargins(9, 2, 9, 0);
    saveLayout->setSpacing(0);
    pageLayout->setContentsMargins(6, 4, 6, 2);
    pageLayout->setSpacing(4);
    RbtnSaveKeep = new QRadioButton(tr("zachovat text souboru, změnit jen upravené hodnoty"), saveGroup);
    RbtnSaveKeep->setChecked(true);
    RbtnSaveRewrite = new QRadioButton(tr("přepsat celý soubor v pořadí simulátoru"), saveGroup);
    saveLayout->addWidget(RbtnSaveKeep);
    saveLayout->addWidget(RbtnSaveRewrite);

    pageLayout->addWidget(pathGroup);
    pageLayout->addWidget(copyGroup);
    pageLayout->addWidget(saveGroup);
    pageLayout->addStretch();

    // setText() emits textChanged only for a different text, so an empty stored path leaves the
    // button disabled as created above.
    connect(EdMSTSPath, &QLineEdit::textChanged, this, [this](const QString& text) { RbtnPathMSTS->setEnabled(!text.isEmpty()); });
    connect(EdUserPath, &QLineEdit::textChanged, this, [this] { CheckValidity(); });
    connect(BtnUserPath, &QToolButton::clicked, this, [this] { EdUserPathButtonClick(); });
    // The index in this array is the mode number that goes to the settings. The order must match
    // the array in SetPathMode(), and pmUser must be the index of RbtnPathUser.
    const QRadioButton* pathRadios[] = {RbtnPathMSTS, RbtnPathUser, RbtnPathQuestion};
    // Switching emits toggled twice, once for the button that loses the check and once for the one
    // that gains it; only the latter sets the mode. Unlike clicked, toggled also fires for
    // setChecked(), which the mode setters depend on.
    for (uint8_t mode = 0; mode < 3; ++mode)
        connect(pathRadios[mode], &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (checked)
                PathRadioClick(mode);
        });
    const QRadioButton* copyRadios[] = {RbtnCopyAuto, RbtnCopyLink, RbtnCopyQuestion};
    for (uint8_t mode = 0; mode < 3; ++mode)
        connect(copyRadios[mode], &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (!checked)
                return;
            FCopyMode = mode;
            // A changed copy mode alone must be acceptable too.
            CheckValidity();
        });
    const QRadioButton* saveRadios[] = {RbtnSaveKeep, RbtnSaveRewrite};
    for (uint8_t mode = 0; mode < 2; ++mode)
        connect(saveRadios[mode], &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (!checked)
                return;
            FSaveMode = mode;
            CheckValidity();
        });
    return page;
}

QWidget* TDlgOptions::CreateUnitsPage()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QLabel(QCoreApplication::translate("TDlgOptions", "Zvolte upřednostňované jednotky pro každou kategorii:"), page));

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, 140);
    grid->setHorizontalSpacing(12);
    int row = 0;
    for (const TUnitRow& unitRow : UnitRows) {
        auto* measure = new TMeasure(page);
        measure->setObjectName(QString::fromLatin1(unitRow.Caption).remove(QLatin1Char('&')));
        measure->setToolTip(tr(UnitHint));
        // The mask numbers its bits within one family, so family and mask have to come from the
        // same row.
        measure->SetFamily(unitRow.Family);
        measure->SetValidUnits(UnitMask(unitRow.Family, unitRow.Units));
        // A changed unit alone must make the dialog acceptable; calls made while the labels are
        // being filled have no effect, because FInitialising is still set.
        measure->OnChanged = [this](QObject*, void*, TChangedReason) { CheckValidity(); };
        // Fills MDistance, MPressure and the others. Until this loop has run they are
        // uninitialised, so UnitLabels() may only be used after the page is created.
        this->*unitRow.Control = measure;
        auto* caption = new QLabel(tr(unitRow.Caption), page);
        caption->setBuddy(measure);
        grid->addWidget(caption, row, 0);
        grid->addWidget(measure, row, 1);
        ++row;
    }
    // The empty third column takes the spare width and keeps captions and labels together on the
    // left.
    grid->setColumnStretch(2, 1);
    pageLayout->addLayout(grid);

    auto* hint = new QLabel(tr(UnitHint), page);
    hint->setEnabled(false);
    pageLayout->addWidget(hint);
    pageLayout->addStretch();

    BtnDefaultUnits = new QPushButton(QCoreApplication::translate("TDlgOptions", "Zpět na standadní"), page);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(BtnDefaultUnits);
    pageLayout->addLayout(buttonRow);
    connect(BtnDefaultUnits, &QPushButton::clicked, this, [this] { BtnDefaultUnitsClick(); });
    return page;
}

QWidget* TDlgOptions::CreateLanguagePage()
{
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QLabel(QCoreApplication::translate("TDlgOptions", "Zvolte váš jazyk:"), page));
    CbxLanguages = new QComboBox(page);
    CbxLanguages->setEditable(false);
    CbxLanguages->setMinimumWidth(220);
    BtnActivateLang = new QPushButton(QCoreApplication::translate("TDlgOptions", "Aktivovat"), page);
    // Enabled by the handler that FillControls() connects, once the user selects another language.
    BtnActivateLang->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addWidget(CbxLanguages);
    row->addWidget(BtnActivateLang);
    row->addStretch();
    pageLayout->addLayout(row);
    auto* note = new QLabel(QCoreApplication::translate("TDlgOptions", "Musíte Corvane ukončit a znovu otevřít, aby se nový jazyk aktivoval."), page);
    note->setWordWrap(true);
    pageLayout->addWidget(note);
    pageLayout->addStretch();
    connect(BtnActivateLang, &QPushButton::clicked, this, [this] { BtnActivateLangClick(); });
    return page;
}

void TDlgOptions::FillControls()
{
    // The handlers connected by the page functions already run during filling. They update the
    // mode fields and enabled states, while this flag keeps CheckValidity() from touching BtnOK.
    FInitialising = true;
    EdMSTSPath->setText(QString::fromStdString(FSettings.MSTSPath()));
    EdUserPath->setText(QString::fromStdString(FSettings.UserPath()));
    SetPathMode(FSettings.PathMode());
    SetCopyMode(FSettings.CopyMode());
    SetSaveMode(FSettings.SaveMode());
    ShowPreferUnits();

    const TStrings& languages = FSettings.Languages();
    // With one language or none there is nothing to choose: the tab is hidden and the box stays
    // empty.
    const bool choosable = languages.Count() > 1;
    PgcOptions->setTabVisible(PgcOptions->indexOf(TbsLanguage), choosable);
    if (choosable) {
        const QString current = QString::fromStdString(FSettings.LanguageCode());
        // The first entry is the fallback when the stored code is empty or matches no language.
        // Case is ignored, so a stored "CS" selects "cs".
        int selected = 0;
        for (int i = 0; i < languages.Count(); ++i) {
            const QString code = QString::fromStdString(TSettings::LanguageCodeOf(languages.Objects(i)));
            CbxLanguages->addItem(QString::fromStdString(languages.Strings(i)), code);
            if (!current.isEmpty() && code.compare(current, Qt::CaseInsensitive) == 0)
                selected = i;
        }
        CbxLanguages->setCurrentIndex(selected);
    }
    // Connected only after the box is filled: adding the first item to an empty combo box already
    // changes the current index and would enable the button without a choice by the user.
    connect(CbxLanguages, &QComboBox::currentIndexChanged, this,
            [this](int index) { BtnActivateLang->setEnabled(index >= 0); });

    // A first start offers a choice that Enter can accept as it stands: the
    // home folder when neither the simulator nor a folder of the user is known.
    if (FFirstRun && PathMode() == pmUser && EdUserPath->text().isEmpty())
        EdUserPath->setText(QDir::toNativeSeparators(QDir::homePath()));

    // Cleared after the home folder has been entered as well, so that this text does not count as
    // a change by the user.
    FInitialising = false;
    // Needed because the handlers left BtnOK alone during filling. done() still refuses an
    // unusable folder choice.
    if (FFirstRun)
        BtnOK->setEnabled(true);
}

std::array<TMeasure*, 7> TDlgOptions::UnitLabels() const
{
    return {MDistance, MPressure, MVelocity, MVolume, MForce, MPower, MWeight};
}

void TDlgOptions::ShowPreferUnits()
{
    const TPreferUnits& units = FSettings.PreferUnits();
    const std::array<TMeasure*, 7> labels = UnitLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->SetMeasure(units[i]);
}

void TDlgOptions::SetPathMode(uint8_t mode)
{
    // The upper limit protects the array index below. FPathMode is not set here: checking the
    // button emits toggled, whose handler calls PathRadioClick().
    if (mode == FPathMode || mode > 2)
        return;
    QRadioButton* radios[] = {RbtnPathMSTS, RbtnPathUser, RbtnPathQuestion};
    radios[mode]->setChecked(true);
}

void TDlgOptions::SetCopyMode(uint8_t mode)
{
    // Works like SetPathMode(): the toggled handler of the newly checked button sets FCopyMode.
    if (mode == FCopyMode || mode > 2)
        return;
    QRadioButton* radios[] = {RbtnCopyAuto, RbtnCopyLink, RbtnCopyQuestion};
    radios[mode]->setChecked(true);
}

void TDlgOptions::SetSaveMode(uint8_t mode)
{
    // svRewrite is the highest mode accepted, so the array needs a button for each value up to it.
    if (mode == FSaveMode || mode > svRewrite)
        return;
    QRadioButton* radios[] = {RbtnSaveKeep, RbtnSaveRewrite};
    radios[mode]->setChecked(true);
}

void TDlgOptions::PathRadioClick(uint8_t mode)
{
    // The folder field and its browse button are usable only in the user's folder mode. The text
    // is kept when another mode is chosen, so switching back restores it.
    FPathMode = mode;
    EdUserPath->setEnabled(mode == pmUser);
    BtnUserPath->setEnabled(mode == pmUser);
    CheckValidity();
}

bool TDlgOptions::PathChoiceValid() const
{
    // A folder counts as chosen when its text is not empty; the disk is not consulted. Asking each
    // time needs no folder and is valid by itself.
    return (RbtnPathMSTS->isChecked() && !EdMSTSPath->text().isEmpty()) ||
           (RbtnPathUser->isChecked() && !EdUserPath->text().isEmpty()) || RbtnPathQuestion->isChecked();
}

void TDlgOptions::CheckValidity()
{
    if (!FInitialising)
        BtnOK->setEnabled(PathChoiceValid());
}

void TDlgOptions::EdUserPathButtonClick()
{
    const std::string folder = FolderBrowser(this, tr("Wählen Sie einen Ordner:").toStdString(), EdUserPath->text().toStdString());
    // A cancelled browse keeps the folder already entered. A new one reaches CheckValidity()
    // through textChanged.
    if (!folder.empty())
        EdUserPath->setText(QString::fromStdString(folder));
}

void TDlgOptions::BtnDefaultUnitsClick()
{
    // Resets the settings first, then refills the labels from them, without waiting for
    // StoreSettings().
    FSettings.ResetPreferUnits();
    ShowPreferUnits();
}

void TDlgOptions::BtnActivateLangClick()
{
    if (CbxLanguages->currentIndex() < 0)
        return;
    // Stores the code kept as the item's data at once, independently of "Přijmout". The button
    // then stays off until another entry is selected.
    FSettings.SetLanguageCode(CbxLanguages->currentData().toString().toStdString());
    BtnActivateLang->setEnabled(false);
}

void TDlgOptions::StoreSettings()
{
    // The folder is written only in its own mode: text typed before switching to another mode
    // leaves the stored folder unchanged.
    if (FPathMode == pmUser)
        FSettings.SetUserPath(EdUserPath->text().toStdString());
    FSettings.SetPathMode(FPathMode);
    FSettings.SetCopyMode(FCopyMode);
    FSettings.SetSaveMode(FSaveMode);
    // Slot i takes the unit of label i, the reverse of ShowPreferUnits(), so both rely on the
    // order of UnitLabels().
    TPreferUnits units{};
    const std::array<TMeasure*, 7> labels = UnitLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        units[i] = labels[i]->Measure();
    FSettings.SetPreferUnits(units);
}

void TDlgOptions::done(int result)
{
    // Cancelling stores nothing, so only accepting needs a usable choice.
    if (result == QDialog::Accepted && !PathChoiceValid()) {
        // The text is passed as an argument rather than as the format, so a percent sign in a
        // translation is not read as a conversion. Returning without QDialog::done() keeps the
        // dialog open.
        MessageResDlg(mtError, mbOK, "%s", tr(InvalidPathText).toStdString().c_str());
        return;
    }
    QDialog::done(result);
}

bool ExecuteOptionsDialog(TSettings& settings, QWidget* owner, bool firstRun, const std::function<int(TDlgOptions&)>& show)
{
    TDlgOptions dialog(settings, firstRun, owner);
    const int result = show ? show(dialog) : dialog.exec();
    const bool accepted = result == QDialog::Accepted;
    if (accepted) {
        // The controls still hold the user's choices after the dialog has closed, so they are read
        // here, before `dialog` is destroyed.
        dialog.StoreSettings();
    } else if (firstRun) {
        // A cancelled first start goes on with the choices the dialog offered,
        // not with what the user typed and then cancelled.
        TDlgOptions defaults(settings, true, owner);
        // This second dialog is never shown: its constructor has filled it from the settings. With
        // pmUser and no stored folder, for example, the home folder is stored. The function still
        // returns false.
        defaults.StoreSettings();
    }
    return accepted;
}
