// The demo school's exams: the upper school writes in the week after the
// absence week. Each course of a grade's first band writes its exam in the
// band's period of that week and the next one, supervised by its teacher in
// its room; the courses of the second band have their exams on the list
// with a day but no periods yet, apart from the one course that shares the
// most students with the first band: its exam lies at the same time as
// theirs, and those students have two exams at once.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "base/datum.h"
#include "exams/klausur.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/untfolg.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/untschueler.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "schulgenerator/demoschule.h"

namespace demoschule {

namespace {

// The first placed slot of the course; null when it has none.
const CZrStunde* ErsteStunde(const CUnt& kurs)
{
    int slot = 0;
    for (const CUntStd& std : kurs.m_aStd) {
        if (std.IstPlatziert() && (slot == 0 || std.m_nStunde < slot)) slot = std.m_nStunde;
    }
    return slot > 0 ? TheZeitraster().GetStunde(slot) : nullptr;
}

int GemeinsameStudenten(const CUnt& a, const CUnt& b)
{
    if (!a.HasSchueler() || !b.HasSchueler()) return 0;
    const auto& andere = b.m_pSchueler->m_apStudenten;
    return static_cast<int>(std::count_if(a.m_pSchueler->m_apStudenten.begin(), a.m_pSchueler->m_apStudenten.end(),
                                          [&andere](const auto* s) { return std::find(andere.begin(), andere.end(), s) != andere.end(); }));
}

// The exam of one course: its students, on the day from period `erste` to
// `letzte` (none: no periods yet) with the course's teacher and room.
void KursKlausur(CUnt& kurs, int tag, int erste, int letzte)
{
    if (kurs.m_apFa.empty()) return;
    CFa* fach = kurs.m_apFa.front();
    const std::string klasse = kurs.m_apKla.empty() ? std::string() : kurs.m_apKla.front()->m_strName;
    CKlausur& klausur = *TheKlausurListe().NeueKlausur(fach->m_strName + " " + klasse, tag, erste, letzte);
    klausur.m_strText = "Klausur " + (fach->m_strLangname.empty() ? fach->m_strName : fach->m_strLangname);
    klausur.m_aKurse.emplace_back(&kurs, fach, -1);
    if (kurs.HasSchueler()) klausur.m_apStudenten = kurs.m_pSchueler->m_apStudenten;
    CLe* lehrer = kurs.m_apLe.empty() ? nullptr : kurs.m_apLe.front();
    CRaum* raum = kurs.m_aRaumZeilen.empty() ? nullptr : kurs.m_aRaumZeilen.front().m_pRaum;
    for (std::size_t slot = 0; erste > 0 && slot < klausur.m_aAufsichten.size(); ++slot) {
        klausur.AddLehrer(static_cast<int>(slot), lehrer);
        klausur.AddRaum(static_cast<int>(slot), raum);
    }
}

const CUntFolg* FindeBand(const std::string& name)
{
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge != nullptr && folge->m_strName == name) return folge.get();
    }
    return nullptr;
}

}  // namespace

void KlausurenAnlegen()
{
    CDatum montag;
    montag.Set(kKlausurWoche, 1);
    for (const char* jahrgang : {"11", "12"}) {
        const CUntFolg* erstes = FindeBand(std::string(jahrgang) + "-" + kKlausurBaender[0]);
        const CUntFolg* zweites = FindeBand(std::string(jahrgang) + "-" + kKlausurBaender[1]);
        if (erstes == nullptr || zweites == nullptr || erstes->m_apUnterrichte.empty()) continue;
        const CZrStunde* stunde = ErsteStunde(*erstes->m_apUnterrichte.front());
        if (stunde == nullptr) continue;
        // Two periods when the half-day has a next one.
        const int tag = montag.GetTag() + stunde->m_nTag - 1;
        const int periode = stunde->m_nPeriode;
        const int letzte = stunde->m_nNachPeriode > 0 ? stunde->m_nNachPeriode : periode;
        for (CUnt* kurs : erstes->m_apUnterrichte) KursKlausur(*kurs, tag, periode, letzte);
        // The course of the second band that shares the most students with
        // the first band's courses writes at their time.
        const CUnt* doppelt = nullptr;
        int meiste = 0;
        for (const CUnt* kurs : zweites->m_apUnterrichte) {
            int gemeinsam = 0;
            for (const CUnt* andere : erstes->m_apUnterrichte) gemeinsam += GemeinsameStudenten(*kurs, *andere);
            if (gemeinsam > meiste) {
                meiste = gemeinsam;
                doppelt = kurs;
            }
        }
        // The others two days later, their periods still open.
        for (CUnt* kurs : zweites->m_apUnterrichte) {
            if (kurs == doppelt) {
                KursKlausur(*kurs, tag, periode, letzte);
            } else {
                KursKlausur(*kurs, std::min(tag + 2, montag.GetTag() + TheZeitraster().GetTage() - 1), 0, 0);
            }
        }
    }
}

}  // namespace demoschule
