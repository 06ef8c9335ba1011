// The validity ranges and yearly periods of the whole lesson list.

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/schuljahr.h"
#include "model/untliste.h"

namespace {

// Every lesson the walk NaeUnt visits (the period copies with several
// periods).
template <class F>
std::vector<CUnt*> FuerAlleUnterrichte(CUntListe& liste, F&& aktion)
{
    liste.NaeUnt(CUntListe::kNaeStart);
    std::vector<CUnt*> unterrichte;
    while (CUnt* unt = liste.NaeUnt(CUntListe::kNaeNaechster)) unterrichte.push_back(unt);
    for (CUnt* unt : unterrichte) aktion(*unt);
    return unterrichte;
}

}  // namespace

std::vector<CUnt*> CUntListe::UpdateDates()
{
    CSchuljahr& schuljahr = TheSchuljahr();
    if ((schuljahr.m_nStatus & CSchuljahrBasis::kKalenderGebaut) == 0) schuljahr.BuildKalender();
    if (schuljahr.m_apZeitbereiche.empty()) {
        auto jahr = std::make_unique<CZeitbereich>();
        jahr->m_Von = schuljahr.GetBeginn();
        jahr->m_Bis = schuljahr.GetEnde();
        jahr->SetAllWeekTypes();
        jahr->Recount();
        schuljahr.m_apZeitbereiche.push_back(std::move(jahr));
    }
    // The calendar stays as it is while every lesson gets its range.
    const CZeitbereichZaehlung zaehlung;
    return FuerAlleUnterrichte(*this, [](CUnt& unt) { unt.UpdateZeitbereich(); });
}

void CUntListe::RebuildZeitbereiche()
{
    CSchuljahr& schuljahr = TheSchuljahr();
    schuljahr.m_nStatus &= static_cast<std::uint8_t>(~CSchuljahrBasis::kKalenderGebaut);
    // No lesson may keep a range that is about to go; deleted lessons,
    // which get no new one, keep none.
    const auto vergessen = [](CUnt& unt) {
        unt.m_pZeitbereich = nullptr;
        if (unt.m_GruBereiche.has_value()) {
            for (auto& eintrag : *unt.m_GruBereiche) eintrag.second = nullptr;
        }
    };
    for (const auto& unt : Unterrichte()) vergessen(*unt);
    for (const auto& unt : Kopien()) vergessen(*unt);
    schuljahr.DeleteZeitraeume();
    schuljahr.m_apZeitbereiche.reserve(10);
    schuljahr.m_pAktuellerBereich = nullptr;
    UpdateDates();
}

void CUntListe::CalcJahresStunden(int vonTag, int bisTag)
{
    std::vector<CUnt*> unterrichte;
    FuerAlleUnterrichte(*this, [&unterrichte](CUnt& unt) {
        unt.m_nJahresStunden = 0;
        unt.m_nZustand3 &= static_cast<std::uint8_t>(~CUnt::kZ3HalbeJahresStunde);
        unterrichte.push_back(&unt);
    });
    CZeitbereich stueck;
    for (int beginn = vonTag; beginn > 0 && beginn <= bisTag;) {
        // The first chunk ends with the week of the first day; every further
        // chunk is one whole week; each is cut at the last day.
        CDatum ende = CDatum::FromTag(beginn);
        ende.ToWochenEnde();
        const int bis = std::min(ende.GetTag(), bisTag);
        stueck.m_Von = CDatum::FromTag(beginn);
        stueck.m_Bis = CDatum::FromTag(bis);
        stueck.SetAllWeekTypes();
        stueck.Recount();
        for (CUnt* unt : unterrichte) unt->AddJahresStunden(stueck);
        beginn = bis + 1;
    }
}
