#include "interfaces/germany/imexwinprosa.h"

#include <array>
#include <cstdint>
#include <string>

#include "interfaces/exportanzahl.h"
#include "interfaces/germany/winprosatransfer.h"
#include "interfaces/imexsatz.h"
#include "interfaces/spaltenlesen.h"
#include "interfaces/interfacedatei.h"
#include "model/element.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

constexpr int kWinprosaZwoelftel = 12;
// The lines that give one element each.
constexpr std::array kWinprosaElemente{SElementTag{"St", kImExStudent}, SElementTag{"BA", kImExUntFolg}};
// The columns of the lines, in their order.
constexpr std::array<CImExFeld, 11> kWinprosaStudent{
    CElFeld::Name,  CElFeld::Langname,     CElFeld::Text,         CElFeld::Beschreibung, CElFeld::Merkmal1,
    CElFeld::Merkmal2, CElFeld::Flags,     CStudentFeld::Vorname, CStudentFeld::IdNummer, CStudentFeld::Klasse,
    CStudentFeld::Geschlecht,
};
constexpr std::array<CImExFeld, 4> kWinprosaStunde{CUntFeld::Fach, CUntFeld::Lehrer, CUntStundeFeld::Raum,
                                                   CUntStundeFeld::Tag};
constexpr std::array<CImExFeld, 3> kWinprosaBand{CUntFolgeFeld::Name, CUntFolgeFeld::Einstellung,
                                                 CUntFolgeFeld::KlassenText};

// The lesson of a lesson or placement record has students.
bool WinprosaMitSchuelern(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    return unt != nullptr && unt->HasSchueler();
}

int WinprosaZahl(const CImExSatz& satz, CImExFeld feld)
{
    std::int32_t wert = 0;
    satz.GetFeldInt(feld, wert);
    return wert;
}

}  // namespace

CImExWinprosa::CImExWinprosa(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(';', '"');
}

int CImExWinprosa::ReadRecord(CImExSatz& satz)
{
    const auto [code, schluessel] = NaechsteZeile(*this, satz);
    if (ZeilePruefen(true) < 0) return -1;
    // Only a course line carries the options; the lines after it are read
    // as the file has them, whatever came before.
    satz.RemoveOptions(CImExSatz::kOptSchuelerListe | kOptListen);
    // One line per student and per band, each named by its key; a course's
    // weekly periods are a number.
    if (ElementSchluesselPruefen(kWinprosaElemente, code, 2, schluessel) < 0) return -1;
    if (code == "Ku") {
        std::string stunden;
        GetQuotedFeld(3, stunden);
        if (ZahlPruefen(3, stunden) < 0) return -1;
    }
    if (code == "St") {
        satz.SetSatzArt(kImExStudent);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz,
                     {CElFeld::Langname, CElFeld::Text, CElFeld::Beschreibung, CElFeld::Merkmal1, CElFeld::Merkmal2,
                      CElFeld::Flags, CStudentFeld::Vorname, CStudentFeld::IdNummer, CStudentFeld::Klasse,
                      CStudentFeld::Geschlecht});
    } else if (code == "Ku") {
        satz.SetSatzArt(kImExUntZeile);
        satz.AddOptions(CImExSatz::kOptSchuelerListe | kOptListen);
        // A key no lesson has: the record makes a new lesson.
        satz.SetZeile(0, std::to_string(m_nUntZaehler--), CImExSatz::kFeldErsetzen);
        satz.SetFeld(CUntFeld::Fach, schluessel);
        SpaltenLesen(*this, satz, {CUntFeld::Wochenstunden, CUntFeld::Lehrer, CUntFeld::Klasse});
    } else if (code == "KW") {
        satz.SetSatzArt(kImExKurswahl);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz, {-1, CKursWahlFeld::Klasse, CKursWahlFeld::Fach, CKursWahlFeld::AltFaecher});
    } else if (code == "BA") {
        satz.SetSatzArt(kImExUntFolg);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        // Always a course band.
        satz.SetFeld(CUntFolgeFeld::Art, "2");
        SpaltenLesen(*this, satz, {CUntFolgeFeld::Einstellung, CUntFolgeFeld::KlassenText, CUntFolgeFeld::Klassen});
    }
    return 0;
}

int CImExWinprosa::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    switch (satz.GetSatzArt(0)) {
    case kImExStudent:
        m_strZeile = "St;";
        for (const CImExFeld feld : kWinprosaStudent) Spalte(satz.GetFeld(feld));
        break;
    case kImExUntZeile:
        if (!WinprosaMitSchuelern(satz)) {
            StepProgress();
            return 0;
        }
        m_strZeile = "Ku;";
        Spalte(satz.GetFeld(CUntFeld::Fach));
        Spalte(std::to_string(WinprosaZahl(satz, CUntFeld::Wochenstunden) / kWinprosaZwoelftel));
        Spalte(satz.GetFeld(CUntFeld::Lehrer));
        Spalte(satz.GetFeld(CUntFeld::Klasse));
        break;
    case kImExKurswahl: {
        const auto* student = dynamic_cast<const CStudent*>(static_cast<const CElement*>(satz.m_pAktuell));
        m_strZeile = "KW;";
        Spalte(satz.GetFeld(CElFeld::Name));
        Spalte(student != nullptr ? student->m_strIdNummer : std::string());
        Spalte(student != nullptr && student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
        Spalte(satz.GetFeld(CKursWahlFeld::Fach));
        Spalte(satz.GetFeld(CKursWahlFeld::AltFaecher));
        break;
    }
    case kImExStunde:
        if (!WinprosaMitSchuelern(satz)) {
            StepProgress();
            return 0;
        }
        m_strZeile = "ZT;";
        for (const CImExFeld feld : kWinprosaStunde) Spalte(satz.GetFeld(feld));
        Spalte(std::to_string(WinprosaZahl(satz, CUntStundeFeld::Position) / kWinprosaZwoelftel + 1));
        Spalte(satz.GetFeld(CUntStundeFeld::Beginn));
        Spalte(satz.GetFeld(CUntStundeFeld::Ende));
        break;
    case kImExUntFolg:
        if (satz.GetFeld(CUntFolgeFeld::Art) != "2") return 0;
        m_strZeile = "BA;";
        for (const CImExFeld feld : kWinprosaBand) Spalte(satz.GetFeld(feld));
        break;
    default: break;
    }
    return CImExFile::WriteRecord(satz);
}

int CImExWinprosa::ExportAlle()
{
    int ergebnis = 0;
    for (const auto& [art, optionen] : {std::pair{kImExUntZeile, kOptListen}, std::pair{kImExStudent, 0},
                                        std::pair{kImExKurswahl, 0}, std::pair{kImExUntFolg, kOptListen},
                                        std::pair{kImExStunde, kOptListen}}) {
        InitProgress(0, ExportAnzahl(art, optionen), 1);
        ergebnis = ExportLoop(art, 1, optionen);
    }
    return ergebnis;
}

int ExportWinprosa(const std::string& pfad, std::string* fehler)
{
    std::string datei = pfad.empty() ? winprosa::ExportDatei({}) : pfad;
    if (datei.empty()) datei = "kvwinprosa.txt";
    CImExWinprosa worker(CImExBase::kExport, InterfaceDatei(datei));
    int ergebnis = worker.Open(0);
    if (ergebnis >= 0) {
        ergebnis = worker.ExportAlle();
        const int geschlossen = worker.Close();
        if (geschlossen < 0) ergebnis = geschlossen;
    }
    if (ergebnis < 0 && fehler != nullptr) *fehler = worker.GetFehlerText();
    return ergebnis;
}
