// The value lines of a teacher in Luxembourg: one line per lesson with the
// class-size factor, ordered and capped at the teacher's task hours.

#include "views/wertzeilenlu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/fixfeld.h"
#include "base/werttext.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/untdruck.h"

namespace {

constexpr std::int32_t kLuEins = 100000;  // factor 1.0
constexpr std::int32_t kLuFaktorHalb = 50000;
constexpr int kLuZeilenSpalten = 7;

// Column limits and percentages of the class-size factors.
struct LuKlassenGruppe {
    std::array<int, kLuZeilenSpalten - 1> grenzen;  // s below the limit: that column
    int spalten;
};
constexpr std::array<LuKlassenGruppe, 3> kLuGruppen = {{
    {{9, 11, 16, 18, 26, 28}, 7},
    {{14, 16, 22, 24, 0, 0}, 5},
    {{8, 10, 18, 20, 0, 0}, 5},
}};
constexpr std::array<std::array<int, kLuZeilenSpalten>, 5> kLuGruppe1 = {{
    {100, 100, 100, 108, 115, 122, 130},
    {100, 103, 110, 118, 125, 132, 140},
    {105, 113, 120, 128, 135, 142, 150},
    {115, 115, 120, 128, 135, 142, 150},
    {115, 123, 130, 138, 145, 152, 160},
}};
constexpr std::array<int, 5> kLuGruppe23 = {100, 108, 115, 122, 130};

// Group (1-3, 0 none) and row of a level code.
std::pair<int, int> LuGruppeUndZeile(int code)
{
    const auto in = [code](int von, int bis) { return code >= von && code <= bis; };
    if (in(307, 309) || in(707, 709)) return {1, 0};
    if (in(310, 311) || in(710, 711)) return {1, 1};
    if (code == 113 || code == 312 || code == 712 || code == 912) return {1, 2};
    if (code == 114 || code == 313 || code == 713) return {1, 3};
    if (code == 914 || code == 915) return {1, 4};
    if (in(407, 409)) return {2, 0};
    if (in(107, 109) || in(207, 209) || in(907, 909)) return {3, 0};
    return {0, 0};
}

// The position of the named element in the list of its kind; -1 when none.
int LuListenIndex(char art, const std::string& name, CElement** gefunden)
{
    *gefunden = nullptr;
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || name.empty()) return -1;
    *gefunden = liste->FindByName(name, 0);
    return *gefunden != nullptr ? liste->IndexOf(*gefunden) : -1;
}

std::int32_t LuGanz(double wert) { return static_cast<std::int32_t>(std::trunc(wert)); }

int LuMarkenRang(char marke) { return marke == CWertZeileLU::kMarkeE ? 0 : (marke == CWertZeileLU::kMarkeP ? 2 : 1); }

}  // namespace

// ---- One line ------------------------------------------------------------------

