#include "database/dbviewsarten.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/textformen.h"
#include "database/dbformatsaetze.h"
#include "database/dbtabfensterliste.h"
#include "document/fenster_planung.h"
#include "document/fenster_statisch.h"

namespace viewsarten {
namespace {

using fensterspalten::Tausch;

// The number columns a kind lists (FieldInt numbers; FieldLong as 100 +
// their number), in column order.
struct CArt {
    std::string_view typ;
    std::span<const int> zahlen;
};

constexpr std::array kInt20{20};
constexpr std::array kInt19bis20{19, 20};
constexpr std::array kInt18bis20{18, 19, 20};
constexpr std::array kInt17bis20{17, 18, 19, 20};
constexpr std::array kInt13bis20{13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::array kUM{17, 18, 19, 20, 106, 107, 108};
constexpr std::array<int, 0> kKeine{};

constexpr std::array<CArt, 16> kArten{{
    {"Di", kInt20},      {"Ex", kInt19bis20}, {"Fg", kKeine},      {"Fp", kInt19bis20}, {"KP", kInt17bis20},
    {"Kk", kInt13bis20}, {"Ks", kInt13bis20}, {"Kw", kInt18bis20}, {"ME", kKeine},      {"Pf", kInt19bis20},
    {"Sk", kInt17bis20}, {"Sm", kInt19bis20}, {"UE", kKeine},      {"UM", kUM},         {"Uf", kInt17bis20},
    {"WP", kKeine},
}};

const CArt* FindArt(std::uint16_t typ)
{
    const auto* art = std::find_if(kArten.begin(), kArten.end(), [typ](const CArt& a) { return FensterTyp(a.typ) == typ; });
    return art != kArten.end() ? art : nullptr;
}

std::int32_t& Zahl(CDbViews& satz, int spalte)
{
    return spalte > 100 ? satz.m_FieldLong[static_cast<std::size_t>(spalte - 101)]
                        : satz.m_FieldInt[static_cast<std::size_t>(spalte - 1)];
}

// The planning windows ("Pd", "Pm", "Ps").
void PlanungTexte(bool hin, CDbViews& satz, CFensterPlanung& fenster)
{
    if (hin) {
        // A window in its basic state stays in it: the write would give it a
        // lesson, and the next load a window the school did not have.
        fenster.VorDemSchreiben();
        satz.m_FieldText255[6] = fenster.OptionText();
        satz.m_FieldText255[5] = SchriftText(fenster.m_Schrift);
    } else {
        fenster.SetOptionText(satz.m_FieldText255[6]);
        SchriftFromText(satz.m_FieldText255[5], fenster.m_Schrift);
    }
}

void PlanungWerte(bool hin, CDbViews& satz, CFensterPlanung& fenster)
{
    CFensterPlanung::Einstellungen& e = fenster.m_Einstellungen;
    Tausch(hin, satz.m_FieldText255[7], e.strBand);
    constexpr std::array<std::uint8_t, 3> bits{0x01, 0x80, 0x40};
    for (std::size_t i = 0; i < bits.size(); ++i) {
        bool an = fenster.HatFlag(bits[i]);
        Tausch(hin, satz.m_FieldBool[17 + i], an);
        if (!hin) fenster.SetFlag(bits[i], an);
    }
    Tausch(hin, satz.m_FieldBool[16], e.bUntHalten);
    // The remaining flag bits as one byte.
    std::uint8_t flags = fenster.m_nPlanFlags;
    Tausch(hin, satz.m_FieldInt[11], flags);
    if (!hin) fenster.m_nPlanFlags = static_cast<std::uint8_t>((flags & ~0xC1) | (fenster.m_nPlanFlags & 0xC1));
    Tausch(hin, satz.m_FieldInt[12], e.nAktSpalte);
    Tausch(hin, satz.m_FieldInt[13], e.nAktZeile);
    Tausch(hin, satz.m_FieldInt[14], e.nSpaltenZoom);
    Tausch(hin, satz.m_FieldInt[15], e.nZeilenZoom);
    auto erste = static_cast<std::int16_t>(e.nErstePeriode);
    auto letzte = static_cast<std::int16_t>(e.nLetztePeriode);
    Tausch(hin, satz.m_FieldInt[16], erste);
    Tausch(hin, satz.m_FieldInt[17], letzte);
    if (!hin) {
        e.nErstePeriode = erste;
        e.nLetztePeriode = letzte;
    }
    Tausch(hin, satz.m_FieldInt[18], e.nErsteMinute);
    Tausch(hin, satz.m_FieldInt[19], e.nLetzteMinute);
    Tausch(hin, satz.m_FieldLong[7], fenster.m_nNummer);
}

}  // namespace

void Texte(bool hin, CDbViews& satz, CFenster& fenster)
{
    if (auto* planung = dynamic_cast<CFensterPlanung*>(&fenster)) PlanungTexte(hin, satz, *planung);
}

void Werte(bool hin, CDbViews& satz, CFenster& fenster)
{
    if (auto* planung = dynamic_cast<CFensterPlanung*>(&fenster)) {
        PlanungWerte(hin, satz, *planung);
        return;
    }
    // Any other kind: the numbers of its main record in the last number
    // columns it lists.
    auto* statisch = dynamic_cast<CStatischesFenster*>(&fenster);
    const CArt* art = FindArt(fenster.m_nTyp);
    if (statisch == nullptr || art == nullptr) return;
    const std::size_t n = std::min(art->zahlen.size(), statisch->m_aZahlen.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int spalte = art->zahlen[art->zahlen.size() - n + i];
        Tausch(hin, Zahl(satz, spalte), statisch->m_aZahlen[i]);
    }
}

}  // namespace viewsarten
