#include "interfaces/germany/stptransferzeile.h"

#include <algorithm>
#include <array>

#include "base/texttabelle.h"
#include "model/sttfach.h"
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

// The lines that give one element each.
constexpr std::array kElementTags{
    SElementTag{"R1", kImExRaum},   SElementTag{"A1", kImExAbteilung}, SElementTag{"S1", kSatzBeschreibung},
    SElementTag{"F1", kImExFach},   SElementTag{"L1", kImExLehrer},    SElementTag{"T1", kSatzStTafel},
    SElementTag{"K1", kImExKlasse},
};

}  // namespace

int KategorieText(std::string_view tag)
{
    const auto* it = std::ranges::find_if(kKategorien, [tag](const SKategorie& k) { return tag == k.tag; });
    return it != kKategorien.end() ? it->text : kUnbekannt;
}

void Schluessel(CImExSatz& satz, int modus, const std::string& text)
{
    satz.SetZeile(modus, text, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CElFeld::Name, text);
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

std::string CStpTransferLeser::Q(int n) const
{
    std::string text;
    GetQuotedFeld(n, text);
    return text;
}

std::string CStpTransferLeser::P(int n) const
{
    std::string text;
    GetFeld(n, text);
    return text;
}

int CStpTransferLeser::Spalten() const { return static_cast<int>(std::ranges::count(m_strZeile, GetTrenner())) + 1; }

int CStpTransferLeser::Anzahl(int n) const { return std::min(AtoiText(P(n)), Spalten()); }

int CStpTransferLeser::ZeilenInhaltPruefen(std::string_view tag, int spalte, int stundenSpalte)
{
    if (tag == "U1") return ZahlPruefen(stundenSpalte, Q(stundenSpalte));
    // Further data of a subject the file names by the key of its "F1" line.
    if (tag == "F2") return SchluesselPruefen(spalte, Q(spalte));
    return ElementSchluesselPruefen(stptransfer::kElementTags, tag, spalte, Q(spalte));
}

int CStpTransferLeser::LeseLehrbefaehigungen(CImExSatz& satz, int schluessel)
{
    satz.SetSatzArt(stptransfer::kSatzLehrbefaehigung);
    stptransfer::Schluessel(satz, 0, Q(schluessel));
    const int anzahl = Anzahl(schluessel + 1);
    for (int i = 0; i < anzahl; ++i) {
        satz.SetFeld(CLbefFeld::Fach, P(schluessel + 2 + i));
        Dispatch(satz);
    }
    return 1;
}

void CStpTransferLeser::LeseLehrerListe(CImExSatz& satz)
{
    satz.SetSatzArt(kImExLehrer);
    stptransfer::Schluessel(satz, 0, Q(3));
    std::string liste;
    const int anzahl = Anzahl(4);
    for (int i = 0; i < anzahl; ++i) liste += P(5 + i) + "~";
    satz.SetFeld(CLeFeld::Abteilungen, liste);
}

void CStpTransferLeser::LeseStTafelZeilen(CImExSatz& satz, int anzahl, int breite, int stundenVersatz)
{
    const int zeilen = Anzahl(anzahl);
    for (int k = 0; k < zeilen; ++k) {
        const int spalte = anzahl + 1 + k * breite;
        satz.SetFeld(CStTafelFeld::Fach, Q(spalte));
        const std::string stunden = P(spalte + stundenVersatz);
        satz.SetFeld(CStTafelFeld::WochenMin, stunden);
        satz.SetFeld(CStTafelFeld::WochenMax, stunden);
        Dispatch(satz);
    }
}

void CStpTransferLeser::LesePlatzSchluessel(CImExSatz& satz)
{
    satz.SetSatzArt(stptransfer::kSatzPlatzierung);
    const std::string schluessel = P(2);
    stptransfer::Schluessel(satz, 1, schluessel);
    satz.SetSubPositionen(m_PlatzZaehler.Naechster(schluessel), satz.GetSub2(), satz.GetSub3());
}
