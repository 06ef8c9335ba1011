#pragma once
// CSpaltenLayout: how the user arranged the columns of a grid view or grid
// dialog - the display order, the widths and which columns are switched on
// - read from and written to the views settings file under the owner's
// section. The owner keeps the arrays; the operations fill or read them.
// Renaming the keys stores row orders and row heights the same way.
//
// Texts in the file: the order is one character per display position, "0"
// plus the column shown there (columns 10 and above use the characters after
// "9", up to "0" + 79); the widths are "%d," per column; the active flags
// are one character per column, "0" plus the flag.
//
// GridCopyText turns the visible part of a grid into plain text for the
// clipboard.

#include <array>
#include <span>
#include <string>
#include <string_view>

class CGridKern;

class CSpaltenLayout {
public:
    static constexpr int kMaxSpalten = 80;

    explicit CSpaltenLayout(std::string abschnitt);

    // Replaces each key whose new name is not empty.
    void SetKeys(std::string_view reihenfolge, std::string_view breiten, std::string_view aktiv);

    // Fills order and widths for `anzahl` columns (at most 80, and no more
    // than the arrays hold): the stored order with invalid or repeated
    // entries replaced by the unused columns in increasing order, the stored
    // widths, the default width where none is stored.
    void Load(int anzahl, std::span<int> reihenfolge, std::span<int> breiten, int standardBreite);
    void Save(int anzahl, std::span<const int> reihenfolge, std::span<const int> breiten);
    // Every flag the default, then the stored flags over it.
    void LoadActive(int anzahl, std::span<int> aktiv, int vorgabe);
    void SaveActive(int anzahl, std::span<const int> aktiv);

    // The number of columns the last call handled.
    [[nodiscard]] int GetAnzahl() const { return m_nAnzahl; }
    [[nodiscard]] const std::string& GetAbschnitt() const { return m_strAbschnitt; }

private:
    [[nodiscard]] int Begrenzt(int anzahl, std::size_t a, std::size_t b) const;

    std::string m_strAbschnitt;
    std::string m_strReihenfolge = "ColOrder";
    std::string m_strBreiten = "ColWidths";
    std::string m_strAktiv = "ColsActive";
    std::array<bool, kMaxSpalten> m_abBenutzt{};
    int m_nAnzahl = 0;
};

// Column `spalte` was moved to `position`: renumbers the first `anzahl`
// entries of the order array (the moved column takes the position, the
// columns between its old and new place shift by one).
void SpalteVerschoben(std::span<int> reihenfolge, int anzahl, int spalte, int position);

// The visible part of the grid as text: the columns at least 16 twips wide
// and not hidden; the fixed rows higher than 15 twips and not hidden, then
// every data row (`alleZeilen`) or the rows of the selection (in the list
// selection mode the rows selected one by one), whatever their height. Each line is the column texts in column order, the separator after
// every copied column but the grid's last one, and "\n".
std::string GridCopyText(const CGridKern& grid, char trenner, bool alleZeilen);
