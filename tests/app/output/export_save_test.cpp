// Saving the export drawing: each picture format, DXF of each version with its
// images, DWG through a converter script, and the windows around the save.

#include "app/base/app_message_box.h"
#include "app/base/export_converter_setting.h"
#include "app/base/ini_values.h"
#include "app/base/program_state.h"
#include "app/output/export_drawing.h"
#include "app/output/export_picture_writers.h"
#include "app/output/export_save.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "tests/support/dxf_checker.h"
#include "tests/support/recorded_progress.h"
#include "tests/support/stand_in_window.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QWidget>
#include <QtEndian>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::user::IDCANCEL;
using platform::user::IDNO;
using platform::user::IDYES;

constexpr int32_t kRed = 0x0000FF;  // a Windows colour: red in the low byte
constexpr double kDrawingWidth = 400;
constexpr double kDrawingHeight = 200;

// A message as the user saw it, with the windows' states at that moment.
struct SeenMessage {
    QString caption;
    QString text;
    uint32_t style = 0;
    bool mainEnabled = true;
    bool toolEnabled = true;
};

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// comparison in the caller.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads four bytes in little-endian order whatever the alignment. There is no bounds check, so
// callers must know that offset + 4 lies within the bytes.
uint32_t u32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<uint32_t>(bytes.constData() + offset);
}

// The file names of IMAGEDEF objects in a DXF file (group 1 after the type).
QStringList imageDefinitionFiles(const QString& dxf) {
    const QStringList lines = dxf.split(QLatin1Char('\n'));
    QStringList files;
    // DXF text is pairs of lines, a group code and then its value. Steps of two keep i on the
    // codes, so a value that happens to be "0" is not taken for the start of an object.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i].trimmed() != QLatin1String("0") || lines[i + 1].trimmed() != QLatin1String("IMAGEDEF")) continue;
        // The next group code 0 starts another object and ends this one.
        for (qsizetype j = i + 2; j + 1 < lines.size() && lines[j].trimmed() != QLatin1String("0"); j += 2) {
            if (lines[j].trimmed() == QLatin1String("1")) files << lines[j + 1].trimmed();
        }
    }
    return files;
}

// The value of the header's $ACADVER.
QString headerVersion(const QString& dxf) {
    const QStringList lines = dxf.split(QLatin1Char('\n'));
    const qsizetype at = lines.indexOf(QStringLiteral("$ACADVER"));
    // The name is followed by a line with a group code and then by the value, hence at + 2.
    // indexOf compares whole lines, so a header without the variable gives an empty string.
    return at >= 0 && at + 2 < lines.size() ? lines[at + 2].trimmed() : QString();
}

