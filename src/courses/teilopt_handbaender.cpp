#include "courses/teilopt_handbaender.h"

#include <algorithm>
#include <optional>

#include "base/meldung.h"
#include "document/teilopt_fenster.h"
#include "model/kurs.h"

namespace {

constexpr int kTeilOptDurchgaenge = 5;

// Shows 10128 at most once per edit.
class CTeilOptJahrgangsMeldung {
public:
    // True when the course may be changed.
    bool Pruefen(const CKurs& kurs)
    {
        if (!teilopt::HatAndereJahrgaenge(kurs)) return true;
        if (!m_bGezeigt) ShowMeldung(teilopt::kMeldAndereJahrgaenge);
        m_bGezeigt = true;
        return false;
    }

private:
    bool m_bGezeigt = false;
};

// The courses of the list with those of the sub-area that share a lesson
// with one of them (each once, in the sub-area's order after the list's).
std::vector<CKurs*> TeilOptMitGleicherUnt(const CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse)
{
    std::vector<CKurs*> alle;
    const auto dazu = [&alle](CKurs* kurs) {
        if (kurs != nullptr && kurs->m_TeilOpt && std::find(alle.begin(), alle.end(), kurs) == alle.end()) alle.push_back(kurs);
    };
    for (CKurs* kurs : kurse) dazu(kurs);
    const std::size_t gewaehlt = alle.size();
    for (std::size_t i = 0; i < gewaehlt; ++i) {
        for (CKurs* anderer : fenster.m_apKurse) {
            if (anderer->m_pUnt != nullptr && anderer->m_pUnt == alle[i]->m_pUnt) dazu(anderer);
        }
    }
    return alle;
}

// The selected courses grouped by lesson: a lesson's courses go or stay
// together, none of them when one is attended by other grades.
std::vector<std::vector<CKurs*>> TeilOptNachUnt(const std::vector<CKurs*>& kurse)
{
    std::vector<std::vector<CKurs*>> gruppen;
    for (CKurs* kurs : kurse) {
        if (kurs == nullptr || !kurs->m_TeilOpt) continue;
        auto it = std::find_if(gruppen.begin(), gruppen.end(), [kurs](const std::vector<CKurs*>& gruppe) {
            return kurs->m_pUnt != nullptr && gruppe.front()->m_pUnt == kurs->m_pUnt;
        });
        if (it == gruppen.end()) {
            gruppen.push_back({kurs});
        } else if (std::find(it->begin(), it->end(), kurs) == it->end()) {
            it->push_back(kurs);
        }
    }
    return gruppen;
}

bool TeilOptGruppeErlaubt(const std::vector<CKurs*>& gruppe, CTeilOptJahrgangsMeldung& meldung)
{
    for (const CKurs* kurs : gruppe) {
        if (!meldung.Pruefen(*kurs)) return false;
    }
    return true;
}

void TeilOptSetFixiert(CKurs& kurs, bool fest)
{
    CTeilOptKurs& info = *kurs.m_TeilOpt;
    if (fest) {
        kurs.m_nFlags |= CKurs::kImBand;
        info.m_nFlags |= CTeilOptKurs::kBandGueltig;
    } else {
        kurs.m_nFlags = static_cast<std::uint8_t>(kurs.m_nFlags & ~CKurs::kImBand);
        info.m_nFlags = static_cast<std::uint8_t>(info.m_nFlags & ~CTeilOptKurs::kBandGueltig);
    }
}

void TeilOptSetGesperrt(CKurs& kurs, int band, bool gesperrt)
{
    auto& sperren = kurs.m_TeilOpt->m_aSperren;
    if (band < 0) return;
    if (static_cast<std::size_t>(band) >= sperren.size()) sperren.resize(static_cast<std::size_t>(band) + 1, 0);
    auto& byte = sperren[static_cast<std::size_t>(band)];
    byte = static_cast<std::uint8_t>(gesperrt ? (byte | CTeilOptKurs::kGesperrt) : (byte & ~CTeilOptKurs::kGesperrt));
}

// The course goes into the band (0 or a number beyond the bands: into
// none); its flags stay.
void HandBandSetzen(CFensterTeilOpt& fenster, CKurs& kurs, int band)
{
    const bool gueltig = band > 0 && band <= static_cast<int>(fenster.m_apBaender.size());
    fenster.KursInBand(kurs, gueltig ? band : 0);
}

}  // namespace

namespace teilopt {

int KursBand(const CKurs& kurs) { return kurs.m_TeilOpt ? kurs.m_TeilOpt->m_nBand : 0; }

bool IstFixiert(const CKurs& kurs) { return (kurs.m_nFlags & CKurs::kImBand) != 0; }

bool IstGesperrt(const CKurs& kurs, int band)
{
    if (!kurs.m_TeilOpt || band < 0) return false;
    const auto& sperren = kurs.m_TeilOpt->m_aSperren;
    return static_cast<std::size_t>(band) < sperren.size() && (sperren[static_cast<std::size_t>(band)] & CTeilOptKurs::kGesperrt) != 0;
}

bool HatAndereJahrgaenge(const CKurs& kurs)
{
    return kurs.m_TeilOpt && (kurs.m_TeilOpt->m_nFlags & CTeilOptKurs::kMehrereKlassen) != 0;
}

void SetKursBand(CFensterTeilOpt& fenster, CKurs& kurs, int band, bool sperreLoesen)
{
    HandBandSetzen(fenster, kurs, band);
    if (teilopt::KursBand(kurs) == band && band > 0 && sperreLoesen) TeilOptSetGesperrt(kurs, band, false);
    TeilOptSetFixiert(kurs, false);
}

bool DarfInBand(const CFensterTeilOpt& fenster, const CKurs& kurs, int band)
{
    return !HatAndereJahrgaenge(kurs) && band >= 1 && band <= static_cast<int>(fenster.m_apBaender.size());
}

}  // namespace teilopt

