// The export window through the real window, opened from the File menu over
// a new diagram: its stored settings, the format and version lists, the
// option row, the typed numbers, the preview's zoom and Save's file browser.

#include "app/forms/output/frmExport.h"

#include "app/base/command_bar.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/output/cad_view.h"
#include "app/forms/shell/frmMain.h"
#include "app/output/cad_entities.h"
#include "app/output/cad_painter.h"
#include "app/shell/command_dispatch.h"
#include "platform/user/message_box.h"
#include "tests/support/deadline.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_window.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scripted_file_browser.h"
#include "tests/support/shipped_library_symbols.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>

namespace export_window_test {

using testing_support::WhileShown;
using Window = frmExport;

constexpr int32_t kExportCommand = 102;
const QString kShippedExportFolder = QStringLiteral(SHIPPED_EXPORT_FOLDER);

class ExportWindowTest : public testing_support::ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        if (HasFatalFailure()) return;
        shell::Program().ApplicationFolders.MainIniFile = QString::fromStdString(m_folder.file("Trellisande.ini"));
        shell::Program().ApplicationFolders.ExportFolder = QString::fromStdString(m_folder.path());
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        activate();
    }

    // Opens the window from the File menu; the action drives it and must close it.
    void open(const std::function<void(Window&)>& action) const {
        WhileShown<Window>([this] { m_window->commandbarMainMenu->find(kExportCommand)->trigger(); },
                           [&action](Window& window) {
                               window.activateWindow();
                               ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kWaitDeadlineMs));
                               action(window);
                           });
    }

    static void store(const char* key, const QString& value) {
        shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, "Export Settings", key, value);
    }
    static QString stored(const char* key) {
        return shell::ReadFixedINIText(shell::Program().ApplicationFolders.MainIniFile, "Export Settings", key);
    }

    // The user opens the list and clicks the entry, which picks it as a click does.
    static void choose(QComboBox* list, const QString& entry) {
        const int row = list->findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window(), testing_support::kWaitDeadlineMs));
        const QRect place = view->visualRect(view->model()->index(row, list->modelColumn()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
        ASSERT_EQ(list->currentText(), entry);
    }
    // The user types into the box and leaves it with Tab.
    static void typeInto(QSpinBox* box, const QString& keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    testing_support::TemporaryFolder m_folder;
};

TEST_F(ExportWindowTest, NothingStoredOpensDwgVersion14MaximisedAndCancelWritesTheShownKeys) {
    open([](Window& window) {
        EXPECT_EQ(window.windowTitle(), "Export Preview");
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.Combo1[0]->currentText(), "DWG");
        EXPECT_EQ(window.Combo1[1]->currentText(), "Version 14");
        EXPECT_EQ(window.ctnHeight->value(), 2000);
        EXPECT_EQ(window.ctnQuality->value(), 75);
        EXPECT_TRUE(window.picVersion->isVisible());
        EXPECT_FALSE(window.ctnHeight->isVisible());
        EXPECT_TRUE(window.Command1[0]->isEnabled());
        EXPECT_TRUE(window.vdScratch->isHidden());
        window.Command1[1]->click();
    });
    EXPECT_EQ(stored("Format"), "DWG");
    EXPECT_EQ(stored("Version"), "Version 14");
    EXPECT_EQ(stored("Height"), "") << "the height box was hidden";
    EXPECT_EQ(stored("Quality"), "");
    EXPECT_EQ(stored("Form State"), "2");
    // 14460 by 9000 twips centred, held within the screen.
    const shell::ScreenTwips screen = shell::CurrentScreenTwips();
    EXPECT_EQ(stored("Form Width"), QString::number(std::clamp(14460, 3000, screen.width)));
    EXPECT_EQ(stored("Form Height"), QString::number(std::clamp(9000, 3000, screen.height)));
    EXPECT_EQ(stored("Form Left"), QString::number(std::clamp((screen.width - 14460) / 2, 0, screen.width - 600)));
    EXPECT_EQ(stored("Form Top"), QString::number(std::clamp((screen.height - 9000) / 2, 0, screen.height - 600)));
}

