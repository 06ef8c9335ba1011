#pragma once
// CNamensIndexZeit: while one lives, CElListe::FindByName finds an exact
// short name through an index per list instead of walking the list. The
// document makes one while it reads the lines of a data file, where every
// lesson record names its elements and the lists only grow, and while it
// resolves the links by name after reading; the index
// follows elements appended since it was built, is built anew when the
// list was changed otherwise (CElListe::GetUmbauten), and is checked
// against the element it names. The names of listed elements do not change
// meanwhile, so a name the index does not hold is in no element
// of the list; FindByName still looks for it in the list.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class CElListe;

class CNamensIndexZeit {
public:
    CNamensIndexZeit();
    ~CNamensIndexZeit();
    CNamensIndexZeit(const CNamensIndexZeit&) = delete;
    CNamensIndexZeit& operator=(const CNamensIndexZeit&) = delete;

    // The one that lives now, or null.
    [[nodiscard]] static CNamensIndexZeit* Aktuelle();

    // The position of the first element of the list with that short name,
    // or -1 when the index holds none.
    [[nodiscard]] int Finde(const CElListe& liste, std::string_view name);
    // Forgets the index of the list (an element it named has another name).
    void Vergessen(const CElListe& liste)
    {
        m_Listen.erase(&liste);
        m_pLetzteListe = nullptr;
        m_pLetzterIndex = nullptr;
    }

private:
    // Names are looked up as views, without a string of their own.
    struct NamensHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    struct ListenIndex {
        std::size_t m_nGebaut = 0;  // elements indexed
        std::uint32_t m_nUmbauten = 0;  // the list's GetUmbauten when it was built
        std::unordered_map<std::string, int, NamensHash, std::equal_to<>> m_Erste;
    };
    std::unordered_map<const CElListe*, ListenIndex> m_Listen;
    // The list looked up last and its index (the lesson records name the
    // elements of one kind after another).
    const CElListe* m_pLetzteListe = nullptr;
    ListenIndex* m_pLetzterIndex = nullptr;
    CNamensIndexZeit* m_pVorher;
};
