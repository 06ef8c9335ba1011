#pragma once
// CNamensIndexZeit: while one lives, CElListe::FindByName finds an exact
// short name through an index per list instead of walking the list. The
// document makes one while it reads the lines of a data file, where every
// lesson record names its elements and the lists only grow, and while it
// resolves the links by name after reading; the imports make one for their
// run. The index follows elements appended since it was built, is built
// anew when the list was changed otherwise (CElListe::GetUmbauten) or an
// element was renamed through ElementUmbenennen, and is checked against
// the element it names. While the document reads, a name the index does
// not hold is still looked for in the list; an import's index is complete
// (kVollstaendig): a name it does not hold is in no element of the list, so
// that an import of many new elements stays linear. An import's index also
// finds elements by their foreign key (CElListe::FindByFremdschluessel):
// keys given while it lives go through ElementFremdschluesselSetzen. It
// finds lessons by their key (m_strText2) as well, the single-element
// aliases of an element or lesson and the lesson aliases by name, and
// keeps the highest lesson number (CUntListe::GetMaxNr).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <memory>
#include <span>
#include <vector>

class CAlias;
class CElListe;
class CElement;
class CUnt;
class CUntListe;
struct CUntPerioden;

// Gives the element of the list its new short name; a name index that
// lives learns of it.
void ElementUmbenennen(CElListe& liste, CElement& element, std::string name);
// Gives the element its foreign key; a name index that lives learns of it.
void ElementFremdschluesselSetzen(CElement& element, std::string schluessel);

class CNamensIndexZeit {
public:
    // An index whose misses count: a name it does not hold is in no element.
    static constexpr bool kVollstaendig = true;

    explicit CNamensIndexZeit(bool vollstaendig = false);
    ~CNamensIndexZeit();
    CNamensIndexZeit(const CNamensIndexZeit&) = delete;
    CNamensIndexZeit& operator=(const CNamensIndexZeit&) = delete;

    // The one that lives now, or null.
    [[nodiscard]] static CNamensIndexZeit* Aktuelle();
    [[nodiscard]] bool IsVollstaendig() const { return m_bVollstaendig; }

    // The position of the first element of the list with that short name,
    // or -1 when the index holds none.
    [[nodiscard]] int Finde(const CElListe& liste, std::string_view name);
    // Forgets the index of the list (an element it named has another name).
    void Vergessen(const CElListe& liste);
    // The elements of the list that carried the foreign key when they were
    // indexed or were given it since: some may carry another key now, one
    // may stand twice. Null when the index is not complete (the caller
    // walks the list).
    [[nodiscard]] const std::vector<CElement*>* FindeSchluessel(const CElListe& liste, std::string_view schluessel);
    // The element was given its foreign key: the key index of its kind's
    // list learns of it.
    void SchluesselGesetzt(CElement& element);
    // Lessons by key: the position of the first lesson of the list that is
    // not deleted and carries the key (m_strText2); -1 for none. kUngenau
    // when the index is not complete (the caller walks the list).
    static constexpr int kUngenau = -2;
    [[nodiscard]] int FindeUntSchluessel(const CUntListe& liste, std::string_view schluessel);

    // Aliases (the settings object's alias array): the positions, in the
    // array's order, of the aliases whose set was the one element or
    // lesson `mitglied` when indexed, and of the aliases that carried the
    // name. The aliases there may have changed since: the caller checks
    // each. Null when the index is not complete (the caller walks the
    // array). An array changed otherwise than by appending is indexed anew;
    // an alias given a new set while the index lives is not found by it.
    using Aliase = std::span<const std::unique_ptr<CAlias>>;
    [[nodiscard]] const std::vector<std::size_t>* FindeEinzelAlias(Aliase aliase, const void* mitglied);
    [[nodiscard]] const std::vector<std::size_t>* FindeAliasName(Aliase aliase, std::string_view name);
    // An alias got another name: the names are indexed anew.
    void AliasUmbenannt() { if (m_pAliase) m_pAliase->m_bNamen = false; }

    // The position of the lesson in the list when the index knows it and
    // the lesson stands there; -1 otherwise (the caller walks the list).
    [[nodiscard]] int UntPosition(const CUntListe& liste, const CUnt* unt);

