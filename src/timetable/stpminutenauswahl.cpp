#include "timetable/stpminutenauswahl.h"

#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrtagdef.h"
#include "timetable/stpzelle.h"

namespace {

constexpr int kAuswahlScrollSchritt = 60;

int AuswahlVorzeichen(int wert) { return wert > 0 ? 1 : wert < 0 ? -1 : 0; }

bool AuswahlHatUnt(const CStpZelle* zelle) { return zelle != nullptr && !zelle->m_apUnt.empty() && zelle->m_apUnt.front() != nullptr; }

}  // namespace

CStpMinutenAuswahl::CStpMinutenAuswahl(IStpMinutenRaster& raster, const SStpMinutenFormat& format)
    : m_Raster(raster), m_Format(format)
{
}

int CStpMinutenAuswahl::SlotFlags(const CStpZelle* zelle) const
{
    if (zelle == nullptr) return 0;
    const CZrStunde* zr = TheZeitraster().GetStunde(zelle->m_nStunde);
    return zr != nullptr ? zr->m_nFlags : 0;
}

void CStpMinutenAuswahl::MinutenAuswahl(int* pdx, int* pdy, const SStpKlick* klick, int flags)
{
    m_pDx = pdx;
    m_pDy = pdy;
    m_pKlick = klick;
    const int selZeile = m_Raster.ErsteZeile() + m_Raster.SelZeile() - 1;
    const int selSpalte = m_Raster.ErsteSpalte() + m_Raster.SelSpalte() - 1;
    m_bSelUnt = AuswahlHatUnt(m_Raster.Zelle(selZeile, selSpalte));
    m_nAr = *pdx;
    m_nAc = *pdy;
    m_nSr = 0;
    m_nSc = 0;
    m_nZeile = selZeile + *pdx;
    m_nSpalte = selSpalte + *pdy;
    m_pZiel = m_Raster.Zelle(m_nZeile, m_nSpalte);

    if ((flags & kAnKlick) != 0 && klick != nullptr) {
        MinutenAusPunkt();
    } else if (*pdx != 0 && *pdy == 0) {
        m_nSr = AuswahlVorzeichen(*pdx);
        if (m_Format.bZeilen) {
            ZumNaechstenUnt();
        } else {
            ZurMinute();
        }
    } else if (*pdx == 0 && *pdy != 0) {
        m_nSc = AuswahlVorzeichen(*pdy);
        if (m_Format.bZeilen) {
            ZurMinute();
        } else {
            ZumNaechstenUnt();
        }
    }
    if (*pdx != 0 || *pdy != 0) MinutenSichtbar();
}

int CStpMinutenAuswahl::MinutenSchritt(int schritt)
{
    for (bool geschritten = false;; geschritten = true) {
        m_pZiel = m_Raster.Zelle(m_nZeile, m_nSpalte);
        if (m_pZiel != nullptr && geschritten) return 1;
        int& position = m_Format.bSpalten ? m_nSpalte : m_nZeile;
        int& schritte = m_Format.bSpalten ? *m_pDy : *m_pDx;
        const int anzahl = m_Format.bSpalten ? m_Raster.Spalten() : m_Raster.Zeilen();
        if (position + schritt < 1 || position + schritt > anzahl) return 0;
        position += schritt;
        schritte += schritt;
    }
}

void CStpMinutenAuswahl::ZumTagesAnfang()
{
    for (;;) {
        const CStpZelle* zelle = m_Raster.Zelle(m_nZeile, m_nSpalte);
        if (zelle != nullptr && (SlotFlags(zelle) & CZrStunde::kErsteTag) != 0) return;
        if (MinutenSchritt(-1) == 0) return;
    }
}

void CStpMinutenAuswahl::ZurMinute()
{
    const int minute = m_Raster.AktMinute();
    ZumTagesAnfang();
    while (const CStpZelle* zelle = m_Raster.Zelle(m_nZeile, m_nSpalte)) {
        const int beginn = zelle->m_nMinuteVon;
        if ((SlotFlags(zelle) & CZrStunde::kLetzteTag) != 0 || beginn + zelle->m_nMinuteLaenge > minute ||
            beginn >= minute) {
            return;
        }
        if (MinutenSchritt(+1) == 0) return;
    }
}

