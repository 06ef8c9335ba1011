#include "app/optimierungsbefehl.h"

#include "document/dokumentkopie.h"
#include "base/dateiablage.h"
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
    const std::string gespeichert = GetDateiablagePfad(kAblageArbeit);
    if (gespeichert.empty()) return {};
    return AblageOrdner(gespeichert);
}

std::filesystem::path CDocOptBericht::Dateipfad() const { return m_Doc.GetPathName(); }

bool OptimierungStarten(CHDoc& doc)
{
    CDocOptBericht bericht(doc);
    const bool gelaufen = TheOptimierung().Run(bericht);
    if (gelaufen) doc.SetModifiedFlag(true);
    return gelaufen;
}
