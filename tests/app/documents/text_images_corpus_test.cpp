// A replay of damaged picture files through the control's insert: intact
// PNG, JPEG, BMP and TIFF files cut short and with a byte changed all along, and a
// bitmap that claims to be huge. None may crash the insert; a file it refuses
// leaves the document as it was, and one it takes gives a picture of sane size.

#include "app/documents/text_control/document_errors.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace text_images_corpus_test {
namespace {

using documents::DocumentTextControl;

struct Damaged {
    std::string what;
    QByteArray bytes;
};

QByteArray intactPicture(const char* format) {
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(4, 4, 10, 6, Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes;
}

// The width and height of a Windows bitmap's header, little-endian at bytes 18 and 22.
QByteArray hugeBitmap() {
    QByteArray bytes = intactPicture("BMP");
    const char huge[] = {0x30, 0x75, 0, 0};  // 30000
    bytes.replace(18, 4, huge, 4);
    bytes.replace(22, 4, huge, 4);
    return bytes;
}

std::vector<Damaged> damagedPictures() {
    std::vector<Damaged> corpus;
    for (const char* format : {"PNG", "JPEG", "BMP", "TIFF"}) {
        const QByteArray intact = intactPicture(format);
        const qsizetype step = std::max<qsizetype>(1, intact.size() / 150);
        for (qsizetype at = 0; at < intact.size(); at += step) {
            const std::string where = std::string(format) + " at " + std::to_string(at);
            corpus.push_back({"cut " + where, intact.left(at)});
            QByteArray changed = intact;
            changed[at] = static_cast<char>(changed[at] ^ 0x5A);
            corpus.push_back({"byte changed " + where, changed});
        }
    }
    corpus.push_back({"a huge bitmap", hugeBitmap()});
    corpus.push_back({"empty", {}});
    return corpus;
}

TEST(DamagedPictureFiles, NeverCrashTheInsertAndARefusedOneChangesNothing) {
    testing_support::ensureWidgetApplication();
    testing_support::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.file("picture.img"));
    DocumentTextControl control;
    for (const Damaged& file : damagedPictures()) {
        control.setPlainText("relay");
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.bytes);
        written.close();
        const int32_t number = control.InsertImageFile(path, documents::ImageSpec{}).number;
        if (number != 0) {
            EXPECT_EQ(number, documents::kDocumentBadPicture) << file.what;
            EXPECT_EQ(control.toPlainText(), "relay") << file.what;
            continue;
        }
        control.SetSelection(0, 1);
        const std::optional<documents::ImageSpec> picture = control.ImageAtCaret();
        ASSERT_TRUE(picture) << file.what;
        EXPECT_GT(picture->scaleX, 0) << file.what;
    }
}

} // namespace
} // namespace text_images_corpus_test
