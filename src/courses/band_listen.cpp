// Course and band list operations of the course planning.

#include "courses/band_listen.h"

#include <algorithm>
#include <string>

#include "base/nachfrage.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/unt.h"
#include "model/untfolg.h"

namespace {

constexpr int kBandMeldungUnterStunden = 10159;

bool BandPasst(CUntFolg& folge, int flags, const CUnt* a, const CUnt* b, int nummer)
{
    if (folge.IsGeloescht() || folge.m_cArt != CUntFolg::kKursband) return false;
    if (a != nullptr && folge.IndexOf(a) < 0) return false;
    folge.UpdateKlassen();
    if (folge.m_apUnterrichte.empty()) return true;
    if ((flags & kBaenderMitNummer) != 0 && !folge.HatKlaIndex(nummer)) return false;
    return (flags & kBaenderMitUnt) == 0 || b == nullptr || folge.IndexOf(b) >= 0;
}

CTeilOptKurs& BandInfo(CKurs& kurs)
{
    if (!kurs.m_TeilOpt) kurs.m_TeilOpt.emplace();
    return *kurs.m_TeilOpt;
}

// One pass of the distribution; false when a band changed and the pass
// must start again.
bool BandStundenVerteilen(std::vector<CKurs*>& kurse, CKursBandListe& baender, CNachfrageObj& nachfrage)
{
    for (CKurs* kurs : kurse) {
        CTeilOptKurs& info = BandInfo(*kurs);
        info.Reset();
        kurs->m_nOffen = kurs->m_pUnt != nullptr ? kurs->m_pUnt->m_nStunden : 0;
    }
    for (CKurs* kurs : kurse) {
        if (kurs->m_pUnt == nullptr) continue;
        int gleiche = 0;
        bool erster = true;
        for (const CKurs* anderer : kurse) {
            if (anderer->m_pUnt != kurs->m_pUnt) continue;
            ++gleiche;
            if (anderer == kurs && gleiche > 1) erster = false;
        }
        kurs->m_TeilOpt->m_nKurseDerUnt = gleiche;
        if (erster) kurs->m_TeilOpt->m_nFlags |= CTeilOptKurs::kErsterKurs;
    }
    for (CKurs* kurs : kurse) {
        if (kurs->m_pUnt == nullptr) continue;
        for (auto it = baender.begin(); it != baender.end(); ++it) {
            CKursBand& band = **it;
            const int position = band.IndexOf(kurs->m_pUnt);
            if (position < 0) continue;
            if (kurs->m_nOffen >= band.GetStunden()) {
                kurs->m_nOffen = static_cast<std::uint8_t>(kurs->m_nOffen - band.GetStunden());
                continue;
            }
            if (kurs->m_nOffen > 0) {
                const void* objekt = band.m_pModell != nullptr ? static_cast<const void*>(band.m_pModell) : &band;
                nachfrage.AskFor(objekt, CNachfrage::AskText(kBandMeldungUnterStunden,
                                                             " " + kurs->GetFachName() + " " + band.GetText(0)));
                band.SetStunden(kurs->m_nOffen);
            } else {
                band.m_apUnterrichte.erase(band.m_apUnterrichte.begin() + position);
                if (band.m_apUnterrichte.empty()) baender.erase(it);
            }
            return false;
        }
    }
    return true;
}

int SummeOffen(const std::vector<CKurs*>& kurse)
{
    int summe = 0;
    for (const CKurs* kurs : kurse) summe += kurs->m_nOffen;
    return summe;
}

}  // namespace

std::vector<CUntFolg*> FillModellBaender(int flags, const CUnt* a, const CUnt* b, int nummer)
{
    std::vector<CUntFolg*> baender;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge != nullptr && BandPasst(*folge, flags, a, b, nummer)) baender.push_back(folge.get());
    }
    return baender;
}

void FillBaender(CKursBandListe& liste, int flags, const CUnt* a, const CUnt* b, int nummer)
{
    liste.clear();
    liste.reserve(30);
    for (CUntFolg* folge : FillModellBaender(flags, a, b, nummer)) AddBandKopie(liste, *folge);
    SortBaender(liste, flags);
}

void CollectBandKurse(CKursBand& band)
{
    band.m_apKurse.clear();
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr) continue;
        for (const CFa* fach : unt->m_apFa) {
            if (CKurs* kurs = kursplanung::FindKurs(unt, fach)) band.m_apKurse.push_back(kurs);
        }
    }
}

void BandListeKurse(CKursBandListe& baender)
{
    for (auto& band : baender) CollectBandKurse(*band);
}

void BandListeKlassen(CKursBandListe& baender)
{
    for (auto& band : baender) band->UpdateKlassen();
}

void BandListeNachJahrgang(CKursBandListe& baender, int jahrgang)
{
    if (jahrgang == 0) return;
    std::erase_if(baender, [jahrgang](const auto& band) { return !band->HatKlaIndex(jahrgang); });
}

int MaxBandKurse(const CKursBandListe& baender)
{
    int groesste = 1;
    for (const auto& band : baender) groesste = std::max(groesste, band->CountKurse());
    return groesste;
}

