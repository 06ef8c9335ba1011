// The exam matrix print: its title and page text, and rows never write
// beyond the matrix's columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/klausurmatrixbericht.h"

namespace {

TEST(KlausurMatrixBericht, PrintsTheHandedColumnsAndRows)
{
    CKlausurMatrixBericht bericht;
    // Without a language file that has it the heading is the text number.
    EXPECT_EQ(bericht.m_strTitel, "35014");
    bericht.SetInhalt({"", "Mo", "Di"}, {{"12a", "x", ""}, {"12b", "", "x", "too many"}});
    bericht.Erstellen();
    std::vector<std::string> zeilen;
    for (const auto& zeile : bericht.m_zeilen) {
        std::string text;
        for (const CListeZellText& t : zeile->texte) text += t.strText + "|";
        zeilen.push_back(text);
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{"12a|x|", "12b|x|"}));
}

}  // namespace
