// A print job of the timetable window: the minute-mode check, the report,
// the element choice and the print selection, and the end of the job that
// gives the window back its layout. HTML output takes the same road with
// the print choice skipped.
#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/minuteneinstellungen.h"
#include "model/stpel.h"
#include "report/infoausgabe.h"
#include "timetable/klassengruppe.h"
#include "timetable/stp.h"
#include "timetable/stpbericht.h"
#include "timetable/stpdis.h"
#include "timetable/stpdruckbericht.h"
#include "timetable/stplayout.h"

namespace {

// "Kein Element (ohne Kennzeichen N - nicht drucken) ausgewählt"
constexpr int kStpJobKeinElement = 10049;
// "Im Minut-Status kann Druck-Format 92 nicht gedruckt werden"
constexpr int kStpJobMinutenFormat = 10052;

int& StpJobZaehler()
{
    static int zaehler = 0;
    return zaehler;
}

bool StpJobUebersicht(const CStpLayout& layout)
{
    const int code = layout.GetLayoutCode();
    return code == 20 || code == 30;
}

// The shown element and, for a class of a class group, every other class
// whose group list holds the whole group text.
void StpJobElementUndGruppe(CStpEl* gezeigt, CElementPtrListe& liste)
{
    liste.m_apElemente.push_back(gezeigt);
    const auto* kla = dynamic_cast<const CKla*>(gezeigt);
    const std::string gruppe = kla != nullptr ? kla->GetGruppe({}) : std::string();
    if (gruppe.empty()) return;
    CKlassenGruppe gruppen;
    gruppen.NaechsteKlasse(gruppe, CKlassenGruppe::kNeuBeginnen);
    while (CKla* weitere = gruppen.NaechsteKlasse(gruppe, CKlassenGruppe::kNaechste)) {
        if (weitere != kla && !liste.Contains(weitere)) liste.m_apElemente.push_back(weitere);
    }
}

}  // namespace

bool CStpDis::CheckPrintFormat() const
{
    if (!TheMinutenEinstellungen().m_bMinutenModus || m_Stp.m_nFormat != 92) return true;
    ShowMeldung(kStpJobMinutenFormat);
    return false;
}

bool CStpDis::DrucktSelbst() const { return m_Stp.m_nFormat <= 30; }

bool CStpDis::PreparePrintJob()
{
    if (!CheckPrintFormat()) return false;
    if (m_Stp.m_nFormat > 90 && m_Stp.m_nFormat < 1000) {
        m_pBericht = ErstelleStpListenBericht(m_Layout, &m_Stp.m_SeitenLayout, &m_Stp.m_aSchriften[CStp::kBasisSchrift]);
    } else {
        m_pBericht = m_Layout.CreateReport();
    }
    if (!m_pBericht) return false;
    m_nJobNummer = ++StpJobZaehler();
    const bool ohneLeere = m_Stp.HatFlag(CStp::kLeereZeilenWeg);
    const bool weiter = ChoosePrintElements();
    m_Stp.SetFlag(CStp::kLeereZeilenWeg, ohneLeere);
    if (!weiter) m_pBericht.reset();
    return weiter;
}

