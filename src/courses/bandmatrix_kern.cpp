#include "courses/bandmatrix_kern.h"

#include <algorithm>
#include <memory>

#include "courses/kursbestand.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"

namespace {

// The band holds a lesson of the grade (any band for a grade of 0 or
// less; a band without lessons always).
bool BandMatrixHatJahrgang(const CUntFolg& band, int jahrgang)
{
    if (jahrgang <= 0 || band.m_apUnterrichte.empty()) return true;
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr) continue;
        for (const CKla* kla : unt->m_apKla) {
            if (kla != nullptr && kla->m_nJahrgang == jahrgang) return true;
        }
    }
    return false;
}

bool BandMatrixHatKlasse(const CUntFolg& band, const CKla* klasse)
{
    if (band.m_apUnterrichte.empty()) return true;
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt != nullptr && std::find(unt->m_apKla.begin(), unt->m_apKla.end(), klasse) != unt->m_apKla.end()) {
            return true;
        }
    }
    return false;
}

bool IstMitglied(const CUntFolg& band, const CUnt* unt)
{
    return std::find(band.m_apUnterrichte.begin(), band.m_apUnterrichte.end(), unt) != band.m_apUnterrichte.end();
}

// The slots of the lesson's first weekly-period entries that are placed.
std::vector<int> BelegteSlots(const CUnt& unt)
{
    std::vector<int> slots;
    const std::size_t n = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (unt.m_aStd[i].m_nStunde > 0) slots.push_back(unt.m_aStd[i].m_nStunde);
    }
    return slots;
}

}  // namespace

void CBandMatrix::FillKurse()
{
    const int flags = m_pKlasse != nullptr ? (kursbestand::kSortFachIndex | kursbestand::kKlasse)
                                           : (kursbestand::kSortFachIndex | kursbestand::kJahrgang);
    m_apKurse = TheKursBestand().FillKurse(flags, m_pKlasse, m_nJahrgang);
    Berechne();
}

void CBandMatrix::FillBaender()
{
    m_apBaender.clear();
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || folge->IsGeloescht() || folge->m_cArt != CUntFolg::kKursband) continue;
        const bool passt = m_pKlasse != nullptr ? BandMatrixHatKlasse(*folge, m_pKlasse)
                                                : BandMatrixHatJahrgang(*folge, m_nJahrgang);
        if (passt) m_apBaender.push_back(folge.get());
    }
    const auto stunden = [](const CUntFolg* band) { return static_cast<int>(band->m_nGleichzeitig); };
    if ((m_nBandSort & kSortName) != 0) {
        std::stable_sort(m_apBaender.begin(), m_apBaender.end(),
                         [](const CUntFolg* a, const CUntFolg* b) { return a->m_strName < b->m_strName; });
    } else if ((m_nBandSort & kSortStundenAuf) != 0) {
        std::stable_sort(m_apBaender.begin(), m_apBaender.end(),
                         [&](const CUntFolg* a, const CUntFolg* b) { return stunden(a) < stunden(b); });
    } else if ((m_nBandSort & kSortStundenAb) != 0) {
        std::stable_sort(m_apBaender.begin(), m_apBaender.end(),
                         [&](const CUntFolg* a, const CUntFolg* b) { return stunden(a) > stunden(b); });
    }
    for (CUntFolg* band : m_apBaender) {
        band->UpdateKlassen();
        band->CheckGleichzeitig(CUntFolg::kNurPruefen | CUntFolg::kStudentenZaehlen);
    }
    Berechne();
}

CKurs* CBandMatrix::GetKurs(int kurs) const
{
    return kurs >= 0 && kurs < KursAnzahl() ? m_apKurse[static_cast<std::size_t>(kurs)] : nullptr;
}

CUntFolg* CBandMatrix::GetBand(int band) const
{
    return band >= 0 && band < BandAnzahl() ? m_apBaender[static_cast<std::size_t>(band)] : nullptr;
}

std::uint16_t CBandMatrix::Flags(int kurs, int band) const
{
    if (GetKurs(kurs) == nullptr || GetBand(band) == nullptr) return 0;
    const std::size_t i = static_cast<std::size_t>(kurs) * m_apBaender.size() + static_cast<std::size_t>(band);
    return i < m_aFlags.size() ? m_aFlags[i] : 0;
}

int CBandMatrix::Offen(int kurs) const
{
    return kurs >= 0 && static_cast<std::size_t>(kurs) < m_aOffen.size() ? m_aOffen[static_cast<std::size_t>(kurs)] : 0;
}

