#pragma once
// CKlassenkonferenzListe: the class conference list. For each chosen class
// the teachers who teach it, the class teacher first, a fixed number of
// entries per line; with subjects one line group per teacher listing the
// subjects the teacher teaches in the class.
// The mask print (list kind 22) constructs it over the chosen classes with
// the definition's layout, font and options; the print dialog's details
// open CKlassenkonferenzDlg.

#include <vector>

#include "report/bericht.h"

class CElement;
class CFa;
class CKla;
class CLe;

class CKlassenkonferenzListe final : public CBericht {
public:
    static constexpr int kVorgabeEintraege = 10;
    static constexpr int kMaxEintraege = 1000;

    // The classes are the caller's and must outlive the report.
    CKlassenkonferenzListe(const std::vector<CElement*>* klassen, const CSeitenLayout* layout,
                           const CSchrift* schrift);

    // Entries per line are taken within 1 to 1000.
    void SetOptionen(int eintraege, int mitFaechern, int drucknamen);
    void Aufbauen() override;
    void Abschliessen() override;

    void LehrerDerKlasse(const CKla& klasse);
    void FaecherDesLehrers(const CLe& lehrer, const CKla& klasse);

    [[nodiscard]] const std::vector<CLe*>& Lehrer() const { return m_apLehrer; }
    [[nodiscard]] const std::vector<CFa*>& Faecher() const { return m_apFaecher; }
    [[nodiscard]] int GetEintraege() const { return m_nEintraege; }

private:
    [[nodiscard]] std::string LehrerName(const CLe& lehrer) const;
    void KonferenzZeile(std::uint32_t& flags);

    const std::vector<CElement*>* m_pKlassen;
    CLe* m_pKlassenlehrer = nullptr;
    std::vector<CLe*> m_apLehrer;
    int m_nDatenGruppe = 0;
    int m_nKlassenZelle = 0;
    int m_nLehrerZelle = 0;
    std::vector<int> m_aEintragZellen;
    int m_nEintraege = kVorgabeEintraege;
    int m_nMitFaechern = 0;
    int m_nDrucknamen = 0;
    std::vector<CFa*> m_apFaecher;
};
