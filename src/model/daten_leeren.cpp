// Emptying the settings object: the document's data when it is closed, the
// lesson planning records and the planning dialog's working records.

#include "base/land.h"
#include "base/werteinstellungen.h"
#include "model/aktabteilung.h"
#include "model/bandbedingung.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/lesezustand.h"
#include "model/optimiererdienste.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

void CDaten::ArbeitsWerteLeeren()
{
    ClearAktElemente();
    m_pAktUnt = nullptr;
    m_pAktStp = nullptr;
    m_nAktStunde = 0;
    m_nAktMinute = 0;
    m_nModus = 0;
    m_nDatenVersion = 0;
    m_nDatenRevision = 0;
    m_nDatenRevisionGelesen = 0;
    m_nKopfVersion = 0;
    m_nKopfVersionGelesen = 0;
    m_nHtmlFooter = 0;
    m_nHtmlSimpleNav = 0;
    m_bDynamicLoupe = 0;
    m_bAutosizeLoupe = 0;
    m_nHilfeKontext = 0;
    m_bKontextHilfe = 0;
    m_bHilfeUnterdruecken = 0;
    m_bFensterSchliessen = 0;
    m_bNeuesDokument = 0;
}

void CDaten::ClearData()
{
    ArbeitsWerteLeeren();
    SetAktAbteilung(nullptr);
    m_apPeriodenDaten.clear();
    m_apWerte.clear();
    m_apUebersicht1.clear();
    m_apUebersicht2.clear();

    if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->BewertungZuruecksetzen();
    // The planning structures described the lessons just emptied.
    SetPlanVorbereitung(0);
    // Gap: no rule says what reads bit 0 of the reader state word, so it is not kept.
    ResetWertEinstellungen();
    m_nHtmlSimpleNav = 1;
    SetLandKz("");
    SetBundeslandKz("");
    m_strSchulart.clear();
    m_strSchulNummer.clear();
    m_bDaenischeWerte = false;

    ThePeriodenVerw().DeleteAll();
    TheUntListe().DeleteAll();
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->ScreenSetsZuruecksetzen();
    for (const auto& liste : m_apListen) {
        if (liste->m_cArt != 'U') liste->DeleteAll();
    }

    // The pointers to the current objects of the document.
    TheLeseZustand().Clear();
    m_pEinschraenkung = nullptr;

    m_apStpFenster.clear();
    m_apUntFolgen.clear();
    TheKursPlanung().SetAktBand(nullptr);
    m_apAliases.clear();
    m_apEntfernteWahlen.clear();
    TheBandBedingungen().clear();
    m_apFachTagZaehler.clear();

    DeletePDlgListe1();
    DeletePDlgListe2();
    m_apFolgenHilfen.clear();
    m_nKoppZeilenNummer = 0;
    m_pAktUnt = nullptr;
    m_pAktStp = nullptr;
    ClearAktElemente();
    DeletePlanRecords();
    TheUntListe().SetAenderung(CUntListe::kKurswahlen);
}

void CDaten::DeletePlanRecords()
{
    if (const CElListe* klassen = GetListe('K')) {
        for (const auto& element : klassen->Elemente()) {
            if (auto* kla = dynamic_cast<CKla*>(element.get())) kla->m_apPlanSaetze.clear();
        }
    }
    for (const auto& unt : TheUntListe().Unterrichte()) unt->m_apPlanSaetze.clear();
    m_apPlanSaetze.clear();
    DeleteFachTagZaehler();
}

int CDaten::ResetPlanRecords()
{
    const CZeitraster& raster = TheZeitraster();
    const auto stunden = static_cast<std::size_t>(raster.GetStunden() + 1);
    const auto tage = static_cast<std::size_t>(raster.GetTage() + 1);
    for (const auto& satz : m_apPlanSaetze) {
        satz->m_aZaehler.fill(0);
        satz->m_aProStunde.assign(stunden, 0);
        satz->m_aProTag.assign(tage, 0);
    }
    return static_cast<int>(m_apPlanSaetze.size());
}

void CDaten::DeletePDlgListe1() { m_apPDlgListe1.clear(); }

void CDaten::DeletePDlgListe2() { m_apPDlgListe2.clear(); }
