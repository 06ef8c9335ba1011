#include "interfaces/estat/estatstudenten.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "base/helfertexte.h"
#include "base/int64text.h"
#include "base/pfade.h"
#include "base/textrand.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatzeilen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/student.h"

namespace fs = std::filesystem;

namespace {

CElListe* EStatStudListe(char art) { return TheDaten().GetListe(art); }

void EStatStudZeile(std::string& text, std::string_view zeile)
{
    text += estatzeilen::NachCodepage(zeile);
    text += estatzeilen::kZeilenEnde;
}

CKla* EStatStudKlasse(std::string_view name)
{
    CElListe* klassen = EStatStudListe('K');
    return klassen != nullptr ? dynamic_cast<CKla*>(klassen->FindByName(name, CElListe::kNameMeldung)) : nullptr;
}

}  // namespace

int ReadStudentenDat(const fs::path& ordner)
{
    const auto zeilen = estatzeilen::Lesen(ordner / "Studenten.dat");
    CElListe* studenten = EStatStudListe('T');
    if (!zeilen || studenten == nullptr) return -1;
    for (const std::string& zeile : *zeilen) {
        const std::string schluessel = estatzeilen::Feld(zeile, 5);
        if (studenten->FindByKey(schluessel, 0) != nullptr) continue;
        std::unique_ptr<CElement> element = CElListe::NewElement('T');
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student == nullptr) return -1;
        student->m_strName = estatzeilen::Feld(zeile, 1);
        student->m_strLangname = estatzeilen::Feld(zeile, 2);
        student->m_strVorname = estatzeilen::Feld(zeile, 3);
        if (const std::string geburt = estatzeilen::Feld(zeile, 4); !geburt.empty() && IsDigitsOnly(geburt)) {
            student->m_Geburtsdatum.Set(std::atoi(geburt.c_str()), 1);
            student->m_nStudentFlags &= static_cast<std::uint8_t>(~CStudent::kGeburtLeer);
        }
        student->m_strFremdschluessel = schluessel;
        student->m_nStudentFlags |= CStudent::kExtern;
        if (const std::string klasse = estatzeilen::Feld(zeile, 6); !klasse.empty()) student->m_pKlasse = EStatStudKlasse(klasse);
        const std::string geschlecht = estatzeilen::Feld(zeile, 7);
        if (geschlecht == "m") student->m_nStudentFlags |= CStudent::kMaennlich;
        if (geschlecht == "w") student->m_nStudentFlags |= CStudent::kWeiblich;
        studenten->Add(std::move(element));
    }
    GetEStatDaten().m_bStudentenGelesen = 1;
    return 0;
}

int WriteStudentenDat(const fs::path& ordner)
{
    std::string text;
    if (const CElListe* studenten = EStatStudListe('T')) {
        for (const auto& element : studenten->Elemente()) {
            const auto* student = dynamic_cast<const CStudent*>(element.get());
            if (student == nullptr || student->IsGeloescht() || (student->m_nStudentFlags & CStudent::kExtern) == 0) {
                continue;
            }
            const bool ohneGeburt =
                (student->m_nStudentFlags & CStudent::kGeburtLeer) != 0 || student->m_Geburtsdatum.IsEmpty();
            const char* geschlecht = (student->m_nStudentFlags & CStudent::kMaennlich) != 0   ? "m"
                                     : (student->m_nStudentFlags & CStudent::kWeiblich) != 0 ? "w"
                                                                                            : "";
            EStatStudZeile(text, estatzeilen::FeldText(student->m_strName) + '\t' + estatzeilen::FeldText(student->m_strLangname) + '\t' +
                                     estatzeilen::FeldText(student->m_strVorname) + '\t' +
                                     (ohneGeburt ? std::string() : EStatDatumText(student->m_Geburtsdatum)) + '\t' +
                                     estatzeilen::FeldText(student->m_strFremdschluessel) + '\t' +
                                     (student->m_pKlasse != nullptr ? estatzeilen::FeldText(student->m_pKlasse->m_strName) : std::string()) +
                                     '\t' + geschlecht);
        }
    }
    return DateiErsetzen(ordner / "Studenten.dat", text) ? 0 : -1;
}

