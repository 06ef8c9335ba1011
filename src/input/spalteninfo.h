#pragma once
// CSpaltenInfo: one column record of a master-data element as the
// values-per-period grid shows it (the cell text, the heading code, the grey
// and available flags, the cell kind and the control id), and the growable
// array of such records indexed by column number.

#include <cstdint>
#include <string>
#include <vector>

// The cell kinds of a column record.
inline constexpr std::uint16_t kZelleText = 0;
inline constexpr std::uint16_t kZelleZahl = 2;
inline constexpr std::uint16_t kZelleHaken = 11;
inline constexpr std::uint16_t kZelleWert = 99;

struct CSpaltenInfo {
    std::string m_strText;
    std::int32_t m_nKopf = 0;       // -(text number * 100 + line)
    std::int32_t m_bGrau = 0;       // 1: computed, painted grey
    std::int32_t m_bVerfuegbar = 0;  // 1: offered
    std::uint16_t m_nZelle = kZelleText;
    std::int32_t m_nFeldId = 0;
};

class CSpaltenInfoArray {
public:
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_aInfos.size()); }
    // New records are zero with an empty text.
    void SetSize(int n) { m_aInfos.resize(n > 0 ? static_cast<std::size_t>(n) : 0U); }
    void SetAtGrow(int i, const CSpaltenInfo& info);
    // The index of the new record.
    int Add(const CSpaltenInfo& info);
    void RemoveAll() { m_aInfos.clear(); }

    [[nodiscard]] CSpaltenInfo& operator[](int i) { return m_aInfos.at(static_cast<std::size_t>(i)); }
    [[nodiscard]] const CSpaltenInfo& operator[](int i) const { return m_aInfos.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CSpaltenInfo> m_aInfos;
};
