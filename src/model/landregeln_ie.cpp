#include "model/landregeln_ie.h"

#include <algorithm>
#include <array>
#include <memory>

#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/landregeln_hinweis.h"
#include "model/landregeln_pruefziffern.h"
#include "model/le.h"
#include "model/unt.h"

namespace {

constexpr std::array<CPostZeile, 21> kPosten{{
    {"", "<no entry>"},
    {"P", "Principal"},
    {"VP", "Vice Principal"},
    {"GA", "Grade A"},
    {"GB", "Grade B"},
    {"SBP", "Super B Post"},
    {"-", "No Post of Responsibility"},
    {"PPE", "Principal Pers.Ent."},
    {"VPPE", "Vice Principal Pers.Ent."},
    {"GAPE", "Grade A Pers.Ent."},
    {"GBPE", "Grade B Pers.Ent."},
    {"DP", "Deputy Principal"},
    {"DPPE", "Deputy Principal Pers.Ent."},
    {"AP", "Assistant Principal"},
    {"APPE", "Assistant Principal Pers.Ent."},
    {"SD", "Special Duties"},
    {"SDPE", "Special Duties Pers.Ent."},
    {"DAE", "Director - Adult Education"},
    {"DAEPE", "Director - Adult Education Pers.Ent."},
    {"APAE", "Assistant Principal - Adult Education"},
    {"SDAE", "Special Duties - Adult Education"},
}};

constexpr int kKategorieLehrer = 3;
constexpr int kKategorieFach = 5;

bool HatMerkmal(const CElement& element, char a, char b)
{
    const auto& merkmale = element.m_aMerkmale;
    return std::any_of(merkmale.begin(), merkmale.end(), [a, b](std::uint8_t m) { return m == a || m == b; });
}

bool Zwischen1Und999(int nr) { return nr >= 1 && nr <= 999; }

bool OhnePpsErlaubt(std::string_view status) { return status == "V" || status == "OA"; }

void Hinweis(CRegelHinweisListe& liste, int kategorie, int code, CElement& element, CRegelHinweis::Wert wert = 0)
{
    liste.Add(std::make_unique<CRegelHinweis>(kategorie, code, nullptr, &element, wert));
}

}  // namespace

std::span<const CPostZeile> PostenIE() { return kPosten; }

int FindPostIE(std::string_view code)
{
    for (std::size_t i = 0; i < kPosten.size(); ++i) {
        if (GleichOhneFall(kPosten[i].code, code)) return static_cast<int>(i);
    }
    return -1;
}

CLeAngabenIE LeAngabenIE(const CLe& le)
{
    // The teacher record keeps the Irish values in fields it has: the post
    // code in the title, the school numbers in the home-school text and
    // the PPS number in the third name text.
    return {le.m_strPersonalNr, le.m_strStatus, le.m_strVorname, le.m_strTitel, le.m_strStammschule, le.m_strText};
}

int LeReferenzNr(CLe& le)
{
    const CAlias* alias = FindAliasEl(&le, "", -1, 0);
    return alias != nullptr && !alias->m_strName.empty() ? FuehrendeZahl(alias->m_strName) : -1;
}

int GetFachCodeIE(CFa& fa)
{
    const CAlias* alias = FindAliasEl(&fa, "", -1, 0);
    return FuehrendeZahl(alias != nullptr && !alias->m_strName.empty() ? alias->m_strName : fa.m_strName);
}

bool IsNonClassContact(const CUnt& unt)
{
    return !unt.m_apFa.empty() && unt.m_apFa.front() != nullptr && HatMerkmal(*unt.m_apFa.front(), 'N', 'n');
}

void CheckLehrerIE(CRegelHinweisListe& liste, CLe& le)
{
    const CLeAngabenIE angaben = LeAngabenIE(le);
    const std::string& schulNr = TheDaten().m_strSchulNummer;
    if (le.m_strLangname.empty()) Hinweis(liste, kKategorieLehrer, 11, le);
    if (FuehrendeZahl(le.m_strLangname) > 0) Hinweis(liste, kKategorieLehrer, 29, le);
    if (angaben.vorname.empty()) Hinweis(liste, kKategorieLehrer, 28, le);
    const int referenz = LeReferenzNr(le);
    if (referenz == -1) {
        Hinweis(liste, kKategorieLehrer, 22, le);
    } else if (!Zwischen1Und999(referenz)) {
        Hinweis(liste, kKategorieLehrer, 23, le);
    }
    const bool persNrGueltig = !angaben.personalNr.empty() && CheckPersNrIESchule(angaben.personalNr, schulNr);
    if (!angaben.personalNr.empty() && !persNrGueltig) Hinweis(liste, kKategorieLehrer, 14, le);
    const bool ppsGueltig = !angaben.pps.empty() && CheckPpsNr(angaben.pps);
    if (!angaben.pps.empty() && !ppsGueltig) Hinweis(liste, kKategorieLehrer, 15, le);
    if (angaben.pps.empty() && !OhnePpsErlaubt(angaben.status)) Hinweis(liste, kKategorieLehrer, 19, le);

    const bool referenzGueltig = Zwischen1Und999(referenz);
    if (referenzGueltig || persNrGueltig || ppsGueltig) {
        for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
            if (element.get() == &le || element->IsGeloescht()) continue;
            auto& anderer = static_cast<CLe&>(*element);
            const CLeAngabenIE andere = LeAngabenIE(anderer);
            if (referenzGueltig && LeReferenzNr(anderer) == referenz)
                Hinweis(liste, kKategorieLehrer, 25, le, &anderer);
            if (persNrGueltig && andere.personalNr == angaben.personalNr)
                Hinweis(liste, kKategorieLehrer, 16, le, &anderer);
            if (ppsGueltig && andere.pps == angaben.pps) Hinweis(liste, kKategorieLehrer, 17, le, &anderer);
        }
    }

    if ((le.m_nLeFlagsA & (CLe::kMaennlich | CLe::kWeiblich)) == 0) Hinweis(liste, kKategorieLehrer, 12, le);
    if (FindPostIE(angaben.post) < 1) Hinweis(liste, kKategorieLehrer, 13, le);
    const int status = CheckStatusIE(angaben.status);
    if (status == 1) Hinweis(liste, kKategorieLehrer, 24, le);
    if (status == 2) Hinweis(liste, kKategorieLehrer, 20, le);
    if (CheckRollNrListe(angaben.schulNrn) != 0) Hinweis(liste, kKategorieLehrer, 21, le);
}

void CheckFaecherIE(CRegelHinweisListe& liste, IFachCodeListeIE& stammliste)
{
    for (const auto& element : TheDaten().GetListe('F')->Elemente()) {
        if (element->IsGeloescht()) continue;
        auto& fa = static_cast<CFa&>(*element);
        const int code = GetFachCodeIE(fa);
        if (HatMerkmal(fa, 'N', 'n')) {
            if (Zwischen1Und999(code)) Hinweis(liste, kKategorieFach, 27, fa);
            stammliste.CheckNichtKlassenFach(liste, fa, code);
        } else if (HatMerkmal(fa, 'Q', 'q')) {
            if (Zwischen1Und999(code)) Hinweis(liste, kKategorieFach, 35, fa);
        } else if (code >= 1) {
            stammliste.CheckKlassenFach(liste, fa, code);
        }
    }
}
