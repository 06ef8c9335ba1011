#pragma once
// What the two import layouts of the school-data transfer format share: the
// category text a record tag shows while its lines are read, the progress
// texts of the page, the count of the placement lines of one lesson key, and
// the reader both layouts build on.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "interfaces/imexdatei.h"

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
// The most days and periods per day of a time grid.
inline constexpr int kTageMax = 7;
inline constexpr int kPeriodenMax = 50;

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

// The reader of both import layouts: the columns of the current line ("q"
// columns may be quoted, plain ones are read as they stand), the progress
// texts and the records both layouts read alike.
class CStpTransferLeser : public CImExFile {
public:
    CStpTransferLeser(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
    {
        SetAblehnungScheitert(true);
    }

    // Null: no progress texts.
    void SetStatus(IImportStatus* status) { m_Fortschritt.SetStatus(status); }
    [[nodiscard]] int GetZeilennummer() const { return m_Fortschritt.GetZeile(); }

protected:
    [[nodiscard]] std::string Q(int n) const;
    [[nodiscard]] std::string P(int n) const;
    // The count of column n, no more than the line has columns: a count
    // beyond them names nothing the line holds and would only repeat empty
    // records.
    [[nodiscard]] int Anzahl(int n) const;
    [[nodiscard]] int Spalten() const;
    // The checks of a line before it is read: a line of one element (tags
    // R1, A1, S1, F1, L1, T1, K1) whose key in column `spalte` is empty or
    // came before, a line of further subject data (F2) without key in that
    // column, a lesson line (U1) whose weekly periods in column
    // `stundenSpalte` are no number: named in the message list (-1: the
    // file fails); else 0.
    int ZeilenInhaltPruefen(std::string_view tag, int spalte, int stundenSpalte);
    // "L3": the teacher in column `schluessel`, the count in the next
    // column, the subjects after it; one committed record per subject. 1.
    int LeseLehrbefaehigungen(CImExSatz& satz, int schluessel);
    // "L4": the teacher in column 3, the count in column 4, the entries
    // after it joined into field 43, each followed by "~".
    void LeseLehrerListe(CImExSatz& satz);
    // The subject lines of "T1": the count in column `anzahl`, line k from
    // column anzahl + 1 + k * breite with the subject (quoted) and the hours
    // `stundenVersatz` columns further; one committed record per line.
    void LeseStTafelZeilen(CImExSatz& satz, int anzahl, int breite, int stundenVersatz);
    // "U2": the lesson key of column 2 and the line of the lesson the
    // placements belong to.
    void LesePlatzSchluessel(CImExSatz& satz);

    stptransfer::CFortschritt m_Fortschritt;

private:
    stptransfer::CPlatzZaehler m_PlatzZaehler;
};
