#include "optimiser/zeilenspeicher.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>

#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "optimiser/elstunde.h"

namespace {

using Worte = std::vector<std::uint64_t>;

// Collects an object's words in a buffer of the store; Ende then writes them
// over those it had when last seen and tells whether any differs.
class CAbgleich {
public:
    CAbgleich(Worte& worte, Worte& puffer) : m_aWorte(worte), m_aPuffer(puffer) { m_aPuffer.clear(); }
    void push_back(std::uint64_t wort) { m_aPuffer.push_back(wort); }
    // True when the words differ from those before.
    bool Ende()
    {
        if (m_aPuffer == m_aWorte) return false;
        m_aWorte.swap(m_aPuffer);
        return true;
    }

private:
    Worte& m_aWorte;
    Worte& m_aPuffer;
};

std::uint64_t Wort(const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); }

std::uint64_t Wort(long long n) { return static_cast<std::uint64_t>(n); }

// The element's slots as they were last seen become those of now: 1 when
// they differ, 0 when not. Nothing is taken over and -1 returned while a
// slot holds several lessons (a rating may change their marks) or a
// half-period lesson (whose half rows the rows of a matrix carry along): no
// row that reads the element is kept then.
int ElementAbgleichen(const CStpEl& element, std::vector<CStpElSlot>& slots, std::vector<CStpElWeiterer>& weitere)
{
    const CStpElSlotArray& jetzt = element.m_aSlots;
    bool gleich = jetzt.size() == slots.size();
    for (std::size_t s = 0; s < jetzt.size(); ++s) {
        const CStpElSlot& slot = jetzt[s];
        if ((slot.m_nZustand & elstunde::kMehrere) != 0 ||
            (slot.m_pUnt != nullptr && (slot.m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0)) {
            return -1;
        }
        if (gleich) {
            const CStpElSlot& vorher = slots[s];
            gleich = slot.m_pUnt == vorher.m_pUnt && slot.m_nZustand == vorher.m_nZustand && slot.m_nLaenge == vorher.m_nLaenge;
        }
    }
    if (gleich && jetzt.GetWeitere() == weitere) return 0;
    slots.assign(jetzt.begin(), jetzt.end());
    weitere = jetzt.GetWeitere();
    return 1;
}

void StdWorte(const CUntStd& std, CAbgleich& worte)
{
    worte.push_back(Wort(std.m_nStunde));
    worte.push_back(Wort(std.m_nFlags) | (Wort(std.m_nTag) << 8) | (Wort(std.m_nBeginn) << 16));
    worte.push_back(Wort(static_cast<long long>(std.m_apRaeume.size())));
    for (const CRaum* raum : std.m_apRaeume) worte.push_back(Wort(raum));
}

// The lesson's elements, counters and hours (in slot order: putting an hour
// back changes the order of the entries, which no rating reads).
void UntWorte(const CUnt& unt, CAbgleich& worte)
{
    for (const CKla* kla : unt.m_apKla) worte.push_back(Wort(kla));
    worte.push_back(~std::uint64_t{0});
    for (const CLe* le : unt.m_apLe) worte.push_back(Wort(le));
    worte.push_back(~std::uint64_t{0});
    for (const CFachTagZaehler* zaehler : unt.m_apFachTagZaehler) worte.push_back(Wort(zaehler));
    worte.push_back(~std::uint64_t{0});
    std::array<const CUntStd*, 64> stunden{};
    std::size_t anzahl = 0;
    for (const CUntStd& std : unt.m_aStd) {
        if (anzahl == stunden.size()) {
            worte.push_back(~std::uint64_t{0} - 1);  // too many to order: the words follow the entries
            for (const CUntStd& alle : unt.m_aStd) StdWorte(alle, worte);
            return;
        }
        stunden[anzahl++] = &std;
    }
    std::sort(stunden.begin(), stunden.begin() + static_cast<std::ptrdiff_t>(anzahl),
              [](const CUntStd* a, const CUntStd* b) { return a->m_nStunde < b->m_nStunde; });
    for (std::size_t i = 0; i < anzahl; ++i) StdWorte(*stunden[i], worte);
}

// The bytes eight to a word, after their count.
void ByteWorte(const std::vector<std::uint8_t>& bytes, CAbgleich& worte)
{
    worte.push_back(Wort(static_cast<long long>(bytes.size())));
    std::uint64_t wort = 0;
    int anzahl = 0;
    for (const std::uint8_t wert : bytes) {
        wort = (wort << 8) | wert;
        if (++anzahl == 8) {
            worte.push_back(wort);
            wort = 0;
            anzahl = 0;
        }
    }
    if (anzahl != 0) worte.push_back(wort);
}

void ZaehlerWorte(const CFachTagZaehler& zaehler, CAbgleich& worte)
{
    ByteWorte(zaehler.m_aPerioden, worte);
    ByteWorte(zaehler.m_aSlots, worte);
    for (const CFachTagZaehler::Tag& tag : zaehler.m_aTage) worte.push_back(Wort(tag.m_nStunden) | (Wort(tag.m_nMarke) << 8));
    worte.push_back(Wort(zaehler.m_nFlags) | (Wort(zaehler.m_nGeplant) << 8) | (Wort(zaehler.m_nTageNoetig) << 16) |
                    (Wort(zaehler.m_nDoppelMin) << 24) | (Wort(zaehler.m_nDoppelMax) << 32) |
                    (Wort(zaehler.m_nMarkierteTage) << 40) | (Wort(zaehler.m_nSlotBits) << 48) |
                    (Wort(zaehler.m_nGezaehlt) << 56));
}

}  // namespace

