// The lesson statistics file "STDPLAN.TXT" of DedUD and Atlantis.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "base/datum.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "interfaces/germany/einzeilig.h"
#include "interfaces/germany/imexdedud.h"
#include "interfaces/imexhilfen.h"
#include "interfaces/imexsatz.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/sttafel.h"
#include "model/unt.h"
#include "model/untverlauf.h"

namespace {

constexpr int kZwoelftelStdplan = 12;

int ZahlStdplan(const std::string& text) { return std::atoi(text.c_str()); }

// ASCII letters compared without regard to case.
bool GleichOhneGrossStdplan(std::string_view a, std::string_view b)
{
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return klein(x) == klein(y); });
}

// The curriculum line of the subject in the class's curriculum.
const CSttFach* TafelZeile(const CKla* kla, const CElement* fach)
{
    if (kla == nullptr || fach == nullptr || kla->m_pStTafel == nullptr) return nullptr;
    for (const CSttFach& zeile : kla->m_pStTafel->m_aFaecher) {
        if (zeile.m_cArt == CSttFach::kFachZeile && zeile.m_strFach == fach->m_strName) return &zeile;
    }
    return nullptr;
}

std::string TafelWert(const CSttFach* zeile, bool maximum)
{
    if (zeile == nullptr) return {};
    const bool leer = (zeile->m_nFlags & (maximum ? CSttFach::kWochenMaxLeer : CSttFach::kWochenMinLeer)) != 0;
    const int wert = maximum ? zeile->m_nWochenMax : zeile->m_nWochenMin;
    return leer || wert == 0 ? std::string() : std::to_string(wert);
}

// The class of entry k of a coupling line; null when the entry holds none.
CKla* KlasseDesEintrags(const CUnt& unt, const CKoppZeile& zeile, std::size_t k)
{
    const int index = zeile.m_aKlaIndex[k];
    return index >= 1 && index <= static_cast<int>(unt.m_apKla.size()) ? unt.m_apKla[static_cast<std::size_t>(index - 1)]
                                                                     : nullptr;
}

}  // namespace

CImExDedUD::CImExDedUD(char modus, std::filesystem::path pfad, int ueberschreiben)
    : CImExFile(modus, std::move(pfad)),
      m_bUeberschreiben(ueberschreiben),
      m_nFeldModus(ueberschreiben != 0 ? CImExSatzKern::kFeldErsetzen : CImExSatzKern::kFeldNeu)
{
    SetAblehnungScheitert(true);
    const CDaten& daten = TheDaten();
    m_nSchulNr = std::atoi(daten.m_strSchulNummer.c_str());
    m_bBerufsschule = IstBerufsschule(daten.m_strSchulart) ? 1 : 0;
    if (CElListe* lehrer = TheDaten().GetListe('L')) {
        for (const auto& element : lehrer->Elemente()) {
            if (element->IsGeloescht()) continue;
            const auto& le = static_cast<const CLe&>(*element);
            if ((le.m_nLeFlagsA & CLe::kPlatzhalter) != 0) {
                m_pAusgeschlossen = &le;
                break;
            }
        }
    }
}

bool CImExDedUD::IstBerufsschule(const std::string& schulart)
{
    for (const char* art : {"BS", "BFS", "FS", "FAK", "BFG"}) {
        if (GleichOhneGrossStdplan(schulart, art)) return true;
    }
    return false;
}

void CImExDedUD::SetKopplung(int autoKopplung, const std::string& prefix)
{
    m_bAutoKopplung = autoKopplung;
    m_strKopplungsKz = prefix + "a/";
}

void CImExDedUD::NextKopplungsKz()
{
    char& c = m_strKopplungsKz.back();
    if (c + 1 > 'z') {
        c = '0';
        if (m_strKopplungsKz.size() >= 2) ++m_strKopplungsKz[m_strKopplungsKz.size() - 2];
    } else if (c + 1 == ':') {
        c = 'a';
    } else {
        ++c;
    }
}

