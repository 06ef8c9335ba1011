// Moving the model to a new school year, and the rebuild after the calendar
// changed.

#include <algorithm>
#include <string>

#include "model/daten.h"
#include "model/diagnosebereiche.h"
#include "model/dokumentaenderung.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/schuljahrvertretung.h"
#include "model/untdatenanpassen.h"
#include "model/untliste.h"

namespace {

constexpr int kNurDaten = 0x01;  // SetSchuljahr: no closing and reopening of windows

// The middle day of a school year.
int MittlererTag(const CDatum& beginn, const CDatum& ende) { return (beginn.GetTag() + ende.GetTag()) / 2; }

// Whole years between two school years whose middles lie `abstand` days
// apart, rounded at half a year.
int JahresVerschiebung(int abstand)
{
    constexpr int kHalbesJahr = 182;
    constexpr int kJahr = 365;
    return abstand > 0 ? (abstand + kHalbesJahr) / kJahr : (abstand - kHalbesJahr) / kJahr;
}

// The yyyymmdd texts of the school year follow its dates.
void TexteNachDaten(CSchuljahr& sj)
{
    const std::string beginn = sj.m_Beginn.YmdText();
    const std::string ende = sj.m_Ende.YmdText();
    if (beginn.size() == sj.m_szBeginn.size()) std::copy(beginn.begin(), beginn.end(), sj.m_szBeginn.begin());
    if (ende.size() == sj.m_szEnde.size()) std::copy(ende.begin(), ende.end(), sj.m_szEnde.begin());
}

}  // namespace

void CDaten::SetSchuljahr(const CDatum& beginn, const CDatum& ende, int flags)
{
    CSchuljahr& sj = TheSchuljahr();
    sj.m_VorBeginn = sj.m_Beginn;
    sj.m_VorEnde = sj.m_Ende;
    if (beginn.GetTag() == sj.m_Beginn.GetTag() && ende.GetTag() == sj.m_Ende.GetTag()) return;
    if ((flags & kNurDaten) == 0) RefreshViews(1);

    sj.SetBeginnText(beginn.YmdText());
    sj.SetEndeText(ende.YmdText());
    sj.m_Beginn = beginn;
    sj.m_Ende = ende;
    // The texts say what the dates say, also when a text check fell back to
    // the default school year.
    TexteNachDaten(sj);
    sj.m_nJahresVerschiebung =
        JahresVerschiebung(MittlererTag(sj.m_Beginn, sj.m_Ende) - MittlererTag(sj.m_VorBeginn, sj.m_VorEnde));
    MarkDokumentGeaendert();

    ThePeriodenVerw().DatenAnpassen();
    sj.BuildKalender();

    for (const auto& liste : GetListen()) {
        liste->NaeEl(CElListe::kNaeStart, 0);
        while (CElement* element = liste->NaeEl(CElListe::kNaeNaechstes, 0)) element->AdjustDates();
    }
    UntDatenAnpassen();

    sj.WochenUndFerien();
    sj.DeleteZeitraeume();
    sj.m_pAktuellerBereich = nullptr;
    sj.m_nStatus &= static_cast<std::uint8_t>(~CSchuljahrBasis::kKalenderGebaut);
    TheUntListe().UpdateDates();

    for (const auto& fenster : m_apStpFenster) fenster->SchuljahrGewechselt();
    if (IDiagnoseBereiche* diagnose = GetDiagnoseBereiche()) diagnose->SchuljahrGewechselt();
    sj.m_Bereich.m_Von = sj.m_Beginn;
    sj.m_Bereich.m_Bis = sj.m_Ende;
    sj.m_Bereich.SetAllWeekTypes();
    sj.m_Bereich.Recount();
    VtrNachSchuljahrAufrufen();

    if ((flags & kNurDaten) == 0) OpenStartWindows();
}

void CDaten::KalenderGeaendert()
{
    MarkDokumentGeaendert();
    CSchuljahr& sj = TheSchuljahr();
    sj.Rebuild();
    sj.m_VorBeginn = sj.m_Beginn;
    sj.m_VorEnde = sj.m_Ende;
    RefreshViews(0);
    for (const auto& fenster : m_apStpFenster) fenster->KalenderNeuGezaehlt();
    if (IDiagnoseBereiche* diagnose = GetDiagnoseBereiche()) diagnose->KalenderNeuGezaehlt();
    OpenStartWindows();
}
