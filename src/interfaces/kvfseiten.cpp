#include "interfaces/kvfseiten.h"

#include <algorithm>
#include <string>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

constexpr int kKvfProfil = 1;
constexpr int kKvfKeineAuswahl = 41011;  // "Bitte wählen Sie zumindest ein Format aus ..."

std::string KvfEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString("KVF", schluessel, vorgabe, kKvfProfil) : std::string(vorgabe);
}

void KvfEinstellungSchreiben(std::string_view schluessel, const std::string& wert)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString("KVF", schluessel, wert, kKvfProfil);
}

bool KvfAuswahlMaskenArt(char art) { return art == 'F' || art == 'K' || art == 'L' || art == 'R'; }

}  // namespace

std::string CKvfPfade::Import(std::uint16_t code)
{
    return KvfEinstellung("Importpath", code == CKvfFile::kFormate ? "*.kvn" : "*.KVN");
}

std::string CKvfPfade::Export() { return KvfEinstellung("Exportpath", "*.KVF"); }

void CKvfPfade::SetImport(const std::string& pfad) { KvfEinstellungSchreiben("Importpath", pfad); }

void CKvfPfade::SetExport(const std::string& pfad) { KvfEinstellungSchreiben("Exportpath", pfad); }

int CKvfPfade::StartSeite()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt("PropSheet", "Format", 0, kKvfProfil) : 0;
}

void CKvfPfade::SetStartSeite(int seite)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("PropSheet", "Format", seite, kKvfProfil);
}

CKvfListenAuswahl::CKvfListenAuswahl(int titel, CKvfListe& liste, bool screens)
    : m_nTitel(titel), m_Liste(liste), m_bScreens(screens)
{
}

std::string CKvfListenAuswahl::Titel() const { return MeldungText(m_nTitel); }

CKvfListenAuswahl::Zeile CKvfListenAuswahl::Kopf() const
{
    return {LinguaText(1001), LinguaText(1002), LinguaText(6504), LinguaText(m_bScreens ? 2920 : 2912), ""};
}

std::vector<CKvfListenAuswahl::Zeile> CKvfListenAuswahl::Zeilen() const
{
    std::vector<Zeile> zeilen;
    for (std::size_t i = 0; i < m_Liste.size(); ++i) {
        const CKvfEintrag& eintrag = m_Liste[i];
        zeilen.push_back({eintrag.m_strName, eintrag.m_strLangname, eintrag.m_nTyp != 0 ? FensterTypText(eintrag.m_nTyp) : "",
                          std::string(1, eintrag.m_cArt), std::to_string(i)});
    }
    return zeilen;
}

bool CKvfListenAuswahl::Uebernehmen(const std::vector<int>& indexe)
{
    if (indexe.empty()) {
        ShowMeldungKurz(kKvfKeineAuswahl);
        return false;
    }
    for (int index : indexe) {
        if (index >= 0 && static_cast<std::size_t>(index) < m_Liste.size()) m_Liste[static_cast<std::size_t>(index)].m_bGewaehlt = true;
    }
    return true;
}

int KvfImportAusfuehren(std::uint16_t code, const std::filesystem::path& pfad, const KvfWahlFn& waehlen,
                        const CImExFile::FortschrittFn& fortschritt)
{
    CKvfPfade::SetImport(pfad.string());
    CKvfFile datei(CImExFile::kImport, pfad);
    datei.SetFortschritt(fortschritt);
    if (datei.ReadFile(code) != 0) return 1;
    const int titel = code == CKvfFile::kFormate ? -161301 : code == CKvfFile::kMasken ? -161302 : -161304;
    CKvfListenAuswahl auswahl(titel, datei.GetListe(code), code == CKvfFile::kScreens);
    if (!waehlen(auswahl)) return 1;
    const int anzahl = datei.GetGewaehlt(code);
    if (anzahl == 0) return 0;
    datei.InitProgress(0, anzahl, 1);
    if (code == CKvfFile::kFormate) return datei.ImportStp() == 0 ? 0 : 1;
    if (code == CKvfFile::kMasken) return datei.ImportMasken() == 0 ? 0 : 1;
    if (datei.ImportScreens() != 0) return 1;
    if (const int formate = datei.GetGewaehlt(CKvfFile::kFormate); formate > 0) {
        datei.InitProgress(0, formate, 1);
        datei.ImportStp();
    }
    if (const int masken = datei.GetGewaehlt(CKvfFile::kMasken); masken > 0) {
        datei.InitProgress(0, masken, 1);
        datei.ImportMasken();
    }
    return 0;
}

