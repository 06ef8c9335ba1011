#include "interfaces/imexdif.h"

#include <array>
#include <charconv>
#include <limits>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "base/werttext.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "model/imexsatzkern.h"
#include "model/zeitraster.h"

namespace imexdif {

// A column of a layout: the record field it carries, or one of the
// special columns below.
struct Spalte {
    CImExFeld feld;
    bool quoted;
};

constexpr int kLeer = -1;        // always empty; not read
constexpr int kWertSumme = -2;   // the value total (CLeFeld::Wert, 1/100000) as a decimal; not read
constexpr int kWertFaktor = -3;  // the value factor (CElFeld::Faktor, 1/100000) as a decimal

constexpr bool Q = true;
constexpr bool B = false;

// clang-format off
constexpr std::array kLehrer{
    Spalte{CElFeld::Name, Q}, Spalte{CElFeld::Langname, Q}, Spalte{CElFeld::Merkmal1, Q},
    Spalte{CLeFeld::PersonalNr, Q}, Spalte{CElFeld::Raum, Q}, Spalte{CElFeld::Flags, Q}, Spalte{kLeer, Q},
    Spalte{CLeFeld::StdProTagMin, B}, Spalte{CLeFeld::StdProTagMax, B}, Spalte{CLeFeld::HohlMin, B},
    Spalte{CLeFeld::HohlMax, B}, Spalte{CLeFeld::MittagMin, B}, Spalte{CLeFeld::MittagMax, B},
    Spalte{CLeFeld::FolgeMax, B}, Spalte{CLeFeld::WochenSoll, B}, Spalte{kWertSumme, B},
    Spalte{CLeFeld::Abteilung1, Q}, Spalte{CElFeld::FaktorText, Q}, Spalte{CLeFeld::Abteilung2, Q},
    Spalte{CLeFeld::Abteilung3, Q}, Spalte{CLeFeld::Status, Q}, Spalte{CLeFeld::JahresSoll, Q},
    Spalte{CElFeld::Text, Q}, Spalte{CElFeld::Beschreibung, Q}, Spalte{CElFeld::Vordergrund, B},
    Spalte{CElFeld::Hintergrund, B}, Spalte{CElFeld::Merkmal2, Q}, Spalte{kWertFaktor, Q},
    Spalte{CLeFeld::Vorname, Q}, Spalte{CLeFeld::Titel, Q}, Spalte{CLeFeld::Geschlecht, Q},
    Spalte{CLeFeld::Stammschule, Q}, Spalte{CLeFeld::Email, Q}, Spalte{CLeFeld::VertretungsSperre, B},
    Spalte{CLeFeld::WochenSollMax, B}, Spalte{CLeFeld::Alias, B},
};
constexpr std::array kStudenten{
    Spalte{CElFeld::Name, Q}, Spalte{CElFeld::Langname, Q}, Spalte{CElFeld::Text, Q},
    Spalte{CElFeld::Beschreibung, Q}, Spalte{CElFeld::Merkmal1, Q}, Spalte{CElFeld::Merkmal2, Q},
    Spalte{CElFeld::Flags, Q}, Spalte{CStudentFeld::Vorname, Q}, Spalte{CStudentFeld::IdNummer, Q},
    Spalte{CStudentFeld::Klasse, Q}, Spalte{CStudentFeld::Geschlecht, Q},
    Spalte{CStudentFeld::Optimierung, Q}, Spalte{CStudentFeld::Geburtsdatum, Q},
    Spalte{CStudentFeld::Email, Q},
};
constexpr std::array kLehrbefaehigungen{
    Spalte{CLbefFeld::Lehrer, Q}, Spalte{CLbefFeld::Fach, Q}, Spalte{CLbefFeld::Von, B},
    Spalte{CLbefFeld::Bis, B},
};
// The last column, "F" for a holiday in the strict sense, is written always
// (empty for the others); a line of the four columns before keeps the flag.
constexpr std::array kFerien{
    Spalte{CFerienFeld::Name, Q}, Spalte{CFerienFeld::Langname, Q}, Spalte{CFerienFeld::Von, B},
    Spalte{CFerienFeld::Bis, B}, Spalte{CFerienFeld::Art, Q},
};
constexpr std::array kStTafel{
    Spalte{CStTafelFeld::Name, Q}, Spalte{CStTafelFeld::Langname, Q}, Spalte{CStTafelFeld::Fach, Q},
    Spalte{CStTafelFeld::WochenMin, Q}, Spalte{CStTafelFeld::WochenMax, Q},
};
constexpr std::array kAbsenzGruende{
    Spalte{CElFeld::Name, Q}, Spalte{CElFeld::Langname, Q}, Spalte{CElFeld::Flags, Q},
};
constexpr std::array kAbsenzen{
    Spalte{CAbsenzFeld::Nummer, B}, Spalte{CAbsenzFeld::Art, Q}, Spalte{CAbsenzFeld::Element, Q},
    Spalte{CAbsenzFeld::Von, Q}, Spalte{CAbsenzFeld::Bis, Q}, Spalte{CAbsenzFeld::StundeVon, Q},
    Spalte{CAbsenzFeld::StundeBis, Q}, Spalte{CAbsenzFeld::Grund, Q}, Spalte{CAbsenzFeld::Text, Q},
};
constexpr std::array kVertretungen{
    Spalte{CVertretungFeld::Nummer, B}, Spalte{CVertretungFeld::Datum, Q},
    Spalte{CVertretungFeld::Stunde, B}, Spalte{CVertretungFeld::Absenz, B},
    Spalte{CVertretungFeld::Unterricht, B}, Spalte{CVertretungFeld::Lehrer, Q},
    Spalte{CVertretungFeld::VtrLehrer, Q}, Spalte{CVertretungFeld::Fach, Q},
    Spalte{CVertretungFeld::FachStatistik, Q}, Spalte{CVertretungFeld::VtrFach, Q},
    Spalte{CVertretungFeld::VtrFachStatistik, Q}, Spalte{CVertretungFeld::Raum, Q},
    Spalte{CVertretungFeld::VtrRaum, Q}, Spalte{CVertretungFeld::Statistik, Q},
    Spalte{CVertretungFeld::Klassen, Q}, Spalte{CVertretungFeld::AbsenzName, Q},
    Spalte{CVertretungFeld::Text, Q}, Spalte{CVertretungFeld::Flags, B},
    Spalte{CVertretungFeld::VtrKlassen, Q}, Spalte{CVertretungFeld::Typ, B},
};
constexpr std::array kKurswahlen{
    Spalte{CElFeld::Name, Q}, Spalte{CKursWahlFeld::Kurs, B}, Spalte{CKursWahlFeld::Fach, B},
    Spalte{CKursWahlFeld::KursAlias, B}, Spalte{CKursWahlFeld::Klasse, B}, Spalte{CKursWahlFeld::Text, B},
    Spalte{CKursWahlFeld::IdNummer, Q}, Spalte{kLeer, Q}, Spalte{kLeer, Q},
    Spalte{CKursWahlFeld::AltKurse, B}, Spalte{CKursWahlFeld::AltFaecher, Q}, Spalte{kLeer, Q},
    Spalte{CKursWahlFeld::AltZahlen, Q},
};
constexpr std::array kZeitwuensche{
    Spalte{CZeitwunschFeld::Art, Q}, Spalte{CElFeld::Name, Q}, Spalte{CZeitwunschFeld::Tag, B},
    Spalte{CZeitwunschFeld::Stunde, B}, Spalte{CZeitwunschFeld::Wert, B},
};
constexpr std::array kUntFolgen{
    Spalte{CUntFolgeFeld::Name, Q}, Spalte{CUntFolgeFeld::Art, Q}, Spalte{CUntFolgeFeld::Einstellung, B},
    Spalte{CUntFolgeFeld::Unterricht, B}, Spalte{CUntFolgeFeld::Alias, Q},
    Spalte{CUntFolgeFeld::KlassenText, Q}, Spalte{CUntFolgeFeld::Klassen, Q},
};
constexpr std::array kKlausuren{
    Spalte{CKlausurFeld::Name, Q}, Spalte{CKlausurFeld::Nummer, B}, Spalte{CKlausurFeld::Text, Q},
    Spalte{CKlausurFeld::Datum, B}, Spalte{CKlausurFeld::Von, B}, Spalte{CKlausurFeld::Bis, B},
    Spalte{CKlausurFeld::Faecher, Q}, Spalte{CKlausurFeld::Unterrichte, Q},
    Spalte{CKlausurFeld::Studenten, Q}, Spalte{CKlausurFeld::Aufsichten, Q}, Spalte{CKlausurFeld::Raeume, Q},
};
// The timetable as written: classes, day, period, teacher, subject, room.
constexpr std::array kStundenplanExport{
    Spalte{CUntFeld::Klasse, B}, Spalte{CUntStundeFeld::Tag, B}, Spalte{CUntStundeFeld::Position, B},
    Spalte{CUntFeld::Lehrer, B}, Spalte{CUntFeld::Fach, B}, Spalte{CUntStundeFeld::Raum, B},
};
// clang-format on

// The layout of a kind; empty for a kind without one.
std::span<const Spalte> Layout(int art)
{
    switch (art) {
    case kImExLehrer: return kLehrer;
    case kImExStudent: return kStudenten;
    case kImExLehrbefaehigung: return kLehrbefaehigungen;
    case kImExFerien: return kFerien;
    case kImExStTafel: return kStTafel;
    case 20: return kAbsenzGruende;
    case kImExAbsenz: return kAbsenzen;
    case kImExVertretung: return kVertretungen;
    case kImExKurswahl: return kKurswahlen;
    case kImExZeitwunschLehrer:
    case 26:
    case 27:
    case kImExZeitwunschFach: return kZeitwuensche;
    case kImExUntFolg: return kUntFolgen;
    case kImExKlausur: return kKlausuren;
    default: return {};
    }
}

// Lines of these kinds end with a separator as well.
bool MitTrennerAmEnde(int art) { return art == kImExAbsenz || art == kImExKurswahl; }

// The columns a line of the kind must have; the columns after them may be
// left out, and a left-out column gives nothing (not an empty field).
std::size_t PflichtSpalten(int art, std::size_t spalten) { return art == kImExFerien ? spalten - 1 : spalten; }

// The columns of a line: its separators outside quotes, plus one.
std::size_t SpaltenZahl(std::string_view zeile, char trenner, char begrenzer)
{
    std::size_t spalten = 1;
    bool zitiert = false;
    for (const char c : zeile) {
        if (c == begrenzer && begrenzer != 0) {
            zitiert = !zitiert;
        } else if (c == trenner && !zitiert) {
            ++spalten;
        }
    }
    return spalten;
}

// The integer of a field (1/100000) as "%0.5f".
std::string Fixed5Feld(const CImExSatz& satz, CImExFeld feld)
{
    std::int32_t wert = 0;
    satz.GetFeldInt(feld, wert);
    return ImExFixed5(wert);
}

// The text a column writes.
std::string SpaltenText(const CImExSatz& satz, const Spalte& spalte)
{
    switch (spalte.feld) {
    case kLeer: return {};
    case kWertSumme: return Fixed5Feld(satz, CLeFeld::Wert);
    case kWertFaktor: return Fixed5Feld(satz, CElFeld::Faktor);
    default: return satz.GetFeld(spalte.feld);
    }
}

// The timetable's period column: the placement's twelfths as the period
// number the time grid labels.
std::string PeriodenNummer(const CImExSatz& satz)
{
    std::int32_t zwoelftel = 0;
    satz.GetFeldInt(CUntStundeFeld::Position, zwoelftel);
    return std::to_string(zwoelftel / 12 + TheZeitraster().m_nErsteNummer);
}

// The kind of time request a letter names; 0 for another text.
int ZeitwunschArt(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text == "L") return kImExZeitwunschLehrer;
    if (text == "K") return 26;
    if (text == "R") return 27;
    if (text == "F") return kImExZeitwunschFach;
    return 0;
}

