// An absence in the data file: the "0A" record, the values fixed after
// reading and the school-year clamp.

#include "substitution/absenz.h"

#include <algorithm>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/kennbuchstaben.h"
#include "base/schuljahrbasis.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/zeitraster.h"
#include "substitution/abszeitraum.h"
#include "substitution/tavero.h"

namespace {

constexpr int kAbsSatzBreite = 383;
constexpr int kAbsErstesKomma = 3;

enum AbsenzFeld : int {
    kAbsNummer = 1,
    kAbsArt,
    kAbsElement,
    kAbsVon,
    kAbsBis,
    kAbsGrund,
    kAbsText,
    kAbsStundeVon,
    kAbsStundeBis,
    kAbsZeitraum,
    kAbsVeranst,
    kAbsLeer,
    kAbsBuchstaben,
};

// Under school type 1 a three-character reason beginning with '1' is the
// reason "0" and its last two characters.
std::string GrundName(std::string name)
{
    if (TheDaten().GetSchulart() == 1 && name.size() == 3 && name[0] == '1') name[0] = '0';
    return name;
}

}  // namespace

std::unique_ptr<CAbsenz> CAbsenz::CAbsenzFromRecord(std::string_view line)
{
    auto absenz = std::make_unique<CAbsenz>();
    CAbsenz& a = *absenz;
    // A stored absence: neither new nor marked.
    a.m_nStatus = 0;
    a.m_nMarken = 0;
    a.m_nStundeVon = a.m_nStundeBis = 0;
    const CFeldZeile felder(line);
    CTavero& tavero = TheTavero();

    a.m_nNummer = felder.IntFeld(kAbsNummer);
    const bool import = (tavero.m_Flags2 & CTavero::kLaden) != 0 && (tavero.m_Flags2 & CTavero::kImport) != 0;
    if (import && a.m_nNummer > 0 && tavero.GetAbsenz(a.m_nNummer) != nullptr) {
        const int gelesen = a.m_nNummer;
        a.m_nNummer = tavero.NeueAbsenzNr();
        tavero.m_Umnummerung[gelesen] = a.m_nNummer;
    }
    const std::string art = felder.Feld(kAbsArt);
    const std::string name = felder.Feld(kAbsElement);
    felder.DatumFeld(kAbsVon, a.m_Von);
    felder.DatumFeld(kAbsBis, a.m_Bis);
    if (CElListe* liste = art.empty() ? nullptr : TheDaten().GetListe(art[0]); liste != nullptr && !name.empty()) {
        a.m_pElement = liste->FindByNameAmDatum(name, a.m_Von, CElListe::kNameMeldung);
    }
    if (const std::string grund = GrundName(felder.Feld(kAbsGrund)); !grund.empty()) {
        if (CElListe* gruende = TheDaten().GetListe('W')) {
            a.m_pGrund = dynamic_cast<CAbsenzGrund*>(gruende->FindByName(grund, CElListe::kNameStill));
        }
    }
    a.m_strText = felder.Feld(kAbsText);
    a.m_nStundeVon = felder.IntFeld(kAbsStundeVon);
    a.m_nStundeBis = felder.IntFeld(kAbsStundeBis);
    a.m_nZeitraumNr = felder.IntFeld(kAbsZeitraum);
    a.m_pZeitraum = tavero.GetAbsZeitraum(a.m_nZeitraumNr);
    a.m_nVeranstNr = felder.IntFeld(kAbsVeranst);
    a.CheckSchuljahr();
    a.ReadFlagLetters(felder.Feld(kAbsBuchstaben));
    a.Normalize();
    return absenz;
}

void CAbsenz::Normalize()
{
    CTavero& tavero = TheTavero();
    if (m_nNummer > tavero.m_nMaxAbsenz && m_nNummer < kOhneNummer) tavero.m_nMaxAbsenz = m_nNummer;
    if (m_nNummer == 0) m_nNummer = kOhneNummer;
    const int stunden = StundenProTag();
    if (m_nStundeVon <= 0) m_nStundeVon = 1;
    if (m_nStundeBis <= 0 || m_nStundeBis > stunden) m_nStundeBis = stunden;
    if (m_nVeranstNr > 0) {
        m_nZeitraumNr = 0;
        m_pZeitraum = nullptr;
    }
    CheckSchuljahr();
}

void CAbsenz::CheckSchuljahr()
{
    if (m_pZeitraum != nullptr) {
        SetFlag(m_pZeitraum->m_nArt2 != 0 ? kZeitraumZweit : kZeitraum, true);
    } else if (m_nZeitraumNr > 0) {
        SetFlag(kZeitraum, true);
    }
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.GetBeginn().GetTag();
    const int ende = sj.GetEnde().GetTag();
    if (m_Von.GetTag() > ende || m_Bis.GetTag() < beginn) SetFlag(kGeloescht, true);
    if (!IsGeloescht()) {
        if (m_Von.GetTag() < beginn) m_Von = CDatum::FromTag(beginn);
        if (m_Bis.GetTag() > ende) m_Bis = CDatum::FromTag(ende);
    }
    if ((TheTavero().m_Flags2 & CTavero::kImport) != 0) SetMarke(kImportiert, true);
}

bool CAbsenz::IsWritable()
{
    CTavero& tavero = TheTavero();
    tavero.m_pAktAbsenz = this;
    // Gap: no rule says what sets the writer's switches that leave period
    // data out, so they are never set.
    if ((tavero.m_Flags2 & CTavero::kLaden) != 0) return false;
    if (m_pElement == nullptr || m_pElement->IsGeloescht() || IsGeloescht()) return false;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.GetBeginn().GetTag();
    const int ende = sj.GetEnde().GetTag();
    if (m_Von.GetTag() > ende || m_Bis.GetTag() < beginn) return false;
    if (m_Von.GetTag() < beginn) m_Von = CDatum::FromTag(beginn);
    if (m_Bis.GetTag() > ende) m_Bis = CDatum::FromTag(ende);
    return true;
}

void CAbsenz::WriteFlagLetters(std::string& text) const
{
    AppendFlagLetter(text, 'U', (m_nMarken & kUeberlappung) != 0);
    AppendFlagLetter(text, 'K', (m_nMarken & kOhneTage) != 0);
}

void CAbsenz::ReadFlagLetters(std::string_view text)
{
    SetMarke(kUeberlappung, text.find('U') != std::string_view::npos);
    SetMarke(kOhneTage, text.find('K') != std::string_view::npos);
}

void CAbsenz::WriteRecord(CAsciZeilen& zeilen)
{
    if (!IsWritable()) return;
    const int zeile = zeilen.AddLine("0A", kAbsSatzBreite);
    int spalte = zeilen.PutFeld(zeile, kAbsErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nNummer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, std::string(1, m_pElement->m_cArt));
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_pElement->m_strName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_Von.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, m_Bis.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_pGrund != nullptr ? m_pGrund->m_strName : std::string());
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nStundeVon);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nStundeBis);
    // The number of a range not held stays as read.
    if (m_pZeitraum != nullptr) m_nZeitraumNr = m_pZeitraum->m_nNummer;
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nZeitraumNr);
    spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nVeranstNr);
    spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
    std::string buchstaben;
    WriteFlagLetters(buchstaben);
    zeilen.PutFeld(zeile, spalte, kPutText, buchstaben);
}