// Each test gets its own output and temporary folders and points the global program state at them,
// at two real windows and at a message recorder. Tests run the export through save() and then look
// at the files, the messages, the progress values and the window states.
class ExportSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_root.file("out"));
        fs::create_directories(m_root.file("temp"));
        shell::ApplicationFolderPaths& folders = shell::Program().ApplicationFolders;
        folders.TempFolder = QString::fromStdString(m_root.file("temp"));
        folders.MainIniFile = QString::fromStdString(m_root.file("Trellisande.ini"));
        // The recorder is shared with the program state, so the reported values can still be read
        // after the save.
        shell::Program().windows.ProgressWindows = m_progress;
        m_main.setObjectName(QStringLiteral("frmMain"));
        m_main.show();
        // Owned by the main window, as the program's tool windows are.
        m_tool.setParent(&m_main, Qt::Tool);
        m_tool.show();
        // The program keeps a bare pointer to a member of this fixture, which TearDown has to
        // clear again.
        shell::Program().windows.RungColumnWindow = &m_tool;
        // Stands in for the message box, which would otherwise wait for a user. It captures this,
        // so TearDown has to remove it before the fixture goes.
        platform::user::setMessageBoxPresenter([this](const platform::user::MessageBoxRequest& request) {
            // The window states are taken here, while the message is up. By the time save()
            // returns the windows are enabled again, and the test could no longer see that they
            // had been disabled.
            m_seen.push_back({QString::fromStdString(request.caption), QString::fromStdString(request.text),
                              request.style, m_main.isEnabled(), m_tool.isEnabled()});
            // A test that queues no answers gets the message's default button.
            platform::user::MessageBoxAnswer answer{platform::user::defaultButtonOf(request.style), {}};
            if (!m_answers.empty()) {
                answer.button = m_answers.front();
                m_answers.pop_front();
            }
            return answer;
        });
        m_drawing.setTotalHeight(kDrawingHeight);
        // A white sheet of 400 by 200 with a red square low on it and a diagonal line across. The
        // colour tests rely on these positions.
        m_drawing.AddVDRect(0, 0, kDrawingWidth, kDrawingHeight, "0", 0, 0, 0, 1, 0, false);
        m_drawing.AddVDRect(150, 20, 100, 80, "0", kRed, kRed, 1, 1, 0, false);
        m_drawing.AddVDLine(0, 0, kDrawingWidth, kDrawingHeight, "0", 0, 1, 0, false);
    }

    void TearDown() override {
        platform::user::setMessageBoxPresenter({});
        // Some tests stop the clock; without this the next test would run on the stopped one.
        platform::kernel::useSystemClock();
        shell::Program().windows.RungColumnWindow = nullptr;
        shell::Program().windows.ProgressWindows.reset();
        shell::Program().ApplicationFolders.TempFolder.clear();
        shell::Program().ApplicationFolders.MainIniFile.clear();
        // Whatever way the save ended, every window is enabled again.
        EXPECT_TRUE(m_main.isEnabled());
        EXPECT_TRUE(m_tool.isEnabled());
    }

    // A legend bitmap as the legend pass adds one: from a BMP that is deleted again.
    void addLegendBitmap() {
        // The size of 40 by 20 is what the DXF test expects to read back from the exported image
        // files.
        QImage bitmap(40, 20, QImage::Format_RGB32);
        bitmap.fill(Qt::blue);
        const QString path = QString::fromStdString(m_root.file("legend.bmp"));
        // A failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(bitmap.save(path, "BMP"));
        m_drawing.AddVDImage(path, 10, 10, 40, 20, "0", false);
        // With the file gone, an export can take the pixels only from the drawing.
        QFile::remove(path);
    }

    void save(const QString& fileName, int32_t versionCode = 0, int32_t height = 300, int32_t quality = 75,
              int32_t timeLimitMs = output::kExportConverterTimeLimitMs) {
        // The extension is passed on its own beside the file name, in lower case.
        const QString extension = QFileInfo(fileName).suffix().toLower();
        // The callback is where the export window would hide; the count shows whether and how
        // often the save got that far.
        output::SaveExportFile(m_drawing, {out(), fileName, extension, versionCode, height, quality, timeLimitMs},
                               [this] { ++m_hidden; });
    }

    QString out() const { return QString::fromStdString(m_root.file("out")); }
    QString outFile(const QString& name) const { return out() + QLatin1Char('/') + name; }
    // Sorted by name, so a test can compare the whole list and notice any leftover file.
    QStringList outEntries() const { return QDir(out()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }
    // Folders are listed too, so a temporary folder left behind is noticed as well as a file.
    QStringList tempEntries() const {
        return QDir(QString::fromStdString(m_root.file("temp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QStringList exportedImages() const { return QDir(out()).entryList({QStringLiteral("Exported_Image_*.jpg")}); }

    // The expected picture width at a height, by the drawing's extents.
    double expectedWidth(int32_t height) const {
        // The extents are measured and not taken as 400 by 200, so shapes added by a test are
        // counted. For extents of exactly 400 by 200, a height of 300 gives a width of 600.
        const output::CadBox box = m_drawing.VDPro1.extents();
        return height * (box.x2 - box.x1) / (box.y2 - box.y1);
    }

    // The pixel of a drawing point in a picture 300 high.
    QPoint pixelOf(double x, double y) const {
        const output::CadBox box = m_drawing.VDPro1.extents();
        // Pixel rows count down from the top while y in the drawing goes up, so y is measured from
        // y2. With extents of 400 by 200 the scale is 1.5, and (230, 40) falls on pixel (345,
        // 240).
        const double scale = 300 / (box.y2 - box.y1);
        return {static_cast<int>((x - box.x1) * scale), static_cast<int>((box.y2 - y) * scale)};
    }

    // The converter script: it records its arguments beside itself and acts
    // by the mode file there.
    void installConverter(const std::string& mode, const std::string& name = "dwgconv") {
        fs::create_directories(m_root.file("conv"));
        const std::string script = m_root.file("conv/" + name);
        // Each argument goes on a line of its own into args.txt. The mode exit3 writes a good
        // result before it fails, so that only the exit code tells of the failure. In hang, exec
        // puts sleep in the shell's place, so stopping the process leaves no child running. The
        // temporary stream closes at the end of the statement, before the script can be started.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "here=$(dirname \"$0\")\n"
                                 "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
                                 "case $(cat \"$here/mode\") in\n"
                                 "  ok) cp \"$1\" \"$2\" ;;\n"
                                 "  exit3) cp \"$1\" \"$2\"; exit 3 ;;\n"
                                 "  empty) : > \"$2\" ;;\n"
                                 "  hang) exec sleep 30 ;;\n"
                                 "esac\n";
        // The script reads this file on each run, so a test changes the behaviour by installing
        // again with another mode.
        std::ofstream(m_root.file("conv/mode")) << mode << "\n";
        // A newly written file has no execute permission, and the script could not be started
        // without it.
        fs::permissions(script, fs::perms::owner_all);
        setConverterFolder(QString::fromStdString(m_root.file("conv")));
    }

    void setConverterFolder(const QString& folder) {
        // The folder goes through the INI file named in SetUp, the same place the export looks it
        // up.
        shell::WriteINIValue(shell::Program().ApplicationFolders.MainIniFile, shell::kExportConverterSection,
                             shell::kExportConverterKey, folder);
    }

    QStringList converterArguments() const {
        QStringList lines = readText(QString::fromStdString(m_root.file("conv/args.txt"))).split(QLatin1Char('\n'));
        // The script ends each argument with a line break, so the split gives one empty piece too
        // many at the end. Empty arguments before it are kept and counted.
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }

    // The known contents let a test see whether a failed save touched an existing file.
    void writeOldTarget(const QString& name) { testing_support::writeBytes(outFile(name).toStdString(), "old target"); }

    // The widgets below need the application first.
    bool m_application = (testing_support::ensureWidgetApplication(), true);
    // Members are destroyed in reverse order, so the folder outlasts the windows and the drawing
    // declared after it.
    testing_support::TemporaryFolder m_root;
    std::shared_ptr<testing_support::ProgressRecorder> m_progress =
        std::make_shared<testing_support::ProgressRecorder>();
    QWidget m_main;
    // Must be declared after m_main, its parent. It is then destroyed first and leaves the
    // parent's list of children; the other way round, the parent would try to delete a member.
    testing_support::StandInWindow m_tool;
    output::ExportDrawing m_drawing;
    std::vector<SeenMessage> m_seen;
    // Taken from the front, one for each message, in the order the messages appear.
    std::deque<int32_t> m_answers;
    int m_hidden = 0;
};

TEST_F(ExportSaveTest, EachPictureFormatReadsBackAtItsHeight) {
    for (const char* name : {"Plan.bmp", "Plan.gif", "Plan.jpg", "Plan.png", "Plan.tga", "Plan.tif"}) {
        save(QLatin1String(name));
        QImageReader reader(outFile(QLatin1String(name)));
        const QImage picture = reader.read();
        ASSERT_FALSE(picture.isNull()) << name << ": " << reader.errorString().toStdString();
        EXPECT_EQ(picture.height(), 300) << name;
        // The width is rounded to whole pixels, so one pixel of difference is allowed.
        EXPECT_LE(std::abs(picture.width() - expectedWidth(300)), 1.0) << name;
        // Inside the red square low in the drawing, and the white paper above it.
        const QColor square = picture.pixelColor(pixelOf(230, 40));
        // The limits are wide because JPEG does not keep colours exactly.
        EXPECT_GT(square.red(), 200) << name;
        EXPECT_LT(square.green(), 60) << name;
        // At x = 230 the diagonal runs at y = 115, so this point at y = 160 is clear of both the
        // line and the square.
        const QColor paper = picture.pixelColor(pixelOf(230, 160));
        EXPECT_GT(paper.lightness(), 200) << name;
    }
    EXPECT_TRUE(m_seen.empty());
    EXPECT_EQ(outEntries(), QStringList({"Plan.bmp", "Plan.gif", "Plan.jpg", "Plan.png", "Plan.tga", "Plan.tif"}));
    EXPECT_EQ(m_hidden, 6);
    // Each picture reports 0, 25 and 100, and the recorder collects all six saves in a row.
    EXPECT_EQ(m_progress->values, (std::vector<float>{0, 25, 100, 0, 25, 100, 0, 25, 100, 0, 25, 100, 0, 25, 100, 0,
                                                      25, 100}));
}

// At quality 1 every entry of the JPEG's quantisation tables is at its limit.
TEST_F(ExportSaveTest, JpgHeightAndQualityReachTheWriter) {
    // Both values differ from the defaults of save(), so neither can pass by being ignored.
    save(QStringLiteral("Big.jpg"), 0, 4000, 1);
    const QByteArray bytes = readBytes(outFile(QStringLiteral("Big.jpg")));
    // FF DB is the marker that starts a quantisation table.
    const qsizetype table = bytes.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GE(table, 0);
    // The marker and the length take two bytes each and one more byte gives the precision and
    // table number, so the 64 entries start 5 bytes in.
    const QByteArray entries = bytes.mid(table + 5, 64);
    EXPECT_EQ(entries, QByteArray(64, '\xFF'));
    QImageReader reader(outFile(QStringLiteral("Big.jpg")));
    EXPECT_EQ(reader.size().height(), 4000);
    EXPECT_LE(std::abs(reader.size().width() - expectedWidth(4000)), 1.0);
}

TEST_F(ExportSaveTest, EmfHoldsTheHeaderOnePictureAndTheEnd) {
    save(QStringLiteral("Plan.emf"));
    const QByteArray bytes = readBytes(outFile(QStringLiteral("Plan.emf")));
    // The header is at least 88 bytes long, so the fixed offsets read below lie within the data.
    ASSERT_GE(bytes.size(), 88);
    // The first record must be the header, type 1. Its fields hold the signature at 40, the size
    // of the whole file at 48 and the number of records at 52.
    EXPECT_EQ(u32At(bytes, 0), 1u);
    EXPECT_EQ(bytes.mid(40, 4), QByteArray(" EMF"));
    EXPECT_EQ(u32At(bytes, 48), static_cast<uint32_t>(bytes.size()));
    EXPECT_EQ(u32At(bytes, 52), 3u);
    std::vector<uint32_t> types;
    qsizetype offset = 0;
    // Each record starts with its type and its size in bytes, and the size leads to the next one.
    // The condition makes sure that both can be read.
    while (offset + 8 <= bytes.size()) {
        types.push_back(u32At(bytes, offset));
        // Type 81 is the record that carries a bitmap. Its field at 48 is the offset of the bitmap
        // header, counted from the start of the record; the width and height follow 4 and 8 bytes
        // into that header.
        if (types.back() == 81) {
            const qsizetype info = offset + u32At(bytes, offset + 48);
            EXPECT_LE(std::abs(static_cast<int32_t>(u32At(bytes, info + 4)) - expectedWidth(300)), 1.0);
            EXPECT_EQ(u32At(bytes, info + 8), 300u);
        }
        offset += u32At(bytes, offset + 4);
    }
    // The sizes must add up to the file exactly, with nothing after the last record.
    EXPECT_EQ(offset, bytes.size());
    // Header, one bitmap and the end record, which agrees with the count of 3 in the header.
    EXPECT_EQ(types, (std::vector<uint32_t>{1, 81, 14}));
}

TEST_F(ExportSaveTest, FailedPictureIsReportedAndLeavesTheTarget) {
    struct Case {
        const char* name;
        QString folder;
        int64_t failAfterWrites;
        const char* errorText;
        const char* reason;  // the system's, after the file's path
    };
    // Lies in the normal output folder, so in the second case the failing save has an existing
    // file to replace.
    writeOldTarget(QStringLiteral("Plan.png"));
    // A value of -1 sets up no write failure, since the missing folder is enough; 0 lets not even
    // the first write succeed.
    const Case cases[] = {
        {"missing folder", outFile(QStringLiteral("missing")), -1, "All or part of the path is invalid.",
         "Path not found"},
        {"write fails", out(), 0, "Cannot create file.", "Device I/O error"},
    };
    for (const Case& c : cases) {
        m_seen.clear();
        if (c.failAfterWrites >= 0) platform::kernel::failWritesAfter(c.failAfterWrites, 1);
        // Called directly because save() has no parameter for the folder. The empty callback is
        // allowed and simply means that nothing is to be hidden.
        output::SaveExportFile(m_drawing, {c.folder, QStringLiteral("Plan.png"), QStringLiteral("png"), 0, 300, 75},
                               {});
        ASSERT_EQ(m_seen.size(), 1u) << c.name;
        EXPECT_EQ(m_seen[0].caption, QStringLiteral("Export Error")) << c.name;
        EXPECT_EQ(m_seen[0].text, QStringLiteral("The following error occurred while trying to export: \r\n\r\n") +
                                      QLatin1String(c.errorText) + "\r\n\r\n" + c.folder + "/Plan.png: " +
                                      QLatin1String(c.reason))
            << c.name;
        // The message must come up while the windows are still disabled; TearDown checks that they
        // are enabled afterwards.
        EXPECT_FALSE(m_seen[0].mainEnabled) << c.name;
        EXPECT_FALSE(m_seen[0].toolEnabled) << c.name;
        EXPECT_EQ(readBytes(outFile(QStringLiteral("Plan.png"))), QByteArray("old target")) << c.name;
        // No partly written file may stay beside the target.
        EXPECT_EQ(outEntries(), QStringList{"Plan.png"}) << c.name;
    }
}

// A picture past the limits is refused before it is painted: the message
// gives its size and the largest height that fits, which does fit while one
// pixel more would not; the drawing 400 x 200 widened by a line.
TEST_F(ExportSaveTest, PictureTooLargeSaysWhichHeightFits) {
    struct Case {
        const char* name;
        double lineEnd;
        const char* size;
        int32_t fits;  // 0 for no height
    };
    // In the first case the width is 20 times the height: 40000 x 2000 is 80000000 pixels, and
    // 1831 is the last height with 20 x height x height within 67108864. In the second it is 200
    // times, and 327 x 200 = 65400 fits in 65535 while 328 x 200 = 65600 does not. In the third
    // even a height of 25 would need 125000 pixels across.
    const Case cases[] = {
        {"too many pixels", 4000, "40000 x 2000", 1831},
        {"too wide", 40000, "400000 x 2000", 327},
        {"too wide at any height", 1e6, "10000000 x 2000", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_seen.clear();
        // The lines of earlier cases stay in the drawing. Each case is longer than the one before,
        // so the newest line sets the width.
        m_drawing.AddVDLine(0, 0, c.lineEnd, 0, "0", 0, 1, 0, false);
        save(QStringLiteral("Wide.png"), 0, 2000);
        const QString advice = c.fits != 0 ? QStringLiteral("A height of %1 pixels or less fits.").arg(c.fits)
                                           : QStringLiteral("Not even a height of 25 pixels fits; export the diagram "
                                                            "as a DXF drawing instead.");
        ASSERT_EQ(m_seen.size(), 1u);
        EXPECT_EQ(m_seen[0].caption, QStringLiteral("Export Error"));
        EXPECT_EQ(m_seen[0].text, QStringLiteral("The following error occurred while trying to export: \r\n\r\nThe "
                                                 "picture would be ") +
                                      c.size +
                                      " pixels, larger than a picture can be (at most 65535 pixels a side and "
                                      "67108864 pixels in all).\r\n\r\n" +
                                      advice + "\r\n\r\n" + outFile(QStringLiteral("Wide.png")));
        // Nothing may be created, not even an empty file, because the refusal comes before the
        // writing.
        EXPECT_TRUE(outEntries().isEmpty());
        // With no height that fits there is no limit to test from both sides.
        if (c.fits == 0) continue;
        EXPECT_TRUE(output::ExportPictureFits(output::ExportPictureSizeAt(m_drawing.VDPro1, c.fits)));
        EXPECT_FALSE(output::ExportPictureFits(output::ExportPictureSizeAt(m_drawing.VDPro1, c.fits + 1)));
    }
}

TEST_F(ExportSaveTest, DxfOfEachVersionWithItsImages) {
    // ezdxf reads the oldest versions as the next ones it knows.
    struct Case {
        int32_t code;
        const char* acadVersion;
        const char* ezdxfReads;
        int images;
    };
    // The image appears from code 6 on; the three older versions are written without it and
    // without an image file.
    const Case cases[] = {{0, "AC1006", "AC1009", 0}, {4, "AC1009", "AC1009", 0}, {5, "AC1012", "AC1015", 0},
                          {6, "AC1014", "AC1015", 1}, {7, "AC1015", "AC1015", 1}, {8, "AC1018", "AC1018", 1}};
    addLegendBitmap();
    for (const Case& c : cases) {
        // A folder for each version keeps its images apart. In a shared folder the images of one
        // version would count as old files for the next and bring up the question about deleting
        // them.
        const QString folder = outFile(QString::number(c.code));
        QDir().mkpath(folder);
        output::SaveExportFile(m_drawing, {folder, QStringLiteral("Plan.dxf"), QStringLiteral("dxf"), c.code}, {});
        const QString path = folder + QStringLiteral("/Plan.dxf");
        const testing_support::DxfCheck check = testing_support::checkDxfWithEzdxf(path);
        ASSERT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
        EXPECT_TRUE(check.readError.isEmpty()) << c.acadVersion << ": " << check.readError.toStdString();
        // The version is read from the text itself as well, because the checker reports an older
        // file under the version it was read as: AC1014 comes back as AC1015.
        EXPECT_EQ(headerVersion(readText(path)), QLatin1String(c.acadVersion));
        EXPECT_EQ(check.acadVersion, QLatin1String(c.ezdxfReads)) << c.acadVersion;
        EXPECT_TRUE(check.auditErrors.isEmpty()) << c.acadVersion << ": " << check.auditErrors.join("; ").toStdString();
        EXPECT_TRUE(check.auditFixes.isEmpty()) << c.acadVersion << ": " << check.auditFixes.join("; ").toStdString();
        const QStringList images = QDir(folder).entryList({QStringLiteral("Exported_Image_*.jpg")});
        ASSERT_EQ(images.size(), c.images) << c.acadVersion;
        QStringList named;
        for (const QString& image : images) named << folder + QLatin1Char('/') + image;
        // The definitions must name the images with their full path, and name exactly the files
        // that were written.
        EXPECT_EQ(imageDefinitionFiles(readText(path)), named) << c.acadVersion;
        for (const QString& image : named) EXPECT_EQ(QImageReader(image).size(), QSize(40, 20));
    }
    EXPECT_TRUE(m_seen.empty());
    // The drawing shown in the window is left as it was.
    EXPECT_EQ(m_drawing.VDPro1.images().size(), 1u);
}

TEST_F(ExportSaveTest, DxfWithoutImagesLeavesNoImageFiles) {
    save(QStringLiteral("Plan.dxf"), 7);
    EXPECT_EQ(outEntries(), QStringList{"Plan.dxf"});
    // A DXF export reports one step more than a picture does, at 40.
    EXPECT_EQ(m_progress->values, (std::vector<float>{0, 25, 40, 100}));
}

// The clock stands at the old image's number, so the new name must count on.
TEST_F(ExportSaveTest, OldImagesAreDeletedKeptOrTheSaveCancelled) {
    struct Case {
        const char* name;
        int32_t answer;
        bool written;
        QStringList images;
    };
    // Yes deletes the old file 5, which frees the number for the new image. No keeps it, so the
    // new image has to move on to 6. Cancel writes neither drawing nor image.
    const Case cases[] = {
        {"Cancel", IDCANCEL, false, {"Exported_Image_5.jpg"}},
        {"Yes", IDYES, true, {"Exported_Image_5.jpg"}},
        {"No", IDNO, true, {"Exported_Image_5.jpg", "Exported_Image_6.jpg"}},
    };
    addLegendBitmap();
    platform::kernel::useManualClock(5, {});
    for (const Case& c : cases) {
        // Starts each case with an empty folder, so that the one old image is all the save finds.
        QDir(out()).removeRecursively();
        QDir().mkpath(out());
        testing_support::writeBytes(outFile(QStringLiteral("Exported_Image_5.jpg")).toStdString(), "old image");
        m_seen.clear();
        m_answers = {c.answer};
        save(QStringLiteral("Plan.dxf"), 7);
        ASSERT_EQ(m_seen.size(), 1u) << c.name;
        EXPECT_EQ(m_seen[0].caption, QStringLiteral("Delete Old Image Files")) << c.name;
        EXPECT_EQ(m_seen[0].style, platform::user::MB_YESNOCANCEL | platform::user::MB_ICONQUESTION) << c.name;
        // The text before the question is left unchecked here.
        EXPECT_TRUE(m_seen[0].text.endsWith(QStringLiteral("\r\n\r\nWould you like to delete the old image files?")));
        EXPECT_FALSE(m_seen[0].mainEnabled) << c.name;
        EXPECT_FALSE(m_seen[0].toolEnabled) << c.name;
        EXPECT_EQ(QFileInfo::exists(outFile(QStringLiteral("Plan.dxf"))), c.written) << c.name;
        EXPECT_EQ(exportedImages(), c.images) << c.name;
        EXPECT_TRUE(m_main.isEnabled()) << c.name;
        EXPECT_TRUE(m_tool.isEnabled()) << c.name;
    }
    // The last case was No, so the file must still hold its old bytes and not a new image under
    // the same name.
    EXPECT_EQ(readBytes(outFile(QStringLiteral("Exported_Image_5.jpg"))), QByteArray("old image"));
}

TEST_F(ExportSaveTest, ImageNamesAvoidTheDrawingsImagesAndFilesOnAStoppedClock) {
    platform::kernel::useManualClock(7, {});
    // The number 7 is taken by an image in the drawing and 8 by a file in the folder. The clock
    // does not move, so the name has to count on by itself to reach 9.
    m_drawing.VDPro1.addImage({QStringLiteral("Exported_Image_7.jpg"), QImage()});
    testing_support::writeBytes(outFile(QStringLiteral("Exported_Image_8.jpg")).toStdString(), "x");
    // The blanks around the prefix and the folder have to be trimmed; otherwise neither the taken
    // names nor the folder would be recognised.
    EXPECT_EQ(output::MakeExportImageName(m_drawing.VDPro1, QStringLiteral("jpg"), QStringLiteral(" Exported_Image_ "),
                                          QStringLiteral(" ") + out() + QStringLiteral(" ")),
              QStringLiteral("Exported_Image_9.jpg"));
    // Without a folder only the drawing's images count.
    EXPECT_EQ(output::MakeExportImageName(m_drawing.VDPro1, QStringLiteral("jpg"), QStringLiteral("Exported_Image_"),
                                          QString()),
              QStringLiteral("Exported_Image_8.jpg"));
}

TEST_F(ExportSaveTest, DwgIsConvertedWithTheTenArguments) {
    installConverter("ok");
    // Blanks, a semicolon and $( ) mean something to a shell and to list splitting. The name must
    // come through both unchanged.
    const QString name = QStringLiteral("a;b $(x).dwg");
    save(name, 6);
    EXPECT_TRUE(m_seen.empty());
    const QStringList arguments = converterArguments();
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(arguments.size(), 10);
    // The converter reads a DXF made in the temporary folder and writes into the output folder, so
    // what it makes is already beside the target.
    EXPECT_TRUE(arguments[0].startsWith(QString::fromStdString(m_root.file("temp/"))));
    EXPECT_TRUE(arguments[0].endsWith(QStringLiteral(".dxf")));
    EXPECT_EQ(QFileInfo(arguments[1]).absolutePath(), out());
    EXPECT_TRUE(arguments[1].endsWith(QStringLiteral(".dwg")));
    // The first of these is the version code passed to save(); the other seven are fixed.
    EXPECT_EQ(arguments.mid(2), QStringList({"6", "0", "0", "0", "0", "0", "1", "0"}));
    const QString target = readText(outFile(name));
    // In mode ok the script just copies its input, so the result can be read as DXF text. AC1014
    // is the version for code 6.
    EXPECT_EQ(headerVersion(target), QStringLiteral("AC1014"));
    EXPECT_EQ(outEntries(), QStringList{name});
    // The DXF made for the converter must be gone after a successful save too.
    EXPECT_TRUE(tempEntries().isEmpty());
    // Conversion adds the step at 80 to those of a DXF export.
    EXPECT_EQ(m_progress->values, (std::vector<float>{0, 25, 40, 80, 100}));
}

TEST_F(ExportSaveTest, FailedConversionLeavesTheOldTarget) {
    // Only the hanging converter meets a short limit: one that ends by itself
    // gets the program's own, however slowly the machine starts it.
    struct Case {
        const char* mode;
        int32_t timeLimitMs;
        const char* cause;
    };
    // The limit of 1000 ms is far below the 30 seconds the script would sleep, and the message
    // gives it in seconds.
    const Case cases[] = {
        {"exit3", output::kExportConverterTimeLimitMs, "The converter 'dwgconv' ended with the exit code 3."},
        {"empty", output::kExportConverterTimeLimitMs, "The converter 'dwgconv' wrote no drawing."},
        {"hang", 1000, "The converter 'dwgconv' did not finish within 1 seconds and was stopped."},
    };
    writeOldTarget(QStringLiteral("Plan.dwg"));
    for (const Case& c : cases) {
        installConverter(c.mode);
        m_seen.clear();
        save(QStringLiteral("Plan.dwg"), 7, 300, 75, c.timeLimitMs);
        ASSERT_EQ(m_seen.size(), 1u) << c.mode;
        EXPECT_EQ(m_seen[0].caption, QStringLiteral("Export Error")) << c.mode;
        EXPECT_EQ(m_seen[0].text,
                  QStringLiteral("The following error has occurred while trying to export the document: \r\n\r\n") +
                      QLatin1String(c.cause));
        EXPECT_FALSE(m_seen[0].mainEnabled) << c.mode;
        // This matters most for exit3, where a complete result was written before the failure: it
        // must not replace the old drawing.
        EXPECT_EQ(readBytes(outFile(QStringLiteral("Plan.dwg"))), QByteArray("old target")) << c.mode;
        EXPECT_EQ(outEntries(), QStringList{"Plan.dwg"}) << c.mode;
        EXPECT_TRUE(tempEntries().isEmpty()) << c.mode;
    }
}

TEST_F(ExportSaveTest, MissingConverterIsReported) {
    struct Case {
        const char* name;
        const char* scriptName;  // "" for a blank path
        bool executable;
    };
    const Case cases[] = {
        {"blank path", "", true},
        {"no dwgconv in the folder", "other", true},
        {"dwgconv not executable", "dwgconv", false},
    };
    for (const Case& c : cases) {
        // Takes back the folder set by the case before. For the blank case it stays that way,
        // because no script is installed.
        setConverterFolder(QString());
        if (*c.scriptName != '\0') installConverter("ok", c.scriptName);
        // installConverter has just made the script executable, so the permission is taken away
        // afterwards.
        if (!c.executable) fs::permissions(m_root.file("conv/dwgconv"), fs::perms::owner_read | fs::perms::owner_write);
        m_seen.clear();
        save(QStringLiteral("Plan.dwg"), 6);
        ASSERT_EQ(m_seen.size(), 1u) << c.name;
        EXPECT_EQ(m_seen[0].caption, QStringLiteral("Missing File")) << c.name;
        EXPECT_EQ(m_seen[0].text, QStringLiteral("The exporting program 'dwgconv' could not be found.\r\n\r\nYou will "
                                                 "need to go to 'Options > Environment Options' and set the path to "
                                                 "this program."))
            << c.name;
        EXPECT_FALSE(m_seen[0].mainEnabled) << c.name;
        EXPECT_FALSE(m_seen[0].toolEnabled) << c.name;
        EXPECT_TRUE(outEntries().isEmpty()) << c.name;
        // A converter that cannot be found must not leave a DXF behind in the temporary folder.
        EXPECT_TRUE(tempEntries().isEmpty()) << c.name;
        // Clears the scripts for the next case. In the blank case there is no such folder, and
        // remove_all accepts that without an error.
        fs::remove_all(m_root.file("conv"));
    }
}

TEST_F(ExportSaveTest, ConverterThatCannotStartIsReported) {
    installConverter("ok");
    // Rewriting the file keeps its execute permission, so the converter is found and passes the
    // check of the case above. Starting it then fails because the interpreter named in its first
    // line does not exist.
    std::ofstream(m_root.file("conv/dwgconv")) << "#!/nonexistent/interpreter\n";
    save(QStringLiteral("Plan.dwg"), 6);
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].caption, QStringLiteral("Program Error"));
    EXPECT_EQ(m_seen[0].text, QStringLiteral("An error occurred while trying to start the exporting program 'dwgconv'."));
    EXPECT_TRUE(outEntries().isEmpty());
    EXPECT_TRUE(tempEntries().isEmpty());
}

// The save ends before the export window hides when no temporary folder can be made.
TEST_F(ExportSaveTest, TemporaryFolderThatCannotBeMadeEndsTheSave) {
    testing_support::writeBytes(m_root.file("blocker"), "a file in the way");
    // A path that runs through an ordinary file cannot be created as a folder, whatever rights the
    // user has.
    shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(m_root.file("blocker/temp"));
    save(QStringLiteral("Plan.png"));
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].text, QStringLiteral("The following error has occurred while trying to export the document: "
                                             "\r\n\r\nUnable to create the temporary folder."));
    EXPECT_EQ(m_hidden, 0);
    EXPECT_TRUE(outEntries().isEmpty());
}

TEST(ExportErrorText, CodesAndTheUnspecifiedRest) {
    EXPECT_EQ(output::ExportErrorText(0), QString());
    // The blank at the start belongs to the text and must be kept.
    EXPECT_EQ(output::ExportErrorText(10), QStringLiteral(" There was a hardware error."));
    EXPECT_EQ(output::ExportErrorText(26), QStringLiteral("The file is locked for writing and cannot be read."));
    // 7 stands here for the codes that have no text of their own.
    EXPECT_EQ(output::ExportErrorText(7), QStringLiteral("An unspecified error occurred."));
}

} // namespace
