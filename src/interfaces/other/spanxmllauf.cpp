#include "interfaces/other/spanxmllauf.h"

#include <optional>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/importuebernahme.h"

namespace {

constexpr int kSpanXmlProfil = 1;
constexpr int kImportExportZeile = -(16140 * 100 + 1);

// The wait pointer for the time of the run.
class CSpanXmlSanduhr {
public:
    explicit CSpanXmlSanduhr(const CImExBase::SanduhrFn& sanduhr) : m_Sanduhr(sanduhr)
    {
        if (m_Sanduhr) m_Sanduhr(true);
    }
    ~CSpanXmlSanduhr()
    {
        if (m_Sanduhr) m_Sanduhr(false);
    }
    CSpanXmlSanduhr(const CSpanXmlSanduhr&) = delete;
    CSpanXmlSanduhr& operator=(const CSpanXmlSanduhr&) = delete;

private:
    const CImExBase::SanduhrFn& m_Sanduhr;
};

}  // namespace

namespace spanxml {

std::string Pfad(std::string_view sektion, std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sektion, schluessel, "", kSpanXmlProfil) : std::string();
}

void PfadSpeichern(std::string_view sektion, std::string_view schluessel, const std::string& pfad)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(sektion, schluessel, pfad, kSpanXmlProfil);
}

void Meldung(int fehler)
{
    const std::string zeile = fehler == 0 ? std::string("OK!") : LinguaText(3000, 2) + " (" + std::to_string(fehler) + ")!";
    ShowMeldung(kImportExportZeile, zeile);
}

}  // namespace spanxml

int SpanXmlLauf(CImExXmlAbgleich& worker, bool import, int schrittAnzahl, const std::vector<std::function<int()>>& schritte,
                const SpanXmlUmgebung& umgebung)
{
    int fehler = 0;
    // An import that fails leaves the school as it was.
    std::optional<CImportLauf> lauf;
    if (import) lauf.emplace();
    {
        const CSpanXmlSanduhr sanduhr(umgebung.sanduhr);
        worker.SetFortschritt(umgebung.fortschritt);
        worker.SetAbgleich(umgebung.abgleich);
        worker.BeforeImport();
        worker.InitProgress(0, schrittAnzahl, 1);
        for (const auto& schritt : schritte) {
            fehler = schritt();
            if (fehler != 0) break;
        }
        if (fehler == 0) fehler = worker.Close();
        spanxml::Meldung(fehler);
        worker.AfterImport();
    }
    if (lauf && fehler == 0) lauf->Uebernehmen();
    return fehler;
}
