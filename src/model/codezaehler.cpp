#include "model/codezaehler.h"

#include <algorithm>
#include <cstddef>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/zeitraster.h"

namespace {

struct TextStelle {
    int nr;
    int zeile;
};

// The texts of the substitution kinds 1 to 9; any other kind takes
// "Sonstige Massnahmen".
constexpr TextStelle kZaehlerTexte[] = {
    {22271, 1},  // 1 "Lehrerreserve"
    {22271, 2},  // 2 "Mehrarbeit bezahlt"
    {22271, 3},  // 3 "Mehrarbeit unbezahlt"
    {22200, 1},  // 4 "Entfall"
    {22271, 4},  // 5 "Betreuung"
    {22271, 6},  // 6 "Verlegung"
    {22271, 7},  // 7 "Stillarbeit"
    {22135, 2},  // 8 "Offene Vertretungen"
    {22232, 1},  // 9 "eigenverantwortliches Arbeiten"
};
constexpr TextStelle kSonstige{22271, 8};
constexpr TextStelle kFreisetzungen{22136, 2};
constexpr TextStelle kVeranstaltung{22164, 1};

std::string Text(TextStelle stelle) { return LinguaText(stelle.nr, stelle.zeile); }

}  // namespace

std::string CCodeWert::GetText(char modus) const
{
    return modus == '+' ? ZaehlerCodeText(static_cast<unsigned char>(m_cCode)) : AbsenzCodeText(m_cCode);
}

void CCodeZaehler::Reset()
{
    m_aWerte.clear();
    m_aPeriodenSummen.assign(static_cast<std::size_t>(std::max(TheZeitraster().m_nStundenProTag, 0)) + 1, 0);
}

std::uint16_t* CCodeZaehler::Add(std::int32_t wert, char code, int periode)
{
    const auto eintrag =
        std::find_if(m_aWerte.begin(), m_aWerte.end(), [code](const CCodeWert& w) { return w.m_cCode == code; });
    if (eintrag != m_aWerte.end()) {
        eintrag->m_nWert += wert;
    } else {
        m_aWerte.push_back(CCodeWert{wert, code});
    }
    if (periode < 0 || static_cast<std::size_t>(periode) >= m_aPeriodenSummen.size()) return nullptr;
    std::uint16_t& summe = m_aPeriodenSummen[static_cast<std::size_t>(periode)];
    summe = static_cast<std::uint16_t>(summe + wert);
    return &summe;
}

void CCodeZaehler::AddAll(const CCodeZaehler& other)
{
    for (const CCodeWert& wert : other.m_aWerte) Add(wert.m_nWert, wert.m_cCode, 0);
}

int CCodeZaehler::Summe() const
{
    int summe = 0;
    for (const CCodeWert& wert : m_aWerte) summe += wert.m_nWert;
    return summe;
}

std::string ZaehlerCodeText(int code)
{
    if (code >= 1 && code <= static_cast<int>(std::size(kZaehlerTexte))) {
        return Text(kZaehlerTexte[static_cast<std::size_t>(code - 1)]);
    }
    return Text(kSonstige);
}

std::string AbsenzCodeText(char code)
{
    if (code == '-') return Text(kFreisetzungen);
    if (code == '+') return Text(kVeranstaltung);
    if (const CElListe* gruende = TheDaten().GetListe('W')) {
        for (const auto& grund : gruende->Elemente()) {
            if (grund->IsGeloescht()) continue;
            const char erster = grund->m_aMerkmale.empty() ? ' ' : static_cast<char>(grund->m_aMerkmale.front());
            if (erster == code) return grund->m_strLangname;
        }
    }
    return "???";
}
