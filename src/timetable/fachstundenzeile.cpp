#include "timetable/fachstundenzeile.h"

#include <algorithm>
#include <cstddef>

#include "model/unt.h"

void CFachStundenZeile::Leeren()
{
    nEinheiten = nHalbe = nSollJahrStd = nSollJahrZeit = nSollWoche = nVplWoche = 0;
    nMaxSoll = nMaxVpl = 0;
    aUntNr.clear();
    aUntJahrStd.clear();
    aUntJahrZeit.clear();
}

void CFachStundenZeile::Addiere(const CFachStundenZeile& z, int modus)
{
    if (z.bSchonImFach) return;
    if ((modus & kOhneGezeigte) != 0 && z.bSchonOben) return;
    nEinheiten += z.nEinheiten;
    nHalbe += z.nHalbe;
    if ((modus & kJeUnterricht) != 0 && z.pUnt != nullptr) {
        const int nummer = z.pUnt->m_nNummer;
        const auto it = std::find(aUntNr.begin(), aUntNr.end(), nummer);
        if (it == aUntNr.end()) {
            aUntNr.push_back(nummer);
            aUntJahrStd.push_back(z.nSollJahrStd);
            aUntJahrZeit.push_back(z.nSollJahrZeit);
            nSollJahrStd += z.nSollJahrStd;
            nSollJahrZeit += z.nSollJahrZeit;
        } else {
            const auto i = static_cast<std::size_t>(it - aUntNr.begin());
            if (z.nSollJahrStd > aUntJahrStd[i]) {
                nSollJahrStd += z.nSollJahrStd - aUntJahrStd[i];
                aUntJahrStd[i] = z.nSollJahrStd;
            }
            if (z.nSollJahrZeit > aUntJahrZeit[i]) {
                nSollJahrZeit += z.nSollJahrZeit - aUntJahrZeit[i];
                aUntJahrZeit[i] = z.nSollJahrZeit;
            }
        }
    } else if ((modus & kSollJahr) != 0) {
        nSollJahrStd += z.nSollJahrStd;
        nSollJahrZeit += z.nSollJahrZeit;
    }
    if (z.bZaehlt || z.pUnt == nullptr) {
        nSollWoche += std::max(z.nSollWoche, z.nMaxSoll);
        nVplWoche += std::max(z.nVplWoche, z.nMaxVpl);
    }
}