bool IstZeitwunsch(int art) { return art >= kImExZeitwunschLehrer && art <= kImExZeitwunschFach; }

// Why a time-request line cannot be taken: its day or period is missing,
// or day, period or value is no whole number a record field holds. Empty
// when it can.
std::string ZeitwunschFehler(const CImExFile& datei)
{
    constexpr int kTag = 3;
    constexpr int kWert = 5;
    constexpr double kVon = std::numeric_limits<std::int32_t>::min();
    constexpr double kBis = std::numeric_limits<std::int32_t>::max();
    for (int spalte = kTag; spalte <= kWert; ++spalte) {
        const std::string text(Getrimmt(datei.GetField(spalte)));
        if (text.empty()) {
            // Without a value the request is 0; day and period name the slot.
            if (spalte == kWert) continue;
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 6, spalte);
        }
        if (std::string grund = CImExSatzKern::KeineZahl(spalte, text); !grund.empty()) return grund;
        const std::string_view zahl = text.front() == '+' ? std::string_view(text).substr(1) : std::string_view(text);
        double wert = 0;
        std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
        if (wert < kVon || wert > kBis) {
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 2, spalte, text.c_str(), static_cast<int>(kVon),
                                    static_cast<int>(kBis));
        }
    }
    return {};
}

}  // namespace imexdif

