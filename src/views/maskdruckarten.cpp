// The list kinds of mask printing with lists of their own, one entry each.

#include "views/maskdruckarten.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/meldung.h"
#include "base/werteinstellungen.h"
#include "calendar/kalendertag.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/stpel.h"
#include "report/klassenkonferenz.h"
#include "report/lehrbefdruck.h"
#include "report/liste.h"
#include "report/wochenbericht.h"
#include "values/bereitschaftsbericht.h"
#include "values/monatskonto.h"
#include "values/wertberichte.h"
#include "views/ansichtenverw.h"
#include "views/lehrerteamsdruck.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "views/maskeunt.h"
#include "views/mehrarbeitbericht.h"
#include "views/wertzeilenlu.h"
#include "views/wunschdruck.h"

namespace {

using MaskDruckArtFn = void (*)(CMaske&);

std::vector<CElement*> MaskDruckAuswahl() { return TheAnsichtenVerw().m_ElementAuswahl.m_apElemente; }

// The time-request lists: period requests (kind 2), day requests (kind 3)
// and undetermined additional day requests (kind 6) of the selection.
void MaskDruckWunschListe(CMaske& maske)
{
    maske.GetDruck()->m_nZeitwunsch = 1;
    CWunschDruck(*maske.GetDruckListe(), maske).WunschListeDrucken(maske.GetDruck()->m_nListArt);
}

// The aversions of the teachers of each selected class (kind 4).
void MaskDruckKlassenlehrer(CMaske& maske) { CWunschDruck(*maske.GetDruckListe(), maske).KlassenlehrerDrucken(); }

// The teacher teams of all lessons (kind 5).
void MaskDruckLehrerteams(CMaske& maske) { CLehrerteamsDruck(*maske.GetDruckListe(), maske).LehrerteamsDrucken(); }

// The weekly overview of a lesson mask (kinds 7 planned, 8 held): per
// selected element with lessons its periods per school week and subject
// over the print span.
// Gap: no rule names the setting that counts the overview in halves or
// shows minutes as hours, so its values print as whole periods.
void MaskDruckWochenuebersicht(CMaske& maske)
{
    const CMask0* def = maske.GetMask0();
    if (def == nullptr) return;
    CWochenFenster fenster;
    fenster.seite.CopyFrom(def->m_Layout);
    if (fenster.seite.GetSeitenBreite() == 0) {
        // Not printed yet: an A4 page of the layout's orientation.
        const bool quer = fenster.seite.IsQuerformat();
        fenster.seite.CalcPage({quer ? 297 : 210, quer ? 210 : 297, quer ? 2970 : 2100, quer ? 2100 : 2970, quer ? 1 : 0});
    }
    fenster.schrift = def->m_DruckSchrift;
    if (def->HatOption('V')) fenster.nDruckOptionen |= CWochenFenster::kElementJeSeite;
    if (def->HatOption('m')) fenster.nDruckOptionen |= CWochenFenster::kNurMarkiert;
    fenster.nSpaltenBreite = def->m_nSpaltenBreite;
    fenster.nVonTag = maske.m_nDruckVon;
    fenster.nBisTag = maske.m_nDruckBis;
    for (CElement* element : MaskDruckAuswahl()) {
        if (auto* stpEl = dynamic_cast<CStpEl*>(element))
            fenster.elemente.push_back({stpEl, static_cast<int>(stpEl->m_apUnterrichte.size())});
    }
    fenster.pAktElement = maske.m_pAktElement;
    fenster.bIst = maske.GetDruck()->m_nListArt == maskdruckart::kWochenIst;
    auto bericht = std::make_unique<CWochenBericht>(std::move(fenster));
    CWochenBericht& liste = *bericht;
    maske.SetDruckListe(std::move(bericht));
    maske.GetDruck()->SetListe(&liste);
    liste.Erstellen();
}
// The timetable of the mask's current subject (kind 9): the stand-by
// views' report becomes the print list.
void MaskDruckStundenplan(CMaske& maske)
{
    auto bericht = std::make_unique<CBereitschaftsBericht>();
    bericht->SetElement(maske.m_pAktElement);
    CBereitschaftsBericht& liste = *bericht;
    maske.SetDruckListe(std::move(bericht));
    maske.GetDruck()->SetListe(&liste);
    liste.Erstellen();
}
// A report of the values subsystem over the selection with the
// definition's page layout and print font becomes the print list.
template <class Bericht>
void MaskDruckWerteBericht(CMaske& maske)
{
    const CMask0* def = maske.GetMask0();
    auto bericht = std::make_unique<Bericht>(&TheAnsichtenVerw().m_ElementAuswahl, def != nullptr ? &def->m_Layout : nullptr,
                                             def != nullptr ? &def->m_DruckSchrift : nullptr);
    Bericht& liste = *bericht;
    maske.SetDruckListe(std::move(bericht));
    maske.GetDruck()->SetListe(&liste);
    liste.Erstellen();
}
// The extra-work report over the print span of the selected teachers
// becomes the print list (kind 21).
void MaskDruckMehrarbeit(CMaske& maske)
{
    auto bericht = std::make_unique<CMehrarbeitBericht>(maske, maske.m_nDruckVon, maske.m_nDruckBis,
                                                        TheAnsichtenVerw().m_ElementAuswahl);
    CMehrarbeitBericht& liste = *bericht;
    maske.SetDruckListe(std::move(bericht));
    liste.Erstellen();
}

// Week values and value correction print the grid of a page of the
// teacher form, which must have been shown once.
// Gap: no rule describes the week-values and value-correction pages of the
// teacher form, so no such page is ever shown and the message says so.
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

// The monthly accounts of the month of the printout's first day, computed
// with that day as the calendar's current day and bit 7 of the school's
// option flags set; their report becomes the print list.
void MaskDruckMonatsabrechnung(CMaske& maske)
{
    constexpr std::uint8_t kMonatsabrechnung = 0x80;
    CMaskDruck& druck = *maske.GetDruck();
    maske.SetDruckListe(nullptr);
    druck.SetListe(nullptr);
    const CDatum vorher = GetKalenderTag();
    const WertEinstellungen werteVorher = GetWertEinstellungen();
    WertEinstellungen werte = werteVorher;
    werte.m_nFlags |= kMonatsabrechnung;
    SetWertEinstellungen(werte);
    SetKalenderTag(CDatum::FromTag(maske.m_nDruckVon));
    druck.MonatsKonten(maske.m_nDruckVon);
    SetKalenderTag(vorher);
    SetWertEinstellungen(werteVorher);
    const CMask0* def = maske.GetMask0();
    auto bericht = std::make_unique<CMonatsKontenBericht>(druck.m_apKonten, def != nullptr ? &def->m_Layout : nullptr,
                                                          def != nullptr ? &def->m_DruckSchrift : nullptr);
    CMonatsKontenBericht& liste = *bericht;
    maske.SetDruckListe(std::move(bericht));
    druck.SetListe(&liste);
    liste.Erstellen();
}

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
    {maskdruckart::kStundenwuensche, MaskDruckWunschListe},
    {maskdruckart::kTageswuensche, MaskDruckWunschListe},
    {maskdruckart::kKlassenlehrerWuensche, MaskDruckKlassenlehrer},
    {maskdruckart::kLehrerteams, MaskDruckLehrerteams},
    {maskdruckart::kZusatzwuensche, MaskDruckWunschListe},
    {maskdruckart::kWochenSoll, MaskDruckWochenuebersicht},
    {maskdruckart::kWochenIst, MaskDruckWochenuebersicht},
    {maskdruckart::kStundenplan, MaskDruckStundenplan},
    {maskdruckart::kWertKorrektur, MaskDruckWertKorrektur},
    {maskdruckart::kMonatsabrechnung, MaskDruckMonatsabrechnung},
    {maskdruckart::kWochenwerte, MaskDruckWochenwerte},
    {maskdruckart::kLehrbefaehigung, MaskDruckLehrbefaehigung},
    {maskdruckart::kKvTov, MaskDruckKvTov},
    {maskdruckart::kSchulbilanz, MaskDruckWerteBericht<CSchulbilanzBericht>},
    {maskdruckart::kMehrarbeit, MaskDruckMehrarbeit},
    {maskdruckart::kLehrerDerKlasse, MaskDruckLehrerDerKlasse},
    {maskdruckart::kJahresarbeit, MaskDruckWerteBericht<CJahresarbeitBericht>},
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
