// The text control's "Page Setup" dialog for one section: the paper size
// (a named size or custom), the orientation and the four margins, lengths in
// the ruler unit. Ok refuses margins that leave no room for the text.
#pragma once

#include "app/documents/text_control/document_parts.h"
#include "app/forms/documents/document_dialog.h"

#include <array>

class QComboBox;
class QRadioButton;

namespace documents {

class frmDocumentPageSetup : public DocumentDialog {
    Q_OBJECT
public:
    frmDocumentPageSetup(const SectionPage& page, int32_t rulerUnit);

    // The page as the dialog was left with Ok; the page it was given otherwise.
    const SectionPage& Page() const { return m_page; }

    // Letter, Legal, A4, A5, Custom.
    QComboBox* cboPaperSize = nullptr;
    // The upright sheet.
    RulerMeasureBox* txtPaperWidth = nullptr;
    RulerMeasureBox* txtPaperHeight = nullptr;
    // Portrait, Landscape.
    std::array<QRadioButton*, 2> optOrientation{};
    // Left, Right, Top, Bottom.
    std::array<RulerMeasureBox*, 4> txtMargin{};

private:
    void buildRows();
    void preset();
    void showPaper(int index);
    void showPaperName();
    bool Apply() override;

    SectionPage m_page;
};

} // namespace documents