struct CZeilenSpeicher::CDaten {
    // What one object read by a row looked like when it was last seen.
    struct CStand {
        const void* m_pObjekt = nullptr;
        char m_cArt = 'E';  // E element, U lesson, Z subject-day counter
        Worte m_aWorte;                   // a lesson's or counter's words
        std::vector<CStpElSlot> m_aSlots;  // an element's slots and further lessons
        std::vector<CStpElWeiterer> m_aWeitere;
        std::uint64_t m_nVersion = 0;
        std::uint64_t m_nMatrix = 0;   // the matrix in which it was last seen
        std::uint64_t m_nGesehen = 0;  // its version then; 0 = no row that reads it is kept
        std::uint64_t m_nErfasst = 0;  // the last row whose reading noted it
    };
    struct CAbh {
        CStand* m_pStand = nullptr;
        std::uint64_t m_nVersion = 0;
    };
    struct CZeile {
        bool m_bGueltig = false;
        bool m_bVorgemerkt = false;  // what it reads is noted, the row is not yet kept
        std::vector<CAbh> m_aAbh;
        CSlotZeile m_aZeile;
        int m_nSumme = 0;
    };
    struct CGruppe {
        CSlotZeile m_aBasis;
        const void* m_pBereich = nullptr;
        std::vector<CZeile> m_aZeilen;
        std::vector<CStand*> m_apKlassen;  // the stands of the group's classes, found once
    };

    std::deque<CStand> m_aStaende;  // records stay where they are
    // The stands by object: open addressing over a power-of-two table,
    // never more than half full.
    std::vector<CStand*> m_apTabelle = std::vector<CStand*>(1024, nullptr);
    std::map<std::vector<CKla*>, CGruppe> m_Gruppen;
    CGruppe* m_pGruppe = nullptr;
    const std::vector<CKla*>* m_pKlassen = nullptr;
    std::uint64_t m_nVersionen = 0;
    // What was seen during the current matrix stays as seen: the rows of a
    // matrix change nothing they read (a column's lessons go back where they
    // stood, which Vergessen is told when it is not so).
    std::uint64_t m_nMatrix = 1;
    std::uint64_t m_nErfassung = 0;  // counts the rows whose reading is noted
    std::vector<CAbh> m_aAbh;
    Worte m_aPuffer;  // the words of the object being looked at

