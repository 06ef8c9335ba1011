// The list kinds of mask printing with lists of their own, one entry each.

#include "views/maskdruckarten.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "base/tageswerte.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "report/klassenkonferenz.h"
#include "report/lehrbefdruck.h"
#include "report/liste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/wertzeilenlu.h"

namespace {

using MaskDruckArtFn = void (*)(CMaske&);

std::vector<CElement*> MaskDruckAuswahl() { return TheAnsichtenVerw().m_ElementAuswahl.m_apElemente; }

// Day requests: the heading, then one row per selected element.
// Gap: the title and the print settings of the time-request printout come
// with the time-request lists.
void MaskDruckTageswuensche(CMaske& maske)
{
    CMaskDruck& druck = *maske.GetDruck();
    druck.m_nZeitwunsch = 1;
    druck.TageswunschKopf();
    for (CElement* element : MaskDruckAuswahl())
        if (element != nullptr) druck.TageswunschZeile(*element, 0);
}

// Undetermined additional day requests: the heading and one row per
// selected class or teacher.
// Gap: as for the day requests, the printout's title and settings.
void MaskDruckZusatzwuensche(CMaske& maske)
{
    CMaskDruck& druck = *maske.GetDruck();
    druck.m_nZeitwunsch = 1;
    druck.ZusatzwunschKopf();
    for (CElement* element : MaskDruckAuswahl()) {
        const CTagesWerte* werte = element != nullptr ? element->GetTagesWerte() : nullptr;
        if (werte != nullptr) druck.ZusatzwunschZeile(element->m_strName, werte->m_Frei.data());
    }
}

// The kinds below print nothing until their lists are built.
// Gap: the time requests of the elements (kind 2) and of a class's teachers
// (kind 4) come with the time-request lists.
void MaskDruckZeitwunschListe(CMaske& maske) { maske.GetDruck()->m_nZeitwunsch = 1; }
// Gap: the teacher teams (kind 5) come with the teacher-team list.
void MaskDruckLehrerteams(CMaske& maske) { (void)maske; }
// Gap: the weekly overview (kinds 7, 8) of the lesson mask comes with the
// lesson mask's own print of it.
void MaskDruckWochenuebersicht(CMaske& maske) { (void)maske; }
// Gap: the timetable of a subject (kind 9) is the stand-by plan's report,
// which comes with the stand-by planning.
void MaskDruckStundenplan(CMaske& maske) { (void)maske; }
// Gap: the school balance (kind 20) comes with its values report.
void MaskDruckSchulbilanz(CMaske& maske) { (void)maske; }
// Gap: the extra-work report (kind 21) comes with its own list.
void MaskDruckMehrarbeit(CMaske& maske) { (void)maske; }
// Gap: the annual-work report (kind 23) comes with its values report.
void MaskDruckJahresarbeit(CMaske& maske) { (void)maske; }

// Week values and value correction print the grid of a page of the
// teacher form, which must have been shown once.
// Gap: the teacher form with its property pages comes with the master-data
// input; until then no page has been shown and the message says so.
void MaskDruckWochenwerte(CMaske& maske)
{
    (void)maske;
    ShowMeldung(20031);
}
void MaskDruckWertKorrektur(CMaske& maske)
{
    (void)maske;
    ShowMeldung(20032);
}

// The monthly account: the month of the printout's first day.
// Gap: the monthly account report of the values subsystem becomes the print
// list once it exists.
void MaskDruckMonatsabrechnung(CMaske& maske) { maske.GetDruck()->MonatsKonten(maske.m_nDruckVon); }

// The teaching qualifications of the selected teachers or subjects.
void MaskDruckLehrbefaehigung(CMaske& maske)
{
    CLehrbefDruck druck(*maske.GetDruckListe());
    const char art = maske.m_pAktElement != nullptr && maske.m_pAktElement->m_cArt == 'L' ? 'L' : 'F';
    druck.Setup(art);
    const std::vector<CElement*> elemente = MaskDruckAuswahl();
    CMaskDruckFortschritt fortschritt(static_cast<int>(elemente.size()));
    for (CElement* element : elemente) {
        if (element == nullptr) continue;
        fortschritt.Schritt(element->m_strName);
        druck.Drucken({element});
    }
}

// The teachers of the selected classes: the class conference list with the
// definition's layout, font and class-teacher options.
void MaskDruckLehrerDerKlasse(CMaske& maske)
{
    CMask0* def = maske.GetMask0();
    maske.m_apDruckElemente = MaskDruckAuswahl();
    auto liste = std::make_unique<CKlassenkonferenzListe>(&maske.m_apDruckElemente, def != nullptr ? &def->m_Layout : nullptr,
                                                          def != nullptr ? &def->m_DruckSchrift : nullptr);
    if (def != nullptr) liste->SetOptionen(def->m_nKlassenZahl, def->m_nDruckF, def->m_nDruckL);
    CKlassenkonferenzListe& bericht = *liste;
    maske.SetDruckListe(std::move(liste));
    bericht.Erstellen();
}

// The Luxembourg value lines of the selected teachers.
void MaskDruckKvTov(CMaske& maske)
{
    CWertZeilenLU& werte = TheAnsichtenVerw().GetWertZeilenLU();
    werte.SetMaske(&maske);
    werte.ListeDrucken(*maske.GetDruckListe(), 0);
}

struct CMaskDruckArtEintrag {
    int art;
    MaskDruckArtFn fn;
};

constexpr std::array<CMaskDruckArtEintrag, 18> kMaskDruckArten = {{
    {maskdruckart::kStundenwuensche, MaskDruckZeitwunschListe},
    {maskdruckart::kTageswuensche, MaskDruckTageswuensche},
    {maskdruckart::kKlassenlehrerWuensche, MaskDruckZeitwunschListe},
    {maskdruckart::kLehrerteams, MaskDruckLehrerteams},
    {maskdruckart::kZusatzwuensche, MaskDruckZusatzwuensche},
    {maskdruckart::kWochenSoll, MaskDruckWochenuebersicht},
    {maskdruckart::kWochenIst, MaskDruckWochenuebersicht},
    {maskdruckart::kStundenplan, MaskDruckStundenplan},
    {maskdruckart::kWertKorrektur, MaskDruckWertKorrektur},
    {maskdruckart::kMonatsabrechnung, MaskDruckMonatsabrechnung},
    {maskdruckart::kWochenwerte, MaskDruckWochenwerte},
    {maskdruckart::kLehrbefaehigung, MaskDruckLehrbefaehigung},
    {maskdruckart::kKvTov, MaskDruckKvTov},
    {maskdruckart::kSchulbilanz, MaskDruckSchulbilanz},
    {maskdruckart::kMehrarbeit, MaskDruckMehrarbeit},
    {maskdruckart::kLehrerDerKlasse, MaskDruckLehrerDerKlasse},
    {maskdruckart::kJahresarbeit, MaskDruckJahresarbeit},
    {0, nullptr},
}};

}  // namespace

bool MaskDruckArtBauen(CMaske& maske, int art)
{
    // Lesson masks print their field list as the lesson list.
    if (art == maskdruckart::kDatenfelder || art <= 0) {
        if (auto* unt = dynamic_cast<CMaskeUnt*>(&maske)) {
            unt->DruckeUntListe(*maske.GetDruckListe(), MaskDruckAuswahl(), 0);
            return true;
        }
        return false;
    }
    for (const CMaskDruckArtEintrag& eintrag : kMaskDruckArten) {
        if (eintrag.fn != nullptr && eintrag.art == art) {
            eintrag.fn(maske);
            return true;
        }
    }
    return false;
}
