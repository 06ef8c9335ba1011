#include "interfaces/germany/imexbbsplanung.h"

#include <algorithm>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/ordnerdatei.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/unt.h"

namespace {

constexpr int kBbsProfil = 1;
constexpr std::string_view kBbsSektion = "NS_BBSPLAN";
constexpr int kBbsOhneSchulNr = 40029;

// The class the record names: position sub2 of its coupling line.
const CKla* BbsKlasse(const CUnt& unt, const CImExSatz& satz, int& anzahl)
{
    anzahl = 0;
    const int zeile = satz.GetSub1();
    if (zeile < 0 || zeile >= static_cast<int>(unt.m_aKoppZeilen.size())) return nullptr;
    std::vector<CKla*> klassen;
    unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetKlassen(unt, klassen);
    anzahl = static_cast<int>(klassen.size());
    const int position = std::max(satz.GetSub2(), 0);
    return position < anzahl ? klassen[static_cast<std::size_t>(position)] : nullptr;
}

// 1-based position in the class list; 0 for none or a deleted class.
int BbsKlassenPosition(const CKla* kla)
{
    if (kla == nullptr || kla->IsGeloescht()) return 0;
    const CElListe* liste = TheDaten().GetListe('K');
    const int index = liste != nullptr ? liste->IndexOf(kla) : -1;
    return index >= 0 ? index + 1 : 0;
}

}  // namespace

CBbsPlanungFile::CBbsPlanungFile(std::filesystem::path pfad) : CImExFile(kExport, std::move(pfad))
{
    SetTrennzeichen('\t', '"');
}

int CBbsPlanungFile::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExUntZeile) return CImExFile::WriteRecord(satz);
    m_strZeile.clear();
    const CUnt* unt = satz.GetUnterricht();
    if (unt == nullptr) return 0;
    if (unt != m_pLetzteUnt) {
        m_pLetzteUnt = unt;
        m_apGeschrieben.clear();
    }
    if (unt->HasCodeChar("-", 0)) return 0;
    int anzahl = 0;
    const CKla* kla = BbsKlasse(*unt, satz, anzahl);
    const bool neu = std::find(m_apGeschrieben.begin(), m_apGeschrieben.end(), kla) == m_apGeschrieben.end();
    if (neu) m_apGeschrieben.push_back(kla);
    std::int32_t wert = 0;
    satz.GetFeldInt(CUntFeld::LeWert, wert);
    const int v = wert / 100;
    const CKoppZeile& zeile = unt->m_aKoppZeilen[static_cast<std::size_t>(satz.GetSub1())];
    const CElement* fach = zeile.GetElement(*unt, 'F');
    std::string fachText = fach != nullptr ? GetImExName(fach) : std::string();
    if (fachText.empty()) fachText = satz.GetFeld(CUntFeld::Fach);
    const bool kurs = HatElementMerkmal(kla, "Kk") || unt->HasCodeChar("Kk", 0);

    Spalte(TheDaten().m_strSchulNummer, 5);
    Spalte(satz.GetFeld(CUntFeld::Klasse), 10);
    Spalte(std::to_string(BbsKlassenPosition(kla)), 3);
    Spalte(kurs ? "KU" : "KL", 2);
    Spalte(fachText, 2);
    Spalte("0", 6);
    Spalte(std::to_string(neu ? v : 0), 6);
    Spalte("0", 6);
    Spalte(std::to_string(v / std::max(anzahl, 1)), 6);
    Spalte(satz.GetFeld(CUntFeld::Lehrer), 5);
    Spalte("  ", 2);
    return CImExFile::WriteRecord(satz);
}

namespace bbsplanung {
std::string ExportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kBbsSektion, "Exportpath", "", kBbsProfil) : std::string();
}

std::filesystem::path Datei(const std::string& ordner) { return OrdnerDatei(ordner, "STD.TXT"); }
}  // namespace bbsplanung

int BbsPlanungExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kBbsSektion, "Exportpath", ordner, kBbsProfil);
    if (TheDaten().m_strSchulNummer.empty()) {
        ShowMeldung(kBbsOhneSchulNr);
        return -1;
    }
    CBbsPlanungFile worker(bbsplanung::Datei(ordner));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, ExportAnzahl(kImExUntZeile, 0), 1);
    const int ergebnis = worker.Run(kImExUntZeile, 1, 0);
    if (ergebnis < 0) DateiFehlerZeigen(worker);
    return ergebnis < 0 ? ergebnis : 0;
}
