// The operations that turn a validity range into a school week, and the
// carry-over of its dates to a new school year.

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "base/zeitrasterbasis.h"

namespace {

// School week of day n, counted from the first school week.
int SchulwocheVon(int n)
{
    const int erste = AktuellesSchuljahr().m_ErsteWoche.GetTag();
    return (n - erste) / 7 + 1;
}

}  // namespace

void CZeitbereich::SetWeek(int n)
{
    ClearTeilbereiche();
    const int von = AktuellesSchuljahr().m_ErsteWoche.GetTag() + 7 * (n - 1);
    m_Von = CDatum::FromTag(von);
    m_Bis = CDatum::FromTag(von + AktivesZeitraster().GetTage() - 1);
    SetAllWeekTypes();
    Recount();
}

void CZeitbereich::SetFirstFullWeek(int flags)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int ersteWoche = sj.m_ErsteWoche.GetTag();
    int spanneVon = ersteWoche;
    int spanneBis = sj.m_LetzteWoche.GetTag();
    if (const std::optional<CPeriodenSpanne> periode = AktuellePeriodenSpanne()) {
        CDatum von = periode->m_Von;
        if (von.GetWochentag() != 1) {
            von.ToWochenAnfang();
            von.AddTage(7);
        }
        spanneVon = von.GetTag();
        spanneBis = periode->m_Bis.GetTag();
    }

    if (m_Von.IsEmpty()) SetWeek(1);
    if (m_Von.GetTag() == ersteWoche && sj.GetBeginn().GetTag() > ersteWoche) SetWeek(2);
    if (m_Von.GetTag() < spanneVon) {
        m_Von = CDatum::FromTag(spanneVon);
        m_Bis = CDatum::FromTag(spanneVon + 6);
        Recount();
    }

    if ((flags & 1) == 0) return;
    const int tage = AktivesZeitraster().GetTage();
    const int letzteWoche = SchulwocheVon(spanneBis);
    while (m_nSchultage != tage && SchulwocheVon(m_Von.GetTag()) < letzteWoche) {
        SetWeek(SchulwocheVon(m_Von.GetTag()) + 1);
    }
}

void CZeitbereich::SetDefaultDates()
{
    m_Von.Normalize(false, 1);
    m_Bis.Normalize(false, 2);
    for (CTeilbereich& teil : m_Teilbereiche) {
        teil.m_Von.Normalize(false, 1);
        teil.m_Bis.Normalize(false, 2);
    }
}