bool CImExDedUD::IstFremdeSchule(const CKla* kla) const
{
    if (kla == nullptr || kla->m_strStammschule.empty() || TheDaten().m_strSchulNummer.empty()) return false;
    return kla->m_strStammschule != TheDaten().m_strSchulNummer;
}

int CImExDedUD::ExportStdplan()
{
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    CDatum von = schuljahr.GetBeginn();
    CDatum bis = schuljahr.m_Ende;
    if (GetPeriodenZahl() > 1) {
        if (const CPeriode* periode = ThePeriodenVerw().GetPeriode(AktuellePeriode())) {
            von = periode->m_Von;
            bis = periode->m_Bis;
        }
    }
    CUntVerlauf verlauf(CUntVerlauf::kGleicheWeiter);
    CUntVerlaufDaten gruppe;
    while (verlauf.Run(gruppe) != 0) {
        if (gruppe.m_aVersionen.empty()) continue;
        const CUntVersion* version = &gruppe.m_aVersionen.front();
        for (const CUntVersion& v : gruppe.m_aVersionen) {
            if (v.m_Von.GetTag() <= von.GetTag() && v.m_Bis.GetTag() >= bis.GetTag()) {
                version = &v;
                break;
            }
        }
        CUnt* unt = version->m_pUnt;
        if (unt == nullptr) continue;
        for (int z = 0; z < static_cast<int>(unt->m_aKoppZeilen.size()); ++z) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[static_cast<std::size_t>(z)];
            CImExSatz satz(kImExUntZeile, 0);
            for (std::size_t k = 0; k < zeile.m_aKlaIndex.size(); ++k) {
                // Each class writes its own record: the division number
                // belongs to the class.
                satz.ClearFelder();
                satz.SetSubPositionen(z, static_cast<int>(k), -1);
                unt->WriteImEx(satz);
                if (satz.GetFeld(CUntFeld::Statistik).find('-') != std::string::npos) break;
                CKla* kla = KlasseDesEintrags(*unt, zeile, k);
                if (m_bAtlantis == 0 && IstFremdeSchule(kla)) continue;
                WriteStdplanZeilen(*unt, z, gruppe, satz, kla);
            }
        }
    }
    return 0;
}

int CImExDedUD::Schuelerzahl(const CUnt& unt, int zeile, const CImExSatz& satz) const
{
    int n = ZahlStdplan(satz.GetFeld(CUntFeld::Maennlich)) + ZahlStdplan(satz.GetFeld(CUntFeld::Weiblich));
    if (n != 0) return n;
    const CKoppZeile& koppZeile = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    if (koppZeile.m_aKlaIndex.empty()) return 0;
    int summe = 0;
    for (std::size_t k = 0; k < koppZeile.m_aKlaIndex.size(); ++k) {
        const CKla* kla = KlasseDesEintrags(unt, koppZeile, k);
        if (kla == nullptr) continue;
        if (m_bAtlantis == 0 && IstFremdeSchule(kla)) continue;
        if ((kla->m_nKlaFlagsA & CKla::kMaennlichLeer) == 0) summe += kla->m_nMaennlich;
        if ((kla->m_nKlaFlagsA & CKla::kWeiblichLeer) == 0) summe += kla->m_nWeiblich;
    }
    return summe / static_cast<int>(koppZeile.m_aKlaIndex.size());
}

