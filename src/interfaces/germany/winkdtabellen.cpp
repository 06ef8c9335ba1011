#include "interfaces/germany/winkdtabellen.h"

#include <array>
#include <cctype>

#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/kurs.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"
#include "model/untliste.h"
#include "model/daten.h"

namespace {

constexpr int kWinKdGrundstufe = 12;
constexpr int kWinKdOptListen = 0x10;
// Line kinds and lookup modes of the keys.
constexpr int kWinKdKurzname = 0;
constexpr int kWinKdFremdschluessel = 1;
constexpr int kWinKdAlias = 2;

// A row the table passes over: nothing to import.
void WinKdLeer(CImExSatz& satz)
{
    satz.ClearFelder();
    satz.SetZeile(kWinKdKurzname, {}, CImExSatz::kFeldErsetzen);
}

// The number of the text's first four characters; 0 when they are none.
int WinKdJahr(const std::string& text)
{
    const std::string anfang = text.substr(0, 4);
    int jahr = 0;
    for (const char c : anfang) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return 0;
        jahr = jahr * 10 + (c - '0');
    }
    return jahr;
}

bool WinKdGrossbuchstabe(char c) { return c >= 'A' && c <= 'Z'; }

// The day codes of "stpl.dbf"; 0 for any other.
int WinKdTag(const std::string& code)
{
    constexpr std::array<std::string_view, 6> kTage{"MO", "DI", "MI", "DO", "FR", "SA"};
    for (std::size_t i = 0; i < kTage.size(); ++i) {
        if (code == kTage[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

int CDbfSchjahr::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strId);
    StringFeld(richtung, 2, m_strText);
    return 0;
}

int CDbfSchjahr::ToRecord(CImExSatz& satz)
{
    m_aJahre[m_strId] = WinKdJahr(m_strText);
    WinKdLeer(satz);
    return 0;
}

int CDbfSchjahr::GetStartjahr(const std::string& id) const
{
    const auto it = m_aJahre.find(id);
    return it != m_aJahre.end() ? it->second : 0;
}

int CDbfKolleg::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strId);
    IntFeld(richtung, 2, m_nEintritt);
    StringFeld(richtung, 6, m_strName);
    StringFeld(richtung, 9, m_strVorname1);
    StringFeld(richtung, 10, m_strVorname);
    StringFeld(richtung, 11, m_strGeschlecht);
    return 0;
}

int CDbfKolleg::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    const std::string& vorname = m_strVorname.empty() ? m_strVorname1 : m_strVorname;
    if (m_strName.empty() && vorname.empty()) return 0;
    const int stufe = m_nStartjahr - m_nEintritt + kWinKdGrundstufe;
    if (stufe != 12 && stufe != 13) return 0;
    satz.SetZeile(kWinKdKurzname, m_strName + "_" + vorname, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CStudentFeld::Klasse, std::to_string(stufe));
    satz.SetFeld(CStudentFeld::IdNummer, m_strId);
    satz.SetFeld(CElFeld::Fremdschluessel, m_strId);
    satz.SetFeld(CElFeld::Langname, m_strName);
    satz.SetFeld(CStudentFeld::Vorname, vorname);
    satz.SetFeld(CStudentFeld::Geschlecht, m_strGeschlecht);
    return 0;
}

int CDbfLehrer::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strId);
    StringFeld(richtung, 2, m_strKurz);
    StringFeld(richtung, 3, m_strName);
    StringFeld(richtung, 5, m_strGeschlecht);
    return 0;
}

int CDbfLehrer::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    satz.SetZeile(kWinKdKurzname, m_strKurz, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CLeFeld::Alias, m_strId);
    satz.SetFeld(CElFeld::Fremdschluessel, m_strId);
    satz.SetFeld(CElFeld::Name, m_strKurz);
    satz.SetFeld(CElFeld::Langname, m_strName);
    satz.SetFeld(CLeFeld::Geschlecht, m_strGeschlecht);
    return 0;
}

int CDbfFachang::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strSchluessel);
    IntFeld(richtung, 2, m_nSpalte2);
    StringFeld(richtung, 4, m_strText);
    IntFeld(richtung, 9, m_nStunden);
    return 0;
}

