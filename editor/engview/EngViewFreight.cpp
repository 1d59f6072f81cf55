// The freight page of the vehicle editor window: the grid of intake points
// (distance, size, freight type) with the freight types the vehicle type
// allows, the animated freight and the passenger capacity.
#include "editor/engview/FrmEngView.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"
#include "support/Strings.h"
#include "support/Units.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The freight names of the model in the user-interface language.
std::string FreightName(TFreightType type)
{
    // The alias is also the translation key, so it is shown unchanged when no translation is
    // loaded. The drop-down list and FreightTypeOfName both use this text, which is why a picked
    // name can be matched back to its type.
    return QCoreApplication::translate("FreightTypes", FreightTypesAlias[type].c_str()).toStdString();
}

// The edit's own row has id 0, so its handler looks the value up by this id, the one the up-down
// row carries.
constexpr int PassengerCapacityId = 1174;

// Grid columns after the running numbers.
enum TIntakeColumn { icDistance = 1, icDistanceUnit, icSize, icSizeUnit, icFreight };

// Used twice: as the group of the two button rows and, through PageText, to find the finished
// group box again for the grid.
const char* const IntakeGroup = QT_TRANSLATE_NOOP("TPageRow", "Plnící hrdlo");

// clang-format off
const TPageRow FreightRows[] = {
    {IntakeGroup, QT_TRANSLATE_NOOP("TPageRow", "+"), rkButton, "BtnAddIntake", 0, "BtnAddIntakeClick"},
    {IntakeGroup, QT_TRANSLATE_NOOP("TPageRow", "-"), rkButton, "BtnDelIntake", 0, "BtnDelIntakeClick", 0, {.Disabled = true, .SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Animovaný náklad"), nullptr, rkPath, "EdFreightAnim", 559, "WagonStringValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Animovaný náklad"), QT_TRANSLATE_NOOP("TPageRow", "Poč. hodnota:"), rkMeasured, "EdFreightAnim1", MakePackedID(559, 1), "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Animovaný náklad"), QT_TRANSLATE_NOOP("TPageRow", "Kon. hodnota:"), rkMeasured, "EdFreightAnim2", MakePackedID(559, 2), "WagonDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Kapacita-pasažérů:"), rkInteger, "EdPassengerCapacity", 0, "EdPassengerCapacityChange", NoUnit},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Kapacita-pasažérů:"), rkUpDown, "UpdPassengerCapacity", PassengerCapacityId, nullptr, 0,
     {.Buddy = "EdPassengerCapacity", .SpinMin = 0, .SpinMax = 200}},
};
// clang-format on

// The freight types an intake point of the vehicle may take, in the order
// the drop-down offers them.
std::vector<TFreightType> AllowedFreightTypes(TWagonType wagonType, TEngineType engineType)
{
    switch (wagonType) {
    case wtEngine:
        if (engineType == etSteam)
            return {ftFuelWater, ftFuelCoal};
        // Only steam engines branch off above. An electric engine would get diesel here, but
        // UpdateAvailability returns before asking for its list.
        return {ftFuelDiesel};
    case wtFreight:
        return {ftFreightGrain, ftFreightCoal, ftFreightGravel, ftFreightSand, ftSpecialMail};
    case wtTender:
        return {ftFuelWater, ftFuelCoal};
    case wtCarriage:
        break;
    }
    // A carriage takes no freight through intake points, so its list is empty.
    return {};
}

// Reads back the texts the unit drop-down offers. Metres are the fallback, so "m" needs no test of
// its own.
TConvType UnitOfText(const std::string& text)
{
    if (text == "cm")
        return duCentimeters;
    if (text == "in")
        return duInches;
    return duMeters;
}

// The value behind an intake point's column: distance, size or freight type.
TSimValue* ItemValue(const TIntakePointItem* item, int index)
{
    // Index 0 is the distance, 1 the size and 2 the freight type. The result is writable although
    // the item is const, so Fill and CellEdited can share this helper.
    return static_cast<const TSimObjBase*>(item)->GetValue(index);
}

// Cuts off the long tail of a unit conversion: 10 cm is 3.937007874 in, which becomes 3.937008.
double RoundTo6Decimals(double value) { return std::round(value * 1e6) / 1e6; }

// The grid and its rules; the window's direct setters do every write.
class TIntakePointPage {
public:
    explicit TIntakePointPage(TFrmEngView& view) : FView(view) {}

    // Must run before any other method that touches the grid, the group or the delete button,
    // since these pointers are null until then.
    void Attach(TDataGrid* grid, QGroupBox* group, QPushButton* deleteButton)
    {
        FGrid = grid;
        FGroup = group;
        FDelete = deleteButton;
        // The callback holds a bare pointer to this page, so the page has to live as long as the
        // grid can report edits.
        FGrid->OnSetEditText = [this](TCustomDataGrid*, int col, int row, const std::string& text) {
            CellEdited(col, row, text);
        };
    }

