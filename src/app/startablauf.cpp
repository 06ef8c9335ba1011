#include "app/startablauf.h"

#include "app/anwendung.h"
#include "app/batch.h"
#include "app/batchumgebung.h"
#include "document/vorlagen.h"

namespace {

class CBatchStart final : public IStartUmgebung {
public:
    CBatchStart(CAnwendung& anwendung, std::ostream& fehler)
        : m_Anwendung(anwendung),
          m_Fehler(fehler),
          m_Umgebung(anwendung.Kommandozeile().optionen.m_bNurLesen != 0),
          m_Installation(m_Umgebung)
    {
    }

    bool DateiOeffnen(const std::filesystem::path& pfad) override
    {
        if (m_Anwendung.DateiOeffnen(pfad)) return true;
        m_Fehler << "horix: " << BatchDateiFehltText(pfad.string()) << "\n";
        return false;
    }
    std::optional<int> BatchAusfuehren() override
    {
        return RunBatchAction(m_Anwendung.Kommandozeile().optionen, StandardBatchAktionen(), m_Fehler);
    }
    void DokumentSchliessen() override
    {
        if (CHorixDocManager* manager = m_Anwendung.Manager()) manager->CloseAllDocuments();
    }

private:
    CAnwendung& m_Anwendung;
    std::ostream& m_Fehler;
    CBatchUmgebung m_Umgebung;
    CUmgebungInstallation m_Installation;
};

}  // namespace

int BatchStarten(CAnwendung& anwendung, std::ostream& fehler)
{
    CBatchStart start(anwendung, fehler);
    anwendung.InitInstance(start);
    return anwendung.ExitInstance(start);
}
