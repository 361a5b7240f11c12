// The symbol information viewer: one explanatory picture of a symbol class
// with an "Ok" button under it, the window sized around the picture.
#pragma once

#include "app/base/form_dialog.h"

#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class QResizeEvent;
class QWidget;

class frmSymbolInfo : public FormDialog {
    Q_OBJECT
public:
    frmSymbolInfo();

    void ApplySkin() override;
    // Shows the class's picture and sizes the window around it: 0 when the
    // picture is shown, the class has none or its error was reported; 1
    // after the message when the viewer could not be prepared.
    int32_t SymbolInfoSetup(int32_t symbolClass);
    // Loads the picture of the id into the image box: "" when it was loaded
    // or no entry has the id, otherwise the error's text.
    QString ReadSymbolInformationImage(int32_t pictureId);

    int32_t PRV_FormLoaded = 1;

    QWidget* picPanel = nullptr;
    QLabel* imgSymbolInfo = nullptr;
    QPushButton* cmdOk = nullptr;

protected:
    void QueryUnloadByCloseBox() override {}
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the image box, "Ok" under it and the window around both.
    void fitAroundImage();
    void centreOk();
};
