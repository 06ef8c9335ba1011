#include "interfaces/germany/rhpftabellen.h"

#include <array>
#include <cstdlib>

#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"

namespace {

constexpr int kRhpfZwoelftel = 12;

using F = CRhpfTabelle::SFeld;

constexpr std::array kRhpfKlassenFelder{
    F{'C', "SNR", 5, 0},    F{'C', "KLBEZI", 20, 0}, F{'C', "KLBEZ", 7, 0}, F{'C', "FKLART", 1, 0},
    F{'C', "BERFLD", 1, 0}, F{'C', "FKLBKZ", 1, 0},  F{'C', "ORGF", 1, 0},  F{'C', "KLSTKL", 2, 0},
    F{'N', "WST", 10, 4},
};
constexpr std::array kRhpfKlSollStFelder{
    F{'C', "KLASSE", 20, 0}, F{'C', "LEHRER", 20, 0}, F{'C', "LBST", 3, 0},     F{'N', "SOLL", 10, 5},
    F{'N', "SOLLAE", 10, 5}, F{'N', "IST", 10, 5},    F{'L', "ZUSKLASSE", 1, 0}, F{'L', "FPERH", 1, 0},
};
constexpr std::array kRhpfLehrerFelder{
    F{'C', "SNR", 5, 0},    F{'C', "LFDNRL", 3, 0}, F{'C', "NAME", 30, 0},  F{'C', "VORNAME", 30, 0},
    F{'C', "KUERZEL", 15, 0}, F{'C', "AMTSB", 40, 0}, F{'C', "ZUGRD", 2, 0}, F{'C', "ABGRD", 2, 0},
    F{'C', "GESCHL", 1, 0}, F{'C', "STAAT", 3, 0},  F{'C', "GDATUM", 10, 0}, F{'C', "DV", 1, 0},
    F{'C', "BV", 2, 0},     F{'C', "DH", 1, 0},     F{'C', "LA1", 2, 0},    F{'C', "LA2", 2, 0},
    F{'C', "LA3", 2, 0},    F{'C', "LA4", 2, 0},    F{'N', "RSTDM", 10, 4}, F{'N', "MHRSTD", 10, 4},
    F{'N', "ABGSTD", 10, 4},
};
constexpr std::array kRhpfLehrbefFelder{
    F{'C', "LKUERZEL", 15, 0},
    F{'C', "LBEF", 3, 0},
    F{'L', "UERLJA", 1, 0},
};
constexpr std::array kRhpfLehrAnrFelder{
    F{'C', "LKUERZEL", 15, 0},
    F{'C', "ANRSTAT", 2, 0},
    F{'C', "ANRART", 1, 0},
    F{'N', "ANRSTD", 10, 5},
};
constexpr std::array kRhpfSchuelerFelder{
    F{'C', "SNR", 5, 0},   F{'C', "KLBEZI", 20, 0}, F{'C', "SNAME", 30, 0}, F{'C', "SVNAME", 30, 0},
    F{'C', "KLSTSCHL", 2, 0}, F{'C', "GESCHL", 1, 0}, F{'C', "GJAHR", 2, 0}, F{'C', "VORB", 2, 0},
    F{'C', "STAAT", 3, 0}, F{'C', "FS1", 3, 0},     F{'C', "FS2", 3, 0},    F{'C', "BFAUSB", 8, 0},
    F{'C', "KONF", 1, 0},  F{'C', "TEILKONF", 1, 0},
};

// The school number, cut to five characters.
std::string RhpfSchulNummer() { return TheDaten().m_strSchulNummer.substr(0, 5); }

// Characters von..von+anzahl-1 (from 1) of the text.
std::string RhpfTeil(const std::string& text, std::size_t von, std::size_t anzahl)
{
    return von - 1 < text.size() ? text.substr(von - 1, anzahl) : std::string();
}

int RhpfGanzzahl(const CImExSatz& satz, CImExFeld feld)
{
    std::int32_t wert = 0;
    satz.GetFeldInt(feld, wert);
    return wert;
}

}  // namespace

std::string RhpfGeschlecht(const std::string& code)
{
    if (code.starts_with('1')) return "W";
    if (code.starts_with('2')) return "M";
    return " ";
}

