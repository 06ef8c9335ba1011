#include "views/griddruck.h"

#include <utility>

#include "model/aktuelleperiode.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "report/druckkopffussdruck.h"
#include "substitution/paplan.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/maskeunt.h"

namespace {

constexpr int kGridDruckWocheTage = 6;

void GridDruckAufrufen(const std::function<void()>& f)
{
    if (f) f();
}

}  // namespace

CGridDruck::CGridDruck(CMaske& maske, CGridDruckZustand& zustand, CGridDruckDienste dienste)
    : m_pMaske(&maske), m_pZustand(&zustand), m_Dienste(std::move(dienste))
{
}

bool CGridDruck::FilePrint(bool& ausVorschau)
{
    GridDruckAufrufen(m_Dienste.listeAnlegen);
    m_pZustand->bDirektDruck = ausVorschau;
    // The mask's pre-dialog runs in any case: from the preview it skips
    // its dialog and builds the last list kind again.
    const bool weiter = !m_Dienste.vordialog || m_Dienste.vordialog();
    if (weiter) {
        GridDruckAufrufen(m_Dienste.listeDrucken);
        const CMask0* def = m_pMaske->GetMask0();
        if (m_Dienste.schoolTalk && def != nullptr) m_Dienste.schoolTalk(def->m_strName);
    }
    ausVorschau = false;
    m_pZustand->bDirektDruck = false;
    return weiter;
}

bool CGridDruck::FilePrintPreview()
{
    GridDruckAufrufen(m_Dienste.listeAnlegen);
    if (m_Dienste.vordialog && !m_Dienste.vordialog()) return false;
    GridDruckAufrufen(m_pZustand->bHtml ? m_Dienste.listeVorschau : m_Dienste.berichtVorschau);
    return true;
}

int CGridDruck::OnPreparePrinting(const std::function<int()>& druckInfo)
{
    m_pZustand->bDruckLaeuft = true;
    const int ergebnis = m_pZustand->bHtml || !druckInfo ? 0 : druckInfo();
    m_pZustand->bDruckLaeuft = ergebnis != 0;
    return ergebnis;
}

void CGridDruck::OnBeginPrinting(CDruckKopfFussDruck& kopf) const
{
    if (m_pMaske->IsUntMaske()) {
        const std::optional<CTageSpanne> spanne = GridDruckSpanne(*m_pMaske);
        if (spanne.has_value()) kopf.SetZeitraumText(&*spanne);
    }
    kopf.SetPeriodenText(nullptr);
}

void CGridDruck::OnEndPrinting()
{
    if (!m_pZustand->bDruckLaeuft) return;
    m_pZustand->bDruckLaeuft = false;
    if (m_Dienste.istAktiverRahmen && m_Dienste.istAktiverRahmen()) GridDruckAufrufen(m_Dienste.ansichtenAktualisieren);
}

std::optional<CTageSpanne> GridDruckSpanne(const CMaske& maske)
{
    const auto* unt = dynamic_cast<const CMaskeUnt*>(&maske);
    if (unt == nullptr) return std::nullopt;
    if (unt->m_bWoche && !unt->m_dWocheVon.IsEmpty()) {
        const int von = unt->m_dWocheVon.GetTag();
        return CTageSpanne{von, von + kGridDruckWocheTage};
    }
    const auto& perioden = ThePeriodenVerw().m_apPerioden;
    if (perioden.size() > 1) {
        const CPeriode* periode = ThePeriodenVerw().GetPeriode(AktuellePeriode());
        if (periode != nullptr) return CTageSpanne{periode->m_Von.GetTag(), periode->m_Bis.GetTag()};
    }
    return std::nullopt;
}

int PaOnPreparePrinting(CPaPlan& plan, const std::function<int()>& druckInfo)
{
    plan.m_bDruckLaeuft = true;
    const int ergebnis = druckInfo ? druckInfo() : 0;
    plan.m_bDruckLaeuft = ergebnis != 0;
    return ergebnis;
}

void PaOnBeginPrinting(CDruckKopfFussDruck& kopf) { kopf.SetPeriodenText(nullptr); }

void PaOnEndPrinting(CPaPlan& plan, bool istAktiverRahmen, const std::function<void()>& ansichtenAktualisieren)
{
    if (!plan.m_bDruckLaeuft) return;
    plan.m_bDruckLaeuft = false;
    plan.m_bDruckt = false;
    if (istAktiverRahmen) GridDruckAufrufen(ansichtenAktualisieren);
}
