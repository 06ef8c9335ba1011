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

// The lesson of a lesson or placement record has students.
bool WinprosaMitSchuelern(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    return unt != nullptr && unt->HasSchueler();
}

int WinprosaZahl(const CImExSatz& satz, int feld)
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
        SpaltenLesen(*this, satz, {5, 7, 8, 11, 12, 2, 20, 21, 22, 23});
    } else if (code == "Ku") {
        satz.SetSatzArt(kImExUntZeile);
        satz.AddOptions(CImExSatz::kOptSchuelerListe | kOptListen);
        // A key no lesson has: the record makes a new lesson.
        satz.SetZeile(0, std::to_string(m_nUntZaehler--), CImExSatz::kFeldErsetzen);
        satz.SetFeld(10, schluessel);
        SpaltenLesen(*this, satz, {5, 9, 8});
    } else if (code == "KW") {
        satz.SetSatzArt(kImExKurswahl);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenLesen(*this, satz, {-1, 23, 21, 25});
    } else if (code == "BA") {
        satz.SetSatzArt(kImExUntFolg);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        // Always a course band.
        satz.SetFeld(20, "2");
        SpaltenLesen(*this, satz, {21, 24, 25});
    }
    return 0;
}

int CImExWinprosa::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    switch (satz.GetSatzArt(0)) {
    case kImExStudent:
        m_strZeile = "St;";
        for (const int feld : {0, 5, 7, 8, 11, 12, 2, 20, 21, 22, 23}) Spalte(satz.GetFeld(feld));
        break;
    case kImExUntZeile:
        if (!WinprosaMitSchuelern(satz)) {
            StepProgress();
            return 0;
        }
        m_strZeile = "Ku;";
        Spalte(satz.GetFeld(10));
        Spalte(std::to_string(WinprosaZahl(satz, 5) / kWinprosaZwoelftel));
        Spalte(satz.GetFeld(9));
        Spalte(satz.GetFeld(8));
        break;
    case kImExKurswahl: {
        const auto* student = dynamic_cast<const CStudent*>(static_cast<const CElement*>(satz.m_pAktuell));
        m_strZeile = "KW;";
        Spalte(satz.GetFeld(0));
        Spalte(student != nullptr ? student->m_strIdNummer : std::string());
        Spalte(student != nullptr && student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string());
        Spalte(satz.GetFeld(21));
        Spalte(satz.GetFeld(25));
        break;
    }
    case kImExStunde:
        if (!WinprosaMitSchuelern(satz)) {
            StepProgress();
            return 0;
        }
        m_strZeile = "ZT;";
        for (const int feld : {10, 9, 21, 22}) Spalte(satz.GetFeld(feld));
        Spalte(std::to_string(WinprosaZahl(satz, 23) / kWinprosaZwoelftel + 1));
        Spalte(satz.GetFeld(25));
        Spalte(satz.GetFeld(26));
        break;
    case kImExUntFolg:
        if (satz.GetFeld(20) != "2") return 0;
        m_strZeile = "BA;";
        for (const int feld : {0, 21, 24}) Spalte(satz.GetFeld(feld));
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