void CStpMinutenAuswahl::ZumNaechstenUnt()
{
    if (AuswahlHatUnt(m_pZiel) || (m_bSelUnt && m_pZiel != nullptr && m_pZiel->m_nMinuteLaenge != 0)) return;
    for (;;) {
        m_nZeile += m_nSr;
        m_nSpalte += m_nSc;
        m_nAr += m_nSr;
        m_nAc += m_nSc;
        if (m_nZeile < 1 || m_nSpalte < 1 || m_nZeile > m_Raster.Zeilen() || m_nSpalte > m_Raster.Spalten()) {
            *m_pDx = 0;
            *m_pDy = 0;
            return;
        }
        CStpZelle* zelle = m_Raster.Zelle(m_nZeile, m_nSpalte);
        if (zelle != nullptr && zelle->m_nMinuteLaenge != 0 && AuswahlHatUnt(zelle)) {
            m_pZiel = zelle;
            *m_pDx = m_nAr;
            *m_pDy = m_nAc;
            return;
        }
    }
}

void CStpMinutenAuswahl::MinutenAusPunkt()
{
    if (m_pKlick == nullptr) return;
    const int skala = m_Format.nSkala > 0 ? m_Format.nSkala : 1;
    const int versatz = m_Format.bSpalten ? m_pKlick->x - m_Format.nX0 : m_pKlick->y - m_Format.nY0;
    const int minute = versatz * 50 / skala + m_Raster.ErsteMinute();

    if (m_Format.nLayout > 10) {
        const CZeitraster& raster = TheZeitraster();
        const CZrTagDef* erster = raster.GetTagDef(m_Format.nErsterTag);
        for (int tag = m_Format.nErsterTag; tag <= m_Format.nLetzterTag && erster != nullptr; ++tag) {
            int von = 0;
            int bis = 0;
            const CZrTagDef* def = raster.GetTagDef(tag);
            if (def == nullptr || !m_Raster.TagBereich(tag, von, bis) || minute < von || minute > bis) continue;
            const int p = def->m_nErsteStunde - erster->m_nErsteStunde + 1;
            if (m_Format.bSpalten) {
                *m_pDy += p - m_nSpalte;
                m_nSpalte = p;
            } else {
                *m_pDx += p - m_nZeile;
                m_nZeile = p;
            }
            break;
        }
    } else {
        while (m_Raster.Zelle(m_nZeile, m_nSpalte) == nullptr) {
            if (MinutenSchritt(-1) == 0) {
                *m_pDx = 0;
                *m_pDy = 0;
                return;
            }
        }
    }
    ZumTagesAnfang();

    for (;;) {
        CStpZelle* zelle = m_Raster.Zelle(m_nZeile, m_nSpalte);
        if (zelle == nullptr) return;
        zelle->m_nZustand &= static_cast<std::uint8_t>(~(CStpZelle::kMinutVorKlick | CStpZelle::kMinutKlick));
        const int beginn = zelle->m_nMinuteVon;
        const int ende = beginn + zelle->m_nMinuteLaenge;
        if (beginn > minute && zelle->m_nMinuteLaenge != 0) {
            // the click lay in the gap before this block
            zelle->m_nZustand |= CStpZelle::kMinutVorKlick;
            return;
        }
        if (beginn <= minute && minute <= ende) {
            const int n = zelle->m_nMinuteSpalten;
            if (!m_Format.bNebeneinander || n < 2) return;
            const int breite = m_Format.nTagBreite / n > 0 ? m_Format.nTagBreite / n : 1;
            const int x = m_pKlick->x - m_Format.nX0;
            const int tagBreite = m_Format.nTagBreite > 0 ? m_Format.nTagBreite : 1;
            if (zelle->m_nMinuteSpalte == ((x % tagBreite + tagBreite) % tagBreite) / breite + 1) return;
        }
        // the day's cells end at its last slot
        if ((SlotFlags(zelle) & CZrStunde::kLetzteTag) != 0) return;
        if (MinutenSchritt(+1) == 0) return;
    }
}

void CStpMinutenAuswahl::MinutenSichtbar()
{
    const CStpZelle* zelle = m_Raster.Zelle(m_Raster.ErsteZeile() + m_Raster.SelZeile() - 1 + *m_pDx,
                                            m_Raster.ErsteSpalte() + m_Raster.SelSpalte() - 1 + *m_pDy);
    if (zelle == nullptr) return;
    const int beginn = zelle->m_nMinuteVon;
    const int ende = beginn + zelle->m_nMinuteLaenge;
    const int v1 = m_Raster.ErsteMinute();
    const int v2 = m_Raster.LetzteMinute();
    int betrag = 0;
    if (beginn < v1) {
        betrag = beginn - v1 <= -kAuswahlScrollSchritt ? beginn - v1 : -kAuswahlScrollSchritt;
    } else if (beginn > v2) {
        betrag = beginn - v2 + kAuswahlScrollSchritt;
    } else if (ende > v2 && v2 - beginn < kAuswahlScrollSchritt) {
        betrag = kAuswahlScrollSchritt;
    }
    if (betrag != 0) m_Raster.ScrollMinuten(betrag);
}
