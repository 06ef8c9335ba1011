// The data file's reader: the dispatch of every line by its tag, the grid
// completion after the header records of the time grid, the end of the
// header and the rebuild of the model before the view and window records.

#include "document/datendatei.h"
#include "document/maskendatei.h"
#include "document/stpdatei.h"
#include "model/schule.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "base/fixfeld.h"
#include "base/land.h"
#include "base/landcodepage.h"
#include "base/periodenzahl.h"
#include "base/textrand.h"
#include "document/bildschirmsatz.h"
#include "document/elementsaetze.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/abtzustand.h"
#include "model/alias.h"
#include "model/anrechnung.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/ferien.h"
#include "model/lesezustand.h"
#include "model/neuaufbau.h"
#include "model/klausurdatei.h"
#include "model/periodendatei.h"
#include "model/schuljahr.h"
#include "model/untfolg.h"
#include "model/untperioden.h"
#include "model/untsaetze.h"
#include "model/vertretungsdatei.h"
#include "model/zeitraster.h"
#include "values/anrechnungen.h"
#include "values/leglaettung.h"
#include "document/detail/zeilenzeichen.h"

namespace {

// The header records up to this number describe the school year and the
// time grid; the grid is completed after the last of them.
constexpr std::string_view kLetzterRasterKopf = "30";

std::string_view Tag(std::string_view line) { return line.substr(0, 2); }


// Counts the grid completion counter up and completes the grid when it has
// become 1 (once per read). The counter stops below the overflow.
void RasterZaehlen()
{
    CLeseZustand& zustand = TheLeseZustand();
    if (zustand.m_nRasterZaehler == INT_MAX) return;
    if (++zustand.m_nRasterZaehler != 1) return;
    // The header records have set the grid's base data and built its days.
    // A grid without slots (no day records) has nothing to complete; one
    // whose slots lie outside its periods cannot be completed, and the read
    // ends as for the header's other records that do not fit the grid.
    CZeitraster& raster = TheZeitraster();
    if (raster.GetStunden() > 0) {
        try {
            raster.Rebuild();
        } catch (const std::out_of_range&) {
            throw std::invalid_argument("the header records describe no complete time grid");
        }
        raster.ComputeStundenFlags();
    }
    raster.m_nStundenGeladen = raster.GetStunden();
    TheSchuljahr().CheckBeginn();
    zustand.m_bNeuAufgebaut = false;
}

// The period manager, while the school year has two or more periods.
IPeriodenDatei* Perioden() { return GetPeriodenZahl() > 1 ? GetPeriodenDatei() : nullptr; }

// "AA53" carries the school's country code in columns 19-20, and the code
// page of the file's texts follows it. The lines before it were decoded
// with the code page in force when the read began: their texts are decoded
// again when the country brings another one. (The record's further
// settings are read with the settings records.)
constexpr int kLandSatz = 53;
constexpr std::size_t kLandSpalte = 19;
constexpr std::size_t kLandBreite = 2;

void LiesLand(CHDoc& doc, std::string_view line)
{
    const std::string_view land = line.size() > kLandSpalte ? line.substr(kLandSpalte, kLandBreite) : std::string_view();
    const Codepage gelesen = doc.GetCodepage();
    SetLandKz(OhneLeerraumAmEnde(land));
    KopfTexteUmkodieren(TheKopfDokumentWerte(), gelesen, LandCodepage());
}

// The header record by its number (columns 2-3). Numbers that no reader
// takes are passed over.
void ReadHeaderByNr(CHDoc& doc, std::string_view line)
{
    const std::string kopf = PadRightText(line.substr(0, 4), 4);
    const int nr = ParseFixedInt(kopf.data() + 2, 2);
    if (ReadKopfSatz(nr, line, TheKopfDokumentWerte())) return;
    if (nr == kLandSatz) LiesLand(doc, line);
}

}  // namespace

