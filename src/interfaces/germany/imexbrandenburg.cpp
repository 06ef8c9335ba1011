#include "interfaces/germany/imexbrandenburg.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "base/linguaformat.h"
#include "base/textrand.h"
#include "base/utf8.h"
#include "base/winstil.h"
#include "interfaces/germany/brandenburgproblem.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/klammerfeld.h"
#include "model/koppzeile.h"
#include "model/landregeln.h"
#include "model/landregeln_bran.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "planning/diagitem.h"

namespace {

constexpr int kFalscheSchulNr = 49203;
constexpr int kSchluesselDatei = 7;
constexpr int kWertEinheit = 100000;
// A lesson record's coupling-line texts carry the line's language (the
// first) and its "Art,Bez" text (the second).
constexpr CUntFeld kFeldSprache = CUntFeld::ZeilenText;
constexpr CUntFeld kFeldArtBez = CUntFeld::ZeilenText2;
constexpr std::size_t kBezeichnungLaenge = 7;

// "%0.2f" with a decimal comma.
std::string Komma(double wert)
{
    char text[48];
    std::snprintf(text, sizeof text, "%0.2f", wert);
    std::string ergebnis(text);
    std::replace(ergebnis.begin(), ergebnis.end(), '.', ',');
    return ergebnis;
}

std::string Anfang(std::string_view text, std::size_t zeichen) { return std::string(Utf8Anfang(text, zeichen)); }

// The name of the element's own alias; empty without one.
std::string AliasName(CElement* element)
{
    const CAlias* alias = element != nullptr ? FindAliasEl(element, {}, -1, 0) : nullptr;
    return alias != nullptr ? alias->m_strName : std::string();
}

// Kind (token 1) and name (token 2) of an "Art,Bez" text; ',' reads as ';'.
std::pair<std::string, std::string> ArtUndBez(std::string text)
{
    std::replace(text.begin(), text.end(), ',', ';');
    const std::size_t erste = text.find(';');
    if (erste == std::string::npos) return {text, {}};
    std::string bez = text.substr(erste + 1);
    bez.resize(std::min(bez.size(), bez.find(';')));
    return {text.substr(0, erste), bez};
}

bool IstKursArt(const std::string& art) { return !art.empty() && FindSchluessel(art, '3') != nullptr; }

std::string Jahrgang(int jahrgang)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", jahrgang);
    return text;
}

std::string AbteilungDerKlasse(const CKla* kla)
{
    if (kla == nullptr || kla->m_pAbt == nullptr) return "00";
    return Anfang(kla->m_pAbt->m_strName, 2);
}

CKla* ErsteKlasse(const CUnt& unt, const CKoppZeile& zeile)
{
    if (zeile.m_aKlaIndex.empty()) return nullptr;
    const std::size_t index = zeile.m_aKlaIndex.front();
    return index >= 1 && index <= unt.m_apKla.size() ? unt.m_apKla[index - 1] : nullptr;
}

// The message of a CheckArtBez finding; 0 for none.
int ArtBezMeldung(int pruefung)
{
    switch (pruefung) {
    case kArtBezUngueltigeArt: return CBrandenburgProblem::kUngueltigeArtBez;
    case kArtBezZuLang: return CBrandenburgProblem::kBezeichnungZuLang;
    case kArtBezBezeichnungBeiGruppe: return CBrandenburgProblem::kBezeichnungBeiGruppe;
    case kArtBezOhneBezeichnung: return CBrandenburgProblem::kBezeichnungFehlt;
    default: return 0;
    }
}

}  // namespace

CImExBrandenburg::CImExBrandenburg(char modus, std::filesystem::path pfad)
    : CImExFile(modus, std::move(pfad)),
      m_SchulNrMeldung(0, static_cast<int>(MB_ICONEXCLAMATION)),
      m_bOSZ(RegionalIsOSZ() ? 1 : 0),
      m_pDiagListe(std::make_unique<CDiagItemList>())
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(';', '"');
    if (modus == kImport) m_Schluessel.emplace();
}

CImExBrandenburg::~CImExBrandenburg() = default;

std::unique_ptr<CDiagItemList> CImExBrandenburg::TakeDiagListe() { return std::move(m_pDiagListe); }

const CImExBrandenburgGruppe* CImExBrandenburg::FindGruppe(const std::string& lehrer) const
{
    const auto gruppe = m_Gruppen.find(lehrer);
    return gruppe != m_Gruppen.end() ? &gruppe->second : nullptr;
}