    // The object's stand, made on first sight.
    CStand& Stand(const void* objekt, char art)
    {
        const std::size_t maske = m_apTabelle.size() - 1;
        std::size_t i = Streuwert(objekt) & maske;
        while (m_apTabelle[i] != nullptr) {
            if (m_apTabelle[i]->m_pObjekt == objekt) return *m_apTabelle[i];
            i = (i + 1) & maske;
        }
        CStand& stand = m_aStaende.emplace_back();
        stand.m_pObjekt = objekt;
        stand.m_cArt = art;
        m_apTabelle[i] = &stand;
        if (2 * m_aStaende.size() > m_apTabelle.size()) Wachsen();
        return stand;
    }
    static std::size_t Streuwert(const void* objekt)
    {
        const auto wert = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(objekt));
        return static_cast<std::size_t>((wert * 0x9E3779B97F4A7C15ULL) >> 32);
    }
    void Wachsen()
    {
        std::vector<CStand*> tabelle(m_apTabelle.size() * 2, nullptr);
        const std::size_t maske = tabelle.size() - 1;
        for (CStand& stand : m_aStaende) {
            std::size_t i = Streuwert(stand.m_pObjekt) & maske;
            while (tabelle[i] != nullptr) i = (i + 1) & maske;
            tabelle[i] = &stand;
        }
        m_apTabelle.swap(tabelle);
    }
    // The object's version in this matrix; 0 when no row that reads it can
    // be kept: an element with a slot of several lessons, whose marks a
    // rating may change, or with a half-period lesson, whose half rows the
    // rows of a matrix carry along.
    std::uint64_t Gesehen(CStand& stand)
    {
        if (stand.m_nMatrix == m_nMatrix) return stand.m_nGesehen;
        stand.m_nMatrix = m_nMatrix;
        bool anders = false;
        if (stand.m_cArt == 'E') {
            const int abgleich =
                ElementAbgleichen(*static_cast<const CStpEl*>(stand.m_pObjekt), stand.m_aSlots, stand.m_aWeitere);
            if (abgleich < 0) {
                stand.m_nVersion = 0;
                stand.m_nGesehen = 0;
                return 0;
            }
            anders = abgleich > 0;
        } else {
            CAbgleich worte(stand.m_aWorte, m_aPuffer);
            if (stand.m_cArt == 'U') {
                UntWorte(*static_cast<const CUnt*>(stand.m_pObjekt), worte);
            } else {
                ZaehlerWorte(*static_cast<const CFachTagZaehler*>(stand.m_pObjekt), worte);
            }
            anders = worte.Ende();
        }
        if (anders || stand.m_nVersion == 0) stand.m_nVersion = ++m_nVersionen;
        stand.m_nGesehen = stand.m_nVersion;
        return stand.m_nGesehen;
    }
    void Notieren(const void* objekt, char art)
    {
        if (objekt == nullptr) return;
        Aufnehmen(Stand(objekt, art));
    }
    // A row reads many objects twice (the group's classes are also the
    // classes of its lessons): each is noted once.
    void Aufnehmen(CStand& stand)
    {
        if (stand.m_nErfasst == m_nErfassung) return;
        stand.m_nErfasst = m_nErfassung;
        m_aAbh.push_back(CAbh{&stand, Gesehen(stand)});
    }
    void Element(const CStpEl* element) { Notieren(element, 'E'); }
    // The group's classes, whose stands the group keeps.
    void Klassen()
    {
        std::vector<CStand*>& staende = m_pGruppe->m_apKlassen;
        if (staende.size() != m_pKlassen->size()) {
            staende.clear();
            for (const CKla* kla : *m_pKlassen) {
                CStand* stand = nullptr;
                if (const CStpEl* element = kla; element != nullptr) stand = &Stand(element, 'E');
                staende.push_back(stand);
            }
        }
        for (CStand* stand : staende) {
            if (stand != nullptr) Aufnehmen(*stand);
        }
    }
    // What the row of slot r reads, each with its version, in m_aAbh; false
    // when the row cannot be kept.
    bool Erfassen(int r)
    {
        m_aAbh.clear();
        ++m_nErfassung;
        Klassen();
        for (const CKla* kla : *m_pKlassen) {
            const CUnt* unt = kla != nullptr ? kla->m_aSlots.GetUnt(r) : nullptr;
            if (unt == nullptr) continue;
            Notieren(unt, 'U');
            for (const CKla* andere : unt->m_apKla) Element(andere);
            for (const CLe* le : unt->m_apLe) Element(le);
            for (const CUntStd& std : unt->m_aStd) {
                for (const CRaum* raum : std.m_apRaeume) Element(raum);
            }
            for (const CFachTagZaehler* zaehler : unt->m_apFachTagZaehler) Notieren(zaehler, 'Z');
        }
        return std::none_of(m_aAbh.begin(), m_aAbh.end(), [](const CAbh& abh) { return abh.m_nVersion == 0; });
    }
    // Everything the kept row read still has the version it had.
    bool Unveraendert(const std::vector<CAbh>& abhaengig)
    {
        return std::all_of(abhaengig.begin(), abhaengig.end(),
                           [this](const CAbh& abh) { return Gesehen(*abh.m_pStand) == abh.m_nVersion; });
    }
};

CZeilenSpeicher::CZeilenSpeicher() = default;

CZeilenSpeicher::CZeilenSpeicher(CZeilenSpeicher&&) noexcept = default;

