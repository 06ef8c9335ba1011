// The demo school's two terms: the first half year to the end of January,
// the second from the first of February, with a change of teachers in the
// lower school between them.

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/fa.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "schulgenerator/demoschule.h"

namespace demoschule {

namespace {

constexpr int kStill = 4;  // dates without messages
constexpr std::string_view kErstesEnde = "20250131";
constexpr std::string_view kZweitesBeginn = "20250201";

// The subjects whose teachers of 5a and 5b change places at the half year
// (German stays: its lesson of 5a is placed).
constexpr std::array<std::string_view, 3> kWechselFaecher{"M", "E", "BIO"};

// The class's one lesson of the subject with one teacher that is not placed
// yet; null when it has none.
CUnt* OffenerUnterricht(std::string_view klasse, std::string_view fach)
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || unt->m_apKla.size() != 1 || unt->m_apLe.size() != 1 || unt->m_apFa.size() != 1) continue;
        if (unt->m_apKla.front()->m_strName != klasse || unt->m_apFa.front()->m_strName != fach) continue;
        if (std::none_of(unt->m_aStd.begin(), unt->m_aStd.end(), [](const CUntStd& s) { return s.IstPlatziert(); })) return unt.get();
    }
    return nullptr;
}

// In the second term the teachers of 5a and 5b change places in the
// subjects above; the lessons are not placed, so that no timetable of the
// term gains a collision.
void LehrerWechsel()
{
    for (const std::string_view fach : kWechselFaecher) {
        CUnt* a = OffenerUnterricht("5a", fach);
        CUnt* b = OffenerUnterricht("5b", fach);
        if (a == nullptr || b == nullptr || a->m_apLe.front() == b->m_apLe.front()) continue;
        std::swap(a->m_apLe.front(), b->m_apLe.front());
    }
}

}  // namespace

void TermeAnlegen()
{
    // The periods dialog's steps: the whole school year becomes the first
    // term, the second takes the first's data from February on.
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.EnsurePeriode();
    CPeriode* erste = verw.GetPeriode(0);
    if (erste == nullptr) return;
    erste->m_strName = "1. Hj";
    erste->m_strLangName = "1. Halbjahr";
    auto zweite = std::make_unique<CPeriode>();
    zweite->m_strName = "2. Hj";
    zweite->m_strLangName = "2. Halbjahr";
    zweite->m_Von = DatumFromText(kZweitesBeginn, kStill);
    zweite->m_Bis = erste->m_Bis;
    zweite->m_pMutter = erste;
    erste->m_Bis = DatumFromText(kErstesEnde, kStill);
    verw.m_apPerioden.push_back(std::move(zweite));
    verw.Uebernehmen(0);

    verw.SetAktivePeriode(1);
    LehrerWechsel();
    // The school opens in the first term.
    verw.SetAktivePeriode(0);
}

}  // namespace demoschule
