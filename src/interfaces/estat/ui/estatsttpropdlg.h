#pragma once
// CBwEstatSttPropDlg: the dialog "E-Stat Eigenschaften" of a curriculum
// line: the Lehrbereich, the kind text, the base-curriculum subject, the
// base-curriculum lesson categories of the class, and the class-specific
// lesson category and form; the arrows step to the neighbouring line of
// the curriculum view without closing. The work is CBwEstatSttProp's.

#include <QDialog>

#include "interfaces/estat/estatsttprop.h"

class CKla;
class CSttFach;
class ISttEStatAnsicht;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

class CBwEstatSttPropDlg final : public QDialog {
    Q_OBJECT
public:
    // `ansicht` (may be null) is the curriculum view the arrows step in.
    explicit CBwEstatSttPropDlg(ISttEStatAnsicht* ansicht, QWidget* parent = nullptr);

    // 0 when the dialog may open (CBwEstatSttProp::SetZeile).
    int SetZeile(CSttFach& zeile, CKla& kla) { return m_Eigenschaften.SetZeile(zeile, kla); }
    // Fills the lists, then shows the line.
    void Einrichten();
    // Shows the working values: title, kind, enabling and selections.
    void ZeigeZeile();
    // Saves the selections into the line: 0, or 1 refused.
    int Speichern();
    // Saves, refreshes the view and moves to the neighbouring line.
    void Schritt(int schritt);
    void accept() override;

    [[nodiscard]] CBwEstatSttProp& Eigenschaften() { return m_Eigenschaften; }
    [[nodiscard]] QComboBox& Lehrbereich() const { return *m_pLehrbereich; }
    [[nodiscard]] QComboBox& BasisFach() const { return *m_pBasisFach; }
    [[nodiscard]] QListWidget& BasisKategorien() const { return *m_pListe; }
    [[nodiscard]] QCheckBox& Spezifisch() const { return *m_pSpezifisch; }
    [[nodiscard]] QComboBox& Kategorie() const { return *m_pKategorie; }
    [[nodiscard]] QComboBox& Form() const { return *m_pForm; }
    [[nodiscard]] QLabel& Art() const { return *m_pArt; }
    [[nodiscard]] QToolButton& Auf() const { return *m_pAuf; }
    [[nodiscard]] QToolButton& Ab() const { return *m_pAb; }

private:
    // The kind text and which controls are enabled.
    void ArtZeigen();

    CBwEstatSttProp m_Eigenschaften;
    ISttEStatAnsicht* m_pAnsicht = nullptr;
    bool m_bZeigen = false;  // the selections are being set, not chosen
    QComboBox* m_pLehrbereich = nullptr;
    QLabel* m_pArt = nullptr;
    QComboBox* m_pBasisFach = nullptr;
    QListWidget* m_pListe = nullptr;
    QCheckBox* m_pSpezifisch = nullptr;
    QComboBox* m_pKategorie = nullptr;
    QComboBox* m_pForm = nullptr;
    QToolButton* m_pAuf = nullptr;
    QToolButton* m_pAb = nullptr;
};

// Registers the dialog as the curriculum view's E-Stat properties.
void EStatSttPropAnmelden();