std::string RhpfDatum(const std::string& ymd)
{
    if (ymd.empty()) return {};
    return RhpfTeil(ymd, 7, 2) + "." + RhpfTeil(ymd, 5, 2) + "." + RhpfTeil(ymd, 1, 4);
}

CRhpfTabelle::CRhpfTabelle(std::span<const SFeld> felder)
    : m_Felder(felder), m_aTexte(felder.size()), m_aZahlen(felder.size())
{
    CRhpfTabelle::DefineFelder();
}

void CRhpfTabelle::DefineFelder()
{
    CDbfTabelle::DefineFelder();
    for (const SFeld& feld : m_Felder) AddFeld(feld.typ, feld.name, feld.laenge, feld.dezimalen);
}

int CRhpfTabelle::DoFelder(int richtung)
{
    for (std::size_t i = 0; i < m_Felder.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        switch (m_Felder[i].typ) {
        case 'N': DoubleFeld(richtung, index, m_aZahlen[i]); break;
        case 'L': {
            int wert = static_cast<int>(m_aZahlen[i]);
            IntFeld(richtung, index, wert);
            m_aZahlen[i] = wert;
            break;
        }
        default: StringFeld(richtung, index, m_aTexte[i]); break;
        }
    }
    return 0;
}

void CRhpfTabelle::Leeren()
{
    for (std::string& text : m_aTexte) text.clear();
    for (double& zahl : m_aZahlen) zahl = 0;
}

std::size_t CRhpfTabelle::Index(std::string_view name) const
{
    for (std::size_t i = 0; i < m_Felder.size(); ++i) {
        if (m_Felder[i].name == name) return i;
    }
    return m_Felder.size();
}

void CRhpfTabelle::Text(std::string_view name, std::string wert)
{
    if (const std::size_t i = Index(name); i < m_aTexte.size()) m_aTexte[i] = std::move(wert);
}

void CRhpfTabelle::Zahl(std::string_view name, double wert)
{
    if (const std::size_t i = Index(name); i < m_aZahlen.size()) m_aZahlen[i] = wert;
}

CRhpfKlassen::CRhpfKlassen() : CRhpfTabelle(kRhpfKlassenFelder) {}

int CRhpfKlassen::FromRecord(CImExSatz& satz)
{
    Leeren();
    Text("SNR", RhpfSchulNummer());
    Text("KLBEZI", satz.GetFeld(CElFeld::Name));
    Text("KLBEZ", satz.GetFeld(CKlaFeld::Alias));
    // The class's text carries the codes from character 1 to 12.
    if (const std::string codes = satz.GetFeld(CElFeld::Text); codes.size() >= 12) {
        Text("FKLART", RhpfTeil(codes, 1, 1));
        Text("BERFLD", RhpfTeil(codes, 2, 2));
        Text("FKLBKZ", RhpfTeil(codes, 4, 8));
        Text("ORGF", RhpfTeil(codes, 12, 1));
    }
    Text("KLSTKL", std::to_string(RhpfGanzzahl(satz, CKlaFeld::Jahrgang)));
    Zahl("WST", RhpfGanzzahl(satz, CKlaFeld::Wochenstunden));
    return 0;
}

CRhpfKlSollSt::CRhpfKlSollSt() : CRhpfTabelle(kRhpfKlSollStFelder) {}

int CRhpfKlSollSt::FromRecord(CImExSatz& satz)
{
    Leeren();
    const std::string klasse = satz.GetFeld(CUntFeld::Klasse);
    const std::string lehrer = satz.GetFeld(CUntFeld::Lehrer);
    std::string fach = satz.GetFeld(CUntFeld::Fach);
    if (klasse.empty() || lehrer.empty() || fach.empty()) return 1;
    // The subject's own alias for the authorities replaces its name.
    if (CElement* element = TheDaten().GetListe('F')->FindByName(fach, 0); element != nullptr) {
        if (const CAlias* alias = FindAliasEl(element, {}, CAliasIter::kAktuellePeriode, 0);
            alias != nullptr && (alias->m_nFlags & CAlias::kBehoerde) != 0) {
            fach = alias->m_strName;
        }
    }
    Text("KLASSE", klasse);
    Text("LEHRER", lehrer);
    Text("LBST", fach);
    Zahl("SOLL", RhpfGanzzahl(satz, CUntFeld::Wochenstunden) / kRhpfZwoelftel);
    return 0;
}

