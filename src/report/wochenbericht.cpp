#include "report/wochenbericht.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/minutentext.h"
#include "base/schriftkontext.h"
#include "base/statusleiste.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/modellglobale.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "report/liste.h"

namespace {

constexpr std::uint32_t kWochenTeil = 0xF7000000;
constexpr std::uint32_t kWochenZeile = 0xFE000000;
constexpr int kWochenTitelText = 21007;
constexpr int kWochenSollIst = 6076;
constexpr int kWochenFach = 6023;
constexpr int kWochenSumme = 6062;
constexpr int kWochenFortschritt = 8087;
constexpr int kWochenHaltenElement = 12;
constexpr int kWochenHaltenFach = 3;

// The range of one school week, or of the days from first to last.
CZeitbereich WochenBereich(int von, int bis)
{
    CZeitbereich bereich;
    bereich.m_Von.Set(von, 0);
    bereich.m_Bis.Set(bis, 0);
    bereich.Recount();
    return bereich;
}

}  // namespace

CWochenBericht::CWochenBericht(CWochenFenster fenster)
    : CBericht(nullptr, &fenster.schrift), m_Fenster(std::move(fenster))
{
    Beginn(liste::kSeitenNrUntenRechts);
    SetSeitenText("Seite %3d");
    if (m_Fenster.nSpaltenBreite > 0) m_nSpaltenBreite = m_Fenster.nSpaltenBreite;
    m_nErsteWoche = CTagInfo(m_Fenster.nVonTag).m_nSchulwoche;
    m_nLetzteWoche = CTagInfo(m_Fenster.nBisTag).m_nSchulwoche;
}

int CWochenBericht::WochenProSeite(int seitenBreite, int zeichenBreite, int fachBreite, int spaltenBreite)
{
    if (zeichenBreite <= 0) return 1;
    const int wochen = (seitenBreite - (fachBreite + 2) * zeichenBreite) / (zeichenBreite * (spaltenBreite + 2)) - 4;
    return std::max(wochen, 1);
}

std::string CWochenBericht::WertText(int wert, bool halbe, bool minuten)
{
    if (minuten) return MinutesToText(wert);
    std::string text = std::to_string(wert / 10);
    if (halbe) text += wert % 10 != 0 ? ".5" : ".0";
    return text;
}

void CWochenBericht::Aufbauen()
{
    // The subject column is as wide as the longest subject name.
    m_nFachBreite = 0;
    if (const CElListe* faecher = TheDaten().GetListe('F')) {
        for (int i = 0; i < faecher->GetSize(); ++i) {
            if (const CElement* fach = faecher->GetAt(i)) {
                m_nFachBreite = std::max(m_nFachBreite, static_cast<int>(Utf8Zeichenzahl(fach->m_strName)));
            }
        }
    }
    Layout().CopyFrom(m_Fenster.seite);
    CSchrift schrift = Schrift();
    const std::unique_ptr<CSchriftKontext> kontext = schrift.CreateInfoDC();
    schrift.Select(*kontext, 0);
    m_nWochenProSeite =
        WochenProSeite(Layout().GetSeitenBreite(), schrift.m_nZeichenBreite, m_nFachBreite, m_nSpaltenBreite);

    // Part 0: the title, a blank line after it.
    m_nTitel = Teil(0, kWochenTeil | 4);
    SetTeilFormat(m_nTitel, 0, 1, kWochenTeil | 0x002);
    const int titel = NeueZelle(m_nTitel);
    SetText(titel, LinguaText(kWochenTitelText, 8) + " - " + LinguaText(kWochenSollIst, m_Fenster.bIst ? 2 : 1));

    // Part 1: the element's short and long name, a blank line before.
    m_nElementBand = Teil(1, kWochenTeil | 1);
    SetTeilFormat(m_nElementBand, 1, 0, kWochenTeil | 0x001);
    m_nElementKurz = NeueZelle(m_nElementBand);
    SetZellFormat(m_nElementKurz, 10, 0x400000);
    m_nElementLang = NeueZelle(m_nElementBand);
    SetZellFormat(m_nElementLang, 30, 0x400000);

    // Part 2, framed: the week headings over the subject lines.
    m_nKopf = Teil(2, kWochenTeil | 8);
    m_nRumpf = Teil(2, kWochenTeil | 1);
    SetTeilFormat(m_nRumpf, 0, 0, kWochenTeil | 0x010);
    m_aKopfZellen.clear();
    m_aZellen.clear();
    const auto spalte = [this](int breite, std::uint32_t format) {
        const int kopf = NeueZelle(m_nKopf);
        SetZellFormat(kopf, breite, format);
        m_aKopfZellen.push_back(kopf);
        const int zelle = NeueZelle(m_nRumpf);
        SetZellFormat(zelle, breite, format);
        m_aZellen.push_back(zelle);
    };
    spalte(m_nFachBreite + 1, 0x400000 | 0x40000);
    for (int i = 0; i <= m_nWochenProSeite; ++i) spalte(m_nSpaltenBreite, 0x400000 | 0x40000 | 0x1000);
    SetText(m_aKopfZellen[0], LinguaText(kWochenFach, 1));
    WochenKoepfe(m_nErsteWoche, std::min(m_nErsteWoche + m_nWochenProSeite - 1, m_nLetzteWoche));
}

