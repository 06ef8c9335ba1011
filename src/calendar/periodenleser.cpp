#include "calendar/periodenleser.h"

#include <algorithm>
#include <memory>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/periodenzahl.h"
#include "calendar/periodennummern.h"
#include "document/elementsaetze.h"
#include "model/daten.h"
#include "model/elementdatei.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/lesezustand.h"
#include "model/periodenverw.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/untsaetze.h"

namespace {

// A block line is kept up to the length the data-file reader reads a line
// with (trailing blanks cut, a long run of blanks ends the text); a shorter
// limit would cut the tail of long records that the block stores.
constexpr int kBlockZeilenBreite = 1203;
// The readers of the records expect lines padded with blanks.
constexpr std::size_t kLeseRand = 200;

char Zeichen(std::string_view line, std::size_t spalte) { return spalte < line.size() ? line[spalte] : ' '; }

std::size_t PeriodenZahl() { return static_cast<std::size_t>(std::max(GetPeriodenZahl(), 0)); }

std::string Aufgefuellt(std::string_view line) { return std::string(line) + std::string(kLeseRand, ' '); }

bool IstElementArt(char art) { return art == 'K' || art == 'L' || art == 'R'; }

// A sub-record of the lesson or element being read.
void LiesUnterSatz(std::string_view line)
{
    if (!ReadUntSubRecord(line)) ReadElementSubRecord(line);
}

// The lines of one copy read into a new object: the line that begins with
// the head tag creates it (and makes it current), the sub-records apply to
// it; null when the lines hold no head.
template <class T, class Neu>
std::unique_ptr<T> ReadKopie(const std::vector<std::string>& zeilen, std::string_view kopf, Neu&& neu)
{
    CLeseZustand& zustand = TheLeseZustand();
    zustand.m_pElement = nullptr;
    zustand.m_pUnt = nullptr;
    std::unique_ptr<T> kopie;
    for (const std::string& zeile : zeilen) {
        const std::string line = Aufgefuellt(zeile);
        if (line.starts_with(kopf)) {
            kopie = neu(line);
        } else if (line[0] != '0') {
            LiesUnterSatz(line);
        }
    }
    zustand.m_pUnt = nullptr;
    zustand.m_pElement = nullptr;
    return kopie;
}

// One period's copy of a lesson.
std::unique_ptr<CUnt> ReadUntKopie(const std::vector<std::string>& zeilen)
{
    return ReadKopie<CUnt>(zeilen, "0U", [](const std::string& line) {
        TheLeseZustand().m_cArt = 'U';
        return std::make_unique<CUnt>(line);  // the lesson being read
    });
}

// One copy of a class, teacher or room.
std::unique_ptr<CElement> ReadElKopie(const std::vector<std::string>& zeilen)
{
    std::unique_ptr<CElement> kopie = ReadKopie<CElement>(zeilen, "00", [](const std::string& line) {
        CLeseZustand& zustand = TheLeseZustand();
        zustand.m_cArt = line[2];
        std::unique_ptr<CElement> element = CElListe::NewElementFromRecord(line[2], line);
        zustand.m_pElement = element.get();
        return element;
    });
    // It stays no element's current object past its lines.
    if (kopie != nullptr) TheLeseZustand().Vergessen(kopie.get());
    return kopie;
}

}  // namespace

int CPeriodenLeser::ReadLine(std::string_view line)
{
    const std::string_view tag = line.substr(0, std::min<std::size_t>(2, line.size()));
    if (tag == "0p") {
        // "0pK" followed by blanks is no copy line.
        if (Zeichen(line, 2) == 'K' && Zeichen(line, 4) == ' ' && Zeichen(line, 5) == ' ' && Zeichen(line, 6) == ' ') {
            return 0;
        }
        if (m_bBlock) EndBlock();
        ReadKopieZeile(line);
        return 1;
    }
    if (tag == "PE") {
        ReadPEZeile(line);
        return 1;
    }
    if (!m_bBlock) return 0;

    if (tag == "00") {
        const char art = Zeichen(line, 2);
        if (!IstElementArt(art)) {
            EndBlock();
            return 0;
        }
        m_cArt = art;
    } else if (tag == "0U") {
        m_cArt = 'U';
    } else if (tag == "0F") {
        m_cArt = '.';
    } else if (Zeichen(line, 0) == '0' || tag == "FE") {
        EndBlock();
        return 0;
    }
    StoreBlockZeile(line);
    return 1;
}

void CPeriodenLeser::ReadKopieZeile(std::string_view line)
{
    const std::size_t perioden = PeriodenZahl();
    if (m_aKopienListen.size() >= perioden) return;
    m_aZeilen.assign(perioden, {});
    if (Zeichen(line, 2) != 'U') m_aKopienListen.push_back(ReadNummernListe(GetFeld(line, 1), perioden));
}

