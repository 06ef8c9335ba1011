#pragma once
// The display rules of the values-per-period grid without the screen: one
// row per field of the shown class, teacher, room or lesson with the text of
// each period column, the sum over the periods of number and value fields,
// and the filter "Nur Unterschiede" that hides every field whose contents
// are the same in all periods. In the printed list the rows of every
// element follow each other in blocks, each beginning with its "Name" row.

#include <cstdint>
#include <string>
#include <vector>

#include "input/spalteninfo.h"

class CElement;

struct SWertePeriodenZeile {
    std::string strTitel;                 // heading text of the field
    std::int32_t nKopf = 0;               // heading key -(text number * 100 + line)
    int nFeld = 0;                        // field number in the kind's table (from 1)
    CElement* pElement = nullptr;         // the element of the row's block (print)
    std::uint16_t nZelle = kZelleText;    // kZelleZahl, 3, kZelleWert, kZelleHaken or text
    bool bGezeigt = true;                 // every period's entry shows the field
    std::vector<std::string> aPerioden;  // the text of each period column (check marks "x" or empty)
    std::vector<bool> aGrau;              // per period column: grey background
    std::string strSumme;                 // the sum column
    bool bSichtbar = true;                // the row is shown
};

// The sum column of a row: for number fields (kinds 2 and 3) the sum of the
// whole numbers of the non-empty cells; for value fields the sum of their
// stored codes in thousandths, shown with three decimals; empty otherwise.
[[nodiscard]] std::string WertePeriodenSumme(const SWertePeriodenZeile& zeile);
// Every period column holds the text of the first. Check marks carry no
// text, so a check-mark row always counts as equal.
[[nodiscard]] bool IsRowEqual(const SWertePeriodenZeile& zeile);
// The filter "Nur Unterschiede": "Name" and "U-Nr" rows stay, every other
// row is hidden when equal in all periods or not shown; then a "Name" (or
// "U-Nr") row directly followed by another one, or ending the list, is
// hidden, so that an object without differences leaves no row.
void ApplyNurUnterschiede(std::vector<SWertePeriodenZeile>& zeilen);