    // Asks for both types on every call, so the list follows a changed vehicle type without being
    // told.
    std::vector<TFreightType> Allowed() const
    {
        return AllowedFreightTypes(FView.Wagon()->GetType(), FView.Engine()->GetEngineType());
    }

    void UpdateAvailability()
    {
        const TWagonType wagonType = FView.Wagon()->GetType();
        if (wagonType == wtCarriage ||
            (wagonType == wtEngine && FView.Engine()->GetEngineType() == etElectric)) {
            // Grid and model are emptied together to keep rows and points in step. The points are
            // really gone: changing the type back enables the group again but does not restore
            // them.
            FGrid->Clear();
            FView.Wagon()->IntakePoints()->Clear();
            FGroup->setEnabled(false);
            FDelete->setEnabled(false);
            return;
        }
        FGroup->setEnabled(true);
        TStrings& names = FGrid->Columns().Items(icFreight)->DataList();
        // The allowed freights depend on the vehicle type, so the old names must go before the new
        // ones are added.
        names.Clear();
        for (const TFreightType type : Allowed())
            names.Add(FreightName(type));
    }

    // Appends the rows in model order, so grid row r shows point r - 1. Delete and CellEdited
    // depend on this.
    void Fill()
    {
        FGrid->BeginUpdate();
        FGrid->Clear();
        const TIntakePoint* points = FView.Wagon()->IntakePoints();
        for (int i = 0; i < points->Count(); ++i) {
            const TIntakePointItem* item = points->GetItem(i);
            const TSimValue* distance = ItemValue(item, 0);
            const TSimValue* size = ItemValue(item, 1);
            const TSimValue* freight = ItemValue(item, 2);
            FGrid->AppendDataRow({NumberText(distance), UnitText(distance), NumberText(size), UnitText(size),
                                  freight->Assigned() ? QString::fromStdString(FreightName(item->GetType()))
                                                      : QString()});
        }
        FGrid->EndUpdate();
        // Reads the group's state, so UpdateAvailability has to run first, as the fill step does.
        FDelete->setEnabled(FGroup->isEnabled() && FGrid->HasData());
    }

    void Add()
    {
        // The row goes to the end of the grid, and the new point must likewise be the last in the
        // model, or the row numbers would no longer lead to the right points.
        FGrid->AppendDataRow({0.0, QStringLiteral("m"), 0.0, QStringLiteral("m"), QString()});
        FView.Wagon()->IntakePoints()->Add();
        FDelete->setEnabled(true);
        FView.SetModified();
    }

    void Delete()
    {
        if (!FGrid->HasData())
            return;
        const int row = FGrid->Row();
        // Row 0 is the heading. With a RowCount of 4, rows 1 to 3 pass and delete points 0 to 2.
        if (row < 1 || row >= FGrid->RowCount())
            return;
        FView.Wagon()->IntakePoints()->Delete(row - 1);
        FGrid->DeleteDataRow(row);
        FDelete->setEnabled(FGrid->HasData());
        FView.SetModified();
    }

    void CellEdited(int col, int row, const std::string& text)
    {
        TIntakePointItem* item = FView.Wagon()->IntakePoints()->GetItem(row - 1);
        if (!item)
            return;
        // A number and its unit belong to one value: columns 1 and 2 give index 0, columns 3 and 4
        // give 1, and the freight column 5 gives 2.
        const int index = col == icDistance || col == icDistanceUnit ? 0 : col == icSize || col == icSizeUnit ? 1 : 2;
        TSimValue* value = ItemValue(item, index);
        // An emptied cell makes the value unassigned; the 0 is only a filler beside the false
        // flag. Returning here also keeps empty text away from the number parser.
        if (text.empty()) {
            if (index == 2)
                FView.SetIntValueNoUnit(value, 0, false);
            else
                FView.SetDoubleValue(value, 0, false, 0);
            return;
        }
        // The setters mark the document modified when the value changed.
        try {
            switch (col) {
            case icDistance:
            case icSize:
                // The last argument is where ChangeUnit passes a new unit; a typed number brings
                // none, so it is 0.
                FView.SetDoubleValue(value, SafeStrToFloat(text), true, 0);
                break;
            case icDistanceUnit:
            case icSizeUnit:
                ChangeUnit(value, col, row, UnitOfText(text));
                break;
            case icFreight:
                FView.SetIntValueNoUnit(value, FreightTypeOfName(text), true);
                break;
            default:
                return;
            }
        } catch (const std::exception& error) {
            // An error while parsing, converting or storing is shown to the user and does not
            // travel on into the grid that made the call.
            ShowException(error);
        }
    }

private:
    static QVariant NumberText(const TSimValue* value)
    {
        // An unassigned number gives a blank cell, which keeps it apart from a real 0.
        return value->Assigned() ? QVariant(value->GetDoubleVal()) : QVariant(QString());
    }

    static QString UnitText(const TSimValue* value)
    {
        return QString::fromStdString(ConvShortDescription(value->Measure()));
    }

