#include "planning/minutstundewerte.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/programm.h"
#include "model/unt.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"

namespace {

struct CMinutStundeDialogHaken {
    using Typ = MinutStundeDialogFn;
};

MinutStundeDialogFn& MinutStundeDialog()
{
    return TheDienste().Wert<CMinutStundeDialogHaken>();
}

int& MinutStundeLetzteFlags()
{
    static int flags = 0;
    return flags;
}

// v limited to [unten, oben]; v itself when oben lies below unten.
int MinutStundeKlemmen(int wert, int unten, int oben)
{
    if (oben < unten) return wert;
    return std::clamp(wert, unten, oben);
}

}  // namespace

void SetMinutStundeDialog(MinutStundeDialogFn dialog) { MinutStundeDialog() = std::move(dialog); }

bool RunMinutStundeDlg(CMinutStundeWerte& werte, int& flags)
{
    const MinutStundeDialogFn& dialog = MinutStundeDialog();
    if (!dialog || !dialog(werte)) return false;
    flags = werte.Flags();
    MinutStundeLetzteFlags() = flags;
    return true;
}

int LetzteMinutStundeFlags() { return MinutStundeLetzteFlags(); }

std::vector<CMinutFrei> CMinutStundeWerte::WaehleFreieSpannen(const std::vector<CMinutFrei>& frei, int referenz,
                                                              int benoetigt)
{
    std::array<CMinutFrei, 3> platz{};
    for (const CMinutFrei& s : frei) {
        const std::size_t seite = s.nBeginn < referenz ? 0 : 1;
        const CMinutFrei& b = platz[seite];
        const bool naeher = std::abs(s.nBeginn - referenz) < std::abs(b.nBeginn - referenz);
        if ((naeher && s.nLaenge >= benoetigt) || (!naeher && b.nLaenge < benoetigt && s.nLaenge > b.nLaenge)) {
            platz[seite] = s;
        } else if (s.nLaenge > platz[2].nLaenge) {
            platz[2] = s;
        }
    }
    std::vector<CMinutFrei> ergebnis;
    for (const CMinutFrei& s : platz) {
        if (s.nLaenge > 0) ergebnis.push_back(s);
    }
    return ergebnis;
}

bool CMinutStundeWerte::Oeffnen(const std::vector<CMinutFrei>& frei, int referenz, int benoetigt)
{
    const CMinutTag tag = CMinutStp::GetTag(m_nTag);
    m_nTagVon = tag.nBeginn;
    m_nTagBis = tag.nEnde;
    if (const CZrTagDef* def = TheZeitraster().GetTagDef(m_nTag)) m_strTag = def->m_strName;
    m_aFrei = WaehleFreieSpannen(frei, referenz, benoetigt);
    if (m_aFrei.size() > 2) m_aFrei.resize(2);
    if (m_nBeginn == 0 && !m_aFrei.empty()) {
        m_nBeginn = m_aFrei[0].nBeginn;
        m_nLaenge = std::min(benoetigt, m_aFrei[0].nLaenge);
        if (m_aFrei[0].nLaenge < benoetigt && m_aFrei.size() > 1) {
            m_nBeginn = m_aFrei[1].nBeginn;
            m_nLaenge = std::min(benoetigt, m_aFrei[1].nLaenge);
        }
    }
    if (m_nLaenge == 0) {
        ShowMeldung(10038, m_strTag);
        return false;
    }
    return true;
}

bool CMinutStundeWerte::Oeffnen(const CPDlgMinut& grid)
{
    if (m_nTag == 0) {
        const CZrStunde* stunde = grid.GetSlotRecord(grid.GetAktStunde());
        m_nTag = stunde != nullptr ? stunde->m_nTag : 1;
    }
    int referenz = m_nBeginn;
    CPDlgZellInfo zelle;
    if (grid.GetAktStunde() > 0 && grid.m_nAktZeile < grid.GetZeilenBenutzt()) {
        const CPDlgFeld& feld = grid.Feld(grid.m_nAktZeile, grid.GetAktStunde());
        if (feld.nMinLaenge > 0 || feld.nMinBeginn > 0) referenz = feld.nMinBeginn;
    }
    int benoetigt = CMinutStp::StdLaenge();
    // The length stored last for the lesson (in minutes).
    if (const CUnt* unt = grid.GetFirstUnt(); unt != nullptr && unt->m_pMinStd != nullptr && unt->m_pMinStd->m_nSpanne > 0) {
        benoetigt = unt->m_pMinStd->m_nSpanne;
    }
    std::vector<CMinutFrei> frei;
    if (grid.GetZeilenBenutzt() > CPDlgMinut::kUntZeile) {
        for (int slot = 1; slot <= grid.GetPeriodenSpalten(); ++slot) {
            const CPDlgFeld& feld = grid.Feld(CPDlgMinut::kUntZeile, slot);
            if (feld.nMinTag == m_nTag && feld.aMarken[0] == '!') frei.push_back({feld.nMinBeginn, feld.nMinLaenge});
        }
    }
    return Oeffnen(frei, referenz, benoetigt);
}

void CMinutStundeWerte::StartSchritt(int delta)
{
    m_nBeginn = MinutStundeKlemmen(m_nBeginn + 5 * delta, m_nTagVon, m_nTagBis - m_nLaenge);
}

void CMinutStundeWerte::LaengeSchritt(int delta)
{
    m_nLaenge = MinutStundeKlemmen(m_nLaenge + 5 * delta, 5, m_nTagBis - m_nBeginn);
}

void CMinutStundeWerte::StartEingabe(const std::string& text)
{
    const int beginn = TimeTextToMinutes16(text);
    if (m_nTagVon <= beginn && beginn + m_nLaenge <= m_nTagBis) m_nBeginn = beginn;
}

void CMinutStundeWerte::LaengeEingabe(const std::string& text)
{
    const int laenge = TimeTextToMinutes(text);
    if (m_nBeginn + laenge <= m_nTagBis) m_nLaenge = laenge;
}

std::string CMinutStundeWerte::StartText() const { return MinutesToText16(static_cast<std::int16_t>(m_nBeginn)); }
std::string CMinutStundeWerte::LaengeText() const { return MinutesToText(m_nLaenge); }
std::string CMinutStundeWerte::EndeText() const
{
    return MinutesToText16(static_cast<std::int16_t>(m_nBeginn + m_nLaenge));
}

std::string CMinutStundeWerte::FreiText(int n, int feld) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_aFrei.size()) return {};
    const CMinutFrei& s = m_aFrei[static_cast<std::size_t>(n)];
    switch (feld) {
        case 0: return MinutesToText16(static_cast<std::int16_t>(s.nBeginn));
        case 1: return MinutesToText(s.nLaenge);
        default: return MinutesToText16(static_cast<std::int16_t>(s.nBeginn + s.nLaenge));
    }
}

int CMinutStundeWerte::Flags() const
{
    return (m_bKlassenKollision ? kKlassenKollision : 0) | (m_bLehrerKollision ? kLehrerKollision : 0) |
           (m_bRaumKollision ? kRaumKollision : 0);
}
