// A lesson's statistics text (text 3) and its statistics records. Austrian
// schools keep five code characters and further fields ("AT" and six blanks,
// the codes, then '{' fields), other schools a record keyed by country and
// region ("%6s  {" of country and region, then six '{' fields); French
// schools keep the text as it is.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/land.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "model/bundesland.h"
#include "model/dokumentaenderung.h"
#include "model/klammerfeld.h"
#include "model/unt.h"

namespace {

constexpr int kMeldungUngueltig = 40018;  // "Der Unterricht %d enthält ungültige AT-Daten !"
constexpr std::string_view kPraefixAT = "AT      ";
constexpr std::size_t kCodes = 5;
constexpr std::size_t kKurzAT = 6;     // shorter Austrian texts are invalid
constexpr std::size_t kKurzAllg = 8;   // shorter general texts are left alone
constexpr std::size_t kKlammerStelle = 5;  // a '{' here: the text holds no prefix
constexpr std::size_t kSchluessel = 6;     // country (2) and region (4)

// The '{' fields after the first one; a last part without its '{' counts
// when it is not empty.
std::vector<std::string> WeitereFelder(std::string_view text)
{
    std::vector<std::string> felder;
    for (std::size_t klammer = text.find(kKlammer); klammer != std::string_view::npos;) {
        text.remove_prefix(klammer + 1);
        klammer = text.find(kKlammer);
        if (klammer != std::string_view::npos || !text.empty()) felder.emplace_back(text.substr(0, klammer));
    }
    return felder;
}

void MeldeUngueltig(const CUnt& unt)
{
    ShowMeldungText(FormatLinguaText(kMeldungUngueltig, 1, unt.m_nNummer));
}

}  // namespace

void CUnt::BuildStatText()
{
    const std::string& land = GetLandKz();
    if (land == "AT") {
        if (m_pStatistikAT == nullptr) return;
        std::string text(m_pStatistikAT->m_acCodes.begin(), m_pStatistikAT->m_acCodes.end());
        text += kKlammer;
        for (const std::string& feld : m_pStatistikAT->m_astrFelder) AddKlammerFeld(text, feld);
        m_strText3 = std::string(kPraefixAT) + text;
        return;
    }
    if (land == "FR" || m_pStatistik == nullptr || !m_pStatistik->m_bDaten) return;
    char kopf[32];
    std::snprintf(kopf, sizeof kopf, "%6s  %c", (land + GetBundeslandKz()).c_str(), kKlammer);
    std::string text = kopf;
    for (const std::string& feld : m_pStatistik->m_astrFelder) AddKlammerFeld(text, feld);
    m_strText3 = text;
}

void CUnt::ParseStatText()
{
    const std::string& text = m_strText3;
    if (text.empty() || text.front() == kKlammer) return;
    if (GetLandKz() != "AT") {
        if (text.size() < kKurzAllg || text[kKlammerStelle] == kKlammer) return;
        if (m_pStatistik == nullptr) m_pStatistik = std::make_unique<CStatistik>();
        m_pStatistik->m_strSchluessel = text.substr(0, kSchluessel);
        for (std::size_t i = 0; i < m_pStatistik->m_astrFelder.size(); ++i) {
            m_pStatistik->m_astrFelder[i] = std::string(GetKlammerFeld(text, static_cast<int>(i) + 1));
        }
        m_pStatistik->m_bDaten = true;
        return;
    }
    if (text.size() < kKurzAT) {
        MeldeUngueltig(*this);
        m_strText3.clear();
        MarkDokumentGeaendert();
        return;
    }
    std::size_t stelle = 0;
    if (text[kKlammerStelle] != kKlammer) {
        if (text.compare(0, 2, "AT") != 0) return;
        stelle = kPraefixAT.size();
    }
    if (m_pStatistikAT == nullptr) m_pStatistikAT = std::make_unique<CStatistikAT>();
    const std::string_view codes = std::string_view(text).substr(std::min(stelle, text.size()), kCodes);
    if (codes.size() < kCodes || codes.find(kKlammer) != std::string_view::npos) {
        MeldeUngueltig(*this);
        return;
    }
    std::copy(codes.begin(), codes.end(), m_pStatistikAT->m_acCodes.begin());
    m_pStatistikAT->m_astrFelder = WeitereFelder(std::string_view(text).substr(stelle));
}