bool TeilOptKurseHinzufuegen(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int band)
{
    band = std::max(1, band);
    CTeilOptJahrgangsMeldung meldung;
    bool geaendert = false;
    for (const std::vector<CKurs*>& gruppe : TeilOptNachUnt(kurse)) {
        if (!TeilOptGruppeErlaubt(gruppe, meldung)) continue;
        for (CKurs* kurs : gruppe) {
            if (!teilopt::DarfInBand(fenster, *kurs, band) || teilopt::KursBand(*kurs) == band) continue;
            teilopt::SetKursBand(fenster, *kurs, band, !fenster.m_bLaeuft);
            geaendert = true;
        }
    }
    fenster.AssignStudenten(kTeilOptDurchgaenge);
    return geaendert;
}

bool TeilOptKurseEntfernen(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int vonBand, int bisBand)
{
    CTeilOptJahrgangsMeldung meldung;
    bool geaendert = false;
    for (const std::vector<CKurs*>& gruppe : TeilOptNachUnt(kurse)) {
        const auto imBereich = [vonBand, bisBand](const CKurs* kurs) {
            const int band = teilopt::KursBand(*kurs);
            return band > 0 && band >= vonBand && band <= bisBand;
        };
        if (std::none_of(gruppe.begin(), gruppe.end(), imBereich) || !TeilOptGruppeErlaubt(gruppe, meldung)) continue;
        for (CKurs* kurs : gruppe) {
            if (!imBereich(kurs)) continue;
            teilopt::SetKursBand(fenster, *kurs, 0, false);
            geaendert = true;
        }
    }
    fenster.AssignStudenten(kTeilOptDurchgaenge);
    return geaendert;
}

bool TeilOptKurseFixieren(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int vonBand, int bisBand)
{
    std::vector<CKurs*> imBereich;
    for (CKurs* kurs : TeilOptMitGleicherUnt(fenster, kurse)) {
        const int band = teilopt::KursBand(*kurs);
        if (band > 0 && band >= vonBand && band <= bisBand) imBereich.push_back(kurs);
    }
    if (imBereich.empty()) return false;
    const bool fest = !teilopt::IstFixiert(*imBereich.front());
    CTeilOptJahrgangsMeldung meldung;
    bool geaendert = false;
    for (const std::vector<CKurs*>& gruppe : TeilOptNachUnt(imBereich)) {
        if (!TeilOptGruppeErlaubt(gruppe, meldung)) continue;
        for (CKurs* kurs : gruppe) TeilOptSetFixiert(*kurs, fest);
        geaendert = true;
    }
    if (geaendert && fest) {
        fenster.m_bGeaendert = true;
        fenster.m_bFestOderGesperrt = true;
    }
    return geaendert;
}

bool TeilOptKurseSperren(CFensterTeilOpt& fenster, const std::vector<CKurs*>& kurse, int vonBand, int bisBand)
{
    const std::vector<CKurs*> alle = TeilOptMitGleicherUnt(fenster, kurse);
    vonBand = std::max(1, vonBand);
    bisBand = std::min(bisBand, static_cast<int>(fenster.m_apBaender.size()));
    std::optional<bool> sperren;
    bool geaendert = false;
    for (CKurs* kurs : alle) {
        for (int band = vonBand; band <= bisBand; ++band) {
            if (band == teilopt::KursBand(*kurs)) continue;
            if (!sperren) sperren = !teilopt::IstGesperrt(*kurs, band);
            TeilOptSetGesperrt(*kurs, band, *sperren);
            geaendert = true;
        }
    }
    if (geaendert && *sperren) {
        fenster.m_bGeaendert = true;
        fenster.m_bFestOderGesperrt = true;
    }
    return geaendert;
}

std::vector<int> TeilOptGuenstigeBaender(CFensterTeilOpt& fenster, CKurs& kurs)
{
    std::vector<int> guenstig;
    if (!kurs.m_TeilOpt) return guenstig;
    const std::size_t kollisionen = fenster.m_aKollisionen.size();
    const int unter = fenster.m_nUnterMinimum;
    const int ueber = fenster.m_nUeberMaximum;
    const int eigenes = teilopt::KursBand(kurs);
    const std::uint8_t kursFlags = kurs.m_nFlags;
    const std::uint8_t infoFlags = kurs.m_TeilOpt->m_nFlags;
    HandBandSetzen(fenster, kurs, 0);
    for (int band = 1; band <= static_cast<int>(fenster.m_apBaender.size()); ++band) {
        if (band == eigenes || teilopt::IstGesperrt(kurs, band) || !teilopt::DarfInBand(fenster, kurs, band)) continue;
        HandBandSetzen(fenster, kurs, band);
        fenster.AssignStudenten(kTeilOptDurchgaenge);
        if (fenster.m_aKollisionen.size() <= kollisionen && fenster.m_nUnterMinimum <= unter &&
            fenster.m_nUeberMaximum <= ueber) {
            guenstig.push_back(band);
        }
        HandBandSetzen(fenster, kurs, 0);
    }
    HandBandSetzen(fenster, kurs, eigenes);
    kurs.m_nFlags = kursFlags;
    kurs.m_TeilOpt->m_nFlags = infoFlags;
    fenster.AssignStudenten(kTeilOptDurchgaenge);
    return guenstig;
}
