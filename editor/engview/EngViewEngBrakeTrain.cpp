// The train brake controller page of the vehicle editor window, and the
// full service pressure drop that both brake controller pages work out from
// the wagon's brake cylinder pressure and triple valve ratio.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor/engview/InputQuery.h"
#include "model/Engine.h"
#include "support/MsgDlgs.h"

#include <QCoreApplication>
#include <QApplication>

namespace {

// Shared by the up-down row and the change handler of the penalty edit. The engine brake page has
// a constant of its own with another id, so the two penalties are separate values.
constexpr int TrainBrakesControllerEmergencyBrakeTimePenaltyId = 449;

// clang-format off
const TPageRow EngBrakeTrainRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. poměr 'Brždění':"), rkMeasured, "EdTrainBrakesControllerMaxApplicationRate", 443,
     "EngineDoubleValChanged", 0, {.Default = 19}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. poměr 'Odbrždění':"), rkMeasured, "EdTrainBrakesControllerMaxReleaseRate", 445,
     "EngineDoubleValChanged", 0, {.Default = 16}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Min. tlak systému:"), rkMeasured, "EdTrainBrakesControllerMinSystemPressure", 447,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. tlak systému:"), rkMeasured, "EdTrainBrakesControllerMaxSystemPressure", 448,
     "EngineDoubleValChanged", 0, {.Default = 70}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Min. pokles tlaku:"), rkMeasured, "EdTrainBrakesControllerMinPressureReduction", 450,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Pokles tlaku při 'Plné brzdy':"), rkMeasured, "EdTrainBrakesControllerFullServicePressureDrop",
     451, "EngineDoubleValChanged", 0, {.Default = 26, .Button = "EdFullServicePressureDropButtonClick"}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. poměr při 'Odbrždění':"), rkMeasured, "EdTrainBrakesControllerEmergencyApplicationRate",
     446, "EngineDoubleValChanged", 0, {.Default = 55}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Čas do nové účinnosti po nouzové brzdě:"), rkMeasured,
     "EdTrainBrakesControllerEmergencyBrakeTimePenalty", 0, "EdTrainBrakesControllerEmergencyBrakeTimePenaltyChange",
     tuSeconds, {.Default = 120}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. pokles tlaku při normálním brždění:"), rkMeasured,
     "EdTrainBrakesControllerMaxPressureDropInNormalApplication", 452, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "'DirectControl'-Exponent:"), rkMeasured, "EdTrainBrakesControllerDirectControlExponent", 420,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Max. poměr 'Rychlé odbrždění':"), rkMeasured, "EdTrainBrakesControllerMaxQuickReleaseRate", 444,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vlaková brzda"), QT_TRANSLATE_NOOP("TPageRow", "Čas do nové účinnosti po nouzové brzdě:"), rkUpDown,
     "UpdTrainBrakesControllerEmergencyBrakeTimePenalty", TrainBrakesControllerEmergencyBrakeTimePenaltyId, nullptr, 0,
     {.Buddy = "EdTrainBrakesControllerEmergencyBrakeTimePenalty", .SpinMin = 0}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Brzdný systém "), rkRadio, "RgrpBrakesTrainBrakeType", 493, "EngineEnumValChanged", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "1-okruhové podtl. brzdy|2-okruhové podtl. brzdy|1-okruhové tlakové brzdy|2-okruhové tlakové brzdy|"
               "EP brzdy|ECP brzdy"), .PageColumn = 1}},
};
// clang-format on

// The number an edit holds, or 0 when it is empty.
double EditNumber(const TMeasuredEdit* edit) { return edit && !edit->text().isEmpty() ? edit->Value() : 0; }

