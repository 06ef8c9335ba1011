#include "database/dbtabsubstitution.h"

#include <algorithm>
#include <array>
#include <memory>

#include "base/datenfeld.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "substitution/tavero.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"

namespace {

constexpr int kTextVertretung = 1650;  // "Vertretung"

struct CVtrBuchstabe {
    char buchstabe;
    CVertretung::Bit bit;
};

constexpr std::array kVtrBuchstaben{
    CVtrBuchstabe{'B', CVertretung::kBetreuung},      CVtrBuchstabe{'b', CVertretung::kBereitschaft},
    CVtrBuchstabe{'E', CVertretung::kEntfall},        CVtrBuchstabe{'F', CVertretung::kFreistehend},
    CVtrBuchstabe{'L', CVertretung::kLehrerAbsenz},   CVtrBuchstabe{'N', CVertretung::kNichtDrucken},
    CVtrBuchstabe{'P', CVertretung::kPlus},           CVtrBuchstabe{'R', CVertretung::kRaumVtr},
    CVtrBuchstabe{'r', CVertretung::kRaumBehalten},   CVtrBuchstabe{'S', CVertretung::kSondereinsatz},
    CVtrBuchstabe{'T', CVertretung::kTeilKopie},      CVtrBuchstabe{'t', CVertretung::kKlassenEntfall},
    CVtrBuchstabe{'z', CVertretung::kZeitraumGebunden}, CVtrBuchstabe{'Z', CVertretung::kVertretung},
};

CElement* ElementVon(char art, std::int32_t nummer, int flags)
{
    const CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr && nummer != 0 ? liste->FindByNr(nummer, flags) : nullptr;
}

// The move whose substitutions name the record.
const CVerlegung* VerlegungVon(const CVertretung& vertretung)
{
    for (const auto& verlegung : TheTavero().GetVerlegungen()) {
        if (std::ranges::find(verlegung->m_apVertretungen, &vertretung) != verlegung->m_apVertretungen.end())
            return verlegung.get();
    }
    return nullptr;
}

}  // namespace

CDbTabSubstitution::CDbTabSubstitution(CDbSitzung& sitzung) : CDbTabObjekte(sitzung, kCode, "SUBSTITUTION_ID") {}

std::vector<CVertretung*> CDbTabSubstitution::Objekte() const
{
    std::vector<CVertretung*> objekte;
    for (const auto& vertretung : TheTavero().GetVertretungen()) objekte.push_back(vertretung.get());
    return objekte;
}

std::int32_t CDbTabSubstitution::Schluessel(const CVertretung& vertretung) const { return vertretung.m_nNummer; }

bool CDbTabSubstitution::IstGeloescht(const CVertretung& vertretung) const { return vertretung.IsGeloescht(); }

CVertretung* CDbTabSubstitution::Finden(std::int32_t nummer) const { return TheTavero().GetVertretung(nummer, 0); }

CVertretung* CDbTabSubstitution::AusObjekt(const CDbObjekt& objekt) const { return dynamic_cast<CVertretung*>(objekt.Element()); }

std::string CDbTabSubstitution::GetListText() const { return LinguaText(kTextVertretung, 1); }

std::string CDbTabSubstitution::GetElementText() const
{
    const CVertretung* vertretung = Aktuell();
    return GetListText() + ": " + std::to_string(vertretung != nullptr ? vertretung->m_nNummer : 0);
}

std::string CDbTabSubstitution::FlagText(const CVertretung& vertretung)
{
    std::string text;
    for (const auto& [buchstabe, bit] : kVtrBuchstaben) {
        if (vertretung.Hat(bit)) text += buchstabe;
    }
    return text;
}

void CDbTabSubstitution::SetFlagText(CVertretung& vertretung, std::string_view text)
{
    for (const auto& [buchstabe, bit] : kVtrBuchstaben) vertretung.Setze(bit, text.find(buchstabe) != std::string_view::npos);
}

