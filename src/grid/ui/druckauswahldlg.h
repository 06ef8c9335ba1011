#pragma once
// CDruckAuswahlDlg: the print choice before a list report is printed,
// previewed or written as HTML: which elements, the font, the margins and,
// where the caller offers one, the heading. The element list, layout, font
// and heading list are the caller's; their own dialogs edit them in place.
// CFaLeDruckDlg adds the three options of the teacher-subject lists.

#include <string>
#include <vector>

#include <QDialog>

#include "grid/druckoptionen.h"

class CElementPtrListe;
class CObjListe;
class CSchrift;
class CSeitenLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

class CDruckAuswahlDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdOk = 1;
    static constexpr int kIdAbbrechen = 2;
    static constexpr int kIdHtml = 16325;
    static constexpr int kFlagHtml = 1;

    CDruckAuswahlDlg(std::string caption, QWidget* parent = nullptr, int flags = 0);
    ~CDruckAuswahlDlg() override;

    // The heading the "Überschrift" button edits and the field kinds it offers.
    void SetUeberschrift(int anzahl, const int* ids, CObjListe* liste);
    void SetUeberschrift(const std::vector<int>& ids, CObjListe* liste);

    // Texts, the buttons the caller's objects allow, and every printable
    // element selected; done once, by exec() or show().
    virtual void OnInitDialog();
    void OnAuswahl();
    void OnSchrift();
    void OnRaender();
    void OnUeberschrift();
    // Ends with kIdHtml.
    void OnHtml();
    // kIdOk, kIdAbbrechen or kIdHtml.
    int DoModal();
    [[nodiscard]] int Antwort() const;

    CElementPtrListe* m_pListe = nullptr;
    CSeitenLayout* m_pLayout = nullptr;
    CSchrift* m_pSchrift = nullptr;

    [[nodiscard]] QGroupBox& ElementGruppe() const { return *m_pElementGruppe; }
    [[nodiscard]] QPushButton& AuswahlKnopf() const { return *m_pAuswahl; }
    [[nodiscard]] QPushButton& DetailsKnopf() const { return *m_pDetails; }
    [[nodiscard]] QPushButton& UeberschriftKnopf() const { return *m_pUeberschrift; }
    [[nodiscard]] QPushButton& SchriftKnopf() const { return *m_pSchriftKnopf; }
    [[nodiscard]] QPushButton& RaenderKnopf() const { return *m_pRaender; }
    [[nodiscard]] QPushButton& HtmlKnopf() const { return *m_pHtml; }
    [[nodiscard]] QPushButton& OkKnopf() const { return *m_pOk; }
    [[nodiscard]] QPushButton& AbbrechenKnopf() const { return *m_pAbbrechen; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    // The "Details" button; variants that show it handle it.
    virtual void OnDetails() {}
    // Where variants put their own controls.
    [[nodiscard]] QVBoxLayout& ZusatzBereich() const { return *m_pZusatz; }
    [[nodiscard]] const std::string& Caption() const { return m_strCaption; }

private:
    void AuswahlTextSetzen(const std::string& text);

    std::string m_strCaption;
    bool m_bHtmlErlaubt = false;
    int m_nUeberschriftAnzahl = 0;
    std::vector<int> m_aUeberschriftIds;
    CObjListe* m_pUeberschriftListe = nullptr;
    bool m_bInitialisiert = false;

    QGroupBox* m_pElementGruppe = nullptr;
    QPushButton* m_pAuswahl = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pUeberschrift = nullptr;
    QPushButton* m_pSchriftKnopf = nullptr;
    QPushButton* m_pRaender = nullptr;
    QPushButton* m_pHtml = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QVBoxLayout* m_pZusatz = nullptr;
};

class CFaLeDruckDlg final : public CDruckAuswahlDlg {
    Q_OBJECT
public:
    // Reads the options from the program settings.
    explicit CFaLeDruckDlg(std::string caption, QWidget* parent = nullptr);

    void OnInitDialog() override;
    // Stores the three boxes, then closes with OK.
    void accept() override;

    [[nodiscard]] const SFaLeOptionen& Optionen() const { return m_Optionen; }
    [[nodiscard]] QCheckBox& OhneDatenBox() const { return *m_pOhneDaten; }
    [[nodiscard]] QCheckBox& IgnorierteBox() const { return *m_pIgnorierte; }
    [[nodiscard]] QCheckBox& KlassenBox() const { return *m_pKlassen; }

private:
    SFaLeOptionen m_Optionen;
    QCheckBox* m_pOhneDaten = nullptr;
    QCheckBox* m_pIgnorierte = nullptr;
    QCheckBox* m_pKlassen = nullptr;
};
