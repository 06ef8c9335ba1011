#include "values/monatskonto.h"

#include <algorithm>
#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "model/le.h"
#include "model/schuljahrhilfen.h"
#include "values/levtrkonto.h"

namespace {

constexpr std::uint32_t kKontoTitelFormat = 0xF7000003;
constexpr std::uint32_t kKontoZeile = 0xFE000001;

}  // namespace

std::unique_ptr<CMonatsKonto> CMonatsKonto::FuerMonat(CLe& lehrer, int monat)
{
    const int erster = MonthStartDay(monat);
    auto konto = std::make_unique<CMonatsKonto>(lehrer, erster);
    konto->m_nMonat = monat;
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int von = std::max(erster, jahr.m_Beginn.GetTag());
    const int bis = std::min(erster + CTagInfo(erster).m_nMonatsLaenge - 1, jahr.m_Ende.GetTag());
    for (int tag = von; tag <= bis; ++tag) {
        const int schulwoche = CTagInfo(tag).m_nSchulwoche;
        if (konto->m_aWochen.empty() || konto->m_aWochen.back().m_nSchulwoche != schulwoche) {
            CDatum anfang = CDatum::FromTag(tag);
            anfang.ToWochenAnfang();
            konto->m_aWochen.emplace_back(anfang.GetTag(), anfang.GetTag() + 6, schulwoche, 0);
        }
        ++konto->m_aWochen.back().m_nTageImMonat;
    }
    return konto;
}

CLe* CMonatsKonto::GetLehrer() const { return dynamic_cast<CLe*>(m_pElement); }

void CMonatsKonto::Rechnen(int /*art*/, int /*option*/)
{
    const auto* lehrer = dynamic_cast<const CLe*>(m_pElement);
    if (lehrer == nullptr) return;
    m_nVertretungen = lehrer->MonatsZaehler(1, kKontoMonat, m_nMonatsTag);
    m_nAbzug = lehrer->MonatsZaehler(2, kKontoMonat, m_nMonatsTag);
}

CMonatsKontenBericht::CMonatsKontenBericht(const CMonatsKonten& konten, const CSeitenLayout* layout,
                                           const CSchrift* schrift)
    : CBericht(layout, schrift), m_Konten(konten)
{
    SetSeitenText("Seite %3d");
}

void CMonatsKontenBericht::Aufbauen()
{
    const int titelGruppe = Teil(0, 4);
    SetTeilFormat(titelGruppe, 0, 1, kKontoTitelFormat);
    const int titel = NeueZelle(titelGruppe);
    SetZellFormat(titel, 150, 0x2);
    std::string text = LinguaText(21007, 6);
    if (!m_Konten.empty()) {
        const int ymd = CDatum::FromTag(m_Konten.front()->GetMonatsTag()).GetYmd();
        text += " " + std::to_string(ymd / 100 % 100) + "/" + std::to_string(ymd / 10000);
    }
    SetText(titel, text);
    m_nZeilen = Teil(1, 1);
    m_aZellen.clear();
    for (int i = 0; i < 3; ++i) m_aZellen.push_back(NeueZelle(m_nZeilen));
}

void CMonatsKontenBericht::Abschliessen()
{
    for (const auto& konto : m_Konten) {
        if (konto == nullptr) continue;
        SetText(m_aZellen[0], konto->GetElement().m_strName);
        SetText(m_aZellen[1], std::to_string(konto->m_nVertretungen));
        SetText(m_aZellen[2], std::to_string(konto->m_nAbzug));
        NeueZeile(m_nZeilen, kKontoZeile);
    }
}