int CDbfFachang::ToRecord(CImExSatz& satz)
{
    m_aFaecher[m_strSchluessel] = {m_strText, m_nStunden};
    WinKdLeer(satz);
    return 0;
}

const CDbfFachang::SEintrag* CDbfFachang::Find(const std::string& schluessel) const
{
    const auto it = m_aFaecher.find(schluessel);
    return it != m_aFaecher.end() ? &it->second : nullptr;
}

int CDbfRaum::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strId);
    StringFeld(richtung, 2, m_strKurz);
    StringFeld(richtung, 3, m_strName);
    IntFeld(richtung, 5, m_nKapazitaet);
    return 0;
}

int CDbfRaum::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    satz.SetZeile(kWinKdKurzname, m_strKurz, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Alias, m_strId);
    satz.SetFeld(CElFeld::Langname, m_strName);
    satz.SetFeld(CRaumFeld::Kapazitaet, std::to_string(m_nKapazitaet));
    return 0;
}

int CDbfKurs::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strId);
    StringFeld(richtung, 2, m_strJahr);
    StringFeld(richtung, 3, m_strFach);
    StringFeld(richtung, 7, m_strLehrer);
    StringFeld(richtung, 13, m_strSchluessel13);
    StringFeld(richtung, 15, m_strSchluessel15);
    StringFeld(richtung, 17, m_strStufe);
    StringFeld(richtung, 18, m_strKursart);
    IntFeld(richtung, 19, m_nStunden);
    return 0;
}

int CDbfKurs::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    if (!m_Jahre.IstAktuell(m_strJahr)) return 0;
    satz.SetZeile(kWinKdFremdschluessel, m_strId, CImExSatz::kFeldErsetzen);
    satz.SetSuchModus(kImExLehrer, kWinKdFremdschluessel);
    satz.SetFeld(CUntFeld::Alias, m_strId);
    satz.SetFeld(CUntFeld::Fach, m_strFach);
    std::string klassen = m_strStufe;
    if (m_strStufe == "50") {
        satz.AddOptions(kWinKdOptListen);
        klassen = "12,13";
    }
    satz.SetFeld(CUntFeld::Klasse, klassen);
    satz.SetFeld(CUntFeld::Lehrer, m_strLehrer);
    int stunden = m_nStunden;
    const std::string& schluessel = m_strStufe == "13" ? m_strSchluessel15 : m_strSchluessel13;
    if (const CDbfFachang::SEintrag* fach = m_Faecher.Find(schluessel); fach != nullptr) {
        satz.SetFeld(CUntFeld::Text, schluessel + m_strKursart);
        if (stunden == 0) stunden = fach->stunden;
    }
    if (stunden == 0) {
        // Advanced courses are written in capitals ("D", "xE"): five periods.
        const bool gross = (!m_strFach.empty() && WinKdGrossbuchstabe(m_strFach[0])) ||
                           (m_strFach.size() >= 2 && WinKdGrossbuchstabe(m_strFach[1]));
        stunden = gross ? 5 : 2;
    }
    satz.SetFeld(CUntFeld::Wochenstunden, std::to_string(stunden));
    return 0;
}

int CDbfBelegLk::DoFelder(int richtung)
{
    StringFeld(richtung, 2, m_strStudent);
    StringFeld(richtung, 3, m_strKurs3);
    StringFeld(richtung, 4, m_strKurs4);
    StringFeld(richtung, 5, m_strCode);
    return 0;
}

int CDbfBelegGk::DoFelder(int richtung)
{
    CDbfBelegLk::DoFelder(richtung);
    StringFeld(richtung, 6, m_strSpalte6);
    return 0;
}

int CDbfBelegLk::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    satz.SetZeile(kWinKdFremdschluessel, m_strStudent, CImExSatz::kFeldErsetzen);
    satz.SetSuchModus(kImExUntZeile, kWinKdAlias);
    const std::string& kurs = m_strKurs4.empty() ? m_strKurs3 : m_strKurs4;
    satz.SetFeld(CKursWahlFeld::KursAlias, kurs);
    const bool alternativen = kurs.empty() || !m_bNurOhneKurs;
    satz.SetFeld(CKursWahlFeld::AltAliase, alternativen ? GetAlternativKurse(m_strCode, 'L') : std::string());
    return 0;
}