TEST_F(ExportWindowTest, StoredValuesAreClampedAndAMinimisedStateOpensMaximised) {
    store("Format", "png");
    store("Height", "9000");
    store("Quality", "0");
    store("Form State", "1");
    open([](Window& window) {
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.Combo1[0]->currentText(), "PNG");
        EXPECT_EQ(window.ctnHeight->value(), 4000);
        EXPECT_EQ(window.ctnQuality->value(), 1);
        EXPECT_TRUE(window.ctnHeight->isVisible());
        EXPECT_FALSE(window.picVersion->isVisible());
        window.reject();
    });
    EXPECT_EQ(stored("Format"), "PNG");
    EXPECT_EQ(stored("Height"), "4000");
    EXPECT_EQ(stored("Quality"), "0") << "the quality box was hidden";
}

TEST_F(ExportWindowTest, ChoosingAFormatKeepsTheVersionOrTakesTheFirstEntry) {
    open([](Window& window) {
        choose(window.Combo1[1], "2004");
        choose(window.Combo1[0], "DXF");
        EXPECT_EQ(window.Combo1[1]->currentText(), "2004");
        EXPECT_EQ(window.Combo1[1]->count(), 6);
        choose(window.Combo1[1], "Version 10");
        choose(window.Combo1[0], "DWG");
        EXPECT_EQ(window.Combo1[1]->currentText(), "Version 11") << "DWG has no Version 10";
        EXPECT_EQ(window.settings().version, "Version 11");
        window.reject();
    });
    EXPECT_EQ(stored("Format"), "DWG");
    EXPECT_EQ(stored("Version"), "Version 11");
}

TEST_F(ExportWindowTest, AStoredVersionTheListLacksLeavesNoneChosenAndSaveDisabled) {
    store("Format", "DWG");
    store("Version", "Version 10");
    open([](Window& window) {
        EXPECT_EQ(window.Combo1[1]->currentIndex(), -1);
        EXPECT_FALSE(window.Command1[0]->isEnabled());
        choose(window.Combo1[0], "DXF");
        EXPECT_EQ(window.Combo1[1]->currentText(), "Version 10") << "the remembered version";
        EXPECT_TRUE(window.Command1[0]->isEnabled());
        window.reject();
    });
}

TEST_F(ExportWindowTest, AStoredFormatNotInTheListLeavesNoneChosenAndSaveDisabled) {
    store("Format", "XYZ");
    open([](Window& window) {
        EXPECT_EQ(window.Combo1[0]->currentIndex(), -1);
        EXPECT_FALSE(window.Command1[0]->isEnabled());
        choose(window.Combo1[0], "BMP");
        EXPECT_TRUE(window.Command1[0]->isEnabled());
        window.reject();
    });
}

TEST_F(ExportWindowTest, TypedNumbersOutOfRangeBecomeTheNearestLimitOnLeaving) {
    store("Version", "2004");
    open([](Window& window) {
        choose(window.Combo1[0], "JPG");
        const struct {
            QSpinBox* box;
            const char* typed;
            const char* shown;
        } cases[] = {
            {window.ctnHeight, "10", "25"},    {window.ctnHeight, "9999", "4000"}, {window.ctnHeight, "300", "300"},
            {window.ctnQuality, "101", "100"}, {window.ctnQuality, "0", "1"},      {window.ctnQuality, "40", "40"},
        };
        for (const auto& row : cases) {
            typeInto(row.box, row.typed);
            EXPECT_EQ(row.box->text(), row.shown) << row.typed;
        }
        EXPECT_EQ(window.settings().height, 300);
        EXPECT_EQ(window.settings().quality, 40);
        window.reject();
    });
    EXPECT_EQ(stored("Format"), "JPG");
    EXPECT_EQ(stored("Height"), "300");
    EXPECT_EQ(stored("Quality"), "40");
    EXPECT_EQ(stored("Version"), "2004") << "kept while the version list was hidden";
}

// Each control's left edge within the option strip.
int leftInStrip(const Window& window, const QWidget* control) {
    return control->mapTo(window.Picture1[1], QPoint(0, 0)).x();
}
int rightInStrip(const Window& window, const QWidget* control) {
    return leftInStrip(window, control) + control->width();
}
int topInStrip(const Window& window, const QWidget* control) {
    return control->mapTo(window.Picture1[1], QPoint(0, 0)).y();
}

