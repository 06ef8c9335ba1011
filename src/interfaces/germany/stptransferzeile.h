#pragma once
// What the two import layouts of the school-data transfer format share: the
// category text a record tag shows while its lines are read, the progress
// texts of the page, and the count of the placement lines of one lesson key.

#include <string>
#include <string_view>

class CImExSatz;
class IImportStatus;

namespace stptransfer {

// Record kinds and options of the transfer.
inline constexpr int kOptImport = 0x10;
inline constexpr int kOptZeilen = 0x10;
inline constexpr int kOptAlleKurse = 0x800;
inline constexpr int kSatzBeschreibung = 7;
inline constexpr int kSatzPlatzierung = 11;
inline constexpr int kSatzLehrbefaehigung = 15;
inline constexpr int kSatzStTafel = 18;
inline constexpr int kSatzKurswahl = 24;
inline constexpr int kSatzGesperrtLe = 25;
inline constexpr int kSatzGesperrtKl = 26;
inline constexpr int kSatzGesperrtRa = 27;

// The key: the record's line in the lookup mode, and field 0.
void Schluessel(CImExSatz& satz, int modus, const std::string& text);

// The category text of a record tag as number * 10 + line ("Unbekannt"
// for a tag of neither layout).
[[nodiscard]] int KategorieText(std::string_view tag);
// The language text of such a number.
[[nodiscard]] std::string KategorieAlsText(int nummer);

// The progress texts: the info text changes when the key (the tag or its
// text number) differs from the previous one; the line number always.
class CFortschritt {
public:
    void SetStatus(IImportStatus* status) { m_pStatus = status; }
    [[nodiscard]] int GetZeile() const { return m_nZeile; }
    // One more line read.
    void NaechsteZeile() { ++m_nZeile; }
    void Zeigen(const std::string& schluessel, int text);

private:
    IImportStatus* m_pStatus = nullptr;
    int m_nZeile = 0;
    std::string m_strLetzter;
};

// The n-th placement line of a lesson key belongs to the key's n-th lesson
// line: consecutive lines with the same key count up from 0.
class CPlatzZaehler {
public:
    int Naechster(const std::string& schluessel);

private:
    int m_nIndex = 0;
    std::string m_strSchluessel;
};

}  // namespace stptransfer
