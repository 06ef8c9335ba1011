#include "settings/zrbearbeitung.h"

#include "base/meldung.h"
#include "base/progmodus.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "settings/zrpruefung.h"
#include "substitution/tavero.h"

namespace {

constexpr int kMeldungOptimierung = -1000501;  // 10005 line 1
constexpr int kRechtModus = 130;

bool VertretungsModus() { return HDocUmgebung().IsVertretungsModus(); }

}  // namespace

CZrBearbeitung::CZrBearbeitung()
    : m_pArbeit(std::make_unique<CZeitraster>(TheZeitraster())), m_Allg(*m_pArbeit)
{
    m_Pausen.Laden(*m_pArbeit);
    m_Vtr.LoadVtrFlags(*m_pArbeit);
    m_bRecht = CDbTabUser::HatRecht(kRecht, 0, kRechtModus) != 0;
    m_Allg.m_bEditierbar = m_bRecht;
    m_Pausen.m_bEditierbar = m_bRecht;
    m_Vtr.m_bEditierbar = m_bRecht;
}

CZrBearbeitung::~CZrBearbeitung() = default;

bool CZrBearbeitung::MitAllgemein() { return !VertretungsModus(); }

bool CZrBearbeitung::MitTage()
{
    return !VertretungsModus() && !CProgModus::IsLightModus() &&
           (GetZeitrasterSchalter().bTagesZeiten || TheDaten().GetLandCode() == "IE");
}

CZrTage& CZrBearbeitung::TageAnlegen()
{
    if (!m_pTage) {
        m_pTage = std::make_unique<CZrTage>();
        m_pTage->m_bEditierbar = m_bRecht;
    }
    return *m_pTage;
}

bool CZrBearbeitung::FeldAenderung()
{
    if (!HDocUmgebung().IsOptimierungAktiv()) return true;
    Zuruecksetzen();
    ShowMeldung(kMeldungOptimierung);
    return false;
}

void CZrBearbeitung::Zuruecksetzen()
{
    m_pArbeit->Copy(TheZeitraster());
    m_Allg.Laden();
    m_Allg.m_bModified = false;
    m_Pausen.Laden(*m_pArbeit);
    m_Pausen.m_bModified = false;
    m_Vtr.LoadVtrFlags(*m_pArbeit);
    m_Vtr.m_bModified = false;
    if (m_pTage) m_pTage->m_bModified = false;
    if (m_fnAuffrischen) m_fnAuffrischen();
}

int CZrBearbeitung::SaveZeitraster()
{
    m_eFehlerSeite = Seite::Keine;
    if (CDbTabUser::CheckRecht(kRecht, 0) == 0) return 0;
    CZeitraster& arbeit = *m_pArbeit;
    if (PruefeZeitraster(0, arbeit) != 0) {
        m_eFehlerSeite = Seite::Allgemein;
        return 0;
    }
    if (m_pTage) {
        for (int tag = 1; tag <= arbeit.m_nTage; ++tag) {
            if (PruefeZeitraster(tag, arbeit) != 0) {
                m_pTage->m_nTag = tag;
                m_eFehlerSeite = Seite::Tage;
                return 0;
            }
        }
    }
    const bool vtrModus = VertretungsModus();
    bool geaendert = false;
    if (!vtrModus) {
        const int grunddaten = m_Allg.ApplyGrunddaten();
        if (grunddaten < 0) {
            m_eFehlerSeite = Seite::Allgemein;
            return 0;
        }
        geaendert = grunddaten == 1;
        if (m_Pausen.m_bGeoeffnet) geaendert = m_Pausen.ApplyPausen(arbeit) || geaendert;
    }
    geaendert = m_Vtr.IsModified() || geaendert;
    if (m_pTage) geaendert = m_pTage->IsModified() || geaendert;
    if (!geaendert) return 1;

    if (HDocUmgebung().IsOptimierungAktiv()) {
        Zuruecksetzen();
        ShowMeldung(kMeldungOptimierung);
        return 1;
    }
    CDaten& daten = TheDaten();
    if (!vtrModus) {
        daten.ApplyZeitraster(1);
        // A new first school day moves every date's weekday.
        if (arbeit.GetErsterWochentag() != TheZeitraster().GetErsterWochentag()) TheTavero().Reset(CTavero::kResetNeu);
        TheZeitraster().Copy(arbeit);
    }
    m_Allg.m_bModified = false;
    m_Pausen.m_bModified = false;
    m_Vtr.m_bModified = false;
    if (m_fnBeschaeftigt) m_fnBeschaeftigt(true);
    {
        const CDbAktionsKlammer aktion(kAktion);
        if (!aktion.Erlaubt()) {
            if (m_fnBeschaeftigt) m_fnBeschaeftigt(false);
            return 0;
        }
        if (!vtrModus) daten.ApplyZeitraster(2);
        // Gap: no rule says what fills the internal clipboard of copied cells,
        // so there is none to empty here.
        m_Vtr.StoreVtrFlags(TheZeitraster());
    }
    MarkDokumentGeaendert();
    if (m_fnBeschaeftigt) m_fnBeschaeftigt(false);
    // The working copy follows the grid as it was built anew.
    arbeit.Copy(TheZeitraster());
    m_Allg.Laden();
    m_Pausen.Laden(arbeit);
    m_Vtr.LoadVtrFlags(arbeit);
    return 1;
}