CImExDif::CImExDif(int art, char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)), m_nArt(art)
{
    // A record the school refuses fails its file, except a time request:
    // its file names the slots of the grid it was written from, which the
    // school's grid (one the files never carry) may not have; the slots the
    // grid has still take their requests.
    SetAblehnungScheitert(!imexdif::IstZeitwunsch(art));
}

int CImExDif::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    const int art = satz.GetSatzArt(0);
    const bool stundenplan = art == kImExStunde;
    const std::span<const imexdif::Spalte> layout = stundenplan ? imexdif::kStundenplanExport : imexdif::Layout(art);
    const bool trennerAmEnde = imexdif::MitTrennerAmEnde(art);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const imexdif::Spalte& spalte = layout[i];
        const bool periode = stundenplan && spalte.feld == FeldNr(CUntStundeFeld::Position);
        const std::string text = periode ? imexdif::PeriodenNummer(satz) : imexdif::SpaltenText(satz, spalte);
        const bool letzte = i + 1 == layout.size();
        AppendQuotedFeld(m_strZeile, text, spalte.quoted ? 1 : 0, letzte && !trennerAmEnde ? 1 : 0);
    }
    return CImExFile::WriteRecord(satz);
}

namespace {

// The kinds whose lines each give one element.
bool IstElementArt(int art)
{
    switch (art) {
    case kImExRaum:
    case kImExFach:
    case kImExLehrer:
    case kImExKlasse:
    case kImExAbteilung:
    case kImExGang:
    case kImExStudent: return true;
    default: return false;
    }
}

}  // namespace

