#include "interfaces/imexlekt.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixfeld.h"
#include "interfaces/imexsatz.h"
#include "interfaces/spaltenlesen.h"
#include "model/unt.h"

namespace {

constexpr char kLektTab = '\t';
constexpr char kLektAnfuehrung = '"';
constexpr int kLektZwoelftel = 12;
// Lookup by the lesson's foreign key.
constexpr int kLektFremdschluessel = 1;
constexpr int kLektNummer = 0;

// The record's lesson is a course: it has a student list.
bool IstLektKurs(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    return unt != nullptr && unt->HasSchueler();
}

}  // namespace

CImExLekt::CImExLekt(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(kLektTab, kLektAnfuehrung);
}

int CImExLekt::ReadRecord(CImExSatz& satz)
{
    const auto [code, schluessel] = NaechsteZeile(*this, satz);
    if (ZeilePruefen(true) < 0) return -1;
    const int suchModus = m_bImportUnterricht ? kLektFremdschluessel : kLektNummer;

    if (code == "ST") {
        // One line per student, named by its key.
        if (ElementSchluesselPruefen(kImExStudent, 2, schluessel) < 0) return -1;
        satz.SetSatzArt(kImExStudent);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz, {CElFeld::Langname, CElFeld::Text, CElFeld::Beschreibung, CElFeld::Merkmal1,
                                   CElFeld::Merkmal2, CElFeld::Flags, CStudentFeld::Vorname, CStudentFeld::IdNummer,
                                   CStudentFeld::Klasse, CStudentFeld::Geschlecht, CStudentFeld::Optimierung,
                                   CStudentFeld::Geburtsdatum});
        return 0;
    }
    if (code == "UF" || code == "KW" || code == "BB") {
        satz.SetSatzArt(code == "UF" ? kImExUntFolg : code == "KW" ? kImExKurswahl : kImExBandBed);
        satz.SetSuchModus(kImExUntZeile, suchModus);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        if (code == "UF") {
            SpaltenLesen(*this, satz, {CUntFolgeFeld::Art, CUntFolgeFeld::Einstellung, CUntFolgeFeld::Unterricht});
        } else if (code == "KW") {
            SpaltenLesen(*this, satz, {CKursWahlFeld::Kurs, CKursWahlFeld::Fach, CKursWahlFeld::AltKurse,
                                       CKursWahlFeld::AltFaecher, CKursWahlFeld::AltZahlen, CKursWahlFeld::Text});
        } else {
            SpaltenLesen(*this, satz, {CBandBedFeld::Partner, CBandBedFeld::Maximum, CBandBedFeld::Unterricht,
                                       CBandBedFeld::Fach});
        }
        return 0;
    }
    if (!m_bImportUnterricht) return 0;

    if (code == "FA" || code == "LE") {
        const int art = code == "FA" ? kImExFach : kImExLehrer;
        // One line per subject and per teacher, named by its key.
        if (ElementSchluesselPruefen(art, 2, schluessel) < 0) return -1;
        satz.SetSatzArt(art);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz, {CElFeld::Langname});
    } else if (code == "UN") {
        // The weekly periods of column 4 are a number.
        std::string stunden;
        GetQuotedFeld(4, stunden);
        if (ZahlPruefen(4, stunden) < 0) return -1;
        satz.SetSatzArt(kImExUntZeile);
        satz.AddOptions(CImExSatz::kOptSchuelerListe);
        satz.SetZeile(kLektFremdschluessel, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz, {CUntFeld::Alias, CUntFeld::Wochenstunden, CUntFeld::Klasse, CUntFeld::Lehrer,
                                   CUntFeld::Fach, CUntFeld::Raum, CUntFeld::WunschRaum, CUntFeld::Beschreibung,
                                   CUntFeld::Text, CUntFeld::Teilung, CUntFeld::Statistik, CUntFeld::ZeilenText,
                                   CUntFeld::ZeilenText2, CUntFeld::SchuelerMin, CUntFeld::SchuelerMax});
    } else if (code == "SP") {
        satz.SetSatzArt(kImExStunde);
        satz.AddOptions(CImExSatz::kOptSchuelerListe);
        satz.SetZeile(kLektFremdschluessel, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz, {CUntFeld::Alias, CUntFeld::Lehrer, CUntStundeFeld::Tag, CUntStundeFeld::Position,
                                   CUntStundeFeld::Anzahl, CUntStundeFeld::Zeile, CUntStundeFeld::Raum});
        // The file counts twelfths of a period from 0; the record wants the
        // period from 1.
        satz.SetFeldInt(CUntStundeFeld::Position, TextToInt(satz.GetFeld(CUntStundeFeld::Position)) / kLektZwoelftel + 1);
    }
    return 0;
}

