// A run on a copy of the school: the copy, the run in its own context and
// the hand-over of its results and chosen plan to the school.

#include "base/logdatei.h"
#include "model/schule.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/optlauf.h"

COptLauf::COptLauf() = default;

COptLauf::~COptLauf() = default;

bool COptLauf::Kopieren(CSchule& schule, IOptBericht& bericht)
{
    {
        const COptKontextAuswahl kontext(m_Kontext);
        m_pKopie = bericht.SchuleFuerLauf();
    }
    if (m_pKopie == nullptr) return false;
    m_Zuordnung = CSchulZuordnung::Erstellen(*m_pKopie, schule);
    if (!m_Zuordnung) {
        WriteLogLine("COptLauf::Kopieren() the copy does not match the school");
        return false;
    }
    return true;
}

void COptLauf::Laufen(const COptimierung& auftrag, IOptBericht& bericht)
{
    const CSchulAuswahl schule(*m_pKopie);
    const COptKontextAuswahl kontext(m_Kontext);
    COptimierung& opt = m_Kontext.Teil<COptimierung>();
    opt.AuftragUebernehmen(auftrag);
    opt.m_pBericht = &bericht;
    opt.PlanListeVorbereiten();
    opt.LaufBeginnen();
    // What the status view asked for while it opened.
    opt.m_nLaufFlags = auftrag.m_nLaufFlags;
    opt.m_Ergebnisse.Reset(COptErgebnisse::kGruppeBest, opt.m_nPlaeneJeSerie);
    m_bGestoppt = opt.Strategien(m_Danach);
    opt.m_pBericht = nullptr;
}

void COptLauf::Uebergeben(COptimierung& ziel) const
{
    const COptimierung* lauf = m_Kontext.FindeTeil<COptimierung>();
    if (lauf == nullptr || !m_Zuordnung) return;
    ziel.LaufStandUebernehmen(*lauf);
    ziel.m_SetzListe.PlatzierungenUebernehmen(lauf->m_SetzListe.Platzierungen());
    ziel.m_StufenZeiten.Dazu(lauf->m_StufenZeiten);
    ziel.m_Ergebnisse.Uebernehmen(lauf->m_Ergebnisse, *m_Zuordnung);
    ziel.PlanWaehlen(m_bGestoppt, COptErgebnisse::Uebersetzt(m_Danach, *m_Zuordnung));
}

COptimierung* COptLauf::NebenherBeginnen(const COptimierung& auftrag, int matrixFaeden)
{
    COptimierung& opt = m_Kontext.Teil<COptimierung>();
    opt.AuftragUebernehmen(auftrag);
    opt.m_pStatus = nullptr;
    opt.m_pBericht = nullptr;
    opt.m_bNebenher = true;
    opt.m_nRechenFaeden = matrixFaeden;
    if (!opt.PlanListeVorbereiten()) return nullptr;
    opt.LaufBeginnen();
    // The variant's chance choices follow its series as in the run.
    opt.m_nSerie = auftrag.m_nSerie;
    return &opt;
}

void COptLauf::VarianteRechnen(const COptimierung& auftrag, int plan, int matrixFaeden)
{
    const CSchulAuswahl schule(*m_pKopie);
    const COptKontextAuswahl kontext(m_Kontext);
    if (COptimierung* opt = NebenherBeginnen(auftrag, matrixFaeden)) opt->VarianteAllein(plan);
}

COptErgebnis COptLauf::VarianteZeile() const
{
    const COptimierung* lauf = m_Kontext.FindeTeil<COptimierung>();
    return lauf != nullptr ? lauf->m_Ergebnisse.m_Aktuell : COptErgebnis::Leer();
}

long long COptLauf::VariantePlatzierungen() const
{
    const COptimierung* lauf = m_Kontext.FindeTeil<COptimierung>();
    return lauf != nullptr ? lauf->m_SetzListe.Platzierungen() : 0;
}

COptStufenZeiten COptLauf::StufenZeiten() const
{
    const COptimierung* lauf = m_Kontext.FindeTeil<COptimierung>();
    return lauf != nullptr ? lauf->m_StufenZeiten : COptStufenZeiten{};
}

