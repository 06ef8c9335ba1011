// The upper school of a generated grammar school: grades 11 and 12, each a
// class whose lessons are courses with a student list. The courses of a
// band are held at the same time; every student of the grade chooses one
// course of each band (never a subject twice) and one of the sports
// courses, so that no student has two courses at once. A choice offers the
// course of the same subject in another band as its alternative.

#include <algorithm>
#include <memory>
#include <string>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untstd.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "schulgenerator/schulgenerator.h"
#include "schulgenerator/schulnamen.h"
#include "schulgenerator/stundentafel.h"

namespace {

constexpr int kErsterJahrgang = 11;

int BandSlot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

template <class T>
T* ElementAnlegen(char art, const std::string& name)
{
    return static_cast<T*>(TheDaten().GetListe(art)->GetOrCreate(name, 0, nullptr));
}

// A new student of the class with the next free short name.
CStudent* NeuerStudent(int nummer, CKla* kla)
{
    const auto nachnamen = schulnamen::Nachnamen();
    const auto vornamen = schulnamen::SchuelerVornamen();
    const auto n = static_cast<std::size_t>(nummer);
    const std::string_view nachname = nachnamen[(n * 7 + n / nachnamen.size()) % nachnamen.size()];
    const schulnamen::Vorname& vorname = vornamen[(n * 11 + n / vornamen.size()) % vornamen.size()];
    CElListe& liste = *TheDaten().GetListe('T');
    std::string kurz;
    for (int variante = 0; kurz.empty() || liste.FindByName(kurz, CElListe::kNameStill) != nullptr; ++variante) {
        kurz = schulnamen::SchuelerKurz(nachname, vorname.name, variante);
    }
    auto* student = ElementAnlegen<CStudent>('T', kurz);
    student->m_strLangname = std::string(nachname);
    student->m_strVorname = std::string(vorname.name);
    student->m_nStudentFlags = static_cast<std::uint8_t>(
        (student->m_nStudentFlags & ~(CStudent::kMaennlich | CStudent::kWeiblich)) |
        (vorname.weiblich ? CStudent::kWeiblich : CStudent::kMaennlich));
    student->SetKlasse(kla);
    return student;
}

}  // namespace

void CSchulGenerator::BaueOberstufenKlassen()
{
    for (int j = 0; j < static_cast<int>(m_Groesse.oberstufe.size()); ++j) {
        const std::string name = std::to_string(kErsterJahrgang + j);
        auto* kla = ElementAnlegen<CKla>('K', name);
        kla->m_strLangname = "Jahrgangsstufe " + name;
        kla->m_nJahrgang = static_cast<std::uint8_t>(kErsterJahrgang + j);
        kla->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
        // The course-year change finds the grade's previous class.
        if (j > 0) kla->m_strVorjahrName = std::to_string(kErsterJahrgang + j - 1);
        m_apKla.push_back(kla);
        m_apOberKla.push_back(kla);
    }
}

void CSchulGenerator::BaueOberstufenRaeume()
{
    std::size_t kurse = 0;
    for (const stundentafel::KursBand& band : stundentafel::KursBaender()) kurse = std::max(kurse, band.faecher.size());
    // The rooms of the third floor: R301 ...
    constexpr int kDritterStock = 20;
    for (std::size_t i = 0; i < kurse * m_Groesse.oberstufe.size(); ++i) {
        auto* raum = ElementAnlegen<CRaum>('R', schulnamen::Raum(kDritterStock + static_cast<int>(i)));
        raum->m_strLangname = "Kursraum " + raum->m_strName.substr(1);
        m_apRaum.push_back(raum);
        m_apKursRaum.push_back(raum);
    }
    m_pSporthalle = ElementAnlegen<CRaum>('R', "TH2");
    m_pSporthalle->m_strLangname = "Sporthalle 2";
    m_apRaum.push_back(m_pSporthalle);
}

void CSchulGenerator::KursAnlegen(CUnt& unt, int jahrgang, int band, int kurs)
{
    const std::size_t proJahrgang = m_apKursRaum.size() / m_Groesse.oberstufe.size();
    CRaum* raum = band < 0 ? m_pSporthalle : m_apKursRaum[static_cast<std::size_t>(jahrgang) * proJahrgang + static_cast<std::size_t>(kurs)];
    if (unt.m_aRaumZeilen.empty()) unt.SetZeilenAnzahl(1, 1);
    unt.m_aKoppZeilen.front().m_nRaumIndex = 1;
    unt.m_aRaumZeilen.front().m_pRaum = raum;
    unt.SetSchuelerListe(1);
    std::vector<std::vector<CUnt*>>& kurse = m_aKurse[static_cast<std::size_t>(jahrgang)];
    const std::size_t zeile = band < 0 ? stundentafel::KursBaender().size() : static_cast<std::size_t>(band);
    if (kurse.size() <= zeile) kurse.resize(zeile + 1);
    kurse[zeile].push_back(&unt);
}

