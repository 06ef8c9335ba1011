#include "calendar/ui/schuljkalender_schwerp.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "calendar/perfinschwerpunkt.h"
#include "calendar/schwerpunktgruppen.h"
#include "calendar/ui/schuljkalwerte.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"

namespace {

constexpr std::uint32_t kSjKalSchwerpHint = 0x100000;

}  // namespace

CSchuljKalenderSchwerp::CSchuljKalenderSchwerp(QWidget* parent) : CSchuljKalender(parent)
{
    m_Kal.m_bFokusModus = true;
    m_Kal.m_bElementModus = false;
    m_bNurLesen = false;
}

CSchuljKalenderSchwerp::~CSchuljKalenderSchwerp() { m_bZerstoert = true; }

void CSchuljKalenderSchwerp::OnInitialUpdate(CGru* /*gru*/, CMaske* oeffner)
{
    m_nAnzahlFokus = m_pSchwerpunkt != nullptr ? std::clamp(m_pSchwerpunkt->m_nZeitraeume, 0, 16) : 0;
    m_Kal.m_nFokusIndex = m_nAnzahlFokus > 0 ? 0 : -1;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    SetBereich(sj.m_Beginn, sj.m_Ende);
    CSchuljKalender::OnInitialUpdate(nullptr, oeffner);
    // The edited period is the whole school year: every day may join a slice.
    m_Kal.m_Von = sj.m_Beginn;
    m_Kal.m_Bis = sj.m_Ende;
    Steuerelement(kIdInvertieren)->hide();
    Steuerelement(kIdWochenAnzeige)->hide();
    FokusBereicheLaden();
    KalenderAufbauen();
    LegendeAufbauen();
    Layout();
}

void CSchuljKalenderSchwerp::FokusBereicheLaden()
{
    if (m_pSchwerpunkt == nullptr) return;
    for (std::size_t i = 0; i < m_pSchwerpunkt->m_apZeitraeume.size(); ++i) {
        const CGru* gru = m_pSchwerpunkt->m_apZeitraeume[i];
        if (gru == nullptr) continue;
        const int index = static_cast<int>(i);
        m_Kal.FokusTageSetzen(gru->m_Von, gru->m_Bis, index, false);
        for (const CTeilbereich& pause : gru->m_aUnterbrechungen) m_Kal.FokusTageSetzen(pause.m_Von, pause.m_Bis, index, true);
    }
}

void CSchuljKalenderSchwerp::NeuLaden()
{
    if (m_bWochenAnzeige) return;
    FokusBereicheLaden();
    KalenderAufbauen();
}

void CSchuljKalenderSchwerp::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & kSjKalSchwerpHint) == 0) return;
    if (Blatt() != nullptr) Blatt()->SetFokusIndex(m_Kal.m_nFokusIndex);
    NeuLaden();
}

bool CSchuljKalenderSchwerp::GruppenBilden()
{
    CElListe* gruppen = TheDaten().GetListe('G');
    if (m_pSchwerpunkt == nullptr || gruppen == nullptr) return false;
    return SchwerpunktGruppenBilden(*m_pSchwerpunkt, m_Kal, *gruppen);
}

bool CSchuljKalenderSchwerp::SchwerpunktUebernahme()
{
    if (!GruppenBilden()) return false;
    CElListe& gruppen = *TheDaten().GetListe('G');
    SchwerpunktGruppenBenennen(*m_pSchwerpunkt, gruppen);
    gruppen.m_nFlags |= CElListe::kAenderungGruppen;
    TheDaten().AfterLessonChange();
    return true;
}

void CSchuljKalenderSchwerp::OkUebernahme()
{
    SchwerpunktUebernahme();
    if (m_bZerstoert) return;
    if (m_pDoc != nullptr) m_pDoc->SetModifiedFlag();
    Abbrechen();
}

bool CSchuljKalenderSchwerp::BefehlAusfuehren(int id)
{
    switch (id) {
    case kIdUebernahme: SchwerpunktUebernahme(); return true;
    case kIdOk: OkUebernahme(); return true;
    case kIdHilfe:
        // Gap: no rule describes the help file, so Help only records its topic.
        TheDaten().m_nHilfeKontext = kHilfeKontextSchwerp;
        return true;
    default: return CSchuljKalender::BefehlAusfuehren(id);
    }
}