// Asks for a value that the wagon pages leave at 0 and writes the answer into
// its edit; false when the user cancels.
bool AskMissing(TMeasuredEdit* edit, const char* token, double& value)
{
    // A value other than 0 skips the loop, so the user is asked just for what is missing. Because
    // 0 keeps the loop going, a true result also means that the value is not 0, which the division
    // by the ratio relies on.
    while (value == 0) {
        std::string answer;
        // Cancelling is the one way out without a number; the caller then gives up the whole
        // calculation.
        if (!InputQuery(QCoreApplication::translate("TFrmEngView", "Vynechána hodnota").toStdString(), token, answer))
            return false;
        for (char& c : answer)
            if (c == ',')
                c = '.';
        bool ok = false;
        const double number = QString::fromStdString(answer).trimmed().toDouble(&ok);
        // Text that is no number, an empty answer included, causes a beep and a new prompt, with
        // the value and the edit unchanged.
        if (!ok) {
            QApplication::beep();
            continue;
        }
        // The edit may be null; the number then serves this calculation without being shown in a
        // wagon edit.
        value = number;
        if (edit)
            edit->SetValue(number);
    }
    return true;
}

}  // namespace

// Registers the pressure drop handler for both brake controller pages, as the engine brake table
// names it too. Removing it here would also take it from the button of that page.
void TFrmEngView::BuildEngBrakeTrainPage()
{
    RegisterHandler("EdTrainBrakesControllerEmergencyBrakeTimePenaltyChange", [this](QObject* sender) {
        DirectDoubleEdit(sender, Engine()->QueryValue(TrainBrakesControllerEmergencyBrakeTimePenaltyId), true);
    });
    RegisterHandler("EdFullServicePressureDropButtonClick",
                    [this](QObject* sender) { EdFullServicePressureDropButtonClick(sender); });
    BuildPage(piEngBrakeTrain, EngBrakeTrainRows);
}

// Works out cylinder pressure divided by triple valve ratio and puts it into the edit whose button
// was clicked. Both inputs come from wagon edits found by name, and whichever is empty or 0 is
// asked for in turn. An answer goes into its wagon edit at once, so it stays there even if the
// user cancels the second prompt or refuses the result.
void TFrmEngView::EdFullServicePressureDropButtonClick(QObject* sender)
{
    auto* target = qobject_cast<TMeasuredEdit*>(sender);
    if (!target)
        return;
    // Either lookup may give null: EditNumber then returns 0, so the number is asked for, and
    // AskMissing skips writing it back.
    auto* pressureEdit = ControlAs<TMeasuredEdit>("EdBrakeCylinderPressureForMaxBrakeBrakeForce");
    auto* ratioEdit = ControlAs<TMeasuredEdit>("EdTripleValveRatio");
    double pressure = EditNumber(pressureEdit);
    if (!AskMissing(pressureEdit, "BrakeCylinderPressureForMaxBrakeBrakeForce", pressure))
        return;
    double ratio = EditNumber(ratioEdit);
    if (!AskMissing(ratioEdit, "TripleValveRatio", ratio))
        return;
    // The user decides on the number itself, so the question shows it and
    // where it comes from before anything changes.
    const double drop = pressure / ratio;
    // With a pressure of 65 and a ratio of 2.5 the middle line reads "65 / 2.5 = 26". The single
    // arg call with three strings fills the places in one pass, so the inserted text is not
    // searched for further place markers.
    const QString question =
        QCoreApplication::translate("TFrmEngView", "Vypočtený tlak v hlavním brzdném válci pro max. brzdnou sílu / Trojcestný ventil-Poměr.") +
        QStringLiteral("\n\n%1 / %2 = %3\n\n")
            .arg(QString::number(pressure, 'g', 6), QString::number(ratio, 'g', 6), QString::number(drop, 'g', 6)) +
        QCoreApplication::translate("TFrmEngView", "Převzít vypočtenou hodnotu?");
    if (!Question("%s", question.toStdString().c_str()))
        return;
    // Stores the full quotient and not the six digits shown: 10 / 3 is asked about as 3.33333 but
    // is set unrounded.
    target->SetValue(drop);
}
