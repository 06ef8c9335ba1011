#include "interfaces/other/imexunio.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "base/lokalzeit.h"
#include "base/periodenzahl.h"
#include "base/pruefstring.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/gru.h"
#include "model/periode.h"
#include "model/periodenverw.h"

namespace {

constexpr std::string_view kUnioKopfTag = "kv-Horix";
constexpr int kUnioZwoelftel = 12;

// The tags with their info texts (number and line).
struct SUnioTag {
    std::string_view tag;
    int text;
    int zeile;
};
constexpr std::array kUnioTags{
    SUnioTag{"PE", 16302, 1}, SUnioTag{"PS", 16302, 1}, SUnioTag{"FA", 40170, 5}, SUnioTag{"KL", 40170, 8},
    SUnioTag{"LE", 40170, 6}, SUnioTag{"RA", 40170, 4}, SUnioTag{"ST", 40170, 9}, SUnioTag{"LG", 18126, 1},
    SUnioTag{"UN", 40171, 1}, SUnioTag{"BD", 11518, 2}, SUnioTag{"KW", 40171, 2}, SUnioTag{"AA61", 9009, 1},
    SUnioTag{"EOF", 9009, 1},
};

// The element kinds of the master-data lines.
constexpr std::array kUnioElemente{
    SElementTag{"FA", kImExFach},   SElementTag{"KL", kImExKlasse}, SElementTag{"LE", kImExLehrer},
    SElementTag{"RA", kImExRaum},   SElementTag{"ST", kImExStudent}, SElementTag{"LG", kImExGruppe},
};

std::string UnioDatumText(const CDatum& datum)
{
    if (datum.IsEmpty()) return {};
    const int ymd = datum.GetYmd();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    return text;
}

CPeriode* UnioPeriodeNamens(std::string_view name)
{
    const std::string_view gesucht = Getrimmt(name);
    for (const auto& periode : ThePeriodenVerw().m_apPerioden) {
        if (periode != nullptr && periode->m_strName == gesucht) return periode.get();
    }
    return nullptr;
}

// A "~"-list's items; an empty list is one empty item.
std::vector<std::string> UnioListe(const std::string& text)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find('~', anfang);
        teile.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    return teile;
}

// The fields from n on up to the first empty one.
std::vector<std::string> UnioRestFelder(const CImExUnio& datei, int n)
{
    std::vector<std::string> felder;
    for (std::string feld = datei.Spalte(n); !feld.empty(); feld = datei.Spalte(++n)) felder.push_back(feld);
    return felder;
}

std::string UnioVerbunden(const std::vector<std::string>& teile)
{
    std::string text;
    for (const std::string& teil : teile) {
        if (!text.empty()) text += '~';
        text += teil;
    }
    return text;
}

}  // namespace

CImExUnio::CImExUnio(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen('\t', ' ');
}

std::int32_t CImExUnio::ZeichenSumme(std::string_view zeile)
{
    const std::string bytes = Utf8ToCodepage(zeile, LandCodepage());
    std::uint32_t summe = 0;
    for (const char c : bytes) {
        if (c == '\t' || c == '\n') continue;
        summe += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return static_cast<std::int32_t>(summe);
}

std::string CImExUnio::SummenText(std::int32_t summe)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(summe));
    return text;
}

std::string CImExUnio::PruefText(std::string_view zeit, std::int32_t summe)
{
    return MixText(SummenText(summe), MixKey(zeit));
}

int CImExUnio::ZeileSchreiben()
{
    m_nSumme = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_nSumme) +
                                         static_cast<std::uint32_t>(ZeichenSumme(m_strZeile)));
    return WriteLine(m_strZeile);
}

int CImExUnio::WriteKopf()
{
    const std::optional<std::tm> teile = LokaleZeitteile(std::time(nullptr));
    char text[32] = {};
    if (teile) std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &*teile);
    return WriteKopf(text);
}

int CImExUnio::WriteKopf(std::string zeit)
{
    m_strZeit = std::move(zeit);
    m_nSumme = 0;
    m_strZeile.clear();
    Feld(kUnioKopfTag);
    Feld(m_strZeit);
    return ZeileSchreiben();
}

