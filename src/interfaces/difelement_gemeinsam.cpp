// The element's line in the DIF/ASCII text files: what every kind shares,
// the helpers of the kinds' own columns, and the departments' record.

#include <algorithm>

#include "base/wertcodes.h"
#include "interfaces/detail/elementdif.h"
#include "interfaces/difelementspalten.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/element.h"

namespace elementdif {

char Merkmal(const CElement& element, std::size_t i)
{
    return i < element.m_aMerkmale.size() ? static_cast<char>(element.m_aMerkmale[i]) : ' ';
}

std::string FaktorText(const CElement& element)
{
    const auto& text = element.m_szFaktor;
    const auto ende = std::find_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
    return {text.begin(), ende};
}

std::string Buchstaben(const CElement& element)
{
    std::string text;
    element.WriteFlagLetters(text);
    return text;
}

void PutFarben(IDifDatei& datei, const CElement& element)
{
    const bool ohne = (element.m_nFlags1 & CElement::kEigeneFarben) == 0;
    datei.PutIntOrEmpty(static_cast<int>(element.m_nVordergrund), ohne);
    datei.PutIntOrEmpty(static_cast<int>(element.m_nHintergrund), ohne);
}

void PutAlias(IDifDatei& datei, const CElement& element)
{
    datei.PutText(GetAliasName(&element, CAliasIter::kAktuellePeriode, 0));
}

void ReadMerkmale(const IDifDatei& datei, CElement& element, std::initializer_list<int> spalten)
{
    element.m_aMerkmale.clear();
    for (const int spalte : spalten) {
        char c = ' ';
        datei.GetChar(spalte, c);
        if (static_cast<unsigned char>(c) > ' ') element.m_aMerkmale.push_back(static_cast<std::uint8_t>(c));
    }
}

void ReadAlias(const IDifDatei& datei, CElement& element, int spalte)
{
    std::string name;
    datei.GetText(spalte, name);
    if (!name.empty()) SetAliasName(&element, CAliasIter::kAktuellePeriode, name);
}

void WriteAnfang(IDifDatei& datei, const CElement& element)
{
    datei.NewLine();
    datei.PutText(element.m_strName);
    datei.PutText(element.m_strLangname);
}

void ReadGemeinsam(IDifDatei& datei, CElement& element, int flagSpalte, int faktorSpalte)
{
    if (flagSpalte != 0) {
        std::string buchstaben;
        datei.GetText(flagSpalte, buchstaben);
        if (!buchstaben.empty()) element.ReadFlagLetters(buchstaben);
    }
    if (faktorSpalte != 0) {
        auto& faktor = element.m_szFaktor;
        datei.GetFixedText(faktorSpalte, faktor.data(), static_cast<int>(faktor.size()));
        const std::string_view code(faktor.data(), faktor.size());
        if (code.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos) {
            // Reading a code computes no value: the school's fixed-value flag
            // keeps its state.
            const bool wertFix = IsWertFix();
            element.m_nFaktor = ParseWertCode(code, static_cast<int>(code.size()), kWertCodeTausendstel);
            SetWertFix(wertFix);
        }
    }
    datei.GetText(difelement::kLangname, element.m_strLangname);
}

}  // namespace elementdif

void WriteDifAbt(const CAbt& abt, IDifDatei& datei)
{
    elementdif::WriteAnfang(datei, abt);
    datei.WriteLine();
}

void ReadDifAbt(CAbt& abt, IDifDatei& datei) { datei.GetText(difelement::kLangname, abt.m_strLangname); }