TEST_F(ExportWindowTest, TheOptionRowsOfJpgAndDxfStandBesideTheFormatList) {
    const QString folder = QString::fromStdString(m_folder.path());
    open([&folder](Window& window) {
        const int formatRight = rightInStrip(window, window.Combo1[0]);
        const int captionTop = topInStrip(window, window.lblFormat);
        const int boxTop = topInStrip(window, window.Combo1[0]);
        choose(window.Combo1[0], "JPG");
        const QWidget* row[] = {window.lblHeight, window.ctnHeight, window.lblHeightNote,
                                window.lblQuality, window.ctnQuality, window.lblQualityNote};
        const int gaps[] = {40, 8, 8, 40, 8, 8};
        int before = formatRight;
        for (size_t n = 0; n < std::size(row); ++n) {
            EXPECT_TRUE(row[n]->isVisible()) << row[n]->objectName().toStdString();
            EXPECT_EQ(leftInStrip(window, row[n]), before + gaps[n]) << row[n]->objectName().toStdString();
            EXPECT_EQ(topInStrip(window, row[n]), n % 3 == 1 ? boxTop : captionTop)
                << row[n]->objectName().toStdString();
            before = rightInStrip(window, row[n]);
        }
        EXPECT_FALSE(window.picVersion->isVisible());
        EXPECT_EQ(window.lblHeightNote->text(), "(25 to 4000)");
        window.Picture1[1]->grab().save(folder + "/jpg-row.png");
        choose(window.Combo1[0], "DXF");
        EXPECT_TRUE(window.lblVersion->isVisible());
        EXPECT_EQ(leftInStrip(window, window.lblVersion), formatRight + 40);
        EXPECT_EQ(leftInStrip(window, window.Combo1[1]), rightInStrip(window, window.lblVersion) + 8);
        EXPECT_EQ(topInStrip(window, window.lblVersion), captionTop);
        EXPECT_EQ(topInStrip(window, window.Combo1[1]), boxTop);
        for (const QWidget* hidden :
             {static_cast<const QWidget*>(window.lblHeight), static_cast<const QWidget*>(window.ctnQuality)}) {
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        }
        window.Picture1[1]->grab().save(folder + "/dxf-row.png");
        window.reject();
    });
    for (const char* picture : {"jpg-row.png", "dxf-row.png"}) {
        const QImage row(QString::fromStdString(m_folder.file(picture)));
        EXPECT_FALSE(row.isNull()) << picture;
        if (const char* keep = std::getenv("TRELLISANDE_KEEP_GRABS")) row.save(QString(keep) + "/" + picture);
    }
}

// Default Library symbols on a rung of wires, with the shipped export pictures.
TEST_F(ExportWindowTest, TheLayoutPlacesPreviewStripAndButtons) {
    shell::Program().ApplicationFolders.ExportFolder = kShippedExportFolder;
    shell::Program().ApplicationFolders.VectorSymbolsFolder = kShippedExportFolder + "/Vector Symbols";
    for (int32_t column = 1; column <= 5; ++column) testing_support::putWire(2, 1, column);
    for (int32_t entry = 1; entry <= 3; ++entry) {
        testing_support::putSymbol(2, 1, 2 * entry - 1, testing_support::DefaultLibrarySymbol(entry));
    }
    const QString folder = QString::fromStdString(m_folder.path());
    open([&folder](Window& window) {
        const auto& entities = window.VDPro1->document().entities();
        EXPECT_EQ(std::count_if(entities.begin(), entities.end(),
                                [](const output::CadEntity& entity) {
                                    return entity.kind() == output::CadKind::Insertion;
                                }),
                  3)
            << "each symbol's picture, found through the export folder's id list";
        const QWidget* preview = window.Picture1[0];
        EXPECT_EQ(preview->pos(), TwipsRect(120, 120, 0, 0).topLeft());
        EXPECT_NEAR(window.picBackground->width() - preview->width(), shell::TwipsToPixels(240), 1);
        EXPECT_EQ(window.VDPro1->geometry(), static_cast<const QFrame*>(preview)->contentsRect());
        EXPECT_EQ(window.Picture1[1]->x(), preview->x());
        EXPECT_EQ(window.Picture1[1]->width(), window.VDPro1->width());
        EXPECT_GT(window.Picture1[1]->y(), preview->geometry().bottom());
        const QRect save = window.Command1[0]->geometry();
        const QRect cancel = window.Command1[1]->geometry();
        EXPECT_EQ(save.y(), cancel.y());
        EXPECT_GT(save.y(), window.Picture1[1]->geometry().bottom());
        EXPECT_NEAR((save.left() + cancel.right()) / 2.0, window.width() / 2.0, 2) << "centred";
        window.grab().save(folder + "/window.png");
        window.reject();
    });
    if (const char* keep = std::getenv("TRELLISANDE_KEEP_GRABS")) {
        QImage(folder + "/window.png").save(QString(keep) + "/window.png");
    }
}

