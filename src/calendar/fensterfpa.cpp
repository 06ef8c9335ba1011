// The descriptor of the old Finnish period system: its records and the
// editing of the assignments.

#include "calendar/fensterfpa.h"

#include <algorithm>
#include <memory>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "document/fensterliste.h"
#include "model/dokumentaenderung.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

// The main record's number fields start at this column (0-based).
constexpr std::size_t kFpaHauptFelder = 22;
constexpr int kFpaFeldTage = 1;
constexpr int kFpaFeldStunden = 2;

// The starting window values: element kind, position, size, pane sizes.
constexpr char kFpaArt = 'K';
constexpr int kFpaPosition = 5;
constexpr int kFpaBreite = 600;
constexpr int kFpaHoehe = 480;
constexpr int kFpaPaneLinks = 380;
constexpr int kFpaPaneRechts = 300;

void FpaStandardFenster(CFenster& fenster)
{
    fenster.m_cArt = kFpaArt;
    fenster.m_nX = kFpaPosition;
    fenster.m_nY = kFpaPosition;
    fenster.m_nBreite = kFpaBreite;
    fenster.m_nHoehe = kFpaHoehe;
    fenster.m_aPane = {kFpaPaneLinks, kFpaPaneRechts, 0, 0};
}

// A value read for d or p: 0 (not written) gives the default, others are
// brought into the range.
int FpaWertLesen(int wert, int standard, int min, int max) { return wert == 0 ? standard : std::clamp(wert, min, max); }

}  // namespace

CFensterFpa::CFensterFpa() : CStatischesFenster("Fp", kBuchstabe, Saetze::Haupt)
{
    FpaStandardFenster(*this);
    GrundstellungMerken();
}

void CFensterFpa::Reset()
{
    CStatischesFenster::Grundstellung();
    m_AusgangsRaster = CZeitraster();
    m_aZuordnungen.clear();
    m_aGesichert.clear();
    m_Kurszaehler.clear();
    m_nAktTag = 0;
    m_nAktStunde = 0;
    m_nZielSpalten = kStandardZielSpalten;
    m_nQuellTage = kStandardQuellTage;
    m_nTage = kStandardTage;
    m_nStunden = kStandardStunden;
    m_nEditErlaubt = 0;
    m_nLinksZeile = -1;
}

void CFensterFpa::Open(int argument)
{
    if (ThePeriodenVerw().m_nAktivIndex != 0) return;
    CStatischesFenster::Open(argument);
}

bool CFensterFpa::IstGrundstellung() const
{
    if (!CStatischesFenster::IstGrundstellung() || m_nTage != kStandardTage || m_nStunden != kStandardStunden) {
        return false;
    }
    return std::all_of(m_aZuordnungen.begin(), m_aZuordnungen.end(),
                       [](const CFpaZuordnung& z) { return z.IstLeer(); });
}

void CFensterFpa::FillFields(Worte& worte, Texte& texte) const
{
    CStatischesFenster::FillFields(worte, texte);
    worte[kFpaFeldTage] = static_cast<std::uint16_t>(m_nTage);
    worte[kFpaFeldStunden] = static_cast<std::uint16_t>(m_nStunden);
}

void CFensterFpa::ReadMainRecord(std::string_view line)
{
    CStatischesFenster::ReadMainRecord(line);
    const std::string_view felder = line.size() > kFpaHauptFelder ? line.substr(kFpaHauptFelder) : std::string_view();
    m_nTage = FpaWertLesen(GetIntFeld(felder, kFpaFeldTage), kStandardTage, kMinTage, kMaxTage);
    m_nStunden = FpaWertLesen(GetIntFeld(felder, kFpaFeldStunden), kStandardStunden, kMinStunden, kMaxStunden);
}

void CFensterFpa::ReadNebenSatz(std::string_view line)
{
    if (line.starts_with(CFpaZuordnung::kSatz)) {
        ReadZuordnung(line);
    } else {
        KeepRecord(line);
    }
}

void CFensterFpa::WriteRecords(CAsciZeilen& zeilen)
{
    const CZeitraster& raster = TheZeitraster();
    for (int n = 1; n <= raster.GetStunden(); ++n) FindOrInsertZuordnung(*raster.GetStunde(n));
    if (IstGrundstellung()) return;
    Worte worte{};
    Texte texte{};
    FillFields(worte, texte);
    WriteRecord(kBuchstabe, worte, texte, zeilen);
    for (const CFpaZuordnung& zuordnung : m_aZuordnungen) zuordnung.WriteRecord(zeilen);
    for (const std::string& satz : Kept()) zeilen.AddLine(satz, 0);
}

