#pragma once
// The blocks of the comparisons between two running copies
// ("SharedMemoryHorix%d"): block 1 is the main block of a comparison,
// blocks 2 and 3 carry a text too long for the main block's slot (2 from
// the initiating copy, 3 from the answering one). The blocks travel with
// every request of the link, so after a request both sides hold the same
// contents. Every access is checked against the block's size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/instanzkanal.h"

// Creates block `nummer` of `groesse` bytes, or opens the one there (which
// then takes that size); null for a number outside 1..99 or a size of 0 or
// above the largest block.
std::vector<std::uint8_t>* CreateVglSharedMemory(CVglBloecke& bloecke, int nummer, std::size_t groesse);
// The block, null when there is none.
std::vector<std::uint8_t>* GetVglBlock(CVglBloecke& bloecke, int nummer);
void FreeVglBlock(CVglBloecke& bloecke, int nummer);

// A bounds-checked view of a main block; reads outside give 0, writes
// outside do nothing.
class CVglHauptblock {
public:
    // The text slot: size at 4, "in the slot" at 12, the slot at 16.
    static constexpr std::size_t kGroesse = 4;
    static constexpr std::size_t kImSlot = 12;
    static constexpr std::size_t kSlot = 16;
    static constexpr std::size_t kSlotLaenge = 128;

    CVglHauptblock(CVglBloecke& bloecke, int nummer) : m_pBloecke(&bloecke), m_nNummer(nummer) {}
    [[nodiscard]] bool Da() const;
    [[nodiscard]] std::int32_t Int(std::size_t offset) const;
    void SetInt(std::size_t offset, std::int32_t wert);
    [[nodiscard]] std::uint8_t Byte(std::size_t offset) const;
    void SetByte(std::size_t offset, std::uint8_t wert);
    // Copies at most `laenge` bytes of the text with a terminating zero
    // into the field (cut so that the zero fits).
    void SetText(std::size_t offset, std::size_t laenge, std::string_view text);
    // The zero-terminated text of the field; nothing when the field has no
    // zero within its length.
    [[nodiscard]] std::optional<std::string> Text(std::size_t offset, std::size_t laenge) const;
    [[nodiscard]] CVglBloecke& Bloecke() const { return *m_pBloecke; }

private:
    CVglBloecke* m_pBloecke;
    int m_nNummer;
};

// The text transfer through the slot of a main block.
class CVglBlock {
public:
    // Puts the text into the slot when it fits with its zero in 128 bytes,
    // else into block `nummer` of exactly its size. False without a main
    // block or when the text cannot be stored.
    static bool PutText(CVglHauptblock& haupt, int nummer, std::string_view text);
    // The text of the slot or of block `nummer`; nothing when the main
    // block or that block is missing, the size is out of range or the text
    // is not terminated within it (logged).
    static std::optional<std::string> GetText(CVglHauptblock& haupt, int nummer);
    static void FreeText(CVglBloecke& bloecke, int nummer) { FreeVglBlock(bloecke, nummer); }
};
