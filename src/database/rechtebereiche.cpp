#include "database/rechtebereiche.h"

#include <algorithm>
#include <cstdlib>

#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "database/dbschool.h"
#include "database/dbsitzung.h"
#include "database/dbtabschool.h"
#include "database/dbtabstammlisten.h"
#include "database/dbtabterms.h"
#include "database/dbtabversion.h"
#include "database/dbusergroup.h"

namespace {

constexpr int kStufenText = 11616;  // "keine Rechte" ... "alle bearbeiten"
constexpr std::uint8_t kStufen[] = {0, 1, 3, 5, 7};

std::string OhneLeerzeichen(std::string_view text)
{
    std::string ergebnis(text);
    std::erase(ergebnis, ' ');
    return ergebnis;
}

// The items between the separators, empty ones included.
std::vector<std::string> Teile(std::string_view text, char trenner)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find(trenner, anfang);
        teile.emplace_back(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
        if (ende == std::string_view::npos) return teile;
        anfang = ende + 1;
    }
}

// The "," items of a list as numbers without sign.
std::vector<std::int32_t> Nummern(std::string_view text)
{
    std::vector<std::string> teile;
    SplitCommaList(teile, text);
    std::vector<std::int32_t> nummern;
    for (const std::string& teil : teile) nummern.push_back(std::abs(TextToInt(teil)));
    return nummern;
}

// The non-empty parts joined with ",", then normalised.
std::string Verbinden(const std::vector<std::string>& teile)
{
    std::string text;
    for (const std::string& teil : teile) {
        if (teil.empty()) continue;
        if (!text.empty()) text += ",";
        text += teil;
    }
    return NormaliseList(text, ',');
}

}  // namespace

void SplitTildeList(std::string_view text, std::vector<std::string>& liste)
{
    liste = Teile(OhneLeerzeichen(text), '~');
}

std::string NormaliseList(std::string_view text, char trenner)
{
    const std::string ohne = OhneLeerzeichen(text);
    if (ohne.empty()) return ohne;
    std::vector<std::string> einmal;
    for (std::string& teil : Teile(ohne, trenner)) {
        if (std::find(einmal.begin(), einmal.end(), teil) == einmal.end()) einmal.push_back(std::move(teil));
    }
    std::string ergebnis;
    for (std::size_t i = 0; i < einmal.size(); ++i) {
        if (i > 0) ergebnis += trenner;
        ergebnis += einmal[i];
    }
    return ergebnis;
}

void SplitCommaList(std::vector<std::string>& liste, std::string_view text)
{
    if (text.empty()) return;
    for (std::string& teil : Teile(text, ',')) {
        if (teil.empty()) return;
        liste.push_back(std::move(teil));
    }
}

// ---- CRechteBereiche ----------------------------------------------------------

void CRechteBereiche::FromGroup(const CDbUserGroup& gruppe)
{
    SplitTildeList(gruppe.m_Schools, m_aListen[kSchulen]);
    SplitTildeList(gruppe.m_SchoolYears, m_aListen[kSchuljahre]);
    SplitTildeList(gruppe.m_Versions, m_aListen[kVersionen]);
    SplitTildeList(gruppe.m_TermNames, m_aListen[kPerioden]);
    SplitTildeList(gruppe.m_Department, m_aListen[kAbteilungen]);
}

std::string_view CRechteBereiche::Eintrag(int spalte, int zeile) const
{
    const auto& liste = m_aListen[static_cast<std::size_t>(spalte)];
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= liste.size()) return {};
    return liste[static_cast<std::size_t>(zeile)];
}

void CRechteBereiche::ToGroup(CDbUserGroup& gruppe) const
{
    std::array<std::string, kSpalten> spalten;
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        for (int zeile = 0; zeile < GetZeilen(); ++zeile) {
            if (zeile > 0) spalten[static_cast<std::size_t>(spalte)] += "~";
            spalten[static_cast<std::size_t>(spalte)] += Eintrag(spalte, zeile);
        }
    }
    gruppe.m_Schools = spalten[kSchulen];
    gruppe.m_SchoolYears = spalten[kSchuljahre];
    gruppe.m_Versions = spalten[kVersionen];
    gruppe.m_TermNames = spalten[kPerioden];
    gruppe.m_Department = spalten[kAbteilungen];
}

void CRechteBereiche::DeleteZeile(int zeile)
{
    for (auto& liste : m_aListen) {
        if (zeile >= 0 && static_cast<std::size_t>(zeile) < liste.size()) liste.erase(liste.begin() + zeile);
    }
}

