/*
 * Multiplies a mass by an acceleration and lets the user accept the force once it is positive. The
 * mass comes in through Open and is read-only, so the acceleration is what the user types. A text
 * change in either edit runs Calculate, which writes the number and its unit together; Result and
 * ResultUnit read them back and belong together as a pair. FUpdating holds Calculate off while
 * Open fills the fields.
 */
#include "editor/calc/FrmCalc1.h"

#include "components/MeasuredEdit.h"
#include "editor/calc/BrakeForce.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFrmCalc1::TFrmCalc1(QWidget* owner) : QDialog(owner, Qt::Tool)
{
    setFixedSize(249, 181);
    auto* grid = new QGridLayout(this);
    FAccel = new TMeasuredEdit(this);
    FAccel->setObjectName(QStringLiteral("EdAccel"));
    FAccel->SetEditStyle(gesFloat);
    auto* accelCaption = new QLabel(QCoreApplication::translate("TFrmCalc1", "&Zrychlení (a):"), this);
    accelCaption->setBuddy(FAccel);
    grid->addWidget(accelCaption, 0, 0);
    grid->addWidget(FAccel, 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("TFrmCalc1", "m/s²"), this), 0, 2);
    FMass = new TMeasuredEdit(this);
    FMass->setObjectName(QStringLiteral("EdMass"));
    FMass->SetEditStyle(gesFloat);
    FMass->SetReadOnly(true);
    // Keeps Tab and mouse clicks from putting the focus on a field that cannot be edited.
    FMass->setFocusPolicy(Qt::NoFocus);
    auto* massCaption = new QLabel(QCoreApplication::translate("TFrmCalc1", "&Hmotnost (m):"), this);
    massCaption->setBuddy(FMass);
    FMassUnit = new TMeasure(this);
    FMassUnit->setObjectName(QStringLiteral("MMass"));
    FMassUnit->SetFamily(cbMass);
    FMassUnit->SetMeasure(muKilograms);
    FMass->SetMeasureControl(FMassUnit);
    grid->addWidget(massCaption, 1, 0);
    grid->addWidget(FMass, 1, 1);
    grid->addWidget(FMassUnit, 1, 2);
    auto* formula = new QLabel(QCoreApplication::translate("TFrmCalc1", "F = m · a"), this);
    QFont bold = formula->font();
    bold.setBold(true);
    formula->setFont(bold);
    grid->addWidget(formula, 2, 0);
    FResult = new TMeasuredEdit(this);
    FResult->setObjectName(QStringLiteral("EdResult"));
    FResult->SetEditStyle(gesFloat);
    FResult->SetReadOnly(true);
    FResult->setFont(bold);
    FResultUnit = new TMeasure(this);
    FResultUnit->setObjectName(QStringLiteral("MResult"));
    FResultUnit->SetFamily(cbForce);
    FResultUnit->SetMeasure(fuNewton);
    // Allows the change and converts nothing, as Calculate writes a value that is already in the
    // unit it sets.
    FResultUnit->OnChangeUnit = [](TMeasure*, TConvType, TConvType, bool& allowed) { allowed = true; };
    auto* result = new QHBoxLayout;
    result->addWidget(new QLabel(QStringLiteral("≈"), this));
    result->addWidget(FResult);
    grid->addLayout(result, 2, 1);
    grid->addWidget(FResultUnit, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FOk = new QPushButton(QCoreApplication::translate("TFrmCalc1", "Přijmout"), this);
    FOk->setDefault(true);
    FOk->setEnabled(false);
    auto* cancel = new QPushButton(QCoreApplication::translate("TFrmCalc1", "Zrušit"), this);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(FOk);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // Connected last, when the widgets that Calculate uses exist.
    connect(FAccel, &QLineEdit::textChanged, this, [this] { Calculate(); });
    connect(FMass, &QLineEdit::textChanged, this, [this] { Calculate(); });
}

TFrmCalc1::~TFrmCalc1() = default;

void TFrmCalc1::Open(const QString& caption, TConvType massUnit, double mass, double accel)
{
    // Each SetValue below can fire textChanged, and the first would pair the new mass with the old
    // acceleration. The counter suppresses both, and the explicit call at the end calculates once,
    // even if no text changed.
    ++FUpdating;
    setWindowTitle(caption);
    // A zero unit or one of another family leaves the label alone, so in a new window the mass is
    // then taken as kilograms.
    if (massUnit && ConvFamily(massUnit) == cbMass) {
        FMassUnit->BeginLoad();
        FMassUnit->SetMeasure(massUnit);
        FMassUnit->EndLoad();
    }
    FMass->SetValue(mass);
    FAccel->SetValue(accel);
    --FUpdating;
    Calculate();
}

void TFrmCalc1::Calculate()
{
    if (FUpdating)
        return;
    try {
        const TForceResult force = MassTimesAcceleration(FMass->Value(), FMassUnit->Measure(), FAccel->Value());
        // The unit follows the size of the result, so it is set anew with every value.
        FResultUnit->SetMeasure(force.Unit);
        FResult->SetValue(force.Value);
        // A zero or negative force cannot be accepted: an acceleration of 0 disables the button,
        // and 0.5 with a positive mass enables it.
        FOk->setEnabled(force.Value > 0);
    } catch (const std::exception&) {
        // If the calculation throws, the previous result stays visible but can no longer be
        // accepted.
        FOk->setEnabled(false);
    }
}

double TFrmCalc1::Result() const { return FResult->Value(); }

TConvType TFrmCalc1::ResultUnit() const { return FResultUnit->Measure(); }
