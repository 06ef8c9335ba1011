#include "planning/tagesbelegung.h"

#include <algorithm>
#include <vector>

#include "base/datum.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/untstd.h"
#include "model/zeitraster.h"

namespace {

int TagesBelegungPerioden()
{
    return std::clamp(TheZeitraster().m_nStundenProTag, 0, static_cast<int>(kTagesBelegungLaenge) - 1);
}

}  // namespace

void TagesAbstaende(std::span<char, kTagesBelegungLaenge> puffer, const CStpEl* element, int wochentag)
{
    const CZeitraster& raster = TheZeitraster();
    const int p = TagesBelegungPerioden();
    // The split period: the first free period of the lunch window, else the
    // last morning period of the weekday, else 0.
    int s = 0;
    if (element != nullptr && (element->m_Planung.m_nBewOptionen & CStpElPlanung::kGanzerTag) != 0) {
        s = p;
    } else {
        for (int n = 1; n <= raster.GetStunden(); ++n) {
            const CZrStunde* zr = raster.GetStunde(n);
            if (zr == nullptr || zr->m_nTag != wochentag) continue;
            constexpr std::uint8_t kLetzteVormittag = CZrZeiten::kLetzteHalbtag | CZrZeiten::kVormittag;
            if ((zr->m_nFlags & kLetzteVormittag) == kLetzteVormittag) s = zr->m_nPeriode;
            const int i = zr->m_nPeriode;
            if (i >= 1 && i <= p && !IstBelegtZeichen(puffer[static_cast<std::size_t>(i)]) &&
                raster.m_nMittagVon <= i && i <= raster.m_nMittagBis) {
                s = i;
                break;
            }
        }
    }
    // First and last occupied period of each part (0 while none).
    int a = 0;
    int d = 0;
    int b = 0;
    int f = 0;
    for (int i = 1; i <= p; ++i) {
        if (!IstBelegtZeichen(puffer[static_cast<std::size_t>(i)])) continue;
        if (i > s) {
            if (a == 0) a = i;
            d = i;
        } else {
            if (b == 0) b = i;
            f = i;
        }
    }
    if (a == 0) {
        s = p;
    } else if (b == 0) {
        s = 0;
    }
    for (int i = 1; i <= p; ++i) {
        char& c = puffer[static_cast<std::size_t>(i)];
        if (IstBelegtZeichen(c)) continue;
        if (i > s && a != 0) {
            if (i < a) c = static_cast<char>('0' + (a - i));
            if (i > d) c = static_cast<char>('0' + (i - d));
        } else {
            if (i < b) c = static_cast<char>('0' + (b - i));
            if (i > f) c = static_cast<char>('0' + (i - f));
            if (b == 0) c = '9';
        }
    }
}

void CStpEl::TagesBelegung(const CDatum& datum, std::span<char, 51> puffer)
{
    std::fill(puffer.begin(), puffer.end(), '0');
    CZeitbereich bereich;
    bereich.m_Von = datum;
    bereich.m_Bis = datum;
    bereich.Recount();
    const int wochentag = datum.GetWochentag();
    CUntElemente sammlung;
    sammlung.m_pElement = this;
    sammlung.m_nTag = datum.GetTag();
    sammlung.m_nOptionen = CUntElemente::kMitVertretung;
    const bool oesterreich = TheDaten().GetLandCode() == "AT";
    const CZeitraster& raster = TheZeitraster();
    std::vector<CUnt*> unterrichte;
    GetUnterrichteMitKlasse(unterrichte, &bereich, 3);
    std::vector<CUntStd*> stunden;
    for (CUnt* unt : unterrichte) {
        if (unt == nullptr) continue;
        unt->CollectStunden(&bereich, stunden);
        for (const CUntStd* std : stunden) {
            const CZrStunde* zr = raster.GetStunde(std->m_nStunde);
            if (zr == nullptr) continue;
            const int i = zr->m_nPeriode;
            if (i < 1 || i >= static_cast<int>(kTagesBelegungLaenge)) continue;
            sammlung.m_nPeriode = static_cast<std::uint16_t>(i);
            sammlung.m_nStunde = static_cast<std::uint16_t>(std->m_nStunde);
            sammlung.Fill(unt, 0);
            const bool beschaeftigt = (sammlung.m_nZustand & CUntElemente::kVertretung) != 0;
            const bool beteiligt = (sammlung.m_nZustand & CUntElemente::kBeteiligt) != 0;
            if (oesterreich ? (beschaeftigt || !beteiligt) : beschaeftigt) {
                char& c = puffer[static_cast<std::size_t>(i)];
                c = 'x';
                if ((unt->m_nZustand2 & CUnt::kZ2Bereitschaft) != 0) {
                    c = '*';
                } else if ((unt->m_nZustand2 & CUnt::kZ2NichtVertreten) != 0) {
                    c = '&';
                }
            }
        }
    }
    const int p = TagesBelegungPerioden();
    for (int i = 1; i <= p; ++i) {
        char& c = puffer[static_cast<std::size_t>(i)];
        if (IstBelegtZeichen(c)) continue;
        sammlung.m_nPeriode = static_cast<std::uint16_t>(i);
        sammlung.Fill(nullptr, 0);
        if ((sammlung.m_nZustand & CUntElemente::kVertretung) != 0) c = 'x';
    }
    TagesAbstaende(puffer, this, wochentag);
}
