#include "interfaces/other/imexgep.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "base/meldung.h"
#include "base/utf8.h"
#include "interfaces/dbftabelle.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/geptabellen.h"
#include "model/aliassuche.h"
#include "model/gru.h"
#include "model/importuebernahme.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"

namespace {

constexpr int kGepOeffnenFehler = -3000501;  // "Fehler beim Öffnen der Datenquelle!"
constexpr int kGepGruppenArt = 13;          // the class-group rows: no model list
constexpr int kGepMitgliederArt = 14;       // the member rows: no model list
constexpr int kGepUntOptionen = 9;          // one record per line, the first line's placements
constexpr std::size_t kGepStammLaenge = 4;
constexpr std::size_t kGepZahlStamm = 5;

bool GepGleichOhneGross(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::filesystem::path DbfDateiSuchen(const std::filesystem::path& ordner, std::string_view name)
{
    std::filesystem::path genau = ordner / std::string(name);
    std::error_code fehler;
    if (std::filesystem::exists(genau, fehler)) return genau;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        if (!it->is_directory(fehler) && GepGleichOhneGross(it->path().filename().string(), name)) return it->path();
    }
    return genau;
}

std::string MakeLehrerKurzname(std::string_view nachname, std::string_view vorname)
{
    CImExSatz lehrer(kImExLehrer, 0);
    const auto frei = [&lehrer](const std::string& name) {
        return name.empty() || lehrer.FindElement(name, 0) == nullptr;
    };
    std::string kandidat(Utf8Anfang(nachname, kGepStammLaenge));
    if (frei(kandidat)) return kandidat;
    kandidat += Utf8Anfang(vorname, 1);
    if (frei(kandidat)) return kandidat;
    const std::string stamm(Utf8Anfang(kandidat, kGepZahlStamm));
    for (int n = 2;; ++n) {
        std::string name = stamm + std::to_string(n);
        if (frei(name)) return name;
    }
}

const CLe* GepLehrerDerZeile(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    const int zeile = satz.GetSub1();
    if (unt == nullptr || zeile < 0 || zeile >= static_cast<int>(unt->m_aKoppZeilen.size())) return nullptr;
    return dynamic_cast<const CLe*>(unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetElement(*unt, 'L'));
}

std::string GepPersonalNr(const CLe* le) { return le != nullptr ? le->m_strPersonalNr : std::string(); }

std::string GepKurzname(const CLe* le) { return le != nullptr ? le->m_strName : std::string(); }

std::string GepMennum(const CImExSatz& satz)
{
    std::string mennum = GetKlammerGruppe(satz.GetFeld(CUntFeld::Fremddaten), 6);
    return mennum.empty() ? "Y" + satz.GetFeld(CUntFeld::Nummer) : mennum;
}

std::string GepGruppeDesUnterrichts(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    return unt != nullptr && unt->m_pGru != nullptr ? unt->m_pGru->m_strName : std::string();
}

std::string GepGruppenText(std::string_view name)
{
    CImExSatz gruppe(kImExGruppe, 0);
    return gruppe.LoadElement(name, 0) != 0 ? gruppe.GetFeld(CElFeld::Fremddaten) : std::string();
}

CImExGep::CImExGep(char modus, std::filesystem::path datei, CDbfTabelle* tabelle)
    : CImExDbf(modus, std::move(datei), tabelle)
{
}

void CImExGep::OeffnenFehler() const
{
    ShowMeldungText(GetPfad().string() + ":\n" + MeldungText(kGepOeffnenFehler), MB_ICONEXCLAMATION);
}

std::string CImExGep::GruppenListe(const std::string& code) const
{
    const auto it = m_aGruppen.find(code);
    return it != m_aGruppen.end() ? it->second : std::string();
}

int CImExGep::ImportKlassengruppen()
{
    // A file that fails leaves the school as it was.
    CImportLauf lauf;
    m_strKlassen.clear();
    const std::filesystem::path ordner = GetPfad().parent_path();
    {
        CImExSatz satz(kGepGruppenArt);
        if (Open(kGepGruppenArt) < 0) {
            OeffnenFehler();
            return -1;
        }
        BeforeImport();
        while (IsImportEnd(satz) == 0) {
            if (ReadRecord(satz) == 0 && !satz.GetFeld(0).empty()) m_aGruppen[satz.GetFeld(0)] = m_strKlassen;
            if (AfterRecord() < 0) break;
        }
        Close();
    }
    {
        Reset(kImport, DbfDateiSuchen(ordner, "X_gpd.dbf"), &m_Mitglieder);
        CImExSatz satz(kGepMitgliederArt);
        if (Open(kGepMitgliederArt) < 0) {
            OeffnenFehler();
            return -1;
        }
        while (IsImportEnd(satz) == 0) {
            if (ReadRecord(satz) != 0 || satz.GetFeld(0).empty()) continue;
            m_strKlassen = GruppenListe(satz.GetFeld(0));
            if (!m_strKlassen.empty()) m_strKlassen += ',';
            m_strKlassen += satz.GetFeld(10);
            m_aGruppen[satz.GetFeld(0)] = m_strKlassen;
        }
        Close();
    }
    Reset(kImport, DbfDateiSuchen(ordner, "X_gro.dbf"), &m_Gruppen);
    CImExSatz satz(kGepGruppenArt);
    if (Open(kGepGruppenArt) < 0) {
        OeffnenFehler();
        return -1;
    }
    BeforeImport();
    int ergebnis = 0;
    while (IsImportEnd(satz) == 0) {
        if (ReadRecord(satz) != 0) continue;
        const std::string code = satz.GetFeld(0);
        m_strKlassen = GruppenListe(code);
        // An existing alias keeps its classes.
        if (code.empty() || FindAliasByName('K', code, {}, 0) != nullptr) continue;
        CImExSatz alias(kImExAlias);
        alias.SetZeile(0, code, CImExSatz::kFeldErsetzen);
        alias.SetFeld(CAliasFeld::Elemente, m_strKlassen);
        ergebnis = Dispatch(alias);
        if (ergebnis < 0) break;
    }
    Close();
    if (ergebnis >= 0) lauf.Uebernehmen();
    AfterImport();
    return ergebnis < 0 ? ergebnis : 0;
}

int CImExGep::RunUnterricht(int art)
{
    return GetModus() == kImport ? ImportUnterricht(art) : ExportUnterricht(art);
}

int CImExGep::ImportUnterricht(int art)
{
    // A file that fails leaves the school as it was.
    CImportLauf lauf;
    CImExSatz satz(art);
    satz.AddOptions(kGepUntOptionen);
    if (Open(art) < 0) {
        OeffnenFehler();
        return -1;
    }
    BeforeImport();
    int ergebnis = 0;
    while (IsImportEnd(satz) == 0) {
        ergebnis = ReadRecord(satz);
        if (ergebnis < 0) break;
        if (ergebnis == 0) {
            const std::string typ = GetKlammerGruppe(satz.GetFeld(CUntFeld::Fremddaten), 3);
            if (typ == "D") {
                ergebnis = Dispatch(satz);
                if (ergebnis < 0) break;
            } else if (typ == "G") {
                // One line per class of the group, all under the lesson's key.
                m_strKlassen = GruppenListe(satz.GetFeld(CUntFeld::Klasse));
                std::string_view rest = m_strKlassen;
                while (!rest.empty()) {
                    const std::size_t komma = rest.find(',');
                    satz.SetFeld(CUntFeld::Klasse, rest.substr(0, komma));
                    if (Dispatch(satz) < 0) break;
                    rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
                }
            }
        }
        ergebnis = AfterRecord();
        if (ergebnis < 0) break;
        StepProgress();
    }
    Close();
    satz.CommitKind();
    if (ergebnis >= 0) lauf.Uebernehmen();
    return ergebnis;
}

int CImExGep::ExportUnterricht(int art)
{
    CImExSatz zaehler(art, 0);
    zaehler.AddOptions(kGepUntOptionen);
    // Counted first, so the progress shows the share done.
    const int anzahl = zaehler.Count();
    InitProgress(0, anzahl, 1);
    if (Open(art) < 0) {
        OeffnenFehler();
        return -1;
    }
    const int ergebnis = ExportLoop(art, 0, kGepUntOptionen);
    SetProgressPos(anzahl);
    const int geschlossen = Close();
    return ergebnis < 0 ? ergebnis : geschlossen;
}