    TFreightType FreightTypeOfName(const std::string& name) const
    {
        // Compares translated names, and only those of freights the vehicle may take now.
        for (const TFreightType type : Allowed())
            if (FreightName(type) == name)
                return type;
        return ftFreightGrain;
    }

    // The number keeps its length: it is converted into the new unit, which
    // it is stored with, and the number cell shows the converted number.
    void ChangeUnit(TSimValue* value, int col, int row, TConvType unit)
    {
        // Choosing the unit already in use must neither round the number nor write it.
        if (unit == value->Measure())
            return;
        // The number comes from the cell to the left of the unit. Measure() is still the old unit
        // here, so the conversion has to come before the store. A 10 in a cm row switched to "in"
        // is stored as 3.937008 in.
        const double number = RoundTo6Decimals(Convert(SafeStrToFloat(FGrid->Cells(col - 1, row)), value->Measure(), unit));
        FView.SetDoubleValue(value, number, true, unit);
        // Comes after the store, so the cell keeps its old number if the setter throws.
        FGrid->SetCells(col - 1, row, FloatToStrG(number));
    }

    TFrmEngView& FView;
    TDataGrid* FGrid = nullptr;
    QGroupBox* FGroup = nullptr;
    QPushButton* FDelete = nullptr;
};

// The columns must be added in the order of TIntakeColumn, because the page addresses them by
// those numbers.
TDataGrid* CreateIntakeGrid(QWidget* parent)
{
    auto* grid = new TDataGrid(parent);
    grid->setObjectName(QStringLiteral("GrdIntakePoint"));
    grid->SetConsecNumStart(1);
    // Column 0 is there from the start and holds the running numbers, so the five columns added
    // below become 1 to 5.
    TGridColumn* numbers = grid->Columns().Items(0);
    numbers->SetFixed(true);
    numbers->SetWidth(24);
    const auto addColumn = [grid](const std::string& title, TMaskEditStyle style, int width) {
        TGridColumn* column = grid->Columns().Add();
        column->SetText(title);
        column->SetEditStyle(style);
        column->SetWidth(width);
        return column;
    };
    addColumn(QCoreApplication::translate("TFrmEngView", "Vzdálenost").toStdString(), gesFloat, 80);
    const auto addUnitColumn = [&] {
        TGridColumn* unit = addColumn("", gesSimple, 36);
        unit->SetButtonStyle(gbsDropDown);
        // UnitOfText must know each of these texts; a new one missing there would be read as
        // metres.
        for (const char* text : {"cm", "in", "m"})
            unit->DataList().Add(text);
    };
    addUnitColumn();
    addColumn(QCoreApplication::translate("TFrmEngView", "Velikost").toStdString(), gesFloat, 80);
    addUnitColumn();
    TGridColumn* freight = addColumn(QCoreApplication::translate("TFrmEngView", "Náklad").toStdString(), gesSimple, 90);
    freight->SetButtonStyle(gbsDropDown);
    freight->SetAutoSize(true);
    grid->setMinimumHeight(110);
    return grid;
}

}  // namespace

void TFrmEngView::BuildFreightPage()
{
    RegisterHandler("EdPassengerCapacityChange", [this](QObject* sender) {
        if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
            SetIntValue(Wagon()->QueryValue(PassengerCapacityId), static_cast<int>(edit->Value()),
                        !edit->text().isEmpty(), edit->GetMeasure());
    });
    // The buttons of the table find their handlers when the page is built.
    auto page = std::make_shared<TIntakePointPage>(*this);
    // Each closure shares ownership of the page, which keeps it alive after this method returns.
    // Registering before Attach works because the grid is touched only on a click.
    RegisterHandler("BtnAddIntakeClick", [page](QObject*) { page->Add(); });
    RegisterHandler("BtnDelIntakeClick", [page](QObject*) { page->Delete(); });
    BuildPage(piFreight, FreightRows);

    QGroupBox* group = nullptr;
    // Box titles are in the user's language, so the group name goes through PageText before it is
    // compared.
    for (QGroupBox* box : PageContent(piFreight)->findChildren<QGroupBox*>())
        if (box->title() == PageText(IntakeGroup))
            group = box;
    auto* layout = static_cast<QGridLayout*>(group->layout());
    TDataGrid* grid = CreateIntakeGrid(group);
    // rowCount() is the first row after the buttons, and the span of -1 stretches the grid to the
    // right edge.
    layout->addWidget(grid, layout->rowCount(), 0, 1, -1);
    page->Attach(grid, group, ControlAs<QPushButton>("BtnDelIntake"));
    // Availability comes first: it may empty the model's points and sets the group state that Fill
    // reads.
    AddFillStep([page] {
        page->UpdateAvailability();
        page->Fill();
    });
    // A type change does not refill the grid, so existing rows stay when the new type also takes
    // intake points.
    AddTypeRule([page] { page->UpdateAvailability(); });
}
