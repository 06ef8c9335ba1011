#include "interfaces/germany/stptransferzeile.h"

#include <algorithm>
#include <array>

#include "base/texttabelle.h"
#include "interfaces/germany/importstatus.h"
#include "interfaces/imexsatz.h"

namespace stptransfer {

namespace {

struct SKategorie {
    const char* tag;
    int text;
};

constexpr std::array kKategorien{
    SKategorie{"U0", 401701}, SKategorie{"R1", 401704}, SKategorie{"R2", 401704}, SKategorie{"A1", 401714},
    SKategorie{"S1", 401703}, SKategorie{"F1", 401705}, SKategorie{"F2", 401705}, SKategorie{"L1", 401706},
    SKategorie{"L2", 401706}, SKategorie{"L3", 401707}, SKategorie{"L4", 401706}, SKategorie{"L5", 401706},
    SKategorie{"T1", 401707}, SKategorie{"K1", 401708}, SKategorie{"K2", 401708}, SKategorie{"P1", 401709},
    SKategorie{"P2", 401709}, SKategorie{"U1", 401711}, SKategorie{"U6", 401711}, SKategorie{"U2", 401711},
    SKategorie{"U5", 401711},
};
constexpr int kUnbekannt = 401721;

}  // namespace

int KategorieText(std::string_view tag)
{
    const auto* it = std::ranges::find_if(kKategorien, [tag](const SKategorie& k) { return tag == k.tag; });
    return it != kKategorien.end() ? it->text : kUnbekannt;
}

void Schluessel(CImExSatz& satz, int modus, const std::string& text)
{
    satz.SetZeile(modus, text, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(0, text);
}

std::string KategorieAlsText(int nummer) { return LinguaText(nummer / 10, nummer % 10); }

void CFortschritt::Zeigen(const std::string& schluessel, int text)
{
    if (m_pStatus == nullptr) return;
    if (schluessel != m_strLetzter) {
        m_strLetzter = schluessel;
        m_pStatus->SetInfo(KategorieAlsText(text));
    }
    m_pStatus->SetZeilennummer(std::to_string(m_nZeile));
}

int CPlatzZaehler::Naechster(const std::string& schluessel)
{
    if (schluessel == m_strSchluessel) {
        ++m_nIndex;
    } else {
        m_strSchluessel = schluessel;
        m_nIndex = 0;
    }
    return m_nIndex;
}

}  // namespace stptransfer
