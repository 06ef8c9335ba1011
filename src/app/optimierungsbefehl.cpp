#include "app/optimierungsbefehl.h"

#include "document/dokumentkopie.h"
#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/pfade.h"
#include "document/hdoc.h"
#include "document/schulkopie.h"
#include "optimiser/optimierung.h"

std::unique_ptr<CSchule> CDocOptBericht::SchuleFuerLauf() { return SchuleKopieren(); }

bool CDocOptBericht::SpeichereArbeitsdatei(const std::filesystem::path& pfad)
{
    // The work file does not save the document itself.
    return DokumentKopieSchreiben(m_Doc, pfad);
}

std::filesystem::path CDocOptBericht::Ablageordner() const
{
    // Without a folder for work files they go to the root of the file
    // storage, which on this system is the user's own program folder (the
    // settings folder), never beside the school's file.
    const std::string gespeichert = GetDateiablagePfad(kAblageArbeit);
    if (!gespeichert.empty()) return AblageOrdner(gespeichert);
    // A school of the database has no file of its own: no work files, as
    // before (writing them would go through the session's document).
    if (m_Doc.GetPathName().empty()) return {};
    const CHApp* app = CHApp::Get();
    if (app != nullptr && !app->DatenOrdner().empty()) return app->DatenOrdner();
    std::filesystem::path ordner = KonfigOrdner();
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    return fehler ? std::filesystem::path() : ordner;
}

std::filesystem::path CDocOptBericht::Dateipfad() const { return m_Doc.GetPathName(); }

bool OptimierungStarten(CHDoc& doc)
{
    CDocOptBericht bericht(doc);
    const bool gelaufen = TheOptimierung().Run(bericht);
    if (gelaufen) doc.SetModifiedFlag(true);
    return gelaufen;
}
