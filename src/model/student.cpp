#include "model/student.h"

#include <algorithm>

#include "base/happ.h"
#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "model/elliste.h"
#include "model/schule.h"

namespace {

constexpr int kNurKlassenMitGruppe = 10143;  // "In dieses Feld dürfen nur Klassen mit Klassengruppe ..."
constexpr int kKurswahlenGehenVerloren = 10154;  // "Die Klasse wurde geändert, Kurswahlen gehen daher verloren:"

bool HatGruppenZiffer(const CKla* kla) { return kla != nullptr && kla->m_cKlGruppe >= '0' && kla->m_cKlGruppe <= '9'; }

}  // namespace

CStudentSchalter& TheStudentSchalter() { return TheSchule().Teil<CStudentSchalter>(); }

CStudent::CStudent() { CStudent::Reset(); }

CStudent::CStudent(const CStudent& quelle) : CStudent() { CStudent::CopyFrom(quelle, 0); }

CStudent::~CStudent() { ClearWahlen(kWahlenAlle | kWahlenKurseLassen); }

void CStudent::ClearStudentBlock()
{
    m_nStudentFlags = 0;
    m_pKlasse = nullptr;
    m_Geburtsdatum = CDatum();
    m_cOptimierung = 0;
}

void CStudent::Reset()
{
    ClearStudentBlock();
    m_cArt = 'T';
    m_nStudentFlags = kGeburtLeer;
}

void CStudent::ClearData()
{
    CKla::ClearData();
    m_apWahlen.clear();
    m_apWahlenPerioden.clear();
    m_apKlassen.clear();
}

void CStudent::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    CKla::CopyFrom(source, flags | 1);
    const auto* quelle = dynamic_cast<const CStudent*>(&source);
    if (quelle == nullptr) return;
    m_apWahlen = quelle->m_apWahlen;
    m_apWahlenPerioden = quelle->m_apWahlenPerioden;
    m_apKlassen = quelle->m_apKlassen;
    m_strVorname = quelle->m_strVorname;
    m_strIdNummer = quelle->m_strIdNummer;
    m_strEmail = quelle->m_strEmail;
    m_nStudentFlags = quelle->m_nStudentFlags;
    m_pKlasse = quelle->m_pKlasse;
    m_Geburtsdatum = quelle->m_Geburtsdatum;
    m_cOptimierung = quelle->m_cOptimierung;
}

bool CStudent::IsInAbt(const CAbt* abt) const
{
    if (abt == nullptr) return true;
    if (m_pKlasse != nullptr && m_pKlasse->m_pAbt == abt) return true;
    return std::any_of(m_apKlassen.begin(), m_apKlassen.end(),
                       [abt](const CKla* kla) { return kla != nullptr && kla->m_pAbt == abt; });
}

void CStudent::WriteFlagLetters(std::string& text) const
{
    CElement::WriteFlagLetters(text);
    AppendFlagLetter(text, 'M', (m_nStudentFlags & kMaennlich) != 0);
    AppendFlagLetter(text, 'W', (m_nStudentFlags & kWeiblich) != 0);
}

void CStudent::ReadFlagLetters(std::string_view text)
{
    // A student has the element's letters, not those of a class.
    CElement::ReadFlagLetters(text);
    m_nStudentFlags = static_cast<std::uint8_t>(m_nStudentFlags & ~(kMaennlich | kWeiblich));
    if (HasFlagLetter(text, 'M')) m_nStudentFlags |= kMaennlich;
    if (HasFlagLetter(text, 'W')) m_nStudentFlags |= kWeiblich;
}

bool CStudent::SetKlasse(CKla* kla)
{
    const std::string verloren = EntferneUngueltigeWahlen(kla, 1);
    if (!verloren.empty()) {
        if (ShowMeldung(kKurswahlenGehenVerloren, verloren, 0, {}, 0, MB_OKCANCEL) != IDOK) return false;
        EntferneUngueltigeWahlen(kla, 2);
    }
    m_pKlasse = kla;
    return true;
}

bool CStudent::PruefeWeitereKlassen()
{
    const auto ohneGruppe = [](const CKla* kla) { return !HatGruppenZiffer(kla); };
    const auto weg = std::remove_if(m_apKlassen.begin(), m_apKlassen.end(), ohneGruppe);
    if (weg == m_apKlassen.end()) return true;
    m_apKlassen.erase(weg, m_apKlassen.end());
    ShowMeldungKurz(kNurKlassenMitGruppe);
    return false;
}

void CStudent::UebernimmKlassenDaten()
{
    CKla* kla = m_pKlasse;
    if (kla == nullptr) return;
    if (TheStudentSchalter().m_bSulzUpdaten) {
        if ((m_nStudentFlags & kWeiblich) != 0) {
            ++kla->m_nWeiblich;
            kla->m_nKlaFlagsA = static_cast<std::uint8_t>(kla->m_nKlaFlagsA & ~kWeiblichLeer);
        } else {
            ++kla->m_nMaennlich;
            kla->m_nKlaFlagsA = static_cast<std::uint8_t>(kla->m_nKlaFlagsA & ~kMaennlichLeer);
        }
    }
    m_nKlaFlagsA = kla->m_nKlaFlagsA;
    m_nKlaFlagsB = kla->m_nKlaFlagsB;
    m_nKlaFlagsC = kla->m_nKlaFlagsC;
    m_nHfFolgeMax = kla->m_nHfFolgeMax;
    m_nHfTagMax = kla->m_nHfTagMax;
    m_cKlGruppe = kla->m_cKlGruppe;
    m_nJahrgang = kla->m_nJahrgang;
    m_nHfZeitMax = kla->m_nHfZeitMax;
    m_nPausenMax = kla->m_nPausenMax;
    m_nStpFlags = kla->m_nStpFlags;
    m_pAbt = kla->m_pAbt;
    m_nMinPause = kla->m_nMinPause;
    m_nGrenzFlags = kla->m_nGrenzFlags;
    m_nGrenzFlags2 = kla->m_nGrenzFlags2;
    m_nMittagMin = kla->m_nMittagMin;
    m_nMittagMax = kla->m_nMittagMax;
    m_nStdProTagMin = kla->m_nStdProTagMin;
    m_nStdProTagMax = kla->m_nStdProTagMax;
    m_nMinutenProTagMin = kla->m_nMinutenProTagMin;
    m_nMinutenProTagMax = kla->m_nMinutenProTagMax;
    m_nMittagMinutenMin = kla->m_nMittagMinutenMin;
    m_nMittagMinutenMax = kla->m_nMittagMinutenMax;
}

// Deleted students stay in the list with their mark; they are not counted.
void SulzUpdaten(CElListe& studenten)
{
    CStudentSchalter& schalter = TheStudentSchalter();
    for (const auto& element : studenten.Elemente()) {
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student == nullptr || student->IsGeloescht() || student->m_pKlasse == nullptr) continue;
        const CHApp* app = CHApp::Get();
        schalter.m_bSulzUpdaten = app != nullptr && app->GetSettingInt("EditSettings", "SulzUpdaten", 0, 1) != 0;
        if (schalter.m_bSulzUpdaten) {
            CKla& kla = *student->m_pKlasse;
            kla.m_nMaennlich = 0;
            kla.m_nWeiblich = 0;
            kla.m_nKlaFlagsA |= CKla::kMaennlichLeer | CKla::kWeiblichLeer;
        }
    }
    for (const auto& element : studenten.Elemente()) {
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student != nullptr && !student->IsGeloescht()) student->UebernimmKlassenDaten();
    }
}
