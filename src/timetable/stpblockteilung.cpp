#include "timetable/stpblockteilung.h"

#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

void CStpBlockTeilung::Init(CStpLayout& layout)
{
    const int behalten1 = m_nBehalten1;
    const int behalten2 = m_nBehalten2;
    *this = CStpBlockTeilung();
    m_nBehalten1 = behalten1;
    m_nBehalten2 = behalten2;
    m_pLayout = &layout;
    m_pStp = &layout.GetStp();
    m_nStart1 = 1;
    m_nStart2 = 1;
    if (!Ausgabe() || m_pStp->m_nFormat <= 10) return;
    const int zeilenGroesse = m_pStp->m_nNachZeilen;
    int spaltenGroesse = m_pStp->m_nNachSpalten;
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        // The minute timetable has one interval: the columns of layouts 11 and 30.
        const int code = layout.GetLayoutCode();
        if (code == 11 || code == 30) {
            if (spaltenGroesse > 0) {
                m_nSpaltenBlock = spaltenGroesse;
                m_nSpaltenBloecke = (layout.m_nSpaltenProSeite - 1) / spaltenGroesse;
                m_nSpaltenBloeckeAlle = (layout.m_nSpalten - 1) / spaltenGroesse;
            }
            return;
        }
        spaltenGroesse = 0;
    }
    if (zeilenGroesse > 0) {
        m_nZeilenBlock = zeilenGroesse;
        m_nZeilenBloeckeAlle = (layout.m_nZeilen - 1) / zeilenGroesse;
        m_nZeilenBloecke = (layout.m_nZeilenProSeite - 1) / zeilenGroesse;
    }
    if (spaltenGroesse > 0) {
        m_nSpaltenBlock = spaltenGroesse;
        m_nSpaltenBloecke = (layout.m_nSpaltenProSeite - 1) / spaltenGroesse;
        m_nSpaltenBloeckeAlle = (layout.m_nSpalten - 1) / spaltenGroesse;
    }
}

bool CStpBlockTeilung::Ausgabe() const
{
    return m_pLayout != nullptr && (m_pLayout->m_nFlags & (CStpLayout::kDrucken | CStpLayout::kHtml)) != 0;
}

int CStpBlockTeilung::RowBlockIndex(int zeile, int option) const
{
    if (m_nZeilenBloecke == 0 || m_nZeilenBlock <= 0 || !Ausgabe()) return 0;
    if (option == 1) return (zeile - 1) / m_nZeilenBlock;
    return (zeile - m_pLayout->CountLeftOutRows(zeile) - 1) / m_nZeilenBlock;
}

int CStpBlockTeilung::ColBlockIndex(int spalte) const
{
    if (m_nSpaltenBloecke == 0 || m_nSpaltenBlock <= 0 || !Ausgabe()) return 0;
    return (spalte - 1) / m_nSpaltenBlock;
}

int CStpBlockTeilung::IsColBlockStart(int spalte) const
{
    if (m_nSpaltenBloecke == 0 || m_nSpaltenBlock <= 0 || !Ausgabe()) return 0;
    return spalte > m_nSpaltenBlock && (spalte - 1) % m_nSpaltenBlock == 0 ? 1 : 0;
}

int CStpBlockTeilung::IsRowBlockStart(int zeile) const
{
    if (m_nZeilenBloecke == 0 || m_nZeilenBlock <= 0 || !Ausgabe()) return 0;
    const int r = zeile - m_pLayout->CountLeftOutRows(zeile);
    return r > m_nZeilenBlock && (r - 1) % m_nZeilenBlock == 0 ? 1 : 0;
}
