// The symbol information viewer: its controls, the picture read from the
// pictures' file into the image box, and the window fitted around it.

#include "app/forms/symbols/frmSymbolInfo.h"

#include "app/base/app_message_box.h"
#include "app/base/dialog_keys.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/skins.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/symbols/symbol_information.h"
#include "app/symbols/symbol_information_file.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <exception>

namespace symbol_info_viewer {

using shell::PixelsToTwips;

// Shows the information picture of one symbol class in a dialog that takes its size from that
// picture. SymbolInfoSetup turns the class into a picture id, ReadSymbolInformationImage decodes
// the entry into the image box, and fitAroundImage then works out the place of Ok and the window's
// size from the box. The sums are done in twips while the widgets hold pixels, so sizes are
// converted on the way in and out.
constexpr int32_t kImageMargin = 90;  // the image box's left and top
// The image box before a picture is loaded, so that an empty viewer still
// has room for its button.
constexpr int32_t kDesignImageWidth = 3600;
constexpr int32_t kDesignImageHeight = 2400;
constexpr int32_t kOkWidth = 1215;
constexpr int32_t kOkHeight = 375;
constexpr int32_t kOkBelowImage = 300;
constexpr int32_t kBelowOk = 240;
// The window's outer width is the picture's, its margin on both sides and
// 135 twips more; two 45-twip borders of that lie outside the client area.
constexpr int32_t kWidthBeyondMargins = 135;
constexpr int32_t kNonClientWidth = 90;

const char kSetupFailed[] = "Error loading the symbol information screen.";
const char kInvalidPicture[] = "Invalid picture.";

} // namespace symbol_info_viewer

frmSymbolInfo::frmSymbolInfo()
    : FormDialog("frmSymbolInfo", "Symbol Information", symbol_info_viewer::kDesignImageWidth,
                 symbol_info_viewer::kDesignImageHeight) {
    using namespace symbol_info_viewer;
    picPanel = new QWidget(this);
    picPanel->setObjectName("picPanel");
    imgSymbolInfo = new QLabel(picPanel);
    imgSymbolInfo->setObjectName("imgSymbolInfo");
    imgSymbolInfo->setGeometry(TwipsRect(kImageMargin, kImageMargin, kDesignImageWidth, kDesignImageHeight));
    cmdOk = MakeButton("cmdOk", "Ok", 0, 0, kOkWidth, kOkHeight, picPanel);
    connect(cmdOk, &QPushButton::clicked, this, [this] { accept(); });
    shell::SetDialogKeyButtons(this, cmdOk, cmdOk);
    // The image box and Ok must exist by now, because fitAroundImage measures the one and moves
    // the other.
    fitAroundImage();
    FinishLoad();
}

void frmSymbolInfo::ApplySkin() {
    shell::SkinWindow(this);
    PaintBackground(picPanel, shell::kWhiteRgb);
}

int32_t frmSymbolInfo::SymbolInfoSetup(int32_t symbolClass) {
    setWindowTitle("Symbol Information");
    try {
        const QString error = ReadSymbolInformationImage(symbols::SymbolInformationImageIds(symbolClass));
        if (!error.isEmpty()) {
            // The box is hidden before the message opens, and the window keeps its size. A
            // reported error still returns 0; 1 is left for exceptions.
            imgSymbolInfo->hide();
            shell::AppMsgBox(error, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
            return 0;
        }
        // Also reached when no entry has the id: the window is then fitted around the box as it
        // stands. Centring comes second because it depends on the new size.
        fitAroundImage();
        shell::CenterFormOnScreen(this);
        return 0;
    } catch (const std::exception&) {
        shell::AppMsgBox(symbol_info_viewer::kSetupFailed, platform::user::MB_OK, shell::kDefaultMessageTitle);
        return 1;
    }
}

QString frmSymbolInfo::ReadSymbolInformationImage(int32_t pictureId) {
    const symbols::SymbolInformationLookup lookup =
        symbols::ReadSymbolInformationPicture(symbols::SymbolInformationFilePath(), pictureId);
    if (!lookup.error.isEmpty() || !lookup.picture) return lookup.error;
    QPixmap picture;
    const std::string& bytes = lookup.picture->bytes;
    // No format is named, so Qt detects it from the bytes. The image box is touched only after
    // decoding succeeds.
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()))) {
        return symbol_info_viewer::kInvalidPicture;
    }
    imgSymbolInfo->setPixmap(picture);
    // The size comes from the file's entry, not from the pixmap; a QLabel does not scale by
    // default, so a larger pixmap would be cut off.
    imgSymbolInfo->resize(lookup.picture->width, lookup.picture->height);
    imgSymbolInfo->show();
    return {};
}

void frmSymbolInfo::fitAroundImage() {
    using namespace symbol_info_viewer;
    imgSymbolInfo->move(shell::TwipsToPixels(kImageMargin), shell::TwipsToPixels(kImageMargin));
    // For the empty viewer okTop is 90 + 2400 + 300 = 2790 twips, and the client area becomes 3600
    // + 180 + 135 - 90 = 3825 wide and 2790 + 375 + 240 = 3405 high.
    const int32_t okTop = kImageMargin + PixelsToTwips(imgSymbolInfo->height()) + kOkBelowImage;
    cmdOk->move(cmdOk->x(), shell::TwipsToPixels(okTop));
    SetClientTwips(PixelsToTwips(imgSymbolInfo->width()) + 2 * kImageMargin + kWidthBeyondMargins - kNonClientWidth,
                   okTop + kOkHeight + kBelowOk);
    // Called directly because Qt holds back the resize event of a window that is not yet shown.
    centreOk();
}

void frmSymbolInfo::centreOk() {
    picPanel->setGeometry(rect());
    cmdOk->move((width() - cmdOk->width()) / 2, cmdOk->y());
}

void frmSymbolInfo::resizeEvent(QResizeEvent* event) {
    FormDialog::resizeEvent(event);
    centreOk();
}

void frmSymbolInfo::done(int result) {
    PRV_FormLoaded = 0;
    FormDialog::done(result);
}
