// The skin service on the main window: loading the shipped skin and damaged
// ones, the reach of the skin's rules, the hue level, and the colours the main
// window and the option and tool windows take from the skin.

#include "tests/support/main_window_fixture.h"

#include "app/base/app_message_box.h"
#include "app/base/skin_file.h"
#include "app/base/skins.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/picture_box.h"
#include "outside/convert/tr10convert.h"
#include "tests/support/temporary_folder.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <map>

namespace {

using shell::Program;
using testing_support::readBytes;
using testing_support::TemporaryFolder;
using testing_support::writeNewFile;

constexpr char kRed[] = "#FF0000";

// The engine's colours hold red in the lowest byte, then green, then blue: 0x3333CC is red 204,
// green 51, blue 51. QRgb has red and blue the other way round, so a value must pass through these
// two functions and can't be compared directly.
QColor colourOf(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int32_t colourRefOf(QRgb pixel) { return qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16); }

// The colour most pixels of the picture have.
QColor mainColour(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        // Sets the alpha byte, so that pixels differing only in alpha count as one colour.
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000u];
    }
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first);
}

// One exact match is enough. This suits thin things such as text, where the colour sought is not
// the main one.
bool showsColour(QWidget* control, const QColor& colour) {
    const QImage picture = control->grab().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) | 0xFF000000u) == colour.rgb()) return true;
        }
    }
    return false;
}

// The colour row the shipped skin is made from, entry by entry.
std::array<int32_t, 16> authoredRow() {
    QFile source(SKIN_SOURCE);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    std::array<int32_t, 16> row{};
    for (const QJsonValue entry : QJsonDocument::fromJson(source.readAll())["colours"].toArray()) {
        // The entry number in the source decides the place, not its order in the list. Entries the
        // source leaves out stay 0, and at() throws for a number above 15.
        row.at(static_cast<size_t>(entry["entry"].toInt())) = colourRefOf(QColor(entry["colour"].toString()).rgb());
    }
    return row;
}

class SkinsTest : public testing_support::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The skin belongs to the program and not to the window, so it is reset before and after
        // each test.
        Program().skin = shell::SkinState{};
        // Loading puts its temporary bitmap here. The skin files themselves go to m_files, so that
        // m_temp can be checked to be empty afterwards.
        Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
        Program().tables.ToolWindowPlacement = {};
    }
    void TearDown() override {
        // The window goes first, while the skin state it was dressed from is still there.
        MainWindowTest::TearDown();
        Program().skin = shell::SkinState{};
        Program().ApplicationFolders.TempFolder.clear();
    }

    // A skin of the row width whose controls' sheet is the one given.
    QString writeSkin(int32_t rowWidth, const QString& controlSheet = {}) {
        QImage row(rowWidth, 1, QImage::Format_RGB32);
        // Gives each column its own colour that can be worked out from its place: column 5 is red
        // 5, green 10, blue 15. The values stay below 256 for the widths used here.
        for (int32_t x = 0; x < rowWidth; ++x) row.setPixel(x, 0, qRgb(x, 2 * x, 3 * x));
        const std::string path = m_files.file("fixture.skn");
        // The skin is written to the same path each time, so the one before is removed first. A
        // path returned earlier then names the newest skin.
        std::remove(path.c_str());
        EXPECT_EQ(shell::WriteSkinFile(path, {"Fixture", {{"Form", ""}, {"Control", controlSheet}}, row}), 0);
        return QString::fromStdString(path);
    }

    TemporaryFolder m_temp;
    TemporaryFolder m_files;
};

