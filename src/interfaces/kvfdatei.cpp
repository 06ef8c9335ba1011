// The formats file: collecting the model's formats, masks and screen
// layouts, scanning a file for them, and the export.

#include "interfaces/kvfdatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/landcodepage.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "document/bildschirmsatz.h"
#include "document/kopfsaetze.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

constexpr int kKvfKeineDatei = 10004;  // "Datei falsch - keine kv-Horix-Datei"
// "0s": its fields are counted from column 4.
constexpr std::size_t kKvfScreenFelder = 4;

bool KvfMaskenTyp(std::uint16_t typ)
{
    return typ == FensterTyp("Sd") || typ == FensterTyp("Un") || typ == FensterTyp("Vt");
}

bool KvfMaskenArt(char art) { return art == 'F' || art == 'K' || art == 'L' || art == 'R'; }

char KvfSpalte(std::string_view zeile, std::size_t spalte) { return spalte < zeile.size() ? zeile[spalte] : ' '; }

int KvfFormatNummer(std::string_view zeile)
{
    if (zeile.size() <= 3) return 0;
    std::string_view ziffern = zeile.substr(3, 3);
    while (!ziffern.empty() && ziffern.front() == ' ') ziffern.remove_prefix(1);
    int nummer = 0;
    std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), nummer);
    return nummer;
}

bool KvfLightFormat(char art, int nummer)
{
    return (art == 'K' || art == 'L' || art == 'R') && (nummer == 1 || nummer == 10 || nummer == 20 || nummer == 30);
}

}  // namespace

CKvfFile::CKvfFile(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad)) {}

CKvfListe& CKvfFile::GetListe(std::uint16_t code)
{
    if (code == kMasken) return m_aMasken;
    if (code == kScreens) return m_aScreens;
    return m_aFormate;
}

void CKvfFile::Collect(std::uint16_t code)
{
    CKvfListe& liste = GetListe(code);
    liste.clear();
    if (code == kFormate) {
        for (CStp* stp : GetStpListe()) {
            if (stp->m_nFormat >= 90) continue;
            liste.push_back({stp->m_strName, stp->m_strLangname, 0, kFormate, stp->m_cArt, stp, 0, false});
        }
    } else if (code == kMasken) {
        for (const auto& maske : TheAnsichtenVerw().GetMasken()) {
            if (!KvfMaskenTyp(maske->m_nTyp) || !KvfMaskenArt(maske->m_cArt)) continue;
            liste.push_back({maske->m_strName, maske->m_strLangName, 0, maske->m_nTyp, maske->m_cArt, maske.get(), 0, false});
        }
    } else {
        for (CScreenSet& set : TheFensterFenGru().m_aSets) {
            liste.push_back({set.m_strName, set.m_strBeschreibung, 0, kScreens, set.m_cModus, &set, 0, false});
        }
    }
}

int CKvfFile::ReadFile(std::uint16_t code)
{
    if (Open() != 0) return -1;
    GetListe(code).clear();
    m_nAktuell = -1;
    if (!ReadNextLine() || (m_strZeile.compare(0, 13, kKvfKopfDaten) != 0 && m_strZeile.compare(0, 13, kKvfKopfFormate) != 0)) {
        ShowMeldung(kKvfKeineDatei, {}, 0, {}, 0, MB_OK | MB_ICONWARNING);
        Close();
        return -1;
    }
    int nummer = 1;
    while (ReadNextLine()) {
        ++nummer;
        if (m_strZeile.size() < 2) continue;
        ScanZeile(code, m_strZeile, nummer);
    }
    m_nAktuell = -1;
    Close();
    return 0;
}

void CKvfFile::ScanZeile(std::uint16_t code, const std::string& zeile, int nummer)
{
    CKvfListe& liste = GetListe(code);
    const std::string_view tag = std::string_view(zeile).substr(0, 2);
    if (zeile[0] == '0') {
        m_nAktuell = -1;
        m_bTypGelesen = false;
        if (code == kFormate && tag == "0S") {
            CKvfEintrag eintrag{::GetFeld(zeile, 1), ::GetFeld(zeile, 2), nummer, kFormate, ' ', nullptr, 0, false};
            const std::string flags = ::GetFeld(zeile, 9);
            if (flags.find('S') != std::string::npos) eintrag.m_nFlags |= CKvfEintrag::kFlagS;
            if (flags.find('i') != std::string::npos) eintrag.m_nFlags |= CKvfEintrag::kFlagI;
            liste.push_back(std::move(eintrag));
        } else if (code == kMasken && tag == "0T") {
            liste.push_back({::GetFeld(zeile, 1), ::GetFeld(zeile, 2), nummer, 0, ' ', nullptr, 0, false});
        } else if (code == kScreens && tag == "0s") {
            const std::string felder = zeile.size() > kKvfScreenFelder ? zeile.substr(kKvfScreenFelder) : std::string();
            if (::GetFeld(felder, 3).find('S') != std::string::npos) return;
            liste.push_back({::GetFeld(felder, 1), ::GetFeld(felder, 2), nummer, kScreens, KvfSpalte(zeile, 2), nullptr, 0, false});
        } else {
            return;
        }
        m_nAktuell = static_cast<int>(liste.size()) - 1;
        return;
    }
    if (m_nAktuell < 0) return;
    CKvfEintrag& eintrag = liste[static_cast<std::size_t>(m_nAktuell)];
    bool behalten = true;
    if (code == kFormate && tag == "ST") {
        const char art = KvfSpalte(zeile, 2);
        const int format = KvfFormatNummer(zeile);
        behalten = CProgModus::IsLightModus() ? KvfLightFormat(art, format) : format < 90;
        if (behalten) {
            eintrag.m_nTyp = kFormate;
            eintrag.m_cArt = art;
        }
    } else if (code == kMasken && !m_bTypGelesen) {
        m_bTypGelesen = true;
        switch (KvfSpalte(zeile, 3)) {
        case '1': eintrag.m_nTyp = FensterTyp("Sd"); break;
        case '2': eintrag.m_nTyp = FensterTyp("Un"); break;
        case 'V': eintrag.m_nTyp = FensterTyp("Vt"); break;
        default: break;
        }
        eintrag.m_cArt = KvfSpalte(zeile, 2);
        behalten = KvfMaskenArt(eintrag.m_cArt);
    }
    if (!behalten) {
        liste.erase(liste.begin() + m_nAktuell);
        m_nAktuell = -1;
    }
}

