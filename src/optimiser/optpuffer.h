#pragma once
// The optimiser's work buffers that are sized by the number of slots: six
// rows of per-slot values, a square block for pair data and a row of the
// score matrix's width. They are reallocated only when the slot count
// changes.

#include <cstdint>
#include <vector>

// Two pointer lists kept together (the diagnosis and the planning dialog
// use them as well).
struct CPtrArrayPaar {
    std::vector<void*> m_apErste;
    std::vector<void*> m_apZweite;
};

// The index of the pointer in the list, appended when absent; -1 for null.
int PtrArrayEnsure(std::vector<void*>& liste, void* zeiger);

class COptPuffer {
public:
    static constexpr int kBloecke = 6;
    static constexpr int kGrenzeStandard = 1000;

    COptPuffer() = default;
    virtual ~COptPuffer() = default;
    COptPuffer(const COptPuffer&) = delete;
    COptPuffer& operator=(const COptPuffer&) = delete;

    // Reallocates the buffers for `stunden` slots when the count changed
    // since the last call; nothing otherwise.
    void Resize(int stunden);
    void Free();

    [[nodiscard]] int Stunden() const { return m_nStunden; }
    [[nodiscard]] std::vector<std::int64_t>& Block(int i) { return m_aBloecke[static_cast<std::size_t>(i)]; }
    [[nodiscard]] std::vector<std::int64_t>& Paare() { return m_aPaare; }
    [[nodiscard]] std::vector<std::int64_t>& Matrixzeile() { return m_aMatrixzeile; }

    CPtrArrayPaar m_Zeiger;
    int m_nGrenze = kGrenzeStandard;  // limit word
    std::uint16_t m_nZaehler = 0;
    std::vector<std::int64_t> m_aWerte;  // work values

private:
    int m_nStunden = -1;
    std::vector<std::int64_t> m_aBloecke[kBloecke];
    std::vector<std::int64_t> m_aPaare;
    std::vector<std::int64_t> m_aMatrixzeile;
};

// The work buffers of the current optimiser context (optimiser/optkontext.h).
COptPuffer& TheOptPuffer();