void CPeriodenLeser::ReadPEZeile(std::string_view line)
{
    m_aGruppe = ReadNummernListe(GetFeld(line, 1), PeriodenZahl());
    m_bBlock = true;
}

void CPeriodenLeser::StoreBlockZeile(std::string_view line)
{
    const int breite = static_cast<int>(std::min<std::size_t>(line.size(), kBlockZeilenBreite));
    const std::string text(FixedFieldText(line.data(), breite));
    const std::string_view tag = std::string_view(text).substr(0, std::min<std::size_t>(2, text.size()));
    for (const std::uint16_t index : m_aGruppe) {
        if (m_cArt != 'U' && tag == "Sw") {
            if (CStudent* student = TheLeseZustand().m_pStudent) ReadStudentSw(*student, Aufgefuellt(text), index);
            continue;
        }
        if (m_cArt != 'U' && tag == "0F") {
            ReadUntFolg(Aufgefuellt(text), index);
            continue;
        }
        if (m_aZeilen.size() < PeriodenZahl()) m_aZeilen.resize(PeriodenZahl());
        if (index < m_aZeilen.size()) m_aZeilen[index].push_back(text);
    }
}

void CPeriodenLeser::EndBlock()
{
    if (!m_aZeilen.empty()) {
        if (m_cArt == 'U') {
            BuildUntPerioden();
        } else if (IstElementArt(m_cArt) && !m_aKopienListen.empty()) {
            BuildElPerioden();
        }
    }
    ResetLesen();
}

void CPeriodenLeser::LeseEnde()
{
    if (m_bBlock) EndBlock();
    ResetLesen();
}

void CPeriodenLeser::ResetLesen()
{
    m_aKopienListen.clear();
    m_aGruppe.clear();
    m_aZeilen.assign(PeriodenZahl(), {});
    m_cArt = 0;
    m_bBlock = false;
}

void CPeriodenLeser::BuildUntPerioden()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    CUntListe& liste = TheUntListe();
    auto tabelle = std::make_unique<CUntPerioden>(static_cast<int>(m_aZeilen.size()));
    bool gelesen = false;
    for (std::size_t p = 0; p < m_aZeilen.size(); ++p) {
        if (m_aZeilen[p].empty()) continue;
        std::unique_ptr<CUnt> unt = ReadUntKopie(m_aZeilen[p]);
        if (unt == nullptr) continue;
        // The lesson list holds the active period's copy; the others are
        // kept outside its walks.
        CUnt* kopie = static_cast<int>(p) == verw.m_nAktivIndex ? liste.Add(std::move(unt)) : liste.AddKopie(std::move(unt));
        // The table keeps the number as read; clashes with other tables are
        // settled once all are read.
        if (tabelle->m_nNummer == 0) tabelle->m_nNummer = kopie->m_nNummer;
        tabelle->SetUnt(kopie, static_cast<int>(p));
        gelesen = true;
    }
    if (gelesen) verw.m_apUntPerioden.push_back(std::move(tabelle));
}

void CPeriodenLeser::BuildElPerioden()
{
    CElListe* liste = TheDaten().GetListe(m_cArt);
    CElPeriodenGruppen* gruppen = ThePeriodenVerw().GetGruppen(m_cArt);
    if (liste == nullptr || gruppen == nullptr) return;

    // The element that stands for the group in the element list; it shows
    // the data of the first copy read until the active period is loaded.
    auto gruppe = std::make_unique<CElPerioden>();
    CElement* listenElement = liste->Add(CElListe::NewElement(m_cArt));
    gruppe->m_pListenElement = listenElement;

    const std::size_t kopien = std::min(m_aKopienListen.size(), m_aZeilen.size());
    bool verbunden = false;
    for (std::size_t i = 0; i < kopien; ++i) {
        const std::vector<std::uint16_t>& perioden = m_aKopienListen[i];
        if (perioden.empty()) continue;
        std::unique_ptr<CElement> kopie = ReadElKopie(m_aZeilen[i]);
        if (kopie == nullptr) continue;
        if (listenElement->m_strName.empty() && !kopie->m_strName.empty() && kopie->m_strName != ".") {
            listenElement->CopyFrom(*kopie, 0);
        }
        if (!verbunden) {
            gruppe->Verbinde(listenElement, perioden.front());
            verbunden = true;
        }
        // The periods of the copy line share the copy, as the file wrote it.
        CElement* geteilt = kopie.get();
        gruppe->SetKopie(std::move(kopie), perioden.front(), CElPerioden::kListenElementLassen);
        for (std::size_t n = 1; n < perioden.size(); ++n) {
            gruppe->SetKopie(geteilt, perioden[n], CElPerioden::kListenElementLassen);
        }
    }
    gruppen->push_back(std::move(gruppe));
}