TEST_F(SkinsTest, ShippedSkinLoadsItsAuthoredRowAndLeavesNoTemporaryBitmap) {
    EXPECT_EQ(shell::LoadSkinFile(SHIPPED_SKIN_FILE), 0);
    const shell::SkinState& skin = Program().skin;
    EXPECT_TRUE(skin.SkinLoaded);
    EXPECT_FALSE(Program().flags.StartingUp);
    const std::array<int32_t, 16> row = authoredRow();
    for (size_t entry = 0; entry < skin.SkinColors.size(); ++entry) {
        // The table has more entries than the authored row of 16; those beyond it must be 0.
        EXPECT_EQ(skin.SkinColors[entry], entry < row.size() ? row[entry] : 0) << entry;
    }
    EXPECT_TRUE(m_temp.entries().empty()) << "the \"ColorRef\" bitmap is deleted";
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(SkinsTest, UnusableSkinsGiveMinusOneWithTheFlagClear) {
    const std::string good = writeSkin(16).toStdString();
    const std::string bytes = readBytes(good);
    const auto damaged = [this](const std::string& contents) {
        const std::string path = m_files.file("damaged.skn");
        writeNewFile(path, contents);
        return QString::fromStdString(path);
    };
    const struct {
        const char* name;
        QString path;
        bool reported;
    } cases[] = {
        {"blank path", "  ", false},
        {"missing file", QString::fromStdString(m_files.file("none.skn")), false},
        {"cut", damaged(bytes.substr(0, bytes.size() / 2)), true},
        {"altered", damaged([&] { std::string altered = bytes; altered[bytes.size() / 2] ^= 4; return altered; }()),
         true},
        {"ColorRef that does not decode",
         damaged(shell::SealSkinBody(R"({"name": "x", "sheets": {"Form": "", "Control": ""}, "ColorRef": "AAAA"})")
                     .toStdString()),
         true},
        {"row wider than the table", writeSkin(33), true},
    };
    for (const auto& c : cases) {
        // Set by hand before the load, so that a clear flag afterwards can only come from the
        // failed load.
        Program().skin.SkinLoaded = true;
        const size_t messages = m_messages.requests().size();
        EXPECT_EQ(shell::LoadSkinFile(c.path), -1) << c.name;
        EXPECT_FALSE(Program().skin.SkinLoaded) << c.name;
        // A blank path or a missing file fails silently, while a file that exists but can't be
        // used adds exactly one message.
        EXPECT_EQ(m_messages.requests().size(), messages + (c.reported ? 1 : 0)) << c.name;
        EXPECT_TRUE(m_temp.entries().empty()) << c.name;
        EXPECT_TRUE(m_window->styleSheet().isEmpty()) << c.name << ": the main window is not dressed";
    }
    EXPECT_TRUE(Program().flags.StartingUp) << "start-up clears it later";
    Program().ApplicationFolders.TempFolder.clear();
    EXPECT_EQ(shell::LoadSkinFile(QString::fromStdString(good)), -1) << "no temporary folder for the bitmap";
    EXPECT_EQ(Program().skin.SkinColors[31], 31 | (62 << 8) | (93 << 16)) << "the sampling ran up to the table's end";
}

TEST_F(SkinsTest, NarrowRowLeavesTheFurtherEntriesZero) {
    writeSkin(32);
    // Fills all 32 entries first, so that zeros in the upper half after the narrower skin show
    // that old colours are wiped and not just left unset.
    ASSERT_EQ(shell::LoadSkinFile(writeSkin(32)), 0);
    ASSERT_EQ(shell::LoadSkinFile(writeSkin(16)), 0);
    for (size_t entry = 0; entry < 32; ++entry) {
        const int32_t x = static_cast<int32_t>(entry);
        // Red, green and blue are once, twice and three times the column: entry 5 must be 5 | 10
        // << 8 | 15 << 16.
        EXPECT_EQ(Program().skin.SkinColors[entry], entry < 16 ? x | (2 * x << 8) | (3 * x << 16) : 0) << entry;
    }
}

TEST_F(SkinsTest, RulesReachOnlyDressedControls) {
    // The rules match on the "skin" property, so a control takes the red only while that property
    // is "Control".
    const QString red = QStringLiteral("QPushButton[skin=\"Control\"], QScrollBar[skin=\"Control\"], "
                                       "QTextEdit[skin=\"Control\"] { background-color: %1; }")
                            .arg(kRed);
    auto* dressed = new QPushButton("Dressed", m_window->centralWidget());
    auto* leftAlone = new QPushButton("Left alone", m_window->centralWidget());
    // Must come before the load, which dresses the controls it finds in the window.
    shell::LeaveUnskinned(leftAlone);
    ASSERT_EQ(shell::LoadSkinFile(writeSkin(16, red)), 0);
    EXPECT_TRUE(showsColour(dressed, QColor(kRed)));
    EXPECT_FALSE(showsColour(leftAlone, QColor(kRed)));
    const documents::DocumentControls& documents = *m_window->Documents;
    // These controls paint themselves, so the red must not show although the sheet has rules for
    // scroll bars and text edits.
    for (QWidget* selfDrawing : std::initializer_list<QWidget*>{m_window->VScrollWindow[0], m_window->HScrollWindow[1],
                                                                documents.txMainDocument[2], documents.txActiveHelp}) {
        EXPECT_FALSE(showsColour(selfDrawing, QColor(kRed))) << selfDrawing->objectName().toStdString();
    }
    auto* later = new QPushButton("Later", m_window->centralWidget());
    // The button was made after the load and is dressed by hand. The name "button2" matches no
    // rule; the call without a name uses "Control", which does.
    shell::SkinWindow(later, "button2");
    EXPECT_FALSE(showsColour(later, QColor(kRed))) << "the element the skin has no rule for";
    shell::SkinWindow(later);
    EXPECT_TRUE(showsColour(later, QColor(kRed)));
    // Undressing the window must reach its children too, including the button that was dressed on
    // its own.
    shell::UnskinWindow(m_window.get());
    EXPECT_FALSE(showsColour(dressed, QColor(kRed)));
    EXPECT_FALSE(showsColour(later, QColor(kRed)));
}

// The picture's edges across: "#" where a pixel differs from the one left
// of it, "." where not, a line a row; a shading from top to bottom shows none.
std::string edgesAcross(const QImage& picture) {
    std::string edges;
    for (int y = 0; y < picture.height(); ++y) {
        // Compares each pixel only with its left neighbour, so a row of colours a, a, b, b gives
        // ".#.". The result keeps the shapes but not the colours, which lets two differently
        // coloured pictures be compared.
        for (int x = 1; x < picture.width(); ++x) edges += picture.pixel(x, y) != picture.pixel(x - 1, y) ? '#' : '.';
        edges += '\n';
    }
    return edges;
}

// The shipped sheet leaves a spin box its own frame, with which its buttons
// keep their arrows (in the sheet's colours): a border of the sheet had them
// drawn as bare lines.
TEST_F(SkinsTest, DressedSpinBoxesKeepTheirArrows) {
    auto* dressed = new QSpinBox(m_window->centralWidget());
    auto* leftAlone = new QSpinBox(m_window->centralWidget());
    shell::LeaveUnskinned(leftAlone);
    for (QSpinBox* box : {dressed, leftAlone}) box->resize(60, 22);
    ASSERT_EQ(shell::LoadSkinFile(SHIPPED_SKIN_FILE), 0);
    // Without this check the comparison below could pass simply because neither box was dressed.
    ASSERT_EQ(dressed->property("skin").toString(), "Control");
    // An area inside the frame at the right end, where the arrows are: for a box of 60 by 22 it
    // spans x 46 to 55 and y 3 to 18.
    const QRect buttons(dressed->width() - 14, 3, 10, dressed->height() - 6);
    EXPECT_EQ(edgesAcross(dressed->grab(buttons).toImage()), edgesAcross(leftAlone->grab(buttons).toImage()));
}

// A disabled field of a dressed window looks disabled: the shipped sheet's
// text colour, which an enabled one shows, is not what it shows.
TEST_F(SkinsTest, DisabledDressedFieldsLookDisabled) {
    auto* spin = new QSpinBox(m_window->centralWidget());
    auto* number = new QDoubleSpinBox(m_window->centralWidget());
    auto* line = new QLineEdit("0.07 in", m_window->centralWidget());
    auto* check = new QCheckBox("Keep proportions", m_window->centralWidget());
    // Gives the fields something to draw, since the colour is looked for in their text.
    spin->setValue(100);
    number->setValue(0.07);
    ASSERT_EQ(shell::LoadSkinFile(SHIPPED_SKIN_FILE), 0);
    const QColor text("#173623");
    for (QWidget* field : std::initializer_list<QWidget*>{spin, number, line, check}) {
        SCOPED_TRACE(field->metaObject()->className());
        field->resize(140, 24);
        // Has to hold first: if the text never showed this colour, its absence in the disabled
        // field would prove nothing.
        ASSERT_TRUE(showsColour(field, text)) << "enabled, in the sheet's text colour";
        field->setEnabled(false);
        EXPECT_FALSE(showsColour(field, text));
    }
}

TEST_F(SkinsTest, HueLevelGivesTheAngleRoundedHalfToEven) {
    // Covers both ends of the level range. 355 gives 272, the hue that any higher level is also
    // held to.
    const std::pair<int32_t, int32_t> cases[] = {{0, 27}, {11, 34}, {170, 144}, {211, 172}, {355, 272}};
    for (const auto& [level, hue] : cases) EXPECT_EQ(shell::HueOfLevel(level), hue) << level;
}

TEST_F(SkinsTest, HueSetsEveryColourAndTheSheetsFromTheCurrentOnes) {
    const int32_t sheetColour = 0x3333CC;  // red 204, green 51, blue 51 as a COLORREF
    auto* probe = new QPushButton("Probe", m_window->centralWidget());
    const QString sheet = "QPushButton[skin=\"Control\"] { background-color: #CC3333; border: none; }";
    ASSERT_EQ(shell::LoadSkinFile(writeSkin(16, sheet)), 0);
    // Starts as a copy of the loaded table and is then turned along with it, level by level.
    std::array<int32_t, 32> expected = Program().skin.SkinColors;
    // 170 comes twice with 171 between, so the second time the colours start from those of 171 and
    // not from the loaded ones.
    for (const int32_t level : {170, 171, 170, 0, 355}) {
        shell::ApplyHue(level);
        const int32_t hue = shell::HueOfLevel(level);
        // Applies the hue to the result of the level before, so any rounding builds up just as it
        // does in the skin's own table.
        for (int32_t& colour : expected) colour = CHANGECOLORHUE(colour, hue);
        EXPECT_EQ(Program().skin.SkinColors, expected) << level;
        // The sheet's colour is worked out from the original #CC3333 at each level, unlike the
        // table above, whose expected values build on one another.
        EXPECT_EQ(mainColour(probe->grab().toImage()), colourOf(CHANGECOLORHUE(sheetColour, hue))) << level;
    }
    shell::ApplyHue(400);
    for (int32_t& colour : expected) colour = CHANGECOLORHUE(colour, 272);
    EXPECT_EQ(Program().skin.SkinColors, expected) << "a level beyond the end counts as 355";
}

// A window not built yet, loaded under its name, that notes when it repaints from the skin.
class StandInWindow : public QWidget, public shell::SkinColouredWindow {
public:
    // The object name is how the window is found. The log is only referred to, so it must outlive
    // the window; the test declares it before the windows for that reason.
    StandInWindow(const QString& name, std::vector<QString>& log) : m_log(log) { setObjectName(name); }
    // Notes the name without its outer blanks but in its own case, so " FRMSETUP " is logged as
    // "FRMSETUP".
    void ApplySkin() override { m_log.push_back(objectName().trimmed()); }

private:
    std::vector<QString>& m_log;
};

TEST_F(SkinsTest, FormsRepaintInOrderWhenLoadedAndShownAsPlaced) {
    std::vector<QString> log;
    std::vector<std::unique_ptr<StandInWindow>> windows;
    // Made in a different order from the one expected below, so the repaint order can't come from
    // the order of creation. The blanks and capitals of " FRMSETUP " show that names are matched
    // without regard to either.
    for (const char* name : {"frmSymbolLibrary", "frmSoundEffectsVolume", " FRMSETUP ", "frmDrawingToolOptions"}) {
        windows.push_back(std::make_unique<StandInWindow>(name, log));
    }
    shell::ApplySkinToForms();
    EXPECT_TRUE(log.empty()) << "no skin loaded";
    ASSERT_EQ(shell::LoadSkinFile(SHIPPED_SKIN_FILE), 0);
    shell::ApplySkinToForms();
    EXPECT_EQ(log, (std::vector<QString>{"FRMSETUP", "frmDrawingToolOptions", "frmSymbolLibrary"}))
        << "the volume window placed hidden and the panel buttons not loaded are passed over";
    log.clear();
    // SetUp() emptied the placements, which leaves the volume window hidden. Marked as visible, it
    // takes its turn between the drawing options and the symbol library.
    Program().tables.ToolWindowPlacement[shell::kVolumeWindow].visible = 1;
    shell::ApplySkinToForms();
    EXPECT_EQ(log, (std::vector<QString>{"FRMSETUP", "frmDrawingToolOptions", "frmSoundEffectsVolume",
                                         "frmSymbolLibrary"}));
}

class MainWindowColoursTest : public SkinsTest {
protected:
    void dragDivider() {
        // The divider is used only with two panes, so the window is split and laid out before the
        // mouse events are sent.
        m_window->SetSplitMode(1);
        shell::ResizeDiagramWindows(false, false, true);
        QWidget* divider = m_window->WindowDivider;
        const QPointF grab = QRectF(divider->rect()).center();
        // Press and release at the same spot: the whole drag runs its course without moving the
        // divider.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, grab, divider->mapToGlobal(grab), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(divider, &event);
        }
    }
    // Controls expected to have the skin's colour 0 as their background; secondControls() lists
    // those with colour 1.
    std::vector<QWidget*> generalControls() const {
        return {m_window->pnlToolBar[0],  m_window->pnlToolBar[12],     m_window->pnlToolBar[16],
                m_window->ribToolBar[1],  m_window->ribDrawingTool[1],
                m_window->pnlstatus[1],   m_window->ssDocumentToolbar,  m_window->picDocumentButtonBar,
                m_window->ctToolBarSimulationLog, m_window->pnlSimulationLogStatus};
    }
    std::vector<QWidget*> secondControls() const {
        return {m_window->WindowDivider, m_window->pnlToolBarSecondWindow, m_window->ribToolbarSecondWindow[2]};
    }
};

