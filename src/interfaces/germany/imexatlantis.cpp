#include "interfaces/germany/imexatlantis.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/texttabelle.h"
#include "interfaces/germany/einzeilig.h"
#include "interfaces/imexsatz.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

// Export columns: a field number, a gender column, a field with '~' turned
// into ',', or an empty column.
constexpr int kAtlLeer = -1;
constexpr int kAtlGeschlecht = 1000;
constexpr int kAtlKomma = 2000;

// Import columns from column 3: the field each goes into; kAtlLeer is not read.
struct SAtlantisCode {
    const char* code;
    int art;
    int statusText;  // number * 10 + line
    std::span<const int> export_;
    std::span<const int> import_;
};

constexpr std::array kAtlFaExport{0, 1, 5, 20, 7, 3};
constexpr std::array kAtlLeExport{0, 1, 5, 20, 21, kAtlGeschlecht + 26, 25, 24, 28, 7, 44, 47, kAtlKomma + 43, 30};
constexpr std::array kAtlRaExport{0, 1, 5, 20, 7, 8, 14};
constexpr std::array kAtlKlExport{0, 1, 5, 22, 23, 20, 7, 3, 28, 27, 14, 29};
constexpr std::array kAtlLbExport{0, 1, 20, 25};
constexpr std::array kAtlStExport{0, 1, 5, 20, kAtlGeschlecht + 23, 21, 26, 7, 22};
constexpr std::array kAtlKuExport{0, 1, 21, kAtlLeer, 20, kAtlLeer};

constexpr std::array kAtlLeImport{0, 1, 5, 20, 21, 26, 25, 24, 28, 7, 44, 47, 43, 30};
// Column 10 holds the male students of the coupling line and column 12 the
// female ones; what column 11 carries is not known, it is not read.
constexpr std::array kAtlUnImport{0, 1, 8, 10, 9, 21, 5, 26, kAtlLeer, 27};
// The column of a lesson line's weekly periods (field 5 above).
constexpr int kAtlStundenSpalte = 9;
constexpr std::array kAtlStImport{0, 1, 5, 20, 23, 21, 26, 7, 22};
constexpr std::array kAtlKuImport{0, 1, 21, kAtlLeer, 20};

constexpr std::array<SAtlantisCode, 8> kAtlantisCodes{{
    {"FA", kImExFach, 401705, kAtlFaExport, kAtlFaExport},
    {"LE", kImExLehrer, 401706, kAtlLeExport, kAtlLeImport},
    {"RA", kImExRaum, 401704, kAtlRaExport, kAtlRaExport},
    {"KL", kImExKlasse, 401708, kAtlKlExport, kAtlKlExport},
    {"LB", 15, 401707, kAtlLbExport, kAtlLbExport},
    {"UN", kImExUntZeile, 401711, {}, kAtlUnImport},
    {"ST", kImExStudent, 401709, kAtlStExport, kAtlStImport},
    {"KU", 24, 401711, kAtlKuExport, kAtlKuImport},
}};
constexpr int kAtlUnbekannt = 401721;
// The lines that give one element each, keyed by column 3; a teacher's
// qualifications, a lesson's coupling lines and a student's choices take
// several lines.
constexpr std::array kAtlElemente{
    SElementTag{"FA", kImExFach}, SElementTag{"LE", kImExLehrer},   SElementTag{"RA", kImExRaum},
    SElementTag{"KL", kImExKlasse}, SElementTag{"ST", kImExStudent},
};

const SAtlantisCode* CodeEintrag(std::string_view code)
{
    const auto it = std::ranges::find_if(kAtlantisCodes, [code](const SAtlantisCode& e) { return code == e.code; });
    return it != kAtlantisCodes.end() ? &*it : nullptr;
}

const SAtlantisCode* ArtEintrag(int art)
{
    const auto it = std::ranges::find_if(kAtlantisCodes, [art](const SAtlantisCode& e) { return e.art == art; });
    return it != kAtlantisCodes.end() ? &*it : nullptr;
}

std::string AtlantisGeschlecht(const std::string& wert)
{
    if (wert == "1") return "W";
    if (wert == "2") return "M";
    return {};
}

