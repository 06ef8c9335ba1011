// The data file's writer: the header block as the first batch, then the
// sections in the file's fixed order, one object's records per batch, and
// the three trailer lines.
//
// The sections, in their order:
//   1 the periods "0P" (two or more periods)      11 timetable formats, masks, views
//   2 the elements "00" and their sub-records     12 the window records
//   3 the teachers' smoothing "0G"                13 substitution "0X"
//   4 the holidays "FE"                           14 absences "0A"
//   5 the lessons "0U" (single period)            15 substitution "0V"
//   -   (the old format ends here)                16 the calendar "0K"
//   7 the per-period lessons                      17 exams "0k"
//   8 the lesson sequences "0F"                   18 screen sets "0s"
//   9 aliases "0N"                                19 substitution "0W"
//  10 course band conditions "0B"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/programm.h"
#include "base/pruefstring.h"
#include "document/altformatschreiben.h"
#include "document/datendatei.h"
#include "document/bildschirmsatz.h"
#include "document/elementsaetze.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "document/maskendatei.h"
#include "document/speicherfehler.h"
#include "document/stpdatei.h"
#include "model/abtzustand.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/klausurdatei.h"
#include "model/periodendatei.h"
#include "model/periodenverw.h"
#include "model/satzzaehler.h"
#include "model/schule.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untsaetze.h"
#include "model/vertretungsdatei.h"
#include "values/leglaettung.h"

