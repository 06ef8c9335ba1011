// Writing an element's records to the data file: the main record "00" with
// the fields every kind shares, then its time requests "ZA" and blocked
// minute spans "ZM". The kind classes add their own records after these.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elementfeld.h"

namespace {

constexpr int kElementErstesKomma = 6;  // column 5 stays blank

// The attribute letter n (from 0) of the head; a blank when there is none.
char KopfMerkmal(const std::vector<std::uint8_t>& merkmale, std::size_t n)
{
    return n < merkmale.size() ? static_cast<char>(merkmale[n]) : ' ';
}

}  // namespace

void CElement::WriteRecords(CAsciZeilen& zeilen) const
{
    // A deleted element and one without a name are not stored; the old
    // format has records of its own.
    if (IsGeloescht() || zeilen.IsFestSatz() || NameFeldText(m_strName).empty()) return;

    const std::string kopf{'0', '0', m_cArt, KopfMerkmal(m_aMerkmale, 0), KopfMerkmal(m_aMerkmale, 1)};
    // Unpadded: the fields grow the line.
    const int zeile = zeilen.AddLine(kopf, 0);
    int spalte = PutElementFeld(zeilen, nullptr, zeile, kElementErstesKomma, kPutLeer);
    spalte = PutElementFeld(zeilen, this, zeile, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, this, zeile, spalte, kElFeldLangname);
    spalte = PutElementFeld(zeilen, m_pRaum, zeile, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, this, zeile, spalte, kElFeldText);
    spalte = PutElementFeld(zeilen, m_pBeschreibung, zeile, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, this, zeile, spalte, kElFeldFaktor);
    spalte = PutElementFeld(zeilen, this, zeile, spalte, kElFeldVordergrund);
    spalte = PutElementFeld(zeilen, this, zeile, spalte, kElFeldHintergrund);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strFremdschluessel);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strFremddaten);
    std::string flags;
    WriteFlagLetters(flags);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, flags);
    zeilen.PutFeld(zeile, spalte, kPutText, GetMerkmaleText(m_aMerkmale));

    if (m_Zeitwunsch.HasValues()) m_Zeitwunsch.WriteRecord(zeilen, "ZA");
    if (m_pZeitSpannen != nullptr) m_pZeitSpannen->WriteRecord(zeilen);
}