TEST_F(ExportWindowTest, ZoomButtonsStopAtTheirLimits) {
    open([](Window& window) {
        CadView& view = *window.VDPro1;
        const double start = view.zoomValue();
        window.ctToolBarButton[1]->click();
        EXPECT_NEAR(view.zoomValue(), start * 1.15, 1e-9) << "out";
        window.ctToolBarButton[2]->click();
        EXPECT_NEAR(view.zoomValue(), start, 1e-9) << "in";
        while (view.zoomValue() < 15) window.ctToolBarButton[1]->click();
        const double farthest = view.zoomValue();
        window.ctToolBarButton[1]->click();
        EXPECT_EQ(view.zoomValue(), farthest) << "no farther out";
        while (view.zoomValue() > 0.2) window.ctToolBarButton[2]->click();
        const double nearest = view.zoomValue();
        window.ctToolBarButton[2]->click();
        EXPECT_EQ(view.zoomValue(), nearest) << "no nearer in";
        window.reject();
    });
}

// The drawing's extents as the view shows them, in the view's pixels.
QRectF shownExtents(const CadView& view) {
    const output::CadBox box = view.document().extents();
    return output::CadDeviceTransform(view.viewCentre(), view.zoomValue(), view.size())
        .mapRect(QRectF(QPointF(box.x1, box.y1), QPointF(box.x2, box.y2)));
}

// On opening and after the extents button the whole drawing stands inside the
// preview with an even margin, its outermost lines clear of the frame.
TEST_F(ExportWindowTest, ThePreviewFramesTheWholeDrawing) {
    for (int32_t column = 1; column <= 5; ++column) testing_support::putWire(2, 1, column);
    testing_support::putWire(3, 0, 1);
    testing_support::putWire(3, 0, 6);
    open([](Window& window) {
        CadView& view = *window.VDPro1;
        const auto expectFramed = [&view](const char* when) {
            const QRectF shown = shownExtents(view);
            EXPECT_TRUE(QRectF(view.rect()).adjusted(1, 1, -1, -1).contains(shown)) << when;
            EXPECT_NEAR(std::max(shown.width() / view.width(), shown.height() / view.height()),
                        output::kCadFramedShare, 1e-6)
                << when;
        };
        expectFramed("opened");
        window.ctToolBarButton[2]->click();
        window.ctToolBarButton[3]->click();
        expectFramed("zoomed to the extents");
        window.reject();
    });
}

TEST_F(ExportWindowTest, APressOrDoubleClickInTheIdlePreviewStartsAWindowZoom) {
    open([](Window& window) {
        CadView& view = *window.VDPro1;
        const QPoint centre = view.rect().center();
        QTest::mouseDClick(&view, Qt::LeftButton, {}, centre);
        EXPECT_TRUE(view.commandRunning()) << "a double click is a press";
        EXPECT_TRUE(window.busy());
        view.cancelCommand();
        EXPECT_FALSE(window.busy());
        const double before = view.zoomValue();
        QTest::mousePress(&view, Qt::LeftButton, {}, centre - QPoint(40, 30));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, centre - QPoint(40, 30));
        EXPECT_TRUE(view.commandRunning());
        QTest::mousePress(&view, Qt::LeftButton, {}, centre + QPoint(40, 30));
        EXPECT_FALSE(view.commandRunning());
        EXPECT_LT(view.zoomValue(), before) << "the window fills the view";
        window.reject();
    });
}