int ReadUntStudentenDat(const fs::path& ordner)
{
    const auto zeilen = estatzeilen::Lesen(ordner / "UntStudenten.dat");
    if (!zeilen) return -1;
    CEStatDaten& daten = GetEStatDaten();
    CElListe* faecher = EStatStudListe('F');
    CElListe* studenten = EStatStudListe('T');
    CEStatKlassen* gruppe = nullptr;
    CEStatFaecher* fach = nullptr;
    for (const std::string& zeile : *zeilen) {
        if (zeile.empty()) continue;
        if (zeile.starts_with("KL")) {
            std::vector<CKla*> klassen;
            const int anzahl = std::atoi(estatzeilen::Feld(zeile, 2).c_str());
            for (int i = 0; i < anzahl; ++i) {
                if (CKla* kla = EStatStudKlasse(estatzeilen::Feld(zeile, i + 3))) klassen.push_back(kla);
            }
            gruppe = &daten.m_Gruppen.Add(std::move(klassen));
        } else if (zeile.starts_with("FA")) {
            if (gruppe == nullptr || faecher == nullptr) continue;
            if (auto* fa = dynamic_cast<CFa*>(faecher->FindByName(estatzeilen::Feld(zeile, 2), CElListe::kNameMeldung))) {
                fach = &gruppe->Fach(fa);
            }
        } else if (fach != nullptr && studenten != nullptr) {
            if (auto* student = dynamic_cast<CStudent*>(studenten->FindByKey(Getrimmt(zeile), 0))) {
                fach->m_apStudenten.push_back(student);
            }
        }
    }
    daten.m_bUntStudentenGelesen = 1;
    return 0;
}

int WriteUntStudentenDat(const fs::path& ordner)
{
    const CEStatDaten& daten = GetEStatDaten();
    std::string text;
    bool studentGeschrieben = false;
    for (const auto& gruppe : daten.m_Gruppen.m_aGruppen) {
        std::string kopf = "KL\t" + std::to_string(gruppe->m_apKlassen.size()) + '\t';
        for (const CKla* kla : gruppe->m_apKlassen) kopf += estatzeilen::FeldText(kla->m_strName) + '\t';
        EStatStudZeile(text, kopf);
        for (const auto& fach : gruppe->m_aFaecher) {
            EStatStudZeile(text, "FA\t" + (fach->m_pFach != nullptr ? estatzeilen::FeldText(fach->m_pFach->m_strName) : std::string()));
            for (const CStudent* student : fach->m_apStudenten) {
                if (student->IsGeloescht() || student->m_strFremdschluessel.empty()) continue;
                EStatStudZeile(text, estatzeilen::FeldText(student->m_strFremdschluessel));
                studentGeschrieben = true;
            }
        }
    }
    const fs::path datei = ordner / "UntStudenten.dat";
    const fs::path tmp = ordner / "UntStudenten.tmp";
    const fs::path bak = ordner / "UntStudenten.bak";
    {
        std::ofstream aus(tmp, std::ios::binary | std::ios::trunc);
        if (!aus) return -1;
        aus << text;
        aus.close();
        if (!aus) return -1;
    }
    // Without a student line the file is replaced only when the groups
    // were read from it: removing the last student must last.
    if (studentGeschrieben || daten.m_bUntStudentenGelesen != 0) {
        std::error_code fehler;
        fs::remove(bak, fehler);
        fs::rename(datei, bak, fehler);
        fs::rename(tmp, datei, fehler);
    }
    return 0;
}

int WriteBsstDat(const fs::path& ordner)
{
    const CEStatDaten& daten = GetEStatDaten();
    std::string text;
    const auto schreiben = [&text](const char* art, const CEStatWerte& werte) {
        for (const auto& wert : werte) {
            EStatStudZeile(text, std::string(art) + '\t' + Int64ToStr(wert->Id) + '\t' + estatzeilen::FeldText(wert->Text) + '\t' +
                                     Int64ToStr(wert->Bezug) + '\t' + Int64ToStr(wert->Zusatz) + '\t' +
                                     estatzeilen::FeldText(wert->Code));
        }
    };
    schreiben("UFA", daten.Tabelle(CEStatDaten::TabellenIndex(kEStatUfach)));
    schreiben("UKA", daten.Tabelle(CEStatDaten::TabellenIndex(kEStatUkategorie)));
    return DateiErsetzen(ordner / "bsst.dat", text) ? 0 : -1;
}

int ReadBsstDat(const fs::path& ordner)
{
    const auto zeilen = estatzeilen::Lesen(ordner / "bsst.dat");
    if (!zeilen) return -1;
    CEStatDaten& daten = GetEStatDaten();
    CEStatWerte& faecher = daten.Tabelle(CEStatDaten::TabellenIndex(kEStatUfach));
    CEStatWerte& kategorien = daten.Tabelle(CEStatDaten::TabellenIndex(kEStatUkategorie));
    EStatDeleteAll(faecher);
    EStatDeleteAll(kategorien);
    for (const std::string& zeile : *zeilen) {
        CEStatWerte* ziel = zeile.starts_with("UFA") ? &faecher : zeile.starts_with("UKA") ? &kategorien : nullptr;
        if (ziel == nullptr) continue;
        auto wert = std::make_unique<CEStatWert>();
        wert->Id = StrToInt64(estatzeilen::Feld(zeile, 2));
        wert->Text = estatzeilen::Feld(zeile, 3);
        wert->Bezug = StrToInt64(estatzeilen::Feld(zeile, 4));
        wert->Zusatz = StrToInt64(estatzeilen::Feld(zeile, 5));
        wert->Code = estatzeilen::Feld(zeile, 6);
        ziel->push_back(std::move(wert));
    }
    return 0;
}
