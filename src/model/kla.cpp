#include "model/kla.h"

#include "base/schuljahrbasis.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/detail/elementlink.h"
#include "model/le.h"
#include "model/sttafel.h"

CKla::CKla() { CKla::Reset(); }

CKla::CKla(const CKla& quelle) : CKla() { CKla::CopyFrom(quelle, 0); }

void CKla::ClearBlock()
{
    m_nKlaFlagsA = 0;
    m_nKlaFlagsB = 0;
    m_nKlaFlagsC = 0;
    m_nHfFolgeMax = 0;
    m_nHfTagMax = 0;
    m_cKlGruppe = 0;
    m_nJahrgang = 0;
    m_aPlanZaehler.fill(0);
    m_nHfZeitMax = 0;
    m_nPausenMax = 0;
    m_nMaennlich = 0;
    m_nWeiblich = 0;
    m_pStTafel = nullptr;
    m_pGruppenTabelle = nullptr;
    m_pAbt = nullptr;
}

void CKla::CopyBlock(const CKla& quelle)
{
    m_nKlaFlagsA = quelle.m_nKlaFlagsA;
    m_nKlaFlagsB = quelle.m_nKlaFlagsB;
    m_nKlaFlagsC = quelle.m_nKlaFlagsC;
    m_nHfFolgeMax = quelle.m_nHfFolgeMax;
    m_nHfTagMax = quelle.m_nHfTagMax;
    m_cKlGruppe = quelle.m_cKlGruppe;
    m_nJahrgang = quelle.m_nJahrgang;
    m_aPlanZaehler = quelle.m_aPlanZaehler;
    m_nHfZeitMax = quelle.m_nHfZeitMax;
    m_nPausenMax = quelle.m_nPausenMax;
    m_nMaennlich = quelle.m_nMaennlich;
    m_nWeiblich = quelle.m_nWeiblich;
    m_pStTafel = quelle.m_pStTafel;
    m_pGruppenTabelle = quelle.m_pGruppenTabelle;
    m_pAbt = quelle.m_pAbt;
}

void CKla::Reset()
{
    ClearBlock();
    m_apFachTagZaehler.clear();
    m_cArt = 'K';
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    m_DatumVon = schuljahr.m_Beginn;
    m_DatumBis = schuljahr.m_Ende;
    m_strHauptklasse.clear();
    m_strAbtName.clear();
    m_nKlaFlagsA = kBisLeer | kVonLeer | kHfFolgeLeer | kHfTagLeer | kMaennlichLeer | kWeiblichLeer;
    m_nKlaFlagsB = kJahrgangLeer | kHfZeitLeer | kPausenLeer;
    m_nHfFolgeMax = kKeineGrenze;
    m_nHfTagMax = kKeineGrenze;
    m_nHfZeitMax = kGanzerTag;
}

void CKla::ClearData()
{
    CKlaLe::ClearData();
    m_apFachTagZaehler.clear();
}

void CKla::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    CKlaLe::CopyFrom(source, flags | 1);
    const auto* quelle = dynamic_cast<const CKla*>(&source);
    if (quelle == nullptr) return;
    m_aZeitrasterFlags = quelle->m_aZeitrasterFlags;
    m_apFachTagZaehler.clear();
    m_strVorjahrName = quelle->m_strVorjahrName;
    m_strStTafelName = quelle->m_strStTafelName;
    m_strHauptklasse = quelle->m_strHauptklasse;
    m_strKlassenlehrer = quelle->m_strKlassenlehrer;
    m_DatumVon = quelle->m_DatumVon;
    m_DatumBis = quelle->m_DatumBis;
    m_strAbtName = quelle->m_strAbtName;
    m_strStammschule = quelle->m_strStammschule;
    CopyBlock(*quelle);
}

