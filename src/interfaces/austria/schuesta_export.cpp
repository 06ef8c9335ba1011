// The SchueSta export: the teaching assignment collected per class, then
// the subjects, the teachers and the classes handed to the library.

#include <algorithm>

#include "base/codepage.h"
#include "base/utf8.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/austria/schuesta.h"
#include "interfaces/imexsatz.h"
#include "model/aliassuche.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kSchueStaLehrerLaenge = 30;

char SchueStaUntArt(const CUnt& unt)
{
    if (unt.m_pBeschreibung == nullptr || unt.m_pBeschreibung->m_strName.empty()) return ' ';
    return unt.m_pBeschreibung->m_strName.front();
}

std::string SchueStaJahr(int jahr)
{
    const int zwei = ((jahr % 100) + 100) % 100;
    return (zwei < 10 ? "0" : "") + std::to_string(zwei);
}

}  // namespace

std::string CSchueSta::FachName(const CFa& fa) const
{
    std::string name;
    if (m_nNamensModus == kNameAlias)
        name = GetAliasNameEl(const_cast<CFa*>(&fa), 0);
    else if (m_nNamensModus == kNameGruppe)
        name = fa.m_strFachgruppe;
    return name.empty() ? fa.m_strName : name;
}

std::string CSchueSta::TextListe(const std::vector<std::string>& felder) const
{
    const char trenner = m_nVersion > 400 ? '\t' : ',';
    std::string text = SchueStaJahr(m_nJahr);
    for (const std::string& feld : felder) {
        text += trenner;
        text += feld;
    }
    text += trenner;
    return text;
}

void CSchueSta::SammleLehrfaecher()
{
    m_Lehrfaecher.clear();
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        const char art = SchueStaUntArt(*unt);
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            const auto* fa = dynamic_cast<const CFa*>(zeile.GetElement(*unt, 'F'));
            if (fa == nullptr) continue;
            const auto* le = dynamic_cast<const CLe*>(zeile.GetElement(*unt, 'L'));
            const std::string name = FachName(*fa);
            std::vector<CKla*> klassen;
            zeile.GetKlassen(*unt, klassen);
            for (const CKla* kla : klassen) {
                if (kla == nullptr || KlassenNamenArt(kla->m_strName) != 1) continue;
                auto& gruppen = m_Lehrfaecher[kla];
                auto gruppe = std::find_if(gruppen.begin(), gruppen.end(), [&](const CSchueStaLehrfach& g) {
                    return g.m_strFach == name && g.m_cArt == art;
                });
                if (gruppe == gruppen.end()) {
                    gruppen.push_back({name, art, 0, {}});
                    gruppe = std::prev(gruppen.end());
                }
                gruppe->m_nStunden = std::max<int>(gruppe->m_nStunden, unt->m_nStunden);
                if (le != nullptr && std::find(gruppe->m_apLehrer.begin(), gruppe->m_apLehrer.end(), le) ==
                                         gruppe->m_apLehrer.end())
                    gruppe->m_apLehrer.push_back(le);
            }
        }
    }
}

int CSchueSta::ExportFaecher()
{
    std::vector<std::string> felder;
    for (const auto& element : TheDaten().GetListe('F')->Elemente()) {
        const auto* fa = dynamic_cast<const CFa*>(element.get());
        if (fa == nullptr || fa->IsGeloescht() || HatElementMerkmal(fa, "-")) continue;
        felder.emplace_back(Utf8Anfang(FachName(*fa), 5));
        felder.push_back(fa->m_strLangname);
        StepProgress();
    }
    const std::string text = TextListe(felder);
    Protokoll(text);
    if (m_pKanon != nullptr) m_pKanon(m_aOrdner.data(), NachBibliothek(text).c_str(), m_bAnlegen ? 1 : 0);
    return 0;
}

int CSchueSta::ExportLehrer()
{
    std::vector<std::string> felder;
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        const auto* le = dynamic_cast<const CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht()) continue;
        felder.emplace_back(Utf8Anfang(le->m_strName, 5));
        felder.push_back(le->m_strLangname + " " + le->m_strVorname);
        if (m_nVersion > 199) {
            CImExSatz satz(3);
            satz.LoadElement(le->m_strName, 0);
            felder.push_back(satz.GetFeld(CLeFeld::ExternId));
            felder.push_back(satz.GetFeld(CLeFeld::Status));
        }
        StepProgress();
    }
    const std::string text = TextListe(felder);
    Protokoll(text);
    m_pLehrer(m_aOrdner.data(), NachBibliothek(text).c_str(), m_bAnlegen ? 1 : 0);
    return 0;
}

int CSchueSta::ExportKlassen()
{
    const int flags = (m_bAnlegen ? 1 : 0) | (m_nVersion > 203 ? 2 : 0);
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        const auto* kla = dynamic_cast<const CKla*>(element.get());
        const auto gruppen = m_Lehrfaecher.find(kla);
        if (kla == nullptr || gruppen == m_Lehrfaecher.end() || gruppen->second.empty()) continue;
        std::vector<std::string> felder{kla->m_strName, kla->m_pStTafel != nullptr ? kla->m_pStTafel->m_strName : ""};
        for (const CSchueStaLehrfach& gruppe : gruppen->second) {
            std::string lehrer;
            for (const CLe* le : gruppe.m_apLehrer) {
                if (!lehrer.empty()) lehrer += '/';
                lehrer += le->m_strName;
            }
            if (NachBibliothek(lehrer).size() > kSchueStaLehrerLaenge) {
                m_astrMeldungen.push_back("Achtung: Die Lehrerausgabe: " + lehrer +
                                          " ist für SchüSta zu lange und wird abgeschnitten.");
            }
            felder.emplace_back(1, gruppe.m_cArt);
            felder.push_back(gruppe.m_strFach);
            felder.push_back(std::to_string(gruppe.m_nStunden));
            felder.push_back(std::move(lehrer));
        }
        const std::string text = TextListe(felder);
        Protokoll(text);
        m_pLehrFach(m_aOrdner.data(), NachBibliothek(text).c_str(), flags);
        StepProgress();
    }
    return 0;
}

int CSchueSta::Exportieren()
{
    if (m_pBibliothek == nullptr) return kOhneBibliothek;
    int ergebnis = Open(4);
    if (ergebnis < 0) return ergebnis;
    SammleLehrfaecher();
    if (m_bSchalter) {
        InitProgress(0, TheDaten().GetListe('F')->GetSize(), 1);
        ExportFaecher();
    }
    InitProgress(0, TheDaten().GetListe('L')->GetSize(), 1);
    ExportLehrer();
    InitProgress(0, static_cast<int>(m_Lehrfaecher.size()), 1);
    ExportKlassen();
    ergebnis = Close();
    return ergebnis;
}
