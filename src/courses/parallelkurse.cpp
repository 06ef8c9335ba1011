// Parallel courses: grouping, the proposal, creating the courses and
// widening the students' choices.

#include "courses/parallelkurse.h"

#include <algorithm>
#include <cstdio>

#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "courses/kurs_marken.h"
#include "courses/kursbestand.h"
#include "courses/wahl_operationen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"
#include "model/undostapel.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

constexpr int kOhneMaximum = 999;

std::string OhneZiffern(std::string name)
{
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
    return name;
}

int MaximumVon(const CKurs& kurs)
{
    const CUntSchueler* liste = kurs.m_pUnt != nullptr ? kurs.m_pUnt->m_pSchueler.get() : nullptr;
    if (liste == nullptr || (liste->m_nLeer & CUntSchueler::kMaximumLeer) != 0) return kOhneMaximum;
    return liste->m_nMaximum;
}

int MinimumVon(const CKurs& kurs)
{
    const CUntSchueler* liste = kurs.m_pUnt != nullptr ? kurs.m_pUnt->m_pSchueler.get() : nullptr;
    if (liste == nullptr || (liste->m_nLeer & CUntSchueler::kMinimumLeer) != 0) return 0;
    return liste->m_nMinimum;
}

// The message text of the widening: the character after the first "%"
// chooses printf order ("d": count first, "s": courses first) or
// positional inserts %1 and %2 (with an optional "!..!" format).
std::string ErweitertText(const std::string& muster, int anzahl, const std::string& kurse)
{
    const std::size_t prozent = muster.find('%');
    const char art = prozent != std::string::npos && prozent + 1 < muster.size() ? muster[prozent + 1] : '\0';
    std::string text;
    const std::string zahl = std::to_string(anzahl);
    bool ersterGesetzt = false;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != '%' || i + 1 >= muster.size()) {
            text += muster[i];
            continue;
        }
        const char c = muster[i + 1];
        if (art == 'd' || art == 's') {
            if (c != 'd' && c != 's') {
                text += muster[i];
                continue;
            }
            const bool zahlZuerst = art == 'd';
            text += (zahlZuerst != ersterGesetzt) ? zahl : kurse;
            ersterGesetzt = true;
            ++i;
            continue;
        }
        if (c != '1' && c != '2') {
            text += muster[i];
            continue;
        }
        text += c == '1' ? zahl : kurse;
        ++i;
        if (i + 1 < muster.size() && muster[i + 1] == '!') {
            const std::size_t ende = muster.find('!', i + 2);
            if (ende != std::string::npos) i = ende;
        }
    }
    return text;
}

}  // namespace

CParallelkurse::CParallelkurse(std::vector<CKurs*> kurse) : m_apAlle(std::move(kurse)) { ResetKursMarks(m_apAlle); }

CParallelkurse::~CParallelkurse() = default;

void CParallelkurse::AddGruppe(CKurs& modell)
{
    auto gruppe = std::make_unique<CParallelkursGruppe>();
    CParallelkursGruppe& g = *gruppe;
    g.m_pModell = &modell;
    for (CKurs* kurs : m_apAlle) {
        if (kurs != &modell && !kurs->IsGleichesFach(&modell)) continue;
        g.m_nStudenten += kurs->CountZugeordnete();
        g.m_nKapazitaet += MaximumVon(*kurs);
        if (kurs == &modell) {
            g.m_nMaximum = MaximumVon(*kurs);
            g.m_nMinimum = MinimumVon(*kurs);
        }
        g.m_nNummer = std::max(g.m_nNummer, kurs->GetFachNummer());
        kurs->m_nMarke = 1;
        if (std::ranges::find(g.m_apKurse, kurs) == g.m_apKurse.end()) {
            g.m_apKurse.push_back(kurs);
            ++g.m_nKurse;
        }
    }
    g.m_nKapazitaet = std::min(g.m_nKapazitaet, kOhneMaximum);
    g.m_strBasis = OhneZiffern(modell.GetFachName());
    const int ueber = g.m_nStudenten - g.m_nKapazitaet;
    if (g.m_nKapazitaet < g.m_nStudenten && ueber >= g.m_nMinimum) {
        int groesse = g.m_nMaximum;
        if (groesse == 0) groesse = g.m_nMinimum;
        if (groesse == 0) groesse = 1;
        g.m_nNeu = ueber / groesse + (ueber % groesse >= g.m_nMinimum && ueber % groesse > 0 ? 1 : 0);
    }
    m_apGruppen.push_back(std::move(gruppe));
}

std::vector<std::string> CParallelkurse::Zeile(const CParallelkursGruppe& gruppe)
{
    std::string namen;
    for (const CKurs* kurs : gruppe.m_apKurse) {
        if (!namen.empty()) namen += ", ";
        namen += kurs->GetFachName();
    }
    return {gruppe.m_strBasis, std::to_string(gruppe.m_nStudenten), std::to_string(gruppe.m_nKapazitaet),
            std::to_string(gruppe.m_nKurse), std::to_string(gruppe.m_nNeu), namen};
}

