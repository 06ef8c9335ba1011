#include "app/batchaktionen.h"

#include "app/batchxml.h"
#include "base/texttabelle.h"
#include "publishing/info_export.h"
#include "publishing/infohtmldienste.h"

namespace {

// The batch run's own texts.
constexpr int kTextKeinProfil = 90108;  // no static Info profile
constexpr int kTextFehlt = 90109;       // 1 interface export, 2 import, 3 XML transfer

// The HTML output of a static Info profile and the XML transfer are built;
// the interfaces answer that they are missing.
class CFehlendeAktionen final : public IBatchAktionen {
public:
    CBatchErgebnis Export(int /*nummer*/, const std::string& /*pfad*/) override { return Fehlt(1); }
    CBatchErgebnis Import(int /*nummer*/, const std::string& /*pfad*/, char /*trenner*/) override { return Fehlt(2); }
    CBatchErgebnis Html(const std::string& ordner, int profil) override
    {
        // Without the interface's services the pages are written through
        // the publishing's own.
        CInfoHtmlDienste dienste;
        IListeHtmlDienste* const vorher = SetListeHtmlDienste(&dienste);
        std::string fehlertext;
        const int ergebnis = HtmlBatchExport(ordner, profil, &fehlertext);
        SetListeHtmlDienste(vorher);
        if (ergebnis == 0) return {};
        if (ergebnis == -1 && fehlertext.empty()) fehlertext = LinguaText(kTextKeinProfil);
        return {CBatchErgebnis::kFehler, fehlertext};
    }
    CBatchErgebnis Xml(const std::string& pfad) override { return XmlBatchExport(pfad); }

private:
    static CBatchErgebnis Fehlt(int zeile) { return {CBatchErgebnis::kNichtVorhanden, LinguaText(kTextFehlt, zeile)}; }
};

}  // namespace

IBatchAktionen& StandardBatchAktionen()
{
    static CFehlendeAktionen aktionen;
    return aktionen;
}