CWertZeileLU::CWertZeileLU(const CUnt& unt, const CElement* le) : m_pUnt(&unt)
{
    if (unt.m_aKoppZeilen.empty()) return;
    const std::string leName = le != nullptr ? le->m_strName : std::string();
    const CKoppZeile* zeile = &unt.m_aKoppZeilen.back();
    for (const CKoppZeile& kandidat : unt.m_aKoppZeilen) {
        const CLe* lehrer = unt.GetLe(kandidat.m_nLeIndex);
        if ((lehrer != nullptr ? lehrer->m_strName : std::string()) == leName) {
            zeile = &kandidat;
            break;
        }
    }

    m_cMarke = kGewoehnlich;
    m_nFaktor = kLuEins;
    m_nFixWert = unt.IsWertFix() ? unt.m_nWertFaktor : kKeinFixwert;

    const CFa* zeilenFach = unt.GetFa(zeile->m_nFaIndex);
    m_strFach = zeilenFach != nullptr ? zeilenFach->m_strName : std::string();
    CElement* fach = nullptr;
    m_nFachIndex = LuListenIndex('F', m_strFach, &fach);
    const bool fachOhneFaktor = HatElementMerkmal(fach, "Xx");

    const CKla* zeilenKlasse = zeile->m_aKlaIndex.empty() ? nullptr : unt.GetKla(zeile->m_aKlaIndex.front());
    m_strKlasse = zeilenKlasse != nullptr ? zeilenKlasse->m_strName : std::string();
    CElement* gefunden = nullptr;
    m_nKlassenIndex = LuListenIndex('K', m_strKlasse, &gefunden);
    const auto* kla = dynamic_cast<const CKla*>(gefunden);
    int klassenSchueler = 0;
    bool ohneWert = false;
    if (kla != nullptr) {
        if (HatElementMerkmal(kla, "3")) m_cMarke = kMarkeE;
        if (HatElementMerkmal(kla, "1")) {
            m_cMarke = kMarkeP;
            m_nFaktor = kLuFaktorHalb;
        }
        if (HatElementMerkmal(kla, "4")) {
            m_nFaktor = 0;
            ohneWert = true;
        }
        klassenSchueler = kla->m_nMaennlich + kla->m_nWeiblich;
    }

    m_nStundenWert = unt.m_nStunden * kLuEins;
    m_nSchueler = ((zeile->m_nFlags & CKoppZeile::kAnzahl1Leer) == 0 ? zeile->m_nSchueler1 : 0) +
                  ((zeile->m_nFlags & CKoppZeile::kAnzahl2Leer) == 0 ? zeile->m_nSchueler2 : 0);
    if (m_nSchueler == 0) m_nSchueler = klassenSchueler;

    if (m_cMarke == kGewoehnlich && !ohneWert && !HatElementMerkmal(le, "Xx") && !fachOhneFaktor) {
        SetKlassenFaktor(kla, le);
    }

    const CKoppZeile* eigene = unt.FindKoppZeile(le);
    if (eigene != nullptr && eigene->IsWertFix()) {
        m_nFixWert = m_nWert = eigene->m_nWertFaktor;
        m_nStundenWert = 0;
    } else if (unt.IsWertFix()) {
        m_nWert = m_nFixWert;
        m_nStundenWert = 0;
    } else {
        double x = static_cast<double>(unt.m_nWertFaktor) * m_nStundenWert;
        if (eigene != nullptr) x = x * 0.00001 * eigene->m_nWertFaktor;
        m_nStundenWert = LuGanz(x * 0.00001);
        m_nWert = LuGanz(static_cast<double>(m_nStundenWert) * m_nFaktor * 0.00001);
    }
}

void CWertZeileLU::SetKlassenFaktor(const CKla* kla, const CElement* /*le*/)
{
    m_nFaktor = kLuEins;
    if (kla == nullptr || kla->m_pStTafel == nullptr) return;
    const auto [gruppe, reihe] = LuGruppeUndZeile(TextToInt(kla->m_pStTafel->m_strName));
    if (gruppe == 0) return;
    const LuKlassenGruppe& g = kLuGruppen[static_cast<std::size_t>(gruppe - 1)];
    int spalte = 0;
    while (spalte < g.spalten - 1 && m_nSchueler >= g.grenzen[static_cast<std::size_t>(spalte)]) ++spalte;
    const int prozent = gruppe == 1 ? kLuGruppe1[static_cast<std::size_t>(reihe)][static_cast<std::size_t>(spalte)]
                                    : kLuGruppe23[static_cast<std::size_t>(spalte)];
    m_nFaktor = prozent * 1000;
}

std::vector<std::string> CWertZeileLU::DruckSpalten() const
{
    return {std::to_string(m_pUnt != nullptr ? m_pUnt->m_nNummer : 0),
            m_strFach,
            m_strKlasse,
            std::string(1, m_cMarke),
            std::to_string(m_nSchueler),
            FormatWert(m_nStundenWert, 3),
            FormatWert(m_nFaktor, 3),
            m_nFixWert == kKeinFixwert ? std::string() : FormatWert(m_nFixWert, 3),
            FormatWert(m_nWert == kKeinFixwert ? m_nFaktor : m_nWert, 3)};
}

// ---- The teacher's lines ---------------------------------------------------------

void CWertZeilenLU::Aufbauen()
{
    Leeren();
    if (m_pLe == nullptr) return;
    for (const CUnt* unt : m_pLe->m_apUnterrichte) {
        if (unt == nullptr || unt->IsGeloescht()) continue;
        m_aZeilen.emplace_back(*unt, m_pLe);
    }
}

void CWertZeilenLU::Sortieren()
{
    // Stable, as the neighbour swaps that order them keep equal lines in
    // their order.
    std::stable_sort(m_aZeilen.begin(), m_aZeilen.end(), [](const CWertZeileLU& a, const CWertZeileLU& b) {
        const int ra = LuMarkenRang(a.m_cMarke);
        const int rb = LuMarkenRang(b.m_cMarke);
        if (ra != rb) return ra < rb;
        if (a.m_nFaktor != b.m_nFaktor) return a.m_nFaktor > b.m_nFaktor;
        if (a.m_nFachIndex != b.m_nFachIndex) return a.m_nFachIndex < b.m_nFachIndex;
        return a.m_nKlassenIndex < b.m_nKlassenIndex;
    });
}