TEST_F(ExportWindowTest, SaveProposesTheDiagramsNameAndACancelledBrowserLeavesTheWindow) {
    auto& recent = shell::Program().tables.RecentFileSlot;
    recent[shell::kDiagramFiles] = {"/d/Plan.lad", "/d", ""};
    recent[shell::kExportDiagramFiles] = {"", "/exports", ""};
    testing_support::BrowserScript script;
    testing_support::installScriptedFileBrowser(script);
    open([](Window& window) {
        choose(window.Combo1[0], "DXF");
        choose(window.Combo1[1], "2000");
        window.Command1[0]->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Combo1[0]->currentText(), "DXF");
        EXPECT_EQ(window.Combo1[1]->currentText(), "2000");
        window.reject();
    });
    ASSERT_EQ(script.runs.size(), 1U);
    EXPECT_EQ(script.runs[0].setupType, 46);
    EXPECT_EQ(script.runs[0].startFolder, "/exports");
    EXPECT_EQ(script.runs[0].proposedName, "Plan.dxf");
    EXPECT_TRUE(script.runs[0].disableWindows);
    EXPECT_FALSE(script.runs[0].canReturnEmpty);
    EXPECT_EQ(recent[shell::kExportDiagramFiles].folder, "/exports");
}

TEST_F(ExportWindowTest, ASaveHidesTheWindowEndsItsShowingAndKeepsTheChosenFolder) {
    auto& recent = shell::Program().tables.RecentFileSlot;
    recent[shell::kDiagramFiles] = {"Plan.lad", "/d", ""};
    const QString folder = QString::fromStdString(m_folder.path());
    testing_support::BrowserScript script;
    script.answer(folder + "/Plan.png");
    testing_support::installScriptedFileBrowser(script);
    platform::user::MessageBoxRecorder messages;
    bool hidden = false;
    open([&hidden](Window& window) {
        choose(window.Combo1[0], "PNG");
        typeInto(window.ctnHeight, "300");
        window.Command1[0]->click();
        hidden = window.isHidden();
    });
    EXPECT_TRUE(hidden);
    ASSERT_EQ(script.runs.size(), 1U);
    EXPECT_EQ(script.runs[0].setupType, 43);
    EXPECT_EQ(script.runs[0].proposedName, "Plan.png");
    EXPECT_EQ(recent[shell::kExportDiagramFiles].folder, folder);
    EXPECT_EQ(stored("Format"), "PNG");
    EXPECT_EQ(stored("Height"), "300");
    const QImage picture(folder + "/Plan.png");
    EXPECT_EQ(picture.height(), 300);
}

// A save the file system refuses says where and why, and the window stays for
// another try with the export folder as it was.
TEST_F(ExportWindowTest, AFailedSaveSaysWhereAndWhyAndKeepsTheWindowOpen) {
    auto& recent = shell::Program().tables.RecentFileSlot;
    recent[shell::kDiagramFiles] = {"Plan.lad", "/d", ""};
    recent[shell::kExportDiagramFiles] = {"", "/exports", ""};
    testing_support::BrowserScript script;
    script.answer("/proc/Plan.png");
    testing_support::installScriptedFileBrowser(script);
    platform::user::MessageBoxRecorder messages;
    open([&messages](Window& window) {
        choose(window.Combo1[0], "PNG");
        window.Command1[0]->click();
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(messages.requests().size(), 1U);
        EXPECT_EQ(messages.requests()[0].text, "The following error occurred while trying to export: \r\n\r\n"
                                               "All or part of the path is invalid.\r\n\r\n"
                                               "/proc/Plan.png: Path not found");
        window.reject();
    });
    EXPECT_EQ(recent[shell::kExportDiagramFiles].folder, "/exports");
}

