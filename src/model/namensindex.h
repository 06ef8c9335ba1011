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
#include <memory>
#include <unordered_map>
#include <vector>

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
    void Vergessen(const CElListe& liste);

private:
    // Names are looked up as views, without a string of their own; short
    // names hash in a few steps (FNV-1a).
    struct NamensHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            std::uint64_t h = 14695981039346656037ULL;
            for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
            return static_cast<std::size_t>(h);
        }
    };
    struct ListenIndex {
        const CElListe* m_pListe = nullptr;
        std::size_t m_nGebaut = 0;  // elements indexed
        std::uint32_t m_nUmbauten = 0;  // the list's GetUmbauten when it was built
        std::unordered_map<std::string, int, NamensHash, std::equal_to<>> m_Erste;
    };
    // One index per list (a school has a dozen lists; the lesson records
    // name elements of several kinds in turn).
    std::vector<std::unique_ptr<ListenIndex>> m_Listen;
    CNamensIndexZeit* m_pVorher;
};
