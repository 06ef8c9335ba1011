// The break-supervision window in date planning and the current cell: the
// week's supervision substitutions made and given their substitutes by
// typing, and what a cell change makes current.

#include "substitution/paeingabe.h"

#include "base/meldung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/gang.h"
#include "model/untdatenbank.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"
#include "substitution/paplan.h"
#include "substitution/pausenaufsicht.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

constexpr int kPaDatumMeldungFixiert = -(16532 * 100 + 1);
constexpr int kPaDatumRecht = 238;
constexpr std::uint32_t kPaHintElement = 0x2006;
constexpr std::uint32_t kPaHintStunde = 0x2002;

}  // namespace

void CPaEingabe::NachEingabeDatum(const CPaZelle& zelle, std::string_view text)
{
    m_Daten.m_nAktTag = zelle.tag;
    m_Daten.m_nAktPause = zelle.pause;
    const int datum = CPaDaten::DatumVon(zelle.tag);
    if (datum == 0) return;
    const CPaPlan& plan = m_Daten.Plan();
    const bool lehrerSicht = plan.m_cArt == CPaPlan::kLehrer;
    CDaten& schule = TheDaten();
    CElement* lehrer = !lehrerSicht && !text.empty() ? schule.FindElement(text, "L", CDaten::kFindExakt) : nullptr;
    auto* getippt = lehrerSicht && !text.empty() ? dynamic_cast<CGang*>(schule.FindElement(text, "H", CDaten::kFindExakt)) : nullptr;
    CVertretung* vertretung = lehrerSicht ? FindPaVertretung(plan.m_pAktLehrer, datum, zelle.pause)
                                          : FindGangVertretung(plan.m_pAktGang, datum, zelle.pause);
    if (vertretung != nullptr) {
        if (lehrer == nullptr || !vertretung->SetVertreter(lehrer)) return;
    } else {
        m_Daten.LadeZelle(zelle.tag, zelle.pause);
        CElement* gang = getippt != nullptr ? getippt : m_Daten.m_Aufsicht.m_pGang;
        if (gang == nullptr) gang = plan.m_pAktGang;
        if (gang == nullptr) return;
        if (lehrerSicht) {
            // The teacher of the view takes over the corridor's supervision.
            const CAufsichtEintrag* regulaer = PausenaufsichtSuchen(gang, zelle.tag, zelle.pause);
            CVertretung& neu = PaVertretungAnlegen(gang, regulaer != nullptr ? regulaer->m_pElement : nullptr, datum, zelle.pause);
            neu.SetVertreter(plan.m_pAktLehrer);
        } else {
            CElement* bisher = gang == m_Daten.m_Aufsicht.m_pGang ? m_Daten.m_Aufsicht.m_pLehrer : nullptr;
            CVertretung& neu = PaVertretungAnlegen(gang, bisher, datum, zelle.pause);
            if (lehrer != nullptr) neu.SetVertreter(lehrer);
        }
    }
    TheTavero().Geaendert();
    MarkDokumentGeaendert();
}

CElement* CPaEingabe::Zellwechsel(const CPaZelle& zelle)
{
    m_Daten.m_nAktTag = zelle.tag;
    m_Daten.m_nAktPause = zelle.pause;
    const CPaPlan& plan = m_Daten.Plan();
    CElement* lehrer = nullptr;
    CVertretung* vertretung = nullptr;
    if (m_Daten.m_bDatum) {
        const int datum = CPaDaten::DatumVon(zelle.tag);
        if (datum != 0)
            vertretung = plan.m_cArt == CPaPlan::kLehrer ? FindPaVertretung(plan.m_pAktLehrer, datum, zelle.pause)
                                                         : FindGangVertretung(plan.m_pAktGang, datum, zelle.pause);
    }
    if (vertretung != nullptr) {
        TheTavero().m_pAktVertretung = vertretung;
        lehrer = vertretung->m_pLehrer;
    } else {
        m_Daten.LadeZelle(zelle.tag, zelle.pause);
        lehrer = m_Daten.m_Aufsicht.m_pLehrer;
    }
    TheDaten().m_nAktStunde = CPaDaten::SlotVon(zelle.tag, zelle.pause);
    return lehrer;
}

void CPaEingabe::ZellwechselMelden(CElement* lehrer)
{
    CDaten& schule = TheDaten();
    if (lehrer != nullptr) schule.SetAktElement(lehrer);
    schule.UpdateAllViews(static_cast<int>(lehrer != nullptr ? kPaHintElement : kPaHintStunde));
}

bool CPaEingabe::VorschlagErlaubt() const
{
    if (CPaDaten::IstPeriodeFixiert()) {
        ShowMeldung(kPaDatumMeldungFixiert);
        return false;
    }
    return CDbTabUser::CheckRecht(kPaDatumRecht) != 0 && m_Daten.Plan().m_pAktGang != nullptr;
}
