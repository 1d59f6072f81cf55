/*
 * Holds the parameters of two injectors as direct children of the engine and writes them out
 * grouped by parameter. TInjectors creates the shared sizes and types plus two TInjector objects,
 * each of which registers its own feed rates, limits and water valve variance. A type change
 * reaches an injector through the callbacks on the types array, or through a lookup by feed rate
 * token. That type then picks the feed rate that counts for GetUsed and for Save.
 */
#include "model/Injectors.h"

#include "format/CfgFile.h"
#include "model/Catalogue.h"
#include "support/Exception.h"
#include "support/Strings.h"
#include "support/Units.h"

namespace {

const char* const InjectorTypeNames[] = {"0", "1"};
// Only the first limit is a pressure; the other two are plain numbers.
const TValueSpec LimitValues[] = {
    {vttDouble, cbPressure, puPsi, smConvert},
    {vttDouble, 0, 0, smConvert},
    {vttDouble, 0, 0, smConvert},
};
constexpr TSimValType SizeTypes[] = {vttInt};
constexpr TConvFamily SizeFamilies[] = {cbDistance};
constexpr TConvType SizeUnits[] = {duMillimeters};
constexpr TSaveMeasure SizeRules[] = {smAlways};

}  // namespace

TInjector::TInjector(TSimObjBase* engine, int number) : FNumber(number)
{
    const std::string exhaust = Format("Injector%dFeedRateMultiplier%s", number, "Exhaust");
    const std::string live = Format("Injector%dFeedRateMultiplier%s", number, "Live");
    // The ids interleave by injector: number 1 gives 277 and 278, number 2 gives 279 and 280. The
    // variance ids 281 and 282 follow directly, so a number 3 would collide with them.
    FFeedRateExhaust = new TSimObj(engine, exhaust, 2 * number + 275, true, vttDouble, 0, 0, smNever);
    FFeedRateLive = new TSimObj(engine, live, 2 * number + 276, true, vttDouble, 0, 0, smNever);
    FLimits = new TSimObjArray(engine, Format("InjectorLimits%d", number), number + 307, true, 0, {});
    AddCatalogueValues(FLimits, LimitValues);
    FWaterValveVariance = new TSimObj(engine, Format("Injector%dWaterValveVariance", number), number + 280, true,
                                      vttDouble, 0, 0, smNever);
}

bool TInjector::GetUsed() const
{
    // Only the feed rate of the current type counts; a value under the other token does not make
    // the injector used.
    return FLimits->IsUsed() || GetFRM()->IsUsed() || FWaterValveVariance->IsUsed();
}

TSimObjBase* TInjector::QueryValueByName(std::string_view name)
{
    // A feed rate match switches FType, so this is not a plain query. Whichever comes last, this
    // or TypeChanged, decides the type.
    if (FFeedRateExhaust->HasName(name)) {
        FType = itExhaustSteam;
        return FFeedRateExhaust;
    }
    if (FFeedRateLive->HasName(name)) {
        FType = itLiveSteam;
        return FFeedRateLive;
    }
    if (FLimits->HasName(name))
        return FLimits;
    if (FWaterValveVariance->HasName(name))
        return FWaterValveVariance;
    return nullptr;
}

TInjectors::TInjectors(TSimObjBase* engine)
{
    FSizes = new TSimObjArray(engine, "InjectorSizes", 275, true, 2,
                              {.types = SizeTypes, .families = SizeFamilies, .units = SizeUnits, .rules = SizeRules});
    FTypes = new TSimObjArray(engine, "InjectorTypes", 276, 2, TNames(InjectorTypeNames), true);
    // The callbacks capture this object's address, so it must stay in place while the type values
    // can change.
    FTypes->GetValue(0)->SetOnChange([this](TSimValue* value) { TypeChanged1(value); });
    FTypes->GetValue(1)->SetOnChange([this](TSimValue* value) { TypeChanged2(value); });
    FInjector1 = std::make_unique<TInjector>(engine, 1);
    FInjector2 = std::make_unique<TInjector>(engine, 2);
}

TInjector* TInjectors::GetItem(int index) const
{
    switch (index) {
    case 0:
        return FInjector1.get();
    case 1:
        return FInjector2.get();
    default:
        return nullptr;
    }
}

int TInjectors::GetCount() const
{
    // Injector 2 is asked first: if it alone is used the count is still 2, and Save passes
    // injector 1 along as well.
    if (FInjector2->GetUsed())
        return 2;
    return FInjector1->GetUsed() ? 1 : 0;
}

TSimObjBase* TInjectors::QueryValueByName(std::string_view name)
{
    if (TSimObjBase* found = FInjector1->QueryValueByName(name))
        return found;
    return FInjector2->QueryValueByName(name);
}

void TInjectors::TypeChanged1(TSimValue* value)
{
    FInjector1->TypeChanged(value->GetEnumVal());
}

void TInjectors::TypeChanged2(TSimValue* value)
{
    FInjector2->TypeChanged(value->GetEnumVal());
}

void TInjectors::Save(TCfgFile* file, int indent, bool blankLineAfter) const
{
    const int count = GetCount();
    // Without a used injector nothing is written, not even assigned sizes or the blank line.
    if (count == 0)
        return;
    FSizes->Save(file, indent, false);
    FTypes->Save(file, indent, false);
    FInjector1->GetFRM()->Save(file, indent, false);
    if (count == 2)
        FInjector2->GetFRM()->Save(file, indent, false);
    FInjector1->GetWaterValveVariance()->Save(file, indent, false);
    if (count == 2)
        FInjector2->GetWaterValveVariance()->Save(file, indent, false);
    FInjector1->GetLimits()->Save(file, indent, false);
    if (count == 2)
        FInjector2->GetLimits()->Save(file, indent, false);
    if (blankLineAfter)
        file->WriteLn(0);
}