void CWertZeilenLU::Kappen()
{
    if (m_pLe == nullptr) return;
    std::int32_t quote = 2200000;
    switch (m_pLe->m_nWochenSoll) {
    case 11000: quote = 1100000; break;
    case 16500: quote = 1650000; break;
    case 5500: quote = 550000; break;
    default: break;
    }
    std::int64_t summe = 0;
    std::size_t i = 0;
    for (; i < m_aZeilen.size(); ++i) {
        if (summe + m_aZeilen[i].m_nWert > quote) break;
        summe += m_aZeilen[i].m_nWert;
    }
    if (i == m_aZeilen.size()) return;

    CWertZeileLU teil = m_aZeilen[i];
    CWertZeileLU& rest = m_aZeilen[i];
    teil.m_nWert = static_cast<std::int32_t>(quote - summe);
    rest.m_nWert -= teil.m_nWert;
    if (rest.m_nStundenWert != 0) {
        teil.m_nStundenWert = teil.m_nFaktor != 0
                                  ? static_cast<std::int32_t>(static_cast<std::int64_t>(teil.m_nWert) * kLuEins / teil.m_nFaktor)
                                  : 0;
        rest.m_nStundenWert -= teil.m_nStundenWert;
    } else {
        teil.m_nFixWert = teil.m_nWert;
        rest.m_nFixWert -= teil.m_nFixWert;
    }
    m_aZeilen.insert(m_aZeilen.begin() + static_cast<std::ptrdiff_t>(i), teil);
    for (std::size_t j = i + 1; j < m_aZeilen.size(); ++j) {
        CWertZeileLU& zeile = m_aZeilen[j];
        if (zeile.m_nFaktor <= kLuEins) continue;
        zeile.m_nFaktor = kLuEins;
        // A fixed value is no hours value times the factor: it stays.
        if (zeile.m_nStundenWert != 0 || zeile.m_nFixWert == CWertZeileLU::kKeinFixwert) zeile.m_nWert = zeile.m_nStundenWert;
    }
}

int CWertZeilenLU::Summe()
{
    if (m_pLe == nullptr) return 0;
    Aufbauen();
    Sortieren();
    Kappen();
    int summe = 0;
    for (const CWertZeileLU& zeile : m_aZeilen) summe += zeile.m_nWert == CWertZeileLU::kKeinFixwert ? zeile.m_nFaktor : zeile.m_nWert;
    return summe;
}

int CWertZeilenLU::ZeilenWert(CUnt& unt, const CElement* element) { return CWertZeileLU(unt, element).m_nWert; }

int CWertZeilenLU::LehrerSumme(CLe& le)
{
    m_pLe = &le;
    return Summe();
}

// ---- Printing ------------------------------------------------------------------

void CWertZeilenLU::Drucken(CUntDruck& druck)
{
    const int summe = Summe();
    const CMask0* definition = m_pMaske != nullptr ? m_pMaske->GetMask0() : nullptr;
    const bool seiteJeElement = definition != nullptr && definition->HatOption('V');
    bool erste = true;
    for (const CWertZeileLU& zeile : m_aZeilen) {
        std::uint32_t flags = CUntDruck::kZeileWert;
        if (erste) flags |= seiteJeElement ? CUntDruck::kZeileNeueSeite : CUntDruck::kZeileErste;
        druck.WertZeileDrucken(zeile, flags);
        erste = false;
    }
    druck.SummenZeile(summe);
}

void CWertZeilenLU::ListeDrucken(CListe& liste, int argument)
{
    CUntDruck druck(liste, m_pMaske, argument);
    druck.WertListeAnlegen();
    CElement* vorher = m_pMaske != nullptr ? m_pMaske->m_pAktElement : nullptr;
    const std::vector<CElement*> auswahl = TheAnsichtenVerw().m_ElementAuswahl.m_apElemente;
    for (CElement* element : auswahl) {
        if (element == nullptr) continue;
        if (m_pMaske != nullptr) m_pMaske->m_pAktElement = element;
        if ((element->m_nFlags1 & CElement::kNichtDrucken) != 0) continue;
        auto* le = dynamic_cast<CLe*>(element);
        if (le == nullptr) continue;
        m_pLe = le;
        if (le->m_apUnterrichte.empty()) continue;
        druck.ElementKopf(*le);
        Drucken(druck);
    }
    if (m_pMaske != nullptr) {
        m_pMaske->m_pAktElement = vorher;
        m_pMaske->ShowElement(vorher, 0, 0);
    }
}
