#pragma once
// CFenster: the descriptor of a document window that the program can
// reopen. It remembers the window's element, its kind, its placement, its
// splitter pane sizes, a date range and whether the window is open; it
// outlives its window, is written to the data file as a "0D" record, read
// back, copied into window arrangements and asked to open its window again.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/datum.h"
#include "model/element0.h"

class CAsciZeilen;
class CElement;

// A two-character type code as the 16-bit value the descriptor keeps: the
// first character is the high byte ("Di" is 'D' * 256 + 'i').
constexpr std::uint16_t FensterTyp(char erstes, char zweites)
{
    return static_cast<std::uint16_t>((static_cast<unsigned char>(erstes) << 8) | static_cast<unsigned char>(zweites));
}
constexpr std::uint16_t FensterTyp(std::string_view code) { return FensterTyp(code[0], code[1]); }
// The type code as its two characters.
std::string FensterTypText(std::uint16_t typ);

// Two numbers as the records store a position or size: "%d/%d".
std::string PaarText(int erstes, int zweites);

// The creation parameters a frame takes from its descriptor.
struct CFensterErzeugung {
    bool m_bHatParent = false;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

class CFenster : public CElement0 {
public:
    // Flag bits.
    static constexpr std::uint8_t kOffen = 0x01;
    static constexpr std::uint8_t kAusgeschlossen = 0x02;
    static constexpr std::uint8_t kVariante = 0x04;
    static constexpr std::uint8_t kAktiv = 0x08;
    static constexpr std::uint8_t kMinimiert = 0x10;

    // The record's comma fields.
    static constexpr std::size_t kFelder = 20;
    using Worte = std::array<std::uint16_t, kFelder>;
    using Texte = std::array<std::string, kFelder>;

    CFenster();
    CFenster(const CFenster& andere);
    CFenster& operator=(const CFenster& andere);
    ~CFenster() override = default;

    // Copies the settings from the flags to the id and both strings.
    void CopyFrom(const CFenster& andere);
    void CopyFromPtr(const CFenster* andere);

    // Brings the descriptor up to date with its window and data.
    virtual void AfterRead() {}
    // Takes the element's name into the descriptor before it is written.
    virtual void BeforeWrite() {}
    // Opens or activates the window; the argument is the open argument.
    virtual void Open(int argument) { (void)argument; }

    // ---- The generic window record "0D" ------------------------------
    // Reads placement, flags and pane sizes of a "0D" line; positions above
    // 10000 become 10, negative sizes 500, pane sizes of 0 leave the pane.
    void ReadRecord(std::string_view line);
    // Empties both arrays and fills fields 4, 5, 6 and 10 to 12.
    void GetRecordFields(Worte& worte, Texte& texte) const;
    // Appends the "0D" line with the record letter and the fields; returns
    // the index of the new line.
    int WriteRecord(char buchstabe, const Worte& worte, const Texte& texte, CAsciZeilen& zeilen) const;

    // Sets the creation rectangle from the descriptor (when the window has
    // a parent) and clears its open flag; nothing without a descriptor.
    static void SetCreateStruct(CFenster* fenster, CFensterErzeugung& erzeugung);

    [[nodiscard]] bool IsOpen() const { return (m_nFlags & kOffen) != 0; }
    void ClearOpen() { m_nFlags = static_cast<std::uint8_t>(m_nFlags & ~kOffen); }

    // Makes this entry a copy of the live descriptor's settings.
    void TakeSettings(const CFenster& live);
    // Applies this entry to the live descriptor; its open argument and id
    // stay.
    void GiveSettings(CFenster& live) const;

    // The flags as letters: 'A' open, 'N' excluded, 'n' variant, 'F' active,
    // 'M' minimised.
    [[nodiscard]] std::string WriteFlagLetters() const;
    void ReadFlagLetters(std::string_view letters);

    std::string m_strElement;  // short name of the element shown
    std::uint8_t m_nFlags = 0;
    char m_cArt = ' ';  // kind letter of the element shown
    std::uint16_t m_nTyp = FensterTyp("xx");
    std::int32_t m_nNummer = 0;
    CElement* m_pElement = nullptr;  // not owned
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_nMinX = -1;
    std::int32_t m_nMinY = -1;
    std::int32_t m_nBreite = 0;
    std::int32_t m_nHoehe = 0;
    CDatum m_DatumVon;
    CDatum m_DatumBis;
    std::array<std::int32_t, 4> m_aPane{};
    std::int32_t m_nOpenArgument = 0;
    std::int32_t m_nId = 0;
};
