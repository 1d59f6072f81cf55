/*
 * Sets up the grid of a light's states and carries edits made in it over to the light's
 * parameters. BuildGrid creates the columns from one table and ties the grid's callbacks to the
 * Grid methods, so typed text, the vector popup and the colour button each take their own path.
 * Grid row 1 stands for state 0, so rows and states have to be added and deleted in step. The
 * handlers that store a value stop while the view is updating, which keeps a refill from being
 * taken for an edit.
 */
#include "editor/engview/EngViewLights.h"

#include "components/GridCtrls.h"
#include "editor/engview/EngViewEffectGrid.h"
#include "editor/engview/FrmEngView.h"
#include "model/Lights.h"
#include "support/ExceptionDisplay.h"
#include "support/Strings.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// These values index StateColumns, and the cells of each appended row follow the same order. A new
// column has to go into the enum, the table and both AppendDataRow calls at the same place.
enum TStateCol { scDuration, scColour, scPosition, scRadius, scAzimuth, scElevation, scTransition, scAngle };

struct TStateColumn {
    const char* Title;
    int Width;
    const char* Token;
};

// clang-format off
const TStateColumn StateColumns[] = {
    {QT_TRANSLATE_NOOP("TFrmEngView", "Doba"), 48, "Duration"},      {QT_TRANSLATE_NOOP("TFrmEngView", "Barva"), 72, "LightColour"}, {QT_TRANSLATE_NOOP("TFrmEngView", "Pozice"), 128, "Position"},
    {QT_TRANSLATE_NOOP("TFrmEngView", "Dosah"), 48, "Radius"},       {QT_TRANSLATE_NOOP("TFrmEngView", "Směr"), 104, "Azimuth"},     {QT_TRANSLATE_NOOP("TFrmEngView", "Sklon"), 104, "Elevation"},
    {QT_TRANSLATE_NOOP("TFrmEngView", "Přechod"), 56, "Transition"}, {QT_TRANSLATE_NOOP("TFrmEngView", "Úhel"), 48, "Angle"},
};
// clang-format on

const char* const TransitionItems[] = {" ", QT_TRANSLATE_NOOP("TFrmEngView", "vyp"), QT_TRANSLATE_NOOP("TFrmEngView", "zap")};

const char* const PositionRows[] = {"x", "y", "z"};
const char* const RangeRows[] = {"min", "centre", "max"};

// Strips spaces and tabs at both ends. Text made up of nothing else becomes empty, which
// GridAcceptVector takes as a component that was not given.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    // The length is last - first + 1: for " 12 " first is 1 and last is 2, so two characters are
    // kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void TEngViewLights::BuildGrid(QWidget* parent)
{
    FGrid = new TDataGrid(parent);
    FGrid->setObjectName("GrdLightStates");
    // Columns are only topped up to the size of the table, because Items(col) below needs one for
    // every table entry.
    while (FGrid->ColCount() < static_cast<int>(std::size(StateColumns)))
        FGrid->Columns().Add();
    FGrid->SetConsecNums(false);
    for (int col = 0; col < static_cast<int>(std::size(StateColumns)); ++col) {
        TGridColumn* column = FGrid->Columns().Items(col);
        column->SetText(QCoreApplication::translate("TFrmEngView", StateColumns[col].Title).toStdString());
        column->SetWidth(StateColumns[col].Width);
        switch (col) {
        case scColour:
            column->SetEditStyle(gesHex);
            column->SetButtonStyle(gbsUserEdit);
            break;
        case scPosition:
        case scAzimuth:
        case scElevation:
            column->SetButtonStyle(gbsEllipsis);
            // The three names label the components: x, y, z for a position, min, centre, max for
            // azimuth and elevation.
            for (const char* name : col == scPosition ? PositionRows : RangeRows)
                column->DataList().Add(name);
            break;
        case scTransition:
            column->SetButtonStyle(gbsDropDown);
            // The list holds translated texts, so GridSetEditText has to translate the items again
            // before it compares.
            for (const char* item : TransitionItems)
                column->DataList().Add(QCoreApplication::translate("TFrmEngView", item).toStdString());
            break;
        default:
            // Duration, radius and angle end up here, the columns holding one plain number.
            column->SetEditStyle(gesFloat);
        }
    }
    FGrid->Columns().Items(scAngle)->SetAutoSize(true);
    FGrid->setMinimumHeight(120);
    FGrid->OnSetEditText = [this](TCustomDataGrid*, int col, int row, const std::string& text) {
        GridSetEditText(col, row, text);
    };
    FGrid->OnSetGridData = [this](TCustomDataGrid* popup, int col, int, const std::string& data) {
        GridOpenVector(popup, col, data);
    };
    FGrid->OnGetGridData = [this](TCustomDataGrid* popup, int col, int row, std::string& data) {
        GridAcceptVector(popup, col, row, data);
    };
    FGrid->OnUserButtonClick = [this](TCustomDataGrid*, int col, int row, std::string& data, bool& accept) {
        GridColorButton(col, row, data, accept);
    };
}

