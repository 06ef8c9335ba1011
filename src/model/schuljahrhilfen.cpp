#include "model/schuljahrhilfen.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>

#include "base/datum.h"
#include "base/kalender.h"
#include "base/lokalzeit.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "model/zeitraster.h"

namespace {

// A year of two digits: below 50 the 2000s, below 100 the 1900s.
int VollesJahr(int jahr)
{
    if (jahr < 50) return jahr + 2000;
    if (jahr < 100) return jahr + 1900;
    return jahr;
}

// The calendar week, or with flag 2 the school week, of day n.
int WocheVon(int tag, int flags)
{
    const CTagInfo info(tag);
    return (flags & kSchulwochen) != 0 ? info.m_nSchulwoche : info.m_nKW;
}

}  // namespace

int MonthStartDay(int monat)
{
    CDatum datum;
    datum.ParseInput("1." + std::to_string(monat) + ".", 2);
    return datum.GetTag();
}

int MonthEndDay(int monat)
{
    const int folgeErster = MonthStartDay(monat == 12 ? 1 : monat + 1);
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (folgeErster <= sj.m_Beginn.GetTag()) return sj.m_Ende.GetTag();
    return folgeErster - 1;
}

void MonatsWochen(int monat, int jahr, int& ersteWoche, int& letzteWoche, int flags)
{
    const int j = VollesJahr(jahr);
    int erster = TagAusTeilen(j, monat, 1);
    int letzter = TagAusTeilen(j, monat, MonatsLaenge(monat, j));
    if ((flags & kImSchuljahr) != 0) {
        const CSchuljahrBasis& sj = AktuellesSchuljahr();
        erster = std::max(erster, sj.m_Beginn.GetTag());
        letzter = std::min(letzter, sj.m_Ende.GetTag());
        if (erster > letzter) {
            ersteWoche = 0;
            letzteWoche = 0;
            return;
        }
    }
    ersteWoche = WocheVon(erster, flags);
    // The day after the month's last day in the same week: that week
    // belongs to the next month.
    const bool wocheGehtWeiter = WocheVon(letzter + 1, flags) == WocheVon(letzter, flags);
    letzteWoche = (flags & kLetzteVolleWoche) != 0 && wocheGehtWeiter ? WocheVon(letzter - 7, flags)
                                                                     : WocheVon(letzter, flags);
}

int WochenImJahr(int jahr, int flags) { return WocheVon(TagAusTeilen(VollesJahr(jahr), 12, 31), flags); }

std::string TagStundeText(int tag, int stunde)
{
    const CTagInfo info(tag);
    const CZrStunde* slot = TheZeitraster().GetStunde(stunde);
    return info.m_strKurz + " / " + (slot != nullptr ? slot->m_strName : std::to_string(stunde));
}

void VonBisAnpassen(CDatum& von, CDatum& bis, int flags)
{
    // Clamp modes: 1 the school year, 4 with the message, 8 store.
    int modus = (flags & 0x04) != 0 ? 13 : 9;
    if ((flags & 0x08) != 0) modus &= ~1;
    if ((flags & 0x10) != 0) modus &= ~8;
    if ((flags & 0x20) != 0) modus |= 2;
    von.Clamp(modus);
    if ((flags & 0x01) != 0) bis = von;
    if ((flags & 0x02) != 0) {
        von.ToWochenAnfang();
        bis = von;
        bis.AddTage(7);
    }
    if (bis.GetTag() < von.GetTag()) {
        von.Swap(bis);
        von.Clamp(modus);
    } else {
        bis.Clamp(modus);
    }
}

int HeuteYmd()
{
    const std::optional<std::tm> jetzt = LokaleZeitteile(std::time(nullptr));
    if (!jetzt) return 0;
    return (jetzt->tm_year + 1900) * 10000 + (jetzt->tm_mon + 1) * 100 + jetzt->tm_mday;
}
