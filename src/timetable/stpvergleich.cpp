#include "timetable/stpvergleich.h"

#include <utility>

#include "base/programm.h"

namespace {

struct CStpVergleichHaken {
    using Typ = std::shared_ptr<IStpVergleich>;
};

std::shared_ptr<IStpVergleich>& StpVergleichPartner() { return TheDienste().Wert<CStpVergleichHaken>(); }

}  // namespace

void SetStpVergleich(std::unique_ptr<IStpVergleich> vergleich) { StpVergleichPartner() = std::move(vergleich); }

bool& StpVergleichOptionD()
{
    static bool optionD = false;
    return optionD;
}

int CStpVergleich::Starten(int modus, CStpLayout& layout)
{
    IStpVergleich* partner = StpVergleichPartner().get();
    return partner != nullptr ? partner->Starten(modus, layout) : 0;
}

int CStpVergleich::VergleicheElement(const std::string& name, int option)
{
    IStpVergleich* partner = StpVergleichPartner().get();
    return partner != nullptr ? partner->VergleicheElement(name, option) : 0;
}

int CStpVergleich::SendModus(int modus)
{
    IStpVergleich* partner = StpVergleichPartner().get();
    return partner != nullptr ? partner->SendModus(modus) : -1;
}

int CStpVergleich::SetGridSize(int zeilen, int spalten)
{
    IStpVergleich* partner = StpVergleichPartner().get();
    return partner != nullptr ? partner->SetGridSize(zeilen, spalten) : -1;
}

void CStpVergleich::SetPosition(int zeile, int spalte)
{
    if (IStpVergleich* partner = StpVergleichPartner().get()) partner->SetPosition(zeile, spalte);
}

void CStpVergleich::LayoutWeg(const CStpLayout& layout)
{
    if (IStpVergleich* partner = StpVergleichPartner().get()) partner->LayoutWeg(layout);
}
