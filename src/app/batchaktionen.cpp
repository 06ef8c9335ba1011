#include "app/batchaktionen.h"

#include "publishing/info_export.h"

namespace {

// The HTML output of a static Info profile is built; the interfaces and the
// XML transfer answer that they are missing.
class CFehlendeAktionen final : public IBatchAktionen {
public:
    CBatchErgebnis Export(int /*nummer*/, const std::string& /*pfad*/) override { return Fehlt("interface export"); }
    CBatchErgebnis Import(int /*nummer*/, const std::string& /*pfad*/, char /*trenner*/) override
    {
        return Fehlt("interface import");
    }
    CBatchErgebnis Html(const std::string& ordner, int profil) override
    {
        std::string fehlertext;
        const int ergebnis = HtmlBatchExport(ordner, profil, &fehlertext);
        if (ergebnis == 0) return {};
        if (ergebnis == -1 && fehlertext.empty()) fehlertext = "no static Info profile is defined; nothing written";
        return {CBatchErgebnis::kFehler, fehlertext};
    }
    CBatchErgebnis Xml(const std::string& /*pfad*/) override { return Fehlt("XML transfer"); }

private:
    static CBatchErgebnis Fehlt(const char* was)
    {
        return {CBatchErgebnis::kNichtVorhanden, std::string("the ") + was + " is not available in this build"};
    }
};

}  // namespace

IBatchAktionen& StandardBatchAktionen()
{
    static CFehlendeAktionen aktionen;
    return aktionen;
}