CRhpfLehrer::CRhpfLehrer() : CRhpfTabelle(kRhpfLehrerFelder) {}

int CRhpfLehrer::FromRecord(CImExSatz& satz)
{
    Leeren();
    Text("SNR", RhpfSchulNummer());
    Text("LFDNRL", satz.GetFeld(CLeFeld::PersonalNr));
    Text("NAME", satz.GetFeld(CElFeld::Langname));
    Text("VORNAME", satz.GetFeld(CLeFeld::Vorname));
    Text("KUERZEL", satz.GetFeld(CElFeld::Name));
    const std::string amt = satz.GetFeld(CElFeld::BeschreibungText);
    Text("AMTSB", amt.empty() ? satz.GetFeld(CElFeld::Beschreibung) : amt);
    const std::string text = satz.GetFeld(CElFeld::Text);
    if (text.size() >= 2) Text("ZUGRD", RhpfTeil(text, 1, 2));
    if (text.size() >= 4) Text("ABGRD", RhpfTeil(text, 3, 2));
    Text("GESCHL", RhpfGeschlecht(satz.GetFeld(CLeFeld::Geschlecht)));
    Text("GDATUM", RhpfDatum(satz.GetFeld(CLeFeld::Geburtsdatum)));
    if (const std::string status = satz.GetFeld(CLeFeld::Status); status.size() >= 5) {
        Text("DV", RhpfTeil(status, 1, 1));
        Text("BV", RhpfTeil(status, 2, 2));
        Text("DH", RhpfTeil(status, 4, 1));
    }
    Zahl("RSTDM", RhpfGanzzahl(satz, CLeFeld::Wert));
    return 0;
}

CRhpfLehrbef::CRhpfLehrbef() : CRhpfTabelle(kRhpfLehrbefFelder) {}

int CRhpfLehrbef::FromRecord(CImExSatz& satz)
{
    Leeren();
    Text("LKUERZEL", satz.GetFeld(CLbefFeld::Lehrer));
    const std::string alias = satz.GetFeld(CLbefFeld::FachAlias);
    const bool alsAlias = (RhpfGanzzahl(satz, CLbefFeld::FachAliasFlags) & 1) != 0 && !alias.empty();
    Text("LBEF", alsAlias ? alias : satz.GetFeld(CLbefFeld::Fach));
    Zahl("UERLJA", 1);
    return 0;
}

CRhpfLehrAnr::CRhpfLehrAnr() : CRhpfTabelle(kRhpfLehrAnrFelder) {}

int CRhpfLehrAnr::FromRecord(CImExSatz& satz)
{
    Leeren();
    const std::string lehrer = satz.GetFeld(CUntFeld::Lehrer);
    if (satz.GetFeld(CUntFeld::Flags).find('I') == std::string::npos || lehrer.empty()) return 1;
    Text("LKUERZEL", lehrer);
    Text("ANRSTAT", satz.GetFeld(CUntFeld::Text));
    Text("ANRART", satz.GetFeld(CUntFeld::Statistik));
    Zahl("ANRSTD", RhpfGanzzahl(satz, CUntFeld::Wochenstunden) / kRhpfZwoelftel);
    return 0;
}

CRhpfSchueler::CRhpfSchueler() : CRhpfTabelle(kRhpfSchuelerFelder) {}

int CRhpfSchueler::FromRecord(CImExSatz& satz)
{
    Leeren();
    Text("SNR", RhpfSchulNummer());
    Text("KLBEZI", satz.GetFeld(CStudentFeld::Klasse));
    Text("SNAME", satz.GetFeld(CElFeld::Langname));
    Text("SVNAME", satz.GetFeld(CStudentFeld::Vorname));
    // The class level comes only with a class.
    if (!satz.GetFeld(CStudentFeld::Klasse).empty()) {
        Text("KLSTSCHL", std::to_string(RhpfGanzzahl(satz, CStudentFeld::Jahrgang)));
    }
    Text("GESCHL", RhpfGeschlecht(satz.GetFeld(CStudentFeld::Geschlecht)));
    return 0;
}
