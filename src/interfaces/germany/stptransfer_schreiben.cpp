// The export of the school-data transfer format: the line or lines of one
// entity per interchange record.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "interfaces/germany/imexstptransfer.h"
#include "interfaces/imexsatz.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

constexpr char kQ = 1;        // the column is quoted
constexpr char kLetzte = 1;   // the last column of the line
// One twelfth of a period is the unit of the weekly periods.
constexpr int kZwoelftel = 12;

// The placed periods of a lesson line joined into blocks: consecutive
// periods of one day in one room.
struct SBlock {
    int tag;
    int periode;
    int laenge;
    const CRaum* raum;
};

std::vector<SBlock> Bloecke(const CUnt& unt, const CKoppZeile* zeile)
{
    std::vector<const CUntStd*> platziert;
    for (const CUntStd& std : unt.m_aStd) {
        if (std.IstPlatziert()) platziert.push_back(&std);
    }
    std::ranges::sort(platziert, {}, [](const CUntStd* std) { return std->m_nStunde; });
    const int raumZeile = zeile != nullptr ? zeile->m_nRaumIndex : 0;
    std::vector<SBlock> bloecke;
    for (const CUntStd* std : platziert) {
        const CZrStunde* slot = TheZeitraster().GetStunde(std->m_nStunde);
        if (slot == nullptr) continue;
        const CRaum* raum = raumZeile > 0 && raumZeile <= static_cast<int>(std->m_apRaeume.size())
                                ? std->m_apRaeume[static_cast<std::size_t>(raumZeile - 1)]
                                : nullptr;
        if (!bloecke.empty()) {
            SBlock& letzter = bloecke.back();
            if (letzter.tag == slot->m_nTag && letzter.periode + letzter.laenge == slot->m_nPeriode &&
                letzter.raum == raum) {
                ++letzter.laenge;
                continue;
            }
        }
        bloecke.push_back(SBlock{slot->m_nTag, slot->m_nPeriode, 1, raum});
    }
    return bloecke;
}

// The classes of field 8 up to the first empty entry.
std::vector<std::string> Klassen(const std::string& text)
{
    std::vector<std::string> klassen;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t komma = text.find(',', anfang);
        std::string klasse = text.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
        if (klasse.empty()) break;
        klassen.push_back(std::move(klasse));
        if (komma == std::string::npos) break;
        anfang = komma + 1;
    }
    return klassen;
}

}  // namespace

std::pair<std::string, int> CImExStpTransfer::SplitNameNummer(std::string_view name)
{
    std::size_t ziffern = name.size();
    while (ziffern > 0 && std::isdigit(static_cast<unsigned char>(name[ziffern - 1])) != 0) --ziffern;
    const int nummer = AtoiText(name.substr(ziffern));
    if (nummer >= 1 && ziffern >= 2) return {std::string(name.substr(0, ziffern)), nummer};
    return {std::string(name), nummer};
}

int CImExStpTransfer::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    std::string& z = m_strZeile;
    switch (satz.GetSatzArt(0)) {
    case kImExRaum:
        AppendQuotedFeld(z, "R1", 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Fremdschluessel), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Name), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Langname), kQ, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CRaumFeld::Kapazitaet), 0, kLetzte);
        break;
    case kImExFach:
        AppendQuotedFeld(z, "F1", 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Fremdschluessel), 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Name), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Langname), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CFaFeld::Alias), kQ, kLetzte);
        break;
    case kImExLehrer:
        AppendQuotedFeld(z, "L1", 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Fremdschluessel), 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Name), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Langname), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CLeFeld::Vorname), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Text), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CLeFeld::HohlMax), 0, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Raum), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CLeFeld::Stammschule), kQ, 0);
        break;
    case kImExKlasse:
        AppendQuotedFeld(z, "K1", 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Fremdschluessel), 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Name), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Langname), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CKlaFeld::Abteilung), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CKlaFeld::Klassenlehrer), kQ, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CElFeld::Raum), kQ, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CKlaFeld::StTafel), kQ, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, satz.GetFeld(CKlaFeld::Jahrgang), 0, kLetzte);
        break;
    case kImExStudent: SchreibeStudent(satz); break;
    case stptransfer::kSatzStTafel: SchreibeStTafel(satz); break;
    case kImExUntZeile: SchreibeUnterricht(satz); return 0;
    default: return 0;
    }
    if (!z.empty()) CImExFile::WriteRecord(satz);
    return 0;
}

void CImExStpTransfer::SchreibeStudent(const CImExSatz& satz)
{
    std::string& z = m_strZeile;
    AppendQuotedFeld(z, "P1", 0, 0);
    AppendQuotedFeld(z, satz.GetFeld(CElFeld::Name), 0, 0);
    AppendQuotedFeld(z, satz.GetFeld(CStudentFeld::Klasse), kQ, 0);
    AppendQuotedFeld(z, satz.GetFeld(CElFeld::Langname), kQ, 0);
    AppendQuotedFeld(z, satz.GetFeld(CStudentFeld::Vorname), kQ, 0);
    AppendQuotedFeld(z, {}, 0, 0);
    AppendQuotedFeld(z, satz.GetFeld(CStudentFeld::IdNummer), kQ, 0);
    const auto* student = static_cast<const CStudent*>(satz.m_pAktuell);
    std::vector<const CWal*> wahlen;
    int mitKurs = 0;
    if (student != nullptr) {
        for (const auto& wahl : student->m_apWahlen) {
            if (wahl == nullptr) continue;
            if (wahl->m_pKurs != nullptr) ++mitKurs;
            if (wahl->m_pFa != nullptr) wahlen.push_back(wahl.get());
        }
    }
    AppendQuotedFeld(z, std::to_string(mitKurs), 0, 0);
    for (std::size_t i = 0; i < wahlen.size(); ++i) {
        const auto [name, nummer] = SplitNameNummer(wahlen[i]->m_pFa->m_strName);
        AppendQuotedFeld(z, name, kQ, 0);
        AppendQuotedFeld(z, std::to_string(nummer), 0, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, {}, 0, i + 1 == wahlen.size() ? kLetzte : 0);
    }
}