    // The highest lesson number as CUntListe::GetMaxNr walks for it;
    // kUngenau when the index is not complete. Lessons appended since are
    // taken in; the list (or the period tables) changed otherwise, or the
    // lesson (table) holding the highest number deleted or renumbered, is
    // walked anew. A lesson of the list renumbered upwards while the index
    // lives is not seen.
    [[nodiscard]] int HoechsteUntNr(const CUntListe& liste);

private:
    // Names are hashed in a few steps (FNV-1a).
    static std::uint32_t NamensHash(std::string_view name)
    {
        std::uint32_t h = 2166136261U;
        for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
        return h;
    }
    // One place of the open table: the hash of the name and the position
    // of its first element (kFrei for an empty place). The names stay in
    // the elements: the table holds no text of its own.
    static constexpr std::int32_t kFrei = -1;
    struct Platz {
        std::uint32_t hash = 0;
        std::int32_t position = kFrei;
    };
    struct ListenIndex {
        const CElListe* m_pListe = nullptr;
        std::size_t m_nGebaut = 0;  // elements indexed
        std::size_t m_nNamen = 0;   // places taken
        std::uint32_t m_nUmbauten = 0;  // the list's GetUmbauten when it was built
        std::vector<Platz> m_Plaetze;   // a power of two long, at most half taken
        // The foreign keys, built on the first lookup by key.
        std::size_t m_nSchluesselGebaut = 0;
        std::uint32_t m_nSchluesselUmbauten = 0;
        bool m_bSchluessel = false;
        std::map<std::string, std::vector<CElement*>, std::less<>> m_Schluessel;
    };
    // The index of the list, made empty when there is none yet.
    ListenIndex& IndexDer(const CElListe& liste);
    // The lessons' keys: the positions in the list that carried each key
    // when indexed. Lessons are appended with their key; a list changed
    // otherwise (its first or last indexed lesson no longer where it
    // stood) is indexed anew, and so is one whose position no longer
    // carries the key it was indexed with.
    struct UntIndex {
        const CUntListe* m_pListe = nullptr;
        std::size_t m_nGebaut = 0;
        const void* m_pErster = nullptr;
        const void* m_pLetzter = nullptr;
        std::map<std::string, std::vector<std::size_t>, std::less<>> m_Schluessel;
    };
    // The index follows the list: appended lessons taken in, anew when
    // `neu` or the list was changed otherwise.
    void UntIndexNachfuehren(const CUntListe& liste, bool neu);
    std::unique_ptr<UntIndex> m_pUnt;
    // How far an array that only grows has been taken in: its length, first
    // and last element then.
    struct Anhang {
        std::size_t m_nGebaut = 0;
        const void* m_pErster = nullptr;
        const void* m_pLetzter = nullptr;
        // The array holds what was taken in where it stood (and perhaps more).
        template <class T>
        [[nodiscard]] bool Folgt(std::span<const std::unique_ptr<T>> feld) const
        {
            return feld.size() >= m_nGebaut &&
                   (m_nGebaut == 0 || (feld.front().get() == m_pErster && feld[m_nGebaut - 1].get() == m_pLetzter));
        }
        template <class T>
        void Merken(std::span<const std::unique_ptr<T>> feld)
        {
            m_nGebaut = feld.size();
            m_pErster = feld.empty() ? nullptr : feld.front().get();
            m_pLetzter = feld.empty() ? nullptr : feld.back().get();
        }
    };
    struct AliasIndex {
        Anhang m_Stand;
        std::map<const void*, std::vector<std::size_t>> m_Einzel;
        // The names, built on the first lookup by name.
        bool m_bNamen = false;
        std::size_t m_nNamenGebaut = 0;
        std::map<std::string, std::vector<std::size_t>, std::less<>> m_Namen;
    };
    // The alias index follows the array.
    AliasIndex& AliasIndexNachfuehren(Aliase aliase);
    std::unique_ptr<AliasIndex> m_pAliase;
    // The highest number of the lessons (not deleted) and of the period
    // tables taken in, and who holds it.
    struct NrIndex {
        const CUntListe* m_pListe = nullptr;
        Anhang m_Unt;
        int m_nMax = 0;
        const CUnt* m_pHalter = nullptr;
        Anhang m_Tabellen;
        int m_nTabellenMax = 0;
        const CUntPerioden* m_pTabellenHalter = nullptr;
    };
    std::unique_ptr<NrIndex> m_pNr;
    // The lessons' positions, as UntPosition finds them.
    struct PositionsIndex {
        const CUntListe* m_pListe = nullptr;
        Anhang m_Stand;
        std::unordered_map<const CUnt*, std::size_t> m_Positionen;
    };
    std::unique_ptr<PositionsIndex> m_pPositionen;
    // The place of the name: the one holding it, or the free place where
    // it would go.
    static Platz& PlatzFuer(ListenIndex& index, const CElListe& liste, std::string_view name, std::uint32_t hash);
    // Makes the table a power of two long with room for `namen` names while
    // at most half of it is taken.
    static void Vergroessern(ListenIndex& index, std::size_t namen);
    // Takes element `position` into the index unless an earlier element has
    // its name; the table grows before it is half full.
    static void Aufnehmen(ListenIndex& index, const CElListe& liste, std::size_t position);
    // One index per list (a school has a dozen lists; the lesson records
    // name elements of several kinds in turn).
    std::vector<std::unique_ptr<ListenIndex>> m_Listen;
    // What FindeSchluessel answers for a key no element carries.
    const std::vector<CElement*> m_Keine;
    // What the alias lookups answer for a member or name no alias has.
    const std::vector<std::size_t> m_KeinePositionen;
    CNamensIndexZeit* m_pVorher;
    bool m_bVollstaendig;
};