TEST_F(MainWindowColoursTest, ControlsTakeTheSkinsFirstAndSecondBackgrounds) {
    m_window->BuildMenu();
    ASSERT_EQ(shell::LoadSkinFile(SHIPPED_SKIN_FILE), 0);
    // Turns the hue after loading, so the controls must follow the table as it is now and not the
    // colours they got at the load.
    shell::ApplyHue(170);
    const std::array<int32_t, 32>& colours = Program().skin.SkinColors;
    for (QWidget* control : generalControls()) {
        EXPECT_EQ(mainColour(control->grab().toImage()), colourOf(colours[0])) << control->objectName().toStdString();
    }
    for (QWidget* control : secondControls()) {
        EXPECT_EQ(mainColour(control->grab().toImage()), colourOf(colours[1])) << control->objectName().toStdString();
    }
    // The tab bar draws with several entries, so each is only looked for somewhere in its picture
    // and not as the main colour.
    for (const int32_t entry : {0, 9, 10, 11}) {
        EXPECT_TRUE(showsColour(m_window->TabToolbar, colourOf(colours[static_cast<size_t>(entry)]))) << entry;
    }
    // A drag may recolour the divider while it lasts; afterwards it must be back to colour 1.
    dragDivider();
    EXPECT_EQ(mainColour(m_window->WindowDivider->grab().toImage()), colourOf(colours[1]));
}

TEST_F(MainWindowColoursTest, WithoutASkinTheWindowKeepsItsColours) {
    std::vector<QImage> before;
    const std::vector<QWidget*> controls = generalControls();
    // Pictures of the untouched controls, compared pixel by pixel after the skin calls.
    for (QWidget* control : controls) before.push_back(control->grab().toImage());
    const QColor divider = mainColour(m_window->WindowDivider->grab().toImage());
    // With no skin loaded, both calls must leave the window alone. The colour table is all zeros
    // at this point, so using it would paint the controls black.
    shell::ApplyHue(170);
    shell::ApplySkinToForms();
    for (size_t n = 0; n < controls.size(); ++n) {
        EXPECT_EQ(controls[n]->grab().toImage(), before[n]) << controls[n]->objectName().toStdString();
    }
    dragDivider();
    EXPECT_EQ(mainColour(m_window->WindowDivider->grab().toImage()), divider) << "not black after a drag";
}

} // namespace