void CImExStpTransfer::SchreibeStTafel(const CImExSatz& satz)
{
    const auto* tafel = static_cast<const CStTafel*>(satz.m_pAktuell);
    // The whole curriculum goes out at its first line.
    if (tafel == nullptr || tafel == m_pLetzteStTafel) return;
    m_pLetzteStTafel = tafel;
    std::string& z = m_strZeile;
    const std::size_t anzahl = tafel->m_aFaecher.size();
    AppendQuotedFeld(z, "T1", 0, 0);
    AppendQuotedFeld(z, {}, 0, 0);
    AppendQuotedFeld(z, satz.GetFeld(CStTafelFeld::Name), kQ, 0);
    AppendQuotedFeld(z, satz.GetFeld(CStTafelFeld::Langname), kQ, 0);
    AppendQuotedFeld(z, std::to_string(anzahl), 0, anzahl == 0 ? kLetzte : 0);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const CSttFach& zeile = tafel->m_aFaecher[i];
        int stunden = 0;
        if ((zeile.m_nFlags & CSttFach::kWochenMaxLeer) == 0) {
            stunden = zeile.m_nWochenMax;
        } else if ((zeile.m_nFlags & CSttFach::kWochenMinLeer) == 0) {
            stunden = zeile.m_nWochenMin;
        }
        AppendQuotedFeld(z, zeile.m_strFach, kQ, 0);
        AppendQuotedFeld(z, {}, 0, 0);
        AppendQuotedFeld(z, std::to_string(stunden), 0, 0);
        AppendQuotedFeld(z, "0", 0, 0);
        AppendQuotedFeld(z, "1", 0, 0);
        AppendQuotedFeld(z, {}, 0, i + 1 == anzahl ? kLetzte : 0);
    }
}

void CImExStpTransfer::SchreibeUnterricht(CImExSatz& satz)
{
    const std::string schluessel = satz.GetFeld(CUntFeld::Nummer);
    const std::string klassen = satz.GetFeld(CUntFeld::Klasse);
    const bool mehrere = klassen.find(',') != std::string::npos;
    std::string& z = m_strZeile;
    z.clear();
    AppendQuotedFeld(z, "U1", 0, 0);
    AppendQuotedFeld(z, schluessel, 0, 0);
    AppendQuotedFeld(z, mehrere ? std::string() : klassen, kQ, 0);
    AppendQuotedFeld(z, satz.GetFeld(CUntFeld::Lehrer), kQ, 0);
    AppendQuotedFeld(z, {}, kQ, 0);
    AppendQuotedFeld(z, {}, kQ, 0);
    AppendQuotedFeld(z, satz.GetFeld(CUntFeld::Fach), kQ, 0);
    AppendQuotedFeld(z, satz.GetFeld(CUntFeld::WunschRaum), kQ, 0);
    AppendQuotedFeld(z, std::to_string(AtoiText(satz.GetFeld(CUntFeld::Wochenstunden)) / kZwoelftel), 0, 0);
    AppendQuotedFeld(z, satz.GetFeld(CUntFeld::Text), kQ, 0);
    for (int spalte = 11; spalte <= 14; ++spalte) AppendQuotedFeld(z, {}, 0, spalte == 14 ? kLetzte : 0);
    CImExFile::WriteRecord(satz);

    if (mehrere) {
        const std::vector<std::string> liste = Klassen(klassen);
        z.clear();
        AppendQuotedFeld(z, "U6", 0, 0);
        AppendQuotedFeld(z, schluessel, 0, 0);
        AppendQuotedFeld(z, std::to_string(liste.size()), 0, 0);
        for (const std::string& klasse : liste) AppendQuotedFeld(z, klasse, kQ, 0);
        CImExFile::WriteRecord(satz);
    }

    const CUnt* unt = satz.GetUnterricht();
    if (unt == nullptr) return;
    const int index = satz.GetSub1();
    const CKoppZeile* zeile = index >= 0 && index < static_cast<int>(unt->m_aKoppZeilen.size())
                                  ? &unt->m_aKoppZeilen[static_cast<std::size_t>(index)]
                                  : nullptr;
    const std::vector<SBlock> bloecke = Bloecke(*unt, zeile);
    if (bloecke.empty()) return;
    z.clear();
    AppendQuotedFeld(z, "U2", 0, 0);
    AppendQuotedFeld(z, schluessel, 0, 0);
    AppendQuotedFeld(z, std::to_string(bloecke.size()), 0, 0);
    for (const SBlock& block : bloecke) {
        AppendQuotedFeld(z, std::to_string(block.tag), 0, 0);
        AppendQuotedFeld(z, std::to_string(block.periode), 0, 0);
        AppendQuotedFeld(z, std::to_string(block.laenge), 0, 0);
        AppendQuotedFeld(z, block.raum != nullptr ? block.raum->m_strName : std::string(), kQ, 0);
        AppendQuotedFeld(z, satz.GetFeld(CUntFeld::Lehrer), kQ, 0);
        AppendQuotedFeld(z, "f", kQ, 0);
    }
    CImExFile::WriteRecord(satz);
}
