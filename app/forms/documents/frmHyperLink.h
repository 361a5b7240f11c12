// The hyperlink window: a link's display text and target path, a browse for a
// target file, a test of the target, and Ok, Cancel and (when editing) Delete.
#pragma once

#include "app/base/form_dialog.h"

#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class frmHyperLink : public FormDialog {
    Q_OBJECT
public:
    explicit frmHyperLink(QWidget* parent = nullptr);

    // Both texts trimmed; both empty make a new link, else the link is edited
    // and Delete shows.
    void Setup(const QString& displayText, const QString& targetPath);
    void ApplySkin() override;
    // Ok needs both trimmed texts, the test a target path.
    void UpdateHyperlinkButtons();

    // The button last pressed: 0 Ok, 1 Cancel or the close box, 2 Browse, 3
    // Delete, 4 Test; and the trimmed texts Ok took.
    int32_t PRV_RetButtonIndex = 1;
    QString PRV_RetDesc;
    QString PRV_RetPath;

    QWidget* Picture1 = nullptr;
    // The display text's and the target's captions, and the help text.
    std::array<QLabel*, 3> Label1{};
    // The display text (0) and the target path (1).
    std::array<QLineEdit*, 2> Text1{};
    // Ok, Cancel, Browse For A File..., Delete, Test The Target Path...
    std::array<QPushButton*, 5> Command1{};

protected:
    void QueryUnloadByCloseBox() override { PRV_RetButtonIndex = 1; }
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command1_Click(int32_t index);
    void placeButtonRow();
    void browseForFile();
};
