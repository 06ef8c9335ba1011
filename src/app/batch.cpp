#include "app/batch.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/batchumgebung.h"
#include "base/dateifehler.h"
#include "base/datum.h"
#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "base/periodenzahl.h"
#include "document/hdoc.h"
#include "document/speicherfehler.h"
#include "model/periodenverw.h"
#include "planning/planbefund.h"

namespace fs = std::filesystem;

namespace {

// The interface numbers that "*" runs through.
constexpr int kErsteSchnittstelle = 1;
constexpr int kLetzteSchnittstelle = 19;
// The info profiles the HTML output knows; any other number means the first.
constexpr int kErstesProfil = 1;
constexpr int kLetztesProfil = 8;
// The separator of a batch import.
constexpr char kImportTrenner = ',';

// The batch run's own texts.
constexpr int kTextDateiNichtOffen = 90100;     // the data file cannot be opened
constexpr int kTextExportOhneNummer = 90101;    // no interface number with exp
constexpr int kTextImportDatei = 90102;         // 1 missing, 2 unreadable, 3 empty import file
constexpr int kTextImportOhneDatei = 90103;     // an interface found no file
constexpr int kTextImportOhneAngabe = 90104;    // 1 no interface number, 2 no data file
constexpr int kTextImportNurLesen = 90105;      // the data file is read-only
constexpr int kTextNichtGespeichert = 90106;    // the data file was not saved
constexpr int kTextPruefungOhneDatei = 90107;   // a check without a data file

// Writes the error line and gives the exit code of the result.
int Melden(const CBatchErgebnis& ergebnis, std::ostream& fehler)
{
    switch (ergebnis.status) {
    case CBatchErgebnis::kErledigt:
    case CBatchErgebnis::kKeineDatei: return kBatchErledigt;
    case CBatchErgebnis::kNichtVorhanden:
        fehler << "horix: " << ergebnis.text << "\n";
        return kBatchNichtVorhanden;
    case CBatchErgebnis::kFehler: break;
    }
    fehler << "horix: " << ergebnis.text << "\n";
    return kBatchFehler;
}

// The period of the day: the day is limited to the school year and its
// period looked up in the school-year calendar; -1 with fewer than two
// periods.
int PeriodeDesTages(int ymd)
{
    if (GetPeriodenZahl() < 2) return -1;
    CDatum tag;
    tag.Set(ymd, 1);
    if (tag.IsEmpty()) return -1;
    tag.Clamp(1 | 8);
    return tag.GetPeriode();
}

// The folder of an export of every interface ends with a separator, so that
// each export writes its own file into it. No folder stays empty: each
// export then writes into its default folder, never into the root.
std::string AlsOrdner(std::string pfad)
{
    if (!pfad.empty() && pfad.back() != '/' && pfad.back() != '\\') pfad += '/';
    return pfad;
}

int Exportieren(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler)
{
    if (o.m_nNummer > 0) return Melden(aktionen.Export(o.m_nNummer, o.m_strArgument), fehler);
    if (o.m_nNummer == 0) {
        fehler << "horix: " << LinguaText(kTextExportOhneNummer) << "\n";
        return kBatchNichtsZuTun;
    }
    const std::string ordner = AlsOrdner(o.m_strArgument);
    int code = kBatchErledigt;
    for (int nummer = kErsteSchnittstelle; nummer <= kLetzteSchnittstelle; ++nummer) {
        const CBatchErgebnis ergebnis = aktionen.Export(nummer, ordner);
        if (ergebnis.status == CBatchErgebnis::kNichtVorhanden) return Melden(ergebnis, fehler);
        if (const int c = Melden(ergebnis, fehler); c != kBatchErledigt) code = c;
    }
    return code;
}

// An import file named on the command line must be there and readable;
// otherwise the import would read nothing and the save would pass that
// off as done.
std::optional<std::string> ImportDateiFehler(const std::string& pfad)
{
    std::error_code ec;
    const fs::path datei(pfad);
    if (!fs::exists(datei, ec)) return FormatLinguaText(kTextImportDatei, 1, pfad.c_str());
    if (fs::is_directory(datei, ec) || !std::ifstream(datei, std::ios::binary).is_open()) {
        return FormatLinguaText(kTextImportDatei, 2, pfad.c_str());
    }
    // An empty file imports nothing; the run would save and report success.
    if (fs::file_size(datei, ec) == 0 && !ec) return FormatLinguaText(kTextImportDatei, 3, pfad.c_str());
    return std::nullopt;
}

// The import of one interface from the file named (or its default file).
// Nothing read counts as a failure here.
int EineSchnittstelle(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler)
{
    if (!o.m_strArgument.empty()) {
        if (const auto text = ImportDateiFehler(o.m_strArgument)) {
            fehler << "horix: " << *text << "\n";
            return kBatchFehler;
        }
    }
    const CBatchErgebnis ergebnis = aktionen.Import(o.m_nNummer, o.m_strArgument, kImportTrenner);
    if (ergebnis.status == CBatchErgebnis::kKeineDatei) {
        fehler << "horix: " << FormatLinguaText(kTextImportOhneDatei, 1, o.m_nNummer) << "\n";
        return kBatchFehler;
    }
    return Melden(ergebnis, fehler);
}

// The order "*" imports in: the master data first, so that the lessons
// find every element they name, the elements others name before those
// that name them (departments, rooms, subjects, then classes and
// teachers), so that a new school lists them in the order of the school
// the set was written from; then the lessons, the timetable that places
// them, and what refers to lessons (absences, substitutions, course
// choices, exams, sequences).
constexpr std::array<int, kLetzteSchnittstelle> kImportReihenfolge{7, 5, 6, 3, 4, 8, 9, 10, 11, 12,
                                                                   16, 18, 2, 1, 13, 14, 15, 17, 19};

// Every interface from its own default file: a missing file is skipped,
// any other failure stops the run.
int AlleSchnittstellen(IBatchAktionen& aktionen, std::ostream& fehler)
{
    for (const int nummer : kImportReihenfolge) {
        if (const int code = Melden(aktionen.Import(nummer, {}, kImportTrenner), fehler)) return code;
    }
    return kBatchErledigt;
}

// An import saves the data file only when everything was read.
int Importieren(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (o.m_nNummer == 0 || doc == nullptr) {
        fehler << "horix: " << LinguaText(kTextImportOhneAngabe, o.m_nNummer == 0 ? 1 : 2) << "\n";
        return kBatchNichtsZuTun;
    }
    if (doc->IsNurLesen()) {
        fehler << "horix: " << FormatLinguaText(kTextImportNurLesen, 1, doc->GetPathName().string().c_str()) << "\n";
        return kBatchFehler;
    }

    const int code = o.m_nNummer > 0 ? EineSchnittstelle(o, aktionen, fehler) : AlleSchnittstellen(aktionen, fehler);
    if (code != kBatchErledigt) return code;
    if (!doc->DoFileSave()) {
        std::string ursache = SpeicherUrsache();
        if (ursache.empty()) ursache = FileErrorText(DateiFehlerUrsache(doc->GetSchreibFehler()));
        fehler << "horix: "
               << FormatLinguaText(kTextNichtGespeichert, 1, doc->GetPathName().string().c_str(), ursache.c_str())
               << "\n";
        return kBatchFehler;
    }
    return kBatchErledigt;
}

// The counts of the open data file's timetable.
int Pruefen(std::ostream& fehler, std::ostream& aus)
{
    if (CHDoc::GetAktuell() == nullptr) {
        fehler << "horix: " << LinguaText(kTextPruefungOhneDatei) << "\n";
        return kBatchNichtsZuTun;
    }
    aus << PlanBefundText(PlanBefundZaehlen());
    return kBatchErledigt;
}

int AktionAusfuehren(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler, std::ostream& aus)
{
    switch (o.m_nAktion) {
    case CStartOptionen::Export: return Exportieren(o, aktionen, fehler);
    case CStartOptionen::Import: return Importieren(o, aktionen, fehler);
    case CStartOptionen::Html: {
        const bool bekannt = o.m_nNummer >= kErstesProfil && o.m_nNummer <= kLetztesProfil;
        return Melden(aktionen.Html(o.m_strArgument, bekannt ? o.m_nNummer : kErstesProfil), fehler);
    }
    case CStartOptionen::Xml: return Melden(aktionen.Xml(o.m_strArgument), fehler);
    case CStartOptionen::Pruefen: return Pruefen(fehler, aus);
    default: return kBatchErledigt;
    }
}

}  // namespace

