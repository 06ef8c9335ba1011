// Loading the value tables: on request on the interface thread, and the
// background load of the Basisstundentafel chain after an import.

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "base/datumformat.h"
#include "base/helfertexte.h"
#include "base/inidatei.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "interfaces/estat/estatanzeige.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatladetexte.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatstudenten.h"
#include "interfaces/xmldom.h"
#include "model/schule.h"

namespace estatladen {
namespace {

constexpr std::size_t kMaxImportDatei = 259;
constexpr std::size_t kMaxDienststelle = 31;
constexpr std::size_t kMaxProfile = 511;
constexpr std::string_view kProfilVorgabe = "9491,9492,9493,9494,9763,9765";
constexpr auto kWarteTakt = std::chrono::milliseconds(100);

std::string Gekuerzt(std::string text, std::size_t laenge)
{
    if (text.size() > laenge) text.resize(laenge);
    return text;
}

// The hourglass for the rest of a load.
class CSanduhr {
public:
    explicit CSanduhr(IEStatLadeAnzeige* anzeige) : m_pAnzeige(anzeige)
    {
        if (m_pAnzeige != nullptr) m_pAnzeige->SanduhrZeigen();
    }
    ~CSanduhr()
    {
        if (m_pAnzeige != nullptr) m_pAnzeige->SanduhrEnde();
    }
    CSanduhr(const CSanduhr&) = delete;
    CSanduhr& operator=(const CSanduhr&) = delete;

private:
    IEStatLadeAnzeige* m_pAnzeige;
};

// The package named by [xml] importfile of "estat.ini": -1 none named,
// -2 not readable, else 0 with the document loaded.
int PaketLaden(const std::string& importDatei, std::unique_ptr<pugi::xml_document>& dokument)
{
    if (importDatei.empty()) return -1;
    XmlParseFehler fehler;
    if (LoadXmlDocument(GespeicherterPfad(importDatei, KonfigOrdner()), dokument, fehler) != 0) return -2;
    return 0;
}

}  // namespace
}  // namespace estatladen

IEStatLadeAnzeige* GetEStatLadeAnzeige() { return TheDienste().Get<IEStatLadeAnzeige>(); }

IEStatLadeAnzeige* SetEStatLadeAnzeige(IEStatLadeAnzeige* anzeige)
{
    return TheDienste().Set<IEStatLadeAnzeige>(anzeige);
}

void EStatHintergrundAbwarten(const std::atomic<int>& laedt)
{
    IEStatLadeAnzeige* anzeige = GetEStatLadeAnzeige();
    if (anzeige != nullptr) anzeige->WartenZeigen(LinguaText(kEStatLadeTexte, kEStatWarteText));
    while (laedt.load() != 0) std::this_thread::sleep_for(estatladen::kWarteTakt);
    if (anzeige != nullptr) anzeige->WartenEnde();
}

bool EStatLadeThread() { return GetEStatDaten().StarteHintergrundLaden(TheSchule()); }

CDatum CEStatDaten::Heute() const { return m_fnHeute ? m_fnHeute() : DateFromCTime(std::time(nullptr)); }