void CWochenBericht::WochenKoepfe(int von, int bis)
{
    // Week numbers over the chunk's weeks, nothing over the columns beyond
    // its last week; "Summe" over the sum column in the last chunk.
    for (int i = 0; i < m_nWochenProSeite; ++i) {
        const int woche = von + i;
        SetText(m_aKopfZellen[static_cast<std::size_t>(i + 1)], woche <= bis ? std::to_string(woche) : std::string());
    }
    SetText(m_aKopfZellen.back(), bis == m_nLetzteWoche ? LinguaText(kWochenSumme, 2) : std::string());
}

void CWochenBericht::ElementZeile(const CStpEl& element, bool seitenWechsel)
{
    SetText(m_nElementKurz, element.m_strName);
    SetText(m_nElementLang, element.m_strLangname);
    NeueZeile(m_nElementBand, kWochenZeile | (seitenWechsel ? 0x103 : 0x101), kWochenHaltenElement);
}

int CWochenBericht::Wert(const CStpEl& element, const CElement& fach, const std::vector<CUnt*>& unterrichte,
                         int woche) const
{
    CZeitbereich bereich;
    bereich.SetWeek(woche);
    int wert = 0;
    for (CUnt* unt : unterrichte) {
        if (!unt->HasPaarInKoppZeile(&element, &fach, 0)) continue;
        if (!m_Fenster.bIst) {
            wert += unt->GetStunden10();
            continue;
        }
        std::vector<CUntStd*> gehalten;
        unt->CollectStunden(&bereich, gehalten);
        for (const CUntStd* stunde : gehalten) wert += stunde->IstHalb() ? 5 : 10;
    }
    return wert;
}

