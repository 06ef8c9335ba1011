#pragma once
// The working records of the course-year change: one per course (its
// lesson's marks and planned class list) and one per student (its marks and
// target class). Nothing of the model changes while they are marked; the
// marks are carried out by CJahrWechsel::Apply.

#include <cstdint>
#include <string>
#include <vector>

class CFa;
class CKla;
class CStudent;
class CUnt;

// The colour a class cell of the course-year change shows.
enum class EJahrWFarbe : std::uint8_t {
    Normal,    // white
    Aenderung,  // light green: a planned change
    Loeschung,  // light red: the class goes
};

struct CJahrWText {
    std::string m_strText;
    EJahrWFarbe m_eFarbe = EJahrWFarbe::Normal;
};

class CJahrWUnt {
public:
    // m_nMarke bits.
    static constexpr std::uint8_t kLoeschen = 0x01;
    static constexpr std::uint8_t kKopieren = 0x02;
    static constexpr std::uint8_t kHochstufen = 0x04;
    static constexpr std::uint8_t kInArbeit = 0x08;  // carrying out: the record's first student pair is due
    static constexpr std::uint8_t kAlleMarken = kLoeschen | kKopieren | kHochstufen;

    [[nodiscard]] bool Hat(std::uint8_t bits) const { return (m_nMarke & bits) != 0; }
    // The text and colour of the class column of `kla` (empty for null).
    [[nodiscard]] CJahrWText ClassText(const CKla* kla) const;
    // Promote (kHochstufen) or copy (kKopieren) set or cleared: the other of
    // the two goes; the planned class list holds the new class (set) or the
    // lesson's own class again (clear) at the previous class's position.
    // Clearing changes only a row planned from the previous to the new
    // class.
    void SetMark(std::uint8_t marke, bool setzen, CKla* neu, CKla* vorjahr);
    // All marks and the planned class go; the planned list is the lesson's
    // class list again.
    void Zuruecksetzen();

    std::vector<CKla*> m_apVorher;  // the lesson's classes before carrying out
    std::vector<CKla*> m_apPlan;    // the lesson's classes as planned
    std::vector<CKla*> m_apKurs;    // the classes of the course's coupling line
    std::uint8_t m_nMarke = 0;
    CFa* m_pFa = nullptr;
    CKla* m_pAktuell = nullptr;  // the selected class the course holds
    CKla* m_pSchonNeu = nullptr;  // the new class when the course holds it already
    CKla* m_pGeplant = nullptr;   // what the current class becomes; null when unchanged
    CUnt* m_pUnt = nullptr;
    CUnt* m_pKopie = nullptr;  // the copy made when carrying out a copy mark
};

class CJahrWStudent {
public:
    static constexpr std::uint8_t kLoeschen = 0x01;
    static constexpr std::uint8_t kHochschulen = 0x02;

    [[nodiscard]] bool Hat(std::uint8_t bits) const { return (m_nMarke & bits) != 0; }
    [[nodiscard]] CJahrWText ClassText(const CKla* kla) const;

    std::uint8_t m_nMarke = 0;
    CStudent* m_pStudent = nullptr;
    CKla* m_pZiel = nullptr;  // the class the student is promoted to
};

// The class (not null) stands in the list.
[[nodiscard]] bool JahrWHatKlasse(const std::vector<CKla*>& klassen, const CKla* kla);
// The class's short name, empty for null.
[[nodiscard]] std::string JahrWKlassenName(const CKla* kla);