int CParallelkursGruppe::KurseAnlegen()
{
    if (m_nNeu <= 0 || m_pModell == nullptr || m_pModell->m_pUnt == nullptr) return 0;
    CDaten& daten = TheDaten();
    CElListe* faecher = daten.GetListe('F');
    const CUnt& vorlage = *m_pModell->m_pUnt;
    for (int i = 0; i < m_nNeu; ++i) {
        ++m_nNummer;
        const std::string name = m_strBasis + std::to_string(m_nNummer);
        auto* fach = faecher != nullptr ? dynamic_cast<CFa*>(faecher->FindByName(name, 0)) : nullptr;
        if (fach == nullptr && faecher != nullptr && m_pModell->m_pFa != nullptr) {
            auto neu = std::make_unique<CFa>();
            neu->CopyFrom(*m_pModell->m_pFa, 0);
            neu->m_nNummer = 0;
            neu->m_strName = name;
            fach = static_cast<CFa*>(faecher->Add(std::move(neu)));
        }
        // The lesson gets what a lesson line of the interchange record would
        // give it: number, weekly periods, classes, teacher "?", subject,
        // minimum and maximum; the record lies above course planning.
        const int nummer = TheUntListe().GetMaxNr() + 1;
        CKla* erste = m_pModell->m_apKla.empty() ? nullptr : m_pModell->m_apKla.front();
        auto* fragezeichen = dynamic_cast<CLe*>(daten.FindElement("?", "L", 0));
        CUnt* unt = CUnt::InsertNew(std::make_unique<CUnt>(), -1, fragezeichen, fach, erste);
        if (unt == nullptr) continue;
        unt->m_nNummer = nummer;
        unt->m_nStunden = vorlage.m_nStunden;
        for (std::size_t k = 1; k < m_pModell->m_apKla.size(); ++k) {
            CKla* kla = m_pModell->m_apKla[k];
            if (kla == nullptr || std::ranges::find(unt->m_apKla, kla) != unt->m_apKla.end()) continue;
            const int position = KlasseImUnterricht(*unt, *kla);
            if (!unt->m_aKoppZeilen.empty()) unt->m_aKoppZeilen.front().m_aKlaIndex.push_back(static_cast<std::uint8_t>(position));
        }
        unt->SetSchuelerListe(1);
        if (unt->m_pSchueler != nullptr) {
            unt->m_pSchueler->m_nMinimum = static_cast<std::int16_t>(m_nMinimum);
            unt->m_pSchueler->m_nMaximum = static_cast<std::int16_t>(m_nMaximum);
            unt->m_pSchueler->m_nLeer = 0;
        }
        unt->ResetStd();
        if (std::ranges::find(m_apNeu, unt) == m_apNeu.end()) m_apNeu.push_back(unt);
    }
    return 1;
}

int CParallelkurse::WahlenErweitern(CParallelkursGruppe& gruppe, const std::vector<CStudent*>& studenten, CUndoStapel& undo)
{
    CWal muster;
    for (const CKurs* kurs : gruppe.m_apKurse) {
        const int i = muster.AddAlternative(kurs->m_pUnt, kurs->m_pFa, nullptr);
        // The pattern's entries carry the first priority.
        muster.m_aEintraege[static_cast<std::size_t>(i)].m_nFlags = 1;
    }
    undo.BeginStep();
    int anzahl = 0;
    std::string kurse;
    std::string namen = "(";
    for (CStudent* student : studenten) {
        if (student == nullptr || muster.m_aEintraege.empty()) continue;
        CWal* wal = student->FindGleicheWahl(muster);
        if (wal == nullptr) continue;
        const int index = student->IndexOfWahl(wal);
        for (CUnt* unt : gruppe.m_apNeu) {
            if (unt->m_apFa.empty()) continue;
            CFa* fach = unt->m_apFa.front();
            wal->AddAlternative(unt, fach, student);
            undo.AddUntAenderung(CUndoEintrag::kEintragHinzu, *student, unt, fach, index);
            if (anzahl == 0) {
                if (!kurse.empty()) kurse += ", ";
                kurse += fach->m_strName;
            }
        }
        if (namen.size() < kNamenLaenge) {
            if (anzahl > 0) namen += ", ";
            namen += student->m_strName;
        }
        ++anzahl;
    }
    if (anzahl > 0) {
        m_strMeldung = ErweitertText(LinguaText(kMeldungErweitert, 1) + "\n", anzahl, kurse) + namen + ")";
        if (m_pNachfrage != nullptr) {
            m_pNachfrage->SetStyle(64);
            m_pNachfrage->Show(m_strMeldung);
        }
    }
    return anzahl;
}

bool CParallelkurse::Ausfuehren(bool wahlen, const CKla* klasse, int jahrgang, CUndoStapel& undo)
{
    bool angelegt = false;
    for (const auto& gruppe : m_apGruppen) {
        if (gruppe->KurseAnlegen() == 0) continue;
        angelegt = true;
        if (!wahlen) continue;
        const int filter = klasse != nullptr ? kursbestand::kStudentKlasse : kursbestand::kStudentJahrgang;
        WahlenErweitern(*gruppe, TheKursBestand().FillStudenten(filter, klasse, jahrgang), undo);
    }
    if (wahlen && angelegt) TheKursBestand().RebuildKurse();
    return angelegt;
}