bool CKla::IsEqual(const CElement& other) const
{
    if (!CKlaLe::IsEqual(other)) return false;
    if (IsGeloescht() && other.IsGeloescht()) return true;
    const auto* andere = dynamic_cast<const CKla*>(&other);
    if (andere == nullptr) return false;
    const CKla& o = *andere;
    if (m_strVorjahrName != o.m_strVorjahrName || m_DatumVon != o.m_DatumVon || m_DatumBis != o.m_DatumBis ||
        m_strHauptklasse != o.m_strHauptklasse || m_strKlassenlehrer != o.m_strKlassenlehrer || m_pAbt != o.m_pAbt ||
        m_strStammschule != o.m_strStammschule) {
        return false;
    }
    // Of the flag bytes only the letters P and F count.
    constexpr std::uint8_t kVergleichBitsA = kHohlstunden | kTeilzeit;
    if (((m_nKlaFlagsA ^ o.m_nKlaFlagsA) & kVergleichBitsA) != 0) return false;
    return m_nHfFolgeMax == o.m_nHfFolgeMax && m_nHfTagMax == o.m_nHfTagMax && m_cKlGruppe == o.m_cKlGruppe &&
           m_nJahrgang == o.m_nJahrgang && m_nHfZeitMax == o.m_nHfZeitMax && m_nPausenMax == o.m_nPausenMax &&
           m_nMaennlich == o.m_nMaennlich && m_nWeiblich == o.m_nWeiblich && m_pStTafel == o.m_pStTafel &&
           m_aZeitrasterFlags == o.m_aZeitrasterFlags;
}

bool CKla::IsInAbt(const CAbt* abt) const { return abt == nullptr || abt == m_pAbt; }

void CKla::ResolveRefs()
{
    CKlaLe::ResolveRefs();
    elementlink::NachName(m_pAbt, m_strAbtName, 'M', CElListe::kNameMeldung | CElListe::kNameMeldung2);
    elementlink::NachName(m_pStTafel, m_strStTafelName, 'S',
                          CElListe::kNameMeldung | CElListe::kNameMeldung2 | CElListe::kNameAnlegen);
}

void CKla::SetSPAbteilung(std::string_view name, CAbt* abt)
{
    m_strAbtName = name;
    if (abt != nullptr) m_pAbt = abt;
}

CKla& CKla::AssignCopy(const CElement& quelle)
{
    CopyFrom(quelle, 0);
    return *this;
}

int CKla::GetStTafelNr(const CKla* kla)
{
    if (kla == nullptr || kla->m_pStTafel == nullptr) return 0;
    return kla->m_pStTafel->GetNummer();
}

CLe* CKla::GetKlassenlehrer() const
{
    if (m_strKlassenlehrer.empty()) return nullptr;
    CElListe* lehrer = TheDaten().GetListe('L');
    return lehrer != nullptr ? dynamic_cast<CLe*>(lehrer->FindByName(m_strKlassenlehrer, 0)) : nullptr;
}

int CKla::GetKlassenlehrerNr() const
{
    CLe* lehrer = GetKlassenlehrer();
    return lehrer != nullptr ? lehrer->GetNummer() : 0;
}

namespace {

// Whether the comma-separated list holds the name as one of its entries.
bool KlaListeHatEintrag(std::string_view liste, std::string_view name)
{
    std::size_t anfang = 0;
    while (anfang <= liste.size()) {
        const std::size_t ende = std::min(liste.find(',', anfang), liste.size());
        if (liste.substr(anfang, ende - anfang) == name) return true;
        anfang = ende + 1;
    }
    return false;
}

}  // namespace

std::string CKla::GetHauptklasseEintrag(std::string_view name) const
{
    const std::string_view feld = m_strHauptklasse;
    if (feld.empty()) return {};
    if (feld.find(',') == std::string_view::npos) {
        return name.empty() || name == feld ? std::string(feld) : std::string();
    }
    if (name.empty()) return {};
    return KlaListeHatEintrag(feld, name) ? std::string(name) : std::string();
}

std::string CKla::GetGruppe(std::string_view name) const
{
    const std::string_view feld = m_strHauptklasse;
    if (name.empty()) return std::string(feld.substr(0, feld.find(',')));
    return KlaListeHatEintrag(feld, name) ? std::string(name) : std::string();
}
