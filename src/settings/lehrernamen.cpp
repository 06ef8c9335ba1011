#include "settings/lehrernamen.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "interfaces/diftrennzeichen.h"
#include "interfaces/imexdatei.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/le.h"

bool LehrernamenUebernehmen(CDaten& daten, const std::filesystem::path& datei)
{
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) {
        ShowMeldungText("Datei " + datei.string() + " wurde nicht gefunden !");
        return false;
    }
    CImExFile eingabe(CImExFile::kImport, datei);
    if (eingabe.Open() != 0) {
        ShowMeldungText("Datei " + datei.string() + " kann nicht gelesen werden !");
        return false;
    }
    const SDifTrennzeichen trennzeichen = ReadDifTrennzeichen();
    eingabe.SetTrennzeichen(trennzeichen.trenner, trennzeichen.begrenzer);
    if (CElListe* lehrer = daten.GetListe('L')) {
        for (int i = 0; i < lehrer->GetSize(); ++i) {
            auto* le = dynamic_cast<CLe*>(lehrer->GetAt(i));
            if (le == nullptr || le->IsGeloescht()) continue;
            if (!eingabe.ReadNextLine()) break;
            for (CElement* kopie : ElementUndKopien(*le)) {
                eingabe.GetText(1, kopie->m_strName);
                eingabe.GetText(2, kopie->m_strLangname);
                if (auto* kopieLe = dynamic_cast<CLe*>(kopie)) {
                    kopieLe->m_strVorname.clear();
                    kopieLe->m_strTitel.clear();
                    kopieLe->m_strPersonalNr.clear();
                }
            }
            le->MarkChanged(0);
        }
    }
    if (CElListe* klassen = daten.GetListe('K')) {
        const std::string wort = LinguaText(6020, 1);
        for (int i = 0; i < klassen->GetSize(); ++i) {
            auto* kla = dynamic_cast<CStpEl*>(klassen->GetAt(i));
            if (kla == nullptr) continue;
            for (CElement* kopie : ElementUndKopien(*kla)) kopie->m_strLangname = wort + " " + kopie->m_strName;
            kla->MarkChanged(0);
        }
    }
    return true;
}