std::string CImExUnio::PeriodenName() const { return m_pPeriode != nullptr ? m_pPeriode->m_strName : std::string(); }

int CImExUnio::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    const int art = satz.GetSatzArt(0);
    const auto ausgelassen = [&satz](CImExFeld feld) { return satz.GetFeld(feld).starts_with('-'); };
    switch (art) {
    case kImExPeriode:
        if (m_pPeriode == nullptr) {
            if (GetPeriodenZahl() < 2) return 1;
            Feld("PE");
            for (const CPeriodeFeld feld : {CPeriodeFeld::Name, CPeriodeFeld::Von, CPeriodeFeld::Bis}) Feld(satz.GetFeld(feld));
        } else {
            if (satz.GetFeld(CPeriodeFeld::Name) != m_pPeriode->m_strName) return 1;
            Feld("PS");
            Feld(satz.GetFeld(CPeriodeFeld::Name));
        }
        break;
    case kImExFach:
        if (ausgelassen(CElFeld::Merkmal1)) return 1;
        Feld("FA");
        Feld(satz.GetFeld(CElFeld::Name));
        Feld(satz.GetFeld(CFaFeld::Alias));
        break;
    case kImExKlasse:
    case kImExLehrer:
    case kImExRaum:
        if (ausgelassen(CElFeld::Merkmal1)) return 1;
        Feld(art == kImExKlasse ? "KL" : art == kImExLehrer ? "LE" : "RA");
        Feld(satz.GetFeld(CElFeld::Name));
        break;
    case kImExStudent: {
        if (ausgelassen(CElFeld::Merkmal1)) return 1;
        Feld("ST");
        for (const CImExFeld feld : std::initializer_list<CImExFeld>{CElFeld::Name, CElFeld::Langname, CStudentFeld::Vorname}) {
            Feld(satz.GetFeld(feld));
        }
        const std::string geschlecht = satz.GetFeld(CStudentFeld::Geschlecht);
        Feld(geschlecht.starts_with('1') ? "F" : geschlecht.starts_with('2') ? "M" : "");
        for (const CStudentFeld feld : {CStudentFeld::IdNummer, CStudentFeld::Klasse}) Feld(satz.GetFeld(feld));
        break;
    }
    case kImExGruppe: {
        // A group's record holds its long name in field 4 (5 and 6 are its
        // dates); the room comes from the group itself.
        if (ausgelassen(CElFeld::Merkmal1)) return 1;
        const auto* gruppe = static_cast<const CGru*>(satz.m_pAktuell);
        Feld("LG");
        Feld(satz.GetFeld(CFerienFeld::Name));
        Feld(satz.GetFeld(CFerienFeld::Langname));
        Feld(gruppe != nullptr && gruppe->m_pRaum != nullptr ? gruppe->m_pRaum->m_strName : std::string());
        break;
    }
    case kImExUntZeile: {
        if (ausgelassen(CUntFeld::Statistik)) return 1;
        std::int32_t zwoelftel = 0;
        satz.GetFeldInt(CUntFeld::Wochenstunden, zwoelftel);
        Feld("UN");
        Feld(satz.GetFeld(CUntFeld::Nummer));
        Feld(PeriodenName());
        for (const CUntFeld feld : {CUntFeld::Gruppe, CUntFeld::Fach, CUntFeld::Lehrer, CUntFeld::Klasse, CUntFeld::Raum}) {
            Feld(satz.GetFeld(feld));
        }
        Feld(std::to_string(zwoelftel / kUnioZwoelftel));
        Feld(satz.GetFeld(CUntFeld::SchuelerMax));
        break;
    }
    case kImExUntFolg:
        if (!satz.GetFeld(CUntFolgeFeld::Art).starts_with('2')) return 1;
        Feld("BD");
        Feld(satz.GetFeld(CUntFolgeFeld::Name));
        Feld(satz.GetFeld(CUntFolgeFeld::Einstellung));
        Feld(PeriodenName());
        Feld(satz.GetFeld(CUntFolgeFeld::Unterricht));
        std::replace(m_strZeile.begin(), m_strZeile.end(), '~', '\t');
        break;
    case kImExKurswahl: {
        Feld("KW");
        Feld(satz.GetFeld(CElFeld::Name));
        Feld(PeriodenName());
        Feld(satz.GetFeld(CKursWahlFeld::Kurs));
        Feld(satz.GetFeld(CKursWahlFeld::Fach));
        for (int leer = 0; leer < 3; ++leer) Feld({});
        // The pairs of both lists, as far as the shorter one goes, then one
        // empty field.
        const std::vector<std::string> erste = UnioListe(satz.GetFeld(CKursWahlFeld::AltKurse));
        const std::vector<std::string> zweite = UnioListe(satz.GetFeld(CKursWahlFeld::AltFaecher));
        std::string paare;
        for (std::size_t i = 0; i < std::min(erste.size(), zweite.size()); ++i) paare += erste[i] + '~' + zweite[i] + '~';
        Feld(paare);
        std::replace(m_strZeile.begin(), m_strZeile.end(), '~', '\t');
        break;
    }
    default: return 1;
    }
    return ZeileSchreiben();
}

