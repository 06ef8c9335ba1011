#pragma once
// CBandAnsichtDlg: the settings of a band view: how its bands are sorted
// (none, hours descending, hours ascending, band name) and what its detail
// pane shows (the collisions, the students with a course in the band, the
// students without one). OK takes both into the dialog's values; the view
// that opened it keeps and applies them.

#include <array>

#include <QDialog>

class QComboBox;
class QRadioButton;

class CBandAnsichtDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 4088;
    static constexpr int kSortLabelId = 16259;
    static constexpr int kSortId = 16260;
    static constexpr int kDetailGruppeId = 16516;
    static constexpr int kDetailId = 16517;  // 16517 to 16519: details 0 to 2
    // The sort values of the combo's entries, in their order.
    static constexpr std::array<int, 4> kSortWerte{0, 0x200, 0x100, 0x400};

    // The current sort value and detail choice.
    CBandAnsichtDlg(int sortierung, int detail, QWidget* parent = nullptr);

    void accept() override;

    // The values; the dialog's own until OK.
    int m_nSortierung;
    int m_nDetail;

    [[nodiscard]] QComboBox* Sortierung() const { return m_pSortierung; }
    [[nodiscard]] QRadioButton* Detail(int detail) const { return m_apDetail[static_cast<std::size_t>(detail)]; }

private:
    QComboBox* m_pSortierung = nullptr;
    std::array<QRadioButton*, 3> m_apDetail{};
};