// Stores the text of a single-value cell. Empty text passes 0 together with a false flag, so it
// differs from a typed 0. Position, azimuth and elevation fall to the default branch, since
// GridAcceptVector stores them.
void TEngViewLights::GridSetEditText(int col, int row, const std::string& text)
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    TLightState* state = light->States()->GetItem(row - 1);
    if (!state)
        return;
    try {
        switch (col) {
        case scDuration:
        case scRadius:
        case scAngle:
            FView.SetDoubleValue(state->Param(StateColumns[col].Token), text.empty() ? 0 : SafeStrToFloat(text),
                                 !text.empty(), 0);
            break;
        case scColour:
            FView.SetIntValueNoUnit(state->Param("LightColour"), text.empty() ? 0 : SafeStrToHex(text), !text.empty());
            break;
        case scTransition: {
            // The value is the item's place less one: "vyp" at 1 gives 0 and "zap" at 2 gives 1.
            // The blank item and unknown text give 0 with a false flag.
            int position = -1;
            for (int i = 0; i < 3; ++i)
                if (text == QCoreApplication::translate("TFrmEngView", TransitionItems[i]).toStdString())
                    position = i;
            FView.SetIntValueNoUnit(state->Param("Transition"), std::max(position - 1, 0), position - 1 >= 0);
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& error) {
        // The text is converted before the setter is called, so a failed conversion leaves the
        // parameter untouched.
        ShowException(error);
    }
}

void TEngViewLights::GridOpenVector(TCustomDataGrid* popup, int col, const std::string& data)
{
    effectgrid::OpenVectorGrid(FGrid, col, popup, data);
    popup->Columns().Items(0)->SetWidth(col == scPosition ? 24 : 40);
}

// Takes the three components from the popup's second column, stores them and hands the cell its
// new text. If one component is filled, the empty ones are stored as 0; if none is, the cell
// becomes "()".
void TEngViewLights::GridAcceptVector(TCustomDataGrid* popup, int col, int row, std::string& data)
{
    if (Updating())
        return;
    TLight* light = SelectedLight();
    TLightState* state = light ? light->States()->GetItem(row - 1) : nullptr;
    std::string texts[3];
    double numbers[3];
    bool anyText = false;
    try {
        // All three texts are converted before any is stored, so a bad third number cannot leave a
        // half-changed vector.
        for (int i = 0; i < 3; ++i) {
            texts[i] = Trim(popup->Cells(1, i + 1));
            numbers[i] = texts[i].empty() ? 0 : SafeStrToFloat(texts[i]);
            anyText = anyText || !texts[i].empty();
        }
    } catch (const std::exception& error) {
        // A text that is no number leaves the cell and the parameter as they were.
        ShowException(error);
        return;
    }
    if (state)
        for (int i = 0; i < 3; ++i)
            FView.SetIndexedDoubleValue(state->Param(StateColumns[col].Token), i, numbers[i], anyText, 0);
    data = anyText ? "(" + texts[0] + ", " + texts[1] + ", " + texts[2] + ")" : "()";
}

void TEngViewLights::GridColorButton(int col, int, std::string& data, bool& accept)
{
    // Refused from the start, so another column, a cancelled dialog and an exception all keep the
    // old cell.
    accept = false;
    if (col != scColour)
        return;
    try {
        // The file keeps alpha, red, green, blue; the dialog works in the system's blue-green-red order.
        TColorValue color = ReverseRGB(static_cast<TColorValue>(data.empty() ? 0 : SafeStrToHex(data)));
        if (!ChooseColor(color))
            return;
        // Turned back to the file's order. Eight digits keep leading zeros, as in 00FF8000 for an
        // alpha of 0.
        data = Format("%.8X", ReverseRGB(color));
        accept = true;
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TEngViewLights::BtnAddLightStateClick()
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    // The values follow the column order, and "()" is the text VectorText gives for an unset
    // vector.
    FGrid->AppendDataRow({QString(), QString(), QString("()"), QString(), QString("()"), QString("()"), QVariant(),
                          QString()});
    FDelState->setEnabled(true);
    light->States()->Add();
    FView.SetModified();
}

void TEngViewLights::BtnDelLightStateClick()
{
    TLight* light = SelectedLight();
    if (Updating() || !light)
        return;
    const int row = FGrid->Row();
    TLightState* state = light->States()->GetItem(row - 1);
    if (!FGrid->HasData() || !state)
        return;
    // The state is looked up before anything is removed, and its pointer must not be used after
    // this call.
    light->States()->Delete(state);
    FGrid->DeleteDataRow(row);
    FDelState->setEnabled(FGrid->HasData());
    FView.SetModified();
}