CKopfDokumentWerte& TheKopfDokumentWerte() { return TheSchule().Teil<CKopfDokumentWerte>(); }

void ResetDataReader()
{
    TheLeseZustand().Clear();
    TheKopfDokumentWerte() = CKopfDokumentWerte();
    ResetFensterRecords();
    if (IStpDatei* formate = GetStpDatei()) formate->EndFormatGroup();
}

int ReadDataLine(CHDoc& doc, std::string_view line)
{
    CLeseZustand& zustand = TheLeseZustand();
    if (Tag(line) == "AA") {
        ReadHeaderRecord(doc, line);
        zustand.m_cGruppe = 0;
        zustand.m_bKopfOffen = true;
        return 0;
    }
    RasterZaehlen();
    if (zustand.m_bKopfOffen) {
        zustand.m_bKopfOffen = false;
        EndOfHeaderRead();
        if (IVertretungsDatei* vertretung = GetVertretungsDatei()) vertretung->LeseBeginn();
    }
    // An import that merges another file into the open school reads no
    // period blocks.
    if (IPeriodenDatei* perioden = Perioden();
        perioden != nullptr && !IsAbtImport() && perioden->ReadLine(line) == 1) {
        return 0;
    }
    if (ZeichenAn(line, 0) == '0') {
        zustand.m_cGruppe = ZeichenAn(line, 1);
        ReadGroupRecord(doc, line);
    } else {
        ReadElementRecord(doc, line);
    }
    return 0;
}

void ReadHeaderRecord(CHDoc& doc, std::string_view line)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_bNeuAufgebaut = false;
    if (line.substr(std::min<std::size_t>(2, line.size()), 2).compare(kLetzterRasterKopf) > 0) {
        RasterZaehlen();
    } else {
        zustand.m_nRasterZaehler = 0;
    }
    ReadHeaderByNr(doc, line);
}

void ReadGroupRecord(CHDoc& doc, std::string_view line)
{
    // The current timetable format is cleared by every group record.
    const std::string_view tag = Tag(line);
    IStpDatei* formate = GetStpDatei();
    if (formate != nullptr) formate->EndFormatGroup();
    if (tag == "00") {
        ReadElementMain(ZeichenAn(line, 2), line);
        return;
    }
    if (tag == "0U") {
        // A lesson; no element stays current while its records follow.
        ReadUntKopf(line);
        return;
    }
    if (tag == "0P") {
        if (IPeriodenDatei* perioden = GetPeriodenDatei(); perioden != nullptr) perioden->ReadPeriode(line);
        return;
    }
    if (tag == "0N") {
        ReadAlias(line);
        return;
    }
    if (tag == "0F") {
        ReadUntFolg(line, 0);
        return;
    }
    if (tag == "0B") {
        ReadBandBed(line);
        return;
    }
    if (tag == "0A" || tag == "0K" || tag == "0V" || tag == "0W" || tag == "0X") {
        if (IVertretungsDatei* vertretung = GetVertretungsDatei()) {
            if (tag == "0A") {
                vertretung->ReadAbsenz(line);
            } else if (tag == "0V") {
                vertretung->ReadVertretung(line);
            } else if (tag == "0W") {
                vertretung->ReadVeranstaltung(line);
            } else if (tag == "0X") {
                vertretung->ReadZeitraum(line);
            } else {
                vertretung->ReadKalenderTag(line);
            }
        }
        return;
    }
    if (tag == "0G") {
        ReadLeGlaettung(line);
        return;
    }
    if (tag == "0k") {
        if (IKlausurDatei* klausuren = GetKlausurDatei()) klausuren->ReadRecord(line);
        return;
    }

    if (tag == "0p") {
        const IPeriodenDatei* perioden = GetPeriodenDatei();
        if (perioden == nullptr || !perioden->HatPerioden()) return;
    } else if (!TheLeseZustand().m_bNeuAufgebaut) {
        // The first group record after the model sections: the data read so
        // far are rebuilt once, then the students' course choices find their
        // lessons.
        RebuildAfterRead(doc);
    }
    if (tag == "0D") {
        ReadFensterRecord(line);
        return;
    }
    if (tag == "0s") {
        ReadScreenSetRecord(line);
        return;
    }
    if (tag == "0T" || tag == "0H") {
        if (IMaskenDatei* masken = GetMaskenDatei()) {
            if (tag == "0T") {
                masken->ReadMaskenRecord(line);
            } else {
                masken->ReadAnsichtRecord(line);
            }
        }
        return;
    }
    if (tag == "0S") {
        if (formate != nullptr) formate->ReadFormatStart(line);
        return;
    }
    if (tag == "0v") {
        if (IVertretungsDatei* vtr = GetVertretungsDatei()) vtr->ReadVtrFarbe(line);
        return;
    }
    // Every other tag ("0p" included) is passed over.
}