void CImExBrandenburg::Problem(int kategorie, int meldung, CUnt* unt, CElement* element)
{
    if (m_pDiagListe != nullptr) m_pDiagListe->AddUnique(std::make_unique<CBrandenburgProblem>(kategorie, meldung, unt, element));
}

int CImExBrandenburg::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(true) < 0) return -1;
    if (m_strZeile.empty()) return 1;
    const auto spalte = [this](int n) { return GetField(n); };
    if (satz.GetSatzArt(0) == kSchluesselDatei) {
        // One description per line, named by its key.
        if (ElementSchluesselPruefen(kSchluesselDatei, 1, spalte(1)) < 0) return -1;
        satz.SetZeile(0, spalte(1), CImExSatzKern::kFeldErsetzen);
        satz.SetFeld(CElFeld::Name, spalte(1));
        satz.SetFeld(CElFeld::Langname, spalte(2));
        satz.SetFeld(CElFeld::Merkmal1, spalte(3));
        return 0;
    }
    if (satz.GetSatzArt(0) != kImExLehrer) return 1;
    const std::string schulNr = spalte(1);
    std::string& eigene = TheDaten().m_strSchulNummer;
    if (eigene.empty()) {
        eigene = schulNr;
    } else if (eigene != schulNr) {
        m_SchulNrMeldung.Show(FormatLinguaText(kFalscheSchulNr, 1, schulNr.c_str(), GetPfad().string().c_str()));
        return 1;
    }
    // One teacher per line, named by surname and forename.
    const std::string schluessel = CLehrerNamensSchluessel::Schluessel(spalte(3), spalte(4));
    if (ElementSchluesselPruefen(kImExLehrer, 3, Getrimmt(spalte(3)).empty() ? std::string() : schluessel) < 0) return -1;
    satz.SetFeld(CLeFeld::PersonalNr, spalte(2));
    satz.SetFeld(CElFeld::Langname, spalte(3));
    satz.SetFeld(CLeFeld::Vorname, spalte(4));
    std::string soll = spalte(5);
    std::replace(soll.begin(), soll.end(), ',', '.');
    satz.SetFeld(CLeFeld::WochenSoll, soll);
    satz.SetZeile(1, schluessel, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, schluessel, CImExSatzKern::kFeldNeu);
    return 0;
}

void CImExBrandenburg::CollectLessons()
{
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt* unt = eintrag.get();
        if (unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[z];
            auto* le = dynamic_cast<CLe*>(zeile.GetElement(*unt, 'L'));
            CElement* fa = zeile.GetElement(*unt, 'F');
            if (le == nullptr || le->m_strName.starts_with('?') || fa == nullptr) continue;
            CImExBrandenburgGruppe& gruppe = m_Gruppen[le->m_strName];
            gruppe.m_pLehrer = le;
            int ermaessigung = 0;
            if (HatElementMerkmal(fa, "E") && Utf8Zeichenzahl(AliasName(fa)) == 2) {
                ermaessigung = 1;
            } else if (HatElementMerkmal(fa, "AI")) {
                continue;
            }
            const int klassen = static_cast<int>(zeile.m_aKlaIndex.size());
            CKla* kla = klassen >= 1 ? ErsteKlasse(*unt, zeile) : nullptr;
            const std::string klasse = kla != nullptr ? kla->m_strName : std::string();
            double wert = CUnt::WertFuerElement(unt, le, nullptr, 0) / static_cast<double>(kWertEinheit);
            if (wert == 0.0) wert = unt->m_nStunden - ((unt->m_nFlags & CUnt::kHalbeStunde) != 0 ? 0.5 : 0.0);
            std::string schluessel = fa->m_strName + ";" + zeile.m_strText2;
            auto gleich = std::find_if(gruppe.m_aPosten.begin(), gruppe.m_aPosten.end(), [&](const CImExBrandenburgPosten& p) {
                return p.m_bErmaessigung == ermaessigung && p.m_nKlassen == klassen && p.m_strKlasse == klasse &&
                       p.m_strSchluessel == schluessel;
            });
            if (gleich != gruppe.m_aPosten.end()) {
                gleich->m_dWert += wert;
            } else {
                gruppe.m_aPosten.push_back(CImExBrandenburgPosten{unt, static_cast<int>(z), klassen, klasse, wert,
                                                                  std::move(schluessel), ermaessigung, kla});
            }
            StepProgress();
        }
    }
}