std::vector<std::string> CImExLekt::Spalten(const CImExSatz& satz, std::initializer_list<CImExFeld> felder)
{
    std::vector<std::string> spalten;
    spalten.reserve(felder.size());
    for (const CImExFeld feld : felder) spalten.push_back(satz.GetFeld(feld));
    return spalten;
}

void CImExLekt::ZeileSchreiben(std::string_view code, const std::vector<std::string>& spalten)
{
    m_strZeile = code;
    m_strZeile += kLektTab;
    for (std::size_t i = 0; i < spalten.size(); ++i) AppendFeld(m_strZeile, spalten[i], 0, i + 1 == spalten.size() ? 1 : 0);
}

int CImExLekt::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    switch (satz.GetSatzArt(0)) {
    case kImExFach: ZeileSchreiben("FA", Spalten(satz, {CElFeld::Name, CElFeld::Langname})); break;
    case kImExStudent:
        ZeileSchreiben("ST", Spalten(satz, {CElFeld::Name, CElFeld::Langname, CElFeld::Text, CElFeld::Beschreibung,
                                            CElFeld::Merkmal1, CElFeld::Merkmal2, CElFeld::Flags, CStudentFeld::Vorname,
                                            CStudentFeld::IdNummer, CStudentFeld::Klasse, CStudentFeld::Geschlecht,
                                            CStudentFeld::Optimierung, CStudentFeld::Geburtsdatum}));
        break;
    case kImExKurswahl:
        ZeileSchreiben("KW", Spalten(satz, {CElFeld::Name, CKursWahlFeld::Kurs, CKursWahlFeld::Fach,
                                            CKursWahlFeld::AltKurse, CKursWahlFeld::AltFaecher,
                                            CKursWahlFeld::AltZahlen, CKursWahlFeld::Text}));
        break;
    case kImExBandBed:
        ZeileSchreiben("BB", Spalten(satz, {CBandBedFeld::Nummer, CBandBedFeld::Partner, CBandBedFeld::Maximum,
                                            CBandBedFeld::Unterricht, CBandBedFeld::Fach}));
        break;
    case kImExUntZeile: {
        if (!IstLektKurs(satz)) return 0;
        std::vector<std::string> spalten = Spalten(satz, {CUntFeld::Nummer, CUntFeld::Alias, CUntFeld::Wochenstunden,
                                                          CUntFeld::Klasse, CUntFeld::Lehrer, CUntFeld::Fach,
                                                          CUntFeld::Raum, CUntFeld::WunschRaum, CUntFeld::Beschreibung,
                                                          CUntFeld::Text, CUntFeld::Teilung, CUntFeld::Statistik,
                                                          CUntFeld::ZeilenText, CUntFeld::ZeilenText2,
                                                          CUntFeld::SchuelerMin, CUntFeld::SchuelerMax});
        std::int32_t zwoelftel = 0;
        satz.GetFeldInt(CUntFeld::Wochenstunden, zwoelftel);
        // Whole weekly periods: a half period at the end is dropped.
        spalten[2] = std::to_string(zwoelftel / kLektZwoelftel);
        ZeileSchreiben("UN", spalten);
        break;
    }
    case kImExStunde: {
        if (!IstLektKurs(satz)) return 0;
        ZeileSchreiben("SP", Spalten(satz, {CUntFeld::Nummer, CUntFeld::Alias, CUntFeld::Lehrer, CUntStundeFeld::Tag,
                                            CUntStundeFeld::Position, CUntStundeFeld::Anzahl, CUntStundeFeld::Zeile,
                                            CUntStundeFeld::Raum}));
        break;
    }
    case kImExUntFolg:
        if (satz.GetFeld(CUntFolgeFeld::Art) != "2") return 0;
        ZeileSchreiben("UF", Spalten(satz, {CUntFolgeFeld::Name, CUntFolgeFeld::Art, CUntFolgeFeld::Einstellung,
                                            CUntFolgeFeld::Unterricht}));
        break;
    default: break;
    }
    return CImExFile::WriteRecord(satz);
}

int CImExLekt::Export()
{
    const int geoeffnet = Open(0);
    if (geoeffnet < 0) return geoeffnet;
    for (const int art : {kImExFach, kImExUntZeile, kImExStunde, kImExStudent, kImExKurswahl, kImExUntFolg, kImExBandBed}) {
        ExportLoop(art, 1, 0);
    }
    return Close();
}
