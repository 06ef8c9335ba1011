#pragma once
// The field numbers of the interchange record (CImExSatzKern, CImExSatz),
// one enum per record kind. They are the contract between the model and
// every interface that maps its columns onto the record, so a number never
// changes; readers and writers name the fields, never the bare number.
// CImExFeld takes any of them (or a number an interface computes from its
// own column table) where the record wants a field.

#include <type_traits>

// The fields every element kind carries (kinds 1-4, 6-8, 10, 18, 20, and
// the element part of kinds 24 to 28).
enum class CElFeld : int {
    Name = 0,
    Fremdschluessel = 1,
    Flags = 2,
    // The element's own alias and its flags (subjects, teachers, classes).
    Alias = 3,
    AliasFlags = 4,
    Langname = 5,
    Raum = 6,
    Text = 7,
    Beschreibung = 8,
    FaktorText = 9,
    Fremddaten = 10,
    Merkmal1 = 11,
    Merkmal2 = 12,
    Faktor = 13,
    BeschreibungText = 15,
    Vordergrund = 16,
    Hintergrund = 17,
};

// Time requests of teachers, classes, rooms and subjects (kinds 25 to 28).
enum class CZeitwunschFeld : int {
    Art = 20,
    Tag = 21,
    Stunde = 22,
    Wert = 23,
};

// Rooms (kind 1).
enum class CRaumFeld : int {
    Abteilung = 14,
    Kapazitaet = 20,
};

// Subjects (kind 2). The sequence codes are written to 21 and 22 and read
// back from 31 and 32.
enum class CFaFeld : int {
    Alias = 3,
    AliasFlags = 4,
    Fachgruppe = 20,
    FolgeKla = 21,
    FolgeLe = 22,
    FolgeKlaImport = 31,
    FolgeLeImport = 32,
};

// Teachers (kind 3).
enum class CLeFeld : int {
    Alias = 3,
    AliasFlags = 4,
    Abteilung1 = 14,
    Vorname = 20,
    Titel = 21,
    Abteilung2 = 22,
    Abteilung3 = 23,
    Status = 24,
    PersonalNr = 25,
    Geschlecht = 26,
    Stammschule = 27,
    Geburtsdatum = 28,
    EntfallGrund = 29,
    WochenSoll = 30,
    JahresSoll = 31,
    Wert = 32,
    StdProTagMin = 33,
    StdProTagMax = 34,
    HohlMin = 35,
    HohlMax = 36,
    MittagMin = 37,
    MittagMax = 38,
    FolgeMax = 39,
    Eintritt = 40,
    Austritt = 41,
    Wochenstunden = 42,
    Abteilungen = 43,
    Email = 44,
    WochenSollMax = 45,
    VertretungsSperre = 46,
    Telefon = 47,
    Handy = 48,
    ExternId = 49,
    Stundensatz = 50,
};

// Classes (kind 4).
enum class CKlaFeld : int {
    Alias = 3,
    AliasFlags = 4,
    Abteilung = 14,
    Jahrgang = 20,
    StTafel = 21,
    Maennlich = 22,
    Weiblich = 23,
    Von = 24,
    Bis = 25,
    Wochenstunden = 26,
    Klassenlehrer = 27,
    Hauptklasse = 28,
    Stammschule = 29,
    VorjahrName = 31,
};

// Students (kind 10).
enum class CStudentFeld : int {
    Vorname = 20,
    IdNummer = 21,
    Klasse = 22,
    Geschlecht = 23,
    Optimierung = 24,
    Jahrgang = 25,
    Geburtsdatum = 26,
    Email = 27,
};

// Teaching qualifications (kind 15), one record per teacher and entry.
enum class CLbefFeld : int {
    Lehrer = 0,
    Fach = 20,
    Von = 21,
    Bis = 22,
    FachAlias = 23,
    FachAliasFlags = 24,
    FachFremdschluessel = 25,
};