void CImExDedUD::WriteStdplanZeilen(CUnt& unt, int zeile, const CUntVerlaufDaten& gruppe, CImExSatz& satz, CKla* kla)
{
    const int nummer = ZahlStdplan(satz.GetFeld(CUntFeld::Nummer));
    const CKoppZeile& koppZeile = unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    const CElement* fach = koppZeile.GetElement(unt, 'F');
    const CElement* lehrer = koppZeile.GetElement(unt, 'L');

    const bool gekoppelt = satz.GetFeld(CUntFeld::Kopplung) == "T";
    if (gekoppelt && nummer != m_nLetzteNr) {
        m_aUntKz.clear();
        NextKopplungsKz();
        m_aUntKz.push_back(m_strKopplungsKz);
    }
    m_nLetzteNr = nummer;
    const bool mitKz = gekoppelt && m_bAutoKopplung != 0;

    std::string lehrerName;
    if (lehrer != nullptr && !lehrer->m_strName.starts_with('?') && lehrer != m_pAusgeschlossen) {
        lehrerName = GetImExName(lehrer);
    }
    const int n = Schuelerzahl(unt, zeile, satz);
    const CDaten& daten = TheDaten();

    std::vector<std::string> spalten;
    spalten.emplace_back();
    spalten.push_back(GetImExName(kla));
    spalten.push_back(GetImExName(fach));
    spalten.push_back(lehrerName);
    // Columns 5 and 6 follow per line.
    spalten.emplace_back();
    spalten.emplace_back();
    const std::string raum = satz.GetFeld(CUntFeld::Raum);
    spalten.push_back(!raum.empty() ? raum : satz.GetFeld(CUntFeld::WunschRaum));
    spalten.push_back(satz.GetFeld(m_bAtlantis != 0 ? CUntFeld::UntArt : CUntFeld::Statistik));
    spalten.push_back(kla != nullptr && kla->m_nJahrgang > 0 ? std::to_string(kla->m_nJahrgang) : std::string());
    spalten.push_back(kla != nullptr && !kla->m_strStammschule.empty() ? kla->m_strStammschule : daten.m_strSchulNummer);
    spalten.push_back(daten.m_strSchulart);
    char wert[32];
    std::snprintf(wert, sizeof wert, "%0.4f", CUnt::WertFuerElement(&unt, lehrer, nullptr, 0) * 0.00001);
    spalten.emplace_back(wert);
    if (m_bAtlantis != 0) {
        const std::string art = satz.GetFeld(CUntFeld::ZeilenArt);
        spalten.push_back(art == "n" ? std::string() : art);
        for (const int feld : {44, 28, 33, 38, 10}) spalten.push_back(satz.GetFeld(feld));
        const CSttFach* tafel = TafelZeile(kla, fach);
        spalten.push_back(TafelWert(tafel, false));
        spalten.push_back(TafelWert(tafel, true));
        spalten.push_back(std::to_string(n));
        spalten.push_back(fach != nullptr ? ImExFixed5(fach->m_nFaktor) : std::string("1.00000"));
    }

    const auto schreibe = [&](const std::string& stunden, const std::string& kz, const std::string& weiter) {
        spalten[4] = stunden;
        spalten[5] = kz;
        std::string text;
        for (const std::string& spalte : spalten) AppendQuotedFeld(text, EinzeiligerText(spalte), 1, 0);
        AppendQuotedFeld(text, weiter, 1, 0);
        AppendQuotedFeld(text, std::to_string(n), 1, m_bAtlantis != 0 ? 0 : 1);
        WriteLine(text);
    };
    const std::string kz = mitKz && !m_aUntKz.empty() ? m_aUntKz.front() : std::string();
    if (m_bBerufsschule == 0) {
        schreibe(std::to_string(ZahlStdplan(satz.GetFeld(CUntFeld::Wochenstunden)) / kZwoelftelStdplan), kz, {});
        return;
    }
    if (gruppe.m_aZaehler.empty()) {
        schreibe(std::to_string(unt.m_nStunden), kz, "0");
        return;
    }
    std::map<int, int> anzahlJeWert;
    for (const CStdZaehler& eintrag : gruppe.m_aZaehler) ++anzahlJeWert[eintrag.m_nAnzahl];
    std::size_t position = 0;
    for (const auto& [eintragWert, anzahl] : anzahlJeWert) {
        std::string code;
        if (mitKz) {
            while (m_aUntKz.size() <= position) {
                NextKopplungsKz();
                m_aUntKz.push_back(m_strKopplungsKz);
            }
            code = m_aUntKz[position];
        }
        schreibe(std::to_string(anzahl), code, std::to_string(eintragWert));
        ++position;
    }
}
