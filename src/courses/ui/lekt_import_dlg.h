#pragma once
// CLektImportDlg: the options of the kv-Lekt import: whether the earlier
// courses with the same subjects, classes and lesson group are deleted
// (ticked when it opens) and the lesson group of the new courses (empty
// when it opens). OK takes both into the dialog's values.

#include <string>

#include <QDialog>

class QCheckBox;
class QLineEdit;

class CLektImportDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1067;
    static constexpr int kLoeschenId = 10470;
    static constexpr int kLoeschenLabelId = 10478;
    static constexpr int kGruppeId = 10479;
    static constexpr int kGruppeLabelId = 10480;

    explicit CLektImportDlg(QWidget* parent = nullptr);

    void accept() override;

    // The values after OK: the delete option and the lesson group's name,
    // blanks removed at both ends (empty: no lesson group).
    bool m_bLoeschen = true;
    std::string m_strGruppe;

    [[nodiscard]] QCheckBox* Loeschen() const { return m_pLoeschen; }
    [[nodiscard]] QLineEdit* Gruppe() const { return m_pGruppe; }

private:
    QCheckBox* m_pLoeschen = nullptr;
    QLineEdit* m_pGruppe = nullptr;
};
