#include "app/batchaktionen.h"

namespace {

// None of the subsystems behind the actions is built yet: the interfaces,
// publishing and the XML transfer each answer that they are missing.
class CFehlendeAktionen final : public IBatchAktionen {
public:
    CBatchErgebnis Export(int /*nummer*/, const std::string& /*pfad*/) override { return Fehlt("interface export"); }
    CBatchErgebnis Import(int /*nummer*/, const std::string& /*pfad*/, char /*trenner*/) override
    {
        return Fehlt("interface import");
    }
    CBatchErgebnis Html(const std::string& /*ordner*/, int /*profil*/) override { return Fehlt("HTML output"); }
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
