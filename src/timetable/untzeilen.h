#pragma once
// CUntZeilen: the coupling lines of one lesson as one element sees them. A
// coupled lesson has several lines (teacher, subject, room, classes each);
// the view tells which lines concern the element (a class, a teacher, a
// room, a subject or a student), which of the lesson's classes belong to it
// and which lines only repeat an earlier one, and gives the alias name of
// exactly those classes. Built once from the lesson, then read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CElement;
class CFa;
class CKla;
class CLe;
class CRaum;
class CUnt;

// One coupling line as the view keeps it: what the line holds, copied.
struct CUntZeile {
    CLe* m_pLe = nullptr;
    CFa* m_pFa = nullptr;
    CRaum* m_pRaum = nullptr;  // the room assigned to the line's room entry, or none
    int m_nRaumZahl1 = 0;      // the two numbers of the lesson's room entry of the line
    int m_nRaumZahl2 = 0;
    std::string m_strText;
    std::uint8_t m_nFlags = 0;  // the line's flag bits 0 to 2
    std::string m_strKurz;      // the line's short text (at most 9 characters)
    std::uint8_t m_nByte = 0;
    std::int16_t m_nWert1 = 0;
    std::int16_t m_nWert2 = 0;
};

class CUntZeilen {
public:
    // Flag byte bits per position.
    static constexpr std::uint8_t kKlasse = 0x01;        // the lesson's class here belongs to the element
    static constexpr std::uint8_t kBetrifft = 0x02;      // the coupling line here concerns the element
    static constexpr std::uint8_t kWiederholung = 0x08;  // the line repeats an earlier line

    // Element null: every class is flagged and no line concerns it. The
    // assigned rooms stand by room-entry position; missing positions count
    // as no room.
    CUntZeilen(const CUnt& unt, const CElement* element, const std::vector<CRaum*>* raeume = nullptr);

    // Empties the entries, the flag bytes and the class list; counts 0.
    void Clear();
    // The classes flagged with bit 0 and the alias name of exactly them
    // (empty when no alias fits).
    void MakeKlassenText();

    std::vector<std::unique_ptr<CUntZeile>> m_apZeilen;
    std::vector<std::uint8_t> m_aFlags;
    int m_nKlassen = 0;
    int m_nZeilen = 0;
    const CUnt* m_pUnt = nullptr;
    std::vector<CKla*> m_apKlassen;
    std::string m_strKlassenText;
};