bool KursListeFilter(std::vector<CKurs*>& kurse, int jahrgang, int flags)
{
    const auto weg = [jahrgang, flags](const CKurs* kurs) {
        if ((flags & kKursMitOffenen) != 0 && kurs->m_nOffen == 0) return true;
        if ((flags & kKursImJahrgang) != 0 && kurs->m_pUnt != nullptr) {
            std::vector<std::uint8_t> stufen;
            kurs->m_pUnt->GetKlaIndexes(stufen);
            return stufen.size() != 1 || stufen.front() != jahrgang;
        }
        return (flags & kKursMitUnt) != 0 && kurs->m_pUnt == nullptr;
    };
    return std::erase_if(kurse, weg) > 0;
}

int CountKurseWithLessonFlag(const std::vector<CKurs*>& kurse, int option)
{
    if ((option & 1) == 0) return 0;
    return static_cast<int>(std::count_if(kurse.begin(), kurse.end(), [](const CKurs* kurs) {
        return kurs->m_pUnt != nullptr && (kurs->m_pUnt->m_nFlags & 4U) != 0;
    }));
}

void UebernahmeBaenderEinfuegen(std::vector<CKurs*>& kurse, const CKursBandListe& baender, int jahrgang)
{
    int nummer = 0;
    for (const auto& band : baender) {
        if (!band->IsUebernommen()) continue;
        ++nummer;
        for (CKurs* kurs : band->m_apKurse) {
            if (kurs == nullptr) continue;
            if (jahrgang > 0 && !kurs->HatJahrgang(jahrgang)) continue;
            if (std::find(kurse.begin(), kurse.end(), kurs) == kurse.end()) kurse.push_back(kurs);
            kurs->m_nFlags |= CKurs::kMarkiert | CKurs::kImBand;
            CTeilOptKurs& info = BandInfo(*kurs);
            info.m_nFlags = static_cast<std::uint8_t>((info.m_nFlags & ~CTeilOptKurs::kMehrereKlassen) |
                                                      CTeilOptKurs::kAusBand | CTeilOptKurs::kBandGueltig);
            info.m_nBand = static_cast<std::uint8_t>(nummer);
            info.m_pUebernahmeBand = band.get();
            kurs->m_nOffen = static_cast<std::uint8_t>(std::min(255, kurs->m_nOffen + band->GetStunden()));
            if (kurs->m_pUnt == nullptr) continue;
            kurs->m_pUnt->m_nFlags |= kUntAusBand;
            if (jahrgang > 0 && kurs->m_pUnt->m_apKla.size() > 1) info.m_nFlags |= CTeilOptKurs::kMehrereKlassen;
        }
    }
}

void UebernahmeBaenderEntfernen(std::vector<CKurs*>& kurse)
{
    std::vector<const CUnt*> untAusBand;
    for (const CKurs* kurs : kurse) {
        if (kurs->m_TeilOpt && (kurs->m_TeilOpt->m_nFlags & CTeilOptKurs::kAusBand) != 0) {
            untAusBand.push_back(kurs->m_pUnt);
        }
    }
    const auto ausBand = [&untAusBand](const CKurs* kurs) {
        return std::find(untAusBand.begin(), untAusBand.end(), kurs->m_pUnt) != untAusBand.end();
    };
    for (CKurs* kurs : kurse) {
        if (!ausBand(kurs)) continue;
        kurs->m_nFlags = static_cast<std::uint8_t>(kurs->m_nFlags & ~(CKurs::kMarkiert | CKurs::kImBand));
        if (kurs->m_pUnt != nullptr) kurs->m_pUnt->m_nFlags &= ~kUntAusBand;
        if (!kurs->m_TeilOpt) continue;
        CTeilOptKurs& info = *kurs->m_TeilOpt;
        info.m_nFlags = static_cast<std::uint8_t>(info.m_nFlags & ~(CTeilOptKurs::kMehrereKlassen | CTeilOptKurs::kAusBand));
        if (info.m_pUebernahmeBand != nullptr) {
            kurs->m_nOffen = static_cast<std::uint8_t>(std::max(0, kurs->m_nOffen - info.m_pUebernahmeBand->GetStunden()));
        }
        info.m_nBand = 0;
        info.m_pUebernahmeBand = nullptr;
    }
    std::erase_if(kurse, ausBand);
}

int KursBandAbgleich(std::vector<CKurs*>& kurse, CKursBandListe& baender, CNachfrageObj& nachfrage)
{
    while (!BandStundenVerteilen(kurse, baender, nachfrage)) {
    }
    return SummeOffen(kurse);
}

int BandListeAbgleich(CKursBandListe& baender, std::vector<CKurs*>& kurse, CNachfrageObj& nachfrage)
{
    if (baender.empty()) FillBaender(baender, 0, nullptr, nullptr, 0);
    KursBandAbgleich(kurse, baender, nachfrage);
    std::erase_if(baender, [](const auto& band) {
        if (band->GetStunden() > 0) return false;
        if (band->m_apKurse.empty()) CollectBandKurse(*band);
        std::erase_if(band->m_apKurse, [](const CKurs* kurs) { return kurs == nullptr || kurs->m_nOffen == 0; });
        if (band->m_apKurse.empty()) return true;
        int kleinste = 255;
        for (const CKurs* kurs : band->m_apKurse) kleinste = std::min<int>(kleinste, kurs->m_nOffen);
        band->SetStunden(kleinste);
        for (CKurs* kurs : band->m_apKurse) kurs->m_nOffen = static_cast<std::uint8_t>(kurs->m_nOffen - kleinste);
        return false;
    });
    return KursBandAbgleich(kurse, baender, nachfrage);
}