void CBandMatrix::Berechne()
{
    const std::size_t baender = m_apBaender.size();
    m_aFlags.assign(m_apKurse.size() * baender, 0);
    m_aOffen.assign(m_apKurse.size(), 0);
    m_nBandStunden = 0;
    for (const CUntFolg* band : m_apBaender) m_nBandStunden += band->m_nGleichzeitig;
    for (std::size_t r = 0; r < m_apKurse.size(); ++r) {
        CKurs* kurs = m_apKurse[r];
        const CUnt* unt = kurs->m_pUnt;
        if (unt == nullptr) continue;
        int offen = unt->m_nStunden;
        for (std::size_t b = 0; b < baender; ++b) {
            const CUntFolg& band = *m_apBaender[b];
            const std::uint16_t flags = BerechneFlags(*unt, *kurs, band, offen);
            if ((flags & kMitglied) != 0) offen -= band.m_nGleichzeitig;
            m_aFlags[r * baender + b] = flags;
        }
        m_aOffen[r] = offen;
        kurs->m_nOffen = static_cast<std::uint8_t>(std::clamp(offen, 0, 255));
    }
}

std::uint16_t CBandMatrix::BerechneFlags(const CUnt& unt, const CKurs& kurs, const CUntFolg& band, int offen) const
{
    std::uint16_t flags = 0;
    const int pruefung = band.CheckUnt(&unt);
    if (pruefung == -1) flags |= kLehrerKonflikt;
    if (pruefung == -2) flags |= kStudentKonflikt;
    if (IstMitglied(band, &unt)) flags |= kMitglied;
    for (const CBandBed& bedingung : TheBandBedingungen()) {
        if ((bedingung.m_nFlags & CBandBed::kGeloescht) != 0) continue;
        if (bedingung.Pruefe(band, &unt, 3) != 0) {
            if (bedingung.FindEntry(&kurs) >= 0) flags |= kBedingung;
            break;
        }
    }
    if (m_bZeitPruefung && ZeitKonflikt(unt, band, offen)) flags |= kZeitKonflikt;
    return flags;
}

bool CBandMatrix::ZeitKonflikt(const CUnt& unt, const CUntFolg& band, int offen) const
{
    const std::vector<int> eigene = BelegteSlots(unt);
    for (const CUnt* m : band.m_apUnterrichte) {
        if (m == nullptr || m == &unt || !unt.OverlapsDates(m, 0)) continue;
        const std::vector<int> andere = BelegteSlots(*m);
        int frei = m->m_nStunden - static_cast<int>(andere.size());
        for (int slot : eigene) {
            if (std::find(andere.begin(), andere.end(), slot) == andere.end()) --frei;
        }
        if (frei >= 0) continue;
        frei += unt.m_nStunden;
        for (const CUntFolg* anderes : m_apBaender) {
            if (anderes != &band && IstMitglied(*anderes, &unt) && IstMitglied(*anderes, m)) {
                frei -= anderes->m_nGleichzeitig;
            }
        }
        if (frei < std::min(offen, static_cast<int>(band.m_nGleichzeitig))) return true;
    }
    return false;
}

std::string CBandMatrix::ZellenText(int kurs, int band) const
{
    return (Flags(kurs, band) & kMitglied) != 0 ? "X" : "";
}

std::uint32_t CBandMatrix::ZellenFarbe(int kurs, int band) const
{
    const CUntFolg* b = GetBand(band);
    if (b == nullptr || GetKurs(kurs) == nullptr) return kKeineFarbe;
    const std::uint16_t flags = Flags(kurs, band);
    std::uint32_t farbe = kKeineFarbe;
    if ((flags & kMitglied) != 0) {
        farbe = kFarbeMitglied;
        if ((flags & kStudentKonflikt) != 0) {
            farbe = kFarbeKonflikt;
        } else if ((flags & kBedingung) != 0) {
            farbe = kFarbeBedingung;
        }
    } else if (Offen(kurs) >= 1) {
        if (flags == 0) {
            farbe = kFarbeMoeglich;
        } else if ((flags & kBedingung) != 0) {
            farbe = kFarbeBedingung;
        } else if (flags == kZeitKonflikt) {
            farbe = kFarbeZeit;
        }
    }
    if (farbe == kKeineFarbe && (b->m_nFlags1 & CUntFolg::kFixiert) != 0) farbe = kFarbeFixiert;
    return farbe;
}

