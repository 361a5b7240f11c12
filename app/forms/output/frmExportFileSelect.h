// The "Export File Selection" window: the export-symbol pictures of a class
// type by their captions, a preview of the chosen one, and Ok and Cancel.
#pragma once

#include "app/base/form_dialog.h"
#include "app/output/export_picture_choice.h"

#include <QString>

#include <array>
#include <cstdint>

class CadView;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

class frmExportFileSelect : public FormDialog {
    Q_OBJECT
public:
    frmExportFileSelect();

    void ApplySkin() override;
    // Fills the list for the class type and selects the picture of the id.
    void Setup(int32_t classType, int32_t idValue);

    void ListExportPictures(int32_t classType);
    // The caption of a picture with a valid marker; empty otherwise.
    QString ReadExportPictureCaption(const QString& path);
    void PreviewExportPicture();
    // The row of the picture with the id, -1 when none has it.
    int32_t FindExportPictureRow(int32_t id) const;

    // After the modal showing: the chosen id when Ok was pressed, else 0;
    // Cancel and the close box both cancel.
    int32_t PRV_ReturnId = 0;
    bool PRV_Cancel = false;

    QFrame* picOuterPanel = nullptr;
    QLabel* lblPopulating = nullptr;
    QListWidget* ctList1 = nullptr;
    CadView* VDPro1 = nullptr;
    QLabel* lblSelection = nullptr;
    // Ok, Cancel.
    std::array<QPushButton*, 2> Command1{};
    // Delays the preview after a selection change.
    QTimer* Timer2 = nullptr;

protected:
    void QueryUnloadByCloseBox() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectEvents();
    void selectionChanged();
};

namespace output {

// The selection window for the class type, preset to the id, shown modally.
ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue);
// Makes the selection window the symbols subsystem's export-picture link.
void RegisterExportPictureSelection();

} // namespace output