std::string BatchDateiFehltText(const std::string& pfad) { return FormatLinguaText(kTextDateiNichtOffen, 1, pfad.c_str()); }

std::optional<int> RunBatchAction(const CStartOptionen& optionen, IBatchAktionen& aktionen, std::ostream& fehler)
{
    return RunBatchAction(optionen, aktionen, fehler, std::cout);
}

std::optional<int> RunBatchAction(const CStartOptionen& optionen, IBatchAktionen& aktionen, std::ostream& fehler,
                                  std::ostream& aus)
{
    if (optionen.m_nDatum != 0) {
        if (const int periode = PeriodeDesTages(optionen.m_nDatum); periode >= 0) {
            ThePeriodenVerw().SetAktivePeriode(periode);
        }
    }
    if (optionen.m_nAktion == CStartOptionen::keine) return std::nullopt;
    const int code = AktionAusfuehren(optionen, aktionen, fehler, aus);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->OnCloseDocument();
    return code;
}

int RunBatch(const CKommandozeile& kommandozeile, std::ostream& fehler)
{
    CBatchUmgebung umgebung(kommandozeile.optionen.m_bNurLesen != 0);
    const CUmgebungInstallation installation(umgebung);
    std::unique_ptr<CHDoc> doc;
    if (kommandozeile.OeffnetDatei()) {
        const fs::path pfad(kommandozeile.datei);
        doc = std::make_unique<CHDoc>();
        if (!doc->OnOpenDocument(pfad)) {
            fehler << "horix: " << BatchDateiFehltText(kommandozeile.datei) << "\n";
            return kBatchDateiFehlt;
        }
        doc->SetPathName(pfad);
    }
    return RunBatchAction(kommandozeile.optionen, StandardBatchAktionen(), fehler).value_or(kBatchErledigt);
}
