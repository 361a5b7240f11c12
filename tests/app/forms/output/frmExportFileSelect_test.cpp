// The export file selection window: the class type's pictures by caption,
// the preset row, Ok, Cancel and the close box, the delayed preview without
// its marker and alignment layers, and the symbol properties' "Browse...".

#include "app/forms/output/frmExportFileSelect.h"

#include "app/base/program_state.h"
#include "app/forms/output/cad_view.h"
#include "app/forms/symbols/frmClassProperties.h"
#include "app/forms/symbols/symbols_windows.h"
#include "app/output/dxf_writer.h"
#include "app/symbols/symbol_properties.h"
#include "app/symbols/symbols_window_port.h"
#include "tests/support/modal_script.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/shipped_class_types.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"
#include "tests/support/widget_application.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace export_file_select_test {

output::CadEntity selectEntity(output::CadGeometry geometry, const QString& layer) {
    output::CadEntity entity;
    entity.geometry = std::move(geometry);
    entity.layer = layer;
    return entity;
}

// A frame line across the middle, the alignment square around it and the
// marker square over the line's middle.
output::CadDocument selectPicture(const QString& marker, const QString& caption) {
    output::CadDocument picture;
    picture.add(selectEntity(output::CadLine{{10, 15}, {20, 15}}, "FRAME1"));
    picture.add(selectEntity(output::CadRectangle{{0, 0}, {30, 0}, {0, 30}}, "ALIGNMENT"));
    output::CadEntity properties = selectEntity(output::CadRectangle{{12, 12}, {6, 0}, {0, 6}}, "PROPERTIES");
    properties.marker = marker;
    properties.caption = caption;
    picture.add(std::move(properties));
    return picture;
}

class ExportFileSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        m_savedFolder = folders().VectorSymbolsFolder;
        folders().VectorSymbolsFolder = QString::fromStdString(m_folder.path());
        write("Export_12001.vdf", "TLXEXPORT,VER=1.0", " Stop Button ");
        write("Export_12999.vdf", "TLXEXPORT,VER=1.99", "Lamp");
        write("Export_13001.vdf", "TLXEXPORT,VER=1.0", "Other class");
        write("Export_999.vdf", "TLXEXPORT,VER=1.0", "Too small");
        write("EXPORT_12005.VDF", "TLXEXPORT,VER=2", "Too new");
        write("Export_12002.vdf", "tlxexport,ver=1", "Lower case");
        QFile damaged(QString::fromStdString(m_folder.file("Export_12003.vdf")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
    }
    void TearDown() override { folders().VectorSymbolsFolder = m_savedFolder; }

    static shell::ApplicationFolderPaths& folders() { return shell::Program().ApplicationFolders; }
    void write(const std::string& name, const QString& marker, const QString& caption) {
        const QString path = QString::fromStdString(m_folder.file(name));
        ASSERT_EQ(output::WriteDxfFile(selectPicture(marker, caption), 7, path), 0) << name;
    }
    // The listed rows as id → caption.
    static std::map<int, QString> rows(const frmExportFileSelect& window) {
        std::map<int, QString> listed;
        for (int row = 0; row < window.ctList1->count(); ++row) {
            listed[window.ctList1->item(row)->data(Qt::UserRole + 1).toInt()] = window.ctList1->item(row)->text();
        }
        return listed;
    }
    // Opens the window as the symbol properties dialog does and lets the
    // action close it.
    static symbols::ExportPictureChoice choose(int32_t id, const std::function<void(frmExportFileSelect&)>& action) {
        symbols::ExportPictureChoice choice;
        testing_support::WhileShown<frmExportFileSelect>([&choice, id] { choice = output::SelectExportPicture(12, id); },
                                                         action);
        return choice;
    }

    testing_support::TemporaryFolder m_folder;
    QString m_savedFolder;
};

TEST_F(ExportFileSelectTest, ListsTheClassTypesPicturesAndPresetsTheId) {
    const symbols::ExportPictureChoice choice = choose(12999, [](frmExportFileSelect& window) {
        const std::map<int, QString> expected = {
            {12001, "Stop Button"}, {12002, ""}, {12003, ""}, {12005, ""}, {12999, "Lamp"}};
        EXPECT_EQ(rows(window), expected);
        EXPECT_EQ(window.windowTitle(), "Export File Selection");
        ASSERT_NE(window.ctList1->currentItem(), nullptr);
        EXPECT_EQ(window.lblSelection->text(), "Lamp");
        EXPECT_TRUE(window.Command1[0]->isEnabled());
        EXPECT_TRUE(window.Command1[1]->isEnabled());
        window.Command1[0]->click();
    });
    EXPECT_FALSE(choice.canceled);
    EXPECT_EQ(choice.id, 12999);
}

