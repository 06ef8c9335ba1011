#pragma once
// The findings of a diagnosis list window: one finding (CDiagItem) names a
// category, a number that goes with it, and the lesson and elements it is
// about; CDiagItemList holds a window's findings. Lists of other
// subsystems derive their own findings and override the two texts.
// What the window shows of a finding, how its column order and rectangle
// are kept in the views settings and which finding a clicked row names are
// decided here, without a screen.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometrie.h"

class CElement;
class CUnt;

class CDiagItem {
public:
    CDiagItem() = default;
    CDiagItem(int art, int wert, CUnt* unt = nullptr, CElement* element = nullptr, CElement* element2 = nullptr);
    virtual ~CDiagItem();
    CDiagItem(const CDiagItem&) = delete;
    CDiagItem& operator=(const CDiagItem&) = delete;

    void Set(int art, int wert, CUnt* unt, CElement* element, CElement* element2);
    // The category and the number as texts; both "%d" here.
    [[nodiscard]] virtual std::string GetKindText() const;
    [[nodiscard]] virtual std::string GetValueText() const;
    // All five fields equal.
    [[nodiscard]] virtual bool IsEqual(const CDiagItem& other) const;

    int m_nArt = 0;
    int m_nWert = 0;
    CUnt* m_pUnt = nullptr;            // shown as its number; not owned
    CElement* m_pElement = nullptr;    // shown as its short name; not owned
    CElement* m_pElement2 = nullptr;   // made current on a click; not owned
};

class CDiagItemList {
public:
    [[nodiscard]] std::size_t size() const { return m_apEintraege.size(); }
    [[nodiscard]] bool empty() const { return m_apEintraege.empty(); }
    // The entry at the index; null outside the list or for a null entry.
    [[nodiscard]] CDiagItem* At(std::size_t index) const;
    // Appends the entry; returns its index.
    int Add(std::unique_ptr<CDiagItem> eintrag);
    // Appends the entry unless an equal one is in the list: its index, or
    // -1 (the new entry is then deleted).
    int AddUnique(std::unique_ptr<CDiagItem> eintrag);
    void Clear() { m_apEintraege.clear(); }
    // The entry whose running number (from 1) is the text of a row's first
    // column; null for 0, an empty text, anything but a number or a
    // number beyond the list.
    [[nodiscard]] CDiagItem* EintragZuNummer(std::string_view nummer) const;

private:
    std::vector<std::unique_ptr<CDiagItem>> m_apEintraege;
};

// The texts of the base columns of a finding in row `nummer` (from 1):
// number, category, value, lesson number (empty without a lesson), the
// element's short name (empty without one).
inline constexpr int kDiagBasisSpalten = 5;
[[nodiscard]] std::array<std::string, kDiagBasisSpalten> DiagZeilenTexte(const CDiagItem& eintrag, int nummer);
// The headings of the base columns.
[[nodiscard]] std::array<std::string, kDiagBasisSpalten> DiagUeberschriften();
// The status line: "Fehleranzahl: <n>".
[[nodiscard]] std::string DiagStatusText(std::size_t anzahl);

// The grid column of each logical column of a list window (20 at most).
class CDiagSpaltenOrdnung {
public:
    static constexpr int kMax = 20;

    CDiagSpaltenOrdnung();
    // Reads the text of "DiagColOrder": character i, when '0' <= c < 'D',
    // is the grid column of logical column i; other characters leave the
    // default. An order in which the first `spalten` logical columns are
    // not a permutation of the grid columns 0 .. spalten - 1 is not taken.
    void Lesen(std::string_view text, int spalten);
    // The text written back: 20 characters, '0' + the grid column.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] int Spalte(int logisch) const;
    // The logical column shown in grid column `spalte` (-1 none).
    [[nodiscard]] int Logisch(int spalte) const;
    // The user moved grid column `von` to position `nach`.
    void Verschieben(int von, int nach);

private:
    std::array<int, kMax> m_aSpalte{};
};

// The frame rectangle of "WinSize" ("left,top,right,bottom"): the stored
// one when it has a positive size within the screen's coordinate range,
// else 50, 50, 400, 600.
[[nodiscard]] CRect DiagFensterRechteck(std::string_view text);
// The settings section of the list windows unless a view names its own.
inline constexpr std::string_view kDiagSection = "ErrorWin";
