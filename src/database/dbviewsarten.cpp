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
#include "model/fensterspalten.h"
#include "document/fenster_statisch.h"

namespace viewsarten {
namespace {

using fensterspalten::Tausch;

// The generic columns a kind lists, in the order its settings take them:
// texts by letter (0 for "A" to 7 for "H"), switches and numbers by their
// column number (FieldLong as 100 + its number).
struct CArt {
    std::string_view typ;
    std::span<const int> texte;
    std::span<const int> schalter;
    std::span<const int> zahlen;
};

constexpr std::array<int, 0> kKeine{};
constexpr std::array kTextH{7};
constexpr std::array kTexteHG{7, 6};
constexpr std::array kTexteHGF{7, 6, 5};
constexpr std::array kTexteHGFE{7, 6, 5, 4};
constexpr std::array kTexteAH{0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array k20{20};
constexpr std::array k19bis20{19, 20};
constexpr std::array k18bis20{18, 19, 20};
constexpr std::array k17bis20{17, 18, 19, 20};
constexpr std::array k16bis20{16, 17, 18, 19, 20};
constexpr std::array k13bis20{13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::array k5bis20{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::array kZahlenUM{17, 18, 19, 20, 106, 107, 108};

constexpr std::array<CArt, 16> kArten{{
    {"Di", kKeine, k20, k20},
    {"Ex", kTexteAH, k19bis20, k19bis20},
    {"Fg", kKeine, k20, kKeine},
    {"Fp", kKeine, kKeine, k19bis20},
    {"KP", kKeine, k19bis20, k17bis20},
    {"Kk", kTexteHG, k20, k13bis20},
    {"Ks", kTexteHG, k13bis20, k13bis20},
    {"Kw", kTexteHGF, k20, k18bis20},
    {"ME", kTexteHGF, kKeine, kKeine},
    {"Pf", kTexteHGFE, k19bis20, k19bis20},
    {"Sk", kTextH, k19bis20, k17bis20},
    {"Sm", kTexteHG, k20, k19bis20},
    {"UE", kTexteHGF, kKeine, kKeine},
    {"UM", kTexteHGFE, k5bis20, kZahlenUM},
    {"Uf", kKeine, k16bis20, k17bis20},
    {"WP", kTexteHGF, kKeine, kKeine},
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

// One walk over a kind's settings: its texts (the row's build and read) or
// its switches and numbers (the field exchange), each setting into the next
// listed column of its sort or back.
class CSpaltenGang : public IFensterSpalten {
public:
    CSpaltenGang(CDbViews& satz, const CArt& art, bool hin, bool texte)
        : m_Satz(satz), m_Art(art), m_bHin(hin), m_bTexte(texte)
    {
    }

    [[nodiscard]] bool Lesen() const override { return !m_bHin; }
    bool Text(std::string& wert) override
    {
        if (!m_bTexte || m_nText >= m_Art.texte.size()) return false;
        Tausch(m_bHin, m_Satz.m_FieldText255[static_cast<std::size_t>(m_Art.texte[m_nText++])], wert);
        return true;
    }
    bool Schalter(bool& wert) override
    {
        if (m_bTexte || m_nSchalter >= m_Art.schalter.size()) return false;
        Tausch(m_bHin, m_Satz.m_FieldBool[static_cast<std::size_t>(m_Art.schalter[m_nSchalter++] - 1)], wert);
        return true;
    }
    bool Zahl(std::int32_t& wert) override
    {
        if (m_bTexte || m_nZahl >= m_Art.zahlen.size()) return false;
        Tausch(m_bHin, viewsarten::Zahl(m_Satz, m_Art.zahlen[m_nZahl++]), wert);
        return true;
    }

private:
    CDbViews& m_Satz;
    const CArt& m_Art;
    bool m_bHin;
    bool m_bTexte;
    std::size_t m_nText = 0;
    std::size_t m_nSchalter = 0;
    std::size_t m_nZahl = 0;
};

// The kind's settings of one walk; nothing for a kind the table does not
// list.
void Gang(bool hin, bool texte, CDbViews& satz, CFenster& fenster)
{
    auto* statisch = dynamic_cast<CStatischesFenster*>(&fenster);
    const CArt* art = FindArt(fenster.m_nTyp);
    if (statisch == nullptr || art == nullptr) return;
    CSpaltenGang gang(satz, *art, hin, texte);
    statisch->SpaltenTauschen(gang);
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
    else Gang(hin, true, satz, fenster);
}

void Werte(bool hin, CDbViews& satz, CFenster& fenster)
{
    if (auto* planung = dynamic_cast<CFensterPlanung*>(&fenster)) PlanungWerte(hin, satz, *planung);
    else Gang(hin, false, satz, fenster);
}

}  // namespace viewsarten