int CImExUnio::WriteSchluss()
{
    m_strZeile.clear();
    Feld("AA61");
    Feld(TheDaten().m_strKopfText);
    if (const int ergebnis = ZeileSchreiben(); ergebnis < 0) return ergebnis;
    m_strZeile.clear();
    Feld("EOF");
    Feld(PruefText(m_strZeit, m_nSumme));
    return WriteLine(m_strZeile);
}

void CImExUnio::InfoZeigen(const std::string& tag)
{
    if (tag == m_strLetzterTag) return;
    m_strLetzterTag = tag;
    if (m_Info) m_Info(unio::InfoText(tag));
}

int CImExUnio::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    satz.SpaltenVergessen();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    const std::string tag = Spalte(1);
    if (tag == kUnioKopfTag) m_strZeit = Spalte(2);
    // A file begins with its header line.
    if (m_strZeit.empty()) return -1;
    if (m_bPruefLauf && tag != "EOF") {
        m_nSumme = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_nSumme) +
                                             static_cast<std::uint32_t>(ZeichenSumme(m_strZeile)));
        return 1;
    }
    int ergebnis = 1;
    if (tag == "PE" || tag == "PS") {
        // Each period's block names the elements again.
        if (tag == "PS") SchluesselVergessen();
        ergebnis = LesePeriode(tag);
    } else if (tag == "UN") {
        if (ZahlPruefen(9, Spalte(9)) < 0) return -1;
        satz.AddOptions(CImExSatz::kOptListen);
        satz.SetSatzArt(kImExUntZeile);
        satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
        satz.SetFeldAusSpalte(CUntFeld::Nummer, Spalte(2), 2);
        int spalte = 4;
        for (const CUntFeld feld : {CUntFeld::Gruppe, CUntFeld::Fach, CUntFeld::Lehrer, CUntFeld::Klasse, CUntFeld::Raum,
                                   CUntFeld::Wochenstunden, CUntFeld::SchuelerMax}) {
            satz.SetFeldAusSpalte(feld, Spalte(spalte), spalte);
            ++spalte;
        }
        ergebnis = 0;
    } else if (tag == "BD") {
        if (ElementSchluesselPruefen(kImExUntFolg, 2, Spalte(2)) < 0) return -1;
        satz.AddOptions(CImExSatz::kOptListen);
        satz.SetSatzArt(kImExUntFolg);
        satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
        satz.SetFeld(CUntFolgeFeld::Name, Spalte(2));
        satz.SetFeld(CUntFolgeFeld::Einstellung, Spalte(3));
        satz.SetFeld(CUntFolgeFeld::Art, "2");
        satz.SetFeld(CUntFolgeFeld::Unterricht, UnioVerbunden(UnioRestFelder(*this, 5)));
        ergebnis = 0;
    } else if (tag == "KW") {
        satz.AddOptions(0x80);
        satz.SetSatzArt(kImExKurswahl);
        satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
        satz.SetFeld(CElFeld::Name, Spalte(2));
        satz.SetFeld(CKursWahlFeld::Kurs, Spalte(4));
        satz.SetFeld(CKursWahlFeld::Fach, Spalte(5));
        std::vector<std::string> erste;
        std::vector<std::string> zweite;
        const std::vector<std::string> paare = UnioRestFelder(*this, 9);
        for (std::size_t i = 0; i < paare.size(); ++i) (i % 2 == 0 ? erste : zweite).push_back(paare[i]);
        if (!erste.empty() && !zweite.empty()) {
            satz.SetFeld(CKursWahlFeld::AltKurse, UnioVerbunden(erste));
            satz.SetFeld(CKursWahlFeld::AltFaecher, UnioVerbunden(zweite));
        }
        ergebnis = 0;
    } else if (tag == "AA61") {
        TheDaten().m_strKopfText = Spalte(2);
        satz.Reset();
    } else if (tag == "EOF") {
        if (m_bPruefLauf) {
            ergebnis = LesePruefung();
            if (ergebnis < 0) return ergebnis;
        }
        satz.Reset();
        return 1;
    } else if (std::ranges::any_of(kUnioElemente, [&tag](const SElementTag& e) { return e.tag == tag; })) {
        ergebnis = LeseElement(satz, tag);
    } else {
        satz.Reset();
        return 1;
    }
    if (ergebnis >= 0) InfoZeigen(tag);
    return ergebnis;
}