// A room that holds the strongest negative request in every period.
bool GanzGesperrt(const CImExSatz& satz)
{
    const CElement* raum = static_cast<const CElement*>(satz.m_pAktuell);
    if (raum == nullptr && satz.GetElListe() != nullptr) {
        raum = satz.GetElListe()->FindByName(satz.GetFeld(CElFeld::Name), CElListe::kNameStill);
    }
    return raum != nullptr && raum->IsAllesGesperrt();
}

}  // namespace

CImExAtlantis::CImExAtlantis(char modus, std::filesystem::path pfad) : CImExFile(modus, std::move(pfad))
{
    SetAblehnungScheitert(true);
    SetTrennzeichen('\t', GetBegrenzer());
}

int CImExAtlantis::SatzArtDesCodes(std::string_view code)
{
    const SAtlantisCode* eintrag = CodeEintrag(code);
    return eintrag != nullptr ? eintrag->art : 0;
}

int CImExAtlantis::StatusTextDesCodes(std::string_view code)
{
    const SAtlantisCode* eintrag = CodeEintrag(code);
    return eintrag != nullptr ? eintrag->statusText : kAtlUnbekannt;
}

int CImExAtlantis::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    satz.AddOptions(0x10);
    CImExFile::ReadRecord(satz);
    // A file of another encoding or separator fails whole.
    if (!IsEnde()) {
        if (const std::string grund = ZeileUnlesbar(false); !grund.empty()) {
            AblehnungMelden(grund);
            return -1;
        }
    }
    const std::string code = GetField(1);
    const SAtlantisCode* eintrag = CodeEintrag(code);
    if (eintrag == nullptr) {
        satz.Reset();
    } else {
        // A lesson line's weekly periods are a number.
        if (eintrag->art == kImExUntZeile && ZahlPruefen(kAtlStundenSpalte, GetField(kAtlStundenSpalte)) < 0) return -1;
        if (ElementSchluesselPruefen(kAtlElemente, code, 3, GetField(3)) < 0) return -1;
        satz.SetSatzArt(eintrag->art);
        satz.SetZeile(0, GetField(3), CImExSatzKern::kFeldErsetzen);
        for (std::size_t i = 1; i < eintrag->import_.size(); ++i) {
            const int feld = eintrag->import_[i];
            if (feld != kAtlLeer) satz.SetFeld(feld, GetField(static_cast<int>(i) + 3));
        }
    }
    // The empty read past the last line is no line of the file.
    if (IsEnde()) return 0;
    ++m_nZeile;
    if (code != m_strLetzterCode) {
        m_strLetzterCode = code;
        const int text = StatusTextDesCodes(code);
        if (m_pStatus != nullptr) m_pStatus->SetInfo(LinguaText(text / 10, text % 10));
    }
    if (m_pStatus != nullptr) m_pStatus->SetZeilennummer(std::to_string(m_nZeile));
    return 0;
}

int CImExAtlantis::WriteRecord(CImExSatz& satz)
{
    m_strZeile.clear();
    const int art = satz.GetSatzArt(0);
    const SAtlantisCode* eintrag = ArtEintrag(art);
    if (eintrag == nullptr || eintrag->export_.empty()) return 0;
    if (art == kImExLehrer && satz.GetFeld(CElFeld::Name).starts_with('?')) return 0;
    if (art == kImExRaum && GanzGesperrt(satz)) return 0;
    AppendFeld(m_strZeile, eintrag->code, 0, 0);
    AppendFeld(m_strZeile, "I", 0, 0);
    for (std::size_t i = 0; i < eintrag->export_.size(); ++i) {
        const int spalte = eintrag->export_[i];
        std::string text;
        if (spalte >= kAtlKomma) {
            text = satz.GetFeld(spalte - kAtlKomma);
            std::replace(text.begin(), text.end(), '~', ',');
        } else if (spalte >= kAtlGeschlecht) {
            text = AtlantisGeschlecht(satz.GetFeld(spalte - kAtlGeschlecht));
        } else if (spalte != kAtlLeer) {
            text = satz.GetFeld(spalte);
        }
        AppendFeld(m_strZeile, EinzeiligerText(std::move(text)), 0, i + 1 == eintrag->export_.size() ? 1 : 0);
    }
    return CImExFile::WriteRecord(satz);
}