int CImExBrandenburg::WriteRecord(CImExSatz& satz)
{
    switch (satz.GetSatzArt(1)) {
    case kBrandenburgLA: return WriteLA(satz);
    case kBrandenburgLU: return WriteLU(satz);
    case kImExKurswahlSatz: return WriteSK(satz);
    default: return CImExFile::WriteRecord(satz);
    }
}

int CImExBrandenburg::WriteLA(CImExSatz& satz)
{
    const CImExBrandenburgGruppe* gruppe = FindGruppe(satz.GetFeld(CElFeld::Name));
    if (gruppe == nullptr) return 1;
    // Hundredths per alias, in the order the aliases first appear.
    std::vector<std::pair<std::string, long long>> summen;
    for (const CImExBrandenburgPosten& posten : gruppe->m_aPosten) {
        if (posten.m_bErmaessigung != 1) continue;
        const CKoppZeile& zeile = posten.m_pUnt->m_aKoppZeilen[static_cast<std::size_t>(posten.m_nZeile)];
        const std::string alias = AliasName(zeile.GetElement(*posten.m_pUnt, 'F'));
        auto summe = std::find_if(summen.begin(), summen.end(), [&](const auto& s) { return s.first == alias; });
        if (summe == summen.end()) summe = summen.insert(summen.end(), {alias, 0});
        summe->second += static_cast<long long>(posten.m_dWert * 100);
    }
    int ergebnis = 0;
    for (const auto& [alias, hundertstel] : summen) {
        std::string zeile;
        AppendFeld(zeile, TheDaten().m_strSchulNummer, 0, 0);
        AppendFeld(zeile, Anfang(satz.GetFeld(CLeFeld::Abteilung1), 2), 0, 0);
        AppendFeld(zeile, satz.GetFeld(CLeFeld::PersonalNr), 0, 0);
        AppendFeld(zeile, alias, 0, 0);
        AppendFeld(zeile, Komma(static_cast<double>(hundertstel) / 100.0), 0, 1);
        ergebnis = WriteLine(zeile);
    }
    return ergebnis;
}