void CFensterFpa::ReadZuordnung(std::string_view line)
{
    const std::string_view felder = line.size() > 4 ? line.substr(4) : std::string_view();
    const int tag = GetIntFeld(felder, 1);
    const int stunde = GetIntFeld(felder, 2);
    if (TheZeitraster().FindStunde(tag, stunde) == nullptr) return;
    FindOrInsertZuordnung(tag, stunde).ReadZiele(line);
}

CFpaZuordnung& CFensterFpa::FindOrInsertZuordnung(int tag, int stunde)
{
    auto it = m_aZuordnungen.begin();
    for (; it != m_aZuordnungen.end(); ++it) {
        if (it->m_nTag > tag || (it->m_nTag == tag && it->m_nStunde > stunde)) break;
        if (it->m_nTag == tag && it->m_nStunde == stunde) return *it;
    }
    return *m_aZuordnungen.insert(it, CFpaZuordnung(tag, stunde));
}

CFpaZuordnung& CFensterFpa::FindOrInsertZuordnung(const CZrStunde& stunde)
{
    return FindOrInsertZuordnung(stunde.m_nTag, stunde.m_nPeriode);
}

CFpaZuordnung* CFensterFpa::FindZuordnungMitZiel(int s, int a, int b)
{
    for (CFpaZuordnung& zuordnung : m_aZuordnungen) {
        if (zuordnung.m_nTag == s && zuordnung.FindZiel(a, b) >= 0) return &zuordnung;
    }
    return nullptr;
}

std::string CFensterFpa::GetZuordnungsText(int s, int a, int b) const
{
    for (const CFpaZuordnung& zuordnung : m_aZuordnungen) {
        if (zuordnung.m_nTag != s || zuordnung.FindZiel(a, b) < 0) continue;
        const CZrStunde* stunde = TheZeitraster().FindStunde(zuordnung.m_nTag, zuordnung.m_nStunde);
        return stunde != nullptr ? stunde->m_strName : std::string();
    }
    return {};
}

void CFensterFpa::TagKopieren(int f, int t)
{
    if (f == t) return;
    std::size_t stelle = m_aZuordnungen.size();
    bool entfernt = false;
    for (std::size_t i = 0; i < m_aZuordnungen.size();) {
        if (m_aZuordnungen[i].m_nTag == t) {
            m_aZuordnungen.erase(m_aZuordnungen.begin() + static_cast<std::ptrdiff_t>(i));
            stelle = i;
            entfernt = true;
        } else {
            ++i;
        }
    }
    if (!entfernt) stelle = m_aZuordnungen.size();
    std::vector<CFpaZuordnung> kopien;
    for (const CFpaZuordnung& zuordnung : m_aZuordnungen) {
        if (zuordnung.m_nTag != f) continue;
        kopien.push_back(zuordnung);
        kopien.back().m_nTag = t;
    }
    m_aZuordnungen.insert(m_aZuordnungen.begin() + static_cast<std::ptrdiff_t>(stelle), kopien.begin(), kopien.end());
    MarkDokumentGeaendert();
    if (m_pAnsichten != nullptr) m_pAnsichten->LinksFuellen();
}

void CFensterFpa::ZielZuordnen(int a, int b)
{
    if (m_nAktTag == 0) return;
    if (CFpaZuordnung* bisher = FindZuordnungMitZiel(m_nAktTag, a, b)) bisher->RemoveZiel(a, b);
    FindOrInsertZuordnung(m_nAktTag, m_nAktStunde).AddZiel(a, b);
}

void CFensterFpa::ZielLoeschen(int a, int b)
{
    if (m_nAktTag == 0) return;
    if (CFpaZuordnung* bisher = FindZuordnungMitZiel(m_nAktTag, a, b)) bisher->RemoveZiel(a, b);
}

bool CFensterFpa::SetRaster(int tage, int stunden)
{
    if (tage == m_nTage && stunden == m_nStunden) return false;
    m_nTage = std::clamp(tage, kMinTage, kMaxTage);
    m_nStunden = std::clamp(stunden, kMinStunden, kMaxStunden);
    MarkDokumentGeaendert();
    return true;
}

bool CFensterFpa::BearbeitenErlaubt()
{
    return CDbTabUser::HatRecht(kRechtBearbeiten, 0, 130) != 0 && CDbTabUser::CheckRecht(kRechtBearbeiten, 0) != 0;
}

void FpaFensterAnmelden()
{
    EigenesFensterEinsetzen<CFensterFpa>("Fp");
}

CFensterFpa* GetFensterFpa()
{
    return FindEigenesFenster<CFensterFpa>("Fp");
}