// The chosen version reaches the save as its code: the DXF's header names it.
TEST_F(ExportWindowTest, TheChosenVersionIsTheSavedDrawingsVersion) {
    testing_support::BrowserScript script;
    testing_support::installScriptedFileBrowser(script);
    platform::user::MessageBoxRecorder messages;
    const QString folder = QString::fromStdString(m_folder.path());
    const struct {
        QString version;
        QString header;
    } cases[] = {{"Version 10", "AC1006"}, {"2000", "AC1015"}, {"2004", "AC1018"}};
    for (const auto& row : cases) {
        const QString file = folder + "/" + row.version + ".dxf";
        script.answer(file);
        open([&row](Window& window) {
            choose(window.Combo1[0], "DXF");
            choose(window.Combo1[1], row.version);
            window.Command1[0]->click();
        });
        const QString written = QString::fromStdString(testing_support::readBytes(file.toStdString()));
        EXPECT_TRUE(written.contains(QRegularExpression("\\$ACADVER\\s+1\\s+" + row.header)))
            << row.version.toStdString();
    }
    EXPECT_TRUE(messages.requests().empty());
}

// The format the bytes are in, by the mark each format's files carry at a
// place from their start (or, below 0, from their end).
QString formatOfBytes(const QByteArray& bytes) {
    const struct {
        const char* format;
        qsizetype place;
        QByteArray mark;
    } marks[] = {
        {"BMP", 0, "BM"},
        {"EMF", 40, " EMF"},
        {"GIF", 0, "GIF89a"},
        {"JPG", 0, "\xFF\xD8\xFF"},
        {"PNG", 0, "\x89PNG\r\n"},
        {"TGA", -18, QByteArray("TRUEVISION-XFILE.", 18)},
        {"TIF", 0, QByteArray("II*\0", 4)},
        {"DXF", 0, "0\nSECTION\n"},
    };
    for (const auto& mark : marks) {
        const qsizetype place = mark.place < 0 ? bytes.size() + mark.place : mark.place;
        if (bytes.mid(place, mark.mark.size()) == mark.mark) return QLatin1String(mark.format);
    }
    return "unknown";
}

// The name typed in the browser says what the file holds: another format's
// extension chooses that format, any other name gets the chosen format's.
TEST_F(ExportWindowTest, TheWrittenFileHoldsWhatItsNameSays) {
    const QString folder = QString::fromStdString(m_folder.path());
    store("Height", "60");
    testing_support::BrowserScript script;
    testing_support::installScriptedFileBrowser(script);
    platform::user::MessageBoxRecorder messages;
    const struct {
        const char* chosen;
        const char* typed;
        const char* written;
        const char* format;
    } rows[] = {
        {"TIF", "plan-dark.bmp", "plan-dark.bmp", "BMP"},
        {"BMP", "Plan.EMF", "Plan.EMF", "EMF"},
        {"PNG", "plan.gif", "plan.gif", "GIF"},
        {"GIF", "plan.jpg", "plan.jpg", "JPG"},
        {"JPG", "plan.png", "plan.png", "PNG"},
        {"PNG", "plan.tga", "plan.tga", "TGA"},
        {"TGA", "plan.tif", "plan.tif", "TIF"},
        {"TIF", "plan.dxf", "plan.dxf", "DXF"},
        {"DXF", "plan.v2", "plan.v2.dxf", "DXF"},
        {"TIF", "notes.txt", "notes.txt.tif", "TIF"},
        {"PNG", "plan", "plan.png", "PNG"},
        {"GIF", "plan.", "plan.gif", "GIF"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        script.answer(folder + "/" + row.typed);
        open([&row](Window& window) {
            choose(window.Combo1[0], row.chosen);
            window.Command1[0]->click();
        });
        const QString file = folder + "/" + row.written;
        ASSERT_TRUE(QFileInfo(file).isFile()) << "written as " << row.written;
        const QByteArray bytes = QByteArray::fromStdString(testing_support::readBytes(file.toStdString()));
        EXPECT_EQ(formatOfBytes(bytes).toStdString(), row.format);
        EXPECT_EQ(stored("Format").toStdString(), row.format) << "the format written is the window's choice";
        QFile::remove(file);
    }
    EXPECT_TRUE(messages.requests().empty());
}

} // namespace export_window_test