int CImExBrandenburg::WriteLU(CImExSatz& satz)
{
    const CImExBrandenburgGruppe* gruppe = FindGruppe(satz.GetFeld(CElFeld::Name));
    if (gruppe == nullptr) return 1;
    int ergebnis = 0;
    for (const CImExBrandenburgPosten& posten : gruppe->m_aPosten) {
        if (posten.m_bErmaessigung != 0) continue;
        CUnt* unt = posten.m_pUnt;
        CImExSatz untSatz(kImExUntZeile, 0);
        untSatz.SetSubPositionen(posten.m_nZeile, 0, -1);
        untSatz.SetUnterricht(unt);
        unt->WriteImEx(untSatz);
        const CKoppZeile& koppZeile = unt->m_aKoppZeilen[static_cast<std::size_t>(posten.m_nZeile)];
        CElement* fa = koppZeile.GetElement(*unt, 'F');
        CKla* kla = posten.m_pKlasse;
        const std::string artBez = untSatz.GetFeld(kFeldArtBez);
        const std::string sprache = untSatz.GetFeld(kFeldSprache);

        std::string zeile;
        AppendFeld(zeile, TheDaten().m_strSchulNummer, 0, 0);
        AppendFeld(zeile, AbteilungDerKlasse(kla), 0, 0);
        AppendFeld(zeile, satz.GetFeld(CLeFeld::PersonalNr), 0, 0);
        if (artBez.empty()) {
            if (posten.m_nKlassen > 1) {
                Problem(CBrandenburgProblem::kUnterricht, CBrandenburgProblem::kMehrereKlassenOhneArtBez, unt, nullptr);
            }
            AppendFeld(zeile, Anfang(posten.m_strKlasse, kBezeichnungLaenge), 0, 0);
            AppendFeld(zeile, {}, 0, 0);
            AppendFeld(zeile, {}, 0, 0);
            AppendFeld(zeile, {}, 0, 0);
        } else {
            const auto [art, bez] = ArtUndBez(artBez);
            const bool kurs = IstKursArt(art);
            if (kla != nullptr && kla->m_nJahrgang == 0) {
                Problem(CBrandenburgProblem::kStammdaten, CBrandenburgProblem::kOhneJahrgang, nullptr, kla);
            }
            AppendFeld(zeile, kla != nullptr ? Jahrgang(kla->m_nJahrgang) : std::string(), 0, 0);
            const std::string_view zweiterText = kla != nullptr ? std::string_view(kla->m_strFremddaten) : std::string_view();
            std::string zeitform;
            if (m_bOSZ != 0 && !kurs) {
                zeitform = GetKlammerFeld(zweiterText, 2);
                if (zeitform.empty()) Problem(CBrandenburgProblem::kStammdaten, CBrandenburgProblem::kOhneZeitform, nullptr, kla);
            }
            AppendFeld(zeile, zeitform, 0, 0);
            std::string bildungsgang;
            if (!kurs) {
                bildungsgang = GetKlammerFeld(zweiterText, 1);
                if (bildungsgang.empty()) {
                    Problem(CBrandenburgProblem::kStammdaten, CBrandenburgProblem::kOhneBildungsgang, nullptr, kla);
                }
            }
            AppendFeld(zeile, bildungsgang, 0, 0);
            if (const int meldung = ArtBezMeldung(CheckArtBez(artBez)); meldung != 0) {
                Problem(CBrandenburgProblem::kUnterricht, meldung, unt, nullptr);
            }
            AppendFeld(zeile, art, 0, 0);
        }
        std::string alias = AliasName(fa);
        if (alias.empty()) {
            Problem(CBrandenburgProblem::kStammdaten, CBrandenburgProblem::kOhneAlias, nullptr, fa);
            alias = fa != nullptr ? fa->m_strName : std::string();
        }
        AppendFeld(zeile, alias, 0, 0);
        std::string bezeichnung;
        if (!artBez.empty()) {
            const auto [art, bez] = ArtUndBez(artBez);
            if (IstKursArt(art)) bezeichnung = Anfang(bez, kBezeichnungLaenge);
        }
        AppendFeld(zeile, bezeichnung, 0, 0);
        AppendFeld(zeile, Komma(posten.m_dWert), 0, 0);
        if (!sprache.empty() && FindSchluessel(sprache, '4') == nullptr) {
            Problem(CBrandenburgProblem::kUnterricht, CBrandenburgProblem::kUngueltigeSprache, unt, nullptr);
        }
        AppendFeld(zeile, sprache, 0, 1);
        ergebnis = WriteLine(zeile);
    }
    return ergebnis;
}

int CImExBrandenburg::WriteSK(CImExSatz& satz)
{
    CElListe* studenten = TheDaten().GetListe('T');
    CElement* element = studenten != nullptr ? studenten->FindByName(satz.GetFeld(CElFeld::Name), CElListe::kNameStill)
                                             : nullptr;
    auto* student = dynamic_cast<CStudent*>(element);
    if (student == nullptr) return 0;
    const int index = satz.GetSub1();
    if (index < 0 || index >= static_cast<int>(student->m_apWahlen.size())) return 0;
    const CWal* wahl = student->m_apWahlen[static_cast<std::size_t>(index)].get();
    if (wahl == nullptr || wahl->m_pKurs == nullptr) return 0;
    CKla* kla = student->m_pKlasse;
    std::string zeile;
    AppendFeld(zeile, TheDaten().m_strSchulNummer, 0, 0);
    AppendFeld(zeile, AbteilungDerKlasse(kla), 0, 0);
    AppendFeld(zeile, student->m_strIdNummer, 0, 0);
    std::string fach = AliasName(wahl->m_pFa);
    if (fach.empty() && wahl->m_pFa != nullptr) fach = wahl->m_pFa->m_strName;
    std::string kurs = Anfang(fach, 2);
    const int koppZeile = student->FindKoppZeile(wahl->m_pKurs, wahl->m_pFa);
    if (koppZeile >= 0) {
        const auto [art, bez] = ArtUndBez(wahl->m_pKurs->m_aKoppZeilen[static_cast<std::size_t>(koppZeile)].m_strText2);
        if (!IstKursArt(art)) return 0;
        kurs += kla != nullptr ? Jahrgang(kla->m_nJahrgang) : std::string("__");
        kurs += Anfang(art, 2);
        kurs += Anfang(bez, kBezeichnungLaenge);
    }
    AppendFeld(zeile, kurs, 0, 1);
    return WriteLine(zeile);
}
