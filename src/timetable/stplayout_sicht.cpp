// The visible part of a layout: fitting it to an area, the scroll origin,
// the wanted, fitting and partly fitting counts, and the selected cell.

#include <algorithm>
#include <utility>

#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpzelle.h"

namespace {

// The value limited to [low, high]; unchanged when high lies below low.
int SichtClamp(int low, int wert, int high) { return high < low ? wert : std::clamp(wert, low, high); }

// Whole cells of `groesse` in `platz` (every cell when the size is not
// positive), and the same plus a partly visible one, each in 1 .. gesamt.
struct SichtPassend {
    int ganz = 1;
    int teil = 1;
};

SichtPassend SichtPasst(int platz, int groesse, int gesamt)
{
    const int quotient = groesse > 0 ? platz / groesse : gesamt;
    const int obergrenze = std::max(1, gesamt);
    return {std::clamp(quotient, 1, obergrenze), std::clamp(quotient + 1, 1, obergrenze)};
}

}  // namespace

void CStpLayout::FitToWindow(int links, int oben, int rechts, int unten, int flags)
{
    const auto passe = [flags](SichtPassend passend, int& gewuenscht, int& ganz, int& teil) {
        ganz = passend.ganz;
        teil = passend.teil;
        if ((flags & kGewuenschtWird) != 0) {
            ganz = teil = std::max(1, gewuenscht);
        } else {
            gewuenscht = (flags & kPassendWird) != 0 ? ganz : teil;
        }
        return ganz < gewuenscht;
    };
    const bool mehrSpalten = passe(SichtPasst(rechts - links - m_nKopfBreite, m_nZellBreite, m_nSpalten),
                                   m_nSpaltenProSeite, m_nSpaltenPassend, m_nSpaltenTeil);
    m_nFlags = mehrSpalten ? (m_nFlags | kMehrSpalten) : (m_nFlags & ~kMehrSpalten);
    const bool mehrZeilen = passe(SichtPasst(oben - unten - m_nKopfHoehe, m_nZellHoehe, m_nZeilen),
                                  m_nZeilenProSeite, m_nZeilenPassend, m_nZeilenTeil);
    m_nFlags = mehrZeilen ? (m_nFlags | kMehrZeilen) : (m_nFlags & ~kMehrZeilen);
    if ((m_nFlags & kDrucken) == 0 || m_nLayoutCode <= 10) ClampScroll(flags);
    m_nBreite = m_nKopfBreite + m_nZellBreite * m_nSpaltenProSeite;
    m_nHoehe = m_nKopfHoehe + m_nZellHoehe * m_nZeilenProSeite;
    // In the minute timetable the minute window takes the extent along the
    // time axis.
    if (IsMinutenLayout() && m_pMinutenSkala != nullptr && (flags & kGewuenschtWird) == 0) {
        if ((m_nFlags & kZeitQuer) != 0) {
            m_nBreite = rechts - links;
        } else {
            m_nHoehe = oben - unten;
        }
        FitMinuteWindow();
        if ((m_nFlags & kZeitQuer) != 0) {
            m_nHoehe = m_nKopfHoehe + m_nZellHoehe * m_nZeilenProSeite;
        } else {
            m_nBreite = m_nKopfBreite + m_nZellBreite * m_nSpaltenProSeite;
        }
    }
}

bool CStpLayout::TakeGrownMeasures(const CStp& stp)
{
    bool gewachsen = false;
    for (auto [layoutWert, formatWert] : {std::pair{&m_nKopfHoehe, stp.m_nKopfHoehe}, std::pair{&m_nZellHoehe, stp.m_nZeilenHoehe}}) {
        if (formatWert <= *layoutWert) continue;
        *layoutWert = formatWert;
        gewachsen = true;
    }
    return gewachsen;
}