TEST_F(ExportFileSelectTest, WithoutAPresetNoRowIsChosenUntilTheUserClicksOne) {
    const symbols::ExportPictureChoice choice = choose(0, [](frmExportFileSelect& window) {
        EXPECT_EQ(window.ctList1->currentItem(), nullptr);
        EXPECT_FALSE(window.Command1[0]->isEnabled());
        EXPECT_EQ(window.lblSelection->text(), "");
        window.Command1[0]->click();
        EXPECT_TRUE(window.isVisible()) << "Ok is disabled";
        const int row = window.FindExportPictureRow(12001);
        ASSERT_GE(row, 0);
        QListWidget* list = window.ctList1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_TRUE(window.Command1[0]->isEnabled());
        EXPECT_EQ(window.lblSelection->text(), "Stop Button");
        window.Command1[0]->click();
    });
    EXPECT_EQ(choice.id, 12001);
}

// The close box counts as Cancel, so the symbol keeps its picture.
TEST_F(ExportFileSelectTest, CancelAndTheCloseBoxBothCancel) {
    const symbols::ExportPictureChoice cancelled =
        choose(12999, [](frmExportFileSelect& window) { window.Command1[1]->click(); });
    EXPECT_TRUE(cancelled.canceled);
    EXPECT_EQ(cancelled.id, 0);
    const symbols::ExportPictureChoice closed = choose(12999, [](frmExportFileSelect& window) { window.close(); });
    EXPECT_TRUE(closed.canceled);
    EXPECT_EQ(closed.id, 0);
}

// The frame line lies across the middle of the view; the marker and the
// alignment squares would show above and below it. The choice is clicked in
// the window, so the preview's timer is seen started by it.
TEST_F(ExportFileSelectTest, ThePreviewFollowsTheChoiceWithoutMarkerOrAlignment) {
    choose(12999, [](frmExportFileSelect& window) {
        QListWidget* list = window.ctList1;
        const int row = window.FindExportPictureRow(12001);
        ASSERT_GE(row, 0);
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_TRUE(window.Timer2->isActive());
        EXPECT_EQ(window.Timer2->interval(), 50);
        ASSERT_TRUE(testing_support::waitUntil([&window] { return !window.Timer2->isActive(); }));
        ASSERT_TRUE(window.VDPro1->isVisible());
        const QImage shown = window.VDPro1->grab().toImage();
        const int middle = shown.height() / 2;
        int drawn = 0;
        int strays = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (qGray(shown.pixel(x, y)) > 128) continue;
                (std::abs(y - middle) <= 3 ? drawn : strays) += 1;
            }
        }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(strays, 0);
        window.Command1[1]->click();
    });
}

TEST_F(ExportFileSelectTest, BrowseInTheSymbolPropertiesPutsTheChosenFileIntoItsBox) {
    testing_support::LoadShippedClasses();
    symbols::RegisterSymbolsWindows();
    output::RegisterExportPictureSelection();
    shell::Program().symbols.CurrentSymbolProperties = {};
    shell::Program().symbols.CurrentSymbolClassType = 12;
    shell::Program().symbols.CurrentSymbolClass = 1;
    testing_support::ModalScript script;
    // The click opens the selection window modally: it comes after this step.
    script.then<frmClassProperties>([](frmClassProperties& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.cmdBrowse->click(); });
    });
    script.then<frmExportFileSelect>([](frmExportFileSelect& window) {
        window.ctList1->setCurrentRow(window.FindExportPictureRow(12999));
        window.Command1[0]->click();
    });
    script.then<frmClassProperties>([](frmClassProperties& dialog) {
        EXPECT_EQ(dialog.txtExportFile->text(), "Export_12999.vdf");
        dialog.Command1[1]->click();
    });
    script.runGuarded([] { symbols::ShowSymbolProperties(); });
    shell::Program().windows.SymbolsWindows.reset();
    shell::Program().links.ExportPictures = nullptr;
}

} // namespace export_file_select_test