CZeilenSpeicher& CZeilenSpeicher::operator=(CZeilenSpeicher&&) noexcept = default;

CZeilenSpeicher::~CZeilenSpeicher() = default;

void CZeilenSpeicher::Vergessen()
{
    if (m_p != nullptr) ++m_p->m_nMatrix;
}

void CZeilenSpeicher::Oeffnen()
{
    m_p = std::make_unique<CDaten>();
    m_bOffen = true;
}

void CZeilenSpeicher::Leeren()
{
    if (m_bOffen) m_p = std::make_unique<CDaten>();
}

void CZeilenSpeicher::Schliessen()
{
    m_p.reset();
    m_bOffen = false;
}

void CZeilenSpeicher::MatrixBeginnen(const std::vector<CKla*>& gruppe, const CSlotZeile& basis, const void* bereich)
{
    if (m_p == nullptr) return;
    const auto stelle = m_p->m_Gruppen.try_emplace(gruppe).first;
    CDaten::CGruppe& eintrag = stelle->second;
    const bool gleich = eintrag.m_pBereich == bereich &&
                        std::equal(eintrag.m_aBasis.begin(), eintrag.m_aBasis.end(), basis.begin(), basis.end(),
                                   [](const CSlotWert& a, const CSlotWert& b) {
                                       return a.m_nWert == b.m_nWert && a.m_nFlags == b.m_nFlags;
                                   });
    if (!gleich) {
        eintrag.m_aBasis = basis;
        eintrag.m_pBereich = bereich;
        for (CDaten::CZeile& zeile : eintrag.m_aZeilen) zeile.m_bGueltig = false;
    }
    if (eintrag.m_aZeilen.size() < basis.size()) eintrag.m_aZeilen.resize(basis.size());
    m_p->m_pGruppe = &eintrag;
    ++m_p->m_nMatrix;
    m_p->m_pKlassen = &stelle->first;
}

const CSlotZeile* CZeilenSpeicher::Finden(int r, int& summe)
{
    if (m_p == nullptr || m_p->m_pGruppe == nullptr || r < 0) return nullptr;
    auto& zeilen = m_p->m_pGruppe->m_aZeilen;
    if (static_cast<std::size_t>(r) >= zeilen.size()) return nullptr;
    CDaten::CZeile& zeile = zeilen[static_cast<std::size_t>(r)];
    if (!zeile.m_bGueltig || !m_p->Unveraendert(zeile.m_aAbh)) return nullptr;
    summe = zeile.m_nSumme;
    return &zeile.m_aZeile;
}

void CZeilenSpeicher::Merken(int r, std::span<const CSlotWert> zeile, int summe)
{
    Vormerken(r);
    Eintragen(r, zeile, summe);
}

void CZeilenSpeicher::Vormerken(int r)
{
    if (m_p == nullptr || m_p->m_pGruppe == nullptr || r < 0) return;
    auto& zeilen = m_p->m_pGruppe->m_aZeilen;
    if (static_cast<std::size_t>(r) >= zeilen.size()) return;
    CDaten::CZeile& eintrag = zeilen[static_cast<std::size_t>(r)];
    eintrag.m_bGueltig = false;
    eintrag.m_bVorgemerkt = m_p->Erfassen(r);
    if (eintrag.m_bVorgemerkt) eintrag.m_aAbh = m_p->m_aAbh;
}

void CZeilenSpeicher::Eintragen(int r, std::span<const CSlotWert> zeile, int summe)
{
    if (m_p == nullptr || m_p->m_pGruppe == nullptr || r < 0) return;
    auto& zeilen = m_p->m_pGruppe->m_aZeilen;
    if (static_cast<std::size_t>(r) >= zeilen.size()) return;
    CDaten::CZeile& eintrag = zeilen[static_cast<std::size_t>(r)];
    if (!eintrag.m_bVorgemerkt) return;
    eintrag.m_bVorgemerkt = false;
    eintrag.m_aZeile.assign(zeile.begin(), zeile.end());
    eintrag.m_nSumme = summe;
    eintrag.m_bGueltig = true;
}

CZeilenSpeicherOffen::CZeilenSpeicherOffen(CZeilenSpeicher& speicher) : m_Speicher(speicher)
{
    if (m_Speicher.Offen()) return;
    m_Speicher.Oeffnen();
    m_bGeoeffnet = true;
}

CZeilenSpeicherOffen::~CZeilenSpeicherOffen()
{
    if (m_bGeoeffnet) m_Speicher.Schliessen();
}