void CStpLayout::ClampScroll(int /*flags*/)
{
    if ((m_nFlags & kDrucken) != 0 && m_nLayoutCode > 10) return;
    m_nErsteZeile = SichtClamp(1, m_nErsteZeile, m_nZeilen - (m_nZeilenPassend - 1));
    m_nErsteZeile = std::max(1, m_nErsteZeile);
    m_nZeilenProSeite = std::max(1, std::min(m_nZeilenProSeite, m_nZeilen - m_nErsteZeile + 1));
    m_nErsteSpalte = SichtClamp(1, m_nErsteSpalte, m_nSpalten - (m_nSpaltenPassend - 1));
    m_nErsteSpalte = std::max(1, m_nErsteSpalte);
    m_nSpaltenProSeite = std::max(1, std::min(m_nSpaltenProSeite, m_nSpalten - m_nErsteSpalte + 1));
    m_nSelZeile = std::clamp(m_nSelZeile, 1, m_nZeilenProSeite);
    m_nSelSpalte = std::clamp(m_nSelSpalte, 1, m_nSpaltenProSeite);
}

void CStpLayout::UpdateScrollFlags()
{
    const auto waehle = [this](int gesamt, int erste, int passend, int teil, int& gewuenscht, int bit) {
        if (passend == teil) return;
        const bool amEnde = gesamt < erste + teil - 1;
        gewuenscht = amEnde ? passend : teil;
        m_nFlags = amEnde ? (m_nFlags & ~bit) : (m_nFlags | bit);
    };
    waehle(m_nSpalten, m_nErsteSpalte, m_nSpaltenPassend, m_nSpaltenTeil, m_nSpaltenProSeite, kMehrSpalten);
    waehle(m_nZeilen, m_nErsteZeile, m_nZeilenPassend, m_nZeilenTeil, m_nZeilenProSeite, kMehrZeilen);
}

CStpZelle* CStpLayout::GetVisibleCell(int zeile, int spalte)
{
    m_nErsteZeile = std::clamp(m_nErsteZeile, 1, std::max(1, m_nZeilen));
    m_nErsteSpalte = std::clamp(m_nErsteSpalte, 1, std::max(1, m_nSpalten));
    return GetCell(m_nErsteZeile + zeile - 1, m_nErsteSpalte + spalte - 1);
}

int CStpLayout::GetVisibleSlot(int zeile, int spalte) const
{
    return GetSlot(m_nErsteZeile + zeile - 1, m_nErsteSpalte + spalte - 1);
}

bool CStpLayout::FindSlotCell(int stunde, int& zeile, int& spalte) const
{
    zeile = 0;
    spalte = 0;
    if (m_nLayoutCode != 1 && m_nLayoutCode != 10) return false;
    const CZrStunde* s = TheZeitraster().GetStunde(stunde);
    if (s == nullptr) return false;
    const int p = FindPeriodIndex(s->m_nPeriode);
    const int d = FindDayIndex(s->m_nTag);
    if (p == 0 || d == 0) return false;
    const int r = (m_nLayoutCode == 1 ? p : d) - m_nErsteZeile + 1;
    const int c = (m_nLayoutCode == 1 ? d : p) - m_nErsteSpalte + 1;
    if (r < 1 || c < 1 || r > m_nZeilenProSeite || c > m_nSpaltenProSeite) return false;
    zeile = r;
    spalte = c;
    return true;
}

void CStpLayout::FixSelection()
{
    ClampScroll(0);
    m_pSelZelle = GetVisibleCell(m_nSelZeile, m_nSelSpalte);
    if (m_pSelZelle == nullptr) {
        // From the top left, down each column, then the next column.
        m_nSuchModus = 1;
        const int spalten = m_nSpaltenProSeite;
        const int zeilen = m_nZeilenProSeite;
        for (int i = 0; i < spalten * zeilen && m_pSelZelle == nullptr; ++i) {
            m_nSelSpalte = i / zeilen + 1;
            m_nSelZeile = i % zeilen + 1;
            m_pSelZelle = GetVisibleCell(m_nSelZeile, m_nSelSpalte);
        }
        if (m_pSelZelle == nullptr) {
            m_nSelZeile = 1;
            m_nSelSpalte = 1;
            return;
        }
    }
    // In the minute timetable the selection remembers its minute.
    if (IsMinutenLayout() && m_pSelZelle->HatUnterrichte()) m_nAuswahlMinute = m_pSelZelle->m_nMinuteVon;
    // A covered cell gives way to the cell that starts its run.
    while ((m_pSelZelle->m_nVerbund & CStpZelle::kGedeckt2) != 0 && m_nSelSpalte > 1) {
        CStpZelle* links = GetVisibleCell(m_nSelZeile, m_nSelSpalte - 1);
        if (links == nullptr) break;
        --m_nSelSpalte;
        m_pSelZelle = links;
        m_nSuchModus = 2;
        if ((links->m_nVerbund & CStpZelle::kDecktFolgende2) != 0) break;
    }
    while ((m_pSelZelle->m_nVerbund & CStpZelle::kGedeckt1) != 0 && m_nSelZeile > 1) {
        CStpZelle* oben = GetVisibleCell(m_nSelZeile - 1, m_nSelSpalte);
        if (oben == nullptr) break;
        --m_nSelZeile;
        m_pSelZelle = oben;
        m_nSuchModus = 2;
        if ((oben->m_nVerbund & CStpZelle::kDecktFolgende1) != 0) break;
    }
    if ((m_nFlags & kWochenModus) != 0) {
        const int tag = m_pSelZelle->m_Datum.GetTag();
        // The header form shows the new day.
        if (tag != m_nLetzterTag && m_fnAuswahl) m_fnAuswahl();
        m_nLetzterTag = tag;
    }
}

