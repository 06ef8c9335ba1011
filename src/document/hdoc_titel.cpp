// CHDoc: the main window's title, built from the file last read or saved,
// the print header's school texts and the selected department.

#include <cctype>
#include <string>
#include <string_view>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"

namespace {

// The path without folders (up to the last '/', '\' or ':') and without
// extension (from the first '.').
std::string DateiTitel(std::string_view pfad)
{
    const std::size_t ordner = pfad.find_last_of("/\\:");
    std::string_view name = ordner == std::string_view::npos ? pfad : pfad.substr(ordner + 1);
    name = name.substr(0, name.find('.'));
    return std::string(name);
}

bool EndetMitKvu(std::string_view pfad)
{
    if (pfad.size() < 3) return false;
    const std::string_view ende = pfad.substr(pfad.size() - 3);
    return std::toupper(static_cast<unsigned char>(ende[0])) == 'K' &&
           std::toupper(static_cast<unsigned char>(ende[1])) == 'V' &&
           std::toupper(static_cast<unsigned char>(ende[2])) == 'U';
}

// The same path with "KVN" for its last 3 characters, in their case.
std::string MitKvn(std::string pfad)
{
    char& letztes = pfad.back();
    letztes = std::islower(static_cast<unsigned char>(letztes)) != 0 ? 'n' : 'N';
    return pfad;
}

void RechtsTrimmen(std::string& text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.pop_back();
}

}  // namespace

void CHDoc::UpdateTitel()
{
    IHDocUmgebung& umgebung = HDocUmgebung();
    // A new school keeps its own title: the file read before is not its file.
    if (umgebung.IsOptimierungAktiv() || s_LetzteDatei.empty() || m_PfadName.empty()) return;
    const std::string pfad = s_LetzteDatei.string();
    const std::string dateiTitel = DateiTitel(pfad);
    if (m_bTitelGesetzt && dateiTitel == m_strDateiTitel) return;

    m_bTitelGesetzt = true;
    // A file of the old format is saved in the current format.
    if (EndetMitKvu(pfad)) {
        m_PfadName = MitKvn(pfad);
        m_KvnAusKvu = m_PfadName;
    }
    m_strDateiTitel = dateiTitel;
    umgebung.SetDruckTitel(dateiTitel);

    std::string titel = dateiTitel + "  -  " + umgebung.GetDruckKopfText(1) + "  -  " + umgebung.GetDruckKopfText(2);
    constexpr std::string_view kLeeresEnde = "         .";
    if (titel.ends_with(kLeeresEnde)) {
        titel.erase(titel.size() - kLeeresEnde.size());
        RechtsTrimmen(titel);
        titel += "    ";
    }
    if (const std::string abteilung = umgebung.GetAbteilung(); !abteilung.empty()) {
        titel += " - " + LinguaText(6028) + ": " + abteilung;
    }
    m_strTitel = titel;
    umgebung.SetTitel(titel);
}
