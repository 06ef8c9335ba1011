#pragma once
// CInfoEinstellungen: what the publishing (HTML, info, mail) keeps with the
// data file: its settings of the older form ("AA55"), its schedules
// ("AA57") and its profiles ("AA59"), up to eight of each. The publishing
// owns their meaning; until it exists this record holds them so that a file
// keeps them from read to save.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The element kinds and options a profile publishes, one letter each:
// "K", "L", "R", "F", "G", "S", "k", "l", "c" for bits 0 to 8.
inline constexpr std::string_view kInfoArtBuchstaben = "KLRFGSklc";
// The letters of the set bits, in the order above.
std::string InfoArtenText(std::uint16_t arten);
// The bits of the letters in the text; letters missing give clear bits.
std::uint16_t InfoArtenAusText(std::string_view text);

// The publishing options as one hexadecimal word ("1A2F"), and back; a text
// that is no hexadecimal number gives 0.
std::string InfoFlagsToText(std::uint32_t flags);
std::uint32_t InfoFlagsFromText(std::string_view text);

// A schedule of the publishing ("AA57").
struct CInfoZeitplan {
    int m_nZustand = 0;      // 0: unused, not written
    char m_cEinstellung = ' ';
    std::array<std::string, 2> m_aTexte;  // fields 1 and 2
    std::array<int, 3> m_aZahlen{1, 5, 3};  // fields 3 to 5
    std::string m_strText3;  // field 6
    std::string m_strZeiten;  // field 7: the entry's own composed text
};

// A profile of the publishing ("AA59").
struct CInfoProfil {
    int m_nZustand = 0;  // 0: unused, not written
    std::string m_strName;
    std::uint16_t m_nArten = 0;           // kInfoArtBuchstaben bits
    std::array<std::string, 7> m_aTexte;  // fields 3 to 9
    int m_nZahl = 0;                      // field 10
    int m_nBreite = 130;                  // field 11; below 100 reads as 130
    std::uint32_t m_nOptionen = 0;        // field 12
    std::array<std::string, 2> m_aTexte2;  // fields 13 and 14
    std::string m_strObjekt;              // field 15: the further object's text
    bool m_bGelesen = false;              // set when the profile is read from a file
};

struct CInfoEinstellungen {
    static constexpr int kEintraege = 8;

    // "AA55", by its fields.
    std::uint16_t m_nArten = 0;              // field 1
    std::array<std::string, 6> m_aTexte;     // fields 2 to 7
    int m_nZahl = 0;                         // field 8
    std::array<std::string, 2> m_aGlobal;    // fields 9 and 10
    int m_nBreite = 130;                     // field 11; below 100 reads as 130
    std::string m_strText12;                 // field 12
    std::uint32_t m_nOptionen = 0;           // field 13
    std::string m_strText14;                 // field 14
    std::array<int, 3> m_aZahlen{1, 5, 3};   // fields 15 to 17
    std::string m_strText18;                 // field 18

    std::array<CInfoZeitplan, kEintraege> m_aZeitplaene;
    std::array<CInfoProfil, kEintraege> m_aProfile;
};

// The one record of the program.
CInfoEinstellungen& TheInfoEinstellungen();
