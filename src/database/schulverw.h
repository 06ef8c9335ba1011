#pragma once
// The rules of the administration lists of schools, school years and
// versions and of their three entry dialogs, without widgets.
//
// CSchulVerwListe works on copies of the accessor's rows (all schools, the
// school years of the session's school, the versions of its school year):
// descriptions edited in the list reach the table only on Speichern, while
// Loeschen deletes at once, with every row of what it deletes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CDbSitzung;

enum class SchulVerwArt : std::uint8_t { Schulen, Schuljahre, Versionen };

// One row copy: the id, the number as entered (school number, school-year
// text; the version's number) and the description.
struct CSchulVerwZeile {
    std::int32_t m_nId = 0;
    std::string m_strNummer;
    std::string m_strText;
};

class CSchulVerwListe {
public:
    // The longest description of a school, school year or version.
    static constexpr std::size_t kTextLaenge = 50;
    static constexpr int kFehlerVersionDb = 204;
    static constexpr int kFehlerVersion = 205;

    CSchulVerwListe(CDbSitzung& sitzung, SchulVerwArt art);

    // The row copies from the accessor's row list, as it stands.
    void Kopieren();

    [[nodiscard]] SchulVerwArt Art() const { return m_Art; }
    // The window title and the caption above the grid.
    [[nodiscard]] std::string Titel() const;
    [[nodiscard]] std::string Kopftext() const;
    // The grid's columns: count, fixed ones, the editable Text column.
    [[nodiscard]] int Spalten() const;
    [[nodiscard]] int FesteSpalten() const;
    [[nodiscard]] int TextSpalte() const { return Spalten() - 1; }
    [[nodiscard]] std::string Ueberschrift(int spalte) const;
    [[nodiscard]] const std::vector<CSchulVerwZeile>& Zeilen() const { return m_aZeilen; }
    // The cell of row copy i.
    [[nodiscard]] std::string Zelle(int i, int spalte) const;

    // The description of row copy i (written only by Speichern).
    void SetText(int i, std::string text);

    // Deletes what row copy i stands for, with every row of its data, after
    // the question (OK/Cancel). Refused (10259 with the names) while another
    // user is logged in to it. True when deleted: the row lists are read
    // again and the copy is gone.
    bool Loeschen(int i);

    // Writes the changed descriptions (school years with a new change
    // counter). False when the table cannot be opened (nothing written, the
    // list stays open); the version list reports its errors (204, 205) and
    // answers true.
    bool Speichern();

private:
    // Who other than this copy's user works in the school, school year or
    // version (0 all), one name a line; empty when nobody.
    [[nodiscard]] std::string AndereBenutzer(std::int32_t school, std::int32_t year, std::int32_t version) const;
    bool SchulenSpeichern();
    bool SchuljahreSpeichern();
    bool VersionenSpeichern();

    CDbSitzung& m_Sitzung;
    SchulVerwArt m_Art;
    std::vector<CSchulVerwZeile> m_aZeilen;
};

// What an entry dialog holds: the number as typed and the description.
struct CSchulVerwEingabe {
    std::string m_strNummer;
    std::string m_strText;
};

// The id shown beside the number as typed: the non-negative value of its
// digits, empty for 0.
[[nodiscard]] std::string SchulVerwIdText(std::string_view nummer);

// The entry dialogs' OK: checks the number (school 1 to 999999999, 10253;
// school year 1 to 29992998, 10254; version 1 to 255, 11619.2), inserts the
// row and makes it the session's school, school year or version (what lies
// below it cleared). False (the dialog stays open) after a message.
bool NeueSchuleAnlegen(CDbSitzung& sitzung, const CSchulVerwEingabe& eingabe);
bool NeuesSchuljahrAnlegen(CDbSitzung& sitzung, const CSchulVerwEingabe& eingabe);
bool NeueVersionAnlegen(CDbSitzung& sitzung, const CSchulVerwEingabe& eingabe);