CPlanAbbild COptLauf::VariantePlan() const
{
    const COptimierung* lauf = m_Kontext.FindeTeil<COptimierung>();
    if (lauf == nullptr || !m_Zuordnung) return {};
    return COptErgebnisse::Uebersetzt(lauf->m_Ergebnisse.m_AktuellPlan, *m_Zuordnung);
}

void COptimierung::AuftragUebernehmen(const COptimierung& auftrag)
{
    m_cStrategie = auftrag.m_cStrategie;
    m_nStufe = auftrag.m_nStufe;
    m_nPlaeneJeSerie = auftrag.m_nPlaeneJeSerie;
    m_nProzent = auftrag.m_nProzent;
    m_cAehnlichkeit = auftrag.m_cAehnlichkeit;
    m_nErhoehung = auftrag.m_nErhoehung;
    m_bBedingtFix = auftrag.m_bBedingtFix;
    m_bNachbessern = auftrag.m_bNachbessern;
    m_aNachbesserGrenze = auftrag.m_aNachbesserGrenze;
    m_bFesteWerte = auftrag.m_bFesteWerte;
    m_bTeilLauf = auftrag.m_bTeilLauf;
    m_nTeilZiel = auftrag.m_nTeilZiel;
    m_nVorverplant = auftrag.m_nVorverplant;
    m_bDialogZeigen = auftrag.m_bDialogZeigen;
    m_bDiagnoseZuerst = auftrag.m_bDiagnoseZuerst;
    m_cTauschStaerke = auftrag.m_cTauschStaerke;
    m_nTauschVariante = auftrag.m_nTauschVariante;
    m_nZweitWert = auftrag.m_nZweitWert;
    m_nOptionen = auftrag.m_nOptionen;
    m_nOptionBits = auftrag.m_nOptionBits;
    m_nVariantenFaeden = auftrag.m_nVariantenFaeden;
    m_nRechenFaeden = auftrag.m_nRechenFaeden;
    m_strTest = auftrag.m_strTest;
    m_strParameter = auftrag.m_strParameter;
    m_strSpur = auftrag.m_strSpur;
    m_bAussenHalbtag = auftrag.m_bAussenHalbtag;
    m_bStreng = auftrag.m_bStreng;
    m_bEntfernen = auftrag.m_bEntfernen;
    m_nSchlechtModus = auftrag.m_nSchlechtModus;
    m_pStatus = auftrag.m_pStatus;
    m_nLetzteSekunde = auftrag.m_nLetzteSekunde;
    m_nLetzteAnzeige = auftrag.m_nLetzteAnzeige;
}

void COptimierung::LaufStandUebernehmen(const COptimierung& lauf)
{
    m_nLaufFlags = lauf.m_nLaufFlags;
    m_nUmbau = lauf.m_nUmbau;
    m_pStatus = lauf.m_pStatus;
    m_nLetzteSekunde = lauf.m_nLetzteSekunde;
    m_nLetzteAnzeige = lauf.m_nLetzteAnzeige;
    m_nProzent = lauf.m_nProzent;
    m_cAehnlichkeit = lauf.m_cAehnlichkeit;
    m_bBedingtFix = lauf.m_bBedingtFix;
    m_bNachbessern = lauf.m_bNachbessern;
    m_nVorverplant = lauf.m_nVorverplant;
    m_nSerie = lauf.m_nSerie;
    m_nPlanInSerie = lauf.m_nPlanInSerie;
    m_nMinimum = lauf.m_nMinimum;
    m_nDurchgang = lauf.m_nDurchgang;
    m_nZuVerplanen = lauf.m_nZuVerplanen;
    m_nVerplantInVariante = lauf.m_nVerplantInVariante;
    m_nZiel = lauf.m_nZiel;
    m_nPassGroesse = lauf.m_nPassGroesse;
    m_nPassGrenze = lauf.m_nPassGrenze;
    m_nVorherP = lauf.m_nVorherP;
    m_nGlaettung = lauf.m_nGlaettung;
    m_nTauschGrenze = lauf.m_nTauschGrenze;
    m_nWiederholen = lauf.m_nWiederholen;
    m_nNichtVerplant = lauf.m_nNichtVerplant;
    m_nLaufStatus = lauf.m_nLaufStatus;
    m_nBesterPlan = lauf.m_nBesterPlan;
    m_nOptionBits = lauf.m_nOptionBits;
    m_strStufe = lauf.m_strStufe;
}
