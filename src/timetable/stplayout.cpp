#include "timetable/stplayout.h"

#include <algorithm>
#include <cstdlib>

#include "base/zeichenmittel.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stplup.h"
#include "timetable/stpminutenskala.h"
#include "timetable/stpziehen.h"
#include "timetable/stpzelle.h"
#include "timetable/fenster_stpeinst.h"

CStpLayout::CStpLayout(CStp& stp)
    : m_pEinstFenster(std::make_unique<CFensterStpEinst>()), m_pStp(&stp), m_nLayoutCode(stp.GetLayoutCode())
{
}

CStpLayout::~CStpLayout()
{
    if (m_pLupe != nullptr) m_pLupe->SetLayout(nullptr);
    // A comparison this layout started ends with it.
    if (m_bVergleichAn) SetComparison(false);
    // The link may still know this layout as the one it answers for.
    CStpVergleich::LayoutWeg(*this);
    CloseSettingsWindow();
}

int CStpLayout::FindSeite(int seite)
{
    const int spaltenStart = m_nSpaltenProSeite;
    const int zeilenStart = std::max(m_nZeilenProSeite, 1);
    const bool elemente = m_pStp->GetLayoutCode() == 11;
    std::vector<CStpEl*> durchlauf{m_pElement};
    if (elemente) durchlauf = m_apAuswahl;

    int nummer = 0;
    for (CStpEl* element : durchlauf) {
        m_nSpaltenProSeite = spaltenStart;
        if (elemente) {
            m_pElement = element;
            ElementAufbauen();
        }
        for (int c = 1; c <= m_nSpalten; c += m_nSpaltenProSeite) {
            if (c + m_nSpaltenProSeite - 1 > m_nSpalten) m_nSpaltenProSeite = m_nSpalten - c + 1;
            m_nErsteSpalte = c;
            m_nErsteZeile = 1;
            SammleLeereZeilen();
            int r = 1;
            while (r <= m_nZeilen) {
                int gezaehlt = 0;
                int z = r;
                for (; z <= m_nZeilen && gezaehlt < zeilenStart; ++z) {
                    if (!IstLeereZeile(z - 1)) ++gezaehlt;
                }
                const int ende = z - 1;
                if (gezaehlt > 0 && ++nummer == seite) {
                    m_nErsteZeile = r;
                    m_nZeilenProSeite = ende - r + 1;
                    return nummer;
                }
                r = ende + 1;
            }
        }
        if (elemente && m_pStp->HatFlag(CStp::kLegendenBlatt) && ++nummer == seite) return kLegendenSeite;
    }
    // No such sheet: the layout is left as the walk found it.
    m_nSpaltenProSeite = spaltenStart;
    m_nZeilenProSeite = zeilenStart;
    m_nErsteSpalte = 1;
    m_nErsteZeile = 1;
    return nummer;
}

void CStpLayout::SetDruckBereich(int links, int oben, int rechts, int unten, int modus)
{
    if (modus == kBereichPassend) {
        const int breite = rechts - links - m_nKopfBreite;
        const int hoehe = std::abs(oben - unten) - m_nKopfHoehe;
        const auto passend = [](int platz, int zelle, int gesamt) {
            return std::max(1, std::min(gesamt, zelle > 0 ? platz / zelle : gesamt));
        };
        m_nSpaltenProSeite = passend(breite, m_nZellBreite, m_nSpalten);
        m_nZeilenProSeite = passend(hoehe, m_nZellHoehe, m_nZeilen);
    }
    Ausdehnung();
}

void CStpLayout::Ausdehnung()
{
    m_nBreite = m_nKopfBreite + m_nSpaltenProSeite * m_nZellBreite;
    m_nHoehe = m_nKopfHoehe + m_nZeilenProSeite * m_nZellHoehe;
}

void CStpLayout::SammleLeereZeilen()
{
    m_aLeereZeilen.clear();
    if ((m_nFlags & kDrucken) == 0 || TheMinutenEinstellungen().m_bMinutenModus ||
        !m_pStp->HatFlag(CStp::kLeereZeilenWeg)) {
        return;
    }
    const int letzte = std::min(m_nSpalten, m_nErsteSpalte + m_nSpaltenProSeite - 1);
    for (int z = 1; z <= m_nZeilen; ++z) {
        bool leer = true;
        for (int s = m_nErsteSpalte; s <= letzte && leer; ++s) leer = !ZelleHatInhalt(z, s);
        if (leer) m_aLeereZeilen.push_back(z);
    }
}

bool CStpLayout::IstLeereZeile(int i) const
{
    return std::find(m_aLeereZeilen.begin(), m_aLeereZeilen.end(), m_nErsteZeile + i) != m_aLeereZeilen.end();
}

void CStpLayout::MinutenAusdehnung()
{
    if (!TheMinutenEinstellungen().m_bMinutenModus) return;
    const int groesse = (m_Minuten.nBis - m_Minuten.nVon) * m_pStp->m_nGroesseJe50 / 50;
    if (m_pStp->m_bMinutenZeilen) m_nHoehe = groesse + m_nKopfHoehe;
    else m_nBreite = groesse + m_nKopfBreite;
    if (m_pMinutenSkala == nullptr) return;
    if (m_Minuten.nBis <= m_Minuten.nVon) {
        // No span of the sheet: the whole range.
        SetMinuteExtent();
        return;
    }
    // The sheet's span of minutes is the window the minute cells are drawn in.
    CStpMinutenSkala& skala = *m_pMinutenSkala;
    const int m0 = std::max<int>(m_pStp->m_nErsteMinute, TheZeitraster().m_nTagBeginn);
    skala.m_nErsterOffset = std::max(skala.m_nVorErstemTag, m_Minuten.nVon - m0);
    m_nSichtMinuten = m_Minuten.nBis - m_Minuten.nVon;
    skala.m_nLetzterOffset = skala.m_nErsterOffset + m_nSichtMinuten;
    m_nMinutenAusdehnung = groesse + (m_pStp->m_bMinutenZeilen ? m_nKopfHoehe : m_nKopfBreite);
    CalcDayMinuteRanges();
}

void CStpLayout::SetZeitbereich(int vonTag, int bisTag)
{
    m_nVonTag = vonTag;
    m_nBisTag = bisTag;
}

void CStpLayout::NameVergessen()
{
    m_strName.clear();
    m_bNameGeaendert = true;
}

void CStpLayout::ElementAufbauen() {}

std::string CStpLayout::ZellText(int, int) const { return {}; }

std::string CStpLayout::KopfText(bool, int index) const { return std::to_string(index); }

std::string CStpLayout::KopfFeldText(const std::string& feldText) const
{
    if (!feldText.empty() || m_pElement == nullptr) return feldText;
    return m_pElement->GetText(1);
}


void CStpLayout::Zeichnen(CZeichenflaeche& flaeche) const
{
    // Drawing fills and prepares the cells: the layout a print page stands
    // on is its own, never a constant one.
    auto& layout = const_cast<CStpLayout&>(*this);
    CStpZeichner(*m_pStp, layout, flaeche).DrawStp();
}
