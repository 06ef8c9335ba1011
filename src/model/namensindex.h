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
// finds lessons by their key (m_strText2) as well.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

class CElListe;
class CElement;
class CUntListe;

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
    CNamensIndexZeit* m_pVorher;
    bool m_bVollstaendig;
};