int CImExUnio::LesePeriode(const std::string& tag)
{
    CPeriode* periode = UnioPeriodeNamens(Spalte(2));
    if (periode == nullptr) return -1;
    if (tag == "PE") {
        // The import never creates or changes periods: the line must match.
        if (Spalte(3) != UnioDatumText(periode->m_Von) || Spalte(4) != UnioDatumText(periode->m_Bis)) return -1;
        return 1;
    }
    CPeriodenVerw& verw = ThePeriodenVerw();
    const int index = verw.IndexOf(periode);
    if (index != verw.m_nAktivIndex) verw.SetAktivePeriode(index);
    m_pPeriode = periode;
    return 1;
}

int CImExUnio::LeseElement(CImExSatz& satz, const std::string& tag)
{
    const auto* eintrag = std::ranges::find_if(kUnioElemente, [&tag](const SElementTag& e) { return e.tag == tag; });
    // One line per element of the block, named by its key.
    if (ElementSchluesselPruefen(eintrag->art, 2, Spalte(2)) < 0) return -1;
    satz.SetSatzArt(eintrag->art);
    satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, Spalte(2));
    if (eintrag->art == kImExFach) {
        satz.SetFeld(CFaFeld::Alias, Spalte(3));
    } else if (eintrag->art == kImExStudent) {
        satz.SetFeld(CElFeld::Langname, Spalte(3));
        satz.SetFeld(CStudentFeld::Vorname, Spalte(4));
        // Only the first character counts, and its case.
        const std::string geschlecht = Spalte(5);
        if (geschlecht.starts_with('F')) satz.SetFeld(CStudentFeld::Geschlecht, "1");
        if (geschlecht.starts_with('M')) satz.SetFeld(CStudentFeld::Geschlecht, "2");
        satz.SetFeld(CStudentFeld::IdNummer, Spalte(6));
        satz.SetFeld(CStudentFeld::Klasse, Spalte(7));
    } else if (eintrag->art == kImExGruppe) {
        // The long name; a group's record carries no room.
        satz.SetFeld(CFerienFeld::Langname, Spalte(3));
    }
    return 0;
}

int CImExUnio::LesePruefung()
{
    m_bEofGesehen = true;
    const std::string entmischt = UnmixText(Spalte(2), MixKey(m_strZeit));
    return entmischt == SummenText(m_nSumme) ? 0 : -999;
}

namespace unio {

std::string InfoText(std::string_view tag)
{
    const auto* eintrag = std::ranges::find_if(kUnioTags, [tag](const SUnioTag& t) { return t.tag == tag; });
    return eintrag != kUnioTags.end() ? LinguaText(eintrag->text, eintrag->zeile) : std::string();
}

}  // namespace unio