bool CRechteBereiche::IsDuplicateZeile(int zeile) const
{
    for (int andere = 0; andere < GetZeilen(); ++andere) {
        if (andere == zeile) continue;
        bool gleich = true;
        for (int spalte = 0; spalte < kSpalten && gleich; ++spalte) gleich = Eintrag(spalte, andere) == Eintrag(spalte, zeile);
        if (gleich) return true;
    }
    return false;
}

// ---- complete lists ---------------------------------------------------------------

std::array<std::string, CRechteBereiche::kSpalten> ExpandAll(const CDbSitzung& sitzung, const CRechteBereiche& bereiche,
                                                             int zeile)
{
    using B = CRechteBereiche;
    std::array<std::string, B::kSpalten> voll;
    std::vector<std::string> teile;
    for (const CDbSchool& schule : sitzung.SchoolTab().m_aSchools) teile.push_back(std::to_string(schule.m_SCHOOL_ID));
    voll[B::kSchulen] = Verbinden(teile);
    const auto eintragOder = [&](int spalte) {
        const std::string_view eintrag = bereiche.Eintrag(spalte, zeile);
        return eintrag.empty() ? voll[static_cast<std::size_t>(spalte)] : std::string(eintrag);
    };

    const std::vector<std::int32_t> schulen = Nummern(eintragOder(B::kSchulen));
    teile.clear();
    for (const std::int32_t schule : schulen) teile.push_back(sitzung.SchoolYearTab().GetYearList(schule));
    voll[B::kSchuljahre] = Verbinden(teile);

    const std::vector<std::int32_t> jahre = Nummern(eintragOder(B::kSchuljahre));
    teile.clear();
    for (const std::int32_t schule : schulen) {
        for (const std::int32_t jahr : jahre) teile.push_back(sitzung.VersionTab().GetVersionList(schule, jahr));
    }
    voll[B::kVersionen] = Verbinden(teile);

    const std::vector<std::int32_t> versionen = Nummern(eintragOder(B::kVersionen));
    const auto* terms = dynamic_cast<const CDbTabTerms*>(sitzung.FindTab(CDbSitzung::kTermsCode));
    const auto* abteilungen = dynamic_cast<const CDbTabDepartment*>(sitzung.FindTab(CDbTabStamm::kCodeAbteilung));
    std::vector<std::string> perioden;
    teile.clear();
    for (const std::int32_t schule : schulen) {
        for (const std::int32_t jahr : jahre) {
            for (const std::int32_t version : versionen) {
                if (terms != nullptr) perioden.push_back(terms->GetNameList(schule, jahr, version));
                if (abteilungen != nullptr) teile.push_back(abteilungen->GetNameList(schule, jahr, version));
            }
        }
    }
    voll[B::kPerioden] = Verbinden(perioden);
    voll[B::kAbteilungen] = Verbinden(teile);
    return voll;
}

bool IsCompleteList(std::string_view vollstaendig, std::string_view text)
{
    if (text == vollstaendig) return true;
    std::vector<std::string> alle;
    std::vector<std::string> getippt;
    SplitCommaList(alle, vollstaendig);
    SplitCommaList(getippt, text);
    if (alle.size() != getippt.size()) return false;
    return std::all_of(alle.begin(), alle.end(),
                       [&](const std::string& item) { return std::find(getippt.begin(), getippt.end(), item) != getippt.end(); });
}

// ---- rights texts ---------------------------------------------------------------------

std::string LevelText(std::uint8_t stufe)
{
    for (std::size_t i = 0; i < std::size(kStufen); ++i) {
        if (kStufen[i] == stufe) return LinguaText(kStufenText, static_cast<int>(i) + 1);
    }
    return LinguaText(kStufenText, 1);
}

std::uint8_t LevelFromText(std::string_view text)
{
    for (std::size_t i = 1; i < std::size(kStufen); ++i) {
        if (LinguaText(kStufenText, static_cast<int>(i) + 1) == text) return kStufen[i];
    }
    return 0;
}

std::int32_t NextGroupId(const std::vector<CDbUserGroup>& gruppen)
{
    std::int32_t hoechste = 1;
    for (const CDbUserGroup& gruppe : gruppen) hoechste = std::max(hoechste, gruppe.m_USER_GROUP_ID);
    return hoechste + 1;
}
