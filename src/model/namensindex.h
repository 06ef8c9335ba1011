#pragma once
// CNamensIndexZeit: while one lives, CElListe::FindByName finds an exact
// short name through an index per list instead of walking the list. The
// document makes one while it reads the lines of a data file, where every
// lesson record names its elements and the lists only grow; the index
// follows elements appended since it was built, is built anew when the
// list was changed otherwise (CElListe::GetUmbauten), and is checked
// against the element it names. The names of listed elements do not change
// while a file is read, so a name the index does not hold is in no element
// of the list; FindByName still looks for it in the list.

#include <cstddef>
#include <cstdint>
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
    void Vergessen(const CElListe& liste) { m_Listen.erase(&liste); }

private:
    struct ListenIndex {
        std::size_t m_nGebaut = 0;  // elements indexed
        std::uint32_t m_nUmbauten = 0;  // the list's GetUmbauten when it was built
        std::unordered_map<std::string, int> m_Erste;
    };
    std::unordered_map<const CElListe*, ListenIndex> m_Listen;
    CNamensIndexZeit* m_pVorher;
};