void CWochenBericht::Abschliessen()
{
    const CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr || m_nRumpf == 0) return;
    const bool jeSeite = (m_Fenster.nDruckOptionen & CWochenFenster::kElementJeSeite) != 0;
    const bool nurMarkiert = (m_Fenster.nDruckOptionen & CWochenFenster::kNurMarkiert) != 0;
    const bool aktMarkiert =
        m_Fenster.pAktElement != nullptr && (m_Fenster.pAktElement->m_nFlags1 & CElement::kMarkiert) != 0;
    const int anzahlFaecher = faecher->GetSize();
    const CZeitbereich ganz = WochenBereich(m_Fenster.nVonTag, m_Fenster.nBisTag);

    CStatusLeiste* leiste = GetModellStatusLeiste();
    StartProgress(leiste, static_cast<int>(m_Fenster.elemente.size()), kWochenFortschritt);
    int schritt = 0;
    for (const CWochenFenster::Eintrag& eintrag : m_Fenster.elemente) {
        ++schritt;
        CStpEl* element = eintrag.element;
        if (element == nullptr || eintrag.eintraege == 0 || (element->m_nFlags1 & CElement::kNichtDrucken) != 0) continue;
        if (nurMarkiert && !aktMarkiert) continue;
        StepProgress(leiste, schritt, element->m_strName);

        ElementZeile(*element, jeSeite);
        NeueZeile(m_nElementBand, kWochenZeile | 0x001);

        // The subjects the element has a lesson of, with both in one
        // coupling line.
        std::vector<CUnt*> alle;
        element->GetUnterrichteMitKlasse(alle, &ganz, 0);
        std::vector<const CElement*> zeilenFaecher;
        for (int f = 0; f < anzahlFaecher; ++f) {
            const CElement* fach = faecher->GetAt(f);
            if (fach == nullptr) continue;
            const bool hat = std::any_of(alle.begin(), alle.end(),
                                         [&](const CUnt* unt) { return unt->HasPaarInKoppZeile(element, fach, 0); });
            if (hat) zeilenFaecher.push_back(fach);
        }
        m_aZeilenSummen.assign(zeilenFaecher.size(), 0);

        for (int von = m_nErsteWoche; von <= m_nLetzteWoche; von += m_nWochenProSeite) {
            const int bis = std::min(von + m_nWochenProSeite - 1, m_nLetzteWoche);
            const bool letzter = bis == m_nLetzteWoche;
            if (von != m_nErsteWoche) ElementZeile(*element, false);
            m_aSpaltenSummen.assign(static_cast<std::size_t>(m_nWochenProSeite), 0);
            WochenKoepfe(von, bis);
            // The lessons of each week of the chunk.
            std::vector<std::vector<CUnt*>> wochen(static_cast<std::size_t>(bis - von + 1));
            for (int w = von; w <= bis; ++w) {
                CZeitbereich woche;
                woche.SetWeek(w);
                element->GetUnterrichteMitKlasse(wochen[static_cast<std::size_t>(w - von)], &woche, 0);
            }
            for (m_nFach = 0; m_nFach < static_cast<int>(zeilenFaecher.size()); ++m_nFach) {
                const CElement& fach = *zeilenFaecher[static_cast<std::size_t>(m_nFach)];
                SetText(m_aZellen[0], fach.m_strName);
                for (int w = von; w <= bis; ++w) {
                    const auto spalte = static_cast<std::size_t>(w - von);
                    const int wert = Wert(*element, fach, wochen[spalte], w);
                    SetText(m_aZellen[spalte + 1], WertText(wert, m_Fenster.bHalbe, m_Fenster.bMinuten));
                    m_aSpaltenSummen[spalte] += wert;
                    m_aZeilenSummen[static_cast<std::size_t>(m_nFach)] += wert;
                }
                if (letzter) {
                    SetText(m_aZellen.back(), WertText(m_aZeilenSummen[static_cast<std::size_t>(m_nFach)],
                                                       m_Fenster.bHalbe, m_Fenster.bMinuten));
                }
                NeueZeile(m_nRumpf, kWochenZeile | 0x141 | (m_nFach == 0 ? 0x010 : 0), kWochenHaltenFach);
            }
            // The sum line.
            SetText(m_aZellen[0], LinguaText(kWochenSumme, 2));
            for (int w = von; w <= bis; ++w) {
                const auto spalte = static_cast<std::size_t>(w - von);
                SetText(m_aZellen[spalte + 1], WertText(m_aSpaltenSummen[spalte], m_Fenster.bHalbe, m_Fenster.bMinuten));
            }
            if (letzter) {
                int gesamt = 0;
                for (const int summe : m_aZeilenSummen) gesamt += summe;
                SetText(m_aZellen.back(), WertText(gesamt, m_Fenster.bHalbe, m_Fenster.bMinuten));
            }
            NeueZeile(m_nRumpf, kWochenZeile | 0x001);
        }
    }
    HideProgress(leiste);
}