void ReadElementRecord(CHDoc& /*doc*/, std::string_view line)
{
    const CLeseZustand& zustand = TheLeseZustand();
    const std::string_view tag = Tag(line);
    // After a mask or view the line belongs to the view-record dispatcher.
    // After a substitution record or selection list, and for the calendar
    // days' records, it belongs to their owners, which come with their
    // records; after a window record to the window record reader.
    const char gruppe = zustand.m_cGruppe;
    if (gruppe == 'T' || gruppe == 'H') {
        if (IMaskenDatei* masken = GetMaskenDatei()) masken->ReadMaskenRecord(line);
        return;
    }
    if (gruppe == 'S') {
        // "ST", "SU", "St", "DR", "Ft" and "Fr" of a timetable format.
        if (IStpDatei* formate = GetStpDatei()) formate->ReadFormatRecord(line);
        return;
    }
    if (tag == "Ks" || tag == "Kt" || tag == "Kn") {
        if (IVertretungsDatei* vertretung = GetVertretungsDatei()) vertretung->ReadKalenderUnterSatz(line);
        return;
    }
    if (gruppe == 'V' || gruppe == 'W') {
        if (IVertretungsDatei* vertretung = GetVertretungsDatei()) vertretung->ReadUnterSatz(line);
        return;
    }
    if (gruppe == 'D') {
        ReadFensterRecord(line);
        return;
    }
    if (tag == "kk") {
        if (IKlausurDatei* klausuren = GetKlausurDatei()) klausuren->ReadRecord(line);
        return;
    }

    if (ReadUntSubRecord(line)) return;
    if (ReadElementSubRecord(line)) return;
    if (tag == "FE") {
        // An import of another file into the open school ignores holidays.
        if (!IsAbtImport()) ReadFerienSatz(line);
        TheLeseZustand().m_pElement = nullptr;
        return;
    }
    if (tag == "Fe") {
        ReadFeRecord(line);
        return;
    }
    if (tag == "Ca") {
        if (auto* anrechnung = dynamic_cast<CAnrechnung*>(zustand.m_pElement)) ReadAnrechnungSatz(*anrechnung, line);
        return;
    }
    // Every other tag (the trailer "RM1" to "RM3" among them) is passed over
    // here; the records of the later kinds join with their readers.
}

void RebuildAfterRead(CHDoc& /*doc*/)
{
    CLeseZustand& zustand = TheLeseZustand();
    const bool erstesMal = !zustand.m_bNeuAufgebaut;
    // Period lesson copies whose numbers clash get their own before the
    // model is rebuilt.
    if (erstesMal) RenumberPeriodLessons();
    RebuildAfterRead();
    zustand.m_bNeuAufgebaut = true;
    // The students' course choices find their lessons once per file, also
    // in a file whose last group records are sequences, aliases or band
    // conditions (the document rebuilds such a file after its last line).
    if (!erstesMal) return;
    if (CElListe* studenten = TheDaten().GetListe('T')) studenten->ResolveLessons();
}