int CKvfFile::Export(bool formate, bool masken, bool screens)
{
    if (Open() != 0) return -1;
    CAsciZeilen zeilen(LandCodepage());
    const auto schreibeZeilen = [&]() {
        zeilen.FinishLines();
        for (std::string& zeile : zeilen.Zeilen()) {
            WriteBytes(zeile);
        }
        zeilen.Zeilen().clear();
    };
    WriteAA01(zeilen, CKopfDokumentWerte{});
    zeilen.FinishLines();
    if (!zeilen.Zeilen().empty()) {
        std::string& kopf = zeilen.Zeilen().front();
        if (const std::size_t stelle = kopf.find("kv-Horix"); stelle != std::string::npos) kopf.replace(stelle, 8, "kv-Forms");
    }
    schreibeZeilen();
    const std::array<std::pair<bool, std::uint16_t>, 3> listen{{{formate, kFormate}, {masken, kMasken}, {screens, kScreens}}};
    for (const auto& [an, code] : listen) {
        if (!an) continue;
        for (CKvfEintrag& eintrag : GetListe(code)) {
            if (!eintrag.m_bGewaehlt || eintrag.m_pObjekt == nullptr) continue;
            if (code == kFormate) {
                static_cast<CStp*>(eintrag.m_pObjekt)->WriteFormat(zeilen);
            } else if (code == kMasken) {
                static_cast<CMask0*>(eintrag.m_pObjekt)->WriteRecords(zeilen);
            } else {
                static_cast<CScreenSet*>(eintrag.m_pObjekt)->WriteRecords(zeilen);
            }
            schreibeZeilen();
            StepProgress();
        }
    }
    return Close();
}

void CKvfFile::MarkScreenUses()
{
    for (const CKvfEintrag& screen : m_aScreens) {
        if (!screen.m_bGewaehlt || screen.m_pObjekt == nullptr) continue;
        for (const CFenster& fenster : static_cast<CScreenSet*>(screen.m_pObjekt)->m_aEintraege) {
            const bool format = fenster.m_nTyp == kFormate;
            for (CKvfEintrag& eintrag : format ? m_aFormate : m_aMasken) {
                if (eintrag.m_pObjekt != nullptr && eintrag.m_strName == fenster.m_strName) eintrag.m_bGewaehlt = true;
            }
        }
    }
}

int CKvfFile::GetGewaehlt(std::uint16_t code)
{
    const CKvfListe& liste = GetListe(code);
    return static_cast<int>(std::count_if(liste.begin(), liste.end(), [](const CKvfEintrag& e) { return e.m_bGewaehlt; }));
}

void CKvfFile::SelectAll(std::uint16_t code)
{
    for (CKvfEintrag& eintrag : GetListe(code)) eintrag.m_bGewaehlt = true;
}

int CKvfFile::Find(std::uint16_t code, std::string_view name, int nummer)
{
    const CKvfListe& liste = GetListe(code);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const CKvfEintrag& eintrag = liste[i];
        if (eintrag.m_strName == name && (eintrag.m_nNummer == 0 || eintrag.m_nNummer == nummer)) return static_cast<int>(i);
    }
    return -1;
}

int CKvfFile::FindObjekt(std::uint16_t code, std::string_view name)
{
    const CKvfListe& liste = GetListe(code);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].m_pObjekt != nullptr && liste[i].m_pObjekt->m_strName == name) return static_cast<int>(i);
    }
    return -1;
}

CKvfEintrag* CKvfFile::GewaehlterEintrag(std::uint16_t code, std::string_view name, int nummer)
{
    CKvfListe& liste = GetListe(code);
    for (CKvfEintrag& eintrag : liste) {
        if (eintrag.m_bGewaehlt && eintrag.m_strName == name && (eintrag.m_nNummer == 0 || eintrag.m_nNummer == nummer)) return &eintrag;
    }
    return nullptr;
}
