#pragma once
// CGridEinstellungenDlg: the list of a grid view's named settings, where
// the user applies one, saves the view's layout into the chosen one or
// under a new name, and deletes one. Every change goes through the owner
// view's operations; the dialog only reads the names back. Its small
// toolbar keeps the user's button order ("ORDER_IDS" of "BAR_EINSTELL");
// the shell's customise dialog edits it through a registration point.

#include <functional>
#include <string>
#include <vector>

#include "grid/einstellungsliste.h"
#include "grid/ui/groessendialog.h"

class CVSFlexGridEx;
class IEinstellungsBesitzer;
class QPushButton;
class QToolBar;

class CGridEinstellungenDlg : public CDialogEx {
    Q_OBJECT

public:
    static constexpr int kIdLoeschen = 32068;
    static constexpr int kIdSpeichern = 35305;
    static constexpr int kIdSpeichernUnter = 35307;
    static constexpr int kIdSpeichernUnter2 = 35162;
    static constexpr int kIdAnzeigen = 35304;
    static constexpr int kIdAnpassen = 35166;
    static constexpr std::string_view kFensterAbschnitt = "SIZE_EINSTDLG";
    static constexpr std::string_view kLeistenAbschnitt = "BAR_EINSTELL";

    // The customise dialog of the shell: edits the button ids (0 a
    // separator) out of those offered; false when cancelled.
    using AnpassenFn = std::function<bool(QWidget* parent, std::vector<int>& ids, const std::vector<int>& angebot)>;
    static void SetAnpassenFn(AnpassenFn fn);
    // The buttons of the toolbar in the order of its resource.
    static const std::vector<int>& RessourceKnoepfe();

    explicit CGridEinstellungenDlg(QWidget* parent = nullptr);
    void SetOwner(IEinstellungsBesitzer& besitzer, std::string_view abschnitt, int anzahl, std::string_view aktName);

    void OnDelete();
    void OnSave();
    void OnSaveAs();
    void OnShow();
    void OnCustomize();
    void OnRowChange(int zeile);
    void OnDblClick(int zeile);

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QToolBar& Leiste() const { return *m_pLeiste; }
    [[nodiscard]] const CEinstellungsListe& Liste() const { return m_Liste; }
    // The command ids of the toolbar's buttons in order (0 a separator).
    [[nodiscard]] std::vector<int> KnopfIds() const;

public slots:
    void accept() override;

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void LeisteAufbauen(const std::vector<int>& ids);
    void FillGrid();
    void Anwenden();

    IEinstellungsBesitzer* m_pBesitzer = nullptr;
    std::string m_strAbschnitt;
    CEinstellungsListe m_Liste;
    bool m_bFuellen = false;
    CVSFlexGridEx* m_pGrid = nullptr;
    QToolBar* m_pLeiste = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pSchrift = nullptr;
};