bool CDbTabSubstitution::ReadSatz()
{
    auto* satz = dynamic_cast<CDbSubstitution*>(GetRecord());
    if (satz == nullptr) return false;
    CTavero& tavero = TheTavero();
    CVertretung* vertretung = ImSyncZyklus() ? Finden(satz->m_Id) : nullptr;
    if (vertretung == nullptr) {
        auto neu = std::make_unique<CVertretung>();
        neu->m_nNummer = satz->m_Id;
        vertretung = &tavero.AddVertretung(std::move(neu));
        if (ImSyncZyklus()) vertretung->Setze(CVertretung::kErhalten, true);
        m_bModelChanged = true;
    }
    SetAktuell(vertretung);
    vertretung->m_nNummer = satz->m_Id;
    ExchangeFields(*satz, kSatzZuElement);
    tavero.m_nVtrZaehler = std::max(tavero.m_nVtrZaehler, vertretung->m_nNummer);

    vertretung->SetVertreter(ElementVon('L', satz->m_TEACHER_IDSubst, 1));
    vertretung->m_pLehrer = ElementVon('L', satz->m_TEACHER_IDLessn, 1);
    vertretung->m_pVtrFach = ElementVon('F', satz->m_SUBJECT_IDSubst, 0);
    vertretung->m_pVtrRaum = ElementVon('R', satz->m_ROOM_IDSubst, 1);
    vertretung->m_pGang = ElementVon('H', satz->m_CORRIDOR_ID, 0);
    if (CVerlegung* verlegung = tavero.GetVerlegung(satz->m_TRANSFER_ID, 0)) {
        if (std::ranges::find(verlegung->m_apVertretungen, vertretung) == verlegung->m_apVertretungen.end())
            verlegung->m_apVertretungen.push_back(vertretung);
    }
    vertretung->m_nKlausurNr = satz->m_EXAM_ID;

    // The marks read replace those of the record; its deleted mark stays.
    SetFlagText(*vertretung, satz->m_Flags);
    vertretung->m_cStatistik = satz->m_Statistics.empty() ? ' ' : satz->m_Statistics.front();

    // Classes and absences are read in step, up to the first place where
    // both lists are exhausted.
    std::vector<CElement*> klassen;
    vertretung->m_aAbsenzen.clear();
    for (int teil = 2; teil < 2 + kMaxTeile; ++teil) {
        const int klasse = SplitPartInt(satz->m_ClassIds, teil, ',');
        const int absenz = SplitPartInt(satz->m_AbsenceIds, teil, ',');
        if (klasse == 0 && absenz == 0) break;
        CElement* element = ElementVon('K', klasse, 1);
        if (element != nullptr && std::ranges::find(klassen, element) == klassen.end()) klassen.push_back(element);
        if (absenz != 0 && tavero.GetAbsenz(absenz, 0) != nullptr) vertretung->AddAbsenz(absenz);
    }
    vertretung->SetKlassen(std::move(klassen));

    vertretung->AfterRead();
    // A substitution the check flagged deleted makes its row a deleted one.
    if (vertretung->IsGeloescht()) satz->m_Deleted = true;
    return true;
}

CDbElement0* CDbTabSubstitution::UpdateSatz(int /*zeile*/)
{
    CVertretung* vertretung = Aktuell();
    CopyElementToSatz(m_Puffer, vertretung == nullptr || vertretung->IsGeloescht());
    if (vertretung == nullptr || !vertretung->IsValid()) {
        m_Puffer.m_Deleted = true;
        return &m_Puffer;
    }
    m_Puffer.m_TEACHER_IDSubst = DbElementNr(vertretung->m_pVertreter);
    m_Puffer.m_TEACHER_IDLessn = DbElementNr(vertretung->m_pLehrer);
    m_Puffer.m_SUBJECT_IDSubst = DbElementNr(vertretung->m_pVtrFach);
    m_Puffer.m_ROOM_IDSubst = DbElementNr(vertretung->m_pVtrRaum);
    m_Puffer.m_CORRIDOR_ID = DbElementNr(vertretung->m_pGang);
    const CVerlegung* verlegung = VerlegungVon(*vertretung);
    m_Puffer.m_TRANSFER_ID = verlegung != nullptr ? verlegung->m_nNummer : 0;
    m_Puffer.m_EXAM_ID = vertretung->m_nKlausurNr;
    m_Puffer.m_Flags = FlagText(*vertretung);
    const auto statistik = static_cast<unsigned char>(vertretung->m_cStatistik);
    m_Puffer.m_Statistics = statistik > ' ' && statistik != 0x7F ? std::string(1, vertretung->m_cStatistik) : "";
    m_Puffer.m_ClassIds = ",";
    for (const CElement* klasse : vertretung->m_apVtrKlassen) {
        if (DbElementNr(klasse) != 0) m_Puffer.m_ClassIds += std::to_string(DbElementNr(klasse)) + ",";
    }
    m_Puffer.m_AbsenceIds = ",";
    for (const std::uint16_t absenz : vertretung->m_aAbsenzen) {
        if (absenz != 0) m_Puffer.m_AbsenceIds += std::to_string(absenz) + ",";
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabSubstitution::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbSubstitution*>(&satz0);
    CVertretung* vertretung = Aktuell();
    if (satz == nullptr || vertretung == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_Lesson = static_cast<std::uint8_t>(vertretung->m_nStunde);
        satz->m_LESSON_IDSubst = vertretung->m_nUntNr;
        satz->m_Coupling = static_cast<std::uint8_t>(vertretung->m_nKopplung);
        satz->m_Text = vertretung->m_strText;
        satz->m_Text2 = vertretung->m_strText2;
        satz->m_Date = DbYmd(vertretung->m_Tag);
    } else if ((flags & kSatzZuElement) != 0) {
        vertretung->m_nStunde = satz->m_Lesson;
        vertretung->m_nUntNr = satz->m_LESSON_IDSubst;
        vertretung->m_nKopplung = satz->m_Coupling;
        vertretung->m_strText = satz->m_Text;
        vertretung->m_strText2 = satz->m_Text2;
        vertretung->m_Tag.Set(satz->m_Date, 1);
    }
}
