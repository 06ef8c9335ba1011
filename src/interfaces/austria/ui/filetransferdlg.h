#pragma once
// CFiletransferDlg: "Angaben zum Filetransfer", asked before a UPIS-RAP
// school-organisation or teaching-assignment transfer: the variant
// (provisional or definitive), the number of the transfer (1-99, proposed
// from the last transfer) and, for the teaching assignment only, the kind
// of transfer (first entry or change; a provisional transfer is always a
// first entry). OK stores the number under the calling page's section.

#include <string>

#include <QDialog>

#include "interfaces/austria/upisrap.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

class CFiletransferDlg final : public QDialog {
    Q_OBJECT
public:
    // `sektion`: the settings section of the calling page ("AT-LFV" or
    // "AT-SCHORG").
    CFiletransferDlg(std::string sektion, QWidget* parent);

    // Takes the controls' values; a number outside 1-99 is refused with the
    // range message and the dialog stays.
    void accept() override;

    [[nodiscard]] bool MitArt() const { return m_bMitArt; }
    // Valid after OK.
    [[nodiscard]] const SFiletransfer& Angaben() const { return m_Angaben; }

    [[nodiscard]] QRadioButton& ProvisorischKnopf() const { return *m_pProvisorisch; }
    [[nodiscard]] QRadioButton& DefinitivKnopf() const { return *m_pDefinitiv; }
    [[nodiscard]] QLineEdit& NummerFeld() const { return *m_pNummer; }
    [[nodiscard]] QGroupBox& ArtGruppe() const { return *m_pArtGruppe; }
    [[nodiscard]] QRadioButton& ErsterfassungKnopf() const { return *m_pErsterfassung; }
    [[nodiscard]] QRadioButton& AenderungKnopf() const { return *m_pAenderung; }

private:
    // The kind's group and buttons usable (definitive) or not.
    void ArtFreigeben(bool an);

    std::string m_strSektion;
    bool m_bMitArt;
    SFiletransfer m_Angaben;
    QRadioButton* m_pProvisorisch = nullptr;
    QRadioButton* m_pDefinitiv = nullptr;
    QLineEdit* m_pNummer = nullptr;
    QGroupBox* m_pArtGruppe = nullptr;
    QRadioButton* m_pErsterfassung = nullptr;
    QRadioButton* m_pAenderung = nullptr;
};