bool CStpDis::ChoosePrintElements()
{
    CElListe* gezeigteListe = m_Layout.m_pListe;
    CStpEl* gezeigt = m_Layout.m_pElement;
    if (gezeigteListe == nullptr || gezeigteListe->GetSize() == 0) return false;
    const char art = gezeigteListe->m_cArt;
    // A new list has no kind yet: the first job fills it.
    if (!m_Stp.m_pDruckListe) m_Stp.m_pDruckListe = std::make_unique<CElementPtrListe>();
    CElementPtrListe& liste = *m_Stp.m_pDruckListe;

    const bool ausgabe = InfoAusgabeZiel().has_value();
    const bool kopie = InfoZwischenablage();
    const bool info = HDocUmgebung().IsInfoModus();
    // A list never filled is filled also for a print without asking.
    const bool neu = liste.GetArt() == 0;
    if (neu || (!m_bOhneDruckDialog && (liste.GetArt() != art || info || liste.m_apElemente.size() == 1))) {
        liste.SetArt(art);
        liste.m_apElemente.clear();
        if (m_Stp.m_nFormat > 11) {
            for (const auto& element : gezeigteListe->Elemente()) liste.m_apElemente.push_back(element.get());
        } else if (gezeigt != nullptr) {
            StpJobElementUndGruppe(gezeigt, liste);
        }
    }
    if (ausgabe) {
        liste.m_apElemente.clear();
        if (gezeigt != nullptr) liste.m_apElemente.push_back(gezeigt);
    }

    m_Layout.m_nFlags |= CStpLayout::kDrucken;
    CDruckWahl wahl;
    wahl.bTrennlinie = m_Stp.HatFlag(CStp::kTrennlinie);
    wahl.bHtml = ausgabe || kopie;
    bool bestaetigt = true;
    if (!(info || ausgabe || kopie || m_bOhneDruckDialog) && m_fnDruckWahl) bestaetigt = m_fnDruckWahl(liste, wahl);
    if (ausgabe || kopie) wahl.bHtml = true;
    // HTML keeps the empty rows.
    if (wahl.bHtml) m_Stp.SetFlag(CStp::kLeereZeilenWeg, false);

    CDaten& daten = TheDaten();
    if (gezeigt != nullptr) daten.SetAktElement(gezeigt);
    m_pBericht->Layout() = m_Stp.m_SeitenLayout;
    // The format's background picture, perhaps just chosen in the dialog.
    m_pBericht->SetHintergrund(m_Stp.GetBild());
    if (wahl.bHtml) m_Layout.m_nFlags |= CStpLayout::kHtml;
    else m_Layout.m_nFlags &= ~CStpLayout::kHtml;
    if (!bestaetigt) {
        m_Layout.m_nFlags &= ~(CStpLayout::kDrucken | CStpLayout::kHtml);
        return false;
    }

    SetPrintSelection(kAuswahlSetzen);
    m_Stp.SetFlag(CStp::kTrennlinie, wahl.bTrennlinie);
    m_Layout.m_apAuswahl.clear();
    for (CElement* element : liste.m_apElemente) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element); stpEl != nullptr && stpEl->m_cArt == art) {
            m_Layout.m_apAuswahl.push_back(stpEl);
        }
    }
    if (StpJobUebersicht(m_Layout)) m_Layout.BuildElementList(0);

    const std::vector<CStpEl*> elemente = m_Layout.m_apAuswahl;
    if (elemente.empty()) {
        if (!ausgabe) ShowMeldung(kStpJobKeinElement);
        EndPrintJob();
        return false;
    }
    // One page entry per element and week: a dated single timetable with
    // print-every-week prints each week of the format's range.
    int wochen = 1;
    const bool jedeWoche = m_Stp.HatFlag(CStp::kWochenModus) && m_Stp.m_nFormat <= 10 && !wahl.bHtml;
    if (jedeWoche && m_Stp.m_nBisTag >= m_Stp.m_nVonTag && m_Stp.m_nVonTag > 0) {
        wochen = (m_Stp.m_nBisTag - m_Stp.m_nVonTag + 1 + 6) / 7;
    }
    m_nWochen = wochen;
    m_nBereichVon = m_Stp.m_nVonTag;
    m_aDruckElemente.clear();
    for (CStpEl* element : elemente) m_aDruckElemente.insert(m_aDruckElemente.end(), static_cast<std::size_t>(wochen), element);
    m_nDruckElemente = static_cast<int>(m_aDruckElemente.size());

    if (!m_Stp.HatFlag(CStp::kVergleichsMarke)) m_Layout.m_pLetztesElement = nullptr;
    m_Layout.Fill();
    if (wahl.bHtml) {
        if (m_Stp.m_nFormat == 94) return m_pBericht->StartHtml(m_Stp.m_strName) != 0;
        if (DrucktSelbst()) m_Layout.ExportHtml(*m_pBericht);
        EndPrintJob();
        return false;
    }
    if (m_Stp.m_nFormat > 30) {
        m_Layout.m_nSpaltenProSeite = m_Layout.m_nSpalten;
        m_Layout.m_nZeilenProSeite = m_Layout.m_nZeilen;
    }
    return true;
}

void CStpDis::SetPrintSelection(int flags)
{
    CLayoutZustand& z = m_Gespeichert;
    if ((flags & kAuswahlSetzen) != 0) {
        if (!z.bGesetzt) {
            z = {m_Layout.m_pElement, m_Layout.m_nSpalten, m_Layout.m_nZeilen, m_Layout.m_nSpaltenProSeite,
                 m_Layout.m_nZeilenProSeite, m_Layout.m_nBreite, m_Layout.m_nHoehe, m_Layout.m_nErsteSpalte,
                 m_Layout.m_nErsteZeile, m_Layout.m_nVonTag, m_Layout.m_nBisTag, m_Layout.m_apAuswahl,
                 m_Stp.m_nVonTag, m_Stp.m_nBisTag, true};
        }
        if (m_Stp.m_nVonTag > 0) m_Layout.SetZeitbereich(m_Stp.m_nVonTag, m_Stp.m_nBisTag);
        m_Layout.m_nErsteZeile = 1;
        m_Layout.m_nErsteSpalte = 1;
        return;
    }
    if (!z.bGesetzt) return;
    m_Layout.m_pElement = z.pElement;
    m_Layout.m_nSpalten = z.nSpalten;
    m_Layout.m_nZeilen = z.nZeilen;
    m_Layout.m_nSpaltenProSeite = z.nSpaltenProSeite;
    m_Layout.m_nZeilenProSeite = z.nZeilenProSeite;
    m_Layout.m_nBreite = z.nBreite;
    m_Layout.m_nHoehe = z.nHoehe;
    m_Layout.m_nErsteSpalte = z.nErsteSpalte;
    m_Layout.m_nErsteZeile = z.nErsteZeile;
    m_Layout.m_apAuswahl = z.apAuswahl;
    if (z.nVonTag > 0) m_Layout.SetZeitbereich(z.nVonTag, z.nBisTag);
    // The format keeps its own stored range: the window's shown range is
    // not written into it.
    m_Stp.m_nVonTag = z.nStpVonTag;
    m_Stp.m_nBisTag = z.nStpBisTag;
    z = {};
}

void CStpDis::EndPrintJob()
{
    m_aDruckElemente.clear();
    m_nDruckElemente = 0;
    m_nWochen = 1;
    m_nBereichVon = 0;
    const bool gesetzt = m_Gespeichert.bGesetzt;
    m_Layout.m_nFlags &= ~(CStpLayout::kDrucken | CStpLayout::kHtml);
    m_bOhneDruckDialog = false;
    if (!gesetzt) {
        if (StpJobUebersicht(m_Layout)) m_Layout.BuildElementList(0);
        return;
    }
    SetPrintSelection(0);
    if (StpJobUebersicht(m_Layout)) m_Layout.BuildElementList(0);
    m_Layout.m_pLetztesElement = nullptr;
    m_Layout.Fill();
    if (m_fnNeuZeichnen) m_fnNeuZeichnen();
}

std::unique_ptr<CBericht> CStpDis::BerichtAbgeben() { return std::move(m_pBericht); }
