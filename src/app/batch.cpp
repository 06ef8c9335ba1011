#include "app/batch.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/batchumgebung.h"
#include "base/dateifehler.h"
#include "base/datum.h"
#include "base/periodenzahl.h"
#include "document/hdoc.h"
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
// each export writes its own file into it.
std::string AlsOrdner(std::string pfad)
{
    if (pfad.empty() || (pfad.back() != '/' && pfad.back() != '\\')) pfad += '/';
    return pfad;
}

int Exportieren(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler)
{
    if (o.m_nNummer > 0) return Melden(aktionen.Export(o.m_nNummer, o.m_strArgument), fehler);
    if (o.m_nNummer == 0) {
        fehler << "horix: no interface number given with exp; nothing exported\n";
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
    if (!fs::exists(datei, ec)) return "the import file '" + pfad + "' does not exist";
    if (fs::is_directory(datei, ec) || !std::ifstream(datei, std::ios::binary).is_open()) {
        return "the import file '" + pfad + "' cannot be read";
    }
    return std::nullopt;
}

// The import of one interface from the file named (or its default file).
// Nothing read counts as a failure here.
int EineSchnittstelle(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler)
{
    if (!o.m_strArgument.empty()) {
        if (const auto text = ImportDateiFehler(o.m_strArgument)) {
            fehler << "horix: " << *text << "; nothing imported\n";
            return kBatchFehler;
        }
    }
    const CBatchErgebnis ergebnis = aktionen.Import(o.m_nNummer, o.m_strArgument, kImportTrenner);
    if (ergebnis.status == CBatchErgebnis::kKeineDatei) {
        fehler << "horix: interface " << o.m_nNummer << " found no file to import; nothing imported\n";
        return kBatchFehler;
    }
    return Melden(ergebnis, fehler);
}

// Every interface from its own default file: a missing file is skipped,
// any other failure stops the run.
int AlleSchnittstellen(IBatchAktionen& aktionen, std::ostream& fehler)
{
    for (int nummer = kErsteSchnittstelle; nummer <= kLetzteSchnittstelle; ++nummer) {
        if (const int code = Melden(aktionen.Import(nummer, {}, kImportTrenner), fehler)) return code;
    }
    return kBatchErledigt;
}

// An import saves the data file only when everything was read.
int Importieren(const CStartOptionen& o, IBatchAktionen& aktionen, std::ostream& fehler)
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (o.m_nNummer == 0 || doc == nullptr) {
        fehler << (o.m_nNummer == 0 ? "horix: no interface number given with imp; nothing imported\n"
                                    : "horix: an import needs a data file to import into; nothing imported\n");
        return kBatchNichtsZuTun;
    }
    if (doc->IsNurLesen()) {
        fehler << "horix: the data file '" << doc->GetPathName().string()
               << "' is open read-only or in use; nothing imported\n";
        return kBatchFehler;
    }

    const int code = o.m_nNummer > 0 ? EineSchnittstelle(o, aktionen, fehler) : AlleSchnittstellen(aktionen, fehler);
    if (code != kBatchErledigt) return code;
    if (!doc->DoFileSave()) {
        fehler << "horix: the data file '" << doc->GetPathName().string()
               << "' could not be saved: " << FileErrorText(DateiFehlerUrsache(doc->GetSchreibFehler())) << "\n";
        return kBatchFehler;
    }
    return kBatchErledigt;
}

// The counts of the open data file's timetable.
int Pruefen(std::ostream& fehler, std::ostream& aus)
{
    if (CHDoc::GetAktuell() == nullptr) {
        fehler << "horix: a check needs a data file; nothing checked\n";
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
            fehler << "horix: the data file '" << kommandozeile.datei << "' cannot be opened\n";
            return kBatchDateiFehlt;
        }
        doc->SetPathName(pfad);
    }
    return RunBatchAction(kommandozeile.optionen, StandardBatchAktionen(), fehler).value_or(kBatchErledigt);
}