// Curriculum lines (kind 18), one record per curriculum and subject line.
enum class CStTafelFeld : int {
    Name = 0,
    Langname = 5,
    Fach = 6,
    WochenMin = 7,
    WochenMax = 8,
};

// Course choices of students (kind 24), one record per student and choice.
enum class CKursWahlFeld : int {
    Kurs = 20,
    Fach = 21,
    KursAlias = 22,
    Klasse = 23,
    AltKurse = 24,
    AltFaecher = 25,
    AltAliase = 26,
    AltZahlen = 27,
    Text = 28,
    Lehrer = 29,
    IdNummer = 30,
    ZeilenText = 31,
};

// Lessons (kind 5; the fields up to 18 also of kind 11), one record per
// coupling line or class of a coupling line.
enum class CUntFeld : int {
    Nummer = 0,
    Fremdschluessel = 1,
    Flags = 2,
    Alias = 3,
    AliasFlags = 4,
    Wochenstunden = 5,
    Klasse = 8,
    Lehrer = 9,
    Fach = 10,
    Kopplung = 11,
    Gueltigkeit = 12,
    Von = 13,
    Bis = 14,
    Fremddaten = 15,
    KlassenArt = 16,
    ZeilenNr = 18,
    Raum = 20,
    WunschRaum = 21,
    Beschreibung = 22,
    Text = 23,
    Gruppe = 24,
    ZeilenCode = 25,
    Maennlich = 26,
    Weiblich = 27,
    Teilung = 28,
    Statistik = 29,
    Kollision = 30,
    FolgeKla = 31,
    FolgeLe = 32,
    ZeilenText = 33,
    ZeilenWert = 34,
    Jahresstunden = 35,
    Wert = 36,
    LeWert = 37,
    ZeilenText2 = 38,
    SchuelerMin = 39,
    SchuelerMax = 40,
    KlaWert = 41,
    UntArt = 42,
    ZeilenArt = 43,
    ZeilenGrund = 44,
    StatistikAlle = 45,
    UntVordergrund = 46,
    UntHintergrund = 47,
};

// Lesson placements (kind 11), one record per placed period; the lesson
// fields of CUntFeld up to 18 come first.
enum class CUntStundeFeld : int {
    Belegt = 20,
    Raum = 21,
    Tag = 22,
    Position = 23,
    Dauer = 24,
    Beginn = 25,
    Ende = 26,
    Anzahl = 27,
    Zeile = 28,
};

// School header (kind 17, one record).
enum class CSchulFeld : int {
    Name = 0,
    Version = 1,
    Kopf1 = 2,
    Kopf2 = 3,
    Schulart = 4,
    SchulNummer = 5,
    Land = 6,
    Region = 7,
    Beginn = 8,
    Ende = 9,
    Sprache = 10,
    Wochentypen = 11,
    Schuljahr = 12,
    KopfText1 = 13,
    KopfText2 = 14,
    Fusszeile = 15,
};

// Holidays (kind 16) and lesson groups with dates (kind 9, without Art;
// a group's further data stands in CElFeld::Fremddaten).
enum class CFerienFeld : int {
    Name = 0,
    Langname = 4,
    Von = 5,
    Bis = 6,
    Art = 7,
};

// Aliases (kind 12).
enum class CAliasFeld : int {
    Name = 0,
    Elemente = 3,
};

// Time grid (kind 19), one record per day and period.
enum class CZeitrasterFeld : int {
    Tag = 0,
    Stunde = 1,
    Beginn = 2,
    Ende = 3,
    TagWert1 = 4,
    TagWert2 = 5,
    TagWert3 = 6,
    Bezeichnung = 7,
    Fremdschluessel = 9,
};

// Absences (kind 21).
enum class CAbsenzFeld : int {
    Nummer = 0,
    Art = 6,
    Element = 7,
    Von = 8,
    Bis = 9,
    StundeVon = 10,
    StundeBis = 11,
    Grund = 12,
    Text = 13,
};