int CDbfCkKurs::DoFelder(int richtung)
{
    StringFeld(richtung, 2, m_strBand);
    StringFeld(richtung, 3, m_strKurs);
    StringFeld(richtung, 4, m_strSpalte4);
    return 0;
}

int CDbfCkKurs::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    satz.SetZeile(kWinKdKurzname, m_strBand, CImExSatz::kFeldErsetzen);
    satz.SetSuchModus(kImExUntZeile, kWinKdAlias);
    satz.SetFeld(CUntFolgeFeld::Alias, m_strKurs);
    satz.SetFeld(CUntFolgeFeld::Art, "2");
    return 0;
}

int CDbfBlock::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strId);
    StringFeld(richtung, 2, m_strJahr);
    StringFeld(richtung, 3, m_strText);
    IntFeld(richtung, 6, m_nStunden);
    return 0;
}

int CDbfBlock::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    if (!m_Jahre.IstAktuell(m_strJahr)) return 0;
    satz.SetZeile(kWinKdKurzname, m_strId, CImExSatz::kFeldErsetzen);
    satz.SetFeld(CUntFolgeFeld::Text, m_strText);
    satz.SetFeld(CUntFolgeFeld::Art, "2");
    satz.SetFeld(CUntFolgeFeld::Einstellung, std::to_string(m_nStunden));
    m_aTexte[m_strId] = m_strText;
    return 0;
}

std::string CDbfBlock::GetBlockText(const std::string& id) const
{
    const auto it = m_aTexte.find(id);
    return it != m_aTexte.end() ? it->second : std::string();
}

int CDbfStpl::DoFelder(int richtung)
{
    StringFeld(richtung, 1, m_strSpalte1);
    StringFeld(richtung, 3, m_strJahr);
    StringFeld(richtung, 5, m_strBlock);
    IntFeld(richtung, 6, m_nStunde);
    StringFeld(richtung, 7, m_strTag);
    return 0;
}

int CDbfStpl::ToRecord(CImExSatz& satz)
{
    WinKdLeer(satz);
    if (m_strBlock.empty() || !m_Jahre.IstAktuell(m_strJahr)) return 0;
    // A row whose day is none of the six codes is passed over.
    const int tag = WinKdTag(m_strTag);
    if (tag == 0) return 0;
    const std::string name = m_Bloecke.GetBlockText(m_strBlock);
    if (name.empty()) return 0;
    CUntFolg* band = FindUntGruppe(name, CUntFolg::kKursband);
    if (band == nullptr) return 0;
    for (CUnt* unt : band->m_apUnterrichte) {
        if (unt != nullptr && unt->SetStunden(tag, m_nStunde, 1) == 0) unt->m_nFlags |= CUnt::kFixiert;
    }
    return 0;
}

std::string GetAlternativKurse(const std::string& code, char typ)
{
    std::string liste;
    bool erster = true;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        const std::string& kurscode = unt->m_strText1;
        if (kurscode.empty() || !kurscode.starts_with(code)) continue;
        const char letzter = kurscode.back();
        if (letzter != typ && letzter != 'H' && letzter != 'M') continue;
        if (!erster) liste += '~';
        liste += GetAliasNameUnt(unt.get(), 0);
        erster = false;
    }
    return liste;
}

int RaiseKursStunden()
{
    std::vector<const CUntFolg*> baender;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_cArt == CUntFolg::kKursband && !folge->IsGeloescht()) baender.push_back(folge.get());
    }
    // The courses of the lessons just read.
    kursplanung::Aktualisieren();
    for (CKurs* kurs : kursplanung::FillKurse(1)) {
        CUnt* unt = kurs != nullptr ? kurs->m_pUnt : nullptr;
        if (unt == nullptr) continue;
        int stunden = unt->m_nStunden;
        for (const CUntFolg* band : baender) {
            if (std::ranges::find(band->m_apUnterrichte, unt) != band->m_apUnterrichte.end()) stunden -= band->m_nGleichzeitig;
        }
        if (stunden < 0) unt->m_nStunden = static_cast<std::uint8_t>(unt->m_nStunden - stunden);
    }
    return 0;
}