int CEStatDaten::TabellenLesen(int gewuenscht)
{
    using namespace estatladen;
    IEStatLadeAnzeige* anzeige = GetEStatLadeAnzeige();
    const CSanduhr sanduhr(anzeige);
    m_IniDatei = GetEStatDatenOrdner() / "estat.ini";
    const CIniDatei ini(m_IniDatei);
    m_strDienststelle = Gekuerzt(ini.GetString("Schule", "DIENSTSTELLE"), kMaxDienststelle);
    const std::string importDatei = Gekuerzt(ini.GetString("xml", "importfile"), kMaxImportDatei);
    if (importDatei.empty()) {
        if (m_bPaketMeldung == 0) {
            m_bPaketMeldung = 1;
            ShowMeldung(kEStatPaketFehlt);
        }
        return -2;
    }
    const std::string profile = Gekuerzt(ini.GetString("Daten", "jstprofil", kProfilVorgabe), kMaxProfile);
    m_aProfile.clear();
    for (int feld = 1;; ++feld) {
        const std::string text = GetField(profile, feld, ',');
        if (text.empty()) break;
        m_aProfile.push_back(std::atoi(text.c_str()));
    }
    std::unique_ptr<pugi::xml_document> dokument;
    if (PaketLaden(importDatei, dokument) != 0) {
        if (m_bXmlMeldung == 0) {
            m_bXmlMeldung = 1;
            ShowMeldung(kEStatXmlFehlt);
        }
        return -2;
    }

    if (anzeige != nullptr) anzeige->FortschrittOeffnen();
    m_pFortschritt = anzeige;
    m_Stichtag = Heute();
    pugi::xml_document& dok = *dokument;
    const auto lesen = [&](int flag, auto leser) {
        if ((gewuenscht & flag) == 0 || (m_nGeladen & flag) != 0) return;
        (this->*leser)(dok);
        m_nGeladen |= flag;
    };
    if ((m_nGeladen & 0x00000001) == 0) {
        ReadWerteliste(dok);
        m_nGeladen |= kEStatWertelisten;
    }
    lesen(kEStatBildungsgang, &CEStatDaten::ReadBildungsgang);
    lesen(kEStatBsstBldg, &CEStatDaten::ReadBsstBldg);
    lesen(kEStatJgstufe, &CEStatDaten::ReadBsstJgstufe);
    // The two category tables come from the cache when it can be read;
    // it holds both.
    const std::filesystem::path ordner = GetEStatDatenOrdner();
    for (const int flag : {kEStatUkategorie, kEStatUfach}) {
        if ((gewuenscht & flag) == 0 || (m_nGeladen & flag) != 0) continue;
        if (ReadBsstDat(ordner) == 0) {
            m_nGeladen |= kEStatUkategorie | kEStatUfach;
        } else {
            lesen(flag, flag == kEStatUkategorie ? &CEStatDaten::ReadBsstUkategorie : &CEStatDaten::ReadBsstUfach);
        }
    }
    if ((gewuenscht & kEStatAusbildungsberuf) != 0 && (m_nGeladen & kEStatAusbildungsberuf) == 0) {
        ReadAusbildungsberuf(dok);
        ReadBerufZuordnung();
        m_nGeladen |= kEStatAusbildungsberuf;
    }
    lesen(0x00000004, &CEStatDaten::ReadLehrbereich);
    lesen(0x00000080, &CEStatDaten::ReadStaatsangeh);
    lesen(0x00000100, &CEStatDaten::ReadAmtsdienstbez);
    lesen(0x00000200, &CEStatDaten::ReadUnterrichtsfach);
    lesen(0x00002000, &CEStatDaten::ReadSchulzweig);
    lesen(0x00020000, &CEStatDaten::ReadReduktion);
    lesen(0x00040000, &CEStatDaten::ReadReduktionsgrund);
    if (anzeige != nullptr) anzeige->FortschrittSchliessen();
    m_pFortschritt = nullptr;
    return 0;
}

bool CEStatDaten::LoadBsstKette(pugi::xml_document& dokument, const std::stop_token& halt)
{
    if ((m_nGeladen & 0x00000001) == 0) {
        ReadWerteliste(dokument);
        m_nGeladen |= kEStatWertelisten;
    }
    using Leser = int (CEStatDaten::*)(pugi::xml_document&);
    constexpr std::pair<int, Leser> kKette[] = {
        {kEStatBildungsgang, &CEStatDaten::ReadBildungsgang}, {kEStatBsstBldg, &CEStatDaten::ReadBsstBldg},
        {kEStatJgstufe, &CEStatDaten::ReadBsstJgstufe},       {kEStatUkategorie, &CEStatDaten::ReadBsstUkategorie},
        {kEStatUfach, &CEStatDaten::ReadBsstUfach},
    };
    for (const auto& [flag, leser] : kKette) {
        if (halt.stop_requested()) return false;
        (this->*leser)(dokument);
        m_nGeladen |= flag;
    }
    return true;
}

int CEStatDaten::LoadImHintergrund(std::stop_token halt)
{
    m_bLaedt.store(1);
    const auto ende = [this](int ergebnis) {
        m_nHintergrundErgebnis.store(ergebnis);
        m_bLaedt.store(0);
        return ergebnis;
    };
    if (m_IniDatei.empty()) m_IniDatei = GetEStatDatenOrdner() / "estat.ini";
    const std::string importDatei =
        estatladen::Gekuerzt(CIniDatei(m_IniDatei).GetString("xml", "importfile"), estatladen::kMaxImportDatei);
    std::unique_ptr<pugi::xml_document> dokument;
    const int geladen = estatladen::PaketLaden(importDatei, dokument);
    if (geladen != 0) return ende(geladen);
    m_Stichtag = Heute();
    if (!LoadBsstKette(*dokument, halt)) return ende(1);
    // The cache is written before the flag goes, so that no request uses or
    // empties the tables while they are written.
    WriteBsstDat(GetEStatDatenOrdner());
    return ende(0);
}

bool CEStatDaten::StarteHintergrundLaden(CSchule& schule)
{
    int frei = 0;
    if (!m_bLaedt.compare_exchange_strong(frei, 1)) return false;
    if (m_Faden.joinable()) m_Faden.join();
    m_Faden = std::jthread([this, &schule](std::stop_token halt) {
        const CSchulAuswahl auswahl(schule);
        LoadImHintergrund(std::move(halt));
    });
    return true;
}

void CEStatDaten::HintergrundBeenden()
{
    if (!m_Faden.joinable()) return;
    m_Faden.request_stop();
    m_Faden.join();
}