void CStpLayout::SetSelection(int zeile, int spalte)
{
    if (zeile >= 1 && zeile <= m_nZeilenPassend) m_nSelZeile = zeile;
    if (spalte >= 1 && spalte <= m_nSpaltenPassend) m_nSelSpalte = spalte;
    ClampScroll(0);
    m_pSelZelle = GetVisibleCell(m_nSelZeile, m_nSelSpalte);
    while (m_pSelZelle == nullptr && (m_nSelZeile > 1 || m_nSelSpalte > 1)) {
        if (m_nSelZeile > 1) --m_nSelZeile;
        else --m_nSelSpalte;
        m_pSelZelle = GetVisibleCell(m_nSelZeile, m_nSelSpalte);
    }
    UpdateScrollFlags();
    // A running comparison is told a new position.
    const Position position{m_nErsteZeile + m_nSelZeile - 1, m_nErsteSpalte + m_nSelSpalte - 1};
    if (VergleichLaeuft() && (position.zeile != m_VergleichPosition.zeile || position.spalte != m_VergleichPosition.spalte)) {
        m_VergleichPosition = position;
        CStpVergleich::SetPosition(position.zeile, position.spalte);
    }
    UpdateLupe();
}

void CStpLayout::ScrollBy(int zeilen, int spalten)
{
    int r = m_nErsteZeile + zeilen;
    while (r > 1 && m_nZeilen < r + m_nZeilenPassend - 1) --r;
    r = std::max(r, 1);
    int c = m_nErsteSpalte + spalten;
    while (c > 1 && m_nSpalten < c + m_nSpaltenPassend - 1) --c;
    c = std::max(c, 1);
    const int dr = r - m_nErsteZeile;
    const int dc = c - m_nErsteSpalte;
    if ((dr == 0 && dc == 0) || GetCell(r, c) == nullptr) return;
    m_nErsteZeile = r;
    m_nErsteSpalte = c;
    SetSelection(m_nSelZeile - dr, m_nSelSpalte - dc);
}

int CStpLayout::ScrollToElement()
{
    int index = -1;
    for (std::size_t i = 0; i < m_aEintraege.size(); ++i) {
        if (m_aEintraege[i].pElement == m_pElement) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0 || (m_nLayoutCode != 20 && m_nLayoutCode != 30)) return -1;
    const auto rolle = [index](int& erste, int& sel, int passend, int gesamt, int sichtbar) {
        const int position = index + 1;
        if (position < erste || position >= erste + sichtbar) {
            erste = index - sel + 2;
            if (erste < 1) {
                sel -= 1 - erste;
                erste = 1;
            }
            const int hoechste = std::max(1, gesamt - passend + 1);
            if (erste > hoechste) {
                sel += erste - hoechste;
                erste = hoechste;
            }
        } else {
            sel = position - erste + 1;
        }
        sel = std::max(1, sel);
    };
    if (m_nLayoutCode == 20) rolle(m_nErsteZeile, m_nSelZeile, m_nZeilenPassend, m_nZeilen, m_nZeilenProSeite);
    else rolle(m_nErsteSpalte, m_nSelSpalte, m_nSpaltenPassend, m_nSpalten, m_nSpaltenProSeite);
    UpdateScrollFlags();
    // The view shows its scroll bars after the fill (a first row or column
    // above 1 shows the bar).
    return index;
}