namespace {

// Where a store stands: the position and the limit of each section that
// writes records. Taken afresh by the first call of every store.
struct CSchreibStand {
    IPeriodenDatei* m_pPerioden = nullptr;  // with two or more periods
    int m_nPeriode = 0;
    int m_nPeriodenGrenze = 0;
    CElementAbschnitt m_Elemente;
    int m_nGlaettung = 0;
    int m_nGlaettungGrenze = 0;
    int m_nFerien = 0;
    int m_nFerienGrenze = 0;
    // The lessons (single period) or the lessons' period tables.
    int m_nUnt = 0;
    int m_nUntGrenze = 0;
    int m_nUntPerioden = 0;
    int m_nUntPeriodenGrenze = 0;
    int m_nFolge = 0;
    int m_nFolgeGrenze = 0;
    bool m_bFolgenPerioden = false;  // the sequences' period block is written
    int m_nAlias = 0;
    int m_nAliasGrenze = 0;
    int m_nBandBed = 0;
    int m_nBandBedGrenze = 0;
    IStpDatei* m_pFormate = nullptr;  // the timetable formats, when registered
    int m_nFormat = 0;
    IMaskenDatei* m_pMasken = nullptr;  // the views manager, when registered
    int m_nAnsicht = 0;
    int m_nFenster = 0;
    int m_nScreenSet = 0;
    int m_nFormatGrenze = 0;
    IVertretungsDatei* m_pVertretung = nullptr;  // the substitution planning, when registered
    int m_nAbsenz = 0;
    int m_nAbsenzGrenze = 0;
    int m_nKalTag = 0;
    int m_nKalTagGrenze = 0;
    int m_nZeitraum = 0;
    int m_nZeitraumGrenze = 0;
    int m_nVertretung = 0;
    int m_nVertretungGrenze = 0;
    int m_nVeranstaltung = 0;
    int m_nVeranstaltungGrenze = 0;
    IKlausurDatei* m_pKlausuren = nullptr;  // the exam planning, when registered
    int m_nKlausur = 0;
    int m_nKlausurGrenze = 0;
    // Limits the trailer carries of sections that write nothing yet.
    int m_nAnsichtenGrenze = 0;  // masks and views
    int m_nFolgenGrenze = 0;
};

// The store of the school's data file in progress: one at a time per
// school.
CSchreibStand& Stand() { return TheSchule().Teil<CSchreibStand>(); }

struct CDatenDateiUhrHaken {
    using Typ = DatenDateiUhr;
};

DatenDateiUhr& Uhr()
{
    return TheDienste().Wert<CDatenDateiUhrHaken>();
}

// ---- Sections ----------------------------------------------------------------------

// True when the section wrote the records of an object.
using Abschnitt = bool (*)(CSchreibStand& stand, CAsciZeilen& zeilen);

bool PeriodenSchreiben(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    while (stand.m_nPeriode < stand.m_nPeriodenGrenze) {
        stand.m_pPerioden->WritePeriode(stand.m_nPeriode++, zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

bool Elemente(CSchreibStand& stand, CAsciZeilen& zeilen) { return stand.m_Elemente.Next(zeilen); }

template <typename T>
const T& Objekt(const std::unique_ptr<T>& zeiger)
{
    return *zeiger;
}
template <typename T>
const T& Objekt(const T& wert)
{
    return wert;
}

// Writes the records of the list's objects from the position up to the
// limit until one writes a record.
template <typename Liste>
bool ListeSchreiben(const Liste& liste, int& position, int grenze, CAsciZeilen& zeilen)
{
    while (position < grenze && position < static_cast<int>(liste.size())) {
        Objekt(liste[static_cast<std::size_t>(position++)]).WriteRecord(zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

// The teachers' value records; not part of the old format.
bool Glaettungen(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    if (zeilen.IsFestSatz()) return false;
    return ListeSchreiben(TheLeGlaettungen(), stand.m_nGlaettung, stand.m_nGlaettungGrenze, zeilen);
}

bool Ferien(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    const CElListe& liste = TheFerienListe();
    while (stand.m_nFerien < stand.m_nFerienGrenze && stand.m_nFerien < liste.GetSize()) {
        const CElement* ferien = liste.GetAt(stand.m_nFerien++);
        if (!zeilen.IsFestSatz()) {
            WriteElementRecords(*ferien, zeilen);
        } else if (const auto* alt = dynamic_cast<const CFerien*>(ferien)) {
            WriteAltFerien(*alt, zeilen);
        }
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

// A department export writes only its department's lessons.
bool AbtSchreibtUnt(const CUnt& unt) { return !IsAbtExport() || TheAbtZustand().IsUntInAbt(unt); }

bool Unterrichte(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    const CUntListe& liste = TheUntListe();
    while (stand.m_nUnt < stand.m_nUntGrenze) {
        const int index = stand.m_nUnt++;
        if (zeilen.IsFestSatz()) {
            // The lessons of sequences of type 1 and 3 come first.
            if (index == 0) WriteAltUntFolgen(zeilen);
            if (const CUnt* unt = liste.GetUnt(index)) WriteAltUntWennFrei(*unt, zeilen);
        } else if (CUnt* unt = liste.GetUnt(index); unt != nullptr && AbtSchreibtUnt(*unt)) {
            WriteUntRecords(*unt, index, stand.m_nUntGrenze, -1, zeilen);
        }
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

// Sections 1 to 5; the old format ends after them.
constexpr std::array<Abschnitt, 5> kModellAbschnitte{PeriodenSchreiben, Elemente, Glaettungen, Ferien,
                                                          Unterrichte};

bool UntPerioden(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    const auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
    while (stand.m_nUntPerioden < stand.m_nUntPeriodenGrenze &&
           stand.m_nUntPerioden < static_cast<int>(tabellen.size())) {
        const int index = stand.m_nUntPerioden++;
        if (CUntPerioden* tabelle = tabellen[static_cast<std::size_t>(index)].get()) {
            WriteUntPerioden(*tabelle, index, stand.m_nUntPeriodenGrenze, zeilen, *stand.m_pPerioden);
        }
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

// With two or more periods every period's sequences go into one block.
bool Folgen(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    if (stand.m_pPerioden == nullptr) {
        return ListeSchreiben(TheDaten().m_apUntFolgen, stand.m_nFolge, stand.m_nFolgeGrenze, zeilen);
    }
    if (stand.m_bFolgenPerioden) return false;
    stand.m_bFolgenPerioden = true;
    ThePeriodenVerw().WriteFolgen(zeilen, *stand.m_pPerioden);
    return !zeilen.Zeilen().empty();
}

bool Aliase(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return ListeSchreiben(TheDaten().m_apAliases, stand.m_nAlias, stand.m_nAliasGrenze, zeilen);
}

bool BandBedingungen(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return ListeSchreiben(TheBandBedingungen(), stand.m_nBandBed, stand.m_nBandBedGrenze, zeilen);
}

// Every timetable format, one per batch.
bool StpFormate(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    while (stand.m_pFormate != nullptr && stand.m_nFormat < stand.m_nFormatGrenze) {
        stand.m_pFormate->WriteFormat(stand.m_nFormat++, zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

// Every mask, then every view, one definition per batch.
bool MaskenUndAnsichten(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    while (stand.m_pMasken != nullptr && stand.m_nAnsicht < stand.m_nAnsichtenGrenze) {
        stand.m_pMasken->WriteDefinition(stand.m_nAnsicht++, zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

bool Fenster(CSchreibStand& stand, CAsciZeilen& zeilen) { return WriteFensterRecords(stand.m_nFenster, zeilen); }

bool ScreenSets(CSchreibStand& stand, CAsciZeilen& zeilen) { return WriteScreenSetRecords(stand.m_nScreenSet, zeilen); }

// The objects of substitution planning of one kind from the position to
// the limit, one object per batch.
using VtrSchreiber = void (IVertretungsDatei::*)(int index, CAsciZeilen& zeilen);

bool VtrObjekte(CSchreibStand& stand, int& position, int grenze, VtrSchreiber schreiber, CAsciZeilen& zeilen)
{
    while (stand.m_pVertretung != nullptr && position < grenze) {
        (stand.m_pVertretung->*schreiber)(position++, zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

bool Absenzen(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return VtrObjekte(stand, stand.m_nAbsenz, stand.m_nAbsenzGrenze, &IVertretungsDatei::WriteAbsenz, zeilen);
}

// Every calendar day with something to store.
bool KalenderTage(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return VtrObjekte(stand, stand.m_nKalTag, stand.m_nKalTagGrenze, &IVertretungsDatei::WriteKalenderTag, zeilen);
}

bool Zeitraeume(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return VtrObjekte(stand, stand.m_nZeitraum, stand.m_nZeitraumGrenze, &IVertretungsDatei::WriteZeitraum, zeilen);
}

bool Vertretungen(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return VtrObjekte(stand, stand.m_nVertretung, stand.m_nVertretungGrenze, &IVertretungsDatei::WriteVertretung,
                      zeilen);
}

// Every exam not marked deleted, one per batch.
bool Klausuren(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    while (stand.m_pKlausuren != nullptr && stand.m_nKlausur < stand.m_nKlausurGrenze) {
        stand.m_pKlausuren->WriteKlausur(stand.m_nKlausur++, zeilen);
        if (!zeilen.Zeilen().empty()) return true;
    }
    return false;
}

bool Veranstaltungen(CSchreibStand& stand, CAsciZeilen& zeilen)
{
    return VtrObjekte(stand, stand.m_nVeranstaltung, stand.m_nVeranstaltungGrenze,
                      &IVertretungsDatei::WriteVeranstaltung, zeilen);
}

// Sections 7 on.
constexpr std::array<Abschnitt, 14> kWeitereAbschnitte{
    UntPerioden,  Folgen,    Aliase,     BandBedingungen, StpFormate, MaskenUndAnsichten, Fenster,
    Zeitraeume,   Absenzen,  Vertretungen, KalenderTage,  Klausuren,  ScreenSets,         Veranstaltungen};

// ---- The store -----------------------------------------------------------------------

// The header block. A header the records cannot hold (message 10961 was
// shown) ends the store as failed: the file on disk stays as it was.
void WriteHeader(CAsciZeilen& zeilen)
{
    if (zeilen.IsFestSatz()) {
        WriteAltHeader(zeilen);
        return;
    }
    if (!WriteKopfSaetze(zeilen, TheKopfDokumentWerte())) throw std::runtime_error("header does not fit the data file");
    // The settings records from "AA30" on join here.
}

// The first call of a store: the header block, then every position and
// limit afresh.
void InitWriteState(CAsciZeilen& zeilen)
{
    WriteHeader(zeilen);

    CSchreibStand& stand = Stand();
    stand = CSchreibStand();
    const int periodenZahl = GetPeriodenZahl();
    // A department export writes a single period's data.
    if (periodenZahl > 1 && !zeilen.IsFestSatz() && !IsAbtExport()) stand.m_pPerioden = GetPeriodenDatei();
    if (stand.m_pPerioden != nullptr) stand.m_nPeriodenGrenze = periodenZahl;
    stand.m_Elemente.Start(stand.m_pPerioden);
    PrepareGlaettung();
    stand.m_nGlaettungGrenze = static_cast<int>(TheLeGlaettungen().size());
    stand.m_nFerienGrenze = TheFerienListe().GetSize();
    if (stand.m_pPerioden != nullptr) {
        stand.m_nUntPeriodenGrenze = static_cast<int>(ThePeriodenVerw().m_apUntPerioden.size());
    } else {
        stand.m_nUntGrenze = TheUntListe().GetCount();
    }

    stand.m_nFolgeGrenze = static_cast<int>(TheDaten().m_apUntFolgen.size());
    stand.m_nAliasGrenze = static_cast<int>(TheDaten().m_apAliases.size());
    stand.m_nBandBedGrenze = static_cast<int>(TheBandBedingungen().size());
    stand.m_pFormate = GetStpDatei();
    if (stand.m_pFormate != nullptr) stand.m_nFormatGrenze = stand.m_pFormate->GetFormate();
    stand.m_pMasken = GetMaskenDatei();
    if (stand.m_pMasken != nullptr) stand.m_nAnsichtenGrenze = stand.m_pMasken->GetDefinitionen();
    stand.m_pVertretung = GetVertretungsDatei();
    if (stand.m_pVertretung != nullptr) {
        stand.m_nAbsenzGrenze = stand.m_pVertretung->AbsenzZahl();
        stand.m_nKalTagGrenze = stand.m_pVertretung->KalenderTagZahl();
        stand.m_nZeitraumGrenze = stand.m_pVertretung->ZeitraumZahl();
        stand.m_nVertretungGrenze = stand.m_pVertretung->VertretungZahl();
        stand.m_nVeranstaltungGrenze = stand.m_pVertretung->VeranstaltungZahl();
    }
    stand.m_pKlausuren = GetKlausurDatei();
    if (stand.m_pKlausuren != nullptr) stand.m_nKlausurGrenze = stand.m_pKlausuren->KlausurZahl();

    CSatzZaehler& zaehler = TheSatzZaehler();
    zaehler.m_nUntSaetze = 0;
    zaehler.m_nFolgeSaetze = 0;
}

// The message of a store that cannot be written, and its line for a
// number too wide for its columns.
constexpr int kMeldungSpeichern = 10961;
constexpr int kZeileSpalten = 5;

// Six values as the 48 hexadecimal digits a trailer line mixes.
std::string HexText(const std::array<std::uint32_t, 6>& werte)
{
    char puffer[6 * 8 + 1];
    std::snprintf(puffer, sizeof puffer, "%08X%08X%08X%08X%08X%08X", werte[0], werte[1], werte[2], werte[3], werte[4],
                  werte[5]);
    return puffer;
}

// The key text of the check strings: the time of the store.
std::string ZeitText()
{
    const std::time_t zeit = Uhr() != nullptr ? Uhr()() : std::time(nullptr);
    std::tm teile{};
    gmtime_r(&zeit, &teile);
    char puffer[32];
    std::strftime(puffer, sizeof puffer, "%Y%m%d%H%M%S", &teile);
    return puffer;
}

// One batch of the store: the header block first, then the next object.
bool ProduceDataBatch(CHDoc& doc, CAsciZeilen& zeilen)
{
    if (doc.GetZeilenGespeichert() == 0) {
        InitWriteState(zeilen);
        return !zeilen.Zeilen().empty();
    }
    CSchreibStand& stand = Stand();
    for (const Abschnitt abschnitt : kModellAbschnitte) {
        if (abschnitt(stand, zeilen)) return true;
    }
    // The old format ends with the lessons.
    if (zeilen.IsFestSatz()) return false;
    for (const Abschnitt abschnitt : kWeitereAbschnitte) {
        if (abschnitt(stand, zeilen)) return true;
    }
    return false;
}

}  // namespace

void BeginDataWrite() { TheSatzZaehler().Clear(); }

// The store is refused when a number does not fit its columns: message
// 10961 names the object whose records were being written (its group
// record's tag and first field, as "0U 17" or "00K 5a") and the record.
bool ProduceDataLines(CHDoc& doc, CAsciZeilen& zeilen)
{
    try {
        return ProduceDataBatch(doc, zeilen);
    } catch (const CSpaltenUeberlauf& ueberlauf) {
        std::string objekt;
        if (!zeilen.Zeilen().empty()) {
            const std::string& gruppe = zeilen.Zeilen().front();
            const std::string dekodiert = zeilen.Dekodieren(gruppe);
            objekt = dekodiert.substr(0, std::min(dekodiert.find_first_of(" ,"), dekodiert.size()));
            if (const std::string name = GetFeld(dekodiert, 1); !name.empty()) objekt += " " + name;
            objekt += ", ";
        }
        objekt += ueberlauf.GetSatz() + ": " + std::to_string(ueberlauf.GetZahl());
        ShowMeldung(-(kMeldungSpeichern * 100 + 1), {}, -(kMeldungSpeichern * 100 + kZeileSpalten), objekt);
        // The save's own failure message (and a batch run's) names it too.
        SpeicherUrsacheSetzen(MeldungText(-(kMeldungSpeichern * 100 + kZeileSpalten)) + " " + objekt);
        throw;
    }
}

std::string DataTrailer(int laufendeSumme)
{
    const CSatzZaehler& zaehler = TheSatzZaehler();
    const CSchreibStand& stand = Stand();
    const auto& block = zaehler.m_aBlock;
    const auto wert = [](int zahl) { return static_cast<std::uint32_t>(zahl); };
    const std::array<std::array<std::uint32_t, 6>, 3> zeilen{{
        {wert(laufendeSumme), zaehler.m_nUntSaetze, zaehler.m_nFolgeSaetze, block[0], block[1], block[2]},
        {block[3], block[4], block[5], block[6], block[7], block[8]},
        {block[9], wert(stand.m_nFormatGrenze), wert(stand.m_nFormatGrenze), wert(stand.m_nAnsichtenGrenze),
         wert(stand.m_nFerienGrenze), wert(stand.m_nFolgenGrenze)},
    }};
    const std::string schluessel = MixKey(ZeitText());
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        text += "RM" + std::to_string(i + 1) + "   " + MixText(HexText(zeilen[i]), schluessel) + "\r\n";
    }
    return text;
}

void SetDatenDateiUhr(DatenDateiUhr uhr) { Uhr() = uhr; }