std::string CBandMatrix::BandNummerText(int band) const
{
    const CUntFolg* b = GetBand(band);
    if (b == nullptr) return {};
    std::string text = std::to_string(band + 1);
    if ((b->m_nFlags1 & CUntFolg::kFixiert) != 0) text += '*';
    return text;
}

bool CBandMatrix::ZeileSichtbar(int kurs) const
{
    return !m_bNurOffene || Offen(kurs) != 0;
}

bool CBandMatrix::BandVerschieben(int von, int nach)
{
    CUntFolg* bewegt = GetBand(von);
    if (m_nBandSort != kSortKeine || bewegt == nullptr || nach < 0 || von == nach) return false;
    // The band the moved one goes before; after the last when past the end.
    const int ziel = nach > von ? nach + 1 : nach;
    const bool ansEnde = ziel >= BandAnzahl();
    CUntFolg* vor = ansEnde ? m_apBaender.back() : GetBand(ziel);
    auto& liste = TheDaten().m_apUntFolgen;
    const auto finde = [&liste](const CUntFolg* f) {
        return std::find_if(liste.begin(), liste.end(), [f](const auto& p) { return p.get() == f; });
    };
    if (finde(bewegt) == liste.end() || finde(vor) == liste.end() || vor == bewegt) return false;
    auto it = finde(bewegt);
    std::unique_ptr<CUntFolg> eigen = std::move(*it);
    liste.erase(it);
    auto pos = finde(vor);
    if (ansEnde) ++pos;
    liste.insert(pos, std::move(eigen));
    m_apBaender.erase(m_apBaender.begin() + von);
    m_apBaender.insert(m_apBaender.begin() + std::min(nach, BandAnzahl()), bewegt);
    Berechne();
    m_bGeaendert = true;
    return true;
}

std::vector<int> BandZeiten(const CUntFolg& band)
{
    std::vector<int> slots;
    const auto& mitglieder = band.m_apUnterrichte;
    if (mitglieder.empty() || mitglieder.front() == nullptr) return slots;
    slots = BelegteSlots(*mitglieder.front());
    for (std::size_t i = 1; i < mitglieder.size(); ++i) {
        if (mitglieder[i] == nullptr) continue;
        const std::vector<int> andere = BelegteSlots(*mitglieder[i]);
        std::erase_if(slots, [&](int s) { return std::find(andere.begin(), andere.end(), s) == andere.end(); });
    }
    if (mitglieder.size() > 1) {
        for (const CUnt* unt : mitglieder) {
            for (const auto& folge : TheDaten().m_apUntFolgen) {
                if (folge == nullptr || folge.get() == &band || folge->IsGeloescht() ||
                    folge->m_cArt != CUntFolg::kKursband || !IstMitglied(*folge, unt)) {
                    continue;
                }
                for (const CUnt* fremd : folge->m_apUnterrichte) {
                    if (fremd == nullptr || IstMitglied(band, fremd)) continue;
                    for (int s : BelegteSlots(*fremd)) std::erase(slots, s);
                }
            }
        }
    }
    if (slots.size() > band.m_nGleichzeitig) slots.resize(band.m_nGleichzeitig);
    return slots;
}

std::vector<CStudent*> BandStudenten(const CUntFolg& band, const CKla* klasse, int jahrgang)
{
    std::vector<CStudent*> studenten;
    studenten.reserve(84);
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr || unt->m_pSchueler == nullptr) continue;
        for (CStudent* student : unt->m_pSchueler->m_apStudenten) {
            if (student == nullptr) continue;
            if (klasse != nullptr && student->m_pKlasse != klasse) continue;
            if (jahrgang > 0 && student->m_pKlasse != nullptr && student->m_pKlasse->m_nJahrgang != jahrgang) continue;
            if (std::find(studenten.begin(), studenten.end(), student) == studenten.end()) studenten.push_back(student);
        }
    }
    return studenten;
}

std::vector<CStudent*> BandOhneStudenten(const CUntFolg& band, const CKla* klasse, int jahrgang)
{
    const int flags = klasse != nullptr ? kursbestand::kStudentKlasse : kursbestand::kStudentJahrgang;
    std::vector<CStudent*> studenten = TheKursBestand().FillStudenten(flags, klasse, jahrgang);
    const std::vector<CStudent*> imBand = BandStudenten(band, nullptr, 0);
    std::erase_if(studenten, [&imBand](const CStudent* s) {
        return std::find(imBand.begin(), imBand.end(), s) != imBand.end();
    });
    return studenten;
}
