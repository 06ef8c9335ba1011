#pragma once
// Three small dialogs many commands share: a special colour (foreground and
// background, or none), a short name with an optional long name, and the
// folder chooser. Captions and button texts come from the text table.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CSonderfarbeDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVorderId = 12172;
    static constexpr int kHinterId = 12173;
    static constexpr int kKeineId = 12174;
    static constexpr int kMusterId = 12800;

    explicit CSonderfarbeDlg(QWidget* parent = nullptr);

    // Set by the caller before showing, read afterwards.
    std::uint32_t m_nVordergrund = 0;
    std::uint32_t m_nHintergrund = 0xFFFFFF;
    bool m_bKeineFarbe = false;

    // The colour choice (the colour dialog; tests put their own).
    std::function<std::optional<std::uint32_t>(std::uint32_t anfang)> m_Farbwahl;

    // Takes the fields into the controls (called when the dialog opens).
    void Aktualisieren();
    void OnVordergrund();
    void OnHintergrund();
    void OnKeineFarbe();
    void accept() override;

    [[nodiscard]] QLineEdit* Muster() const { return m_pMuster; }
    [[nodiscard]] QCheckBox* Keine() const { return m_pKeine; }
    [[nodiscard]] QPushButton* Vorder() const { return m_pVorder; }
    [[nodiscard]] QPushButton* Hinter() const { return m_pHinter; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MusterZeigen();

    QPushButton* m_pVorder = nullptr;
    QPushButton* m_pHinter = nullptr;
    QCheckBox* m_pKeine = nullptr;
    QLineEdit* m_pMuster = nullptr;
};

class CKurznameDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKurzId = 12014;
    static constexpr int kLangId = 12120;

    // The caption, or line 1 of text 1001 when empty.
    CKurznameDlg(QWidget* parent, const std::string& caption);

    std::string m_strKurzname;
    std::string m_strLangname;
    bool m_bLangGesperrt = false;
    // Disables the Cancel button (where a name must be given).
    void SetNoCancel() { m_bKeinAbbrechen = true; }

    // Takes the fields into the controls (called when the dialog opens).
    void Aktualisieren();
    void accept() override;

    [[nodiscard]] QLineEdit* Kurz() const { return m_pKurz; }
    [[nodiscard]] QLineEdit* Lang() const { return m_pLang; }
    [[nodiscard]] QPushButton* Ok() const { return m_pOk; }
    [[nodiscard]] QPushButton* Abbrechen() const { return m_pAbbrechen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bKeinAbbrechen = false;
    QLineEdit* m_pKurz = nullptr;
    QLineEdit* m_pLang = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
};

// The folder chooser: a start folder and a title.
class COrdnerDlg final {
public:
    COrdnerDlg(QWidget* owner, std::string titel, std::string_view start);

    // 1 when a folder was chosen, 2 when cancelled.
    int DoModal();
    // The chosen folder, or the start folder when none was chosen.
    [[nodiscard]] const std::string& GetPath() const { return m_strPfad.empty() ? m_strStart : m_strPfad; }
    [[nodiscard]] const std::string& GetStart() const { return m_strStart; }

private:
    QWidget* m_pOwner;
    std::string m_strTitel;
    std::string m_strStart;
    std::string m_strPfad;
};
