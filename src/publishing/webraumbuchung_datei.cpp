#include "publishing/webraumbuchung_datei.h"

#include <cstdlib>

#include "base/datum.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/winstil.h"
#include "interfaces/imexdatei.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "publishing/webserver_buchungen.h"

namespace {

constexpr int kRaumDateiFehlt = 40037;

// The element of the kind with the short name; null when none.
CElement* WebElementZuName(char art, std::string_view name)
{
    if (name.empty()) return nullptr;
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->FindByName(name, 0) : nullptr;
}

}  // namespace

std::vector<CTavero::CBuchung> WebBuchungenFuerUebernahme(const std::vector<CRaumBuchung>& buchungen)
{
    std::vector<CTavero::CBuchung> ergebnis;
    for (const CRaumBuchung& b : buchungen) {
        if (b.m_nFehler != kBuchungOk) continue;
        CTavero::CBuchung t;
        t.m_nTag = b.m_Datum.GetTag();
        t.m_nStundeVon = b.m_nVonStunde;
        t.m_nStundeBis = b.m_nBisStunde;
        t.m_pLehrer = WebElementZuName('L', b.m_Lehrer);
        t.m_pRaum = WebElementZuName('R', b.m_Raum);
        t.m_pFach = WebElementZuName('F', b.m_Fach);
        t.m_strText = b.m_Text;
        ergebnis.push_back(std::move(t));
    }
    return ergebnis;
}

void WebBuchungenUebernehmen(const std::vector<CRaumBuchung>& buchungen)
{
    for (const CTavero::CBuchung& b : WebBuchungenFuerUebernahme(buchungen))
        TheTavero().PruefeBuchung(b, CTavero::kBuchungAnlegen);
}

std::string WebRaumDateiName(std::string_view ordner)
{
    std::string name(ordner);
    if (name.empty() || name.back() != '\\') name += '\\';
    return name + "bkrooms.txt";
}

bool WebRaumDateiLesen(const std::filesystem::path& datei, std::vector<CWebRaumDateiZeile>& zeilen)
{
    CImExFile file(CImExFile::kImport, datei);
    file.SetTrennzeichen('\t', '\0');
    if (file.Open() != 0) return false;
    while (file.ReadNextLine()) {
        if (file.m_strZeile.find_first_not_of(" \t\r") == std::string::npos) continue;
        CWebRaumDateiZeile z;
        z.lehrer = WebElementZuName('L', file.GetField(1));
        z.klasse = WebElementZuName('K', file.GetField(2));
        z.fach = WebElementZuName('F', file.GetField(3));
        z.raum = WebElementZuName('R', file.GetField(4));
        const int versatz = std::atoi(file.GetField(5).c_str());
        z.stunde = std::atoi(file.GetField(6).c_str());
        const std::string datum = file.GetField(7);
        CDatum tag;
        tag.FromDigits(datum.c_str(), static_cast<int>(datum.size()), false);
        z.tag = tag.IsEmpty() ? 0 : tag.GetTag() + versatz - 1;
        zeilen.push_back(z);
    }
    return true;
}

bool WebRaumDateiImport(std::string_view ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("InfoRooms", "Importpath", ordner, 1);
    const std::string name = WebRaumDateiName(ordner);
    std::vector<CWebRaumDateiZeile> zeilen;
    if (!WebRaumDateiLesen(GespeicherterPfad(name, KonfigOrdner()), zeilen)) {
        ShowMeldungText(FormatLinguaText(kRaumDateiFehlt, 1, name.c_str()), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    for (const CWebRaumDateiZeile& z : zeilen) {
        if (z.tag > 0) TheTavero().NeuerSondereinsatz(z.stunde, z.lehrer, z.raum, z.fach, z.klasse, z.tag);
    }
    return true;
}