CKvfExport::CKvfExport() : m_Datei(CImExFile::kExport, {})
{
    for (std::uint16_t code : {CKvfFile::kFormate, CKvfFile::kMasken, CKvfFile::kScreens}) m_Datei.Collect(code);
}

int CKvfExport::Ausfuehren(const std::filesystem::path& pfad, const CImExFile::FortschrittFn& fortschritt)
{
    CKvfPfade::SetExport(pfad.string());
    if (!m_bFormate && !m_bMasken && !m_bScreens) return 0;
    const std::array<std::pair<bool, std::uint16_t>, 3> listen{{{m_bFormate, CKvfFile::kFormate}, {m_bMasken, CKvfFile::kMasken}, {m_bScreens, CKvfFile::kScreens}}};
    for (const auto& [an, code] : listen) {
        if (an && m_Datei.GetGewaehlt(code) == 0) m_Datei.SelectAll(code);
    }
    if (m_bScreens && m_Datei.GetGewaehlt(CKvfFile::kScreens) > 0) {
        m_Datei.MarkScreenUses();
        m_bFormate = m_Datei.GetGewaehlt(CKvfFile::kFormate) > 0;
        m_bMasken = m_Datei.GetGewaehlt(CKvfFile::kMasken) > 0;
    }
    int summe = 0;
    for (const auto& [an, code] : listen) summe += m_Datei.GetGewaehlt(code);
    if (summe <= 0) return 0;
    m_Datei.SetPfad(pfad);
    m_Datei.SetFortschritt(fortschritt);
    m_Datei.InitProgress(0, summe, 1);
    const int ergebnis = m_Datei.Export(m_bFormate, m_bMasken, m_bScreens);
    m_Datei.SetFortschritt({});
    return ergebnis == 0 ? 0 : 1;
}

CFormatAuswahl::CFormatAuswahl(char art, std::uint16_t typ, const CElement0* vorwahl, bool unter20)
    : m_cArt(art), m_bFormate(typ == CKvfFile::kFormate)
{
    if (m_bFormate) {
        for (CStp* stp : GetStpListe()) {
            if (stp->m_nFormat >= (unter20 ? 20 : 90)) continue;
            // Kind 1: classes and teachers.
            const bool artPasst = art == 0 || stp->m_cArt == art || (art == 1 && (stp->m_cArt == 'K' || stp->m_cArt == 'L'));
            if (!artPasst) continue;
            m_aListe.push_back({stp->m_strName, stp->m_strLangname, 0, CKvfFile::kFormate, stp->m_cArt, stp, 0, false});
        }
    } else {
        for (const auto& maske : TheAnsichtenVerw().GetMasken()) {
            const bool typPasst = typ != 0 ? maske->m_nTyp == typ
                                           : maske->m_nTyp == FensterTyp("Sd") || maske->m_nTyp == FensterTyp("Un") ||
                                                 maske->m_nTyp == FensterTyp("Vt");
            if (!typPasst || !KvfAuswahlMaskenArt(maske->m_cArt)) continue;
            m_aListe.push_back({maske->m_strName, maske->m_strLangName, 0, maske->m_nTyp, maske->m_cArt, maske.get(), 0, false});
        }
    }
    for (CKvfEintrag& eintrag : m_aListe) eintrag.m_bGewaehlt = vorwahl != nullptr && eintrag.m_pObjekt == vorwahl;
}

std::string CFormatAuswahl::Titel() const
{
    std::string art;
    switch (m_cArt) {
    case 1: art = LinguaText(6030, 2); break;
    case 'K': art = LinguaText(6030, 1); break;
    case 'L': art = LinguaText(6031, 1); break;
    case 'R': art = LinguaText(6032, 1); break;
    case 'T': art = LinguaText(6019, 3); break;
    default: art = LinguaText(40172, 1); break;
    }
    return art + ": " + (m_bFormate ? LinguaText(1613, 1) : LinguaText(16316, 1));
}

int CFormatAuswahl::StartZeile() const
{
    const auto gewaehlt = std::find_if(m_aListe.begin(), m_aListe.end(), [](const CKvfEintrag& e) { return e.m_bGewaehlt; });
    return gewaehlt == m_aListe.end() ? 1 : static_cast<int>(gewaehlt - m_aListe.begin()) + 1;
}

CElement0* CFormatAuswahl::Waehle(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_aListe.size()) return nullptr;
    for (CKvfEintrag& eintrag : m_aListe) eintrag.m_bGewaehlt = false;
    m_aListe[static_cast<std::size_t>(index)].m_bGewaehlt = true;
    m_pGewaehlt = m_aListe[static_cast<std::size_t>(index)].m_pObjekt;
    return m_pGewaehlt;
}