// Substitutions (kind 22).
enum class CVertretungFeld : int {
    Nummer = 0,
    Statistik = 2,
    Absenz = 6,
    Unterricht = 7,
    Datum = 8,
    Stunde = 9,
    Lehrer = 10,
    VtrLehrer = 11,
    Fach = 12,
    FachStatistik = 13,
    VtrFach = 14,
    VtrFachStatistik = 15,
    Raum = 16,
    VtrRaum = 17,
    Klassen = 18,
    AbsenzName = 19,
    Text = 20,
    Flags = 21,
    AbsenzLangname = 22,
    VtrKlassen = 23,
    Typ = 24,
    PartnerNummer = 25,
    PartnerDatum = 26,
    PartnerStunde = 27,
};

// Periods (terms, kind 23).
enum class CPeriodeFeld : int {
    Name = 0,
    Langname = 5,
    Index = 6,
    Aktuell = 7,
    Von = 8,
    Bis = 9,
};

// Events of the substitution manager (kind 32).
enum class CEreignisFeld : int {
    Nummer = 0,
    Von = 6,
    Bis = 7,
    StundeVon = 8,
    StundeBis = 9,
};

// Lesson sequences (kind 29).
enum class CUntFolgeFeld : int {
    Name = 0,
    Text = 1,
    Art = 20,
    Einstellung = 21,
    Unterricht = 22,
    Alias = 23,
    KlassenText = 24,
    Klassen = 25,
};

// Band conditions of course planning (kind 30).
enum class CBandBedFeld : int {
    Nummer = 0,
    Partner = 20,
    Maximum = 21,
    Unterricht = 22,
    Alias = 23,
    Fach = 24,
};

// Exams (kind 31).
enum class CKlausurFeld : int {
    Name = 0,
    Text = 6,
    Nummer = 7,
    Datum = 8,
    Von = 9,
    Bis = 10,
    Faecher = 11,
    Unterrichte = 12,
    Studenten = 13,
    Aufsichten = 14,
    Raeume = 15,
};

template <class E>
inline constexpr bool kIstSatzFeld =
    std::is_same_v<E, CElFeld> || std::is_same_v<E, CZeitwunschFeld> || std::is_same_v<E, CRaumFeld> ||
    std::is_same_v<E, CFaFeld> || std::is_same_v<E, CLeFeld> || std::is_same_v<E, CKlaFeld> ||
    std::is_same_v<E, CStudentFeld> || std::is_same_v<E, CLbefFeld> || std::is_same_v<E, CStTafelFeld> ||
    std::is_same_v<E, CKursWahlFeld> || std::is_same_v<E, CUntFeld> || std::is_same_v<E, CUntStundeFeld> ||
    std::is_same_v<E, CSchulFeld> || std::is_same_v<E, CFerienFeld> || std::is_same_v<E, CAliasFeld> ||
    std::is_same_v<E, CZeitrasterFeld> || std::is_same_v<E, CAbsenzFeld> || std::is_same_v<E, CVertretungFeld> ||
    std::is_same_v<E, CPeriodeFeld> || std::is_same_v<E, CEreignisFeld> || std::is_same_v<E, CUntFolgeFeld> ||
    std::is_same_v<E, CBandBedFeld> || std::is_same_v<E, CKlausurFeld>;

// A field number as the record's readers and writers take it: a named field
// of any kind, or a number an interface computes from its column table.
class CImExFeld {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): column tables pass numbers.
    constexpr CImExFeld(int nummer) : m_nNummer(nummer) {}
    template <class E>
        requires kIstSatzFeld<E>
    // NOLINTNEXTLINE(google-explicit-constructor): every named field is one.
    constexpr CImExFeld(E feld) : m_nNummer(static_cast<int>(feld))
    {
    }
    // NOLINTNEXTLINE(google-explicit-constructor): the record indexes by it.
    constexpr operator int() const { return m_nNummer; }

private:
    int m_nNummer;
};

// The number of a named field, where a plain number is wanted (column
// tables, messages).
template <class E>
    requires kIstSatzFeld<E>
constexpr int FeldNr(E feld)
{
    return static_cast<int>(feld);
}