int CImExDif::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    // The end of the file and blank lines name nothing; a file without a
    // line that names something is told (an export of nothing reads back
    // as nothing).
    if (IsEnde() && !m_bZeileGelesen) {
        m_bZeileGelesen = true;
        AblehnungMelden(LinguaText(CImExSatzKern::kTextAblehnung, 17));
        return 1;
    }
    if (IsEnde() || Getrimmt(m_strZeile).empty()) return 1;
    m_bZeileGelesen = true;
    if (const std::string grund = ZeileUnlesbar(true); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }

    std::string text;
    int art = m_nArt;
    if (imexdif::IstZeitwunsch(m_nArt)) {
        GetQuotedFeld(1, text);
        art = imexdif::ZeitwunschArt(text);
        if (art == 0) return 1;
    }
    if (satz.GetSatzArt(0) != art) satz.SetSatzArt(art);
    if (art == kImExUntFolg) satz.AddOptions(CImExSatz::kOptListen);

    satz.SpaltenVergessen();
    GetQuotedFeld(imexdif::IstZeitwunsch(art) ? 2 : 1, text);
    satz.SetZeile(0, text, CImExSatz::kFeldErsetzen);
    satz.SetSpalte(0, imexdif::IstZeitwunsch(art) ? 2 : 1);
    const std::string schluessel(Getrimmt(text));

    if (art == kImExStunde) {
        // The classic timetable layout: number, classes, teacher, subject,
        // room, day, period; one period per line.
        constexpr std::size_t kStundenplanSpalten = 7;
        if (const std::string grund = ZeileAbgeschnitten(kStundenplanSpalten); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
        int spalte = 2;
        constexpr std::array<CImExFeld, 4> kFelder{CUntFeld::Klasse, CUntFeld::Lehrer, CUntFeld::Fach,
                                                   CUntStundeFeld::Raum};
        for (const CImExFeld feld : kFelder) {
            satz.SetSpalte(feld, spalte);
            GetQuotedFeld(spalte++, text);
            satz.SetFeld(feld, text);
        }
        GetFeld(6, text);
        satz.SetFeld(CUntStundeFeld::Tag, text);
        satz.SetSpalte(CUntStundeFeld::Tag, 6);
        GetFeld(7, text);
        satz.SetFeld(CUntStundeFeld::Position, text);
        satz.SetSpalte(CUntStundeFeld::Position, 7);
        satz.SetFeld(CUntStundeFeld::Anzahl, "1");
        return 0;
    }

    const std::span<const imexdif::Spalte> layout = imexdif::Layout(art);
    if (const std::string grund = ZeileAbgeschnitten(imexdif::PflichtSpalten(art, layout.size())); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }
    // An element's key and long name (columns 1 and 2).
    if (IstElementArt(art)) {
        if (const std::string grund = NameZuLang({1, 2}); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
    }
    // A time-request line whose day, period or value is no number fails the
    // file like any line the reader cannot take; only a slot the grid does
    // not have is passed over (named by the record).
    if (imexdif::IstZeitwunsch(art)) {
        if (const std::string grund = imexdif::ZeitwunschFehler(*this); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
    }
    const std::size_t gelesen = imexdif::SpaltenZahl(m_strZeile, GetTrenner(), GetBegrenzer());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int feld = layout[i].feld;
        if (feld == imexdif::kLeer || feld == imexdif::kWertSumme) continue;
        if (i >= gelesen && i >= imexdif::PflichtSpalten(art, layout.size())) break;
        GetQuotedFeld(static_cast<int>(i) + 1, text);
        satz.SetSpalte(feld == imexdif::kWertFaktor ? FeldNr(CElFeld::Faktor) : feld, static_cast<int>(i) + 1);
        if (feld == imexdif::kWertFaktor) {
            // The decimal the export wrote, back in 1/100000.
            if (!Getrimmt(text).empty()) satz.SetFeldInt(CElFeld::Faktor, ParseFixed5(text));
            continue;
        }
        satz.SetFeld(feld, text);
    }
    // A course choice without lesson number names its lesson by alias; the
    // next line with a number is looked up by number again.
    if (art == kImExKurswahl) satz.SetSuchModus(kImExUntZeile, satz.GetFeld(CKursWahlFeld::Kurs).empty() ? 2 : 0);
    // One line per element: a key read before would overwrite what its
    // first line gave.
    if (IstElementArt(art) && !schluessel.empty()) {
        if (const std::string grund = SchluesselWiederholt(art, schluessel); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
    }
    return 0;
}

