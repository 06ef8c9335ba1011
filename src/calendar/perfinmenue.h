#pragma once
// The menus of the year-period planning's lesson table without widgets:
// the filter entries (the toolbar's filter drop-down and the end of the
// context menu), the column chooser over the heading and the context menu
// of the table's cells. An entry with command 0 is a separator.

#include <span>
#include <string>
#include <vector>

struct CPerFinMenuePunkt {
    int m_nBefehl = 0;  // 0: separator
    std::string m_strText;
    bool m_bHaken = false;
};

namespace perfinmenue {
// Show or hide info column 0 to 9.
constexpr int kSpalteErste = 31057;
constexpr int kSpalteLetzte = 31066;
}  // namespace perfinmenue

// "Filter: Fach" to "Filter: Raum" (31107 to 31110) and, when students
// exist, "Filter: Student" (31111).
[[nodiscard]] std::vector<CPerFinMenuePunkt> PerFinFilterMenue(bool studenten);
// The ten info columns, checked when visible.
[[nodiscard]] std::vector<CPerFinMenuePunkt> PerFinSpaltenMenue(std::span<const bool> sichtbar);
// The cell menu of the planning kind (0 year, 1 focus periods): with
// `zeilenBefehle` (the mouse on a data row right of column 5) the row
// commands first, then always the clearing of the filters and the filters.
[[nodiscard]] std::vector<CPerFinMenuePunkt> PerFinKontextMenue(int art, bool zeilenBefehle, bool studenten);