void CSchulGenerator::BaueOberstufe()
{
    const auto baender = stundentafel::KursBaender();
    int nummer = 0;
    for (std::size_t j = 0; j < m_apOberKla.size() && j < m_aKurse.size(); ++j) {
        const std::vector<std::vector<CUnt*>>& kurse = m_aKurse[j];
        CKla* kla = m_apOberKla[j];
        // The bands of the grade: "11-LK1" ...
        for (std::size_t b = 0; b < baender.size() && b < kurse.size(); ++b) {
            auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
            folge->m_strName = kla->m_strName + "-" + std::string(baender[b].name);
            folge->m_apUnterrichte = kurse[b];
            folge->m_nGleichzeitig = static_cast<std::uint8_t>(baender[b].stunden);
            folge->UpdateKlassen();
            TheDaten().m_apUntFolgen.push_back(std::move(folge));
        }
        // The students and their choices: in each band the course with the
        // fewest students so far among those of a subject not chosen yet.
        for (int s = 0; s < m_Groesse.oberstufe[j]; ++s) {
            CStudent& student = *NeuerStudent(nummer++, kla);
            std::vector<const CFa*> faecher;
            for (const std::vector<CUnt*>& zeile : kurse) {
                CUnt* wahl = nullptr;
                const int start = OberZufall(static_cast<int>(zeile.size()));
                for (std::size_t i = 0; i < zeile.size(); ++i) {
                    CUnt* kurs = zeile[(static_cast<std::size_t>(start) + i) % zeile.size()];
                    if (std::find(faecher.begin(), faecher.end(), kurs->m_apFa.front()) != faecher.end()) continue;
                    if (wahl == nullptr || kurs->m_pSchueler->m_apStudenten.size() < wahl->m_pSchueler->m_apStudenten.size()) {
                        wahl = kurs;
                    }
                }
                if (wahl == nullptr) continue;
                CFa* fa = wahl->m_apFa.front();
                faecher.push_back(fa);
                CWal& wal = *student.AddWahl(-1);
                wal.AddAlternative(wahl, fa, nullptr);
                for (const std::vector<CUnt*>& andere : kurse) {
                    for (CUnt* kurs : andere) {
                        if (kurs != wahl && kurs->m_apFa.front() == fa) wal.AddAlternative(kurs, fa, nullptr);
                    }
                }
                LinkKurs(wal, wahl, fa, student);
            }
        }
    }
    // The upper school is planned first, as a planner of a course school
    // does: each band's periods on different days, every course of it at
    // the same slot, then each sports course on its own; fixed there.
    for (const std::vector<std::vector<CUnt*>>& kurse : m_aKurse) {
        for (std::size_t b = 0; b < kurse.size(); ++b) {
            if (b < baender.size()) {
                PlatziereBand(kurse[b], baender[b].stunden);
                continue;
            }
            for (CUnt* kurs : kurse[b]) PlatziereBand({kurs}, kurs->m_nStunden);
        }
    }
}

bool CSchulGenerator::IstBandFrei(const std::vector<CUnt*>& kurse, int slot) const
{
    // The courses share their class: it must be free, then each course's
    // teacher and room.
    for (const CUnt* kurs : kurse) {
        if (!IstFrei(*kurs, slot)) return false;
    }
    return true;
}

void CSchulGenerator::PlatziereBand(const std::vector<CUnt*>& kurse, int stunden)
{
    if (kurse.empty()) return;
    std::vector<bool> tagBelegt(kTage + 1);
    const int vormittag = kPerioden - kNachmittag;
    for (int n = 0; n < stunden; ++n) {
        // The mornings first, then the afternoons; from a drawn slot on.
        const int start = OberZufall(kTage * kPerioden);
        bool gesetzt = false;
        for (int nachmittags = 0; nachmittags < 2 && !gesetzt; ++nachmittags) {
            for (int versuch = 0; versuch < kTage * kPerioden && !gesetzt; ++versuch) {
                const int platz = (start + versuch) % (kTage * kPerioden);
                const int tag = 1 + platz / kPerioden;
                const int periode = 1 + platz % kPerioden;
                if (tagBelegt[static_cast<std::size_t>(tag)] || (periode > vormittag) != (nachmittags == 1)) continue;
                const int slot = BandSlot(tag, periode);
                if (!IstBandFrei(kurse, slot)) continue;
                for (CUnt* kurs : kurse) {
                    bool neu = false;
                    CUntStd* std = kurs->PlaceAt(tag, periode, 0, neu);
                    if (std == nullptr) continue;
                    std->m_nFlags |= CUntStd::kFixiert;
                    std->SetRaeume(*kurs, 0);
                    kurs->RegisterStd(*std, 0);
                }
                for (const CUnt* kurs : kurse) Belege(*kurs, slot);
                tagBelegt[static_cast<std::size_t>(tag)] = true;
                gesetzt = true;
            }
        }
    }
}
